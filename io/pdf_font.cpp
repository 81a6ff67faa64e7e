#include "io/pdf_font.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "frame/command.h"
#include "frame/os_error.h"
#include "frame/utf8.h"

namespace inkmeadow::io {

namespace {

// Font files are a few tens of megabytes; anything far larger is no font.
constexpr std::uintmax_t kLargestFontBytes = 256u * 1024 * 1024;

constexpr const char* kWindowsCandidates[] = {"simfang.ttf", "simsun.ttc", "msyh.ttc",
                                              "msyhbd.ttc"};

const char* const kUnsupported = "载入中文字体失败：字体格式不受支持";

std::string joined(const std::vector<std::filesystem::path>& paths) {
  std::string text;
  for (const auto& path : paths) {
    if (!text.empty()) text += "、";
    text += path.string();
  }
  return text;
}

// Reads up to `count` bytes of `fd` at `offset` into `buffer`; fewer when the
// file ends sooner or cannot be read.
unsigned long read_at(int fd, unsigned long offset, unsigned char* buffer, unsigned long count) {
  unsigned long done = 0;
  while (done < count) {
    const ssize_t read =
        ::pread(fd, buffer + done, count - done, static_cast<off_t>(offset + done));
    if (read < 0 && errno == EINTR) continue;
    if (read <= 0) break;
    done += static_cast<unsigned long>(read);
  }
  return done;
}

}  // namespace

// FreeType's reading of a font file: `count` bytes at `offset`, fewer when
// the file ends sooner (FreeType then refuses the read); a `count` of 0 only
// asks whether `offset` lies within the file. A read within a block is
// answered from the block, read once; the block used least recently makes
// room for a new one.
unsigned long LoadedFont::read_font_file(FT_Stream stream, unsigned long offset,
                                         unsigned char* buffer, unsigned long count) {
  if (count == 0) return offset <= stream->size ? 0 : 1;
  auto& cache = *static_cast<ReadBlocks*>(stream->descriptor.pointer);
  const unsigned long start = offset - offset % kReadBlockBytes;
  if (offset + count > start + kReadBlockBytes) return read_at(cache.fd, offset, buffer, count);
  cache.reads += 1;
  auto found = std::find_if(cache.blocks.begin(), cache.blocks.end(),
                            [start](const ReadBlock& block) { return block.offset == start; });
  if (found == cache.blocks.end()) {
    if (cache.blocks.size() < kReadBlocks) {
      found = cache.blocks.emplace(cache.blocks.end());
    } else {
      found =
          std::min_element(cache.blocks.begin(), cache.blocks.end(),
                           [](const ReadBlock& a, const ReadBlock& b) { return a.used < b.used; });
    }
    found->offset = start;
    found->bytes.resize(kReadBlockBytes);
    found->bytes.resize(read_at(cache.fd, start, found->bytes.data(), kReadBlockBytes));
  }
  found->used = cache.reads;
  // A block cut short by the file's end answers only what it holds.
  const unsigned long held =
      found->bytes.size() > offset - start
          ? std::min<unsigned long>(count, found->bytes.size() - (offset - start))
          : 0;
  std::memcpy(buffer, found->bytes.data() + (offset - start), held);
  return held;
}

std::vector<std::filesystem::path> windows_font_candidates(const std::string& windir) {
  std::vector<std::filesystem::path> candidates;
  const std::filesystem::path fonts = std::filesystem::path(windir) / "Fonts";
  for (const char* name : kWindowsCandidates) candidates.push_back(fonts / name);
  return candidates;
}

std::filesystem::path find_windows_font(const std::vector<std::filesystem::path>& candidates) {
  for (const auto& candidate : candidates) {
    std::error_code error;
    if (std::filesystem::is_regular_file(candidate, error)) return candidate;
  }
  throw CommandError("未找到可用的 Windows 中文字体，无法生成中文 PDF（已查找：" +
                     joined(candidates) + "）");
}

LoadedFont::LoadedFont(FileDescriptor file, std::size_t size, int index) : file_(std::move(file)) {
  if (FT_Init_FreeType(&library_) != 0) {
    library_ = nullptr;
    throw CommandError(kUnsupported);
  }
  stream_.size = static_cast<unsigned long>(size);
  blocks_.fd = file_.get();
  stream_.descriptor.pointer = &blocks_;
  stream_.read = read_font_file;
  FT_Open_Args args{};
  args.flags = FT_OPEN_STREAM;
  args.stream = &stream_;
  const bool parsed = FT_Open_Face(library_, &args, index, &face_) == 0;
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

FontHandle load_font(const std::filesystem::path& file, int index) {
  const auto fail = [](int error_number) {
    return CommandError("读取中文字体失败：" + os_error_text(error_number));
  };
  FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.get() < 0) throw fail(errno);
  struct stat status {};
  if (::fstat(fd.get(), &status) != 0) throw fail(errno);
  if (!S_ISREG(status.st_mode)) throw fail(EINVAL);
  const auto size = static_cast<std::uintmax_t>(status.st_size);
  if (size > kLargestFontBytes) {
    throw CommandError("读取中文字体失败：文件过大（" + std::to_string(size) + " 字节）");
  }
  return std::make_shared<LoadedFont>(std::move(fd), static_cast<std::size_t>(size), index);
}

FontHandle load_book_font(const FontLookup& fonts) {
  // A WINDIR that is not valid text is treated as missing.
  const char* windir = std::getenv("WINDIR");
  if (windir != nullptr && is_valid_utf8(windir)) {
    return load_font(find_windows_font(windows_font_candidates(windir)));
  }
  // A listed font that is gone, or no longer reads as a font, is passed over
  // for the next: one damaged file must not stop every book.
  std::optional<CommandError> unreadable;
  for (const auto& face : fonts.chinese_fonts()) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(face.file, error)) continue;
    try {
      return load_font(face.file, face.index);
    } catch (const CommandError& failure) {
      if (!unreadable) unreadable = failure;
    }
  }
  if (unreadable) throw *unreadable;
  throw CommandError(
      "未找到可用的中文字体，无法生成中文 PDF（请安装中文字体，例如 fonts-noto-cjk、"
      "fonts-arphic-uming 或 fonts-wqy-zenhei）");
}

