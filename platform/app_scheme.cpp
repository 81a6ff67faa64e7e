#include "platform/app_scheme.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "frame/isolated_profile.h"

namespace inkmeadow::platform {

namespace {

void finish(WebKitURISchemeRequest* request, const AppContext& context, int status,
            const std::string& mime_type, std::string body) {
  auto* bytes = g_bytes_new(body.data(), body.size());
  auto* stream = g_memory_input_stream_new_from_bytes(bytes);
  auto* response = webkit_uri_scheme_response_new(stream, static_cast<gint64>(body.size()));
  webkit_uri_scheme_response_set_status(response, status, nullptr);
  webkit_uri_scheme_response_set_content_type(response, mime_type.c_str());
  // nosniff only takes effect with Content-Type in the same header map.
  auto* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Content-Type", mime_type.c_str());
  soup_message_headers_append(headers, "Content-Security-Policy", context.csp_header().c_str());
  soup_message_headers_append(headers, "X-Content-Type-Options", "nosniff");
  soup_message_headers_append(headers, "Cache-Control", "no-store");
  webkit_uri_scheme_response_set_http_headers(response, headers);
  webkit_uri_scheme_request_finish_with_response(request, response);
  g_object_unref(response);
  g_object_unref(stream);
  g_bytes_unref(bytes);
}

void answer(WebKitURISchemeRequest* request, const AppContext& context) {
  if (!is_app_uri(webkit_uri_scheme_request_get_uri(request))) {
    finish(request, context, 404, "text/plain; charset=utf-8", "not found");
    return;
  }
  std::string path = webkit_uri_scheme_request_get_path(request);
  if (path.empty() || path == "/") path = "/index.html";
  auto asset = context.asset(path);
  if (!asset) {
    finish(request, context, 404, "text/plain; charset=utf-8", "not found");
    return;
  }
  finish(request, context, 200, asset->mime_type, std::move(asset->bytes));
}

// The end-to-end tests look at the window before the page paints: while the
// file named by INKMEADOW_TEST_PAGE_GATE exists (at most a minute), the page's
// requests wait. Only a program under a test identifier listens.
bool page_held_for_tests(const AppContext& context) {
  const char* gate = std::getenv("INKMEADOW_TEST_PAGE_GATE");
  return gate != nullptr && is_isolated_test_identifier(context.identifier) &&
         std::filesystem::exists(gate);
}

struct HeldRequest {
  WebKitURISchemeRequest* request;
  const AppContext* context;
  gint64 until;
};

void hold_until_gate_opens(WebKitURISchemeRequest* request, const AppContext& context) {
  auto* held = new HeldRequest{WEBKIT_URI_SCHEME_REQUEST(g_object_ref(request)), &context,
                               g_get_monotonic_time() + 60 * G_USEC_PER_SEC};
  g_timeout_add(
      20,
      +[](gpointer data) -> gboolean {
        auto* held = static_cast<HeldRequest*>(data);
        if (page_held_for_tests(*held->context) && g_get_monotonic_time() < held->until) {
          return G_SOURCE_CONTINUE;
        }
        answer(held->request, *held->context);
        g_object_unref(held->request);
        delete held;
        return G_SOURCE_REMOVE;
      },
      held);
}

void serve(WebKitURISchemeRequest* request, gpointer user_data) {
  const auto& context = *static_cast<const AppContext*>(user_data);
  if (page_held_for_tests(context)) {
    hold_until_gate_opens(request, context);
    return;
  }
  answer(request, context);
}

}  // namespace

bool is_app_uri(const char* uri) {
  if (uri == nullptr) return false;
  const std::size_t origin_length = std::strlen(kAppOrigin);
  if (std::strncmp(uri, kAppOrigin, origin_length) != 0) return false;
  const char next = uri[origin_length];
  return next == '\0' || next == '/' || next == '?' || next == '#';
}

void register_app_scheme(WebKitWebContext* web_context, const AppContext& context) {
  webkit_web_context_register_uri_scheme(web_context, kAppScheme, serve,
                                         const_cast<AppContext*>(&context), nullptr);
  auto* security = webkit_web_context_get_security_manager(web_context);
  webkit_security_manager_register_uri_scheme_as_secure(security, kAppScheme);
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, kAppScheme);
}

}  // namespace inkmeadow::platform
