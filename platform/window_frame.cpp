/*
 * Lets the pointer move and resize an undecorated window. An overlay lays four invisible event
 * boxes along the content's edges. Each box maps the pointer's position to a window edge, shows a
 * matching resize cursor as the pointer moves, and starts the window manager's resize drag on a
 * primary press. A window-state handler hides the strips while the window is maximised, and edge
 * lookups answer no edge then as well. begin_move_drag starts a move from wherever the pointer is
 * now.
 */
#include "platform/window_frame.h"

#include <optional>

namespace inkmeadow::platform {

namespace {

// The strips are 5 px thick. A point within 16 px of a corner along a strip counts as that corner,
// so a diagonal resize has more to grab than a 5 by 5 square.
constexpr int kFrameWidth = 5;
constexpr int kCornerReach = 16;

GdkDevice* pointer_device(GtkWindow* window) {
  auto* display = gtk_widget_get_display(GTK_WIDGET(window));
  return gdk_seat_get_pointer(gdk_display_get_default_seat(display));
}

// The window edge under a point of the frame, if any.
std::optional<GdkWindowEdge> edge_at(GtkWidget* widget, double x, double y) {
  const int width = gtk_widget_get_allocated_width(widget);
  const int height = gtk_widget_get_allocated_height(widget);
  const bool left = x < kFrameWidth;
  const bool right = x >= width - kFrameWidth;
  const bool top = y < kFrameWidth;
  const bool bottom = y >= height - kFrameWidth;
  // Only points within 5 px of an edge answer an edge.
  if (!left && !right && !top && !bottom) return std::nullopt;
  const bool near_left = x < kCornerReach;
  const bool near_right = x >= width - kCornerReach;
  const bool near_top = y < kCornerReach;
  const bool near_bottom = y >= height - kCornerReach;
  // Corners are tested before sides. In an 800 px wide window, (10, 2) has top and near_left,
  // giving NORTH_WEST; (100, 2) gives NORTH; (797, 300) is right only and falls through to EAST.
  if ((top && near_left) || (left && near_top)) return GDK_WINDOW_EDGE_NORTH_WEST;
  if ((top && near_right) || (right && near_top)) return GDK_WINDOW_EDGE_NORTH_EAST;
  if ((bottom && near_left) || (left && near_bottom)) return GDK_WINDOW_EDGE_SOUTH_WEST;
  if ((bottom && near_right) || (right && near_bottom)) return GDK_WINDOW_EDGE_SOUTH_EAST;
  if (top) return GDK_WINDOW_EDGE_NORTH;
  if (bottom) return GDK_WINDOW_EDGE_SOUTH;
  if (left) return GDK_WINDOW_EDGE_WEST;
  return GDK_WINDOW_EDGE_EAST;
}

const char* cursor_name(std::optional<GdkWindowEdge> edge) {
  // With no edge the pointer gets the ordinary cursor back. The default case covers EAST.
  if (!edge) return "default";
  switch (*edge) {
    case GDK_WINDOW_EDGE_NORTH_WEST:
      return "nw-resize";
    case GDK_WINDOW_EDGE_NORTH_EAST:
      return "ne-resize";
    case GDK_WINDOW_EDGE_SOUTH_WEST:
      return "sw-resize";
    case GDK_WINDOW_EDGE_SOUTH_EAST:
      return "se-resize";
    case GDK_WINDOW_EDGE_NORTH:
      return "n-resize";
    case GDK_WINDOW_EDGE_SOUTH:
      return "s-resize";
    case GDK_WINDOW_EDGE_WEST:
      return "w-resize";
    default:
      return "e-resize";
  }
}

bool is_maximized(GtkWidget* window) { return gtk_window_is_maximized(GTK_WINDOW(window)); }

// The edge under an event on one of the frame's strips, in window coordinates.
std::optional<GdkWindowEdge> edge_of(GtkWidget* strip, double x, double y) {
  // Event coordinates are relative to the strip, so they are moved into the toplevel's, where
  // edge_at compares them with its full size; fractions are truncated.
  GtkWidget* window = gtk_widget_get_toplevel(strip);
  // A maximised window answers no edge, so it cannot be resized even before on_state has hidden
  // the strips.
  if (is_maximized(window)) return std::nullopt;
  int window_x = 0;
  int window_y = 0;
  gtk_widget_translate_coordinates(strip, window, static_cast<int>(x), static_cast<int>(y),
                                   &window_x, &window_y);
  return edge_at(window, window_x, window_y);
}

gboolean on_motion(GtkWidget* strip, GdkEventMotion* event, gpointer) {
  // A cursor theme without the name gives null. The window then takes its parent's cursor and the
  // unref is skipped. FALSE lets the motion go on to other handlers.
  auto* cursor = gdk_cursor_new_from_name(gtk_widget_get_display(strip),
                                          cursor_name(edge_of(strip, event->x, event->y)));
  gdk_window_set_cursor(gtk_widget_get_window(strip), cursor);
  if (cursor != nullptr) g_object_unref(cursor);
  return FALSE;
}

gboolean on_press(GtkWidget* strip, GdkEventButton* event, gpointer) {
  // Only a single press of the primary button counts; double and triple presses arrive with other
  // types and pass through.
  if (event->button != GDK_BUTTON_PRIMARY || event->type != GDK_BUTTON_PRESS) return FALSE;
  auto edge = edge_of(strip, event->x, event->y);
  if (!edge) return FALSE;
  // The root coordinates place the drag's start on the screen. Returning TRUE keeps the press from
  // reaching the content.
  gtk_window_begin_resize_drag(GTK_WINDOW(gtk_widget_get_toplevel(strip)), *edge,
                               static_cast<gint>(event->button), static_cast<gint>(event->x_root),
                               static_cast<gint>(event->y_root), event->time);
  return TRUE;
}

// A maximised window has no frame to pull.
gboolean on_state(GtkWidget*, GdkEventWindowState* event, gpointer overlay) {
  // The foreach visits the overlay's main child too, hence the event-box test; the overlay comes
  // as user data from add_with_resize_frame.
  const bool maximized = (event->new_window_state & GDK_WINDOW_STATE_MAXIMIZED) != 0;
  gtk_container_foreach(
      GTK_CONTAINER(overlay),
      +[](GtkWidget* child, gpointer shown) {
        if (GTK_IS_EVENT_BOX(child)) gtk_widget_set_visible(child, GPOINTER_TO_INT(shown));
      },
      GINT_TO_POINTER(!maximized));
  return FALSE;
}

// An invisible strip along one edge of the overlay that takes the pointer.
void add_strip(GtkOverlay* overlay, GtkAlign halign, GtkAlign valign) {
  auto* strip = gtk_event_box_new();
  gtk_widget_set_halign(strip, halign);
  gtk_widget_set_valign(strip, valign);
  // -1 keeps the natural length along the edge, and kFrameWidth sets the thickness across it. FILL
  // with START gives a full-width 5 px strip along the top.
  gtk_widget_set_size_request(strip, halign == GTK_ALIGN_FILL ? -1 : kFrameWidth,
                              valign == GTK_ALIGN_FILL ? -1 : kFrameWidth);
  // An event box only gets motion and press events when it asks for them.
  gtk_widget_add_events(strip, GDK_POINTER_MOTION_MASK | GDK_BUTTON_PRESS_MASK);
  g_signal_connect(strip, "motion-notify-event", G_CALLBACK(on_motion), nullptr);
  g_signal_connect(strip, "button-press-event", G_CALLBACK(on_press), nullptr);
  gtk_overlay_add_overlay(overlay, strip);
}

}  // namespace

void begin_move_drag(GtkWindow* window) {
  gint x = 0;
  gint y = 0;
  // No event is at hand, so the drag starts from the pointer's present root position at the
  // current time.
  gdk_device_get_position(pointer_device(window), nullptr, &x, &y);
  gtk_window_begin_move_drag(window, GDK_BUTTON_PRIMARY, x, y, GDK_CURRENT_TIME);
}

void add_with_resize_frame(GtkWindow* window, GtkWidget* content) {
  auto* overlay = gtk_overlay_new();
  gtk_container_add(GTK_CONTAINER(overlay), content);
  add_strip(GTK_OVERLAY(overlay), GTK_ALIGN_FILL, GTK_ALIGN_START);
  add_strip(GTK_OVERLAY(overlay), GTK_ALIGN_FILL, GTK_ALIGN_END);
  add_strip(GTK_OVERLAY(overlay), GTK_ALIGN_START, GTK_ALIGN_FILL);
  add_strip(GTK_OVERLAY(overlay), GTK_ALIGN_END, GTK_ALIGN_FILL);
  gtk_container_add(GTK_CONTAINER(window), overlay);
  // The window's state events reach on_state with the overlay, which holds the strips to show or
  // hide.
  g_signal_connect(window, "window-state-event", G_CALLBACK(on_state), overlay);
}

}  // namespace inkmeadow::platform
