#pragma once
// A shared library opened while the game runs (dlopen) rather than linked: for the optional
// system libraries that only some runs need. The process starts without them, and a missing
// one is a reason to report, not a game that cannot start. Once open, the library stays
// loaded until the process ends, also when this object is gone: closing one that may have
// started threads or registered exit handlers is unsafe.

#include <string>

namespace dg {

class SharedLibrary {
 public:
  // Opens `fileName` (a versioned name such as "libcurl.so.4", found the way the dynamic
  // loader finds linked libraries); when it cannot, error() says why.
  explicit SharedLibrary(std::string fileName);

  bool isOpen() const { return handle_ != nullptr; }
  // Empty while everything so far succeeded, else the first failure, naming the library.
  const std::string& error() const { return error_; }

  // Points `function` at the exported function `symbol`, which may also come from a library
  // this one depends on. When the library is not open or lacks it, `function` is null and
  // error() names what is missing.
  template <class Function>
  bool resolve(Function*& function, const char* symbol) {
    function = reinterpret_cast<Function*>(address(symbol));
    return function != nullptr;
  }

 private:
  void* address(const char* symbol);

  const std::string fileName_;
  void* handle_ = nullptr;
  std::string error_;
};

// What the loader of an optional library makes of it: the table of the functions the game
// calls, usable once the library opened and every function was found; else error() says in
// one line what is missing.
template <class Functions>
class FunctionTable {
 public:
  bool available() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  // Valid only while available().
  const Functions& functions() const { return functions_; }

 protected:
  Functions functions_;
  std::string error_;
};

}  // namespace dg
