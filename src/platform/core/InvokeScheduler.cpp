/*
 * Keeps delayed calls in an unsorted list and, on each pass, drops those of dead owners, picks out
 * the due ones, sorts them and runs them. The picked list holds only times and sequence numbers,
 * because the calls themselves may schedule or cancel entries while the pass is under way.
 */
#include "platform/core/InvokeScheduler.h"

#include <algorithm>

#include "platform/core/Guard.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace dg {

void InvokeScheduler::schedule(const Tracked& owner, std::string name, float delay, float rate,
                               std::function<void()> call) {
  // A negative delay counts as zero. The lifeline tells later passes whether the owner still
  // exists without touching the owner.
  entries_.push_back({nextSeq_++, &owner, owner.lifeline(), std::move(name),
                      time_.timePrecise() + std::max(0.0f, delay), rate, std::move(call)});
}

void InvokeScheduler::cancel(const Tracked& owner, std::string_view name) {
  std::erase_if(entries_, [&](const Entry& e) {
    return e.owner == &owner && (name.empty() || e.name == name);
  });
}

bool InvokeScheduler::pending(const Tracked& owner, std::string_view name) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return e.owner == &owner && e.life->alive && (name.empty() || e.name == name);
  });
}

void InvokeScheduler::run() {
  std::erase_if(entries_, [](const Entry& e) { return !e.life->alive; });
  const double now = time_.timePrecise();
  const uint64_t lastSeq = nextSeq_;
  struct Due {
    double due;
    uint64_t seq;
  };
  std::vector<Due> due;
  for (const Entry& e : entries_) {
    if (e.due <= now && e.seq < lastSeq) due.push_back({e.due, e.seq});
  }
  std::sort(due.begin(), due.end(), [](const Due& a, const Due& b) {
    // Calls due at the same time run in the order they were scheduled.
    return a.due != b.due ? a.due < b.due : a.seq < b.seq;
  });
  for (const Due& d : due) {
    // Looked up afresh by number, since earlier calls may have moved or removed entries.
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const Entry& e) { return e.seq == d.seq; });
    if (it == entries_.end() || !it->life->alive) continue;  // cancelled by an earlier call
    // Copied out because the entry may be erased just below, or moved when the call schedules
    // another.
    std::function<void()> call = it->call;
    const std::string name = it->name;
    const Tracked* owner = it->owner;
    if (it->rate > 0.0f) {
      // Counts from the old due time, so lateness does not build up. An entry due at 1.0 with rate
      // 0.5, run at 2.2, becomes due at 1.5 and runs again next pass, not twice in this one.
      it->due += it->rate;
    } else {
      entries_.erase(it);
    }
    const auto* component = dynamic_cast<const Component*>(owner);
    guarded(component ? &component->object() : nullptr, name, call);
  }
}

}  // namespace dg
