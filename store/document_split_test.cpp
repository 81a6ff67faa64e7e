// Splitting a document stored whole into the pieces the page's save makes:
// where the cuts fall, that the parts always join into the very text, and that
// a text which is not one JSON object is never split.
#include "store/document_split.h"

#include <gtest/gtest.h>

#include <string>

#include "frame/json_limits.h"

namespace inkmeadow {
namespace {

std::string repeat(std::string_view text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// Rebuilds the text from the parts: a string part stands for itself and a number n for pieces[n -
// 1]. A split that loses or repeats a byte therefore fails the comparison with the source.
std::string joined(const DocumentSplit& split) {
  std::string text;
  for (const auto& part : split.parts) {
    text += part.is_string() ? part.get<std::string>()
                             : std::string(split.pieces.at(part.get<std::size_t>() - 1));
  }
  return text;
}

TEST(DocumentSplit, CutsTheRecordsOfListsAndANovelsOwnObjectsAndLongTexts) {
  // Each of these characters is one UTF-16 unit, so the outline sits exactly at the 1,024-unit
  // bound and becomes a piece.
  const std::string outline = "\"" + repeat("雨", 1024) + "\"";
  const std::string text =
      R"({"novels":[{"id":"n1","chapters":[{"id":"c1"},{"id":"c2"}],"tags":["甲",1,null],)"
      R"("outline":)" +
      outline +
      R"(,"audit":{"notes":[]},"plots":[[1,2]],"short":"雾"},)"
      R"([1,"卷"],"不是作品"],"tasks":[{"id":"t1"},7],"preferences":{"nested":[{"a":1}]},)"
      R"("active":null,"empty":[]})";
  const auto split = split_document_text(text);
  ASSERT_TRUE(split);
  EXPECT_EQ(joined(*split), text);
  // There are seven pieces: chapters c1 and c2 (1, 2), the outline (3), the audit object (4), the
  // inner list of plots (5), the list standing in the novels list (6) and the first task (7). The
  // tags' scalars, the short text, the stray string, the task 7 and the whole preferences object
  // stay literal, because preferences is no list.
  const Json expected =
      Json::array({R"({"novels":[{"id":"n1","chapters":[)", 1, ",", 2,
                   R"(],"tags":["甲",1,null],"outline":)", 3, R"(,"audit":)", 4, R"(,"plots":[)", 5,
                   R"(],"short":"雾"},)", 6, R"(,"不是作品"],"tasks":[)", 7,
                   R"(,7],"preferences":{"nested":[{"a":1}]},"active":null,"empty":[]})"});
  EXPECT_EQ(split->parts, expected);
  ASSERT_EQ(split->pieces.size(), 7u);
  EXPECT_EQ(split->pieces[0], R"({"id":"c1"})");
  EXPECT_EQ(split->pieces[2], outline);
  EXPECT_EQ(split->pieces[4], "[1,2]");
  EXPECT_EQ(split->pieces[5], R"([1,"卷"])");
}

// The page counts a text's length in UTF-16 units: a character beyond the
// Basic Multilingual Plane is two, an escape one.
TEST(DocumentSplit, MeasuresANovelsTextsAsThePageDoes) {
  struct Case {
    const char* name;
    std::string text;
    bool piece;
  };
  const Case cases[] = {
      {"1,023 characters", repeat("雨", 1023), false},
      {"1,024 characters", repeat("雨", 1024), true},
      {"512 beyond the plane", repeat("\xF0\x9D\x84\x9E", 512), true},
      {"511 beyond the plane and one", repeat("\xF0\x9D\x84\x9E", 511) + "a", false},
      {"1,024 escapes", repeat("\\n", 1023) + "\\u00e9", true},
      {"1,023 escapes", repeat("\\n", 1023), false},
  };
  for (const auto& each : cases) {
    // Each text is the only field of the only novel, so it is either the single piece or none.
    const std::string text = R"({"novels":[{"outline":")" + each.text + R"("}]})";
    const auto split = split_document_text(text);
    ASSERT_TRUE(split) << each.name;
    EXPECT_EQ(split->pieces.size(), each.piece ? 1u : 0u) << each.name;
    EXPECT_EQ(joined(*split), text) << each.name;
  }
}

TEST(DocumentSplit, KeepsTheSpaceBetweenValuesInTheParts) {
  // The three pieces are the chapter object, the empty list [ ] (a record of a novel's list, its
  // inner space kept) and the {} under x. The leading space and trailing tab fall in the first and
  // last literal parts.
  const std::string text =
      " {\n \"novels\" : [ { \"chapters\" : [ {\"id\": 1} , [ ] ] } ] ,\"x\":[{}]}\t";
  const auto split = split_document_text(text);
  ASSERT_TRUE(split);
  EXPECT_EQ(split->pieces.size(), 3u);
  EXPECT_EQ(split->pieces[0], "{\"id\": 1}");
  EXPECT_EQ(joined(*split), text);
}

TEST(DocumentSplit, LeavesAnythingButOneWellFormedObjectUnsplit) {
  // The object, the novels list, the novel and the chapters list take four levels, so
  // kJsonDepthLimit more lists exceed the bound by four.
  const std::string deep = R"({"novels":[{"chapters":[)" + repeat("[", kJsonDepthLimit) +
                           repeat("]", kJsonDepthLimit) + "]}]}";
  // Each case fails at a different check. "nothing" is rejected because the first character read
  // is not '{'. "trailing text" is rejected because run demands the cursor at the end after the
  // one object.
  const std::pair<const char*, std::string> cases[] = {
      {"a list", R"([{"id":1}])"},
      {"a text", R"("文")"},
      {"nothing", ""},
      {"trailing text", R"({"x":[{}]} {})"},
      {"an unterminated text", R"({"x":[{"a":"文}]})"},
      {"an unknown escape", R"({"x":[{"a":"\q"}]})"},
      {"a short \\u escape", R"({"x":[{"a":"\u00"}]})"},
      {"a raw line break in a text", "{\"x\":[{\"a\":\"\n\"}]}"},
      {"ill-formed UTF-8", "{\"x\":[{\"a\":\"\xE9\x9B\"}]}"},
      {"UTF-8 outside a text", "{\"x\":[{\"a\":1}]\xE9\x9B\xA8}"},
      {"a number with a leading zero", R"({"x":[{"a":01}]})"},
      {"a bare minus", R"({"x":[{"a":-}]})"},
      {"a number ending in a point", R"({"x":[{"a":1.}]})"},
      {"an exponent without digits", R"({"x":[{"a":1e}]})"},
      {"a misspelt word", R"({"x":[{"a":nul}]})"},
      {"a missing colon", R"({"x":[{"a" 1}]})"},
      {"a trailing comma", R"({"x":[{"a":1},]})"},
      {"an unclosed list", R"({"x":[{"a":1})"},
      {"a key that is no text", R"({"x":[{a:1}]})"},
      {"nesting beyond the bound", deep},
  };
  for (const auto& [name, text] : cases) {
    EXPECT_FALSE(split_document_text(text)) << name;
  }
  // At the bound it is still split.
  const std::string at_bound = R"({"novels":[{"chapters":[)" + repeat("[", kJsonDepthLimit - 4) +
                               repeat("]", kJsonDepthLimit - 4) + "]}]}";
  // Four levels plus kJsonDepthLimit - 4 lists reach the bound exactly. The outermost of those
  // lists is one chapter record, so the split has one piece.
  const auto split = split_document_text(at_bound);
  ASSERT_TRUE(split);
  EXPECT_EQ(split->pieces.size(), 1u);
}

}  // namespace
}  // namespace inkmeadow
