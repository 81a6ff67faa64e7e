// A parsed JSON document that remembers which object keys occurred twice, for
// the provider records that refuse a repeated key.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "frame/command.h"

namespace inkmeadow::gateway {

// Repeated keys are recorded only where a record reader can look: in objects
// at most this many levels deep, reached through keys of at most
// kTrackedKeyBytes bytes.
inline constexpr std::size_t kTrackedDepth = 4;
inline constexpr std::size_t kTrackedKeyBytes = 64;

struct JsonDocument {
  Json value;
  // (container path, key) of every repeated key; a path names object members
  // by key and array elements by "*", e.g. "/choices/*/message".
  std::set<std::pair<std::string, std::string>> duplicates;
};

// Parses within the depth limit of frame/json_limits.h. Throws
// Json::exception when the text is not one JSON value and JsonLimitError when
// it nests too deep.
JsonDocument parse_json_document(std::string_view text);

}  // namespace inkmeadow::gateway
