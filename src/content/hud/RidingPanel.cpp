/*
 * Builds the riding panel part by part and returns a record of references to the pieces that other
 * code fills, shows or hides. The helpers store what they make in that record, and later steps
 * read it: the stunt standings take labels made just before, and the buttons need the relay.
 * Nothing here runs per frame; the attached components do that work through the references they
 * get.
 */
#include "content/hud/RidingPanel.h"

#include "content/hud/HudSprites.h"
#include "content/hud/Speedometer.h"
#include "content/hud/StuntStandings.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"

namespace dg {

namespace {

constexpr float kDialSide = 300.0f;
const Color kCaption(1.0f, 0.82f, 0.35f, 1.0f);

// Plain references, meant for handing the labels over during construction; the record keeps Refs.
struct StandingsRow {
  Text& caption;
  Text& value;
};

// A caption over a value label in one row of the standings box.
StandingsRow standingsRow(UiBuilder& ui, Node& box, const char* caption, float top) {
  Text& name = ui.label(box, caption, Place::at({0, 1}, {24, top}, {200, 40}), 28, kCaption,
                        TextAnchor::MiddleLeft, true);
  // The value starts 36 below its caption and is 58 high, so a row takes 94, the step between the
  // tops -16, -110 and -204. The last row ends at 298 in a box 300 high.
  Text& value = ui.label(box, "", Place::at({0, 1}, {24, top - 36}, {360, 58}), 50, Color::white(),
                         TextAnchor::MiddleLeft, true);
  return {name, value};
}

void buildStandings(UiBuilder& ui, Node& panel, RidingPanel& made) {
  Image& box =
      ui.panel(panel, "StandingsBox", Place::at({0, 1}, {36, -36}, {300, 300}), {0, 0, 0, 0.45f});
  box.raycastTarget = false;
  const StandingsRow place = standingsRow(ui, box.node(), "POSITION", -16);
  made.placeCaption = place.caption;
  made.place = place.value;
  // The lap caption and value get a parent of their own so that one switch hides both. It fills
  // the box, so their offsets still count from the box's corner.
  SceneObject& lapRow = ui.element(box.node(), "LapRow", Place::fill());
  made.lapRow = lapRow;
  made.lap = standingsRow(ui, lapRow.node(), "LAP", -110).value;
  made.clock = standingsRow(ui, box.node(), "TIME", -204).value;
  // Shares the place and lap fields with the race standings, so it must be set up after they are
  // made.
  StuntStandings& stunt = box.object().addComponent<StuntStandings>();
  stunt.placeCaption = made.placeCaption;
  stunt.place = made.place;
  stunt.lapRow = made.lapRow;
}

SceneObject& viewFrame(UiBuilder& ui, Node& panel, const char* name, const Place& place) {
  Image& frame = ui.image(panel, name, place, HudSprites::frame(), Color(1, 1, 1, 0.9f));
  // Slicing keeps the outline equally thick on the wide mirror and the square map, and the
  // unfilled centre leaves the camera's picture visible.
  frame.type = ImageType::Sliced;
  frame.fillCenter = false;
  frame.raycastTarget = false;
  return frame.object();
}

void buildSpeedometer(UiBuilder& ui, Node& panel, RidingPanel& made) {
  Image& dial = ui.image(panel, "Speedometer",
                         Place::at({0.5f, 0}, {0, 24}, {kDialSide, kDialSide}), HudSprites::dial());
  dial.raycastTarget = false;
  // The needle's zero mark is a quarter and a half turn left of straight up; it turns clockwise.
  SceneObject& zero = ui.element(dial.node(), "NeedleZero", Place::centred({0, 0}));
  // The fixed offset sits on a parent because Speedometer overwrites the needle's whole rotation.
  // A NeedleAngle of 90 sets the needle to -90, a quarter turn clockwise from the zero mark.
  zero.node().setLocalEulerAngles({0.0f, 0.0f, HudSprites::kDialZeroFromUp});
  Image& needle =
      ui.image(zero.node(), "Needle", Place::at({0.5f, 0.5f}, {0, 0}, {24, kDialSide * 0.42f}),
               HudSprites::needle(), Color::rgb8(255, 70, 40));
  needle.raycastTarget = false;
  // Puts the turning point at the middle of the needle's lower edge, on the dial's centre; the
  // needle reaches 300 * 0.42 = 126 out from there.
  needle.getComponent<RectTransform>()->pivot = {0.5f, 0.0f};
  ui.image(dial.node(), "Hub", Place::centred({34, 34}), HudSprites::disc(),
           Color::rgb8(40, 40, 46))
      .raycastTarget = false;
  Text& speed = ui.label(dial.node(), "0", Place::centred({200, 80}, {0, -64}), 64, Color::white(),
                         TextAnchor::MiddleCenter, true);
  ui.label(dial.node(), "KM/H", Place::centred({200, 30}, {0, -108}), 22, kCaption);
  Speedometer& meter = dial.object().addComponent<Speedometer>();
  meter.SpeedNeedle_Transform = needle.node();
  meter.Speedometer_Text = speed;
  made.speedometer = meter;
}

}  // namespace

RidingPanel buildRidingPanel(Scene& scene, SceneObject& canvas, Node& parent) {
  RidingPanel made;
  UiBuilder ui(scene);
  SceneObject& panel = ui.element(parent, "GamePlay_Panel", Place::fill(0, 0, 0, kBannerRoom));
  made.root = panel;
  made.relay = canvas.addComponent<RidingInputRelay>();
  buildStandings(ui, panel.node(), made);
  made.rearViewFrame =
      viewFrame(ui, panel.node(), "RearViewFrame", Place::at({0.5f, 1}, {0, -24}, {520, 180}));
  made.miniMapFrame =
      viewFrame(ui, panel.node(), "MiniMapImage", Place::at({1, 1}, {-36, -36}, {300, 300}));
  Image& wrongWay =
      ui.panel(panel.node(), "WrongDirection", Place::at({0.5f, 0.62f}, {0, 0}, {560, 120}),
               Color(0.85f, 0.1f, 0.05f, 0.85f));
  wrongWay.raycastTarget = false;
  ui.label(wrongWay.node(), "WRONG WAY", Place::fill(), 60, Color::white(),
           TextAnchor::MiddleCenter, true);
  // Hidden until the standings show it; the label is a child and goes with it.
  wrongWay.object().setActive(false);
  made.wrongWay = wrongWay.object();
  buildSpeedometer(ui, panel.node(), made);
  made.buttons = buildRidingButtons(scene, panel.node(), *made.relay);
  return made;
}

}  // namespace dg
