#include "platform/services/CurlLibrary.h"

#include <utility>

namespace dg {

const CurlLibrary& CurlLibrary::shared() {
  static const CurlLibrary library(kFileName);
  return library;
}

CurlLibrary::CurlLibrary(std::string fileName) : library_(std::move(fileName)) {
  CurlFunctions& f = functions_;
  const bool complete = library_.resolve(f.globalInit, "curl_global_init") &&
                        library_.resolve(f.easyInit, "curl_easy_init") &&
                        library_.resolve(f.easySetopt, "curl_easy_setopt") &&
                        library_.resolve(f.easyPerform, "curl_easy_perform") &&
                        library_.resolve(f.easyGetinfo, "curl_easy_getinfo") &&
                        library_.resolve(f.easyStrerror, "curl_easy_strerror") &&
                        library_.resolve(f.easyCleanup, "curl_easy_cleanup");
  if (!complete) {
    error_ = "libcurl is not available: " + library_.error();
    return;
  }
  const CURLcode started = f.globalInit(CURL_GLOBAL_DEFAULT);
  if (started != CURLE_OK) {
    error_ = "libcurl did not start: " + std::string(f.easyStrerror(started));
  }
}

}  // namespace dg
