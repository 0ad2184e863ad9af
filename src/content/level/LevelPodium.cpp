/*
 * Builds the figures and bikes of the podium ahead of time and files them in the lists of one
 * GameComplete_Script, where an entry's position tells which step, rider or bike it belongs to.
 * Each step gets the player's figure in both looks and one computer rider; the bikes all share a
 * single spot. The figures and bikes hang under a new holder, while the set itself comes from the
 * content, which must already have a stand for each step and at least one bike spot.
 */
#include "content/level/LevelPodium.h"

#include <string>
#include <vector>

#include "content/bike/BikeModelBuilder.h"
#include "content/data/GameData.h"
#include "content/level/LevelContent.h"
#include "content/rider/RiderBuilder.h"
#include "content/rider/RiderLooks.h"
#include "content/textures/LiveryTextures.h"
#include "levelrun/GameComplete_Script.h"
#include "levelrun/GameManager.h"
#include "levelrun/podiumSound.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"

namespace dg {

namespace {

constexpr int kPlaces = 3;
constexpr int kRiders = 2;
// The computer riders on the steps have the male rider's figure, each in a suit of its own.
constexpr int kComputerRiderLook = 0;

// Hands the whole build record back through built when the caller asks for it, since the returned
// root alone does not give access to the helmet holder.
Ref<SceneObject> figure(Scene& scene, Node& holder, const Node& stand, const GameData& data,
                        const LevelContent& content, int rider, BuiltRider* built = nullptr) {
  BuiltRider made = RiderBuilder::standing(scene, holder, stand.position(), stand.rotation(),
                                           data.riders, content.riderLooks, rider);
  if (built) *built = made;
  return made.root;
}

// Each computer rider's suit: the colours of its bike.
std::vector<TexturePtr> computerRiderSuits(const GameData& data) {
  // One suit texture per computer rider, in catalogue order, so an index into aiBikes also finds
  // that rider's suit.
  std::vector<TexturePtr> suits;
  for (const BikeCatalog::AIBike& rider : data.bikes.aiBikes) {
    suits.push_back(LiveryTextures::paint("PodiumSuit" + rider.name, rider.primary, rider.secondary,
                                          LiveryPattern::Chevron));
  }
  return suits;
}

// A computer rider figure for one step, with a suit material of its own (the podium puts the
// picture of the rider standing there on it).
Ref<SceneObject> computerRiderFigure(Scene& scene, Node& holder, const Node& stand,
                                     const GameData& data, const LevelContent& content, int place,
                                     MaterialPtr& suit) {
  // Works on a copy of the looks, so the replaced suit stays with this figure and the content's
  // shared looks keep theirs.
  RiderLooks looks = content.riderLooks;
  RiderLooks::Rider& look = looks.riders[kComputerRiderLook];
  // The look needs at least one suit texture here, because front() has no meaning on an empty
  // list. The texture is a starting picture on a material named by step, from 0 to 2.
  suit = makeMaterial("PodiumAiSuit" + std::to_string(place), Color::white(),
                      look.suitTextures.front());
  look.suit = suit;
  return RiderBuilder::standing(scene, holder, stand.position(), stand.rotation(), data.riders,
                                looks, kComputerRiderLook)
      .root;
}

}  // namespace

void buildLevelPodium(Scene& scene, const LevelContent& content, const GameData& data,
                      GameManager& manager) {
  const BuiltPodium& set = content.podium;
  SceneObject& holder = scene.createObject("GameComplete");
  GameComplete_Script& podium = holder.addComponent<GameComplete_Script>();
  holder.addComponent<AudioSource>();  // the fireworks' blasts
  podium.GameManager_REF = manager;
  podium.Podium = set.root;
  podium.Camera_OBJ = set.camera;
  podium.halflap = false;
  podium.helmetroots.resize(kRiders);
  podium.AiRiderSuits = computerRiderSuits(data);
  for (int place = 0; place < kPlaces; ++place) {
    const Node& stand = *set.riderStands[static_cast<size_t>(place)];
    for (int rider = 0; rider < kRiders; ++rider) {
      BuiltRider made;
      // The list grows step by step with both riders inside each step, so a figure sits at place *
      // kRiders + rider: rider 1 on the third step (place 2) is entry 5.
      podium.player.push_back(figure(scene, holder.node(), stand, data, content, rider, &made));
      // The helmets the winner's figure wears stand for the rider's podium helmets.
      if (place == 0) podium.helmetroots[static_cast<size_t>(rider)] = made.helmetHolder;
    }
    // The empty slot must be added first, because the figure builder writes its suit material into
    // back(). Ai and AiSuits therefore stay in step, one entry per place.
    podium.AiSuits.emplace_back();
    podium.Ai.push_back(computerRiderFigure(scene, holder.node(), stand, data, content, place,
                                            podium.AiSuits.back()));
  }
  const Node& spot = *set.bikeSpots[0];
  // The bikes stand inside one another on the same spot, in catalogue order, so a bike index picks
  // its podium bike directly.
  for (const BikeSpec& bikeData : data.bikes.bikes) {
    const BuiltBike bike =
        BikeModelBuilder::build(scene, &holder.node(), bikeData, data.bikes, nullptr);
    bike.root->node().setPositionAndRotation(spot.position(), spot.rotation());
    podium.bike.push_back(bike.root);
  }
  set.root->addComponent<podiumSound>();
}

}  // namespace dg
