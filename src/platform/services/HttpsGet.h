#pragma once
// One HTTPS GET with libcurl, for the remote values: HTTPS only (redirects too), a time limit
// for the whole transfer, and a cap on the body, past which the transfer is abandoned. Where
// libcurl is missing, the answer is a failed transfer whose error names the library.

#include <chrono>
#include <cstddef>
#include <string>

namespace dg {

class CurlLibrary;

struct HttpResponse {
  bool transferred = false;  // false: no answer (error says why)
  long status = 0;           // the HTTP status of the answer
  std::string body;
  std::string error;
};

// Through the process's libcurl, opened at the first call.
HttpResponse httpsGet(const std::string& address, std::chrono::milliseconds timeLimit,
                      size_t maxBytes);

// Through the given copy of the library (tests hand one that is missing).
HttpResponse httpsGetWith(const CurlLibrary& curl, const std::string& address,
                          std::chrono::milliseconds timeLimit, size_t maxBytes);

}  // namespace dg
