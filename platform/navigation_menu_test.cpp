// The page's context menu in a real WebKit view under the program's
// navigation policy, opened by a right click as the author opens it: on the
// page's background it offers nothing (WebKit's own menu there is Back,
// Forward, Stop and Reload, and Reload would start the page afresh, dropping a
// preview not yet confirmed), and in an editable text it keeps the editing
// items without the browser's navigation.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/navigation_policy.h"
#include "platform/testing/web_view_wait.h"

namespace inkmeadow::platform {
namespace {

using testing::run_until;

class NavigationMenuTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(gtk_init_check(nullptr, nullptr)); }

  void SetUp() override {
    window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(window_), 800, 600);
    view_ = WEBKIT_WEB_VIEW(webkit_web_view_new());
    gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
    keep_navigation_in_app(view_);
    // Connected after the program's own handler: sees the menu it leaves,
    // and never shows it.
    g_signal_connect(view_, "context-menu", G_CALLBACK(record_menu), this);
    gtk_widget_show_all(window_);
    webkit_web_view_load_html(view_,
                              "<title>ready</title><body style='margin:0'>"
                              "<div contenteditable style='position:absolute;left:400px;top:0;"
                              "width:400px;height:600px'>墨甸</div></body>",
                              "app://localhost/");
    ASSERT_TRUE(run_until([this] { return title() == "ready"; })) << "the page did not load";
  }

  void TearDown() override { gtk_widget_destroy(window_); }

  std::string title() const { return testing::page_title(view_); }

  static gboolean record_menu(WebKitWebView*, WebKitContextMenu* menu, GdkEvent*,
                              WebKitHitTestResult*, gpointer self) {
    std::vector<WebKitContextMenuAction> actions;
    for (GList* node = webkit_context_menu_get_items(menu); node != nullptr; node = node->next) {
      actions.push_back(webkit_context_menu_item_get_stock_action(
          static_cast<WebKitContextMenuItem*>(node->data)));
    }
    static_cast<NavigationMenuTest*>(self)->shown_ = actions;
    return TRUE;
  }

  // A right button press and release at (x, y) of the view.
  void right_click(double x, double y) {
    GdkWindow* target = gtk_widget_get_window(GTK_WIDGET(view_));
    GdkDevice* pointer =
        gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default()));
    for (const GdkEventType type : {GDK_BUTTON_PRESS, GDK_BUTTON_RELEASE}) {
      GdkEvent* event = gdk_event_new(type);
      event->button.window = GDK_WINDOW(g_object_ref(target));
      event->button.send_event = TRUE;
      event->button.time = GDK_CURRENT_TIME;
      event->button.x = x;
      event->button.y = y;
      event->button.button = GDK_BUTTON_SECONDARY;
      gdk_event_set_device(event, pointer);
      gtk_main_do_event(event);
      gdk_event_free(event);
    }
  }

  // Whether the page asked for a menu, and is done with the click: a menu it
  // would show reaches `record_menu`; one the program left empty is never shown.
  void settle() {
    run_until([] { return false; }, 2);
  }

  GtkWidget* window_ = nullptr;
  WebKitWebView* view_ = nullptr;
  std::optional<std::vector<WebKitContextMenuAction>> shown_;
};

TEST_F(NavigationMenuTest, TheBackgroundOffersNoMenuAndTextKeepsItsEditingItems) {
  right_click(600, 300);
  ASSERT_TRUE(run_until([this] { return shown_.has_value(); })) << "no menu over the text";
  const auto editing = *shown_;
  EXPECT_NE(std::find(editing.begin(), editing.end(), WEBKIT_CONTEXT_MENU_ACTION_PASTE),
            editing.end());
  for (const auto action : editing) {
    EXPECT_NE(action, WEBKIT_CONTEXT_MENU_ACTION_RELOAD);
    EXPECT_NE(action, WEBKIT_CONTEXT_MENU_ACTION_GO_BACK);
  }
  EXPECT_NE(editing.front(), WEBKIT_CONTEXT_MENU_ACTION_NO_ACTION) << "a leading separator";
  EXPECT_NE(editing.back(), WEBKIT_CONTEXT_MENU_ACTION_NO_ACTION) << "a trailing separator";

  shown_.reset();
  right_click(100, 300);
  settle();
  EXPECT_FALSE(shown_.has_value()) << "a menu of " << shown_->size() << " items on the background";
}

}  // namespace
}  // namespace inkmeadow::platform
