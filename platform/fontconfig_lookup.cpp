/*
 * Lists installed font files for the PDF book. The walk asks fontconfig to sort every font for
 * serif Chinese text and passes on only outline fonts without colour glyphs, in that order.
 * chinese_fonts keeps those whose languages include zh-cn. fonts_with_any_of keeps those holding
 * at least one given character. add_once leaves each face at its first place.
 */
#include "platform/fontconfig_lookup.h"

#include <fontconfig/fontconfig.h>

#include <functional>
#include <memory>

#include "platform/fontconfig_pattern.h"

namespace inkmeadow::platform {

namespace {

struct SetDeleter {
  void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};

// Calls `keep` with every installed font in the order fontconfig sorts them
// for serif Chinese text, skipping bitmap and colour fonts; stops when `keep`
// answers false.
void each_outline_font(const std::function<bool(FcPattern*, const FontFace&)>& keep) {
  FcConfig* config = FcConfigGetCurrent();
  if (config == nullptr) return;
  // Configured and default substitutions fill the pattern before it is sorted, as FcFontSort
  // expects.
  Pattern pattern(FcNameParse(reinterpret_cast<const FcChar8*>("serif:lang=zh-cn")));
  if (!pattern) return;
  FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  std::unique_ptr<FcFontSet, SetDeleter> sorted(
      FcFontSort(config, pattern.get(), FcFalse, nullptr, &result));
  if (!sorted) return;
  for (int i = 0; i < sorted->nfont; ++i) {
    FcPattern* font = sorted->fonts[i];
    FcBool outline = FcFalse;
    FcBool colour = FcFalse;
    FcChar8* file = nullptr;
    int index = 0;
    // A font that does not state that it is an outline font is skipped; one that does not state
    // colour is kept.
    if (FcPatternGetBool(font, FC_OUTLINE, 0, &outline) != FcResultMatch || !outline) continue;
    if (FcPatternGetBool(font, FC_COLOR, 0, &colour) == FcResultMatch && colour) continue;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) continue;
    // Index stays 0 when absent; within a collection file it picks the face.
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    if (!keep(font, {reinterpret_cast<const char*>(file), index})) return;
  }
}

void add_once(std::vector<FontFace>& faces, const FontFace& face) {
  for (const auto& known : faces) {
    if (known == face) return;
  }
  faces.push_back(face);
}

}  // namespace

std::vector<FontFace> FontconfigLookup::chinese_fonts() const {
  std::vector<FontFace> faces;
  each_outline_font([&](FcPattern* font, const FontFace& face) {
    FcLangSet* languages = nullptr;
    if (FcPatternGetLangSet(font, FC_LANG, 0, &languages) == FcResultMatch &&
        FcLangSetHasLang(languages, reinterpret_cast<const FcChar8*>("zh-cn")) == FcLangEqual) {
      add_once(faces, face);
    }
    return true;
  });
  return faces;
}

std::vector<FontFace> FontconfigLookup::fonts_with_any_of(const std::u32string& characters) const {
  std::vector<FontFace> faces;
  // Nothing asked: the font walk is skipped.
  if (characters.empty()) return faces;
  each_outline_font([&](FcPattern* font, const FontFace& face) {
    FcCharSet* charset = nullptr;
    // A font without a character set is passed over, and the walk goes on.
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) != FcResultMatch) return true;
    for (const char32_t c : characters) {
      if (FcCharSetHasChar(charset, c)) {
        add_once(faces, face);
        break;
      }
    }
    return true;
  });
  return faces;
}

}  // namespace inkmeadow::platform
