// The application's scheme in a real WebKit view: a page's files asked for all
// at once, as the page asks for its modules, come whole with their type and
// security headers, and a file the table lacks is answered 404.
#include "platform/app_scheme.h"

#include <brotli/encode.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <map>
#include <string>
#include <vector>

#include "frame/shell.h"
#include "platform/testing/web_view_wait.h"

namespace inkmeadow::platform {
namespace {

using testing::run_until;

// Quality 5, text mode; the buffer starts at the encoder's worst-case size and is cut to the
// length it reports.
std::string compressed(const std::string& text) {
  std::size_t size = BrotliEncoderMaxCompressedSize(text.size());
  std::string bytes(size, '\0');
  // BrotliEncoderCompress writes the compressed length back into size, which the resize below
  // uses.
  EXPECT_TRUE(BrotliEncoderCompress(5, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_TEXT, text.size(),
                                    reinterpret_cast<const uint8_t*>(text.data()), &size,
                                    reinterpret_cast<uint8_t*>(bytes.data())));
  bytes.resize(size);
  return bytes;
}

// A script of about 1.5 MB (larger than any of the page's own), mixed text
// so that a lost or shifted piece shows.
std::string large_script() {
  std::string text;
  // Stops once the text reaches 1,500,000 bytes, so it ends a little past that, on a whole line.
  for (int line = 0; text.size() < 1'500'000; ++line) {
    text += "globalThis.line" + std::to_string(line) + " = \"墨甸第" + std::to_string(line * 7919) +
            "行\";\n";
  }
  return text;
}

struct Fixture {
  // The plain texts, kept to compare each answer's body with.
  std::map<std::string, std::string> texts{
      {"/index.html", "<!doctype html><title>scheme</title><p>墨甸</p>"},
      {"/assets/large.js", large_script()},
      {"/assets/small.css", "body { color: #123456; }"},
  };
  std::vector<std::string> brotli;
  std::vector<EmbeddedAsset> table;
  AppContext context;

