// The page's alert, confirm and prompt as the program's own dialogs: modal to
// its window, titled with the program's name, the page's message, buttons in
// Chinese (确定 / 取消), Enter for 确定 and Esc for 取消. The page still waits
// for the author's answer as it always does (window.confirm returns it).
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <functional>
#include <string>

#include "frame/window_theme.h"

namespace inkmeadow::platform {

inline constexpr const char* kScriptDialogTitle = "Inkmeadow";
inline constexpr const char* kOkLabel = "确定";
inline constexpr const char* kCancelLabel = "取消";

enum class ScriptDialogKind { kAlert, kConfirm, kPrompt };

// The dialog for one of the page's dialogs, not yet shown: a 确定 button
// (GTK_RESPONSE_OK, the default and the focus) and, but for an alert, a 取消
// button (GTK_RESPONSE_CANCEL); a prompt has an entry holding `default_text`
// whose Enter answers 确定. Esc answers GTK_RESPONSE_DELETE_EVENT, which counts
// as 取消. Coloured as the page's `theme`.
GtkWidget* make_script_dialog(GtkWindow* parent, ScriptDialogKind kind, const std::string& message,
                              const std::string& default_text, WindowTheme theme);

// The entry of a prompt made by make_script_dialog (nullptr for the others).
GtkEntry* script_dialog_entry(GtkWidget* dialog);

// Answers `view`'s script dialogs with the program's own dialogs, coloured as
// `theme()` says at the time. A view controlled by WebDriver keeps WebKit's own
// dialog, the one the driver can read and answer, unless
// `own_under_automation`.
void handle_script_dialogs(WebKitWebView* view, std::function<WindowTheme()> theme,
                           bool own_under_automation);

// Answers every dialog still open over `window` with 取消: the page's
// questions of handle_script_dialogs (an alert is just closed) and WebKit's
// own file chooser and print dialog. A window under a modal dialog gets no
// close request from GTK, and a page waiting for an answer runs nothing else,
// not even the storing of its last change before its window closes.
void dismiss_dialogs_over(GtkWindow* window);

}  // namespace inkmeadow::platform
