#pragma once
// Base of everything a Ref can point at: scene objects and components. Each carries a small
// shared lifeline that is cut when it is destroyed, so references held elsewhere (singleton
// fields, event subscriptions, records of other objects) read as empty instead of dangling.

#include <memory>

namespace dg {

struct Lifeline {
  bool alive = true;
};

class Tracked {
 public:
  Tracked() : lifeline_(std::make_shared<Lifeline>()) {}
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() { lifeline_->alive = false; }

  const std::shared_ptr<Lifeline>& lifeline() const { return lifeline_; }
  bool alive() const { return lifeline_->alive; }

 protected:
  // Called when the object is destroyed; the memory may live on until the end of the frame.
  void cutLifeline() { lifeline_->alive = false; }

 private:
  std::shared_ptr<Lifeline> lifeline_;
};

}  // namespace dg
