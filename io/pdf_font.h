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

#include "frame/mapped_file.h"

namespace inkmeadow::io {

// The font files tried in order: with WINDIR set, the Windows candidates in
// its "Fonts" folder; otherwise Debian's CJK TrueType collections.
std::vector<std::filesystem::path> font_candidates(const std::optional<std::string>& windir);

// The first candidate that is an existing regular file. Throws CommandError
// naming the files sought when there is none.
std::filesystem::path find_font_file(const std::vector<std::filesystem::path>& candidates,
                                     bool windows_fonts);

// A parsed font (face 0 of a collection) over its mapped file; the face reads
// from the mapping, so both live and die together. A collection is tens of
// megabytes of which a book uses a few: mapped, only those pages are read
// (as every program that draws text reads its fonts).
class LoadedFont {
 public:
  explicit LoadedFont(MappedFile file);  // throws CommandError
  ~LoadedFont();
  LoadedFont(const LoadedFont&) = delete;
  LoadedFont& operator=(const LoadedFont&) = delete;
  FT_Face face() const { return face_; }

 private:
  MappedFile file_;
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
};
using FontHandle = std::shared_ptr<LoadedFont>;

// Maps and parses the font file. Throws CommandError with
// "读取中文字体失败：" + the system's text, or
// "载入中文字体失败：字体格式不受支持".
FontHandle load_font(const std::filesystem::path& file);

// The font of the environment: WINDIR decides where to look.
FontHandle load_book_font();

}  // namespace inkmeadow::io
