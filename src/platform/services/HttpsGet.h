#pragma once
// One HTTPS GET with libcurl, for the remote values: HTTPS only (redirects too), a time limit
// for the whole transfer, and a cap on the body, past which the transfer is abandoned.

#include <chrono>
#include <cstddef>
#include <string>

namespace dg {

struct HttpResponse {
  bool transferred = false;  // false: no answer (error says why)
  long status = 0;           // the HTTP status of the answer
  std::string body;
  std::string error;
};

HttpResponse httpsGet(const std::string& address, std::chrono::milliseconds timeLimit,
                      size_t maxBytes);

}  // namespace dg
