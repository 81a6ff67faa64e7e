// libcurl, loaded when the program first needs it (a model call, an update
// check, a URL to confirm) rather than at start: linked in, it and the dozen
// libraries it brings (TLS, LDAP, SSH, RTMP, ...) would be mapped and
// relocated before main(), on every start's path to the first window.
#pragma once

#include <curl/curl.h>

namespace inkmeadow::gateway {

// The libcurl functions the program calls, each as libcurl declares it.
struct CurlLibrary {
  decltype(&::curl_easy_init) easy_init;
  decltype(&::curl_easy_setopt) easy_setopt;
  decltype(&::curl_easy_cleanup) easy_cleanup;
  decltype(&::curl_easy_strerror) easy_strerror;
  decltype(&::curl_multi_init) multi_init;
  decltype(&::curl_multi_add_handle) multi_add_handle;
  decltype(&::curl_multi_remove_handle) multi_remove_handle;
  decltype(&::curl_multi_perform) multi_perform;
  decltype(&::curl_multi_poll) multi_poll;
  decltype(&::curl_multi_wakeup) multi_wakeup;
  decltype(&::curl_multi_info_read) multi_info_read;
  decltype(&::curl_multi_cleanup) multi_cleanup;
  decltype(&::curl_slist_append) slist_append;
  decltype(&::curl_slist_free_all) slist_free_all;
  decltype(&::curl_url) url;
  decltype(&::curl_url_set) url_set;
  decltype(&::curl_url_get) url_get;
  decltype(&::curl_url_cleanup) url_cleanup;
  decltype(&::curl_url_strerror) url_strerror;
  decltype(&::curl_free) free;
};

// libcurl, loaded and globally initialised on the first call (from any
// thread). Throws std::runtime_error naming the cause when it cannot be
// loaded, or lacks one of the functions; every later call throws the same.
const CurlLibrary& curl();

}  // namespace inkmeadow::gateway
