/*
 * Holds the pieces staged by one page load at a time, under a mutex, together with a running byte
 * total checked against the bound. stage admits a batch only when the whole batch fits. take hands
 * a save the pieces it names and empties the store, and put_back reinstates them after a failed
 * save. split and the validators are static and check the page's arguments before anything is
 * staged.
 */
#include "store/staged_texts.h"

#include <limits>

#include "frame/utf8.h"

namespace inkmeadow {

bool StagedTexts::is_number(const Json& value) {
  // The ceiling is INT64_MAX so that every accepted number fits a row id; larger unsigned values
  // and negative signed ones are both refused, and so is 1.5, which is not an integer.
  constexpr auto kLargest = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  return (value.is_number_unsigned() && value.get<std::uint64_t>() <= kLargest) ||
         (value.is_number_integer() && value.get<std::int64_t>() >= 0);
}

bool StagedTexts::are_parts(const Json& parts) {
  if (!parts.is_array()) return false;
  for (const auto& part : parts) {
    if (!part.is_string() && !is_number(part)) return false;
  }
  return true;
}

bool StagedTexts::are_lengths(const Json& lengths) {
  if (!lengths.is_array()) return false;
  for (const auto& pair : lengths) {
    if (!pair.is_array() || pair.size() != 2 || !is_number(pair[0]) || !is_number(pair[1])) {
      return false;
    }
  }
  return true;
}

std::optional<std::vector<DocumentPiece>> StagedTexts::split(std::string_view text,
                                                             const Json& lengths) {
  std::vector<DocumentPiece> pieces;
  pieces.reserve(lengths.size());
  std::size_t at = 0;
  for (const auto& pair : lengths) {
    const std::size_t start = at;
    // UTF-16 code units: one per character, two beyond the Basic Multilingual Plane.
    for (auto units = pair[1].get<std::uint64_t>(); units > 0;) {
      if (at >= text.size()) return std::nullopt;
      if (static_cast<unsigned char>(text[at]) < 0x80) {
        ++at;
        --units;
        continue;
      }
      const std::size_t length = utf8_sequence_length(text, at);
      // A 4-byte sequence counts as two units, so a length that would stop between them (counted
      // 2, units 1) is refused; a length of 0 marks malformed UTF-8 and is refused as well.
      const std::uint64_t counted = length == 4 ? 2 : 1;
      if (length == 0 || counted > units) return std::nullopt;
      at += length;
      units -= counted;
    }
    pieces.emplace_back(pair[0].get<std::uint64_t>(), std::string(text.substr(start, at - start)));
  }
  // Bytes left over after the last pair mean the lengths do not fill the text.
  if (at != text.size()) return std::nullopt;
  return pieces;
}

void StagedTexts::stage(const std::string& session, std::vector<DocumentPiece> pieces) {
  std::lock_guard lock(mutex_);
  if (session != session_) {
    pieces_.clear();
    bytes_ = 0;
    session_ = session;
  }
  // Only the growth over pieces already held is counted: replacing a 50-byte piece 1 with 51 bytes
  // adds 1, a new 49-byte piece 2 adds 49, and 50 + 50 meets a bound of 100 exactly.
  std::size_t added = 0;
  for (const auto& [number, text] : pieces) {
    const auto found = pieces_.find(number);
    added += text.size();
    if (found != pieces_.end()) added -= std::min(added, found->second.size());
  }
  if (bytes_ + added > max_bytes_) {
    throw CommandError("staged texts would take more than " + std::to_string(max_bytes_) +
                       " bytes: store the document built from them first");
  }
  for (auto& [number, text] : pieces) {
    auto& slot = pieces_[number];
    bytes_ = bytes_ - slot.size() + text.size();
    slot = std::move(text);
  }
}

std::vector<DocumentPiece> StagedTexts::take(const std::string& session, const Json& parts) {
  std::lock_guard lock(mutex_);
  std::vector<DocumentPiece> taken;
  // A call from another session gets nothing and leaves the staged pieces untouched.
  if (session != session_) return taken;
  for (const auto& part : parts) {
    if (part.is_string()) continue;
    auto node = pieces_.extract(part.get<std::uint64_t>());
    if (!node.empty()) taken.emplace_back(node.key(), std::move(node.mapped()));
  }
  // Pieces that the parts did not name are dropped along with the rest of the store.
  pieces_.clear();
  bytes_ = 0;
  return taken;
}

void StagedTexts::put_back(const std::string& session, std::vector<DocumentPiece> pieces) {
  std::lock_guard lock(mutex_);
  if (session != session_) return;
  for (auto& [number, text] : pieces) {
    auto& slot = pieces_[number];
    bytes_ = bytes_ - slot.size() + text.size();
    slot = std::move(text);
  }
}

std::size_t StagedTexts::bytes() const {
  std::lock_guard lock(mutex_);
  return bytes_;
}

}  // namespace inkmeadow
