/*
 * Exercises EventStreamReader, Utf8StreamDecoder and the provider record readers against
 * hand-written byte chunks. Most reader cases go through events_of, which feeds every chunk to one
 * reader and turns each event into its compact JSON dump, so tests compare plain strings; the
 * body-end case has its own lambda because it must also call finish. Chunk boundaries are put
 * inside words, characters and byte-order marks to show that the events do not depend on how the
 * body is split. The record tests check which answers read_chat_response refuses and which
 * repeated keys parse_json_document records.
 */
#include "gateway/event_stream.h"

#include <gtest/gtest.h>

#include "gateway/provider_records.h"

namespace inkmeadow::gateway {
namespace {

// events_of never calls finish, so a last line with no line feed gives no event here; the default
// limit 1 << 20 is 1,048,576 bytes, far above any line used.
std::vector<std::string> events_of(const std::vector<std::string>& chunks,
                                   std::size_t max_line_bytes = 1 << 20) {
  EventStreamReader reader(max_line_bytes);
  std::vector<std::string> texts;
  for (const auto& chunk : chunks) {
    // A throw from feed leaves events_of at once, which the EXPECT_THROW cases below rely on.
    std::vector<StreamEvent> events;
    reader.feed(chunk, events);
    // dump() writes compact JSON, {"a":1} with no spaces, so expected strings are written that
    // way.
    for (const auto& event : events) texts.push_back(event.value.dump());
  }
  return texts;
}

TEST(EventStreamReader, CutsDataLinesOnLineFeedsOnly) {
  const std::vector<std::string> expected = {R"({"a":1})", R"({"a":2})"};
  // The blank line after each data line only ends the event and adds nothing.
  EXPECT_EQ(events_of({"data: {\"a\":1}\n\ndata: {\"a\":2}\n\n"}), expected);
  // The trailing carriage return and the spaces around the prefix and payload are trimmed before
  // "data:" is matched.
  EXPECT_EQ(events_of({"data:{\"a\":1}\r\n", "  data:  {\"a\":2}  \r\n"}), expected);
  // "da" and "ta:" arrive in separate chunks; the event, id and comment lines and [DONE] give
  // nothing, and "not json" is skipped because no "event: error" opens its event.
  EXPECT_EQ(events_of({"da", "ta: {\"a\"", ":1}\nevent: x\nid: 3\n: comment\ndata: [DONE]\n",
                       "data: not json\ndata: {\"a\":2}\n"}),
            expected);
  // Lines ended by carriage returns alone are one line, which is no event.
  EXPECT_TRUE(events_of({"data: {\"a\":1}\rdata: {\"a\":2}\r"}).empty());
  // The prefix match is case-sensitive.
  EXPECT_TRUE(events_of({"DATA: {\"a\":1}\n"}).empty());
}

// A byte-order mark may open the stream; it belongs to no line.
TEST(EventStreamReader, ABomBeforeTheFirstLineIsNotPartOfIt) {
  const std::string bom = "\xEF\xBB\xBF";
  const std::vector<std::string> both = {R"({"a":1})", R"({"a":2})"};
  EXPECT_EQ(events_of({bom + "data: {\"a\":1}\n\ndata: {\"a\":2}\n\n"}), both);
  // The decoder holds the lone 0xEF back and returns empty text, and append only clears at_start_
  // on non-empty text, so the mark is still stripped once its other two bytes arrive.
  EXPECT_EQ(events_of({"\xEF",
                       "\xBB\xBF"
                       "data: {\"a\":1}\n",
                       "data: {\"a\":2}\n"}),
            both);
  // Later in the stream it is text like any other.
  EXPECT_EQ(events_of({"data: {\"a\":1}\n" + bom + "data: {\"a\":2}\n"}),
            std::vector<std::string>{R"({"a":1})"});
}

// The body's end ends its last line too: a provider that sends no line feed
// after its last event has still sent it. A line cut off is no JSON, and so
// no event.
TEST(EventStreamReader, TheBodysEndEndsItsLastLine) {
  // Unlike events_of, this calls finish after the last chunk, so an unterminated last line is
  // read.
  const auto finished = [](const std::vector<std::string>& chunks) {
    EventStreamReader reader(1 << 20);
    std::vector<StreamEvent> events;
    for (const auto& chunk : chunks) reader.feed(chunk, events);
    reader.finish(events);
    std::vector<std::string> texts;
    for (const auto& event : events) texts.push_back(event.value.dump());
    return texts;
  };
  const std::vector<std::string> both = {R"({"a":1})", R"({"t":"你"})"};
  EXPECT_EQ(finished({"data: {\"a\":1}\n\ndata: {\"t\":\"你\"}"}), both);
  // The trailing spaces and carriage return are trimmed away before the payload is parsed.
  EXPECT_EQ(finished({"data: {\"a\":1}\n\n", "data: {\"t\":\"你\"}  \r"}), both);
  // The string is never closed, so the payload is not JSON and is dropped silently outside an
  // error event.
  EXPECT_EQ(finished({"data: {\"a\":1}\n\ndata: {\"t\":\"你"}),
            std::vector<std::string>{R"({"a":1})"});
  // The two held bytes come out of decode_rest as U+FFFD, but the string is still unclosed, so no
  // event.
  EXPECT_EQ(finished({"data: {\"a\":1}\n\ndata: {\"t\":\"\xE4\xBD"}),
            std::vector<std::string>{R"({"a":1})"});
  // Nothing is pending, so finish reads an empty line, which only ends the event.
  EXPECT_EQ(finished({"data: {\"a\":1}\n"}), std::vector<std::string>{R"({"a":1})"});
}

TEST(EventStreamReader, RefusesALineLongerThanItsLimit) {
  // 5 bytes of "data:", a space and 10 bytes of JSON.
  const std::string line = "data: {\"a\":1234}";  // 16 bytes
  // The check is end - start > limit, so a line of exactly 16 bytes passes.
  EXPECT_EQ(events_of({line + "\n"}, 16), std::vector<std::string>{R"({"a":1234})"});
  EXPECT_EQ(events_of({line.substr(0, 9), line.substr(9) + "\n"}, 16),
            std::vector<std::string>{R"({"a":1234})"});
  // A complete line one byte too long, and an unfinished one that grows past
  // the limit before its line feed ever comes.
  EXPECT_THROW(events_of({"data: {\"a\":12345}\n"}, 16), EventLineTooLong);
  // No line feed ever comes; the buffer-size check after the loop throws once 11 plus 25 bytes are
  // held.
  EXPECT_THROW(events_of({"data: {\"a\":", "\"long text without an end"}, 16), EventLineTooLong);
  // 1 << 20 divided by 1024 gives 1024 in the message.
  EXPECT_STREQ(EventLineTooLong(1 << 20).what(), "单个事件行超过 1024 KB 上限");
  // The lines before the long one in the same read are kept, finished or not.
  for (const std::string& rest : {std::string("data: {\"a\":12345}\n"),
                                  std::string("data: {\"a\":\"long text without an end")}) {
    EventStreamReader reader(16);
    std::vector<StreamEvent> events;
    // The first line and its blank line are read before the long one, so its event is already
    // pushed when the throw comes.
    EXPECT_THROW(reader.feed(line + "\n\n" + rest, events), EventLineTooLong) << rest;
    ASSERT_EQ(events.size(), 1u) << rest;
    EXPECT_EQ(events[0].value.dump(), R"({"a":1234})");
  }
}

TEST(EventStreamReader, SkipsAnEventNestedTooDeep) {
  // 100,000 nested arrays exceed the parser's nesting limit; the reader drops that line and the
  // next one still gives its event.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  EXPECT_EQ(events_of({"data: " + deep + "\n", "data: {\"a\":1}\n"}),
            std::vector<std::string>{R"({"a":1})"});
}

TEST(EventStreamReader, HoldsACharacterSplitAcrossReads) {
  const std::string ni = "你";  // three bytes
  const std::string line = "data: {\"t\":\"" + ni + "\"}\n";
  const auto at = line.find(ni);
  // Cuts at at + 1 and at + 2 both fall inside the three-byte character.
  for (std::size_t cut = at + 1; cut < at + 3; ++cut) {
    EXPECT_EQ(events_of({line.substr(0, cut), line.substr(cut)}),
              std::vector<std::string>{"{\"t\":\"你\"}"});
  }
  // Bytes that can never form a character become U+FFFD.
  Utf8StreamDecoder decoder;
  // 0xE4 then 0xBD can still become a character, so both are held and only "a" comes out.
  EXPECT_EQ(decoder.decode("a\xE4\xBD"), "a");
  EXPECT_EQ(decoder.decode("\xA0"), "你");
  // The text ends on the ASCII "b", so nothing is held and 0xFF becomes U+FFFD.
  EXPECT_EQ(decoder.decode("\xFF"
                           "b"),
            "\xEF\xBF\xBD"
            "b");
  // 0xE4 followed by "c" can never complete, so it is replaced rather than held.
  EXPECT_EQ(decoder.decode("\xE4"
                           "c"),
            "\xEF\xBF\xBD"
            "c");
}

// Content keeps its spaces, a null usage leaves the counts empty, and repeated listed keys, wrong
// shapes, fractional, negative or above-u32 counts (4294967296 is 2^32) and non-JSON text throw
// UnreadableRecord.
TEST(ProviderRecords, WholeAnswerIsReadStrictly) {
  const ChatAnswer answer = read_chat_response(
      R"({"id":"x","choices":[{"message":{"content":"  你好  "}}],"usage":{"prompt_tokens":12,"completion_tokens":3}})");
  EXPECT_TRUE(answer.has_choice);
  EXPECT_EQ(answer.first_content, "  你好  ");
  EXPECT_EQ(answer.prompt_tokens, 12u);
  EXPECT_EQ(answer.completion_tokens, 3u);

  const ChatAnswer bare = read_chat_response(R"({"choices":[],"usage":null})");
  EXPECT_FALSE(bare.has_choice);
  EXPECT_EQ(bare.prompt_tokens, std::nullopt);

  for (const char* unreadable : {
           R"({"object":"x"})",
           R"({"choices":[{"message":{"content":"a"}}],"choices":[]})",
           R"({"choices":[{"message":{"content":"a","content":"b"}}]})",
           R"({"choices":[{"message":null}]})",
           R"({"choices":[{"message":{}},{"nomessage":1}]})",
           R"({"choices":{}})",
           R"({"choices":[],"usage":{"prompt_tokens":12.5}})",
           R"({"choices":[],"usage":{"completion_tokens":-1}})",
           R"({"choices":[],"usage":{"prompt_tokens":4294967296}})",
           R"({"choices":[],"usage":{"prompt_tokens":1,"prompt_tokens":2}})",
           "not json",
           "",
       }) {
    EXPECT_THROW(read_chat_response(unreadable), UnreadableRecord) << unreadable;
  }
  // Keys that the record does not list may repeat.
  EXPECT_NO_THROW(read_chat_response(R"({"id":1,"id":2,"choices":[]})"));

  // An answer nested 100,000 levels deep is refused, not walked.
  const std::string deep = R"({"choices":[{"message":{"content":)" + std::string(100000, '[') +
                           std::string(100000, ']') + "}}]}";
  // A try block rather than EXPECT_THROW, so the message can be checked as well.
  try {
    read_chat_response(deep);
    ADD_FAILURE() << "a deep answer was read";
  } catch (const UnreadableRecord& error) {
    EXPECT_STREQ(error.what(), "JSON nested deeper than 256 levels");
  }
}

TEST(JsonDocument, RecordsRepeatedKeysWhereRecordReadersLook) {
  const JsonDocument document =
      parse_json_document(R"({"a":1,"a":2,"choices":[{"message":{"content":1,"content":2}}],)"
                          R"("x":{"y":{"z":{"deep":{"k":1,"k":2}}}}})");
  using Seen = std::set<std::pair<std::string, std::string>>;
  // Each duplicate is a path and key pair: "" is the root and "*" stands for any array element;
  // the repeated "k" deep under "x" is not recorded.
  EXPECT_EQ(document.duplicates, (Seen{{"", "a"}, {"/choices/*/message", "content"}}));
  // Under a key no record has, nothing is tracked either.
  const std::string long_key(100, 'k');
  EXPECT_TRUE(parse_json_document("{\"" + long_key + "\":{\"a\":1,\"a\":2}}").duplicates.empty());
}

TEST(ProviderRecords, StreamEventGivesTheFirstDeltaContent) {
  const auto read_stream_delta = [](std::string_view text) -> std::optional<Json> {
    const JsonDocument event = parse_json_document(text);
    const Json* content = gateway::read_stream_delta(event);
    return content ? std::optional<Json>(*content) : std::nullopt;
  };
  // Only the first choice's delta is read; "usage" there does not matter.
  EXPECT_EQ(
      read_stream_delta(
          R"({"choices":[{"delta":{"content":"你"}},{"delta":{"content":"x"}}],"usage":{"a":1}})"),
      Json("你"));
  // A delta without content gives a null value, not an absent one.
  EXPECT_EQ(read_stream_delta(R"({"choices":[{"delta":{}}]})"), Json());
  EXPECT_EQ(read_stream_delta(R"({"choices":[]})"), std::nullopt);
  EXPECT_EQ(read_stream_delta(R"({"choices":[{"delta":{"content":"a","content":"b"}}]})"),
            std::nullopt);
  EXPECT_EQ(read_stream_delta(R"({"choices":[{"nodelta":1}]})"), std::nullopt);
}

}  // namespace
}  // namespace inkmeadow::gateway
