// A parsed JSON document that remembers which object keys occurred twice, for
// the provider records that refuse a repeated key.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "frame/command.h"

namespace inkmeadow::gateway {

struct JsonDocument {
  Json value;
  // (container path, key) of every repeated key; a path names object members
  // by key and array elements by "*", e.g. "/choices/*/message".
  std::set<std::pair<std::string, std::string>> duplicates;
};

// Throws Json::exception when the text is not one JSON value.
JsonDocument parse_json_document(std::string_view text);

}  // namespace inkmeadow::gateway
