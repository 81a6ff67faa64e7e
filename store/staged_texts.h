// Texts the page hands over in pieces before a statement binds them joined
// together. A large document then crosses the window's thread a piece at a
// time, and a piece that has not changed since the last save is not sent
// again: the page names it by number in the next document's list of parts.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "frame/command.h"

namespace inkmeadow {

class StagedTexts {
 public:
  // What all staged pieces together may hold by default: a few documents.
  static constexpr std::size_t kMaxBytes = std::size_t{1} << 30;
  explicit StagedTexts(std::size_t max_bytes = kMaxBytes) : max_bytes_(max_bytes) {}
  // Begins the text of every error about a piece that is not staged (the
  // page then stages its whole document again).
  static constexpr const char* kMissingText = "staged text missing";

  // Keeps `pieces` (number, text) of the page load `session`; a new session
  // drops the pieces of the one before. Throws CommandError past the bound.
  void stage(const std::string& session, std::vector<std::pair<std::uint64_t, std::string>> pieces);

  // Whether `parts` is a list of piece numbers (whole numbers from 0) and texts.
  static bool are_parts(const Json& parts);
  // A whole number from 0 up (JSON text gives unsigned numbers, C++ callers signed ones).
  static bool is_number(const Json& value);

  // The parts joined: a number names a staged piece, a text stands for
  // itself. Throws CommandError naming kMissingText for an unknown piece.
  std::string join(const std::string& session, const Json& parts) const;

  // Takes back a text that `join` answered, once it has been used: the next
  // join writes into its memory instead of having a new buffer's every page
  // faulted in (a few hundred milliseconds for a large document).
  void recycle(std::string text);

  // Drops every piece that `parts` does not name, once a document built from
  // them is stored: the page assumes no more.
  void keep_only(const std::string& session, const Json& parts);

  std::size_t bytes() const;

 private:
  const std::size_t max_bytes_;
  mutable std::mutex mutex_;
  std::string session_;
  std::unordered_map<std::uint64_t, std::string> pieces_;
  std::size_t bytes_ = 0;
  std::string spare_;
};

}  // namespace inkmeadow
