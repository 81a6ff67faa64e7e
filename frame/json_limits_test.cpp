/*
 * Tests the depth, size and repeated-key limits, each met exactly and exceeded by one. It also
 * checks that deep texts are refused without building them, that syntax errors come through as
 * parse_error, and that an observer sees every event.
 */
#include "frame/json_limits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace inkmeadow {
namespace {

// `levels` containers inside each other, alternating objects and arrays,
// around a number.
std::string nested(std::size_t levels) {
  // For 3 levels, open becomes {"k":[{"k": and close becomes }]}, giving {"k":[{"k":1}]}. close is
  // built by inserting at the front so it mirrors open.
  std::string open, close;
  for (std::size_t i = 0; i < levels; ++i) {
    open += i % 2 == 0 ? "{\"k\":" : "[";
    close.insert(0, i % 2 == 0 ? "}" : "]");
  }
  return open + "1" + close;
}

TEST(ParseJsonLimited, TakesTheLimitAndRefusesOneLevelMore) {
  for (const std::size_t limit :
       {std::size_t{1}, std::size_t{2}, std::size_t{3}, kJsonDepthLimit}) {
    EXPECT_NO_THROW(parse_json_limited(nested(limit), limit)) << limit;
    if (limit >= 2) {
      // The outer array is one level, so nested(limit - 1) inside it reaches exactly limit. The
      // sibling [] and {} sit at depth 1 and add none.
      EXPECT_NO_THROW(parse_json_limited("[" + nested(limit - 1) + ",[],{}]", limit)) << limit;
    }
    try {
      parse_json_limited(nested(limit + 1), limit);
      ADD_FAILURE() << "accepted " << limit + 1 << " levels under a limit of " << limit;
    } catch (const JsonLimitError& error) {
      // The message names the limit, not the depth the text reached.
      EXPECT_EQ(std::string(error.what()), json_depth_error_text(limit));
    }
  }
  EXPECT_EQ(json_depth_error_text(256), "JSON nested deeper than 256 levels");
  // Scalars have no depth; empty containers count as one level.
  EXPECT_EQ(parse_json_limited("\"x\"", 0), Json("x"));
  EXPECT_THROW(parse_json_limited("[]", 0), JsonLimitError);
}

TEST(ParseJsonLimited, RefusesAHundredThousandLevelsWithoutBuildingThem) {
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  // The 257th opening bracket is refused, so the parse never reaches the rest of the 100000
  // levels.
  EXPECT_THROW(parse_json_limited(deep), JsonLimitError);
  const std::string deep_objects = nested(100000);
  EXPECT_THROW(parse_json_limited(deep_objects), JsonLimitError);
  // Unclosed deep nesting is refused for its depth before the text ends.
  EXPECT_THROW(parse_json_limited(std::string(100000, '[')), JsonLimitError);
}

TEST(ParseJsonLimited, KeepsTheValueAndReportsSyntaxErrorsAsTheParserDoes) {
  // The two values are equal though their keys are written in another order, and the non-ASCII
  // value comes through.
  const Json value = parse_json_limited(R"({"b":[1,2,{"c":null}],"a":"文"})");
  EXPECT_EQ(value, Json::parse(R"({"a":"文","b":[1,2,{"c":null}]})"));
  EXPECT_THROW(parse_json_limited("{\"a\":"), Json::parse_error);
  EXPECT_THROW(parse_json_limited(""), Json::parse_error);
  // Text after a complete value is a syntax error, not a limit error.
  EXPECT_THROW(parse_json_limited("[1] x"), Json::parse_error);
}

TEST(ParseJsonLimited, RefusesATextLargerThanTheSizeLimit) {
  // Five bytes pass under a limit of five, so the size limit is inclusive.
  EXPECT_EQ(parse_json_limited("[1,2]", kJsonDepthLimit, 5), Json::parse("[1,2]"));
  try {
    parse_json_limited("[1,2] ", kJsonDepthLimit, 5);
    ADD_FAILURE() << "accepted 6 bytes under a limit of 5";
  } catch (const JsonLimitError& error) {
    EXPECT_STREQ(error.what(), "JSON text of 6 bytes is larger than the limit of 5 bytes");
  }
}

TEST(ParseJsonLimited, ObserverSeesEveryKeyAndCanDropValues) {
  std::vector<std::string> keys;
  const Json value =
      parse_json_limited(R"({"a":{"b":1},"a":2,"c":[3]})", kJsonDepthLimit,
                         [&](int, Json::parse_event_t event, Json& parsed) {
                           if (event == Json::parse_event_t::key)
                             keys.push_back(parsed.get<std::string>());
                           // Answering false for the value 3 drops it, leaving c an empty array.
                           // Of the two a keys, the value kept is the later 2.
                           return !(event == Json::parse_event_t::value && parsed == Json(3));
                         });
  // Keys arrive in text order with the repeated a seen twice, since this overload does no key
  // check.
  EXPECT_EQ(keys, (std::vector<std::string>{"a", "b", "a", "c"}));
  EXPECT_EQ(value, Json::parse(R"({"a":2,"c":[]})"));
  // The depth limit holds with an observer too.
  EXPECT_THROW(
      parse_json_limited(nested(4), 3, [](int, Json::parse_event_t, Json&) { return true; }),
      JsonLimitError);
}

TEST(ParseCommandArguments, RefusesAKeyNamedTwiceInOneObjectAtAnyDepth) {
  const struct {
    const char* text;
    const char* refused;  // nullptr: accepted
  } cases[] = {
      {R"({"title":"甲","title":"乙"})", R"(the key "title" occurs twice in one object)"},
      {R"({"request":{"chapters":[{"n":1,"t":"a","n":2}]}})",
       R"(the key "n" occurs twice in one object)"},
      {R"({"a":{"k":1},"b":{"k":2},"k":3})", nullptr},  // one key per object
      {R"([{"k":1},{"k":2}])", nullptr},
      {R"({"k":[1,1],"l":"k"})", nullptr},
      {R"({"":1,"":2})", R"(the key "" occurs twice in one object)"},
  };
  // In the third case each object has its own key set, so k in three different objects passes. In
  // the fifth, repeated array values and a value equal to a key are not counted as keys.
  for (const auto& c : cases) {
    if (c.refused == nullptr) {
      EXPECT_NO_THROW(parse_command_arguments(c.text)) << c.text;
      continue;
    }
    try {
      parse_command_arguments(c.text);
      ADD_FAILURE() << "accepted " << c.text;
    } catch (const JsonLimitError& error) {
      EXPECT_STREQ(error.what(), c.refused) << c.text;
    }
  }
  // The depth limit holds as for every outside text.
  EXPECT_THROW(parse_command_arguments(std::string(300, '[') + std::string(300, ']')),
               JsonLimitError);
}

}  // namespace
}  // namespace inkmeadow
