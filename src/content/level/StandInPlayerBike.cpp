#include "content/level/StandInPlayerBike.h"

#include <string>

#include "content/parts/SceneParts.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "riding/BikeAnimation.h"
#include "riding/BikeControl.h"
#include "riding/BikePosManager.h"
#include "riding/SimpleMover.h"
#include "state/Constants.h"
#include "state/PlayerBikes_Class.h"

namespace dg {

namespace {

using parts::child;

SceneObject& riderFigure(Scene& scene, const std::string& name, Node& bike) {
  SceneObject& rider = child(scene, name, bike, {0, 1, 0});
  rider.addComponent<Animator>();
  BikeAnimation& animation = rider.addComponent<BikeAnimation>();
  animation.myBike = bike;
  animation.player = rider.node();
  animation.eventPoint = bike;
  return rider;
}

}  // namespace

PlayerBikes_Class buildStandInPlayerBike(Scene& scene, Node& holder, int b) {
  SceneObject& bike = child(scene, "PlayerBike" + std::to_string(b), holder);
  bike.setTag(std::string(Constants::PlayerTag));
  bike.addComponent<Rigidbody>().setKinematic(true);
  bike.addComponent<BoxCollider>(Vec3{0.5f, 1.2f, 2.0f}, Vec3{0, 0.6f, 0});
  bike.addComponent<BikePosManager>().Player_Transform = bike.node();
  bike.addComponent<SimpleMover>();
  BikeControl& control = bike.addComponent<BikeControl>();
  BikeControl::ConnectWheel& wheels = control.bikeWheels.wheels;
  wheels.wheelFront = child(scene, "WheelFront", bike.node(), {0, 0.3f, 0.7f}).node();
  wheels.wheelBack = child(scene, "WheelBack", bike.node(), {0, 0.3f, -0.7f}).node();
  wheels.AxleFront = child(scene, "AxleFront", bike.node(), {0, 0.3f, 0.7f}).node();
  wheels.AxleBack = child(scene, "AxleBack", bike.node(), {0, 0.3f, -0.7f}).node();
  control.bikeSetting.MainBody = child(scene, "Body", bike.node()).node();
  SceneObject& sounds = child(scene, "Sounds", bike.node());
  BikeControl::BikeSounds& s = control.bikeSounds;
  for (Ref<AudioSource>* source : {&s.IdleEngine, &s.LowEngine, &s.HighEngine, &s.lowCrash, &s.nitro,
                                   &s.NOSSound1, &s.NOSSound2, &s.NOSSound3, &s.switchGear}) {
    *source = &sounds.addComponent<AudioSource>();
  }
  control.BikeSoundParent = sounds;
  sounds.setActive(false);
  // These bikes stand in for the player's: they are placed and switched, never ridden.
  control.setEnabled(false);

  PlayerBikes_Class record;
  record.MaleRider = riderFigure(scene, "MaleRider", bike.node());
  record.FemaleRider = riderFigure(scene, "FemaleRider", bike.node());
  for (const char* who : {"Male", "Female"}) {
    SceneObject& helmets = child(scene, std::string(who) + "Helmets", bike.node());
    for (int h = 0; h < 2; ++h) child(scene, "Helmet" + std::to_string(h), helmets.node());
    (who[0] == 'M' ? record.MaleRiderHelmet_Parent : record.FemaleRiderHelmet_Parent) = helmets.node();
  }
  record.Adon_Mat = makeMaterial("AddOn" + std::to_string(b), Color::white());
  SceneObject& finish = child(scene, "GameEnd", bike.node());
  record.GameEndAnim = &finish.addComponent<Animator>();
  finish.setActive(false);
  bike.setActive(false);
  return record;
}


}  // namespace dg
