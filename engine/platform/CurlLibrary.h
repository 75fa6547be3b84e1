#pragma once
// libcurl, loaded when the first web request is made instead of with the
// program: linking it pulls in some two dozen libraries (TLS, Kerberos,
// LDAP, SSH, ...) whose loading and set-up cost about 9 ms of every start,
// while most sessions make no web request at all. The few calls the web
// client makes are looked up once; when the library cannot be loaded, get()
// says so with one log line and every request fails as a network error.
#define CURL_DISABLE_TYPECHECK 1
#include <curl/curl.h>

namespace engine {

struct CurlLibrary {
  CURLcode (*global_init)(long flags);
  CURL* (*easy_init)();
  CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
  CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
  void (*easy_cleanup)(CURL*);
  const char* (*easy_strerror)(CURLcode);
  CURLM* (*multi_init)();
  CURLMcode (*multi_cleanup)(CURLM*);
  CURLMcode (*multi_add_handle)(CURLM*, CURL*);
  CURLMcode (*multi_remove_handle)(CURLM*, CURL*);
  CURLMcode (*multi_perform)(CURLM*, int*);
  CURLMsg* (*multi_info_read)(CURLM*, int*);
  CURLMcode (*multi_poll)(CURLM*, struct curl_waitfd*, unsigned int, int, int*);

  // The library, loaded and initialised on the first call; null when it
  // could not be (logged once).
  static const CurlLibrary* get();
};

}  // namespace engine
