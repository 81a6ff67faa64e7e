// Shortest decimal forms of floating-point numbers as they appear in the
// request bodies sent to providers: "0.7", "2.0", "1e-7".
#pragma once

#include <string>

namespace inkmeadow::gateway {

// The shortest text that reads back as the same 32-bit value.
std::string format_float32(float value);
// The shortest text that reads back as the same 64-bit value.
std::string format_float64(double value);

}  // namespace inkmeadow::gateway
