#pragma once
// Named delayed calls in scaled time: invoke("LateStart", 0.25) runs once 0.25 s of game
// time later; repeating calls run again every rate seconds. They keep running while their
// object is inactive and end with the object or when cancelled.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Tracked.h"

namespace dg {

class Time;

class InvokeScheduler {
 public:
  explicit InvokeScheduler(const Time& time) : time_(time) {}

  // rate <= 0 runs once.
  void schedule(const Tracked& owner, std::string name, float delay, float rate,
                std::function<void()> call);
  // An empty name cancels every call of the owner.
  void cancel(const Tracked& owner, std::string_view name = {});
  bool pending(const Tracked& owner, std::string_view name = {}) const;

  // Runs every call whose time has come, earliest first. Calls scheduled while this runs
  // wait for the next pass.
  void run();

 private:
  struct Entry {
    uint64_t seq;
    const Tracked* owner;
    std::shared_ptr<Lifeline> life;
    std::string name;
    double due;
    float rate;
    std::function<void()> call;
  };

  const Time& time_;
  std::vector<Entry> entries_;
  uint64_t nextSeq_ = 1;
};

}  // namespace dg
