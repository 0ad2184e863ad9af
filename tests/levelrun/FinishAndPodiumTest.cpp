/*
 * Checks the end of a ride in two stages: the gate that turns a rider's crossing into the finish
 * event, and the podium that answers that event. The gate tests call the trigger handler directly
 * with the player's collider and count how often the static event is raised. The podium tests skip
 * the gate: they open a level, put a podium together by hand, write the player's place and raise
 * the same event, then look at which figures are active. The order matters, since building the
 * podium uses the opened level's manager and the podium must exist before the event is raised.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "LevelRunFixture.h"
#include "levelrun/GameComplete_Script.h"
#include "levelrun/GameManager.h"
#include "levelrun/StartFinishScript.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "pvp/AIMovementScript.h"
#include "pvp/PositionManager.h"
#include "riding/BikeControl.h"
#include "riding/BikePosManager.h"
#include "state/Constants.h"
#include "state/PlayerPrefsManager_Script.h"

namespace dg {
namespace {

using testing::testLevel;

// A scene object listening to the finish.
class Listener : public Behaviour {
 public:
  // Static, so the count can still be read once the listener itself has been destroyed; each new
  // listener starts it again from zero.
  static inline int heardCount = 0;
  Listener() { heardCount = 0; }
  void heard() { ++heardCount; }
};

// Opens a level and adds a gate to it, with a counter on the finish event. The gate, collider and
// tracker pointers own nothing and are good only while the level's scene objects live.
class FinishGate : public testing::LevelRunFixture {
 protected:
  void SetUp() override {
    openLevel(2, 1, {testLevel(1, 1, 2, 3, 1.0f)});
    runFor(5.0f);
    SceneObject& gateObject = scene().createObject("StartFinish");
    gate = &gateObject.addComponent<StartFinishScript>();
    StartFinishScript::GameComplete_Event.add([this] { ++completions; });
    PlayerBikes_Class& bike = manager->Player_Bikes_OBJ[0];
    bikeCollider = bike.Player_Bike->getComponent<BoxCollider>();
    tracker = bike.BikePosManagerScript_PlayerREF.get();
  }
  // The gate's own turn about the vertical, in degrees: 0 while it waits for a rider, 180 once one
  // has crossed.
  float gateYaw() const { return gate->node().localEulerAngles().y; }

  StartFinishScript* gate = nullptr;
  Collider* bikeCollider = nullptr;
  BikePosManager* tracker = nullptr;
  int completions = 0;
};

TEST_F(FinishGate, RaisesItsEventOncePerEnablingAndStillTurns) {
  // Allows the crossing to count as a finish; with this flag false the gate only turns.
  tracker->CanComplete = true;
  gate->onTriggerEnter(*bikeCollider);
  EXPECT_EQ(completions, 1);
  EXPECT_NEAR(gateYaw(), 180.0f, 1e-3f);
  // A finish also slows the game to a fifth of its speed and takes the player's throttle away.
  EXPECT_FLOAT_EQ(engine().time().timeScale(), 0.2f);
  EXPECT_FLOAT_EQ(manager->Player_Bikes_OBJ[0].BikeControllerScript_REF->accelFwd, 0.0f);

  gate->onTriggerEnter(*bikeCollider);
  EXPECT_EQ(completions, 1) << "a second crossing raises no second event";
  EXPECT_NEAR(gateYaw(), 180.0f, 1e-3f) << "the gate already faces the rider";

  // Switching the object off and on undoes both effects of a crossing: the gate turns back to 0
  // degrees and may raise its event once more.
  gate->object().setActive(false);
  gate->object().setActive(true);
  EXPECT_NEAR(gateYaw(), 0.0f, 1e-3f);
  gate->onTriggerEnter(*bikeCollider);
  EXPECT_EQ(completions, 2) << "re-enabling the gate arms it again";
}

// The next ride's gate raises the event to listeners of the game's own added before it, and
// never to a listener whose object went with the last ride's scene.
TEST_F(FinishGate, AGateThatGoesTakesOnlyTheListenersOfObjectsThatWent) {
  SceneObject& listenerObject = scene().createObject("ResultScreen");
  Listener& gone = listenerObject.addComponent<Listener>();
  StartFinishScript::GameComplete_Event.add(&gone, &Listener::heard);
  listenerObject.destroy();
  // Both objects are destroyed and a frame is run before the event is raised. The result is read
  // from the static count because the reference to the listener must not be used by then.
  gate->object().destroy();
  step();
  StartFinishScript::GameComplete_Event.invoke();
  EXPECT_EQ(completions, 1) << "the listener added before the gate still hears the finish";
  EXPECT_EQ(Listener::heardCount, 0);
}

// Turning and finishing are separate: a crossing with laps still to ride turns the gate, but
// raises no event and leaves time at full speed.
TEST_F(FinishGate, TurnsButDoesNotFinishBeforeTheLapsAreDone) {
  tracker->CanComplete = false;
  gate->onTriggerEnter(*bikeCollider);
  EXPECT_EQ(completions, 0);
  EXPECT_NEAR(gateYaw(), 180.0f, 1e-3f);
  EXPECT_FLOAT_EQ(engine().time().timeScale(), 1.0f);
}

TEST_F(FinishGate, IgnoresOtherCollidersAndAKnockedDownRider) {
  // Completion is allowed throughout, so each crossing has just one reason to be refused: first
  // the foreign collider, then the ignore flag with the right collider. Neither may even turn the
  // gate.
  tracker->CanComplete = true;
  SceneObject& stranger = scene().createObject("Stranger");
  Collider& other = stranger.addComponent<BoxCollider>();
  gate->onTriggerEnter(other);
  Constants::IgnoreCollision = true;
  gate->onTriggerEnter(*bikeCollider);
  EXPECT_EQ(completions, 0);
  EXPECT_NEAR(gateYaw(), 0.0f, 1e-3f);
}

class Podium : public testing::LevelRunFixture {
 protected:
  GameComplete_Script& buildPodium(bool halfLap) {
    // Held in an optional so that the construction scope can be ended by hand, after every field
    // is filled but before the first frame runs.
    std::optional<Scene::ConstructionScope> building(std::in_place, scene());
    SceneObject& root = scene().createObject(halfLap ? "PodiumHalf" : "Podium");
    GameComplete_Script& podium = root.addComponent<GameComplete_Script>();
    podium.halflap = halfLap;
    podium.GameManager_REF = manager;
    podium.Podium = scene().createObject("Steps", &root.node());
    podium.Camera_OBJ = scene().createObject("PodiumCamera");
    auto figure = [&](const std::string& name) {
      return Ref<SceneObject>(scene().createObject(name, &root.node()));
    };
    for (int i = 0; i < 3; ++i) {
      podium.Ai.push_back(figure("Ai" + std::to_string(i)));
      podium.AiSuits.push_back(makeMaterial("Suit" + std::to_string(i), Color::white()));
    }
    // The textures are told apart by pointer, not by their pixels, so one pixel each is enough.
    for (int k = 0; k < 9; ++k)
      podium.AiRiderSuits.push_back(std::make_shared<Texture>("Rider" + std::to_string(k), 1, 1));
    // Two player figures for each of the three steps, one per rider.
    for (int i = 0; i < 6; ++i) podium.player.push_back(figure("Player" + std::to_string(i)));
    for (int i = 0; i < 5; ++i) podium.bike.push_back(figure("Bike" + std::to_string(i)));
    // One helmet root per rider; the helmets are found by child index, so child 2 is the third one
    // created here.
    for (int r = 0; r < 2; ++r) {
      SceneObject& helmets = *figure("Helmets" + std::to_string(r));
      for (int h = 0; h < 3; ++h)
        scene().createObject("Helmet" + std::to_string(h), &helmets.node());
      podium.helmetroots.push_back(helmets.node());
    }
    building.reset();
    step();
    return podium;
  }
  // Ends the ride with the player in the given place, counted from 1. The place is written before
  // the event is raised, and the wait afterwards gives the podium time to appear.
  void finishIn(int place) {
    PositionManager::Instance->BikePosManager_PlayerREFs->Current_Pos = place;
    StartFinishScript::GameComplete_Event.invoke();
    runFor(2.6f);
  }
  // Reads each figure's own active flag, in list order, whatever the state of its parents.
  static std::vector<bool> shown(const std::vector<Ref<SceneObject>>& figures) {
    std::vector<bool> on;
    for (const auto& f : figures) on.push_back(f->activeSelf());
    return on;
  }
};

// The player is off the podium, so all three steps go to computer riders.
TEST_F(Podium, FourthPlaceShowsEveryComputerRiderAndNoPlayerFigure) {
  openLevel(2, 1, {testLevel(1, 1, 4, 5, 1.0f)});
  GameComplete_Script& podium = buildPodium(false);
  finishIn(4);
  EXPECT_TRUE(podium.Podium->activeSelf());
  EXPECT_EQ(shown(podium.Ai), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(shown(podium.player), std::vector<bool>(6, false));
}

TEST_F(Podium, SecondPlaceShowsThePlayersRiderOnTheSecondStepWithTheChosenHelmet) {
  PlayerPrefsManager_Script::_Instance->SetCurrentRider_Func(1);
  PlayerPrefsManager_Script::_Instance->SetCurrentHelmet_Func(1, 2);
  Constants::Current_Bike = 0;
  openLevel(2, 1, {testLevel(1, 1, 4, 5, 1.0f)});
  GameComplete_Script& podium = buildPodium(false);
  finishIn(2);
  EXPECT_EQ(shown(podium.Ai), (std::vector<bool>{true, false, true}));
  // Index 3 is the second step (1) times two riders, plus rider 1. The computer figure at index 1
  // gives up its place to the player.
  EXPECT_EQ(shown(podium.player), (std::vector<bool>{false, false, false, true, false, false}));
  EXPECT_EQ(shown(podium.bike), (std::vector<bool>{true, false, false, false, false}));
  Node& helmets = *podium.helmetroots[1];
  EXPECT_TRUE(helmets.child(2).object().activeSelf());
  EXPECT_FALSE(helmets.child(0).object().activeSelf());
  EXPECT_FLOAT_EQ(engine().time().timeScale(), 1.0f);
}

// The computer riders stand in the order they were in at the finish, each in their own suit.
TEST_F(Podium, TheComputerRidersStandInTheirOrderAtTheFinishInTheirOwnSuits) {
  openLevel(2, 1, {testLevel(1, 1, 4, 5, 1.0f)});
  GameComplete_Script& podium = buildPodium(false);
  // Laps count before points: rider 3 (2 laps, 7 points) leads rider 1 (2 laps, 3), then rider 2
  // (1 lap, 9) and rider 0 (1 lap, 5). With the player second, riders 3 and 1 take the first and
  // third steps, each in the suit at their own index.
  const float laps[] = {1, 2, 1, 2};
  const int points[] = {5, 3, 9, 7};
  for (int k = 0; k < 4; ++k) {
    AIMovementScript& rider = *manager->Ai_Bikes_OBJ[static_cast<size_t>(k)].AIMovementScript_REF;
    rider.Current_Laps = laps[k];
    rider.WP_Index = points[k];
  }
  finishIn(2);
  EXPECT_EQ(shown(podium.Ai), (std::vector<bool>{true, false, true}));
  EXPECT_EQ(podium.AiSuits[0]->mainTexture, podium.AiRiderSuits[3]) << "two laps, 7 points";
  EXPECT_EQ(podium.AiSuits[2]->mainTexture, podium.AiRiderSuits[1]) << "two laps, 3 points";
}

// The player takes the first step and the only computer rider, number 0, the second, which leaves
// nobody for the third.
TEST_F(Podium, AStepWithNoComputerRiderForItStaysEmpty) {
  openLevel(2, 1, {testLevel(1, 1, 1, 2, 1.0f)});
  GameComplete_Script& podium = buildPodium(false);
  finishIn(1);
  EXPECT_EQ(shown(podium.Ai), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(podium.AiSuits[1]->mainTexture, podium.AiRiderSuits[0]);
}

// The level is opened with 0.5f where the other podium tests pass 1.0f, so a podium whose halflap
// is false must stay hidden although the event is raised.
TEST_F(Podium, OnlyThePodiumForTheLevelsLapKindPlays) {
  openLevel(2, 1, {testLevel(1, 3, 2, 3, 0.5f)});
  GameComplete_Script& full = buildPodium(false);
  finishIn(1);
  EXPECT_FALSE(full.Podium->activeSelf());
}

// A later podium takes over the shared instance even when it is for the other lap kind, and the
// earlier object loses its component but lives on.
TEST_F(Podium, TheOneCreatedLastStays) {
  openLevel(2, 1, {testLevel(1, 1, 2, 3, 1.0f)});
  // The first podium's component goes: only its object is looked at afterwards.
  SceneObject& first = buildPodium(false).object();
  GameComplete_Script& second = buildPodium(true);
  EXPECT_EQ(GameComplete_Script::instance.get(), &second);
  EXPECT_EQ(first.getComponent<GameComplete_Script>(), nullptr);
}

}  // namespace
}  // namespace dg
