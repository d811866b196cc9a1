// libcurl, opened when the first remote board needs it rather than linked into
// the game: loading it and the thirty libraries it pulls in costs a tenth of the
// game's start, and a board kept on this machine never uses it. The functions
// are looked up by name from the library's Debian soname; the signatures come
// from curl's own header, so a mismatch is a compile error.
#pragma once

#ifndef CURL_DISABLE_TYPECHECK
#define CURL_DISABLE_TYPECHECK  // calls go through the pointers below, not the checking macros
#endif
#include <curl/curl.h>

#include <optional>
#include <string>

namespace cloud {

// The file opened: Debian's libcurl4 (the ABI has been 4 since 2006).
inline constexpr const char* kCurlLibraryFile = "libcurl.so.4";
inline constexpr const char* kCurlPackage = "libcurl4";

struct CurlLibrary {
  decltype(&::curl_global_init) global_init = nullptr;
  decltype(&::curl_easy_init) easy_init = nullptr;
  decltype(&::curl_easy_setopt) easy_setopt = nullptr;
  decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
  decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
  decltype(&::curl_easy_strerror) easy_strerror = nullptr;
  decltype(&::curl_multi_init) multi_init = nullptr;
  decltype(&::curl_multi_add_handle) multi_add_handle = nullptr;
  decltype(&::curl_multi_remove_handle) multi_remove_handle = nullptr;
  decltype(&::curl_multi_perform) multi_perform = nullptr;
  decltype(&::curl_multi_poll) multi_poll = nullptr;
  decltype(&::curl_multi_wakeup) multi_wakeup = nullptr;
  decltype(&::curl_multi_info_read) multi_info_read = nullptr;
  decltype(&::curl_multi_cleanup) multi_cleanup = nullptr;
  decltype(&::curl_slist_append) slist_append = nullptr;
  decltype(&::curl_slist_free_all) slist_free_all = nullptr;

  // Opens `file` and finds every function above; nothing (and `why` says what is
  // missing, with the package to install) when the file or a function is not there.
  // The library stays loaded for the rest of the process.
  static std::optional<CurlLibrary> open(const char* file, std::string* why);
};

// The process's libcurl, opened and globally initialised on the first call
// (thread-safe); null when it cannot be, and `why` (when given) says why on
// every call.
const CurlLibrary* curlLibrary(std::string* why = nullptr);

}  // namespace cloud
