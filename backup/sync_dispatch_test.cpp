// The sync folder's commands as the page reaches them: through the
// dispatcher, with JSON arguments and JSON answers.
#include <gtest/gtest.h>

#include "frame/dispatcher.h"
#include "frame/testing/test_app.h"
#include "store/testing/bridge_fixture.h"

namespace inkmeadow {
namespace {

using testing::Answer;

// The page saves the document, then names the database it is stored in: the
// push is streamed from there, and a pull reads it back a slice at a time.
TEST(SyncPushOfTheStoredDocument, WritesTheStoredDocumentThatAPullReadsBackInSlices) {
  testing::ScopedEnv no_data_root{"INKMEADOW_DATA_ROOT", std::nullopt};
  testing::Bridge bridge;
  bridge.setup();
  const auto folder = bridge.config() / "云盘";
  const Json push = {{"directory", folder.string()}, {"stored", testing::kAppDb}};

  const auto nothing_stored = bridge.dispatch("write_sync_snapshot", push);
  EXPECT_FALSE(nothing_stored.ok);
  EXPECT_EQ(nothing_stored.text, "数据库中没有已保存的工作区");
  EXPECT_EQ(
      bridge.dispatch("write_sync_snapshot", {{"directory", ""}, {"stored", testing::kAppDb}}).text,
      "同步目录不能为空");

  std::string chapter;
  while (chapter.size() < (std::size_t{3} << 20)) chapter += "潮声旧信，";
  bridge.ok("stage", {{"session", "page"}, {"pieces", {{7, Json({{"content", chapter}}).dump()}}}});
  bridge.ok("store_document", {{"db", testing::kAppDb},
                               {"session", "page"},
                               {"parts", {R"({"novels":[)", 7, "]}"}},
                               {"basis", nullptr},
                               {"savedAt", "t1"}});
  const auto pushed = bridge.dispatch("write_sync_snapshot", push);
  ASSERT_TRUE(pushed.ok) << pushed.text;
  EXPECT_EQ(Json::parse(pushed.text), (folder / "inkmeadow-sync-latest.json").string());
  const std::string document = R"({"novels":[{"content":")" + chapter + R"("}]})";
  EXPECT_EQ(testing::read_file(folder / "inkmeadow-sync-latest.json"), document);

  std::string joined;
  Json slice = {{"next", 0}};
  do {
    Json args = {{"directory", folder.string()}, {"from", slice["next"]}};
    if (slice.contains("file")) args["file"] = slice["file"];
    const auto answer = bridge.dispatch("read_sync_snapshot", args);
    ASSERT_TRUE(answer.ok) << answer.text;
    slice = Json::parse(answer.text);
    joined += slice["text"].get<std::string>();
  } while (!slice["next"].is_null());
  EXPECT_EQ(joined, document);

  const auto malformed =
      bridge.dispatch("write_sync_snapshot", {{"directory", "/x"}, {"stored", 8}});
  EXPECT_EQ(malformed.text.rfind("invalid args `stored` for command `write_sync_snapshot`", 0), 0u)
      << malformed.text;
}

}  // namespace
}  // namespace inkmeadow
