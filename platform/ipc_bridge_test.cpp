// The page's command transport in a real WebKit view: what the page's call
// settles with when the command answers, drops its call, or answers after the
// window's bridge has gone (the window closing while a save runs).
#include "platform/ipc_bridge.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "frame/utf8.h"
#include "gateway/provider_records.h"
#include "platform/testing/web_view_wait.h"

namespace inkmeadow::platform {
namespace {

using testing::run_until;

// Calls "probe" with the argument text `args` as the page's own modules do, and
// shows how it settled in the title.
std::string probe_page(const std::string& args) {
  return R"HTML(<script>
window.__INKMEADOW_IPC__.invoke("probe", )HTML" +
         Json(args).dump() + R"HTML().then(
  (envelope) => { document.title = "resolved " + JSON.stringify(envelope); },
  (error) => { document.title = "rejected " + (error?.message ?? String(error)); });
</script>)HTML";
}

class IpcBridgeTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(gtk_init_check(nullptr, nullptr)); }

  void SetUp() override {
    window_ = gtk_offscreen_window_new();
    view_ = WEBKIT_WEB_VIEW(webkit_web_view_new());
    gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
    gtk_widget_show_all(window_);
  }

  void TearDown() override {
    bridge_.reset();
    gtk_widget_destroy(window_);
  }

  // Opens the page on a bridge whose commands go to `handler`.
  void open(CallHandler handler, const std::string& args = "{}") {
    bridge_ = std::make_unique<IpcBridge>(view_, std::move(handler));
    webkit_web_view_load_html(view_, probe_page(args).c_str(), "app://localhost/index.html");
  }

  // Runs the main loop until `done` holds, for 20 s at most.

  // How the page's call settled, once it has.
  std::string settled() {
    const auto title = [this] { return testing::page_title(view_); };
    run_until([&] { return title().starts_with("resolved") || title().starts_with("rejected"); });
    return title();
  }

  GtkWidget* window_ = nullptr;
  WebKitWebView* view_ = nullptr;
  std::unique_ptr<IpcBridge> bridge_;
};

TEST_F(IpcBridgeTest, HandsThePageTheCommandsAnswer) {
  open([](const std::string&, Json, ResponderPtr responder) { responder->resolve("42"); });
  EXPECT_EQ(settled(), "resolved {\"ok\":42,\"sent\":{}}");
}

// A provider's answer written in GBK: the JSON reader's words about it quote
// the bytes it read, and generate_text's error passes them on. The page still
// gets the text, those bytes as U+FFFD, and the program goes on.
TEST_F(IpcBridgeTest, AnErrorTextWithBytesThatAreNotUtf8ReachesThePage) {
  std::string error;
  try {
    gateway::read_chat_response("{\"choices\":[{\"message\":{\"content\":\"\xc4\xab\xb5\xe9\"}}]}");
  } catch (const std::exception& failure) {
    error = std::string("无法解析模型返回内容：") + failure.what();
  }
  ASSERT_FALSE(is_valid_utf8(error)) << error;
  open([&](const std::string&, Json, ResponderPtr responder) { responder->reject(error); });
  const std::string answer = settled();
  EXPECT_TRUE(answer.starts_with(R"(resolved {"err":"无法解析模型返回内容：)")) << answer;
  EXPECT_NE(answer.find("\uFFFD"), std::string::npos) << answer;
}

TEST_F(IpcBridgeTest, RejectsACallItsCommandDroppedUnanswered) {
  open([](const std::string&, Json, ResponderPtr) {});
  EXPECT_EQ(settled(),
            "rejected the call ended without an answer (its window was closing, or the command "
            "dropped it)");
}

TEST_F(IpcBridgeTest, RejectsACallAnsweredAfterItsWindowsBridgeWent) {
  ResponderPtr waiting;
  open([&](const std::string&, Json, ResponderPtr responder) { waiting = std::move(responder); });
  ASSERT_TRUE(run_until([&] { return waiting != nullptr; }));
  bridge_.reset();
  waiting->resolve("42");
  waiting.reset();
  EXPECT_TRUE(settled().starts_with("rejected the call ended without an answer"));
}

// A short call is read on the window's thread as it comes, but never before a
// long one sent ahead of it (a save's pieces, then the save).
TEST_F(IpcBridgeTest, CallsStartInTheOrderTheyCameWhateverTheirSize) {
  std::vector<std::string> started;
  bridge_ = std::make_unique<IpcBridge>(
      view_, [&](const std::string& command, Json, ResponderPtr responder) {
        started.push_back(command);
        responder->resolve("null");
      });
  const std::string page = R"HTML(<script>
const ipc = window.__INKMEADOW_IPC__;
const long = JSON.stringify({ text: "x".repeat(200000) });
Promise.all([ipc.invoke("long", long), ipc.invoke("short", "{}"), ipc.invoke("long", long),
             ipc.invoke("short", "{}"), ipc.invoke("short", "{}")])
  .then(() => { document.title = "resolved"; });
</script>)HTML";
  webkit_web_view_load_html(view_, page.c_str(), "app://localhost/index.html");
  EXPECT_EQ(settled(), "resolved");
  EXPECT_EQ(started, (std::vector<std::string>{"long", "short", "long", "short", "short"}));
}