bool needs_glyph(char32_t c) {
  if (c < 0x20 || (c >= 0x7F && c < 0xA0)) return false;
  return !(c == 0xAD || c == 0x034F || c == 0x061C || (c >= 0x180B && c <= 0x180F) ||
           (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2060 && c <= 0x206F) || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF ||
           (c >= 0xE0000 && c <= 0xE0FFF));
}

std::size_t BookFonts::font_for(char32_t c) const {
  const auto found = fallback.find(c);
  return found == fallback.end() ? 0 : found->second;
}

BookFonts book_fonts(FontHandle main, const std::u32string& text, const FontLookup& lookup) {
  BookFonts book;
  std::u32string lacking;
  std::unordered_map<char32_t, bool> seen;
  for (const char32_t c : text) {
    if (!needs_glyph(c) || !seen.emplace(c, true).second) continue;
    if (FT_Get_Char_Index(main->face(), c) == 0) lacking.push_back(c);
  }
  book.fonts.push_back(std::move(main));
  if (lacking.empty()) return book;
  for (const FontFace& face : lookup.fonts_with_any_of(lacking)) {
    FontHandle font;
    try {
      font = load_font(face.file, face.index);
    } catch (const CommandError&) {
      continue;
    }
    bool used = false;
    for (const char32_t c : lacking) {
      if (book.fallback.count(c) == 0 && FT_Get_Char_Index(font->face(), c) != 0) {
        book.fallback.emplace(c, book.fonts.size());
        used = true;
      }
    }
    if (used) book.fonts.push_back(std::move(font));
    if (book.fallback.size() == lacking.size()) break;
  }
  for (const char32_t c : lacking) {
    if (book.fallback.count(c) == 0) book.missing.push_back(c);
  }
  return book;
}

std::string missing_characters_notice(const std::u32string& missing) {
  if (missing.empty()) return "";
  constexpr std::size_t kListed = 20;
  std::string listed;
  for (std::size_t i = 0; i < missing.size() && i < kListed; ++i) {
    if (i > 0) listed += "、";
    append_utf8(listed, missing[i]);
  }
  std::string notice = "已安装的字体中都没有这些字符，它们在 PDF 中显示为方框：" + listed;
  if (missing.size() > kListed) notice += " 等 " + std::to_string(missing.size()) + " 个字符";
  return notice;
}

}  // namespace inkmeadow::io
