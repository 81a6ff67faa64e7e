// The installed fonts as fontconfig answers them on this machine (the set-up
// installs Debian's CJK collections, Symbola and Hanazono).
#include "platform/fontconfig_lookup.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace inkmeadow::platform {
namespace {

namespace fs = std::filesystem;

bool has_file(const std::vector<FontFace>& faces, const std::string& name) {
  return std::any_of(faces.begin(), faces.end(),
                     [&](const FontFace& face) { return face.file.filename() == name; });
}

TEST(FontconfigLookup, ChineseFontsAreInstalledOutlineFontsThatCoverChinese) {
  const auto faces = FontconfigLookup().chinese_fonts();
  ASSERT_FALSE(faces.empty());
  for (const auto& face : faces) EXPECT_TRUE(fs::is_regular_file(face.file)) << face.file;
  EXPECT_TRUE(has_file(faces, "uming.ttc"));
  EXPECT_TRUE(has_file(faces, "wqy-zenhei.ttc"));
  // Fonts without Chinese are not offered for the book's text.
  EXPECT_FALSE(has_file(faces, "DejaVuSerif.ttf"));
  EXPECT_FALSE(has_file(faces, "Symbola_hint.ttf"));
}

TEST(FontconfigLookup, FallbacksHaveTheCharacterAndAreNeverColourBitmaps) {
  const FontconfigLookup lookup;
  const auto wave = lookup.fonts_with_any_of(U"🌊");
  EXPECT_TRUE(has_file(wave, "Symbola_hint.ttf"));
  EXPECT_FALSE(has_file(wave, "NotoColorEmoji.ttf"));
  EXPECT_TRUE(has_file(lookup.fonts_with_any_of(U"𠀀"), "HanaMinB.ttf"));
  // Either character: both fonts, each once.
  const auto both = lookup.fonts_with_any_of(U"🌊𠀀");
  EXPECT_TRUE(has_file(both, "Symbola_hint.ttf"));
  EXPECT_TRUE(has_file(both, "HanaMinB.ttf"));
  for (std::size_t i = 0; i < both.size(); ++i) {
    for (std::size_t j = i + 1; j < both.size(); ++j) EXPECT_FALSE(both[i] == both[j]);
  }
  // An unassigned code point is in no font; nothing asked, nothing found.
  EXPECT_TRUE(lookup.fonts_with_any_of(U"\U0002FFFD").empty());
  EXPECT_TRUE(lookup.fonts_with_any_of(U"").empty());
}

}  // namespace
}  // namespace inkmeadow::platform
