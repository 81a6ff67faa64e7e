// The default window icon: 32 x 32 RGBA, drawn at build time by
// ui/tools/make_icon.cpp.
#pragma once

#include <string_view>

namespace inkmeadow {

inline constexpr int kAppIconWidth = 32;
inline constexpr int kAppIconHeight = 32;

// kAppIconWidth * kAppIconHeight * 4 bytes, row by row, not premultiplied.
std::string_view app_icon_rgba();

}  // namespace inkmeadow
