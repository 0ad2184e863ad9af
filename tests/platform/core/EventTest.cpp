#include <gtest/gtest.h>

#include <new>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Scene.h"
#include "support/EngineFixture.h"

namespace dg {
namespace {

class Listener : public Behaviour {
 public:
  int heard = 0;
  void Hear() { ++heard; }
};

class EventTest : public testing::EngineFixture {};

TEST_F(EventTest, AddRemoveInvokeAndClear) {
  Event<int> e;
  int sum = 0;
  const uint64_t id = e.add([&](int v) { sum += v; });
  e.add([&](int v) { sum += 10 * v; });
  e.invoke(2);
  EXPECT_EQ(sum, 22);
  e.remove(id);
  e.invoke(1);
  EXPECT_EQ(sum, 32);
  e.clear();
  e.invoke(1);
  EXPECT_EQ(sum, 32);
  EXPECT_TRUE(e.empty());
}

TEST_F(EventTest, MethodHandlersAreRemovedByOwnerAndMethodOneAtATime) {
  Event<> e;
  Listener& a = scene().createObject("A").addComponent<Listener>();
  e.add(&a, &Listener::Hear);
  e.add(&a, &Listener::Hear);
  e.invoke();
  EXPECT_EQ(a.heard, 2);
  e.remove(&a, &Listener::Hear);
  e.invoke();
  EXPECT_EQ(a.heard, 3);
}

TEST_F(EventTest, ChangesDuringInvokeTakeEffectAfterwards) {
  Event<> e;
  int calls = 0;
  uint64_t second = 0;
  e.add([&] {
    ++calls;
    e.remove(second);
  });
  second = e.add([&] { ++calls; });
  e.invoke();
  EXPECT_EQ(calls, 2);
  e.invoke();
  EXPECT_EQ(calls, 3);
}

TEST_F(EventTest, HandlersOfDestroyedObjectsAreSkipped) {
  Event<> e;
  Listener& a = scene().createObject("A").addComponent<Listener>();
  e.add(&a, &Listener::Hear);
  a.object().destroy();
  step();
  e.invoke();  // would call into freed memory if kept
  EXPECT_TRUE(e.empty());
}

// Room for an event that one of its handlers ends. Another event is made in its place at
// once, as the next object made there might be, holding the handler of a destroyed object:
// only a sweep by the ended event, reaching into memory no longer its own, would remove it.
struct ReusedEventRoom {
  alignas(Event<>) unsigned char bytes[sizeof(Event<>)];
  Event<>* event = new (bytes) Event<>();
  Event<>* successor = nullptr;
  // The successor is a copy of `holding`, whose one handler's object is destroyed.
  void end(const Event<>& holding) {
    if (successor) return;
    event->~Event();
    successor = new (bytes) Event<>(holding);
  }
  ~ReusedEventRoom() { (successor ? successor : event)->~Event(); }
};

// A button's click may unload the scene holding the button, and with it the event.
TEST_F(EventTest, AHandlerMayEndTheEventEvenInsideAnotherInvocation) {
  Event<> gone;  // holds the handler of an object destroyed since
  Listener& listener = scene().createObject("Gone").addComponent<Listener>();
  gone.add(&listener, &Listener::Hear);
  listener.object().destroy();
  step();
  int calls = 0;
  ReusedEventRoom first;
  first.event->add([&] {
    ++calls;
    first.end(gone);
  });
  first.event->add([&] { ++calls; });  // due already: still called
  first.event->invoke();
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(first.successor->size(), 1u);

  ReusedEventRoom nested;
  Event<>& inner = *nested.event;
  nested.event->add([&] {
    if (calls++ == 2) inner.invoke();
  });
  nested.event->add([&] { nested.end(gone); });
  nested.event->invoke();
  EXPECT_EQ(nested.successor->size(), 1u);
}

}  // namespace
}  // namespace dg
