#include "platform/navigation_policy.h"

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

}  // namespace

void keep_navigation_in_app(WebKitWebView* view) {
  g_signal_connect(view, "decide-policy", G_CALLBACK(refuse_foreign_navigation), nullptr);
}

}  // namespace inkmeadow::platform
