#include "platform/app_scheme.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "frame/isolated_profile.h"
#include "frame/task_runtime.h"

namespace inkmeadow::platform {

namespace {

// The body goes to WebKit as it is, without a copy.
void finish(WebKitURISchemeRequest* request, const std::string& csp, int status,
            const std::string& mime_type, std::string body) {
  auto* owned = new std::string(std::move(body));
  auto* bytes = g_bytes_new_with_free_func(
      owned->data(), owned->size(), [](gpointer data) { delete static_cast<std::string*>(data); },
      owned);
  auto* stream = g_memory_input_stream_new_from_bytes(bytes);
  auto* response = webkit_uri_scheme_response_new(stream, static_cast<gint64>(owned->size()));
  webkit_uri_scheme_response_set_status(response, status, nullptr);
  webkit_uri_scheme_response_set_content_type(response, mime_type.c_str());
  // nosniff only takes effect with Content-Type in the same header map.
  auto* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Content-Type", mime_type.c_str());
  soup_message_headers_append(headers, "Content-Security-Policy", csp.c_str());
  soup_message_headers_append(headers, "X-Content-Type-Options", "nosniff");
  soup_message_headers_append(headers, "Cache-Control", "no-store");
  webkit_uri_scheme_response_set_http_headers(response, headers);
  webkit_uri_scheme_request_finish_with_response(request, response);
  g_object_unref(response);
  g_object_unref(stream);
  g_bytes_unref(bytes);
}

void not_found(WebKitURISchemeRequest* request, const std::string& csp) {
  finish(request, csp, 404, "text/plain; charset=utf-8", "not found");
}

// The page's files, decompressed ahead on the task runtime while the web
// process starts. Decompressed at a request, a large file held the window's
// thread 10-70 ms under load (most of it the first touch of fresh memory),
// and the page's calls and frames with it; handed over from here, it is
// answered at once. Each is handed over once: a later request (a reload)
// decompresses anew, and a file asked for before it was ready is not kept.
// The few the page never asks for (the export worker, the importers: about
// 0.3 MB) stay.
class PrefetchedAssets {
 public:
  void fill(const std::vector<EmbeddedAsset>& assets) {
    for (const auto& entry : assets) {
      {
        std::lock_guard lock(mutex_);
        if (taken_.contains(entry.path)) continue;
      }
      auto body = decompress_asset(entry);
      std::lock_guard lock(mutex_);
      if (body && !taken_.contains(entry.path)) ready_.emplace(entry.path, std::move(*body));
    }
    std::lock_guard lock(mutex_);
    filled_ = true;
    taken_.clear();
  }

  std::optional<AssetBody> take(std::string_view path) {
    std::lock_guard lock(mutex_);
    // Only while filling: the paths asked for, whatever the page asks, are
    // not kept longer.
    if (!filled_) taken_.emplace(path);
    auto found = ready_.find(path);
    if (found == ready_.end()) return std::nullopt;
    AssetBody body = std::move(found->second);
    ready_.erase(found);
    return body;
  }

 private:
  std::mutex mutex_;
  std::map<std::string, AssetBody, std::less<>> ready_;
  std::set<std::string, std::less<>> taken_;
  bool filled_ = false;
};

struct Scheme {
  const AppContext* context;
  std::shared_ptr<PrefetchedAssets> prefetched;
};

void answer(WebKitURISchemeRequest* request, Scheme& scheme) {
  const AppContext& context = *scheme.context;
  const std::string csp = context.csp_header();
  if (!is_app_uri(webkit_uri_scheme_request_get_uri(request)) || context.assets == nullptr) {
    not_found(request, csp);
    return;
  }
  std::string path = webkit_uri_scheme_request_get_path(request);
  if (path.empty() || path == "/") path = "/index.html";
  auto asset = scheme.prefetched->take(path);
  if (!asset) asset = embedded_asset(*context.assets, path);
  if (!asset) {
    not_found(request, csp);
    return;
  }
  finish(request, csp, 200, asset->mime_type, std::move(asset->bytes));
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
  Scheme* scheme;
  gint64 until;
};

void hold_until_gate_opens(WebKitURISchemeRequest* request, Scheme& scheme) {
  auto* held = new HeldRequest{WEBKIT_URI_SCHEME_REQUEST(g_object_ref(request)), &scheme,
                               g_get_monotonic_time() + 60 * G_USEC_PER_SEC};
  g_timeout_add(
      20,
      +[](gpointer data) -> gboolean {
        auto* held = static_cast<HeldRequest*>(data);
        if (page_held_for_tests(*held->scheme->context) && g_get_monotonic_time() < held->until) {
          return G_SOURCE_CONTINUE;
        }
        answer(held->request, *held->scheme);
        g_object_unref(held->request);
        delete held;
        return G_SOURCE_REMOVE;
      },
      held);
}

void serve(WebKitURISchemeRequest* request, gpointer user_data) {
  auto& scheme = *static_cast<Scheme*>(user_data);
  if (page_held_for_tests(*scheme.context)) {
    hold_until_gate_opens(request, scheme);
    return;
  }
  answer(request, scheme);
}

}  // namespace

bool is_srcdoc_uri(const char* uri) {
  return uri != nullptr && std::strcmp(uri, "about:srcdoc") == 0;
}

bool is_app_uri(const char* uri) {
  if (uri == nullptr) return false;
  const std::size_t origin_length = std::strlen(kAppOrigin);
  if (std::strncmp(uri, kAppOrigin, origin_length) != 0) return false;
  const char next = uri[origin_length];
  return next == '\0' || next == '/' || next == '?' || next == '#';
}

void register_app_scheme(WebKitWebContext* web_context, const AppContext& context) {
  auto* scheme = new Scheme{&context, std::make_shared<PrefetchedAssets>()};
  if (context.assets != nullptr) {
    TaskRuntime::shared().spawn(
        [prefetched = scheme->prefetched, assets = context.assets] { prefetched->fill(*assets); });
  }
  webkit_web_context_register_uri_scheme(web_context, kAppScheme, serve, scheme,
                                         [](gpointer data) { delete static_cast<Scheme*>(data); });
  auto* security = webkit_web_context_get_security_manager(web_context);
  webkit_security_manager_register_uri_scheme_as_secure(security, kAppScheme);
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, kAppScheme);
}

}  // namespace inkmeadow::platform
