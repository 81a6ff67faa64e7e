/*
 * Picks light or dark from GTK's settings and the GTK_THEME variable. It paints that theme's page
 * background on the web view and, through a CSS provider kept on the window, on the window itself.
 */
#include "platform/window_background.h"

#include <cstdio>

namespace inkmeadow::platform {

namespace {

constexpr const char* kProviderKey = "inkmeadow-background";

// The window's own style provider, made on first use and kept with it.
GtkCssProvider* background_provider(GtkWidget* window) {
  // The provider lives on the window under kProviderKey, so repeated paints reload one provider
  // instead of stacking new ones; the window drops its reference when it is destroyed.
  auto* provider = static_cast<GtkCssProvider*>(g_object_get_data(G_OBJECT(window), kProviderKey));
  if (provider != nullptr) return provider;
  provider = gtk_css_provider_new();
  gtk_style_context_add_provider(gtk_widget_get_style_context(window), GTK_STYLE_PROVIDER(provider),
                                 GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  g_object_set_data_full(G_OBJECT(window), kProviderKey, provider, g_object_unref);
  return provider;
}

}  // namespace

WindowTheme system_theme(GtkWidget* window) {
  gboolean prefer_dark = FALSE;
  gchar* theme_name = nullptr;
  g_object_get(gtk_widget_get_settings(window), "gtk-application-prefer-dark-theme", &prefer_dark,
               "gtk-theme-name", &theme_name, nullptr);
  const bool dark_theme = theme_name != nullptr && g_str_has_suffix(theme_name, "-dark");
  g_free(theme_name);
  // GTK_THEME=name:variant, as a desktop session may set it.
  const char* forced = g_getenv("GTK_THEME");
  const bool forced_dark =
      forced != nullptr && (g_str_has_suffix(forced, ":dark") || g_str_has_suffix(forced, "-dark"));
  // Any one of the three is enough for dark: a theme named "Adwaita-dark" with no preference set
  // gives kDark.
  return prefer_dark || dark_theme || forced_dark ? WindowTheme::kDark : WindowTheme::kLight;
}

void paint_window_background(GtkWidget* window, WebKitWebView* view, WindowTheme theme) {
  const RgbColour colour = page_background(theme);
  // Scales 0–255 channels to GDK's 0–1 range, so 128 becomes about 0.502.
  const GdkRGBA rgba{colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0, 1.0};
  webkit_web_view_set_background_color(view, &rgba);
  // With six hex digits the rule is 37 characters, well within 64.
  char css[64];
  std::snprintf(css, sizeof css, "window { background-color: #%02x%02x%02x; }", colour.red,
                colour.green, colour.blue);
  // A length of -1 means NUL-terminated. Loading replaces the provider's earlier rule, which is
  // how a second call changes the colour.
  gtk_css_provider_load_from_data(background_provider(window), css, -1, nullptr);
}

}  // namespace inkmeadow::platform
