#include "platform/services/SharedLibrary.h"

#include <dlfcn.h>

#include <utility>

namespace dg {

SharedLibrary::SharedLibrary(std::string fileName) : fileName_(std::move(fileName)) {
  // RTLD_LOCAL: its symbols serve only lookups through this handle, so a second copy of a
  // library the game links (or another library's same-named function) is never picked by
  // mistake.
  handle_ = dlopen(fileName_.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle_) {
    const char* why = dlerror();  // names the file already
    error_ = why ? why : fileName_ + ": cannot be opened";
  }
}

void* SharedLibrary::address(const char* symbol) {
  if (!handle_) return nullptr;
  void* found = dlsym(handle_, symbol);
  if (!found && error_.empty()) error_ = fileName_ + ": has no function " + symbol;
  return found;
}

}  // namespace dg
