// File names between the file system's bytes and QString without loss, also for names that are not UTF-8.
#pragma once

#include <QByteArray>
#include <QString>
#include <filesystem>

namespace murvel {

// Valid UTF-8 decodes as QFile::decodeName does; every byte that is not part of valid UTF-8 travels as the
// lone surrogate U+DC80..U+DCFF, so that fileNameToBytes gives the very bytes back. Qt's own decoding turns
// such bytes into U+FFFD, and the file could then not be found again.
QString fileNameFromBytes(const QByteArray& bytes);
QByteArray fileNameToBytes(const QString& name);
std::filesystem::path pathOfFileName(const QString& name);

}  // namespace murvel
