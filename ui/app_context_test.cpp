/*
 * Checks that build_app_context() yields the exact identity, window, policy header, permission
 * set, plugin settings, icon and assets expected, and that the updater plugin accepts the
 * compiled-in key. The tests link the isolated build, so they expect the test identifier and
 * create=false. page_colour_of() scans the embedded stylesheets so that the page's --page colours
 * can be compared with the backgrounds that page_background() gives for each WindowTheme.
 */
#include "ui/app_context.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "frame/testing/test_app.h"
#include "frame/window_theme.h"
#include "update/updater_plugin.h"

namespace inkmeadow {
namespace {

TEST(AppContext, DescribesTheOneUndecoratedWindow) {
  const AppContext context = build_app_context();
  EXPECT_EQ(context.product_name, "Inkmeadow");
  EXPECT_EQ(context.version, "1.4.5");
  ASSERT_EQ(context.windows.size(), 1u);
  const WindowConfig& main = context.windows.front();
  EXPECT_EQ(main.label, "main");
  EXPECT_EQ(main.title, "Inkmeadow · AI 小说写作桌面助手");
  EXPECT_EQ(main.width, 1280);
  EXPECT_EQ(main.height, 760);
  EXPECT_EQ(main.min_width, 1100);
  EXPECT_EQ(main.min_height, 650);
  EXPECT_TRUE(main.center);
  EXPECT_FALSE(main.decorations);
  // The tests link the isolated build, whose setup hook opens the window.
  EXPECT_EQ(context.identifier, "com.inkmeadow.desktop.qv1btest");
  EXPECT_FALSE(main.create);
}

// Pins the whole joined header, so reordering the csp entries or changing the separator fails
// here.
TEST(AppContext, SendsTheSixPolicyDirectives) {
  EXPECT_EQ(build_app_context().csp_header(),
            "connect-src ipc: http://ipc.localhost https: http://127.0.0.1:* http://localhost:* "
            "http://[::1]:*; default-src 'self' customprotocol: asset:; font-src 'self' data:; "
            "img-src 'self' asset: http://asset.localhost blob: data:; script-src 'self'; "
            "style-src 'self' 'unsafe-inline'");
}

TEST(AppContext, GrantsTheDocumentedCommandsOnly) {
  const AppContext context = build_app_context();
  // 105 is the total of all grant() calls. Adding or removing any command requires changing this
  // count.
  EXPECT_EQ(context.permissions.size(), 105u);
  for (const char* command :
       {"load", "execute", "select", "close", "stage", "store_document", "stop"}) {
    EXPECT_TRUE(context.permits("sql", command)) << command;
  }
  for (const char* command : {"minimize", "toggle_maximize", "internal_toggle_maximize", "close",
                              "start_dragging", "set_theme"}) {
    EXPECT_TRUE(context.permits("window", command)) << command;
  }
  // Refused: the update client's own commands, other window actions, and the
  // application's own commands, which do not go through the list at all.
  for (auto [module, command] : std::initializer_list<std::pair<const char*, const char*>>{
           {"updater", "check"},
           {"updater", "download_and_install"},
           {"window", "set_size"},
           {"window", "set_decorations"},
           {"sql", "load_extension"},
           {"app", "generate_text"},
       }) {
    // Each refused pair is printed as "module|command" when it fails, matching the stored key
    // form.
    EXPECT_FALSE(context.permits(module, command)) << module << "|" << command;
  }
}

TEST(AppContext, CarriesThePluginSettings) {
  const AppContext context = build_app_context();
  EXPECT_EQ(context.plugins["sql"]["preload"], Json::array({"sqlite:inkmeadow.db"}));
  // Only the length of the key text is checked.
  EXPECT_EQ(context.plugins["updater"]["pubkey"].get<std::string>().size(), 152u);
  EXPECT_EQ(context.plugins["updater"]["windows"]["installMode"], "passive");
}

TEST(AppContext, ServesTheEmbeddedPageDecompressed) {
  const AppContext context = build_app_context();
  const auto page = embedded_asset(*context.assets, "/index.html");
  ASSERT_TRUE(page.has_value());
  EXPECT_EQ(page->mime_type, "text/html; charset=utf-8");
  EXPECT_NE(page->bytes.find("<html lang=\"zh-CN\">"), std::string::npos);
  EXPECT_NE(page->bytes.find("<div id=\"root\"></div>"), std::string::npos);
  EXPECT_FALSE(embedded_asset(*context.assets, "/missing.js").has_value());
  // A path without its leading slash is not found, because lookup compares exactly.
  EXPECT_FALSE(embedded_asset(*context.assets, "index.html").has_value());
  // Every entry must decompress to exactly its recorded size, which catches a size field that
  // disagrees with the compressed bytes.
  for (const auto& entry : *context.assets) {
    const auto body = embedded_asset(*context.assets, entry.path);
    ASSERT_TRUE(body.has_value()) << entry.path;
    EXPECT_EQ(body->bytes.size(), entry.size) << entry.path;
  }
}

// The `--page` colour that the embedded stylesheets declare under `selector`
// ("" when none does).
std::string page_colour_of(const AppContext& context, const std::string& selector) {
  for (const auto& entry : *context.assets) {
    if (!entry.path.ends_with(".css")) continue;
    const std::string css = embedded_asset(*context.assets, entry.path)->bytes;
    // Looks for the selector immediately followed by "{", so a space before the brace would not be
    // found.
    const auto rule = css.find(selector + "{");
    if (rule == std::string::npos) continue;
    const auto end = css.find('}', rule);
    // The declaration counts only when it lies before the rule's closing brace. Otherwise the scan
    // moves on to the next stylesheet.
    const auto declaration = css.find("--page:", rule);
    // Skips the 7 characters of "--page:" and takes the next 7, enough for a "#rrggbb" value.
    if (declaration < end) return css.substr(declaration + 7, 7);
  }
  return "";
}

std::string hex(RgbColour colour) {
  char text[8];
  // Writes two lower-case hex digits per channel, so the stylesheets must use the same form for
  // the comparison to hold.
  std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
  return text;
}

TEST(AppContext, WindowOpensInThePagesOwnBackground) {
  const AppContext context = build_app_context();
  // The light background must equal --page under :root, and the dark one must equal --page under
  // :root[data-theme=dark].
  EXPECT_EQ(page_colour_of(context, ":root"), hex(page_background(WindowTheme::kLight)));
  EXPECT_EQ(page_colour_of(context, ":root[data-theme=dark]"),
            hex(page_background(WindowTheme::kDark)));
}

TEST(AppContext, HasA32PixelIcon) {
  const AppContext context = build_app_context();
  EXPECT_EQ(context.icon_width, 32);
  EXPECT_EQ(context.icon_height, 32);
  // 32 × 32 pixels × 4 bytes = 4096.
  ASSERT_EQ(context.icon_rgba.size(), 4096u);
  // Transparent corners, opaque centre.
  EXPECT_EQ(static_cast<unsigned char>(context.icon_rgba[3]), 0);
  // Byte 3 is the alpha of the top-left pixel. (16 × 32 + 16) × 4 + 3 = 2115 is the alpha of the
  // pixel at row 16, column 16.
  EXPECT_EQ(static_cast<unsigned char>(context.icon_rgba[(16 * 32 + 16) * 4 + 3]), 255);
}

TEST(UpdaterPlugin, AcceptsTheCompiledInKeyAndRefusesOthers) {
  testing::TestApp test;
  const AppContext context = build_app_context();
  auto plugin = build_updater_plugin();
  EXPECT_EQ(plugin->name(), "updater");
  EXPECT_NO_THROW(plugin->setup(test.app(), context.plugins["updater"]));
  // A different pubkey text, and a settings object with no pubkey at all, must both make setup
  // throw CommandError.
  EXPECT_THROW(plugin->setup(test.app(), Json{{"pubkey", "bm90IGEga2V5"}}), CommandError);
  EXPECT_THROW(plugin->setup(test.app(), Json::object()), CommandError);
}

}  // namespace
}  // namespace inkmeadow
