/*
 * Joins file, field and reason into the base class's message and also keeps the three apart for
 * the accessors.
 */
#include "content/data/DataError.h"

#include <utility>

namespace dg {

namespace {
// An empty field, meaning the whole file is at fault, drops its separator too.
std::string compose(const std::string& file, const std::string& field, const std::string& reason) {
  return field.empty() ? file + ": " + reason : file + ": " + field + ": " + reason;
}
}  // namespace

DataError::DataError(std::string file, std::string field, std::string reason)
    : SceneDataError(compose(file, field, reason)),
      file_(std::move(file)),
      field_(std::move(field)),
      reason_(std::move(reason)) {}

}  // namespace dg
