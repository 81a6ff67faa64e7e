// The theme the window opens in. The page paints its first frame about a
// second after the window appears; until then the window shows its own
// background, which must already be the author's theme (a dark-theme author
// must not see a light window first). The page tells the window its theme
// whenever the stored preferences are applied, and the window keeps it in a
// small file of the configuration folder for the next start. The stored
// preferences stay the truth: the file is only a hint, and anything in it but a
// known theme name counts as no hint.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "frame/app_handle.h"

namespace inkmeadow {

enum class WindowTheme { kLight, kDark };

// The page's theme names: "light", "dark".
std::optional<WindowTheme> window_theme_named(std::string_view name);
std::string_view window_theme_name(WindowTheme theme);

// The page background of a theme, the colour of the page's first frame (the
// main stylesheet's `--page`).
struct RgbColour {
  std::uint8_t red;
  std::uint8_t green;
  std::uint8_t blue;
};
RgbColour page_background(WindowTheme theme);

// Where the hint lies: the file "window-theme" of the configuration folder.
// Throws CommandError when that folder cannot be resolved.
std::filesystem::path window_theme_file(const AppHandle& app);

// The theme kept in `file`; nothing when the file is missing, is not a regular
// file (a link is not followed), is larger than a theme name or holds anything
// but one. The window then opens as a new document's page does: in the
// system's scheme.
std::optional<WindowTheme> read_window_theme(const std::filesystem::path& file);

// Replaces `file` with `theme`'s name, atomically. Throws CommandError.
void write_window_theme(const std::filesystem::path& file, WindowTheme theme);

}  // namespace inkmeadow
