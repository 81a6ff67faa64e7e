/*
 * Shows the page's alert, confirm, prompt and leave-page questions as GTK dialogs in the program's
 * theme, and gives WebKit the author's answer. handle_script_dialogs connects on_script_dialog to
 * a view; each question becomes a modal dialog built by make_script_dialog, with a PendingDialog
 * attached that holds a reference to WebKit's dialog and a weak pointer to the view. The GTK
 * dialog's "response" and "destroy" handlers both go through answer, which acts only once and then
 * closes WebKit's dialog so the page goes on. dismiss_dialogs_over cancels each visible dialog
 * over a window, which answers a page's question as a cancel.
 */
#include "platform/script_dialogs.h"

#include <cstdio>
#include <memory>
#include <vector>

namespace inkmeadow::platform {

namespace {

// Shown in place of the page's own text for a leave-page question.
constexpr const char* kLeavePageMessage = "确定要离开此页面吗？";
// A long message wraps at about this many characters.
constexpr int kMessageWidthChars = 46;
// A longer message scrolls within this height (logical pixels): the buttons
// stay on the screen whatever the page asks (a question holding a title of
// thousands of characters).
constexpr int kMessageMaxHeight = 360;

// One look for the dialogs in each theme, in the page's own colours.
void install_dialog_styles() {
  // The rules go to the default screen once per process; later dialogs pick them up through their
  // theme class.
  static bool installed = false;
  if (installed) return;
  installed = true;
  // Builds one theme's rules: paper is the background as RGB bytes, ink the text colour and line
  // the border colour, both as CSS colour strings; the suggested-action colours are the same in
  // both themes.
  const auto rules = [](const char* theme, RgbColour paper, const char* ink, const char* line) {
    char css[1024];
    std::snprintf(css, sizeof css,
                  "dialog.inkmeadow-%s, dialog.inkmeadow-%s .dialog-action-area {"
                  " background-color: #%02x%02x%02x; color: %s; }"
                  "dialog.inkmeadow-%s label { color: %s; }"
                  "dialog.inkmeadow-%s button { background-image: none; box-shadow: none;"
                  " text-shadow: none; background-color: transparent; color: %s;"
                  " border: 1px solid %s; border-radius: 6px; padding: 4px 18px; }"
                  "dialog.inkmeadow-%s button.suggested-action { background-color: #bf5f44;"
                  " border-color: #95442f; color: #ffffff; }"
                  "dialog.inkmeadow-%s entry { background-image: none; color: %s;"
                  " background-color: transparent; border: 1px solid %s; }",
                  theme, theme, paper.red, paper.green, paper.blue, ink, theme, ink, theme, ink,
                  line, theme, theme, ink, line);
    return std::string(css);
  };
  // The page's --page, --ink and --line of each theme.
  const std::string css =
      rules("light", page_background(WindowTheme::kLight), "#292724", "#ded9cf") +
      rules("dark", page_background(WindowTheme::kDark), "#eee9e2", "#4a4641");
  GtkCssProvider* provider = gtk_css_provider_new();
  gtk_css_provider_load_from_data(provider, css.c_str(), -1, nullptr);
  // The screen keeps its own reference to the provider, so dropping ours below leaves the rules in
  // force.
  gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(provider),
                                            GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  g_object_unref(provider);
}

// One open dialog of the page: answered once, by a button, Enter, Esc or the
// dialog's end (its window closing under it).
struct PendingDialog {
  // Referenced in on_script_dialog and released in forget, so it stays valid while the GTK dialog
  // is open.
  WebKitScriptDialog* script_dialog;
  WebKitWebView* view;  // cleared by GObject when the view goes first
  bool answered = false;
};

// ok is true only for GTK_RESPONSE_OK; any other response, and a destroy without one, answers as a
// cancel (confirm false, prompt null). Only the first call takes effect, since both the response
// and the destroy handlers reach here.
void answer(PendingDialog& pending, GtkWidget* dialog, bool ok) {
  if (pending.answered) return;
  pending.answered = true;
  WebKitScriptDialog* script_dialog = pending.script_dialog;
  switch (webkit_script_dialog_get_dialog_type(script_dialog)) {
    case WEBKIT_SCRIPT_DIALOG_CONFIRM:
    case WEBKIT_SCRIPT_DIALOG_BEFORE_UNLOAD_CONFIRM:
      webkit_script_dialog_confirm_set_confirmed(script_dialog, ok);
      break;
    case WEBKIT_SCRIPT_DIALOG_PROMPT:
      // Left unset, the page's prompt() answers null.
      if (ok) {
        // A prompt's dialog carries the entry make_script_dialog packed, so the lookup is not null
        // here.
        webkit_script_dialog_prompt_set_text(script_dialog,
                                             gtk_entry_get_text(script_dialog_entry(dialog)));
      }
      break;
    case WEBKIT_SCRIPT_DIALOG_ALERT:
      break;
  }
  // A view already gone has no page left to answer.
  if (pending.view != nullptr) webkit_script_dialog_close(script_dialog);
}

// Destroy notify of the dialog's "inkmeadow-pending" data. The weak pointer is removed first while
// the view lives, so GObject does not later write into the freed PendingDialog.
void forget(gpointer data) {
  auto* pending = static_cast<PendingDialog*>(data);
  if (pending->view != nullptr) {
    g_object_remove_weak_pointer(G_OBJECT(pending->view),
                                 reinterpret_cast<gpointer*>(&pending->view));
  }
  webkit_script_dialog_unref(pending->script_dialog);
  delete pending;
}

// Owned by the "script-dialog" connection and deleted by its closure's destroy notify.
struct Handler {
  std::function<WindowTheme()> theme;
  bool own_under_automation;
};

gboolean on_script_dialog(WebKitWebView* view, WebKitScriptDialog* script_dialog, gpointer data) {
  const auto* handler = static_cast<const Handler*>(data);
  // Returning FALSE leaves the dialog to WebKit's other handlers, so a view driven by WebDriver
  // keeps the driver's handling unless the shell asked for these dialogs.
  if (webkit_web_view_is_controlled_by_automation(view) && !handler->own_under_automation) {
    return FALSE;
  }
  // Confirm and leave-page questions both take the confirm layout, with 取消 and 确定.
  ScriptDialogKind kind = ScriptDialogKind::kConfirm;
  std::string message = webkit_script_dialog_get_message(script_dialog);
  std::string default_text;
  switch (webkit_script_dialog_get_dialog_type(script_dialog)) {
    case WEBKIT_SCRIPT_DIALOG_ALERT:
      kind = ScriptDialogKind::kAlert;
      break;
    case WEBKIT_SCRIPT_DIALOG_CONFIRM:
      break;
    case WEBKIT_SCRIPT_DIALOG_BEFORE_UNLOAD_CONFIRM:
      message = kLeavePageMessage;
      break;
    case WEBKIT_SCRIPT_DIALOG_PROMPT:
      kind = ScriptDialogKind::kPrompt;
      default_text = webkit_script_dialog_prompt_get_default_text(script_dialog);
      break;
  }
  GtkWidget* toplevel = gtk_widget_get_toplevel(GTK_WIDGET(view));
  // A view not yet in a window gets a dialog centred on the screen instead.
  GtkWindow* parent = GTK_IS_WINDOW(toplevel) ? GTK_WINDOW(toplevel) : nullptr;
  GtkWidget* dialog = make_script_dialog(parent, kind, message, default_text, handler->theme());

  // Keeping a reference and returning TRUE makes WebKit wait for webkit_script_dialog_close, which
  // answer calls.
  auto* pending = new PendingDialog{webkit_script_dialog_ref(script_dialog), view};
  g_object_add_weak_pointer(G_OBJECT(view), reinterpret_cast<gpointer*>(&pending->view));
  g_object_set_data_full(G_OBJECT(dialog), "inkmeadow-pending", pending, forget);
  g_signal_connect(dialog, "response", G_CALLBACK(+[](GtkDialog* self, int response, gpointer) {
                     auto* pending = static_cast<PendingDialog*>(
                         g_object_get_data(G_OBJECT(self), "inkmeadow-pending"));
                     answer(*pending, GTK_WIDGET(self), response == GTK_RESPONSE_OK);
                     // answer has marked the dialog answered, so the destroy that follows does not
                     // answer again.
                     gtk_widget_destroy(GTK_WIDGET(self));
                   }),
                   nullptr);
  // Destroyed unanswered (its window closed under it): the page hears 取消.
  g_signal_connect(dialog, "destroy", G_CALLBACK(+[](GtkWidget* self, gpointer) {
                     auto* pending = static_cast<PendingDialog*>(
                         g_object_get_data(G_OBJECT(self), "inkmeadow-pending"));
                     // Also reached after a response; the answered flag makes the call do nothing
                     // then.
                     if (pending != nullptr) answer(*pending, self, false);
                   }),
                   nullptr);
  gtk_widget_show_all(dialog);
  // TRUE: WebKit shows no dialog of its own.
  return TRUE;
}

}  // namespace

GtkWidget* make_script_dialog(GtkWindow* parent, ScriptDialogKind kind, const std::string& message,
                              const std::string& default_text, WindowTheme theme) {
  install_dialog_styles();
  GtkWidget* dialog = gtk_dialog_new();
  GtkWindow* window = GTK_WINDOW(dialog);
  gtk_window_set_title(window, kScriptDialogTitle);
  if (parent != nullptr) {
    gtk_window_set_transient_for(window, parent);
    // Closing the parent destroys the dialog, whose destroy handler then answers the question as a
    // cancel.
    gtk_window_set_destroy_with_parent(window, TRUE);
    gtk_window_set_position(window, GTK_WIN_POS_CENTER_ON_PARENT);
  } else {
    gtk_window_set_position(window, GTK_WIN_POS_CENTER);
  }
  gtk_window_set_modal(window, TRUE);
  gtk_window_set_resizable(window, FALSE);
  gtk_window_set_skip_taskbar_hint(window, TRUE);
  gtk_style_context_add_class(gtk_widget_get_style_context(dialog),
                              theme == WindowTheme::kDark ? "inkmeadow-dark" : "inkmeadow-light");

  GtkWidget* content = gtk_dialog_get_content_area(GTK_DIALOG(dialog));
  gtk_container_set_border_width(GTK_CONTAINER(content), 18);
  gtk_box_set_spacing(GTK_BOX(content), 14);
  GtkWidget* label = gtk_label_new(message.c_str());
  gtk_label_set_line_wrap(GTK_LABEL(label), TRUE);
  gtk_label_set_line_wrap_mode(GTK_LABEL(label), PANGO_WRAP_WORD_CHAR);
  gtk_label_set_max_width_chars(GTK_LABEL(label), kMessageWidthChars);
  gtk_label_set_xalign(GTK_LABEL(label), 0);
  gtk_label_set_yalign(GTK_LABEL(label), 0);
  GtkWidget* scroller = gtk_scrolled_window_new(nullptr, nullptr);
  // Propagating natural sizes makes the scroller as large as the label, up to the max content
  // height, rather than its own small minimum.
  gtk_scrolled_window_set_propagate_natural_width(GTK_SCROLLED_WINDOW(scroller), TRUE);
  gtk_scrolled_window_set_propagate_natural_height(GTK_SCROLLED_WINDOW(scroller), TRUE);
  gtk_scrolled_window_set_max_content_height(GTK_SCROLLED_WINDOW(scroller), kMessageMaxHeight);
  gtk_container_add(GTK_CONTAINER(scroller), label);
  gtk_box_pack_start(GTK_BOX(content), scroller, FALSE, FALSE, 0);
  // A scroll bar only for a message that needs one: its least height would
  // leave a gap under a short message.
  int width = 0;
  int height = 0;
  gtk_widget_show(label);  // a hidden widget measures nothing
  gtk_widget_get_preferred_width(label, nullptr, &width);
  gtk_widget_get_preferred_height_for_width(label, width, nullptr, &height);
  // The label's natural width, bounded by the 46-character cap, gives its wrapped height: a
  // message 900 px high at that width exceeds 360, gets a vertical bar and shows 360 px at a time;
  // one 60 px high gets no bar and the scroller fits it.
  gtk_scrolled_window_set_policy(
      GTK_SCROLLED_WINDOW(scroller), GTK_POLICY_NEVER,
      height > kMessageMaxHeight ? GTK_POLICY_AUTOMATIC : GTK_POLICY_NEVER);

  GtkWidget* entry = nullptr;
  if (kind == ScriptDialogKind::kPrompt) {
    entry = gtk_entry_new();
    gtk_entry_set_text(GTK_ENTRY(entry), default_text.c_str());
    gtk_entry_set_activates_default(GTK_ENTRY(entry), TRUE);
    gtk_box_pack_start(GTK_BOX(content), entry, FALSE, FALSE, 0);
  }
  // Set for every kind, nullptr except for a prompt, so script_dialog_entry returns null for
  // alerts and confirms.
  g_object_set_data(G_OBJECT(dialog), "inkmeadow-entry", entry);

  // An alert's answer carries no value, so it offers only 确定.
  if (kind != ScriptDialogKind::kAlert) {
    gtk_dialog_add_button(GTK_DIALOG(dialog), kCancelLabel, GTK_RESPONSE_CANCEL);
  }
  GtkWidget* ok = gtk_dialog_add_button(GTK_DIALOG(dialog), kOkLabel, GTK_RESPONSE_OK);
  gtk_style_context_add_class(gtk_widget_get_style_context(ok), "suggested-action");
  // Enter in the prompt's entry activates this default, answering with the entry's text.
  gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
  // Enter goes to the focused widget first: 确定 (or the prompt's entry,
  // which passes it on to 确定) holds the focus.
  gtk_widget_grab_focus(entry != nullptr ? entry : ok);
  return dialog;
}

GtkEntry* script_dialog_entry(GtkWidget* dialog) {
  // Null for a dialog without the key and for one that is not a prompt.
  auto* entry = static_cast<GtkWidget*>(g_object_get_data(G_OBJECT(dialog), "inkmeadow-entry"));
  return entry != nullptr ? GTK_ENTRY(entry) : nullptr;
}

void handle_script_dialogs(WebKitWebView* view, std::function<WindowTheme()> theme,
                           bool own_under_automation) {
  // Freed by the closure's destroy notify when the handler is disconnected or the view is
  // finalized.
  auto* handler = new Handler{std::move(theme), own_under_automation};
  g_signal_connect_data(
      view, "script-dialog", G_CALLBACK(on_script_dialog), handler,
      +[](gpointer data, GClosure*) { delete static_cast<Handler*>(data); },
      static_cast<GConnectFlags>(0));
}

void dismiss_dialogs_over(GtkWindow* window) {
  // Found first: an answer destroys its dialog.
  std::vector<GtkWidget*> open;
  GList* toplevels = gtk_window_list_toplevels();
  for (GList* node = toplevels; node != nullptr; node = node->next) {
    auto* dialog = static_cast<GtkWindow*>(node->data);
    if (GTK_IS_DIALOG(dialog) && gtk_window_get_transient_for(dialog) == window &&
        gtk_widget_get_visible(GTK_WIDGET(dialog))) {
      // Referenced so each dialog stays valid while its response destroys it; the toplevel list
      // holds no references of its own.
      open.push_back(GTK_WIDGET(g_object_ref(dialog)));
    }
  }
  g_list_free(toplevels);
  for (GtkWidget* dialog : open) {
    // Every visible dialog over the window gets the cancel response, not only the page's; a script
    // dialog answers its question as a cancel and destroys itself.
    gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
    g_object_unref(dialog);
  }
}

}  // namespace inkmeadow::platform
