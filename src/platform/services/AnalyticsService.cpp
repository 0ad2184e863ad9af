/*
 * Gives each dependency status its enumerator's name as text, and "Unknown" for a value outside
 * the enumeration.
 */
#include "platform/services/AnalyticsService.h"

namespace dg {

std::string_view dependencyStatusText(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableDisabled:
      return "UnavailableDisabled";
    case DependencyStatus::UnavailableOther:
      return "UnavailableOther";
  }
  return "Unknown";
}

}  // namespace dg
