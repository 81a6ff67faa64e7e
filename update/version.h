// Version texts as the update checks compare them: cut at every "." into
// unsigned 32-bit numbers.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace inkmeadow::update {

// One number per "."-separated piece. A piece counts as its value when it is
// an optional "+" and decimal digits up to 4,294,967,295; any other piece
// (empty, signed, a letter, a blank, too large) counts as 0. There is always at
// least one number.
std::vector<std::uint32_t> version_parts(std::string_view version);

// Whether `text` is written as a version: an optional "v", numbers up to
// 4,294,967,295 separated by ".", then optionally "-" and a pre-release, and
// "+" and build metadata, each "."-separated identifiers of ASCII letters,
// digits and "-".
bool is_version_text(std::string_view text);

// Whether `offered` is strictly newer than `current`. A leading "v" is not
// part of the version, nor is build metadata (from a "+" that ends a piece);
// a pre-release (from a "-" after a digit) comes before its release. The
// numbers of `version_parts` decide first: the first differing one, and when
// one list is a prefix of the other, the longer one is newer ("1.4.5.0" is
// newer than "1.4.5"). Between two pre-releases of one release, their
// "."-separated identifiers decide in turn: numbers by value, before any
// identifier with a letter, those by their ASCII text; more identifiers are
// newer when the shorter list is a prefix of the longer one.
bool is_newer_version(std::string_view offered, std::string_view current);

}  // namespace inkmeadow::update
