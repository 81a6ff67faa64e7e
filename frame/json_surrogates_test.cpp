#include "frame/json_surrogates.h"

#include <gtest/gtest.h>

#include <string>

#include "frame/command.h"

namespace inkmeadow {
namespace {

TEST(JsonSurrogates, LoneSurrogateEscapesBecomeReplacementCharacters) {
  const struct {
    std::string text;
    std::string expected;
  } cases[] = {
      {R"(["a\ud83d"])", R"(["a\ufffd"])"},                        // high half at the end
      {R"(["\ud83dx"])", R"(["\ufffdx"])"},                        // high half before a letter
      {R"(["\ude00b"])", R"(["\ufffdb"])"},                        // low half alone
      {R"(["\uDE00\uD83D"])", R"(["\ufffd\ufffd"])"},              // swapped pair, upper case
      {R"(["\ud83d\ud83d\ude00"])", R"(["\ufffd\ud83d\ude00"])"},  // lone high, then a pair
      {R"(["\ud83d\u0041"])", R"(["\ufffd\u0041"])"},              // high half before an escape
      {R"(["\ud83d\ude00"])", R"(["\ud83d\ude00"])"},              // a whole pair stays
      {R"(["\\ud83d"])", R"(["\\ud83d"])"},                        // an escaped backslash
      {R"(["\\\ud83d"])", R"(["\\\ufffd"])"},                      // backslash, then a lone half
      {R"(["\"\n\u4e2d"])", R"(["\"\n\u4e2d"])"},                  // other escapes untouched
      {R"(["\ud8"])", R"(["\ud8"])"},                              // cut escape: left to the parser
      {"\\", "\\"},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(has_lone_surrogate_escape(text), c.text != c.expected) << c.text;
    replace_lone_surrogate_escapes(text.data(), text.size());
    EXPECT_EQ(text, c.expected) << c.text;
    EXPECT_FALSE(has_lone_surrogate_escape(text)) << c.text;
  }
}

TEST(JsonSurrogates, RepairedTextParsesAndKeepsEverythingElse) {
  std::string text = R"({"summary":"开头\ud83d","chapter":"\ud83d\ude00中"})";
  EXPECT_FALSE(Json::accept(text));
  replace_lone_surrogate_escapes(text.data(), text.size());
  const Json parsed = Json::parse(text);
  EXPECT_EQ(parsed["summary"], "开头\uFFFD");
  EXPECT_EQ(parsed["chapter"], "\U0001F600中");
}

}  // namespace
}  // namespace inkmeadow
