// The page's alert, confirm and prompt in a real WebKit view, answered through
// the program's own dialog by the keys an author presses: its title, its
// buttons, Enter and Esc, and what the page's call returns.
#include "platform/script_dialogs.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <string>
#include <vector>

#include "platform/testing/web_view_wait.h"

namespace inkmeadow::platform {
namespace {

using testing::run_until;

class ScriptDialogsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(gtk_init_check(nullptr, nullptr)); }

  void SetUp() override {
    window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window_), "Inkmeadow · AI 小说写作桌面助手");
    gtk_window_set_default_size(GTK_WINDOW(window_), 800, 600);
    view_ = WEBKIT_WEB_VIEW(webkit_web_view_new());
    gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
    handle_script_dialogs(
        view_, [] { return WindowTheme::kDark; }, false);
    gtk_widget_show_all(window_);
    webkit_web_view_load_html(view_, "<title>ready</title><p>墨甸</p>", "app://localhost/");
    ASSERT_TRUE(run_until([this] { return title() == "ready"; })) << "the page did not load";
  }

  void TearDown() override { gtk_widget_destroy(window_); }

  std::string title() const { return testing::page_title(view_); }

  // Runs `call` in the page (after the script that starts it has returned)
  // and sets the page's title to the JSON of what it returned.
  void start(const std::string& call) {
    const std::string script =
        "setTimeout(() => { document.title = 'answer:' + JSON.stringify(" + call + "); }, 0);";
    webkit_web_view_evaluate_javascript(view_, script.c_str(), -1, nullptr, nullptr, nullptr,
                                        nullptr, nullptr);
  }

  // The program's dialog once it is shown.
  GtkWidget* dialog() {
    GtkWidget* found = nullptr;
    run_until([&] {
      GList* toplevels = gtk_window_list_toplevels();
      for (GList* item = toplevels; item != nullptr; item = item->next) {
        if (GTK_IS_DIALOG(item->data) && gtk_widget_get_visible(GTK_WIDGET(item->data))) {
          found = GTK_WIDGET(item->data);
        }
      }
      g_list_free(toplevels);
      return found != nullptr;
    });
    return found;
  }

  // The label showing the page's message, however deep in the content area.
  static GtkLabel* message_label(GtkWidget* dialog) {
    GtkWidget* widget = gtk_dialog_get_content_area(GTK_DIALOG(dialog));
    while (widget != nullptr && !GTK_IS_LABEL(widget)) {
      GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
      widget = children != nullptr ? GTK_WIDGET(children->data) : nullptr;
      g_list_free(children);
    }
    return widget != nullptr ? GTK_LABEL(widget) : nullptr;
  }

  static std::vector<std::string> button_labels(GtkWidget* dialog) {
    std::vector<std::string> labels;
    // The buttons' own box: GTK 3 has no other way to it than the one it deprecated.
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    GtkWidget* area = gtk_dialog_get_action_area(GTK_DIALOG(dialog));
    G_GNUC_END_IGNORE_DEPRECATIONS
    GList* buttons = gtk_container_get_children(GTK_CONTAINER(area));
    for (GList* item = buttons; item != nullptr; item = item->next) {
      labels.emplace_back(gtk_button_get_label(GTK_BUTTON(item->data)));
    }
    g_list_free(buttons);
    return labels;
  }

  // Presses `key` in the dialog, as the keyboard does.
  static void press(GtkWidget* dialog, guint key) {
    GdkEvent* event = gdk_event_new(GDK_KEY_PRESS);
    event->key.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(dialog)));
    event->key.send_event = TRUE;
    event->key.time = GDK_CURRENT_TIME;
    event->key.keyval = key;
    GdkKeymapKey* keys = nullptr;
    gint count = 0;
    if (gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(gdk_display_get_default()),
                                          key, &keys, &count) &&
        count > 0) {
      event->key.hardware_keycode = static_cast<guint16>(keys[0].keycode);
    }
    g_free(keys);
    gdk_event_set_device(
        event, gdk_seat_get_keyboard(gdk_display_get_default_seat(gdk_display_get_default())));
    gtk_main_do_event(event);
    gdk_event_free(event);
  }

  std::string answer_after(guint key) {
    GtkWidget* shown = dialog();
    EXPECT_NE(shown, nullptr) << "no dialog";
    if (shown == nullptr) return "";
    press(shown, key);
    EXPECT_TRUE(run_until([this] { return title().starts_with("answer:"); })) << "no answer";
    return title().substr(7);
  }

  GtkWidget* window_ = nullptr;
  WebKitWebView* view_ = nullptr;
};

