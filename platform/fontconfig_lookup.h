// The installed fonts as fontconfig knows them, for the PDF book.
#pragma once

#include "frame/font_lookup.h"

namespace inkmeadow::platform {

class FontconfigLookup : public FontLookup {
 public:
  // Fonts in the order fontconfig sorts them for serif Chinese text (its
  // configuration decides which serif face comes first), kept when they are
  // outline fonts without colour glyphs; for chinese_fonts() only those that
  // cover Chinese, for fonts_with_any_of() those with one of the characters.
  std::vector<FontFace> chinese_fonts() const override;
  std::vector<FontFace> fonts_with_any_of(const std::u32string& characters) const override;
};

}  // namespace inkmeadow::platform