// Counts the turns of the default main loop: every turn prepares every source.
class LoopTurns {
 public:
  LoopTurns() {
    static GSourceFuncs funcs = {
        [](GSource* source, gint* timeout) -> gboolean {
          ++reinterpret_cast<Source*>(source)->turns;
          *timeout = -1;
          return FALSE;
        },
        [](GSource*) -> gboolean { return FALSE; },
        [](GSource*, GSourceFunc, gpointer) -> gboolean { return G_SOURCE_CONTINUE; },
        nullptr,
        nullptr,
        nullptr};
    source_ = reinterpret_cast<Source*>(g_source_new(&funcs, sizeof(Source)));
    g_source_attach(&source_->base, nullptr);
  }
  ~LoopTurns() {
    g_source_destroy(&source_->base);
    g_source_unref(&source_->base);
  }
  LoopTurns(const LoopTurns&) = delete;
  LoopTurns& operator=(const LoopTurns&) = delete;
  long now() const { return source_->turns; }

 private:
  struct Source {
    GSource base;
    long turns;
  };
  Source* source_;
};

// WebKit hands over in one turn every message that has come: a burst of calls
// (a save's pieces, several on their way at once) is read a call a turn, so
// that the loop is never held for all of them at once; they still start in
// the order they came.
TEST_F(IpcBridgeTest, ReadsEachCallOfABurstInATurnOfItsOwn) {
  LoopTurns turns;
  std::vector<std::pair<std::string, long>> started;
  bridge_ = std::make_unique<IpcBridge>(
      view_, [&](const std::string& command, Json, ResponderPtr responder) {
        started.emplace_back(command, turns.now());
        // Holds the loop while the others come, as a busy window would.
        if (command == "a") g_usleep(300 * 1000);
        responder->resolve("null");
      });
  const std::string page = R"HTML(<script>
const ipc = window.__INKMEADOW_IPC__;
window.addEventListener("load", () => setTimeout(() =>
  Promise.all(["a", "b", "c", "d", "e", "f"].map((command) => ipc.invoke(command, "{}")))
    .then(() => { document.title = "resolved"; }), 100));
</script>)HTML";
  webkit_web_view_load_html(view_, page.c_str(), "app://localhost/index.html");
  EXPECT_EQ(settled(), "resolved");
  ASSERT_EQ(started.size(), 6u);
  for (std::size_t i = 0; i < started.size(); ++i) {
    EXPECT_EQ(started[i].first, std::string(1, static_cast<char>('a' + i)));
    if (i > 0) {
      EXPECT_GT(started[i].second, started[i - 1].second) << started[i].first;
    }
  }
}

// A call that streams settles in the page with its chunks already there,
// whether it ends with its answer or is rejected (a cancelled generation): the
// chunks gathered for the next frame go ahead of the answer, instead of the
// page waiting a frame for them before it settles.
TEST_F(IpcBridgeTest, TheChunksOfACallReachThePageBeforeItsAnswer) {
  bridge_ = std::make_unique<IpcBridge>(
      view_, [&](const std::string& command, Json args, ResponderPtr responder) {
        const auto channel = bridge_->open_channel(args["onChunk"]);
        ASSERT_NE(channel, nullptr);
        for (const char* chunk : {"\"甲\"", "\"乙\"", "\"丙\""}) channel->send(chunk);
        if (command == "ends") {
          responder->resolve("null");
        } else {
          responder->reject("生成任务已取消");
        }
      });
  const std::string page = R"HTML(<script>
const ipc = window.__INKMEADOW_IPC__;
const call = (command) => {
  const chunks = [];
  ipc.registerChannel(command, (chunk) => chunks.push(chunk));
  return ipc.invoke(command, JSON.stringify({ onChunk: "__CHANNEL__:" + command }))
    .then((envelope) => `${command} ${chunks.join("")} ${envelope.sent[command]}`);
};
// Once the page is idle, so that it takes each message as it comes.
window.addEventListener("load", () => setTimeout(() =>
  Promise.all([call("ends"), call("cancelled")])
    .then((seen) => { document.title = "resolved " + seen.join("; "); }), 100));
</script>)HTML";
  webkit_web_view_load_html(view_, page.c_str(), "app://localhost/index.html");
  EXPECT_EQ(settled(), "resolved ends 甲乙丙 3; cancelled 甲乙丙 3");
}

