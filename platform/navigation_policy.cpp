#include "platform/navigation_policy.h"

#include <vector>

#include "platform/app_scheme.h"
#include "platform/downloads.h"

namespace inkmeadow::platform {

namespace {

gboolean refuse_foreign_navigation(WebKitWebView*, WebKitPolicyDecision* decision,
                                   WebKitPolicyDecisionType type, gpointer) {
  switch (type) {
    case WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION: {
      auto* action = webkit_navigation_policy_decision_get_navigation_action(
          WEBKIT_NAVIGATION_POLICY_DECISION(decision));
      const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
      if (is_app_uri(uri)) return FALSE;
      // A frame showing a document the page wrote into it; it has the page's
      // origin and policy. Without it a print page never loads.
      if (is_srcdoc_uri(uri)) return FALSE;
      // The page's own object URLs are saved as files, never shown.
      if (is_app_blob_uri(uri)) {
        webkit_policy_decision_download(decision);
        return TRUE;
      }
      webkit_policy_decision_ignore(decision);
      return TRUE;
    }
    case WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION:
      webkit_policy_decision_ignore(decision);
      return TRUE;
    default:
      return FALSE;
  }
}

// The browser's navigation items of the page's context menu. Back, Forward
// and Stop have nothing to do in the program's one page, and Reload would
// start the program's page afresh, dropping a preview not yet confirmed and
// a generation under way; the links and frames they would open elsewhere are
// refused anyway.
bool is_navigation_item(WebKitContextMenuItem* item) {
  switch (webkit_context_menu_item_get_stock_action(item)) {
    case WEBKIT_CONTEXT_MENU_ACTION_GO_BACK:
    case WEBKIT_CONTEXT_MENU_ACTION_GO_FORWARD:
    case WEBKIT_CONTEXT_MENU_ACTION_STOP:
    case WEBKIT_CONTEXT_MENU_ACTION_RELOAD:
    case WEBKIT_CONTEXT_MENU_ACTION_OPEN_LINK:
    case WEBKIT_CONTEXT_MENU_ACTION_OPEN_LINK_IN_NEW_WINDOW:
    case WEBKIT_CONTEXT_MENU_ACTION_OPEN_IMAGE_IN_NEW_WINDOW:
    case WEBKIT_CONTEXT_MENU_ACTION_OPEN_FRAME_IN_NEW_WINDOW:
    case WEBKIT_CONTEXT_MENU_ACTION_OPEN_VIDEO_IN_NEW_WINDOW:
    case WEBKIT_CONTEXT_MENU_ACTION_OPEN_AUDIO_IN_NEW_WINDOW:
      return true;
    default:
      return false;
  }
}

// Leaves the editing items (cut, copy, paste, input methods, …) and shows no
// menu when nothing is left.
gboolean drop_navigation_items(WebKitWebView*, WebKitContextMenu* menu, GdkEvent*,
                               WebKitHitTestResult*, gpointer) {
  std::vector<WebKitContextMenuItem*> dropped;
  bool separator_due = false;  // a separator follows an item kept
  WebKitContextMenuItem* pending_separator = nullptr;
  for (GList* node = webkit_context_menu_get_items(menu); node != nullptr; node = node->next) {
    auto* item = static_cast<WebKitContextMenuItem*>(node->data);
    if (webkit_context_menu_item_is_separator(item)) {
      // Kept only between two items kept.
      if (separator_due && pending_separator == nullptr) {
        pending_separator = item;
      } else {
        dropped.push_back(item);
      }
    } else if (is_navigation_item(item)) {
      dropped.push_back(item);
    } else {
      separator_due = true;
      pending_separator = nullptr;
    }
  }
  if (pending_separator != nullptr) dropped.push_back(pending_separator);
  for (auto* item : dropped) webkit_context_menu_remove(menu, item);
  return webkit_context_menu_get_n_items(menu) == 0;
}

}  // namespace

void keep_navigation_in_app(WebKitWebView* view) {
  g_signal_connect(view, "decide-policy", G_CALLBACK(refuse_foreign_navigation), nullptr);
  g_signal_connect(view, "context-menu", G_CALLBACK(drop_navigation_items), nullptr);
}

}  // namespace inkmeadow::platform
