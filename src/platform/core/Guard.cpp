/*
 * Builds one error line, such as "bad index (in Update of 'Bike')", and logs it through the
 * current engine; with no engine the line is dropped.
 */
#include "platform/core/Guard.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace dg {

void reportFailure(const SceneObject* where, std::string_view what, std::string_view reason) {
  std::string line = std::string(reason) + " (in " + std::string(what);
  if (where) line += " of '" + where->name() + "'";
  line += ")";
  if (Engine::exists()) Engine::current().log().error(line);
}

}  // namespace dg
