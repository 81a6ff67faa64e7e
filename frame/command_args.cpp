/*
 * Reads typed values out of one command's JSON argument object and turns every failure into a
 * CommandError whose text names the key, the command and the cause. member() is the gate for the
 * required readers (text, count, channel, and record in the header): it fails every key when the
 * arguments were made unreadable, and fails a key that is absent. The optional readers ask
 * has_member first, so a left-out key, or arguments that are unreadable, give their default
 * instead of an error. type_mismatch and unsigned_value build the inner cause that argument_error
 * wraps.
 */
#include "frame/command_args.h"

#include <limits>

namespace inkmeadow {

namespace {

// Strings are dumped with the replace handler, so ill-formed UTF-8 from the page shows as U+FFFD
// instead of making dump throw. Other scalars are quoted in backticks, for example `integer `7``.
std::string describe(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return "boolean `" + value.dump() + "`";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
      return "integer `" + value.dump() + "`";
    case Json::value_t::number_float:
      return "floating point `" + value.dump() + "`";
    case Json::value_t::string:
      return "string " + value.dump(-1, ' ', false, Json::error_handler_t::replace);
    case Json::value_t::array:
      return "sequence";
    case Json::value_t::object:
      return "map";
    default:
      return "unsupported value";
  }
}

}  // namespace

std::string type_mismatch(const Json& value, std::string_view expected) {
  return "invalid type: " + describe(value) + ", expected " + std::string(expected);
}

// Anything that is not integer-typed, such as 1.5 or "3", is an invalid type. An integer that is
// negative or above `max` is an invalid value. For example, with max 4294967295 and expected
// "u32", -1 gives "invalid value: integer `-1`, expected u32".
std::uint64_t unsigned_value(const Json& value, std::uint64_t max, std::string_view expected) {
  const auto out_of_range = [&] {
    return CommandError("invalid value: integer `" + value.dump() + "`, expected " +
                        std::string(expected));
  };
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number > max) throw out_of_range();
    return number;
  }
  if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    // The sign is tested before the cast, so a negative number can never wrap into a large
    // unsigned one.
    if (number < 0 || static_cast<std::uint64_t>(number) > max) throw out_of_range();
    return static_cast<std::uint64_t>(number);
  }
  throw CommandError(type_mismatch(value, expected));
}

// The unreadable cause is checked first, so it wins over "missing required key". Arguments that
// are not an object (null, an array) make every key missing.
const Json& CommandArgs::member(std::string_view key) const {
  if (unreadable_cause_) throw argument_error(key, *unreadable_cause_);
  if (args_.is_object()) {
    auto found = args_.find(key);
    if (found != args_.end()) return *found;
  }
  throw argument_error(
      key, "command " + std::string(command_) + " missing required key " + std::string(key));
}

CommandError CommandArgs::argument_error(std::string_view key, std::string_view cause) const {
  return CommandError("invalid args `" + std::string(key) + "` for command `" +
                      std::string(command_) + "`: " + std::string(cause));
}

// Unlike has_member, this ignores an unreadable cause.
bool CommandArgs::has(std::string_view key) const {
  return args_.is_object() && args_.contains(key);
}

std::string CommandArgs::text(std::string_view key) const {
  const Json& value = member(key);
  if (!value.is_string()) throw argument_error(key, type_mismatch(value, "a string"));
  return value.get<std::string>();
}

bool CommandArgs::has_member(std::string_view key) const {
  return !unreadable_cause_ && args_.is_object() && args_.contains(key);
}

std::optional<std::string> CommandArgs::optional_text(std::string_view key) const {
  if (!has_member(key)) return std::nullopt;
  return text(key);
}

// A member that is present but null is a type mismatch, not false.
bool CommandArgs::flag(std::string_view key) const {
  if (!has_member(key)) return false;
  const Json& value = member(key);
  if (!value.is_boolean()) throw argument_error(key, type_mismatch(value, "a boolean"));
  return value.get<bool>();
}

// With the full 64-bit range as `max`, only negative or non-integer values fail. Their cause is
// rewrapped with the key prefix.
std::uint64_t CommandArgs::count(std::string_view key) const {
  const Json& value = member(key);
  try {
    return unsigned_value(value, std::numeric_limits<std::uint64_t>::max(), "an unsigned integer");
  } catch (const CommandError& error) {
    throw argument_error(key, error.what());
  }
}

std::shared_ptr<Channel> CommandArgs::channel(std::string_view key) const {
  const Json& value = member(key);
  auto channel = app_.open_channel(value);
  if (!channel) throw argument_error(key, type_mismatch(value, "a channel reference"));
  return channel;
}

}  // namespace inkmeadow
