#include "platform/downloads.h"

#include <cstring>
#include <filesystem>
#include <string>

#include "platform/app_scheme.h"
#include "platform/download_names.h"

namespace inkmeadow::platform {

namespace {

std::filesystem::path downloads_folder() {
  const char* folder = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD);
  return folder != nullptr ? folder : g_get_home_dir();
}

gboolean decide_destination(WebKitDownload* download, const char* suggested, gpointer) {
  const std::filesystem::path folder = downloads_folder();
  g_mkdir_with_parents(folder.c_str(), 0700);
  const std::filesystem::path target =
      unique_download_path(folder, suggested != nullptr ? suggested : "");
  gchar* uri = g_filename_to_uri(target.c_str(), nullptr, nullptr);
  if (uri == nullptr) {
    webkit_download_cancel(download);
    return TRUE;
  }
  webkit_download_set_allow_overwrite(download, FALSE);
  webkit_download_set_destination(download, uri);
  g_free(uri);
  return TRUE;
}

void report_failure(WebKitDownload* download, GError* error, gpointer) {
  const char* destination = webkit_download_get_destination(download);
  g_printerr("download to %s failed: %s\n", destination != nullptr ? destination : "(none)",
             error != nullptr ? error->message : "unknown error");
}

void on_download_started(WebKitWebContext*, WebKitDownload* download, gpointer) {
  g_signal_connect(download, "decide-destination", G_CALLBACK(decide_destination), nullptr);
  g_signal_connect(download, "failed", G_CALLBACK(report_failure), nullptr);
}

}  // namespace

bool is_app_blob_uri(const char* uri) {
  constexpr const char* kBlob = "blob:";
  if (uri == nullptr || std::strncmp(uri, kBlob, std::strlen(kBlob)) != 0) return false;
  const char* inner = uri + std::strlen(kBlob);
  const std::size_t origin_length = std::strlen(kAppOrigin);
  return std::strncmp(inner, kAppOrigin, origin_length) == 0 && inner[origin_length] == '/';
}

void save_downloads_to_user_folder(WebKitWebContext* web_context) {
  g_signal_connect(web_context, "download-started", G_CALLBACK(on_download_started), nullptr);
}

}  // namespace inkmeadow::platform
