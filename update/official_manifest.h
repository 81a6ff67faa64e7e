// The application's own integrity block in the update manifest, under the key
// "inkmeadow": the installer's file name, SHA-256 and size.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "frame/command.h"

namespace inkmeadow::update {

// The largest installer the block may announce: 512 MiB.
inline constexpr std::uint64_t kMaxInstallerBytes = 536870912;

struct OfficialInstallerIntegrity {
  std::string filename;
  std::string sha256;  // upper case
  std::uint64_t size = 0;
};

// Tests the block of `manifest` for the release `offered_version`, in a fixed
// order; the first failure throws its CommandError.
OfficialInstallerIntegrity verify_official_manifest(const Json& manifest,
                                                    std::string_view offered_version);

}  // namespace inkmeadow::update
