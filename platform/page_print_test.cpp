// A print page printed from a hidden frame, as the export module's print
// routines do it (io/printPages.ts), in a real WebKit view under the program's
// navigation policy: the frame's document loads, its print opens GTK's print
// dialog over the window (from which the author prints or saves a PDF), and the
// page goes on once the dialog is closed. An address outside the program in a
// frame is still refused. A view controlled by WebDriver never prints, so the
// end-to-end tests cannot show this; the dialog is kept as a picture in
// e2e/artifacts.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>

#include <string>

#include "platform/navigation_policy.h"
#include "platform/testing/web_view_wait.h"

namespace inkmeadow::platform {
namespace {

using testing::run_until;

// The page: a hidden, sandboxed frame whose document is written into it, and
// whose print dialog opens once it has loaded. The page's title tells how far
// it got.
constexpr const char* kPage = R"page(<title>ready</title><p>墨甸</p><script>
function printHidden(html) {
  const frame = document.createElement("iframe");
  frame.style.cssText = "position:fixed;width:1px;height:1px;opacity:0;pointer-events:none";
  frame.setAttribute("sandbox", "allow-same-origin allow-modals");
  document.body.appendChild(frame);
  frame.addEventListener("load", () => {
    if (frame.contentDocument?.URL !== "about:srcdoc") return;
    document.title = "loaded:" + frame.contentDocument.querySelector("h1").textContent;
    setTimeout(() => {
      frame.contentWindow.focus();
      frame.contentWindow.print();
      document.title = "printed";
    }, 120);
  });
  frame.srcdoc = html;
}
function frameElsewhere() {
  const frame = document.createElement("iframe");
  frame.src = "https://example.com/";
  document.body.appendChild(frame);
  setTimeout(() => {
    let url;
    try { url = frame.contentDocument?.URL ?? "(other origin)"; } catch { url = "(other origin)"; }
    document.title = "elsewhere:" + url;
  }, 2000);
}
</script>)page";

constexpr const char* kPrintPage =
    "<!doctype html><html lang=\"zh-CN\"><head><meta charset=\"utf-8\"><title>雾港来信</title>"
    "</head><body><header><h1>雾港来信</h1><p>作者：岚舟</p></header>"
    "<section><h2>第1章 潮声</h2><p>潮声里的旧信。</p></section></body></html>";

class PagePrintTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(gtk_init_check(nullptr, nullptr)); }

  void SetUp() override {
    window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window_), "Inkmeadow · AI 小说写作桌面助手");
    gtk_window_set_decorated(GTK_WINDOW(window_), FALSE);
    gtk_window_set_default_size(GTK_WINDOW(window_), 1100, 650);
    view_ = WEBKIT_WEB_VIEW(webkit_web_view_new());
    keep_navigation_in_app(view_);
    gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
    gtk_widget_show_all(window_);
    webkit_web_view_load_html(view_, kPage, "app://localhost/");
    ASSERT_TRUE(run_until([this] { return title() == "ready"; })) << "the page did not load";
  }

  void TearDown() override { gtk_widget_destroy(window_); }

  std::string title() const { return testing::page_title(view_); }

  void run_script(const std::string& script) {
    webkit_web_view_evaluate_javascript(view_, script.c_str(), -1, nullptr, nullptr, nullptr,
                                        nullptr, nullptr);
  }

  // GTK's print dialog, if one is shown.
  static GtkWidget* shown_print_dialog() {
    GtkWidget* found = nullptr;
    GList* toplevels = gtk_window_list_toplevels();
    for (GList* item = toplevels; item != nullptr; item = item->next) {
      if (std::string(G_OBJECT_TYPE_NAME(item->data)) == "GtkPrintUnixDialog" &&
          gtk_widget_get_visible(GTK_WIDGET(item->data))) {
        found = GTK_WIDGET(item->data);
      }
    }
    g_list_free(toplevels);
    return found;
  }

  // Keeps the screen as a picture in e2e/artifacts.
  static void keep_screen(const char* name) {
    GdkWindow* root = gdk_get_default_root_window();
    GdkPixbuf* picture = gdk_pixbuf_get_from_window(root, 0, 0, gdk_window_get_width(root),
                                                    gdk_window_get_height(root));
    ASSERT_NE(picture, nullptr);
    const std::string folder = std::string(INKMEADOW_SOURCE_DIR) + "/e2e/artifacts";
    g_mkdir_with_parents(folder.c_str(), 0755);
    const std::string path = folder + "/" + name;
    EXPECT_TRUE(gdk_pixbuf_save(picture, path.c_str(), "png", nullptr, nullptr)) << path;
    g_object_unref(picture);
  }

  GtkWidget* window_ = nullptr;
  WebKitWebView* view_ = nullptr;
};