TEST_F(ScriptDialogsTest, AConfirmIsTheProgramsModalDialogWithChineseButtons) {
  start("confirm('确定删除第 3 章？')");
  GtkWidget* shown = dialog();
  ASSERT_NE(shown, nullptr);
  EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(shown)), "Inkmeadow");
  EXPECT_TRUE(gtk_window_get_modal(GTK_WINDOW(shown)));
  EXPECT_EQ(gtk_window_get_transient_for(GTK_WINDOW(shown)), GTK_WINDOW(window_));
  EXPECT_EQ(button_labels(shown), (std::vector<std::string>{"取消", "确定"}));
  // The page's message, whole.
  GtkLabel* message = message_label(shown);
  ASSERT_NE(message, nullptr);
  EXPECT_STREQ(gtk_label_get_text(message), "确定删除第 3 章？");
  EXPECT_TRUE(gtk_style_context_has_class(gtk_widget_get_style_context(shown), "inkmeadow-dark"));
  press(shown, GDK_KEY_Return);
  ASSERT_TRUE(run_until([this] { return title().starts_with("answer:"); }));
}

TEST_F(ScriptDialogsTest, EnterAnswersOkAndEscCancel) {
  const struct {
    const char* call;
    guint key;
    const char* answer;
  } cases[] = {
      {"confirm('删除？')", GDK_KEY_Return, "true"},
      {"confirm('删除？')", GDK_KEY_KP_Enter, "true"},
      {"confirm('删除？')", GDK_KEY_Escape, "false"},
      {"prompt('批注内容', '旧批注')", GDK_KEY_Return, "\"旧批注\""},
      {"prompt('批注内容', '旧批注')", GDK_KEY_Escape, "null"},
      {"alert('PDF 已直接导出到：/tmp/书.pdf')", GDK_KEY_Return, "undefined"},
      {"alert('PDF 已直接导出到：/tmp/书.pdf')", GDK_KEY_Escape, "undefined"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.call) + " " + gdk_keyval_name(c.key));
    start(c.call);
    EXPECT_EQ(answer_after(c.key), c.answer);
    webkit_web_view_evaluate_javascript(view_, "document.title = 'ready'", -1, nullptr, nullptr,
                                        nullptr, nullptr, nullptr);
    ASSERT_TRUE(run_until([this] { return title() == "ready"; }));
  }
}

TEST_F(ScriptDialogsTest, APromptAnswersWhatWasTypedAndAnAlertHasOnlyOk) {
  start("prompt('批注内容', '')");
  GtkWidget* shown = dialog();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(button_labels(shown), (std::vector<std::string>{"取消", "确定"}));
  gtk_entry_set_text(script_dialog_entry(shown), "雾港的钟声");
  press(shown, GDK_KEY_Return);
  ASSERT_TRUE(run_until([this] { return title() == "answer:\"雾港的钟声\""; })) << title();

  start("alert('已保存')");
  shown = dialog();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(button_labels(shown), (std::vector<std::string>{"确定"}));
  EXPECT_EQ(script_dialog_entry(shown), nullptr);
  press(shown, GDK_KEY_Return);
  ASSERT_TRUE(run_until([this] { return title() == "answer:undefined"; })) << title();
}

// Deleting a novel asks with its whole title in the question. A title of
// thousands of characters (pasted, or from an imported file) must not make
// the dialog taller than the screen, with 确定 and 取消 beyond its edge.
TEST_F(ScriptDialogsTest, AVeryLongMessageKeepsTheButtonsOnTheScreen) {
  start("confirm('确定删除《' + 'A'.repeat(20000) + '》吗？此操作不可撤销。')");
  GtkWidget* shown = dialog();
  ASSERT_NE(shown, nullptr);
  int height = 0;
  gtk_widget_get_preferred_height(shown, nullptr, &height);
  EXPECT_LE(height, 600);
  // The message is all there, to be scrolled through.
  EXPECT_EQ(std::string(gtk_label_get_text(message_label(shown))).size(), 20000u + 48u);
  press(shown, GDK_KEY_Escape);
  ASSERT_TRUE(run_until([this] { return title() == "answer:false"; })) << title();
}

TEST_F(ScriptDialogsTest, AWindowClosedUnderAnOpenDialogLeavesNothingWaiting) {
  start("confirm('删除？')");
  ASSERT_NE(dialog(), nullptr);
  gtk_widget_destroy(window_);
  window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  // The dialog went with its window.
  GList* toplevels = gtk_window_list_toplevels();
  for (GList* item = toplevels; item != nullptr; item = item->next) {
    EXPECT_FALSE(GTK_IS_DIALOG(item->data));
  }
  g_list_free(toplevels);
}

}  // namespace
}  // namespace inkmeadow::platform
