/*
 * Turns the ramp and loop sites of a track or stunt layout into working set pieces by adding the
 * riding behaviours to their trigger objects and pointing them at the run's camera rig. fitTrack
 * gathers a track's sites into one list and passes it to fit, which first pairs flips and loops
 * across the whole list and then fits each site by its kind. The sites of one call share a
 * Fitting, through which the jumps get a common stunt camera. The run must have its camera rig by
 * then, or nothing is fitted.
 */
#include "content/level/LevelSetPieces.h"

#include <algorithm>
#include <string>

#include "content/sound/SoundBank.h"
#include "content/track/BuiltTrack.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/paths/ParabolaPath.h"
#include "platform/paths/SplinePath.h"
#include "platform/render/Camera.h"
#include "riding/FlipStunt.h"
#include "riding/FollowSpline.h"
#include "riding/JumpControl.h"
#include "riding/camSwitcher.h"
#include "riding/camerazoomer.h"
#include "state/PlayerBikes_Class.h"
#include "state/RunController.h"

namespace dg {

namespace {

// What every set piece of one track or layout shares.
struct Fitting {
  // The references are borrowed for the length of one fit call. The rig can be a reference because
  // fit returns early when the run has none.
  Scene& scene;
  RunController& run;
  camSwitcher& rig;
  Ref<SceneObject> fixedCamera;  // the jump ramps' stunt camera, made with the first of them
};

// A snapshot in the run's order: bikes the run gains later are not in the lists already given to
// the jumps.
std::vector<Ref<Node>> playerBikes(RunController& run) {
  std::vector<Ref<Node>> out;
  for (const PlayerBikes_Class& bike : run.playerBikes()) out.push_back(bike.PlayerBike_Transform);
  return out;
}

// Made on first use, so a list without jumps creates no camera and a second jump gets the first
// one's.
Ref<SceneObject> fixedCamera(Fitting& f) {
  if (f.fixedCamera) return f.fixedCamera;
  SceneObject& camera = f.scene.createObject("StuntCamera");
  Camera& lens = camera.addComponent<Camera>();
  // Takes the bike camera's clip planes so the same depth of scenery is drawn when the view
  // changes; without a bike camera the lens keeps its defaults.
  if (f.rig.BikeMainCam) {
    lens.nearClipPlane = f.rig.BikeMainCam->nearClipPlane;
    lens.farClipPlane = f.rig.BikeMainCam->farClipPlane;
  }
  camera.setActive(false);
  f.fixedCamera = camera;
  return camera;
}

void fitJump(Fitting& f, const SetPieceSite& site) {
  SceneObject& ramp = *site.trigger;
  ParabolaPath& path = ramp.addComponent<ParabolaPath>();
  path.startPoint = site.startPosition;
  path.topPoint = site.topPosition;
  path.endPoint = site.landingPosition;
  ramp.addComponent<camerazoomer>();
  JumpControl& jump = ramp.addComponent<JumpControl>();
  // The jump flies the path just added to the same ramp, so its start and landing points are the
  // path's own ends.
  jump.Parabola = path;
  jump.JumpStartpos = site.startPosition;
  jump.LandingPos = site.landingPosition;
  jump.FixedCamPos = site.cameraPosition;
  jump.FC = fixedCamera(f)->node();
  if (f.rig.BikeMainCam) jump.playercam = f.rig.BikeMainCam->node();
  jump.PlayerCamParent = f.rig.node();
  jump.playerBikes = playerBikes(f.run);
}

void fitFlip(Fitting& f, const SetPieceSite& site, const SetPieceSite* partner) {
  SceneObject& ramp = *site.trigger;
  FlipStunt& flip = ramp.addComponent<FlipStunt>();
  if (f.rig.BikeMainCam) flip.StuntCam = f.rig.BikeMainCam->object();
  flip.PlayerCam = f.rig.object();
  // Depends on the name pairUp has just given. Both ramps of a pair must agree on which is first:
  // on Flip2 the partner fills Flip1 and CamPos1 and the ramp itself fills the second slots. A
  // flip left without a partner is named Flip1 and has empty second slots.
  const bool first = ramp.name() == "Flip1";
  flip.Flip1 = first ? site.trigger : (partner ? partner->trigger : nullptr);
  flip.Flip2 = first ? (partner ? partner->trigger : nullptr) : site.trigger;
  flip.CamPos1 = first ? site.cameraPosition : (partner ? partner->cameraPosition : nullptr);
  flip.CamPos2 = first ? (partner ? partner->cameraPosition : nullptr) : site.cameraPosition;
  // The rush of air the flip plays from its camera's side.
  if (!site.cameraPosition->object().getComponent<AudioSource>()) {
    // Added only when the camera position has no source yet, so two flips sharing one position do
    // not stack sources on it.
    site.cameraPosition->object().addComponent<AudioSource>().clip = SoundBank::shared().whoosh;
  }
}

void fitLoop(Fitting& f, const SetPieceSite& site, const SetPieceSite* partner) {
  constexpr float kBaseTravelRate = 0.25f;  // FollowSpline's own share of the path a second
  SceneObject& entry = *site.trigger;
  entry.addComponent<camerazoomer>();
  FollowSpline& loop = entry.addComponent<FollowSpline>();
  loop.spline = site.loop;
  // Only the part above the base rate is passed on: a site rate of 0.4 gives 0.15, while 0.2 would
  // give -0.05 and is held at 0, so a loop cannot run slower than the base rate.
  loop.animSpeed = std::max(site.travelRate - kBaseTravelRate, 0.0f);
  loop.MaintainPos = {0.0f, site.heading, 0.0f};
  loop.PlayerCamParent = f.rig.object();
  // The riding view and the stunt view of a loop are the same camera, which is given the site's
  // position as its stunt place.
  if (f.rig.BikeMainCam) loop.PlayerCam = loop.StuntCam = f.rig.BikeMainCam->object();
  loop.StuntCamPos = site.cameraPosition;
  const bool first = entry.name() == "Spline1";
  const Ref<SceneObject> other = partner ? partner->trigger : nullptr;
  loop.Spline1 = first ? site.trigger : other;
  loop.Spline2 = first ? other : site.trigger;
}

// Names flip ramps and loops in pairs; returns each site's partner (or none), by index.
std::vector<const SetPieceSite*> pairUp(const std::vector<SetPieceSite>& sites) {
  // The pointers lead into sites itself, so the list must outlive the result and must not grow
  // meanwhile.
  std::vector<const SetPieceSite*> partner(sites.size(), nullptr);
  for (SetPiece kind : {SetPiece::Flip, SetPiece::Loop}) {
    const std::string stem = kind == SetPiece::Flip ? "Flip" : "Spline";
    // An index equal to sites.size() means that no site is waiting for a partner. With flips at 0,
    // 2 and 3, site 0 becomes Flip1 and waits, site 2 becomes Flip2 and the two are linked, then
    // site 3 becomes a new Flip1 with no partner. Names therefore repeat from pair to pair.
    size_t waiting = sites.size();
    for (size_t i = 0; i < sites.size(); ++i) {
      if (sites[i].kind != kind) continue;
      const bool first = waiting == sites.size();
      sites[i].trigger->setName(stem + (first ? "1" : "2"));
      if (first) {
        waiting = i;
      } else {
        partner[i] = &sites[waiting];
        partner[waiting] = &sites[i];
        waiting = sites.size();
      }
    }
  }
  return partner;
}

}  // namespace

void LevelSetPieces::fit(Scene& scene, const std::vector<SetPieceSite>& sites, RunController& run) {
  camSwitcher* rig = run.cameraRig().get();
  if (!rig || sites.empty()) return;
  // Stays open until the function returns, so all the pieces are added and wired within one
  // construction scope.
  Scene::ConstructionScope building(scene);
  Fitting f{scene, run, *rig, nullptr};
  // Pairing comes before the fitting loop because the first of a pair needs its partner, which
  // stands later in the list, and its own new name.
  const std::vector<const SetPieceSite*> partner = pairUp(sites);
  for (size_t i = 0; i < sites.size(); ++i) {
    switch (sites[i].kind) {
      case SetPiece::Jump:
        fitJump(f, sites[i]);
        break;
      case SetPiece::Flip:
        fitFlip(f, sites[i], partner[i]);
        break;
      case SetPiece::Loop:
        fitLoop(f, sites[i], partner[i]);
        break;
      case SetPiece::None:
        break;
    }
  }
}

void LevelSetPieces::fitTrack(Scene& scene, const BuiltTrack& track, RunController& run) {
  std::vector<SetPieceSite> sites;
  for (const BuiltTrack::JumpSite& jump : track.jumps) {
    // Plain jumps carry no set piece and are left out; loops are all added after the jumps. The
    // sites are copies, but their triggers still refer to the track's real objects, so names and
    // components land there.
    if (jump.setPiece.kind != SetPiece::None) sites.push_back(jump.setPiece);
  }
  for (const BuiltTrack::LoopSite& loop : track.loops) sites.push_back(loop.setPiece);
  fit(scene, sites, run);
}

}  // namespace dg
