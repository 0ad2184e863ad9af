/*
 * Keeps one entry per started routine and drives it: start runs it to its first wait, beginWait
 * records when that wait may end, and the two resume passes continue the entries whose wait is
 * over. Stopping only marks an entry. Its frame is destroyed by sweep, which holds back while
 * resuming_ shows a routine on the stack, so a routine can stop itself in the middle of its run.
 */
#include "platform/core/RoutineScheduler.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace dg {

RoutineScheduler::~RoutineScheduler() {
  // Destroying the root is enough for a child awaited as a temporary: the child's Routine lives in
  // its parent's frame, and its destructor destroys the child's frame.
  for (auto& e : entries_) {
    if (e->root) e->root.destroy();
  }
}

RoutineHandle RoutineScheduler::start(const Tracked& owner, Routine routine) {
  if (!routine.valid()) return {};
  auto entry = std::make_unique<Entry>();
  Entry& e = *entry;
  e.id = nextId_++;
  e.owner = &owner;
  e.ownerLife = owner.lifeline();
  e.root = routine.release();
  e.state.scheduler = this;
  e.state.leaf = e.root;
  // Must be linked before resume, because the first wait reaches the scheduler through the
  // promise's state.
  e.root.promise().state = &e.state;
  entries_.push_back(std::move(entry));
  const RoutineHandle handle{e.id};
  resume(e);
  if (e.state.done) {
    sweep();
    return {};
  }
  return handle;
}

void RoutineScheduler::stop(RoutineHandle handle) {
  for (auto& e : entries_) {
    if (e->id == handle.id) e->stopped = true;
  }
  sweep();
}

void RoutineScheduler::stopAll(const Tracked& owner) {
  bool any = false;
  for (auto& e : entries_) {
    if (e->owner == &owner && !e->stopped) {
      e->stopped = true;
      any = true;
    }
  }
  if (any) sweep();
}

bool RoutineScheduler::running(RoutineHandle handle) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) {
    return e->id == handle.id && !e->stopped && !e->state.done;
  });
}

size_t RoutineScheduler::count() const {
  return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) {
    return !e->stopped && !e->state.done;
  }));
}

void RoutineScheduler::beginWait(RoutineState& state, double amount) {
  // waitSeconds(0.5f) begun at time 2.0 in frame 100 gets until 2.5, and ready also demands a
  // frame above 100, so even a zero wait lasts into a later frame.
  state.waitFrame = time_.frameCount();
  switch (state.wait) {
    case WaitKind::ScaledSeconds:
      state.until = time_.timePrecise() + amount;
      break;
    case WaitKind::RealSeconds:
      state.until = time_.realtimePrecise() + amount;
      break;
    case WaitKind::PhysicsStep:
      state.until = static_cast<double>(time_.fixedStepCount());
      break;
    default:
      break;
  }
}

bool RoutineScheduler::ready(const Entry& e) const {
  if (e.stopped || e.state.done || e.running > 0) return false;
  if (!e.ownerLife->alive) return false;
  const bool laterFrame = time_.frameCount() > e.state.waitFrame;
  switch (e.state.wait) {
    case WaitKind::NextFrame:
      return laterFrame;
    case WaitKind::ScaledSeconds:
      return laterFrame && time_.timePrecise() >= e.state.until;
    case WaitKind::RealSeconds:
      return laterFrame && time_.realtimePrecise() >= e.state.until;
    case WaitKind::Condition:
      return laterFrame && (!e.state.condition || e.state.condition());
    // PhysicsStep lands here: resumePhysicsStep ends those waits, not the frame pass.
    default:
      return false;
  }
}

void RoutineScheduler::resume(Entry& e) {
  ++e.running;
  ++resuming_;
  // Cleared first, since the routine sets its next wait during the resume below.
  e.state.wait = WaitKind::None;
  e.state.leaf.resume();
  --resuming_;
  --e.running;
}

void RoutineScheduler::resumeFrame() {
  // Routines started during this pass already ran up to their first wait.
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    // The reference survives growth of entries_ when the routine starts another, since each entry
    // has its own allocation.
    Entry& e = *entries_[i];
    if (ready(e)) resume(e);
  }
  sweep();
}

void RoutineScheduler::resumePhysicsStep() {
  const double steps = static_cast<double>(time_.fixedStepCount());
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    Entry& e = *entries_[i];
    if (e.state.wait != WaitKind::PhysicsStep || e.stopped || e.state.done || e.running > 0 ||
        !e.ownerLife->alive || steps < e.state.until) {
      continue;
    }
    resume(e);
  }
  sweep();
}

void RoutineScheduler::sweep() {
  if (resuming_ > 0) return;  // frames are only destroyed when none is running
  std::vector<Routine::Handle> finished;
  // Entries leave the list before their frames are destroyed, so a destructor that calls stop
  // searches a list without them.
  std::erase_if(entries_, [&](const std::unique_ptr<Entry>& e) {
    const bool over = e->stopped || e->state.done || !e->ownerLife->alive;
    if (over && e->running == 0) {
      finished.push_back(e->root);
      return true;
    }
    return false;
  });
  // Destroying a frame runs its locals' destructors, which may stop other routines.
  ++resuming_;
  for (auto h : finished) h.destroy();
  --resuming_;
  // While resuming_ was raised, stops made by those destructors were only marked, so they are
  // swept now.
  if (!finished.empty() && std::any_of(entries_.begin(), entries_.end(), [](const auto& e) {
        return (e->stopped || e->state.done || !e->ownerLife->alive) && e->running == 0;
      })) {
    sweep();
  }
}

void RoutineScheduler::reportException(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& ex) {
    log_.error(std::string("Routine stopped by an exception: ") + ex.what());
  } catch (...) {
    log_.error("Routine stopped by an unknown exception");
  }
}

}  // namespace dg
