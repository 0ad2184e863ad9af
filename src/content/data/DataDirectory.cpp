/*
 * Works out the data folder anew on each get(), so a later setBuiltInDefault takes effect at the
 * next call.
 */
#include "content/data/DataDirectory.h"

#include <cstdlib>
#include <utility>

#include "content/data/DataError.h"

namespace dg {

namespace {
std::filesystem::path& builtInDefault() {
  static std::filesystem::path folder;
  return folder;
}
}  // namespace

void DataDirectory::setBuiltInDefault(std::filesystem::path folder) {
  builtInDefault() = std::move(folder);
}

std::filesystem::path DataDirectory::get() {
  // A variable that is set but empty counts as unset and falls through to the stored default.
  if (const char* fromEnvironment = std::getenv("DG_DATA_DIR");
      fromEnvironment && *fromEnvironment) {
    return fromEnvironment;
  }
  if (!builtInDefault().empty()) return builtInDefault();
  throw DataError("DG_DATA_DIR", "", "the data folder is not known: set DG_DATA_DIR");
}

}  // namespace dg
