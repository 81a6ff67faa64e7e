// Pieces of the workspace document that the page hands over before a save
// stores them (store/stored_document.h). A large document then crosses the
// window's thread a piece at a time, and a piece that the database already
// holds is not sent again: the page names it by number in the document's
// list of parts.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "frame/command.h"

namespace inkmeadow {

// A piece's number and its text.
using DocumentPiece = std::pair<std::uint64_t, std::string>;

class StagedTexts {
 public:
  // What all staged pieces together may hold by default: a few documents.
  static constexpr std::size_t kMaxBytes = std::size_t{1} << 30;
  explicit StagedTexts(std::size_t max_bytes = kMaxBytes) : max_bytes_(max_bytes) {}
  // Begins the text of every error about a piece that is neither staged nor
  // stored (the page then stages its whole document again).
  static constexpr const char* kMissingText = "staged text missing";

  // Keeps `pieces` (number, text) of the page load `session`; a new session
  // drops the pieces of the one before. Throws CommandError past the bound.
  void stage(const std::string& session, std::vector<DocumentPiece> pieces);

  // Whether `parts` is a list of piece numbers (is_number) and texts.
  static bool are_parts(const Json& parts);

  // Whether `lengths` is a list of [number, length] pairs (both is_number).
  static bool are_lengths(const Json& lengths);

  // The pieces a page sends as one text: `lengths` ([number, length] pairs,
  // are_lengths) gives each piece's number and its length in UTF-16 code
  // units, as the page counts a text, and the pieces follow one another in
  // `text`, which they fill exactly. Answers nullopt when they do not: a
  // length that ends inside a character, a text longer or shorter than the
  // lengths, or a text that is not well-formed UTF-8.
  static std::optional<std::vector<DocumentPiece>> split(std::string_view text,
                                                         const Json& lengths);
  // A whole number from 0 up to the largest row id (JSON text gives unsigned
  // numbers, C++ callers signed ones).
  static bool is_number(const Json& value);

  // Moves out the pieces of `session` that `parts` names, for a save to
  // write, and drops the session's other pieces: the page assumes no more.
  // Answers nothing when `session` is not the one staged.
  std::vector<DocumentPiece> take(const std::string& session, const Json& parts);

  // Puts back what `take` answered when the save failed (unless another
  // session has staged since), so that the next save still finds them.
  void put_back(const std::string& session, std::vector<DocumentPiece> pieces);

  std::size_t bytes() const;

 private:
  const std::size_t max_bytes_;
  mutable std::mutex mutex_;
  std::string session_;
  std::unordered_map<std::uint64_t, std::string> pieces_;
  std::size_t bytes_ = 0;
};

}  // namespace inkmeadow
