/*
 * Puts the riding components on a built bike, wires them to the model's parts and returns the
 * record that describes it. The controller gets its wheels, body, camera views, probe and sound
 * sources, then is switched off. The figures are animated separately from the controller, and the
 * record is filled last.
 */
#include "content/level/StandInPlayerBike.h"

#include "content/bike/BuiltBike.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "riding/BikeAnimation.h"
#include "riding/BikeControl.h"
#include "riding/BikePosManager.h"
#include "riding/SimpleMover.h"
#include "state/PlayerBikes_Class.h"

namespace dg {

namespace {

void animateRider(const BuiltRider& rider, const BuiltBike& bike) {
  // A bike built without this figure is passed over, so a model may have one rider or none.
  if (!rider.root) return;
  BikeAnimation& animation = rider.root->addComponent<BikeAnimation>();
  animation.myBike = bike.root->node();
  animation.player = rider.root->node();
  animation.eventPoint = bike.crashProbe;
}

void addSounds(BikeControl& control, SceneObject& holder) {
  BikeControl::BikeSounds& s = control.bikeSounds;
  // The list holds the addresses of the controller's own fields, so the loop fills them in place.
  // Every sound gets a separate source, all on the one holder.
  for (Ref<AudioSource>* source :
       {&s.IdleEngine, &s.LowEngine, &s.HighEngine, &s.lowCrash, &s.nitro, &s.NOSSound1,
        &s.NOSSound2, &s.NOSSound3, &s.switchGear}) {
    *source = &holder.addComponent<AudioSource>();
  }
  control.BikeSoundParent = holder;
}

}  // namespace

PlayerBikes_Class equipStandInPlayerBike(const BuiltBike& bike) {
  SceneObject& root = *bike.root;
  root.addComponent<BikePosManager>().Player_Transform = root.node();
  root.addComponent<SimpleMover>().rb = bike.body;
  BikeControl& control = root.addComponent<BikeControl>();
  // Taken by reference: a copy here would leave the controller without its wheels and axles.
  BikeControl::ConnectWheel& wheels = control.bikeWheels.wheels;
  wheels.wheelFront = bike.wheelFront;
  wheels.wheelBack = bike.wheelBack;
  wheels.AxleFront = bike.axleFront;
  wheels.AxleBack = bike.axleBack;
  control.bikeSetting.MainBody = bike.mainBody;
  control.bikeSetting.bikeSteer = bike.bikeSteer;
  control.bikeSetting.cameraSwitchView = bike.cameraViews;
  control.RaycastObj = bike.groundProbe;
  addSounds(control, *bike.soundParent);
  // The stand-in does not ride: its controller is built but never runs.
  control.setEnabled(false);
  animateRider(bike.male, bike);
  animateRider(bike.female, bike);
  PlayerBikes_Class record;
  bike.fillRecord(record);
  return record;
}

}  // namespace dg
