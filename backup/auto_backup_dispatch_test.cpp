// The automatic backup commands as the page reaches them: through the
// dispatcher, with JSON arguments and JSON answers.
#include <gtest/gtest.h>

#include "frame/dispatcher.h"
#include "frame/testing/test_app.h"
#include "store/testing/bridge_fixture.h"

namespace inkmeadow {
namespace {

using testing::Answer;

class AutoBackupDispatchTest : public ::testing::Test {
 protected:
  Answer call(const std::string& command, const Json& args) {
    auto responder = std::make_shared<testing::WaitingResponder>();
    EXPECT_TRUE(invoke_handler(test_.app(), state_, command, args, responder)) << command;
    return responder->wait().value_or(Answer{false, "(no answer)"});
  }

  testing::ScopedEnv no_data_root_{"INKMEADOW_DATA_ROOT", std::nullopt};
  testing::TestApp test_;
  GenerationState state_;
};

TEST_F(AutoBackupDispatchTest, WriteListAndReadRoundTrip) {
  const std::string payload = R"({"novels":[{"title":"长夜"}]})";
  const auto written = call("write_auto_backup", {{"payload", payload}, {"maxBackups", 3}});
  ASSERT_TRUE(written.ok) << written.text;
  const auto entry = OrderedJson::parse(written.text);
  ASSERT_TRUE(entry["filename"].is_string());
  EXPECT_TRUE(entry["filename"].get<std::string>().starts_with("auto-"));
  EXPECT_EQ(entry["size"], payload.size());

  const auto listed = call("list_auto_backups", Json::object());
  ASSERT_TRUE(listed.ok) << listed.text;
  EXPECT_EQ(OrderedJson::parse(listed.text), OrderedJson::array({entry}));

  const auto read = call("read_auto_backup", {{"filename", entry["filename"]}});
  ASSERT_TRUE(read.ok) << read.text;
  EXPECT_EQ(Json::parse(read.text), payload);
}

// The save names the database it has just stored the document in.
TEST(AutoBackupOfTheStoredDocument, WritesTheDocumentJoinedFromItsPieces) {
  testing::ScopedEnv no_data_root{"INKMEADOW_DATA_ROOT", std::nullopt};
  testing::Bridge bridge;
  bridge.setup();
  GenerationState state;
  const auto call = [&](const Json& args) {
    auto responder = std::make_shared<testing::WaitingResponder>();
    EXPECT_TRUE(invoke_handler(bridge.test.app(), state, "write_auto_backup", args, responder));
    return responder->wait().value_or(Answer{false, "(no answer)"});
  };
  const auto nothing_stored = call({{"stored", testing::kAppDb}, {"maxBackups", 3}});
  EXPECT_FALSE(nothing_stored.ok);
  EXPECT_EQ(nothing_stored.text, "数据库中没有已保存的工作区");

  bridge.ok("stage", {{"session", "page"}, {"pieces", {{7, R"({"title":"长夜"})"}}}});
  bridge.ok("store_document", {{"db", testing::kAppDb},
                               {"session", "page"},
                               {"parts", {R"({"novels":[)", 7, "]}"}},
                               {"basis", nullptr},
                               {"savedAt", "t1"}});
  const auto written = call({{"stored", testing::kAppDb}, {"maxBackups", 3}});
  ASSERT_TRUE(written.ok) << written.text;
  const auto filename = OrderedJson::parse(written.text)["filename"];
  auto responder = std::make_shared<testing::WaitingResponder>();
  invoke_handler(bridge.test.app(), state, "read_auto_backup", {{"filename", filename}}, responder);
  EXPECT_EQ(Json::parse(responder->wait()->text), R"({"novels":[{"title":"长夜"}]})");

  const auto malformed = call({{"stored", 8}, {"maxBackups", 3}});
  EXPECT_EQ(malformed.text.rfind("invalid args `stored` for command `write_auto_backup`", 0), 0u)
      << malformed.text;
}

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
      {"read_auto_backup", {{"filename", "auto-1.json"}}, "No such file or directory"},
  };
  for (const auto& c : cases) {
    const auto answer = call(c.command, c.args);
    EXPECT_FALSE(answer.ok) << c.command;
    EXPECT_EQ(answer.text, c.error) << c.command;
  }
}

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

}  // namespace
}  // namespace inkmeadow
