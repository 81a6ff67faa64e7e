#include "frame/window_theme.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string>

#include "backup/atomic_file.h"
#include "frame/config_dir.h"
#include "frame/file_descriptor.h"

namespace inkmeadow {

namespace {

// The longest content a valid hint has: a theme name and a line end.
constexpr std::size_t kLongestHint = 6;

const AtomicWriteTexts kWriteTexts{
    "创建窗口主题临时文件失败：",
    "写入窗口主题失败：",
    "保存窗口主题失败：",
    "替换窗口主题文件失败：",
};

}  // namespace

std::optional<WindowTheme> window_theme_named(std::string_view name) {
  if (name == "light") return WindowTheme::kLight;
  if (name == "dark") return WindowTheme::kDark;
  return std::nullopt;
}

std::string_view window_theme_name(WindowTheme theme) {
  return theme == WindowTheme::kDark ? "dark" : "light";
}

RgbColour page_background(WindowTheme theme) {
  return theme == WindowTheme::kDark ? RgbColour{0x1d, 0x1c, 0x1a} : RgbColour{0xf5, 0xf2, 0xeb};
}

std::filesystem::path window_theme_file(const AppHandle& app) {
  return config_dir(app) / "window-theme";
}

std::optional<WindowTheme> read_window_theme(const std::filesystem::path& file) {
  // Non-blocking: a pipe planted under the name must not hold the start.
  const FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
  struct stat info {};
  if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
      info.st_size > static_cast<off_t>(kLongestHint)) {
    return std::nullopt;
  }
  // One byte more than a hint may hold shows a file that grew meanwhile.
  std::array<char, kLongestHint + 1> bytes{};
  std::size_t length = 0;
  while (length < bytes.size()) {
    const ssize_t got = ::read(fd.get(), bytes.data() + length, bytes.size() - length);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) break;
    length += static_cast<std::size_t>(got);
  }
  std::string_view text(bytes.data(), length);
  if (text.ends_with('\n')) text.remove_suffix(1);
  return window_theme_named(text);
}

void write_window_theme(const std::filesystem::path& file, WindowTheme theme) {
  std::string text(window_theme_name(theme));
  text += '\n';
  std::filesystem::path temp = file;
  temp += ".tmp";
  replace_file_atomically(file, temp, text, kWriteTexts);
}

}  // namespace inkmeadow
