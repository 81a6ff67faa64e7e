#include "platform/window_frame.h"

#include <optional>

namespace inkmeadow::platform {

namespace {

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
  if (!left && !right && !top && !bottom) return std::nullopt;
  const bool near_left = x < kCornerReach;
  const bool near_right = x >= width - kCornerReach;
  const bool near_top = y < kCornerReach;
  const bool near_bottom = y >= height - kCornerReach;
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

bool is_maximized(GtkWidget* widget) { return gtk_window_is_maximized(GTK_WINDOW(widget)); }

gboolean on_motion(GtkWidget* widget, GdkEventMotion* event, gpointer) {
  auto edge = is_maximized(widget) ? std::nullopt : edge_at(widget, event->x, event->y);
  auto* cursor = gdk_cursor_new_from_name(gtk_widget_get_display(widget), cursor_name(edge));
  gdk_window_set_cursor(gtk_widget_get_window(widget), cursor);
  if (cursor != nullptr) g_object_unref(cursor);
  return FALSE;
}

gboolean on_press(GtkWidget* widget, GdkEventButton* event, gpointer) {
  if (event->button != GDK_BUTTON_PRIMARY || event->type != GDK_BUTTON_PRESS) return FALSE;
  if (is_maximized(widget)) return FALSE;
  auto edge = edge_at(widget, event->x, event->y);
  if (!edge) return FALSE;
  gtk_window_begin_resize_drag(GTK_WINDOW(widget), *edge, static_cast<gint>(event->button),
                               static_cast<gint>(event->x_root), static_cast<gint>(event->y_root),
                               event->time);
  return TRUE;
}

// The frame disappears while the window is maximised.
gboolean on_state(GtkWidget* widget, GdkEventWindowState* event, gpointer) {
  const bool maximized = (event->new_window_state & GDK_WINDOW_STATE_MAXIMIZED) != 0;
  gtk_container_set_border_width(GTK_CONTAINER(widget), maximized ? 0 : kFrameWidth);
  return FALSE;
}

}  // namespace

void begin_move_drag(GtkWindow* window) {
  gint x = 0;
  gint y = 0;
  gdk_device_get_position(pointer_device(window), nullptr, &x, &y);
  gtk_window_begin_move_drag(window, GDK_BUTTON_PRIMARY, x, y, GDK_CURRENT_TIME);
}

void install_resize_frame(GtkWindow* window) {
  auto* widget = GTK_WIDGET(window);
  gtk_container_set_border_width(GTK_CONTAINER(window), kFrameWidth);
  gtk_widget_add_events(widget, GDK_POINTER_MOTION_MASK | GDK_BUTTON_PRESS_MASK);
  g_signal_connect(widget, "motion-notify-event", G_CALLBACK(on_motion), nullptr);
  g_signal_connect(widget, "button-press-event", G_CALLBACK(on_press), nullptr);
  g_signal_connect(widget, "window-state-event", G_CALLBACK(on_state), nullptr);
  // The frame takes the page's paper colour.
  auto* css = gtk_css_provider_new();
  gtk_css_provider_load_from_data(css, "window { background-color: #f5f2eb; }", -1, nullptr);
  gtk_style_context_add_provider(gtk_widget_get_style_context(widget), GTK_STYLE_PROVIDER(css),
                                 GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  g_object_unref(css);
}

}  // namespace inkmeadow::platform
