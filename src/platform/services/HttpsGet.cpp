/*
 * Fetches an address over HTTPS with libcurl, blocking the calling thread until the transfer ends.
 * curl hands the body piece by piece to appendBody, which gathers it up to the size limit; the
 * outcome comes back as a response holding either an error or the status and body.
 */
#include "platform/services/HttpsGet.h"

#include <memory>

#include "platform/services/CurlLibrary.h"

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
  // A piece is taken whole or not at all: with a limit of 10 and 8 bytes held, 2 more fit exactly
  // and 3 are refused.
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
  return httpsGetWith(CurlLibrary::shared(), address, timeLimit, maxBytes);
}

HttpResponse httpsGetWith(const CurlLibrary& curl, const std::string& address,
                          std::chrono::milliseconds timeLimit, size_t maxBytes) {
  HttpResponse response;
  if (!curl.available()) {
    response.error = curl.error();
    return response;
  }
  const CurlFunctions& f = curl.functions();
  std::unique_ptr<CURL, void (*)(CURL*)> transfer(f.easyInit(), f.easyCleanup);
  if (!transfer) {
    response.error = "the transfer library could not start";
    return response;
  }
  Body body{{}, maxBytes, false};
  char error[CURL_ERROR_SIZE] = {};
  CURL* c = transfer.get();
  f.easySetopt(c, CURLOPT_URL, address.c_str());
  f.easySetopt(c, CURLOPT_PROTOCOLS_STR, "https");
  // Redirects are held to HTTPS too, so a server cannot send the fetch on to plain HTTP.
  f.easySetopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  f.easySetopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  f.easySetopt(c, CURLOPT_MAXREDIRS, kMaxRedirects);
  // easySetopt is variadic and reads a long here, hence the cast and the L suffixes. To curl, 0
  // means no time limit.
  f.easySetopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(timeLimit.count()));
  // Keeps curl from using signals for timeouts, which would not suit a worker thread.
  f.easySetopt(c, CURLOPT_NOSIGNAL, 1L);
  f.easySetopt(c, CURLOPT_WRITEFUNCTION, appendBody);
  f.easySetopt(c, CURLOPT_WRITEDATA, &body);
  f.easySetopt(c, CURLOPT_ERRORBUFFER, error);
  const CURLcode result = f.easyPerform(c);
  // Tested first, because refusing a piece also makes easyPerform fail, with a vaguer message.
  if (body.tooLong) {
    response.error = "the answer is longer than " + std::to_string(maxBytes) + " bytes";
  } else if (result != CURLE_OK) {
    // curl may leave the buffer empty; the general text for the code then stands in.
    response.error = error[0] ? error : f.easyStrerror(result);
  } else {
    // An HTTP error such as 404 lands here too, so callers must also check the status.
    response.transferred = true;
    f.easyGetinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
    response.body = std::move(body.text);
  }
  return response;
}

}  // namespace dg
