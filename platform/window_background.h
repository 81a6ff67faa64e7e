// The window's own background: what shows until the page paints its first
// frame (and wherever it has not painted yet, as while the window grows).
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "frame/window_theme.h"

namespace inkmeadow::platform {

// The theme the system's scheme asks for, as the web view answers the page's
// "prefers-color-scheme": dark when GTK is asked for a theme's dark variant or
// its theme is a "-dark" one.
WindowTheme system_theme(GtkWidget* window);

// Paints the top-level `window` and its web view `view` in `theme`'s page
// background. Called again, it replaces the colour.
void paint_window_background(GtkWidget* window, WebKitWebView* view, WindowTheme theme);

}  // namespace inkmeadow::platform
