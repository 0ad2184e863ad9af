/*
 * Turns four numbers of a bike's spec into the points that its geometry, rider and physics are
 * placed by.
 */
#include "content/bike/BikeLayout.h"

namespace dg {

BikeLayout::BikeLayout(const BikeSpec& bikeData)
    : wheelbase(bikeData.look.wheelbase),
      wheelRadius(bikeData.wheels.Radius),
      seatHeight(bikeData.look.seatHeight),
      tankSize(bikeData.look.tankSize) {
  const float half = wheelbase * 0.5f, axle = wheelRadius + 0.05f;
  rearAxle = {0.0f, axle, -half};
  frontAxle = {0.0f, axle, half};
  steeringHead = {0.0f, seatHeight + 0.12f, half - 0.32f};
  seat = {0.0f, seatHeight + 0.04f, -0.12f};
  leftGrip = {-0.33f, seatHeight + 0.3f, half - 0.36f};
  rightGrip = {0.33f, seatHeight + 0.3f, half - 0.36f};
  leftPeg = {-0.17f, axle + 0.06f, -0.05f};
  rightPeg = {0.17f, axle + 0.06f, -0.05f};
  // With a wheelbase of 1.4 this is z = -0.7, so inBody adds 0.7 to a point's z.
  mainBody = {0.0f, 0.0f, -half};
  engine = {0.0f, axle + 0.12f, 0.05f};
}

}  // namespace dg
