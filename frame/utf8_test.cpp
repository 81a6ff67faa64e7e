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
}

}  // namespace
}  // namespace inkmeadow
