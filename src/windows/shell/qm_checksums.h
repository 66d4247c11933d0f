// The SHA-256 of each compiled translation as the build made it, so that a damaged file is never handed
// to Qt, which trusts what it loads.
#pragma once

namespace murvel {

// Lower-case hex of the file's checksum ("murvelmate_en.qm"), or null for a name the build did not make.
const char* qmChecksum(const char* name);

}  // namespace murvel
