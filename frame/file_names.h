// Text helpers of the file commands: digests as hexadecimal text and titles
// made usable as file names.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace inkmeadow {

// Two upper-case hexadecimal digits per byte, high four bits first.
std::string hex_upper(std::span<const unsigned char> bytes);

// Replaces each of  " * / : < > ? \ |  by an underscore; every other character
// is kept, so the result has as many characters as `title`. The caller trims
// and shortens it.
std::string sanitize_file_name(std::string_view title);

}  // namespace inkmeadow
