#pragma once
// Runs the routines of every behaviour: resumes each when what it waits for has happened and
// destroys it when it ends or is stopped.

#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "platform/core/Routine.h"
#include "platform/core/Tracked.h"

namespace dg {

class Time;
class Log;

// Identifies a started routine; empty when default-constructed or cleared by stopRoutine.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

class RoutineScheduler {
 public:
  RoutineScheduler(const Time& time, Log& log) : time_(time), log_(log) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine up to its first wait; the handle stays valid until it ends.
  RoutineHandle start(const Tracked& owner, Routine routine);
  void stop(RoutineHandle handle);
  void stopAll(const Tracked& owner);
  bool running(RoutineHandle handle) const;
  size_t count() const;

  void resumeFrame();
  void resumePhysicsStep();

  // Called by the awaitables.
  void beginWait(RoutineState& state, double amount);
  void reportException(std::exception_ptr error);

 private:
  struct Entry {
    uint64_t id = 0;
    const Tracked* owner = nullptr;
    std::shared_ptr<Lifeline> ownerLife;
    Routine::Handle root;
    RoutineState state;
    bool stopped = false;
    int running = 0;
  };

  bool ready(const Entry& e) const;
  void resume(Entry& e);
  void sweep();

  const Time& time_;
  Log& log_;
  std::vector<std::unique_ptr<Entry>> entries_;
  uint64_t nextId_ = 1;
  int resuming_ = 0;
};

}  // namespace dg
