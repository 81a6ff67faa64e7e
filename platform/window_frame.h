// Moving and resizing an undecorated window: the page asks for a move drag, and
// thin invisible strips over the edges of the web view let the pointer resize
// the window, so the page still fills the whole window.
#pragma once

#include <gtk/gtk.h>

namespace inkmeadow::platform {

// Starts moving the window with the pointer, as a press on a title bar would.
void begin_move_drag(GtkWindow* window);

// Puts `content` into the undecorated `window` under a resize frame of its own.
void add_with_resize_frame(GtkWindow* window, GtkWidget* content);

}  // namespace inkmeadow::platform
