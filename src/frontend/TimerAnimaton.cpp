/*
 * Deactivates its own object on enabling if the stored time-end flag is 1.
 */
#include "frontend/TimerAnimaton.h"

#include "platform/store/KeyValueStore.h"
#include "state/Constants.h"

namespace dg {

void TimerAnimaton::onEnable() {
  if (store().getInt(Constants::TimeEndKey) == 1) object().setActive(false);
}

}  // namespace dg
