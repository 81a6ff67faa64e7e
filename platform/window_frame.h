// Moving and resizing an undecorated window: the page asks for a move drag, and
// a thin frame around the web view lets the pointer resize the window.
#pragma once

#include <gtk/gtk.h>

namespace inkmeadow::platform {

// Starts moving the window with the pointer, as a press on a title bar would.
void begin_move_drag(GtkWindow* window);

// Gives an undecorated window a resize frame of its own.
void install_resize_frame(GtkWindow* window);

}  // namespace inkmeadow::platform
