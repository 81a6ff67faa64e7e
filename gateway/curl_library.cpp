#include "gateway/curl_library.h"

#include <dlfcn.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace inkmeadow::gateway {

namespace {

// The soname the program is built against (libcurl's ABI 4).
constexpr const char* kLibraryName = "libcurl.so.4";

template <typename Function>
void resolve(void* library, const char* name, Function& slot) {
  void* symbol = dlsym(library, name);
  if (symbol == nullptr) {
    throw std::runtime_error(std::string("the HTTP library ") + kLibraryName + " lacks " + name);
  }
  slot = reinterpret_cast<Function>(symbol);
}

CurlLibrary load() {
  // Kept loaded for the rest of the process.
  void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    const char* cause = dlerror();
    throw std::runtime_error(std::string("cannot load the HTTP library ") + kLibraryName + ": " +
                             (cause != nullptr ? cause : "unknown error"));
  }
  CurlLibrary api{};
  decltype(&::curl_global_init) global_init = nullptr;
  resolve(library, "curl_global_init", global_init);
  resolve(library, "curl_easy_init", api.easy_init);
  resolve(library, "curl_easy_setopt", api.easy_setopt);
  resolve(library, "curl_easy_cleanup", api.easy_cleanup);
  resolve(library, "curl_easy_strerror", api.easy_strerror);
  resolve(library, "curl_multi_init", api.multi_init);
  resolve(library, "curl_multi_add_handle", api.multi_add_handle);
  resolve(library, "curl_multi_remove_handle", api.multi_remove_handle);
  resolve(library, "curl_multi_perform", api.multi_perform);
  resolve(library, "curl_multi_poll", api.multi_poll);
  resolve(library, "curl_multi_wakeup", api.multi_wakeup);
  resolve(library, "curl_multi_info_read", api.multi_info_read);
  resolve(library, "curl_multi_cleanup", api.multi_cleanup);
  resolve(library, "curl_slist_append", api.slist_append);
  resolve(library, "curl_slist_free_all", api.slist_free_all);
  resolve(library, "curl_url", api.url);
  resolve(library, "curl_url_set", api.url_set);
  resolve(library, "curl_url_get", api.url_get);
  resolve(library, "curl_url_cleanup", api.url_cleanup);
  resolve(library, "curl_url_strerror", api.url_strerror);
  resolve(library, "curl_free", api.free);
  if (const CURLcode code = global_init(CURL_GLOBAL_DEFAULT); code != CURLE_OK) {
    throw std::runtime_error(std::string("cannot initialise the HTTP library: ") +
                             api.easy_strerror(code));
  }
  return api;
}

}  // namespace

const CurlLibrary& curl() {
  // Loaded once; a failed load keeps its cause, given again on every call.
  struct Loaded {
    std::optional<CurlLibrary> api;
    std::string failure;
  };
  static const Loaded loaded = []() -> Loaded {
    try {
      return {load(), {}};
    } catch (const std::runtime_error& error) {
      return {std::nullopt, error.what()};
    }
  }();
  if (!loaded.api) throw std::runtime_error(loaded.failure);
  return *loaded.api;
}

}  // namespace inkmeadow::gateway
