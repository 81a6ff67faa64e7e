#include "update/manifest_json.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "frame/json_limits.h"
#include "frame/utf8.h"

namespace inkmeadow::update {

namespace {

// Manifests are flat: a few levels are all they use.
constexpr std::size_t kMaxDepth = 32;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kExcerptCharacters = 64;
// The JSON reader's own message, which ends with the token it read last.
constexpr std::size_t kReaderMessageCharacters = 240;

std::string cut_text(std::string_view text, std::size_t characters) {
  const auto head = utf8_head(text, characters);
  return head.size() == text.size() ? std::string(text) : std::string(head) + "…";
}

}  // namespace

std::string manifest_excerpt(std::string_view text) { return cut_text(text, kExcerptCharacters); }

Json parse_manifest_json(std::string_view text) {
  // The JSON library would skip a byte-order mark silently.
  if (text.starts_with(kByteOrderMark)) {
    throw ManifestSyntaxError("a byte-order mark precedes the JSON value at line 1, column 1");
  }
  // The keys seen so far in each open container (nothing for an array).
  std::vector<std::optional<std::set<std::string>>> open;
  const auto observe = [&open](int, Json::parse_event_t event, Json& parsed) {
    switch (event) {
      case Json::parse_event_t::object_start:
        open.emplace_back(std::in_place);
        break;
      case Json::parse_event_t::array_start:
        open.emplace_back();
        break;
      case Json::parse_event_t::object_end:
      case Json::parse_event_t::array_end:
        open.pop_back();
        break;
      case Json::parse_event_t::key: {
        const auto& key = parsed.get_ref<const std::string&>();
        if (!open.back()->insert(key).second) {
          throw ManifestSyntaxError("duplicate key `" + manifest_excerpt(key) + "`");
        }
        break;
      }
      case Json::parse_event_t::value:
        break;
    }
    return true;
  };
  try {
    return parse_json_limited(text, kMaxDepth, kManifestMaxBytes, observe);
  } catch (const JsonLimitError& error) {
    throw ManifestSyntaxError(error.what());
  } catch (const Json::exception& error) {
    throw ManifestSyntaxError(cut_text(error.what(), kReaderMessageCharacters));
  }
}

}  // namespace inkmeadow::update
