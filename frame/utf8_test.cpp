#include "frame/utf8.h"

#include <gtest/gtest.h>

namespace inkmeadow {
namespace {

TEST(Utf8, ValidityFollowsTheStrictDefinition) {
  const struct {
    std::string_view text;
    bool valid;
  } cases[] = {
      {"", true},
      {"plain ascii", true},
      {"中文\U0001F600", true},
      {"\xf4\x8f\xbf\xbf", true},   // U+10FFFF
      {"\xc0\xaf", false},          // overlong "/"
      {"\xe0\x80\xaf", false},      // overlong, three bytes
      {"\xed\xa0\x80", false},      // a UTF-16 surrogate
      {"\xf4\x90\x80\x80", false},  // beyond U+10FFFF
      {"\xe4\xb8", false},          // cut short
      {"\x80", false},              // stray continuation byte
      {"\xff", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(is_valid_utf8(c.text), c.valid) << ::testing::PrintToString(c.text);
}

TEST(Utf8, HeadAndTailCountCharactersNotBytes) {
  const std::string_view text = "a中\U0001F600b";
  EXPECT_EQ(utf8_head(text, 0), "");
  EXPECT_EQ(utf8_head(text, 2), "a中");
  EXPECT_EQ(utf8_head(text, 3), "a中\U0001F600");
  EXPECT_EQ(utf8_head(text, 9), text);
  EXPECT_EQ(utf8_tail(text, 0), "");
  EXPECT_EQ(utf8_tail(text, 2), "\U0001F600b");
  EXPECT_EQ(utf8_tail(text, 3), "中\U0001F600b");
  EXPECT_EQ(utf8_tail(text, 9), text);
  // A byte budget never splits a character: "中" takes bytes 1-3, the emoji 4-7.
  const std::pair<std::size_t, std::string_view> budgets[] = {
      {0, ""}, {1, "a"}, {3, "a"}, {4, "a中"}, {7, "a中"}, {8, "a中\U0001F600"}, {99, text}};
  for (const auto& [bytes, head] : budgets) EXPECT_EQ(utf8_head_bytes(text, bytes), head) << bytes;
}

TEST(Utf8, DecodesLossilyAndEncodesBackEveryPlane) {
  EXPECT_EQ(utf8_decode_lossy("a中\U0001F600"), U"a中\U0001F600");
  // Each invalid byte becomes one replacement character; what follows survives.
  EXPECT_EQ(utf8_decode_lossy("a\xe4\xb8"
                              "b\xff\xed\xa0\x80"),
            U"a\uFFFD\uFFFDb\uFFFD\uFFFD\uFFFD\uFFFD");
  std::string out;
  for (char32_t code : std::u32string(U"a\u00e9中\U0001F600")) append_utf8(out, code);
  append_utf8(out, 0xD800);
  EXPECT_EQ(out, "a\u00e9中\U0001F600\uFFFD");
}

}  // namespace
}  // namespace inkmeadow
