// Opening libcurl at first use.
#include "services/cloud/CurlLibrary.h"

#include <dlfcn.h>

#include <mutex>

namespace cloud {

namespace {

// Loads libcurl at run time and hands out one shared table of its functions. curlLibrary() is the
// way in: its first call opens the library, fills a CurlLibrary through find(), then runs curl's
// global initialisation, and later calls return that same result. A failure at any of these steps
// leaves no table, only a text that says why.
template <class Fn>
bool find(void* handle, const char* name, Fn& out, const char* file, std::string* why) {
  out = reinterpret_cast<Fn>(::dlsym(handle, name));
  if (out) return true;
  if (why) *why = std::string(file) + " has no " + name + " (libcurl 7.68 or later is needed)";
  return false;
}

}  // namespace

std::optional<CurlLibrary> CurlLibrary::open(const char* file, std::string* why) {
  // Local: its symbols stay out of the game's namespace, found only through these pointers.
  void* handle = ::dlopen(file, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    // dlerror() clears its message as it returns it, so it is called once and the result kept; it
    // may also return null.
    const char* reason = ::dlerror();
    if (why)
      *why = std::string("cannot load ") + file + " (" + (reason ? reason : "unknown reason") + "); install the " +
             kCurlPackage + " package";
    return std::nullopt;
  }
  CurlLibrary lib;
  // The chain stops at the first name not found, so `why` names that one and the members after it
  // stay null. Such a half-filled table is never returned.
  const bool complete = find(handle, "curl_global_init", lib.global_init, file, why) &&
                        find(handle, "curl_easy_init", lib.easy_init, file, why) &&
                        find(handle, "curl_easy_setopt", lib.easy_setopt, file, why) &&
                        find(handle, "curl_easy_getinfo", lib.easy_getinfo, file, why) &&
                        find(handle, "curl_easy_cleanup", lib.easy_cleanup, file, why) &&
                        find(handle, "curl_easy_strerror", lib.easy_strerror, file, why) &&
                        find(handle, "curl_multi_init", lib.multi_init, file, why) &&
                        find(handle, "curl_multi_add_handle", lib.multi_add_handle, file, why) &&
                        find(handle, "curl_multi_remove_handle", lib.multi_remove_handle, file, why) &&
                        find(handle, "curl_multi_perform", lib.multi_perform, file, why) &&
                        find(handle, "curl_multi_poll", lib.multi_poll, file, why) &&
                        find(handle, "curl_multi_wakeup", lib.multi_wakeup, file, why) &&
                        find(handle, "curl_multi_info_read", lib.multi_info_read, file, why) &&
                        find(handle, "curl_multi_cleanup", lib.multi_cleanup, file, why) &&
                        find(handle, "curl_slist_append", lib.slist_append, file, why) &&
                        find(handle, "curl_slist_free_all", lib.slist_free_all, file, why);
  if (!complete) {
    ::dlclose(handle);
    return std::nullopt;
  }
  // Never closed: easy handles and the global state live until the process ends.
  return lib;
}

// Both outcomes are final: after a failed first call, later calls do not try again. The returned
// pointer refers to a static object, so callers must not free it.
const CurlLibrary* curlLibrary(std::string* why) {
  static std::once_flag once;
  static std::optional<CurlLibrary> library;
  static std::string failure;
  std::call_once(once, [] {
    library = CurlLibrary::open(kCurlLibraryFile, &failure);
    if (library && library->global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
      failure = std::string(kCurlLibraryFile) + " could not start (curl_global_init failed)";
      library.reset();
    }
  });
  // `failure` is written only inside call_once, which has finished before a caller gets here, so
  // it can be read without a lock.
  if (!library && why) *why = failure;
  return library ? &*library : nullptr;
}

}  // namespace cloud
