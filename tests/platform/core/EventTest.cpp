#include <gtest/gtest.h>

#include <memory>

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

// A button whose click loads another scene destroys the event it is called from.
TEST_F(EventTest, AHandlerMayDestroyItsOwnEvent) {
  auto e = std::make_unique<Event<>>();
  int calls = 0;
  e->add([&] {
    ++calls;
    e.reset();
  });
  e->add([&] { ++calls; });
  e->invoke();  // read the freed event after the first handler before
  EXPECT_EQ(calls, 1) << "the handlers after it belong to the destroyed event";
}

}  // namespace
}  // namespace dg
