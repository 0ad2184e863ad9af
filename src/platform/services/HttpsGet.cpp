#include "platform/services/HttpsGet.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace dg {

namespace {

struct Body {
  std::string text;
  size_t maxBytes = 0;
  bool tooLong = false;
};

size_t appendBody(char* data, size_t size, size_t count, void* user) {
  Body& body = *static_cast<Body*>(user);
  const size_t bytes = size * count;
  if (body.text.size() + bytes > body.maxBytes) {
    body.tooLong = true;
    return 0;  // makes curl abandon the transfer
  }
  body.text.append(data, bytes);
  return bytes;
}

constexpr long kMaxRedirects = 3;

}  // namespace

HttpResponse httpsGet(const std::string& address, std::chrono::milliseconds timeLimit,
                      size_t maxBytes) {
  static std::once_flag curlReady;
  std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

  HttpResponse response;
  std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) {
    response.error = "the transfer library could not start";
    return response;
  }
  Body body{{}, maxBytes, false};
  char error[CURL_ERROR_SIZE] = {};
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, address.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(timeLimit.count()));
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, appendBody);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &body);
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);
  const CURLcode result = curl_easy_perform(c);
  if (body.tooLong) {
    response.error = "the answer is longer than " + std::to_string(maxBytes) + " bytes";
  } else if (result != CURLE_OK) {
    response.error = error[0] ? error : curl_easy_strerror(result);
  } else {
    response.transferred = true;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
    response.body = std::move(body.text);
  }
  return response;
}

}  // namespace dg
