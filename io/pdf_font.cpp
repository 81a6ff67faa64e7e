#include "io/pdf_font.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>

#include "frame/command.h"
#include "frame/file_descriptor.h"
#include "frame/os_error.h"
#include "frame/utf8.h"

namespace inkmeadow::io {

namespace {

// Font files are a few tens of megabytes; anything far larger is no font.
constexpr std::uintmax_t kLargestFontBytes = 256u * 1024 * 1024;

constexpr const char* kWindowsCandidates[] = {"simfang.ttf", "simsun.ttc", "msyh.ttc",
                                              "msyhbd.ttc"};
constexpr const char* kDebianCandidates[] = {"/usr/share/fonts/truetype/arphic/uming.ttc",
                                             "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc"};

const char* const kUnsupported = "载入中文字体失败：字体格式不受支持";

std::string joined(const std::vector<std::filesystem::path>& paths) {
  std::string text;
  for (const auto& path : paths) {
    if (!text.empty()) text += "、";
    text += path.string();
  }
  return text;
}

}  // namespace

std::vector<std::filesystem::path> font_candidates(const std::optional<std::string>& windir) {
  std::vector<std::filesystem::path> candidates;
  if (windir) {
    const std::filesystem::path fonts = std::filesystem::path(*windir) / "Fonts";
    for (const char* name : kWindowsCandidates) candidates.push_back(fonts / name);
  } else {
    for (const char* path : kDebianCandidates) candidates.emplace_back(path);
  }
  return candidates;
}

std::filesystem::path find_font_file(const std::vector<std::filesystem::path>& candidates,
                                     bool windows_fonts) {
  for (const auto& candidate : candidates) {
    std::error_code error;
    if (std::filesystem::is_regular_file(candidate, error)) return candidate;
  }
  if (windows_fonts) {
    throw CommandError("未找到可用的 Windows 中文字体，无法生成中文 PDF（已查找：" +
                       joined(candidates) + "）");
  }
  throw CommandError("未找到可用的中文字体，无法生成中文 PDF（已查找：" + joined(candidates) +
                     "；请安装 fonts-arphic-uming 或 fonts-wqy-zenhei）");
}

LoadedFont::LoadedFont(MappedFile file) : file_(std::move(file)) {
  if (FT_Init_FreeType(&library_) != 0) {
    library_ = nullptr;
    throw CommandError(kUnsupported);
  }
  const bool parsed = FT_New_Memory_Face(library_, file_.bytes(),
                                         static_cast<FT_Long>(file_.size()), 0, &face_) == 0;
  // Text is looked up by Unicode and drawn as outlines.
  if (!parsed || !FT_IS_SCALABLE(face_) || FT_Select_Charmap(face_, FT_ENCODING_UNICODE) != 0) {
    if (parsed) FT_Done_Face(face_);
    FT_Done_FreeType(library_);
    throw CommandError(kUnsupported);
  }
}

LoadedFont::~LoadedFont() {
  FT_Done_Face(face_);
  FT_Done_FreeType(library_);
}

FontHandle load_font(const std::filesystem::path& file) {
  const auto fail = [](int error_number) {
    return CommandError("读取中文字体失败：" + os_error_text(error_number));
  };
  const FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.get() < 0) throw fail(errno);
  struct stat status {};
  if (::fstat(fd.get(), &status) != 0) throw fail(errno);
  if (!S_ISREG(status.st_mode)) throw fail(EINVAL);
  const auto size = static_cast<std::uintmax_t>(status.st_size);
  if (size > kLargestFontBytes) {
    throw CommandError("读取中文字体失败：文件过大（" + std::to_string(size) + " 字节）");
  }
  MappedFile mapped(fd.get(), static_cast<std::size_t>(size));
  if (mapped.error() != 0) throw fail(mapped.error());
  return std::make_shared<LoadedFont>(std::move(mapped));
}

FontHandle load_book_font() {
  // A WINDIR that is not valid text is treated as missing.
  const char* windir = std::getenv("WINDIR");
  std::optional<std::string> folder;
  if (windir != nullptr && is_valid_utf8(windir)) folder = windir;
  const auto candidates = font_candidates(folder);
  return load_font(find_font_file(candidates, folder.has_value()));
}

}  // namespace inkmeadow::io
