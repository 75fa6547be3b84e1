/*
 * Opens libcurl with dlopen, fills a table of function pointers by symbol name and runs curl's
 * global initialisation. The outcome, table or null, is kept for the life of the process, so a
 * failed load is not tried again. Callers reach curl through this table, so they must check get()
 * for null before their first call.
 */
#include "engine/platform/CurlLibrary.h"

#include <dlfcn.h>

#include <mutex>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

// The pointer type comes from the field passed in, so a field whose signature differs from curl's
// still compiles and goes wrong only when called.
template <typename F>
bool bind(void* library, const char* name, F& function) {
  function = reinterpret_cast<F>(dlsym(library, name));
  return function != nullptr;
}

const CurlLibrary* load() {
  void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    const char* why = dlerror();
    Log::error("web", std::string("web requests are unavailable: libcurl could not be loaded: ") + (why ? why : "?"));
    return nullptr;
  }
  static CurlLibrary curl{};
  // The chain stops at the first missing symbol and leaves the later fields null, so the table is
  // handed out only when the whole chain succeeded.
  const bool complete =
      bind(library, "curl_global_init", curl.global_init) && bind(library, "curl_easy_init", curl.easy_init) &&
      bind(library, "curl_easy_setopt", curl.easy_setopt) && bind(library, "curl_easy_getinfo", curl.easy_getinfo) &&
      bind(library, "curl_easy_cleanup", curl.easy_cleanup) &&
      bind(library, "curl_easy_strerror", curl.easy_strerror) && bind(library, "curl_multi_init", curl.multi_init) &&
      bind(library, "curl_multi_cleanup", curl.multi_cleanup) &&
      bind(library, "curl_multi_add_handle", curl.multi_add_handle) &&
      bind(library, "curl_multi_remove_handle", curl.multi_remove_handle) &&
      bind(library, "curl_multi_perform", curl.multi_perform) &&
      bind(library, "curl_multi_info_read", curl.multi_info_read) && bind(library, "curl_multi_poll", curl.multi_poll);
  if (!complete) {
    Log::error("web", "web requests are unavailable: libcurl lacks a call the web client needs (7.66 or later)");
    return nullptr;
  }
  // The library stays loaded for the rest of the process.
  if (curl.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    Log::error("web", "web requests are unavailable: libcurl did not start");
    return nullptr;
  }
  return &curl;
}

}  // namespace

const CurlLibrary* CurlLibrary::get() {
  static std::once_flag once;
  static const CurlLibrary* loaded = nullptr;
  // Concurrent first callers wait here until load() has returned, so none sees a half-filled
  // table.
  std::call_once(once, [] { loaded = load(); });
  return loaded;
}

}  // namespace engine
