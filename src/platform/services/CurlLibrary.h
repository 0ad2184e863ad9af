#pragma once
// libcurl, opened at the first HTTPS fetch instead of linked: most runs never fetch, and a
// linked libcurl would load it and the dozens of libraries it pulls in into every run (and
// keep the game from starting where it is missing). The code compiles against the -dev
// headers for the types and constants; the few functions the fetch calls are looked up into
// a table.
//
// Contract: shared() opens "libcurl.so.4" once per process, at its first call, from whichever
// thread makes it (the fetch runs on a worker; C++ runs the initialisation of a function's
// static once, other callers waiting for it), and starts the library there (curl's global
// initialisation, which is not itself safe to race). Where the library or one of its
// functions is missing or it does not start, available() is false and error() says which in
// one line: the caller reports that as the failure of its transfer and the game carries on.
// The library stays loaded until the process ends.

#include <curl/curl.h>

#include <string>

#include "platform/services/SharedLibrary.h"

namespace dg {

// The functions of libcurl the fetch calls, under their C names.
struct CurlFunctions {
  decltype(&curl_global_init) globalInit = nullptr;
  decltype(&curl_easy_init) easyInit = nullptr;
  decltype(&curl_easy_setopt) easySetopt = nullptr;
  decltype(&curl_easy_perform) easyPerform = nullptr;
  decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
  decltype(&curl_easy_strerror) easyStrerror = nullptr;
  decltype(&curl_easy_cleanup) easyCleanup = nullptr;
};

class CurlLibrary : public FunctionTable<CurlFunctions> {
 public:
  static constexpr const char* kFileName = "libcurl.so.4";

  // The process's libcurl, opened and started at the first call.
  static const CurlLibrary& shared();

  // Opens and starts the library in `fileName`. The game uses shared(); tests ask for a file
  // that does not exist.
  explicit CurlLibrary(const std::string& fileName);
};

}  // namespace dg
