// Reads one command's arguments out of the page's argument object. Every
// failure throws CommandError with the text the page receives:
// "invalid args `KEY` for command `COMMAND`: CAUSE".
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "frame/app_handle.h"
#include "frame/command.h"

namespace inkmeadow {

class CommandArgs {
 public:
  CommandArgs(AppHandle& app, std::string_view command, const Json& args)
      : app_(app), command_(command), args_(args) {}
  // Arguments whose text could not be read (too deep, too large): every
  // argument fails with `cause`.
  static CommandArgs unreadable(AppHandle& app, std::string_view command, std::string_view cause) {
    CommandArgs args(app, command, kNoArguments);
    args.unreadable_cause_ = cause;
    return args;
  }

  // Whether the arguments hold `key` at all.
  bool has(std::string_view key) const;
  // A JSON string.
  std::string text(std::string_view key) const;
  // A JSON string that may be left out; null is a type mismatch, as for text().
  std::optional<std::string> optional_text(std::string_view key) const;
  // A JSON boolean that may be left out (then false).
  bool flag(std::string_view key) const;
  // A JSON integer from 0 to 2^64 - 1, written without fraction or exponent.
  std::uint64_t count(std::string_view key) const;
  // The page's streaming channel reference.
  std::shared_ptr<Channel> channel(std::string_view key) const;
  // A record, read by `read` from the member's JSON; whatever `read` throws
  // becomes the cause of the argument error.
  template <typename Reader>
  auto record(std::string_view key, Reader&& read) const {
    const Json& value = member(key);
    try {
      return read(value);
    } catch (const std::exception& error) {
      throw argument_error(key, error.what());
    }
  }

 private:
  const Json& member(std::string_view key) const;
  bool has_member(std::string_view key) const;
  CommandError argument_error(std::string_view key, std::string_view cause) const;

  static inline const Json kNoArguments;

  AppHandle& app_;
  std::string_view command_;
  const Json& args_;
  std::optional<std::string_view> unreadable_cause_;
};

// "invalid type: null, expected a string": the reader's description of a JSON
// value of the wrong kind.
std::string type_mismatch(const Json& value, std::string_view expected);

// A JSON integer from 0 to `max` written without fraction or exponent; any
// other value throws CommandError with the reader's description of it, which
// names the kind as `expected` ("u32", "an unsigned integer").
std::uint64_t unsigned_value(const Json& value, std::uint64_t max, std::string_view expected);

}  // namespace inkmeadow
