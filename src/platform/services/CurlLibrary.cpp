/*
 * Opens libcurl, fills the function table by name and runs curl's global initialisation, leaving a
 * one-line error if a step fails.
 */
#include "platform/services/CurlLibrary.h"

namespace dg {

const CurlLibrary& CurlLibrary::shared() {
  static const CurlLibrary library(kFileName);
  return library;
}

CurlLibrary::CurlLibrary(const std::string& fileName) {
  SharedLibrary library(fileName);
  CurlFunctions& f = functions_;
  // The chain stops at the first failed lookup, so the error read below belongs to that one.
  const bool complete = library.resolve(f.globalInit, "curl_global_init") &&
                        library.resolve(f.easyInit, "curl_easy_init") &&
                        library.resolve(f.easySetopt, "curl_easy_setopt") &&
                        library.resolve(f.easyPerform, "curl_easy_perform") &&
                        library.resolve(f.easyGetinfo, "curl_easy_getinfo") &&
                        library.resolve(f.easyStrerror, "curl_easy_strerror") &&
                        library.resolve(f.easyCleanup, "curl_easy_cleanup");
  if (!complete) {
    error_ = "libcurl is not available: " + library.error();
    return;
  }
  // Needs the complete table: a failed start is put into words by easyStrerror, itself a looked-up
  // function.
  const CURLcode started = f.globalInit(CURL_GLOBAL_DEFAULT);
  if (started != CURLE_OK) {
    error_ = "libcurl did not start: " + std::string(f.easyStrerror(started));
  }
}

}  // namespace dg
