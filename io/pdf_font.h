// The Chinese font of PDF books: where it is looked for, and its bytes read
// and checked by FreeType before anything is drawn.
#pragma once

#include <ft2build.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include FT_FREETYPE_H

namespace inkmeadow::io {

// The font files tried in order: with WINDIR set, the Windows candidates in
// its "Fonts" folder; otherwise Debian's CJK TrueType collections.
std::vector<std::filesystem::path> font_candidates(const std::optional<std::string>& windir);

// The first candidate that is an existing regular file. Throws CommandError
// naming the files sought when there is none.
std::filesystem::path find_font_file(const std::vector<std::filesystem::path>& candidates,
                                     bool windows_fonts);

// A parsed font (face 0 of a collection) with the bytes it was read from;
// the face reads from those bytes, so both live and die together.
class LoadedFont {
 public:
  LoadedFont(std::vector<unsigned char> bytes);  // throws CommandError
  ~LoadedFont();
  LoadedFont(const LoadedFont&) = delete;
  LoadedFont& operator=(const LoadedFont&) = delete;
  FT_Face face() const { return face_; }

 private:
  std::vector<unsigned char> bytes_;
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
};
using FontHandle = std::shared_ptr<LoadedFont>;

// Reads and parses the font file. Throws CommandError with
// "读取中文字体失败：" + the system's text, or
// "载入中文字体失败：字体格式不受支持".
FontHandle load_font(const std::filesystem::path& file);

// The font of the environment: WINDIR decides where to look.
FontHandle load_book_font();

}  // namespace inkmeadow::io
