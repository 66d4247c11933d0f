// Files by path, byte-exact whatever their names: reading a regular file, and replacing a file atomically.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace murvel {

enum class ReadResult : std::uint8_t { ok, notFound, notReadable };
enum class WriteResult : std::uint8_t { ok, failed, notRegularFile };

// Reads the first limit bytes of the file at path (all of it when it is shorter: then bytes.size() <
// limit), refusing anything that is not a regular file before a byte is read: a pipe or a device would
// block the read or never end.
ReadResult readFileStart(const std::filesystem::path& path, std::size_t limit, std::string& bytes);

// Replaces the file at path with bytes through a short-named temporary file beside it that is renamed over
// it, then syncs the folder, so a failure leaves the old file whole and no temporary behind. A symbolic
// link at path stays: the file at the end of its chain is replaced, keeping its permissions. A read-only
// file is not replaced, nor anything that is not a regular file (a pipe, a device, a folder): a rename
// would put a plain file in place of the node. Our own temporaries left in that folder by a killed run,
// older than a day, are removed on the first save into it.
WriteResult replaceWholeFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
// replaceWholeFile without the reason: false on any failure.
bool replaceFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// Whether name is one of the temporaries replaceWholeFile makes.
bool isTemporaryName(std::string_view name);

}  // namespace murvel
