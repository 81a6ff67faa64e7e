/*
 * Tests the dispatcher through invoke_handler and invoke_handler_unreadable, using a TestApp and a
 * fresh GenerationState for each test. The tests check that every command is routed and answered
 * exactly once, that names must match exactly, that argument errors share one format and stop at
 * the first failing argument in decode order, and that the diagnostic log round-trips through its
 * commands. Two tests build HeadlessApps that record which thread calls into them, showing that
 * decoding and local-update work happen off the calling thread. The fixture's call helper
 * dispatches a call and waits for its answer through testing::dispatch.
 */
#include "frame/dispatcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <thread>

#include "frame/command_bodies.h"
#include "frame/testing/test_app.h"

namespace inkmeadow {
namespace {

namespace fs = std::filesystem;
using testing::Answer;
using testing::ScopedEnv;
using testing::TestApp;
using testing::WaitingResponder;

// call hides the responder and the wait: it returns the single Answer, whose text is the JSON
// result when ok and the rejection text otherwise.
class DispatcherTest : public ::testing::Test {
 protected:
  // Dispatches one call and waits for its answer.
  Answer call(const std::string& command, const Json& args) {
    return testing::dispatch(test_.app(), state_, command, args);
  }

  // Declared before test_, so the variable is cleared before TestApp is built and restored after
  // it is destroyed.
  ScopedEnv no_data_root_{"INKMEADOW_DATA_ROOT", std::nullopt};
  TestApp test_;
  // The generation registry shared by every call in one test. The generate_text test checks it is
  // empty once its calls have answered.
  GenerationState state_;
};

// Valid arguments for every command, so that each one gets past decoding.
const std::pair<const char*, Json> kEveryCommand[] = {
    {"has_api_key", {{"providerId", "p"}}},
    {"save_api_key", {{"providerId", "p"}, {"apiKey", "k"}}},
    {"delete_api_key", {{"providerId", "p"}}},
    {"generate_text",
     {{"taskId", "t"}, {"request", Json::object()}, {"onChunk", {{"collect", true}}}}},
    {"cancel_generation", {{"taskId", "t"}}},
    {"export_novel_pdf",
     {{"request", {{"title", "书"}, {"author", "我"}, {"chapters", Json::array()}}}}},
    {"write_auto_backup", {{"payload", "{}"}, {"maxBackups", 0}}},
    {"list_auto_backups", Json::object()},
    {"read_auto_backup", {{"filename", "auto-1.json"}}},
    {"write_sync_snapshot", {{"directory", "relative/x"}, {"payload", "{}"}}},
    {"read_sync_snapshot", {{"directory", ""}}},
    {"write_database_snapshot", {{"maxBackups", 5}}},
    {"list_database_snapshots", Json::object()},
    {"database_snapshot_url", {{"filename", "inkmeadow-1.db"}}},
    {"restore_database_snapshot", {{"filename", "inkmeadow-1.db"}}},
    {"check_local_update", Json::object()},
    {"open_local_update_installer", {{"installerPath", "/tmp/setup.exe"}}},
    {"check_online_update", Json::object()},
    {"install_online_update", {{"expectedVersion", "2.0.0"}}},
    {"read_diagnostic_log", Json::object()},
    {"write_diagnostic_log", {{"level", "INFO"}, {"message", "m"}}},
};

// Commands are grouped by expected outcome. A command missing from every branch reaches
// ADD_FAILURE, so each command in kEveryCommand needs an expectation here.
TEST_F(DispatcherTest, EveryCommandIsRoutedAndAnswersOnce) {
  for (const auto& [command, args] : kEveryCommand) {
    auto responder = std::make_shared<WaitingResponder>();
    ASSERT_TRUE(invoke_handler(test_.app(), state_, command, args, responder)) << command;
    const auto answer = responder->wait();
    ASSERT_TRUE(answer) << command;
    const std::string name = command;
    // The three key commands are expected to fail with the credential store's access text, since
    // the test application has none.
    if (name == "has_api_key" || name == "save_api_key" || name == "delete_api_key") {
      // The test application has no credential store.
      EXPECT_FALSE(answer->ok) << command;
      EXPECT_NE(answer->text.find("Couldn't access platform secure storage"), std::string::npos)
          << answer->text;
    } else if (name == "generate_text") {
      // generate_text is given an empty request object, so decoding stops at that record's first
      // missing field.
      EXPECT_EQ(answer->text,
                "invalid args `request` for command `generate_text`: missing field `providerId`");
    } else if (name == "cancel_generation" || name == "write_diagnostic_log") {
      // Commands whose entry returns an empty OrderedJson answer with the JSON text null.
      EXPECT_TRUE(answer->ok) << command << ": " << answer->text;
      EXPECT_EQ(answer->text, "null");
    } else if (name == "read_diagnostic_log" || name == "list_auto_backups" ||
               name == "list_database_snapshots" || name == "check_online_update") {
      EXPECT_TRUE(answer->ok) << answer->text;
    } else if (name == "export_novel_pdf") {
      // The path of the written book; every character had a font.
      EXPECT_TRUE(answer->ok) << answer->text;
      // The answer's last member, missingCharacters, is null.
      EXPECT_TRUE(answer->text.ends_with(".pdf\",\"missingCharacters\":null}")) << answer->text;
    } else if (name == "write_auto_backup" || name == "read_auto_backup" ||
               name == "write_database_snapshot" || name == "database_snapshot_url" ||
               name == "restore_database_snapshot" || name == "write_sync_snapshot" ||
               name == "read_sync_snapshot" || name == "check_local_update" ||
               name == "open_local_update_installer" || name == "install_online_update") {
      // Commands that refuse these arguments (or this empty configuration
      // folder) with their own texts.
      EXPECT_FALSE(answer->ok) << command;
      EXPECT_FALSE(answer->text.empty()) << command;
    } else {
      ADD_FAILURE() << "no expectation for " << command << ": " << answer->text;
    }
    // Exactly one answer reaches the responder, even for commands that may answer early and again
    // at the end.
    EXPECT_EQ(responder->answers(), 1) << command;
  }
}

// Names are compared byte for byte: case, surrounding whitespace, a trailing newline, a prefix and
// other names all miss. A miss returns false and sends no answer.
TEST_F(DispatcherTest, NamesMatchExactlyOrAreNotHandled) {
  for (const char* name : {"Has_api_key", "HAS_API_KEY", " has_api_key", "has_api_key ", "", "load",
                           "plugin:sql|load", "has_api_key\n", "generate"}) {
    auto responder = std::make_shared<WaitingResponder>();
    EXPECT_FALSE(invoke_handler(test_.app(), state_, name, {{"providerId", "p"}}, responder))
        << name;
    EXPECT_EQ(responder->answers(), 0) << name;
  }
}

// Every error reads "invalid args `key` for command `name`: cause". An array or null in place of
// the object counts as a missing key. Floating-point counts are refused even when whole: 3e0 is
// shown as 3.0. A negative integer is an invalid value rather than an invalid type.
TEST_F(DispatcherTest, ArgumentErrorsNameTheKeyTheCommandAndTheCause) {
  const struct {
    const char* command;
    Json args;
    const char* error;
  } cases[] = {
      {"save_api_key",
       {{"providerId", "p"}},
       "invalid args `apiKey` for command `save_api_key`: command save_api_key missing required "
       "key apiKey"},
      {"save_api_key",
       {{"apiKey", "k"}},
       "invalid args `providerId` for command `save_api_key`: command save_api_key missing "
       "required key providerId"},
      {"save_api_key",
       {{"providerId", "p"}, {"apiKey", "k"}, {"baseUrl", 5}},
       "invalid args `baseUrl` for command `save_api_key`: invalid type: integer `5`, expected a "
       "string"},
      {"has_api_key", Json::array({"p"}),
       "invalid args `providerId` for command `has_api_key`: command has_api_key missing required "
       "key providerId"},
      {"has_api_key", Json(),
       "invalid args `providerId` for command `has_api_key`: command has_api_key missing required "
       "key providerId"},
      {"read_sync_snapshot",
       {{"directory", nullptr}},
       "invalid args `directory` for command `read_sync_snapshot`: invalid type: null, expected a "
       "string"},
      {"cancel_generation",
       {{"taskId", 42}},
       "invalid args `taskId` for command `cancel_generation`: invalid type: integer `42`, "
       "expected a string"},
      {"write_auto_backup", Json::parse(R"({"payload":"{}","maxBackups":3.0})"),
       "invalid args `maxBackups` for command `write_auto_backup`: invalid type: floating point "
       "`3.0`, expected an unsigned integer"},
      {"write_auto_backup", Json::parse(R"({"payload":"{}","maxBackups":3.5})"),
       "invalid args `maxBackups` for command `write_auto_backup`: invalid type: floating point "
       "`3.5`, expected an unsigned integer"},
      {"write_auto_backup", Json::parse(R"({"payload":"{}","maxBackups":3e0})"),
       "invalid args `maxBackups` for command `write_auto_backup`: invalid type: floating point "
       "`3.0`, expected an unsigned integer"},
      {"write_auto_backup", Json::parse(R"({"payload":"{}","maxBackups":-1})"),
       "invalid args `maxBackups` for command `write_auto_backup`: invalid value: integer `-1`, "
       "expected an unsigned integer"},
      {"write_database_snapshot",
       {{"maxBackups", "3"}},
       "invalid args `maxBackups` for command `write_database_snapshot`: invalid type: string "
       "\"3\", expected an unsigned integer"},
      // Decoding stops at the first failing argument, in the documented order.
      {"write_auto_backup",
       {{"maxBackups", -1}},
       "invalid args `payload` for command `write_auto_backup`: command write_auto_backup "
       "missing required key payload"},
      {"export_novel_pdf",
       {{"request", "book"}},
       "invalid args `request` for command `export_novel_pdf`: invalid type: string \"book\", "
       "expected struct PdfExportRequest"},
      {"export_novel_pdf",
       {{"request", {{"title", "书"}, {"chapters", Json::array()}}}},
       "invalid args `request` for command `export_novel_pdf`: missing field `author`"},
      {"write_diagnostic_log",
       {{"level", "E"}, {"message", true}},
       "invalid args `message` for command `write_diagnostic_log`: invalid type: boolean `true`, "
       "expected a string"},
      {"install_online_update",
       {{"expectedVersion", Json::array()}},
       "invalid args `expectedVersion` for command `install_online_update`: invalid type: "
       "sequence, expected a string"},
  };
  // The write_diagnostic_log case fails on `message` before anything is written.
  for (const auto& c : cases) {
    const Answer answer = call(c.command, c.args);
    EXPECT_FALSE(answer.ok) << c.command;
    EXPECT_EQ(answer.text, c.error) << c.args.dump();
  }
  // Nothing ran: no log line was written.
  EXPECT_FALSE(fs::exists(test_.config_home() / "logs"));
}

// "too deep" is the cause given to every argument a command reads.
TEST_F(DispatcherTest, UnreadableArgumentsFailAtTheFirstArgumentOnly) {
  const auto dispatch = [&](const std::string& command) {
    auto responder = std::make_shared<WaitingResponder>();
    const bool handled =
        invoke_handler_unreadable(test_.app(), state_, command, "too deep", responder);
    // value_or supplies a failing Answer when the wait yields none, and an unhandled name gets its
    // own text, so each outcome is told apart by its text alone.
    return handled ? responder->wait().value_or(Answer{false, "(no answer)"})
                   : Answer{false, "(not handled)"};
  };
  EXPECT_EQ(dispatch("write_diagnostic_log").text,
            "invalid args `level` for command `write_diagnostic_log`: too deep");
  // generate_text reports taskId because its task id is read first, both when registering and when
  // decoding.
  EXPECT_EQ(dispatch("generate_text").text,
            "invalid args `taskId` for command `generate_text`: too deep");
  // A command that takes no argument never looks at them.
  const Answer read = dispatch("read_diagnostic_log");
  EXPECT_TRUE(read.ok) << read.text;
  EXPECT_EQ(dispatch("Read_diagnostic_log").text, "(not handled)");
  // The failed write created no file, and the successful read does not create one either.
  EXPECT_FALSE(fs::exists(test_.config_home() / "logs" / "inkmeadow.log"));
}

// 0 and 2^64 − 1 are the two ends of an unsigned 64-bit count.
TEST_F(DispatcherTest, UnsignedCountAcceptsTheWholeRange) {
  for (const char* args : {R"({"maxBackups":0})", R"({"maxBackups":18446744073709551615})"}) {
    // Decoded, so the command itself answers: there is no database yet.
    EXPECT_EQ(call("write_database_snapshot", Json::parse(args)).text, "SQLite 数据库尚未创建")
        << args;
  }
}

// Null, an array, a string or an object with an "app" key all reach the read unread. An empty log
// is answered as the JSON string "".
TEST_F(DispatcherTest, AppOnlyCommandsNeverLookAtTheArguments) {
  for (const Json& args : {Json(), Json::array({1}), Json("x"), Json::object({{"app", 1}})}) {
    const Answer answer = call("read_diagnostic_log", args);
    EXPECT_TRUE(answer.ok) << args.dump();
    EXPECT_EQ(answer.text, "\"\"");
  }
}

// Argument keys named like the injected app and state are not taken as them, and unknown keys are
// ignored.
TEST_F(DispatcherTest, InjectedNamesAndExtraMembersAreIgnored) {
  const Answer answer = call(
      "write_diagnostic_log",
      {{"level", "E"}, {"message", "m"}, {"app", "ignored"}, {"state", {{"x", 1}}}, {"extra", 1}});
  EXPECT_TRUE(answer.ok) << answer.text;
  // The answer is JSON text, so the line's newline appears escaped as \n before the closing quote.
  EXPECT_TRUE(call("read_diagnostic_log", Json::object()).text.ends_with("] [E] m\\n\""));
}

// With XDG_CONFIG_HOME pointing at a regular file, creating the config folder fails, and that
// CommandError text becomes the rejection unchanged.
TEST_F(DispatcherTest, CommandErrorTextReachesThePageUnchanged) {
  testing::TempDir scratch;
  std::ofstream(scratch.path() / "file") << "x";
  ScopedEnv xdg("XDG_CONFIG_HOME", (scratch.path() / "file").string());
  const Answer answer = call("write_diagnostic_log", {{"level", "E"}, {"message", "m"}});
  EXPECT_FALSE(answer.ok);
  EXPECT_EQ(answer.text, "cannot create Inkmeadow config directory: Not a directory");
}

// One round trip: the level is cut to 12 characters, "\r\n" becomes two spaces, and the answer,
// parsed from JSON, holds exactly one line.
TEST_F(DispatcherTest, DiagnosticLogRoundTripThroughTheCommands) {
  ASSERT_TRUE(
      call("write_diagnostic_log", {{"level", "ABCDEFGHIJKLMN"}, {"message", "a\r\nb"}}).ok);
  const Answer read = call("read_diagnostic_log", Json::object());
  ASSERT_TRUE(read.ok);
  const std::string text = Json::parse(read.text).get<std::string>();
  EXPECT_TRUE(text.starts_with("["));
  EXPECT_TRUE(text.ends_with("] [ABCDEFGHIJKL] a  b\n")) << text;
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
}

// The channel resolver records its thread and returns a channel only for "chan". The first call
// fails on `request` before `onChunk` is read, so `decoder` is set by the later calls.
TEST_F(DispatcherTest, GenerateTextDecodesOnTheRuntimeAndRegistersNothingOnBadArguments) {
  const auto caller = std::this_thread::get_id();
  std::thread::id decoder;
  HeadlessApp app(build_app_context(), std::nullopt, [&](const Json& reference) {
    decoder = std::this_thread::get_id();
    return reference == "chan" ? std::make_shared<testing::CollectingChannel>() : nullptr;
  });
  const auto dispatch = [&](const Json& args) {
    return testing::dispatch(app, state_, "generate_text", args);
  };

  const Json request = Json::parse(R"({"providerId":"p","baseUrl":"http://example.com","model":"m",
    "systemPrompt":"s","userPrompt":"u","temperature":1,"maxTokens":1,"apiKeyRequired":false,
    "protocol":"openai"})");
  EXPECT_EQ(dispatch({{"taskId", "t"}, {"request", 5}, {"onChunk", "chan"}}).text,
            "invalid args `request` for command `generate_text`: invalid type: integer `5`, "
            "expected struct GenerateTextRequest");
  EXPECT_EQ(dispatch({{"taskId", "t"}, {"request", request}, {"onChunk", "other"}}).text,
            "invalid args `onChunk` for command `generate_text`: invalid type: string \"other\", "
            "expected a channel reference");
  EXPECT_NE(decoder, std::thread::id());
  EXPECT_NE(decoder, caller) << "the channel argument is decoded inside the task";
  // With valid arguments the command itself answers, refusing the plain-HTTP base URL with its own
  // text.
  EXPECT_EQ(dispatch({{"taskId", "t"}, {"request", request}, {"onChunk", "chan"}}).text,
            "接口地址必须使用 HTTPS；仅本机 localhost、127.0.0.1 或 ::1 可以使用 HTTP");
  // run_command ends each registration before answering, so no task id is left registered after
  // the answers.
  EXPECT_EQ(state_.size(), 0u);
}

// Opening a local installer hashes it, copies it, hashes the copy and takes a
// snapshot of the library (waiting for any other snapshot or restore): seconds
// for a large installer, during which the window would not move or paint.
TEST_F(DispatcherTest, LocalUpdateCommandsRunOffTheWindowsThread) {
  // Records the thread of the latest platform_config_dir call. The mutex is needed because the
  // runtime's thread writes while the test thread reads.
  class RecordingApp : public HeadlessApp {
   public:
    using HeadlessApp::HeadlessApp;
    std::filesystem::path platform_config_dir() const override {
      std::lock_guard lock(mutex_);
      thread_ = std::this_thread::get_id();
      return HeadlessApp::platform_config_dir();
    }
    std::thread::id thread() const {
      std::lock_guard lock(mutex_);
      return thread_;
    }

   private:
    mutable std::mutex mutex_;
    mutable std::thread::id thread_;
  };
  RecordingApp app(build_app_context(), std::nullopt, [](const Json&) { return nullptr; });
  const auto caller = std::this_thread::get_id();
  for (const auto& [command, args] :
       {std::pair<const char*, Json>{"check_local_update", Json::object()},
        {"open_local_update_installer", {{"installerPath", "/tmp/setup"}}}}) {
    // Both commands fail with the command's own text for a missing local manifest, after having
    // read the config folder on a thread other than the caller's.
    const auto answer = testing::dispatch(app, state_, command, args);
    EXPECT_EQ(answer.text, "读取本地更新清单失败：No such file or directory") << command;
    EXPECT_NE(app.thread(), std::thread::id()) << command;
    EXPECT_NE(app.thread(), caller) << command;
  }
}

}  // namespace
}  // namespace inkmeadow