// A command lets its channel go when its body returns, before its answer is
// sent (a finished generation): the answer still counts the chunks it sent.
TEST_F(IpcBridgeTest, TheAnswerCountsTheChunksOfAChannelAlreadyLetGo) {
  bridge_ = std::make_unique<IpcBridge>(view_,
                                        [&](const std::string&, Json args, ResponderPtr responder) {
                                          bridge_->open_channel(args["onChunk"])->send("\"甲\"");
                                          bridge_->open_channel(args["onChunk"])->send("\"乙\"");
                                          responder->resolve("null");
                                        });
  const std::string page = R"HTML(<script>
const ipc = window.__INKMEADOW_IPC__;
const seen = [];
ipc.registerChannel("c", (chunk) => seen.push(chunk));
window.addEventListener("load", () => setTimeout(() =>
  ipc.invoke("streams", JSON.stringify({ onChunk: "__CHANNEL__:c" })).then((envelope) => {
    document.title = `resolved ${seen.join("")} ${JSON.stringify(envelope.sent)}`;
  }), 100));
</script>)HTML";
  webkit_web_view_load_html(view_, page.c_str(), "app://localhost/index.html");
  EXPECT_EQ(settled(), "resolved 甲乙 {\"c\":2}");
}

// A page's chunk handler that throws (a screen gone while its generation
// streams) loses that chunk only: the chunks after it in the same frame still
// reach their channels, and the page's call still learns how many were sent.
TEST_F(IpcBridgeTest, AChunkHandlerThatThrowsLosesNoOtherChunk) {
  bridge_ = std::make_unique<IpcBridge>(view_,
                                        [&](const std::string&, Json args, ResponderPtr responder) {
                                          const auto first = bridge_->open_channel(args["first"]);
                                          const auto second = bridge_->open_channel(args["second"]);
                                          ASSERT_TRUE(first && second);
                                          for (const char* chunk : {"\"甲\"", "\"乙\"", "\"丙\""}) {
                                            first->send(chunk);
                                            second->send(chunk);
                                          }
                                          responder->resolve("null");
                                        });
  const std::string page = R"HTML(<script>
const ipc = window.__INKMEADOW_IPC__;
const seen = [];
ipc.registerChannel("first", (chunk) => {
  seen.push(chunk);
  if (chunk === "甲") throw new Error("handler failed");
});
ipc.registerChannel("second", (chunk) => seen.push(chunk));
window.addEventListener("load", () => setTimeout(() =>
  ipc.invoke("streams", JSON.stringify({ first: "__CHANNEL__:first", second: "__CHANNEL__:second" }))
    .then((envelope) => {
      document.title = `resolved ${seen.join("")} ${JSON.stringify(envelope.sent)}`;
    }), 100));
</script>)HTML";
  webkit_web_view_load_html(view_, page.c_str(), "app://localhost/index.html");
  EXPECT_EQ(settled(), "resolved 甲甲乙乙丙丙 {\"first\":3,\"second\":3}");
}

