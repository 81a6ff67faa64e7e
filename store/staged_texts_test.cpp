/*
 * Tests staging through the bridge's stage and execute commands, using a table doc whose row 1 the
 * store helper upserts. `joined` with `value` 1 replaces the null placeholder $1 with the staged
 * pieces and literal texts named by `parts`, concatenated in order. The cases cover pieces kept
 * from an earlier save, pieces lost when a save does not name them, page-load changes, a failed
 * statement keeping its pieces, argument checks, and the byte bound of StagedTexts itself.
 */
#include "store/staged_texts.h"

#include <gtest/gtest.h>

#include "store/testing/bridge_fixture.h"

namespace inkmeadow {
namespace {

using testing::Answer;
using testing::Bridge;
using testing::kAppDb;

class StagedSave : public ::testing::Test {
 protected:
  void SetUp() override {
    bridge.setup();
    bridge.execute("CREATE TABLE doc (id INTEGER PRIMARY KEY, body TEXT, at TEXT)");
  }

  void stage(const std::string& session, const Json& pieces) {
    bridge.ok("stage", {{"session", session}, {"pieces", pieces}});
  }

  // Stores the parts joined as row 1's body.
  Answer store(const std::string& session, const Json& parts, const std::string& at) {
    return bridge.call(
        "execute",
        {{"db", kAppDb},
         {"query",
          "INSERT INTO doc (id, body, at) VALUES (1, $1, $2) ON CONFLICT(id) DO UPDATE SET "
          "body = excluded.body, at = excluded.at"},
         {"values", {nullptr, at}},
         {"joined", {{"value", 1}, {"session", session}, {"parts", parts}}}});
  }

  std::string body() {
    return bridge.select("SELECT body FROM doc WHERE id = 1")[0]["body"].get<std::string>();
  }

  Bridge bridge;
};

TEST_F(StagedSave, PiecesAndTextsAreStoredJoinedAndUnchangedPiecesNeedNoSecondSending) {
  stage("page-a", {{1, "{\"chapters\":[\"第一章"}, {2, "第二章\"]"}});
  // The body is piece 1, then the literal "\",\"", then piece 2, then "}".
  ASSERT_TRUE(store("page-a", {1, "\",\"", 2, "}"}, "t1").ok);
  EXPECT_EQ(body(), "{\"chapters\":[\"第一章\",\"第二章\"]}");

  // The next document names piece 2 again and sends only piece 3.
  stage("page-a", {{3, "{\"chapters\":[\"改过的第一章"}});
  ASSERT_TRUE(store("page-a", {3, "\",\"", 2, "}"}, "t2").ok);
  // Piece 2 was not staged again, yet the expected body still holds its text from the first save.
  EXPECT_EQ(body(), "{\"chapters\":[\"改过的第一章\",\"第二章\"]}");

  // Piece 1 was not part of the stored document: it is gone.
  const auto stale = store("page-a", {1, "}"}, "t3");
  // The failed call's message begins with kMissingText, and the row keeps the second document.
  EXPECT_FALSE(stale.ok);
  EXPECT_EQ(stale.text.rfind(StagedTexts::kMissingText, 0), 0u) << stale.text;
  EXPECT_EQ(body(), "{\"chapters\":[\"改过的第一章\",\"第二章\"]}");
}

TEST_F(StagedSave, ANewPageLoadStartsAfreshAndAFailedStatementKeepsThePieces) {
  stage("page-a", {{1, "old"}});
  // Staging under page-b drops page-a's "old".
  stage("page-b", {{1, "new"}});
  ASSERT_TRUE(store("page-b", {1}, "t1").ok);
  EXPECT_EQ(body(), "new");
  // The first page's late call finds nothing of its own.
  EXPECT_FALSE(store("page-a", {1}, "t2").ok);

  stage("page-b", {{2, "kept"}});
  const auto failed =
      bridge.call("execute", {{"db", kAppDb},
                              {"query", "INSERT INTO missing_table VALUES ($1)"},
                              {"values", {nullptr}},
                              {"joined", {{"value", 1}, {"session", "page-b"}, {"parts", {2}}}}});
  // The statement fails on a missing table, and the next store still finds piece 2.
  EXPECT_FALSE(failed.ok);
  ASSERT_TRUE(store("page-b", {2}, "t3").ok);
  EXPECT_EQ(body(), "kept");
}

TEST_F(StagedSave, MalformedArgumentsAreRefusedBeforeAnythingRuns) {
  const Json values = {nullptr};
  // Each of these is wrong: not an object, `value` 0 or 2 with only one value, no session, a
  // negative part, a fractional part. Every refusal names `joined`.
  for (const Json& joined :
       {Json("x"), Json{{"value", 0}, {"session", "s"}, {"parts", Json::array()}},
        Json{{"value", 2}, {"session", "s"}, {"parts", Json::array()}},
        Json{{"value", 1}, {"parts", Json::array()}},
        Json{{"value", 1}, {"session", "s"}, {"parts", {-1}}},
        Json{{"value", 1}, {"session", "s"}, {"parts", {1.5}}}}) {
    const auto answer = bridge.call(
        "execute",
        {{"db", kAppDb}, {"query", "SELECT $1"}, {"values", values}, {"joined", joined}});
    EXPECT_FALSE(answer.ok) << joined.dump();
    EXPECT_NE(answer.text.find("`joined`"), std::string::npos) << answer.text;
  }
  // Refused: not a list, a pair without its text, a negative number, and a number given where the
  // text belongs.
  for (const Json& pieces : {Json("x"), Json{{1}}, Json{{-1, "a"}}, Json{{1, 2}}}) {
    EXPECT_FALSE(bridge.call("stage", {{"session", "s"}, {"pieces", pieces}}).ok) << pieces.dump();
  }
  EXPECT_FALSE(bridge.call("stage", {{"pieces", Json::array()}}).ok);
}

TEST(StagedTexts, RefusesMoreThanItsBoundAndKeepsWhatItHad) {
  StagedTexts staged(100);
  staged.stage("s", {{1, std::string(50, 'a')}});
  // 50 + 51 would exceed the bound of 100, so the call throws and piece 1 stays as it was.
  EXPECT_THROW(staged.stage("s", {{2, std::string(51, 'b')}}), CommandError);
  EXPECT_EQ(staged.join("s", {1}), std::string(50, 'a'));
  // Replacing a piece counts only the difference.
  staged.stage("s", {{1, std::string(51, 'c')}, {2, std::string(49, 'd')}});
  EXPECT_EQ(staged.bytes(), 100u);
  // A recycled text's memory holds nothing of its old content.
  staged.recycle(std::string(500, 'z'));
  // Piece 2 is still joined between the literal texts.
  EXPECT_EQ(staged.join("s", {"<", 2, ">"}), "<" + std::string(49, 'd') + ">");
}

}  // namespace
}  // namespace inkmeadow
