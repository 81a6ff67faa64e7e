// Reading the update manifests, which come from outside the program: the text
// is bounded in size and nesting, nothing but JSON's own blanks may precede
// the value (no byte-order mark), and no object may give a key twice (a reader
// that kept the first and one that kept the last would disagree about what
// was verified).
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string_view>

#include "frame/command.h"

namespace inkmeadow::update {

// Larger than any manifest the update server or an author writes.
inline constexpr std::size_t kManifestMaxBytes = 1024 * 1024;

// The JSON reader's refusal; what() is its message.
class ManifestSyntaxError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Parses one manifest text. Throws ManifestSyntaxError, whose message quotes
// only short pieces of the text.
Json parse_manifest_json(std::string_view text);

// A text taken from a manifest as a message quotes it: its first 64
// characters, and "…" where it was cut. A message of a broken manifest
// reaches the settings page's status line.
std::string manifest_excerpt(std::string_view text);

}  // namespace inkmeadow::update
