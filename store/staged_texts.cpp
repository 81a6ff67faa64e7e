#include "store/staged_texts.h"

namespace inkmeadow {

namespace {

std::string missing(std::uint64_t number) {
  return std::string(StagedTexts::kMissingText) + ": piece " + std::to_string(number) +
         " is not staged for this page";
}

}  // namespace

bool StagedTexts::is_number(const Json& value) {
  return value.is_number_unsigned() ||
         (value.is_number_integer() && value.get<std::int64_t>() >= 0);
}

bool StagedTexts::are_parts(const Json& parts) {
  if (!parts.is_array()) return false;
  for (const auto& part : parts) {
    if (!part.is_string() && !is_number(part)) return false;
  }
  return true;
}

void StagedTexts::stage(const std::string& session,
                        std::vector<std::pair<std::uint64_t, std::string>> pieces) {
  std::lock_guard lock(mutex_);
  if (session != session_) {
    pieces_.clear();
    bytes_ = 0;
    session_ = session;
  }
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

std::string StagedTexts::join(const std::string& session, const Json& parts) const {
  std::lock_guard lock(mutex_);
  if (session != session_ && !pieces_.empty()) {
    throw CommandError(std::string(kMissingText) + ": the pieces belong to another page");
  }
  std::size_t size = 0;
  for (const auto& part : parts) {
    if (part.is_string()) {
      size += part.get_ref<const std::string&>().size();
      continue;
    }
    const auto found = pieces_.find(part.get<std::uint64_t>());
    if (found == pieces_.end()) throw CommandError(missing(part.get<std::uint64_t>()));
    size += found->second.size();
  }
  std::string text = std::move(spare_);
  text.clear();
  text.reserve(size);
  for (const auto& part : parts) {
    text += part.is_string() ? part.get_ref<const std::string&>()
                             : pieces_.at(part.get<std::uint64_t>());
  }
  return text;
}

void StagedTexts::recycle(std::string text) {
  std::lock_guard lock(mutex_);
  if (text.capacity() > spare_.capacity()) spare_ = std::move(text);
}

void StagedTexts::keep_only(const std::string& session, const Json& parts) {
  std::lock_guard lock(mutex_);
  if (session != session_) return;
  std::unordered_map<std::uint64_t, std::string> kept;
  for (const auto& part : parts) {
    if (part.is_string()) continue;
    const auto found = pieces_.find(part.get<std::uint64_t>());
    if (found != pieces_.end()) kept.insert(pieces_.extract(found));
  }
  bytes_ = 0;
  for (const auto& [number, text] : kept) bytes_ += text.size();
  pieces_ = std::move(kept);
}

std::size_t StagedTexts::bytes() const {
  std::lock_guard lock(mutex_);
  return bytes_;
}

}  // namespace inkmeadow
