// The automatic backup commands as the page reaches them: through the
// dispatcher, with JSON arguments and JSON answers.
#include <gtest/gtest.h>

#include <fstream>

#include "backup/file_slice.h"
#include "frame/dispatcher.h"
#include "frame/testing/test_app.h"
#include "store/testing/bridge_fixture.h"

namespace inkmeadow {
namespace {

using testing::Answer;

// Each test gets a fresh TestApp and GenerationState; call sends a command through the same
// dispatcher the page uses and returns its Answer.
class AutoBackupDispatchTest : public ::testing::Test {
 protected:
  Answer call(const std::string& command, const Json& args) {
    return testing::dispatch(test_.app(), state_, command, args);
  }

  // Members are built in the order they are declared, so this setting is in place before test_ is
  // built.
  testing::ScopedEnv no_data_root_{"INKMEADOW_DATA_ROOT", std::nullopt};
  testing::TestApp test_;
  GenerationState state_;
};

TEST_F(AutoBackupDispatchTest, WriteListAndReadRoundTrip) {
  const std::string payload = R"({"novels":[{"title":"长夜"}]})";
  // A value of 3 lies inside the 2 to 100 clamp, so it is used as given.
  const auto written = call("write_auto_backup", {{"payload", payload}, {"maxBackups", 3}});
  ASSERT_TRUE(written.ok) << written.text;
  const auto entry = OrderedJson::parse(written.text);
  ASSERT_TRUE(entry["filename"].is_string());
  EXPECT_TRUE(entry["filename"].get<std::string>().starts_with("auto-"));
  // The payload has no lone surrogate escape, so the file keeps exactly the payload's byte count.
  EXPECT_EQ(entry["size"], payload.size());

  const auto listed = call("list_auto_backups", Json::object());
  ASSERT_TRUE(listed.ok) << listed.text;
  // Only one backup exists, so the list must be exactly that one entry.
  EXPECT_EQ(OrderedJson::parse(listed.text), OrderedJson::array({entry}));

  const auto read = call("read_auto_backup", {{"filename", entry["filename"]}});
  ASSERT_TRUE(read.ok) << read.text;
  // The answer is a JSON string that holds the document; parsing it gives the text back for
  // comparison.
  EXPECT_EQ(Json::parse(read.text), payload);
}

// The save names the database it has just stored the document in.
TEST(AutoBackupOfTheStoredDocument, WritesTheDocumentJoinedFromItsPieces) {
  testing::ScopedEnv no_data_root{"INKMEADOW_DATA_ROOT", std::nullopt};
  testing::Bridge bridge;
  bridge.setup();
  const auto call = [&](const Json& args) { return bridge.dispatch("write_auto_backup", args); };
  // "stored" names a database instead of passing a payload; with nothing stored there, the command
  // fails with its own message.
  const auto nothing_stored = call({{"stored", testing::kAppDb}, {"maxBackups", 3}});
  EXPECT_FALSE(nothing_stored.ok);
  EXPECT_EQ(nothing_stored.text, "数据库中没有已保存的工作区");

  bridge.ok("stage", {{"session", "page"}, {"pieces", {{7, R"({"title":"长夜"})"}}}});
  // The parts join the literal text around piece 7, giving {"novels":[{"title":"长夜"}]}.
  bridge.ok("store_document", {{"db", testing::kAppDb},
                               {"session", "page"},
                               {"parts", {R"({"novels":[)", 7, "]}"}},
                               {"basis", nullptr},
                               {"savedAt", "t1"}});
  const auto written = call({{"stored", testing::kAppDb}, {"maxBackups", 3}});
  ASSERT_TRUE(written.ok) << written.text;
  const auto filename = OrderedJson::parse(written.text)["filename"];
  const auto read = bridge.dispatch("read_auto_backup", {{"filename", filename}});
  EXPECT_EQ(Json::parse(read.text), R"({"novels":[{"title":"长夜"}]})");

  // A number where a database name is expected fails argument parsing; rfind(..., 0) == 0 checks
  // that the text starts with that message.
  const auto malformed = call({{"stored", 8}, {"maxBackups", 3}});
  EXPECT_EQ(malformed.text.rfind("invalid args `stored` for command `write_auto_backup`", 0), 0u)
      << malformed.text;
}

// What is stored goes to the file byte for byte, read a slice or a piece at a
// time; a stored document that cannot be read leaves no backup behind.
TEST(AutoBackupOfTheStoredDocument, StreamsWholeAndPiecedDocumentsAndRefusesBrokenOnes) {
  testing::ScopedEnv no_data_root{"INKMEADOW_DATA_ROOT", std::nullopt};
  testing::Bridge bridge;
  bridge.setup();
  const auto backup = [&] {
    return bridge.dispatch("write_auto_backup", {{"stored", testing::kAppDb}, {"maxBackups", 10}});
  };
  const auto read_back = [&](const Answer& written) {
    const auto filename = OrderedJson::parse(written.text)["filename"];
    return Json::parse(bridge.dispatch("read_auto_backup", {{"filename", filename}}).text)
        .get<std::string>();
  };

  // Stored whole by an earlier version, several slices long, a character
  // across each slice's end.
  std::string chapter;
  while (chapter.size() < (std::size_t{5} << 19)) chapter += "雨夜归舟，";
  // The chapter grows by 15-byte repeats until it reaches 5 << 19 = 2,621,440 bytes, and the
  // document wraps it in a valid novels array.
  const std::string whole = R"({"novels":[{"title":"长夜","content":")" + chapter + R"("}]})";
  // The row is written straight into workspace_state as a payload with no parts, which is the
  // whole-document form.
  bridge.execute("INSERT INTO workspace_state (id, payload, updated_at) VALUES (1, $1, 't0')",
                 Json::array({whole}));
  const auto from_whole = backup();
  ASSERT_TRUE(from_whole.ok) << from_whole.text;
  EXPECT_EQ(read_back(from_whole), whole);

  // In pieces, one of them named twice.
  bridge.ok("stage", {{"session", "page"}, {"pieces", {{3, R"("第一章")"}}}});
  // Piece 3 is referenced twice, so its text appears twice in the joined document.
  bridge.ok("store_document", {{"db", testing::kAppDb},
                               {"session", "page"},
                               {"parts", {R"({"novels":[)", 3, ",", 3, "]}"}},
                               {"basis", nullptr},
                               {"savedAt", "t1"}});
  const auto from_pieces = backup();
  ASSERT_TRUE(from_pieces.ok) << from_pieces.text;
  EXPECT_EQ(read_back(from_pieces), R"({"novels":["第一章","第一章"]})");

  const auto listed = [&] {
    return Json::parse(bridge.dispatch("list_auto_backups", Json::object()).text).size();
  };
  const auto before = listed();
  // With a referenced piece gone, joining fails and the message names the missing piece id.
  bridge.execute("DELETE FROM workspace_pieces WHERE id = 3");
  EXPECT_EQ(backup().text, "存储的工作区数据不完整：piece 3 is missing");
  // With no parts, the stored payload is used; it parses but has no novels array, so it is
  // refused.
  bridge.execute("UPDATE workspace_state SET parts = NULL, payload = '{\"chapters\":[]}'");
  EXPECT_EQ(backup().text, "备份缺少有效 novels 数组");
  // Refused backups add nothing to the list and leave no temporary file in the folder, since
  // names_in counts every entry.
  EXPECT_EQ(listed(), before);
  EXPECT_EQ(testing::names_in(bridge.config() / "backups").size(), before)
      << "no temporary file left";
}

// The page reads a long backup a slice at a time: the slices join to what
// the whole read answers, and the first one answers the whole read's errors.
TEST_F(AutoBackupDispatchTest, ReadsABackupInSlicesWithTheWholeReadsChecks) {
  std::string chapter;
  while (chapter.size() < kFileSliceBytes * 2) chapter += "雾港来信，";
  const std::string payload =
      R"({"novels":[{"title":"\udc00长夜","content":")" + chapter + R"("}]})";
  const auto written = call("write_auto_backup", {{"payload", payload}, {"maxBackups", 3}});
  ASSERT_TRUE(written.ok) << written.text;
  const auto filename = Json::parse(written.text)["filename"].get<std::string>();

  std::string joined;
  // The loop starts at offset 0, sends back the "file" value from the previous answer, and stops
  // when "next" comes back null.
  Json slice = {{"next", 0}};
  std::size_t slices = 0;
  do {
    Json args = {{"filename", filename}, {"from", slice["next"]}};
    if (slice.contains("file")) args["file"] = slice["file"];
    const auto answer = call("read_auto_backup", args);
    ASSERT_TRUE(answer.ok) << answer.text;
    slice = Json::parse(answer.text);
    joined += slice["text"].get<std::string>();
    ++slices;
  } while (!slice["next"].is_null());
  EXPECT_EQ(slices, 3u);
  // The joined slices must equal the whole read, lone surrogate replacement included.
  EXPECT_EQ(joined, Json::parse(call("read_auto_backup", {{"filename", filename}}).text));

  // A backup under a safe name but without a novels array is written straight into the folder,
  // bypassing the write checks.
  std::ofstream(test_.config_home() / "backups" / "auto-1.json") << R"({"chapters":[]})";
  const struct {
    Json args;
    const char* error;
  } cases[] = {
      {{{"filename", "../a.json"}, {"from", 0}}, "备份文件名不安全"},
      {{{"filename", "auto-2.json"}, {"from", 0}},
       "备份文件已不存在（可能已被自动清理或移走）：auto-2.json"},
      {{{"filename", "auto-1.json"}, {"from", 0}}, "备份缺少有效 novels 数组"},
      {{{"filename", filename}, {"from", 1}, {"file", "another"}}, kFileChangedWhileRead},
      {{{"filename", filename}, {"from", -1}},
       "invalid args `from` for command `read_auto_backup`: invalid value: integer `-1`, "
       "expected an unsigned integer"},
  };
  // The cases cover an unsafe name, a name no longer present, failing content checks, a "file"
  // value that does not match, and a negative offset rejected by argument parsing before any read.
  for (const auto& c : cases) {
    const auto answer = call("read_auto_backup", c.args);
    EXPECT_FALSE(answer.ok) << c.args;
    EXPECT_EQ(answer.text, c.error) << c.args;
  }
}

// Each error reaches the page as the plain text the command threw; a "beforeRestore" value of the
// wrong type fails argument parsing.
TEST_F(AutoBackupDispatchTest, ErrorsReachThePageUnchanged) {
  const struct {
    const char* command;
    Json args;
    const char* error;
  } cases[] = {
      {"write_auto_backup",
       {{"payload", R"({"x":1})"}, {"maxBackups", 3}},
       "备份缺少有效 novels 数组"},
      {"read_auto_backup", {{"filename", "../a.json"}}, "备份文件名不安全"},
      {"read_auto_backup",
       {{"filename", "auto-1.json"}},
       "备份文件已不存在（可能已被自动清理或移走）：auto-1.json"},
      {"write_auto_backup",
       {{"payload", R"({"novels":[]})"}, {"maxBackups", 3}, {"beforeRestore", "yes"}},
       "invalid args `beforeRestore` for command `write_auto_backup`: invalid type: string "
       "\"yes\", expected a boolean"},
  };
  for (const auto& c : cases) {
    const auto answer = call(c.command, c.args);
    EXPECT_FALSE(answer.ok) << c.command;
    EXPECT_EQ(answer.text, c.error) << c.command;
  }
}

// maxBackups 0 is clamped up to 2, so four writes leave two files; the test accepts the newest in
// either position.
TEST_F(AutoBackupDispatchTest, MaxBackupsZeroKeepsTwoIncludingTheNewest) {
  std::string last;
  for (int i = 0; i < 4; ++i) {
    const auto written =
        call("write_auto_backup", {{"payload", R"({"novels":[]})"}, {"maxBackups", 0}});
    ASSERT_TRUE(written.ok) << written.text;
    last = Json::parse(written.text)["filename"];
  }
  const auto list = Json::parse(call("list_auto_backups", Json::object()).text);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_TRUE(list[0]["filename"] == last || list[1]["filename"] == last);
}

// Two automatic backups fill the retention of 2; the protection backup is counted apart, so the
// list holds three.
TEST_F(AutoBackupDispatchTest, ARestoresProtectionBackupIsListedAndKeepsEveryAutomaticOne) {
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(call("write_auto_backup", {{"payload", R"({"novels":[]})"}, {"maxBackups", 2}}).ok);
  }
  const auto written =
      call("write_auto_backup",
           {{"payload", R"({"novels":["旧"]})"}, {"maxBackups", 2}, {"beforeRestore", true}});
  ASSERT_TRUE(written.ok) << written.text;
  const auto filename = Json::parse(written.text)["filename"].get<std::string>();
  EXPECT_TRUE(filename.starts_with("before-restore-")) << filename;
  const auto list = Json::parse(call("list_auto_backups", Json::object()).text);
  EXPECT_EQ(list.size(), 3u);
  EXPECT_EQ(Json::parse(call("read_auto_backup", {{"filename", filename}}).text),
            R"({"novels":["旧"]})");
  // `false` is an ordinary automatic backup.
  const auto plain =
      call("write_auto_backup",
           {{"payload", R"({"novels":[]})"}, {"maxBackups", 2}, {"beforeRestore", false}});
  // An explicit false takes the ordinary automatic path and gets the "auto-" prefix.
  EXPECT_TRUE(Json::parse(plain.text)["filename"].get<std::string>().starts_with("auto-"));
}

}  // namespace
}  // namespace inkmeadow
