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

// Whether anything (a file, a folder, a link) has this name.
bool fileNameExists(const QString& name);
// Whether the name leads to a regular file (through links).
bool fileNameIsFile(const QString& name);
// Replaces the named file with bytes as a save does: atomically, links kept (see replaceFile).
bool replaceNamedFile(const QString& name, const QByteArray& bytes);
// The name as it is shown to a person: bytes that are not UTF-8 as U+FFFD, as Qt shows them.
QString shownFileName(const QString& name);

// Qt's file dialog lists a name that is not UTF-8 with U+FFFD in place of its bytes, and hands that text
// back. For such a name that does not exist, each folder on the way is searched for the one entry that Qt
// shows that way, and the name is given with its real bytes; when none or several fit, it is returned
// unchanged (and then is not found).
QString dialogFileName(const QString& chosen);

}  // namespace murvel