// A raw text with a lone surrogate (a text cut in the middle of a pair) reaches
// the command whole, that surrogate as U+FFFD as in the arguments; a pair cut
// between two texts of a list stays the character it was.
TEST_F(IpcBridgeTest, ARawTextWithALoneSurrogateArrivesWhole) {
  std::vector<std::string> seen;
  bridge_ = std::make_unique<IpcBridge>(view_,
                                        [&](const std::string&, Json args, ResponderPtr responder) {
                                          seen.push_back(args.dump());
                                          responder->resolve("null");
                                        });
  const std::string page = R"HTML(<script>
const ipc = window.__INKMEADOW_IPC__;
Promise.all([
  ipc.invoke("plain", JSON.stringify({ a: "x\ud800y" }), "p\ud800q"),
  ipc.invoke("listed", "{}", ["p\ud83d", "\ude00q", "\udc00", "r\ud800"]),
]).then(() => { document.title = "resolved"; }, (e) => { document.title = "rejected " + e; });
</script>)HTML";
  webkit_web_view_load_html(view_, page.c_str(), "app://localhost/index.html");
  EXPECT_EQ(settled(), "resolved");
  EXPECT_EQ(seen, (std::vector<std::string>{"{\"a\":\"x\uFFFDy\",\"rawText\":\"p\uFFFDq\"}",
                                            "{\"rawText\":\"p😀q\uFFFDr\uFFFD\"}"}));
}

// Which of two values a reader takes is a guess (a PDF request with two titles
// wrote the second): no command gets such a call.
TEST_F(IpcBridgeTest, RefusesArgumentsThatNameAKeyTwice) {
  bool handled = false;
  open(
      [&](const std::string&, Json, ResponderPtr responder) {
        handled = true;
        responder->resolve("null");
      },
      R"({"request":{"title":"甲","chapters":[{"a":1},{"a":2}],"title":"乙"}})");
  EXPECT_EQ(settled(),
            "resolved {\"err\":\"invalid args for command `probe`: the key \\\"title\\\" occurs "
            "twice in one object\",\"sent\":{}}");
  EXPECT_FALSE(handled);
}

// A call's raw text reaches the command as it was, quotes, backslashes and all,
// without being parsed, and one given as a list of texts joined; a call that
// also names its key in the arguments, or whose raw text is no text (or a list
// holding one), runs nothing.
TEST_F(IpcBridgeTest, HandsTheCommandACallsRawTextAsItWas) {
  std::vector<std::string> seen;
  bridge_ = std::make_unique<IpcBridge>(
      view_, [&](const std::string& command, Json args, ResponderPtr responder) {
        seen.push_back(command + " " + args.dump());
        responder->resolve("null");
      });
  const std::string page = R"HTML(<script>
const ipc = window.__INKMEADOW_IPC__;
const settle = (call) => call.then((envelope) => JSON.stringify(envelope), (error) => String(error));
const long = "{\"第一章\":[\"雨\\\\夜😀\"" + "字".repeat(100000) + "]";
Promise.all([
  settle(ipc.invoke("short", JSON.stringify({ session: "s" }), "[\"雨\"")),
  settle(ipc.invoke("long", "{}", long)),
  settle(ipc.invoke("named", JSON.stringify({ rawText: "甲" }), "乙")),
  settle(ipc.invoke("list", "[]", "乙")),
  settle(window.webkit.messageHandlers.inkmeadow.postMessage({ cmd: "number", args: "{}", text: 1 })),
  settle(ipc.invoke("listed", "{}", ["[\"雨\\\\", "夜😀\"", "", "]"])),
  settle(window.webkit.messageHandlers.inkmeadow.postMessage({ cmd: "badlist", args: "{}", text: ["a", 1] })),
]).then((answers) => { document.title = "resolved " + answers.join(" | "); });
</script>)HTML";
  webkit_web_view_load_html(view_, page.c_str(), "app://localhost/index.html");
  EXPECT_EQ(settled(),
            "resolved {\"ok\":null,\"sent\":{}} | {\"ok\":null,\"sent\":{}} | "
            "{\"err\":\"malformed command call\",\"sent\":{}} | "
            "{\"err\":\"malformed command call\",\"sent\":{}} | Error: malformed command call | "
            "{\"ok\":null,\"sent\":{}} | Error: malformed command call");
  ASSERT_EQ(seen.size(), 3u);
  // A raw text given as a list of texts reaches the command joined.
  EXPECT_EQ(seen[2], R"(listed {"rawText":"[\"雨\\\\夜😀\"]"})");
  EXPECT_EQ(seen[0], R"(short {"rawText":"[\"雨\"","session":"s"})");
  EXPECT_EQ(
      Json::parse(seen[1].substr(5))[kRawTextKey], "{\"第一章\":[\"雨\\\\夜😀\"" + [] {
        std::string characters;
        for (int i = 0; i < 100000; ++i) characters += "字";
        return characters;
      }() + "]");
}

}  // namespace
}  // namespace inkmeadow::platform
