// Where the PDF book finds its fonts: the installed fonts that cover Chinese,
// and those that have the characters the book's main font lacks. The desktop
// answers from fontconfig (platform/fontconfig_lookup.h); tools and tests
// without it get fixed files.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace inkmeadow {

// A face of a font file (collections hold several).
struct FontFace {
  std::filesystem::path file;
  int index = 0;
  bool operator==(const FontFace&) const = default;
};

class FontLookup {
 public:
  virtual ~FontLookup() = default;
  // Installed outline fonts that cover Chinese, the system's choice for serif
  // text first.
  virtual std::vector<FontFace> chinese_fonts() const = 0;
  // Installed outline fonts (no colour bitmaps, which a PDF can only show as
  // pictures) that have at least one of `characters`, best first.
  virtual std::vector<FontFace> fonts_with_any_of(const std::u32string& characters) const = 0;
};

// Fonts from a fixed list, used as they are given (the reader checks what a
// face really has).
class FixedFontLookup : public FontLookup {
 public:
  FixedFontLookup(std::vector<FontFace> chinese, std::vector<FontFace> fallbacks)
      : chinese_(std::move(chinese)), fallbacks_(std::move(fallbacks)) {}
  std::vector<FontFace> chinese_fonts() const override { return chinese_; }
  std::vector<FontFace> fonts_with_any_of(const std::u32string&) const override {
    return fallbacks_;
  }

 private:
  std::vector<FontFace> chinese_;
  std::vector<FontFace> fallbacks_;
};

// Debian's CJK collections at their usual places, without fallbacks.
inline FixedFontLookup debian_cjk_fonts() {
  return FixedFontLookup({{"/usr/share/fonts/truetype/arphic/uming.ttc", 0},
                          {"/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc", 0}},
                         {});
}

}  // namespace inkmeadow
