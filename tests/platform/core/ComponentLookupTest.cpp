#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Scene.h"
#include "support/EngineFixture.h"

namespace dg {
namespace {

class Vehicle : public Behaviour {};
class Truck : public Vehicle {};
class Signpost : public Behaviour {};

// A second base that is not a component, placed before and after the component base, so a
// component of these classes and the whole object sit at different addresses.
struct Labelled {
  virtual ~Labelled() = default;
  int label = 7;
};
class LabelledFirst : public Labelled, public Behaviour {};
class LabelledSecond : public Behaviour, public Labelled {
 public:
  LabelledSecond() { label = 8; }
};

class ComponentLookupTest : public testing::EngineFixture {};

TEST_F(ComponentLookupTest, LookUpsByTypeGiveWhatADynamicCastGives) {
  SceneObject& a = scene().createObject("A");
  Signpost& sign = a.addComponent<Signpost>();
  Truck& truck = a.addComponent<Truck>();
  LabelledFirst& first = a.addComponent<LabelledFirst>();
  SceneObject& b = scene().createObject("B");
  LabelledSecond& second = b.addComponent<LabelledSecond>();
  b.addComponent<Vehicle>();

  // Asked twice: the first answer is worked out, the second remembered.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(a.getComponent<Vehicle>(), &truck);
    EXPECT_EQ(a.getComponent<Truck>(), &truck);
    EXPECT_EQ(a.getComponent<Signpost>(), &sign);
    EXPECT_EQ(b.getComponent<Truck>(), nullptr);
    EXPECT_EQ(b.getComponent<Signpost>(), nullptr);
    EXPECT_EQ(a.getComponents<Behaviour>().size(), 3u);

    LabelledFirst* onA = a.getComponent<LabelledFirst>();
    LabelledSecond* onB = b.getComponent<LabelledSecond>();
    EXPECT_EQ(onA, &first);
    EXPECT_EQ(onB, &second);
    ASSERT_NE(onA, nullptr);
    ASSERT_NE(onB, nullptr);
    EXPECT_EQ(onA->label, 7);
    EXPECT_EQ(onB->label, 8);
    EXPECT_EQ(b.getComponent<LabelledFirst>(), nullptr);
  }
}

TEST_F(ComponentLookupTest, ADestroyedComponentIsNoLongerFound) {
  SceneObject& a = scene().createObject("A");
  Truck& first = a.addComponent<Truck>();
  Truck& second = a.addComponent<Truck>();
  EXPECT_EQ(a.getComponent<Vehicle>(), &first);
  first.destroy();
  step();
  EXPECT_EQ(a.getComponent<Vehicle>(), &second);
  EXPECT_EQ(a.getComponents<Truck>(), std::vector<Truck*>{&second});
}

}  // namespace
}  // namespace dg