// What the author saw of the dialog, noted while it was open, and where the
// author had it print to.
struct SeenDialog {
  GtkWindow* window = nullptr;
  std::string output_uri;
  bool found = false;
  bool over_the_window = false;
  bool modal = false;
  std::string page_title_meanwhile;
  WebKitWebView* view = nullptr;
  gint64 shown_at = 0;
};

TEST_F(PagePrintTest, AHiddenFramesPrintOpensGtksPrintDialogOverTheWindow) {
  // The print dialog runs in a loop of its own until it is answered, so it
  // is looked at (and answered) from a timer of that loop.
  gchar* folder = g_dir_make_tmp("inkmeadow-print-XXXXXX", nullptr);
  ASSERT_NE(folder, nullptr);
  const std::string pdf = std::string(folder) + "/book.pdf";
  g_free(folder);
  SeenDialog seen;
  seen.window = GTK_WINDOW(window_);
  seen.output_uri = "file://" + pdf;
  seen.view = view_;
  const guint timer = g_timeout_add(
      100,
      +[](gpointer data) -> gboolean {
        auto& seen = *static_cast<SeenDialog*>(data);
        GtkWidget* dialog = shown_print_dialog();
        if (dialog == nullptr) return G_SOURCE_CONTINUE;
        if (!seen.found) {
          seen.found = true;
          seen.shown_at = g_get_monotonic_time();
          seen.over_the_window = gtk_window_get_transient_for(GTK_WINDOW(dialog)) == seen.window;
          seen.modal = gtk_window_get_modal(GTK_WINDOW(dialog));
          const char* title = webkit_web_view_get_title(seen.view);
          seen.page_title_meanwhile = title != nullptr ? title : "";
          return G_SOURCE_CONTINUE;
        }
        // Painted by now: kept as a picture. Then the author chooses "Print
        // to File" and prints.
        if (g_get_monotonic_time() - seen.shown_at < 2 * G_USEC_PER_SEC) return G_SOURCE_CONTINUE;
        auto* print_dialog = GTK_PRINT_UNIX_DIALOG(dialog);
        if (seen.shown_at > 0) {
          keep_screen("print-dialog-gtk.png");
          GtkPrintSettings* settings = gtk_print_unix_dialog_get_settings(print_dialog);
          gtk_print_settings_set_printer(settings, "Print to File");
          gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf");
          gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_URI, seen.output_uri.c_str());
          gtk_print_unix_dialog_set_settings(print_dialog, settings);
          g_object_unref(settings);
          seen.shown_at = -1;
        }
        if (gtk_print_unix_dialog_get_selected_printer(print_dialog) == nullptr) {
          return G_SOURCE_CONTINUE;
        }
        gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
        return G_SOURCE_REMOVE;
      },
      &seen);
  run_script(std::string("printHidden(") + "`" + kPrintPage + "`" + ")");
  const bool printed = run_until([this] { return title() == "printed"; }, 60);
  if (!seen.found) g_source_remove(timer);
  ASSERT_TRUE(seen.found) << "no print dialog; the page's title: " << title();
  EXPECT_TRUE(printed) << title();
  EXPECT_TRUE(seen.over_the_window);
  EXPECT_TRUE(seen.modal);
  // The page waited for the author while the dialog was open.
  EXPECT_EQ(seen.page_title_meanwhile, "loaded:雾港来信");
  // What was printed is the print page, not the page around the frame.
  std::string text;
  run_until(
      [&] {
        gchar* out = nullptr;
        gint status = 1;
        const gchar* argv[] = {"pdftotext", "-enc", "UTF-8", pdf.c_str(), "-", nullptr};
        g_spawn_sync(nullptr, const_cast<gchar**>(argv), nullptr, G_SPAWN_SEARCH_PATH, nullptr,
                     nullptr, &out, nullptr, &status, nullptr);
        text = out != nullptr && status == 0 ? out : "";
        g_free(out);
        return text.find("潮声里的旧信") != std::string::npos;
      },
      30);
  EXPECT_NE(text.find("雾港来信"), std::string::npos) << text;
  EXPECT_NE(text.find("第1章 潮声"), std::string::npos) << text;
  EXPECT_NE(text.find("潮声里的旧信"), std::string::npos) << text;
  EXPECT_EQ(text.find("墨甸"), std::string::npos) << text;
}

TEST_F(PagePrintTest, AFrameOfAnAddressOutsideTheProgramStaysEmpty) {
  run_script("frameElsewhere()");
  ASSERT_TRUE(run_until([this] { return title().starts_with("elsewhere:"); })) << title();
  EXPECT_EQ(title(), "elsewhere:about:blank");
}

}  // namespace
}  // namespace inkmeadow::platform
