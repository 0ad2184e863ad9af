/*
 * Links nested coroutines into one chain sharing a RoutineState, whose leaf is the frame the
 * scheduler resumes next. Awaiting a child moves the leaf down to it, the child's end moves it
 * back up, and a wait stores its terms there.
 */
#include "platform/core/Routine.h"

#include "platform/core/RoutineScheduler.h"

namespace dg {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  promise_type& p = h.promise();
  if (p.continuation) {
    // A child finished: its parent carries on at once.
    if (p.state) p.state->leaf = p.continuation;
    return p.continuation;
  }
  // Without a continuation this is the root, so done covers the whole chain.
  if (p.state) p.state->done = true;
  return std::noop_coroutine();
}

// The routine still reaches its final suspend afterwards, so a parent awaiting it continues as
// after a normal end.
void Routine::promise_type::unhandled_exception() {
  if (state && state->scheduler) state->scheduler->reportException(std::current_exception());
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(o.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  promise_type& child = handle_.promise();
  child.state = parent.promise().state;
  child.continuation = parent;
  if (child.state) child.state->leaf = handle_;
  return handle_;
}

void RoutineWait::await_suspend(Routine::Handle h) {
  RoutineState* s = h.promise().state;
  s->leaf = h;
  s->wait = kind;
  s->condition = std::move(condition);
  s->scheduler->beginWait(*s, amount);
}

}  // namespace dg
