#include "platform/downloads.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "frame/command.h"
#include "frame/os_error.h"
#include "platform/app_scheme.h"
#include "platform/download_names.h"

namespace inkmeadow::platform {

namespace {

constexpr const char* kDownloadsKey = "inkmeadow-downloads";

// The downloads of a web context: where they go, and those under way (each
// held until it has finished) with a file in the folder.
struct Downloads {
  const AppHandle* app;
  std::set<WebKitDownload*> under_way;
  ~Downloads() {
    for (WebKitDownload* download : under_way) g_object_unref(download);
  }
};

// Why a download was not saved, as the system words it, when the program
// itself stopped it: WebKit reports such a download as cancelled by the user.
constexpr const char* kCauseKey = "inkmeadow-download-cause";

void refuse(WebKitDownload* download, const std::string& cause) {
  g_object_set_data_full(G_OBJECT(download), kCauseKey, g_strdup(cause.c_str()), g_free);
  webkit_download_cancel(download);
}

gboolean decide_destination(WebKitDownload* download, const char* suggested, gpointer data) {
  auto* downloads = static_cast<Downloads*>(data);
  std::filesystem::path folder;
  try {
    folder = download_folder(*downloads->app);
  } catch (const std::exception& error) {
    refuse(download, error.what());
    return TRUE;
  }
  if (g_mkdir_with_parents(folder.c_str(), 0700) != 0) {
    refuse(download, os_error_text(errno));
    return TRUE;
  }
  const std::filesystem::path target =
      unique_download_path(folder, suggested != nullptr ? suggested : "");
  GError* error = nullptr;
  gchar* uri = g_filename_to_uri(target.c_str(), nullptr, &error);
  if (uri == nullptr) {
    refuse(download, error->message);
    g_error_free(error);
    return TRUE;
  }
  webkit_download_set_allow_overwrite(download, FALSE);
  webkit_download_set_destination(download, uri);
  g_free(uri);
  if (downloads->under_way.insert(download).second) g_object_ref(download);
  return TRUE;
}

void forget_finished(WebKitDownload* download, gpointer data) {
  if (static_cast<Downloads*>(data)->under_way.erase(download) > 0) g_object_unref(download);
}

// Marks a download that failed: "finished" follows "failed" too.
constexpr const char* kFailedKey = "inkmeadow-download-failed";

// The address the page downloaded (its object URL), by which it knows the file.
std::string source_uri(WebKitDownload* download) {
  WebKitURIRequest* request = webkit_download_get_request(download);
  const char* uri = request != nullptr ? webkit_uri_request_get_uri(request) : nullptr;
  return uri != nullptr ? uri : "";
}

// Dispatches the window event `name` with `detail` in the page that started
// the download.
void tell_page(WebKitDownload* download, const char* name, const Json& detail) {
  WebKitWebView* view = webkit_download_get_web_view(download);
  if (view == nullptr) return;
  const std::string script =
      std::string("window.dispatchEvent(new CustomEvent(\"") + name +
      "\", { detail: " + detail.dump(-1, ' ', false, Json::error_handler_t::replace) + " }))";
  webkit_web_view_evaluate_javascript(view, script.c_str(), -1, nullptr, nullptr, nullptr, nullptr,
                                      nullptr);
}

// Tells the page where a finished download was saved, as the event
// "inkmeadow:download-saved" whose detail holds the path as the user reads it
// and the address that was downloaded.
void announce_saved(WebKitDownload* download, gpointer) {
  if (g_object_get_data(G_OBJECT(download), kFailedKey) != nullptr) return;
  const char* destination = webkit_download_get_destination(download);
  if (destination == nullptr) return;
  gchar* path = g_filename_from_uri(destination, nullptr, nullptr);
  if (path == nullptr) return;
  gchar* shown = g_filename_display_name(path);
  const Json detail = {{"path", std::string(shown)}, {"uri", source_uri(download)}};
  g_free(shown);
  g_free(path);
  tell_page(download, "inkmeadow:download-saved", detail);
}

// Why the file of `download` could not be written to `path`, as the system
// words it. WebKit says only that it stopped ("Load request cancelled") when
// it cannot open or write the file, so the folder is looked at: one that takes
// no new file, a disk without room for the whole file; else a write error.
std::string write_failure_cause(WebKitDownload* download, const std::filesystem::path& path) {
  const std::filesystem::path folder = path.parent_path();
  if (::access(folder.c_str(), W_OK | X_OK) != 0) return os_error_text(errno);
  WebKitURIResponse* response = webkit_download_get_response(download);
  const std::uint64_t size =
      response != nullptr ? webkit_uri_response_get_content_length(response) : 0;
  struct statvfs disk {};
  if (::statvfs(folder.c_str(), &disk) == 0 &&
      static_cast<std::uint64_t>(disk.f_bavail) * disk.f_frsize < size) {
    return os_error_text(ENOSPC);
  }
  return os_error_text(EIO);
}

// A download that was not saved: the error output and the page (the event
// "inkmeadow:download-failed" with the address and the reason) are told.
void report_failure(WebKitDownload* download, GError* error, gpointer) {
  g_object_set_data(G_OBJECT(download), kFailedKey, GINT_TO_POINTER(1));
  const char* destination = webkit_download_get_destination(download);
  std::string reason = error != nullptr ? error->message : "unknown error";
  gchar* path =
      destination != nullptr ? g_filename_from_uri(destination, nullptr, nullptr) : nullptr;
  if (const auto* cause =
          static_cast<const char*>(g_object_get_data(G_OBJECT(download), kCauseKey))) {
    reason = cause;
  } else if (path != nullptr && error != nullptr &&
             g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED)) {
    reason = write_failure_cause(download, path);
  }
  g_free(path);
  g_printerr("download to %s failed: %s (%s)\n", destination != nullptr ? destination : "(none)",
             reason.c_str(), error != nullptr ? error->message : "no error");
  tell_page(download, "inkmeadow:download-failed",
            {{"uri", source_uri(download)}, {"error", reason}});
}

void on_download_started(WebKitWebContext*, WebKitDownload* download, gpointer downloads) {
  g_signal_connect(download, "decide-destination", G_CALLBACK(decide_destination), downloads);
  g_signal_connect(download, "failed", G_CALLBACK(report_failure), nullptr);
  g_signal_connect(download, "finished", G_CALLBACK(announce_saved), nullptr);
  g_signal_connect(download, "finished", G_CALLBACK(forget_finished), downloads);
}

}  // namespace