  Fixture() {
    const std::map<std::string, std::string_view> types{
        {"/index.html", "text/html; charset=utf-8"},
        {"/assets/large.js", "text/javascript; charset=utf-8"},
        {"/assets/small.css", "text/css; charset=utf-8"},
    };
    // With room reserved for every path, no push_back reallocates, so the strings the earlier
    // table entries were built from stay where they are.
    brotli.reserve(texts.size());
    for (const auto& [path, text] : texts) {
      brotli.push_back(compressed(text));
      // Each entry carries the path, its MIME type, the Brotli bytes and the uncompressed length.
      table.push_back({path, types.at(path), brotli.back(), text.size()});
    }
    // The context points into this fixture, and register_app_scheme needs it to outlive the
    // scheme, so the suite's fixture is never deleted.
    context.assets = &table;
    // Joined as "default-src 'self'; connect-src 'self'", which every answer's CSP header is
    // checked against.
    context.csp = {{"default-src", "'self'"}, {"connect-src", "'self'"}};
  }
};

// Fetches every path at once in the page; answers their JSON.
constexpr const char* kFetchAll = R"JS(
const answers = await Promise.all(JSON.parse(pathsJson).map(async (path) => {
  const response = await fetch(path);
  const header = (name) => response.headers.get(name);
  return {
    path,
    status: response.status,
    type: header("Content-Type"),
    csp: header("Content-Security-Policy"),
    nosniff: header("X-Content-Type-Options"),
    cache: header("Cache-Control"),
    text: await response.text(),
  };
}));
return JSON.stringify(answers);
)JS";

class AppSchemeTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(gtk_init_check(nullptr, nullptr));
    // One fixture and one web context serve every test; registering here also starts the prefetch
    // of the table's files on the task runtime.
    fixture_ = new Fixture();
    web_context_ = webkit_web_context_new();
    register_app_scheme(web_context_, fixture_->context);
  }

  void SetUp() override {
    // An offscreen window gives the view a toplevel without putting it on screen.
    window_ = gtk_offscreen_window_new();
    view_ =
        WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", web_context_, nullptr));
    gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
    gtk_widget_show_all(window_);
  }

  void TearDown() override { gtk_widget_destroy(window_); }

  // Runs the main loop until `done` holds, for 20 s at most.

  // Opens the page and fetches `paths` from it, all at once.
  Json fetch_all(const std::vector<std::string>& paths) {
    // The root is served as /index.html, whose title "scheme" is what the wait below looks for.
    webkit_web_view_load_uri(view_, "app://localhost/");
    const auto title = [this] { return testing::page_title(view_); };
    EXPECT_TRUE(run_until([&] { return title() == "scheme"; })) << "the page did not load";
    GVariantDict dict;
    g_variant_dict_init(&dict, nullptr);
    // The paths go in as one JSON string, the script's pathsJson, which it parses.
    g_variant_dict_insert(&dict, "pathsJson", "s", Json(paths).dump().c_str());
    std::string result;
    bool done = false;
    // The callback writes through this frame's Call, so the run_until below waits for done before
    // returning.
    struct Call {
      std::string* result;
      bool* done;
    } call{&result, &done};
    webkit_web_view_call_async_javascript_function(
        view_, kFetchAll, -1, g_variant_dict_end(&dict), nullptr, nullptr, nullptr,
        +[](GObject* view, GAsyncResult* async, gpointer data) {
          auto* call = static_cast<Call*>(data);
          GError* error = nullptr;
          JSCValue* value = webkit_web_view_call_async_javascript_function_finish(
              WEBKIT_WEB_VIEW(view), async, &error);
          if (value != nullptr) {
            gchar* text = jsc_value_to_string(value);
            *call->result = text;
            g_free(text);
            g_object_unref(value);
          } else {
            *call->result = error->message;
            g_error_free(error);
          }
          *call->done = true;
        },
        &call);
    EXPECT_TRUE(run_until([&] { return done; })) << "the fetches did not settle";
    // Parsed with exceptions off: bad text gives a discarded value instead of throwing.
    Json answers = Json::parse(result, nullptr, false);
    if (answers.is_discarded()) ADD_FAILURE() << result;
    return answers;
  }

  static Fixture* fixture_;
  static WebKitWebContext* web_context_;
  GtkWidget* window_ = nullptr;
  WebKitWebView* view_ = nullptr;
};

Fixture* AppSchemeTest::fixture_ = nullptr;
WebKitWebContext* AppSchemeTest::web_context_ = nullptr;

TEST_F(AppSchemeTest, AnswersEachFileWholeWithItsTypeAndPolicyAndAMissingOneWith404) {
  // large.js is asked for twice: take erases a prefetched body when it hands it over, so at most
  // one of the two comes from the prefetch and the other is decompressed at the request.
  const Json answers = fetch_all(
      {"/assets/large.js", "/assets/small.css", "/", "/assets/missing.js", "/assets/large.js"});
  ASSERT_TRUE(answers.is_array()) << answers.dump();
  ASSERT_EQ(answers.size(), 5u);
  for (const auto& answer : answers) {
    const std::string path = answer["path"];
    // The 404 carries the same headers too, as not_found answers through finish.
    EXPECT_EQ(answer["csp"], "default-src 'self'; connect-src 'self'") << path;
    EXPECT_EQ(answer["nosniff"], "nosniff") << path;
    EXPECT_EQ(answer["cache"], "no-store") << path;
    if (path == "/assets/missing.js") {
      EXPECT_EQ(answer["status"], 404);
      EXPECT_EQ(answer["text"], "not found");
      continue;
    }
    // "/" maps to /index.html, as the scheme does.
    const std::string file = path == "/" ? "/index.html" : path;
    EXPECT_EQ(answer["status"], 200) << path;
    for (const auto& entry : fixture_->table) {
      if (entry.path == file) {
        EXPECT_EQ(answer["type"], entry.mime_type) << path;
      }
    }
    // Compared as a whole, not printed: the large file takes 1.5 MB.
    EXPECT_TRUE(answer["text"] == fixture_->texts.at(file)) << path << " differs";
  }
}

}  // namespace
}  // namespace inkmeadow::platform
