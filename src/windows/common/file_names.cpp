// File names between the file system's bytes and QString without loss, also for names that are not UTF-8.
#include "windows/common/file_names.h"

#include <dirent.h>
#include <sys/stat.h>

#include <QFile>
#include <QStringList>
#include <cstdint>
#include <span>

#include "files/whole_file.h"

namespace murvel {

namespace {

// Length of the valid UTF-8 sequence at bytes[i] and its code point; 0 when the bytes there are no
// valid sequence (a stray continuation byte, a cut sequence, an overlong form, a surrogate, past U+10FFFF).
int utf8Sequence(const QByteArray& bytes, qsizetype i, char32_t& point) {
  // Plain char may be signed, and a byte such as 0xC3 would then be negative and miss the ranges
  // below.
  const auto byte = [&](qsizetype k) { return static_cast<unsigned char>(bytes[k]); };
  const unsigned char lead = byte(i);
  int length = 0;
  char32_t minimum = 0;
  if (lead < 0x80) {
    point = lead;
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, point = lead & 0x1F, minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, point = lead & 0x0F, minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, point = lead & 0x07, minimum = 0x10000;
  } else {
    return 0;
  }
  // Has to come before the loop, which would otherwise read past the end on a sequence that is cut
  // off.
  if (i + length > bytes.size()) return 0;
  for (int k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: C3 A9 starts with 3 and becomes 3 << 6 | 0x29 = 0xE9.
    point = point << 6 | (byte(i + k) & 0x3F);
  }
  // The minimum catches overlong forms: E0 80 AF yields 0x2F, below 0x800. Surrogates must fail
  // because ED B2 80 would yield U+DC80, the very mark that stands for a raw byte 80, and the way
  // back would give other bytes.
  if (point < minimum || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

QString fileNameFromBytes(const QByteArray& bytes) {
  QString name;
  name.reserve(bytes.size());
  for (qsizetype i = 0; i < bytes.size();) {
    char32_t point = 0;
    const int length = utf8Sequence(bytes, i, point);
    if (length == 0) {
      // Only bytes from 0x80 up get here, so the mark lies in U+DC80..U+DCFF. Just one byte is
      // consumed, and the next is tried as a new start: E9 61 becomes U+DCE9 and "a".
      name += QChar(char16_t(0xDC00 + static_cast<unsigned char>(bytes[i])));
      ++i;
      continue;
    }
    name += QString::fromUcs4(&point, 1);
    i += length;
  }
  return name;
}

QByteArray fileNameToBytes(const QString& name) {
  QByteArray bytes;
  bytes.reserve(name.size());
  for (qsizetype i = 0; i < name.size(); ++i) {
    const char16_t unit = name[i].unicode();
    // A real pair is taken whole, so its second half is not mistaken for a raw byte: U+1F480 is
    // D83D DC80, and that DC80 must not become byte 80.
    const bool pair = QChar::isHighSurrogate(unit) && i + 1 < name.size() && name[i + 1].isLowSurrogate();
    if (unit >= 0xDC80 && unit <= 0xDCFF) {
      bytes += char(unit - 0xDC00);
    } else if (pair) {
      bytes += QString(name.data() + i, 2).toUtf8();
      ++i;
    } else {
      bytes += QString(QChar(unit)).toUtf8();
    }
  }
  return bytes;
}

std::filesystem::path pathOfFileName(const QString& name) {
  const QByteArray bytes = fileNameToBytes(name);
  return std::filesystem::path(std::string(bytes.constData(), std::size_t(bytes.size())));
}

namespace {

bool bytesExist(const QByteArray& path) {
  struct stat st {};
  // lstat looks at the link itself, so a link whose target is gone still counts as existing.
  // fileNameIsFile uses stat and follows it.
  return ::lstat(path.constData(), &st) == 0;
}

// The one entry of folder (its bytes) that Qt shows as shown; empty when none or several do.
QByteArray entryShownAs(const QByteArray& folder, const QString& shown) {
  DIR* dir = ::opendir(folder.isEmpty() ? "." : folder.constData());
  if (dir == nullptr) return {};
  QByteArray found;
  int matches = 0;
  while (const dirent* entry = ::readdir(dir)) {
    const QByteArray bytes(entry->d_name);
    // Two different names can look the same once their bytes are replaced, so counting goes on
    // after the first match, and a second one makes the result empty.
    if (QFile::decodeName(bytes) == shown && ++matches == 1) found = bytes;
  }
  ::closedir(dir);
  return matches == 1 ? found : QByteArray();
}

}  // namespace

bool fileNameExists(const QString& name) {
  return bytesExist(fileNameToBytes(name));
}

bool fileNameIsFile(const QString& name) {
  struct stat st {};
  return ::stat(fileNameToBytes(name).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

bool replaceNamedFile(const QString& name, const QByteArray& bytes) {
  return replaceFile(pathOfFileName(name), std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                                     std::size_t(bytes.size())));
}

QString shownFileName(const QString& name) {
  return QFile::decodeName(fileNameToBytes(name));
}

QString dialogFileName(const QString& chosen) {
  constexpr QChar kReplacement(0xFFFD);
  // A name may really contain U+FFFD; if it exists as given, it is kept.
  if (!chosen.contains(kReplacement) || fileNameExists(chosen)) return chosen;
  const QStringList parts = chosen.split(QLatin1Char('/'));
  QByteArray path;
  for (qsizetype i = 0; i < parts.size(); ++i) {
    const QString& part = parts[i];
    // The path so far without the slash, kept for the search below. An absolute name splits into
    // an empty first part, so its folder is still empty at the second.
    const QByteArray folder = path;
    if (i > 0) path += '/';
    const QByteArray plain = fileNameToBytes(part);
    if (!part.contains(kReplacement) || bytesExist(path + plain)) {
      path += plain;
      continue;
    }
    // An empty folder means the current directory for the first part, but the root for a later
    // one.
    const QByteArray entry = entryShownAs(i == 0 || !folder.isEmpty() ? folder : QByteArray("/"), part);
    // One part that cannot be settled gives up the whole search, so no half-resolved path is
    // returned.
    if (entry.isEmpty()) return chosen;
    path += entry;
  }
  return fileNameFromBytes(path);
}

}  // namespace murvel