bool is_app_blob_uri(const char* uri) {
  constexpr const char* kBlob = "blob:";
  if (uri == nullptr || std::strncmp(uri, kBlob, std::strlen(kBlob)) != 0) return false;
  const char* inner = uri + std::strlen(kBlob);
  const std::size_t origin_length = std::strlen(kAppOrigin);
  return std::strncmp(inner, kAppOrigin, origin_length) == 0 && inner[origin_length] == '/';
}

void save_downloads_to_user_folder(WebKitWebContext* web_context, const AppHandle& app) {
  auto* downloads = new Downloads{&app, {}};
  g_object_set_data_full(
      G_OBJECT(web_context), kDownloadsKey, downloads,
      +[](gpointer data) { delete static_cast<Downloads*>(data); });
  g_signal_connect(web_context, "download-started", G_CALLBACK(on_download_started), downloads);
}

void discard_unfinished_downloads(WebKitWebContext* web_context) {
  auto* downloads =
      static_cast<Downloads*>(g_object_get_data(G_OBJECT(web_context), kDownloadsKey));
  if (downloads == nullptr) return;
  // Taken first: a cancel may report the end of its download at once.
  const std::set<WebKitDownload*> unfinished = std::move(downloads->under_way);
  downloads->under_way.clear();
  for (WebKitDownload* download : unfinished) {
    const char* destination = webkit_download_get_destination(download);
    gchar* path =
        destination != nullptr ? g_filename_from_uri(destination, nullptr, nullptr) : nullptr;
    webkit_download_cancel(download);
    if (path != nullptr) {
      // The file itself or WebKit's "<name>.wkdownload", as it writes it.
      std::error_code ignored;
      std::filesystem::remove(path, ignored);
      std::filesystem::remove(std::string(path) + ".wkdownload", ignored);
      g_free(path);
    }
    g_object_unref(download);
  }
}

}  // namespace inkmeadow::platform
