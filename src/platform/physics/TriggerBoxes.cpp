#include "platform/physics/TriggerBoxes.h"

#include <btBulletCollisionCommon.h>

#include <cmath>

namespace dg {

namespace {

// A box in the world: its transform and half extents (margin included, as Bullet's own box
// contacts measure it).
struct WorldBox {
  btTransform pose;
  btVector3 half;
};

bool isTrigger(const btCollisionObject& o) {
  return (o.getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
}

bool isBox(const btCollisionShape* s) {
  return s->getShapeType() == BOX_SHAPE_PROXYTYPE;
}

bool boxesOnly(const btCollisionShape* s) {
  if (isBox(s)) return true;
  if (s->getShapeType() != COMPOUND_SHAPE_PROXYTYPE) return false;
  const auto* compound = static_cast<const btCompoundShape*>(s);
  if (compound->getNumChildShapes() == 0) return false;
  for (int i = 0; i < compound->getNumChildShapes(); ++i) {
    if (!isBox(compound->getChildShape(i))) return false;
  }
  return true;
}

WorldBox worldBox(const btTransform& pose, const btCollisionShape* box) {
  return {pose, static_cast<const btBoxShape*>(box)->getHalfExtentsWithMargin()};
}

// Separating-axis test of two oriented boxes: the three face axes of each and the nine
// products of an axis of one with an axis of the other.
bool overlap(const WorldBox& a, const WorldBox& b) {
  // Rows of r: b's axes seen in a's frame; t: b's centre in a's frame.
  const btMatrix3x3 r = a.pose.getBasis().transposeTimes(b.pose.getBasis());
  const btVector3 t = (b.pose.getOrigin() - a.pose.getOrigin()) * a.pose.getBasis();
  // A small allowance keeps nearly parallel edges from making a zero axis that separates.
  constexpr btScalar kParallel = 1e-6f;
  btScalar abs[3][3];
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) abs[i][j] = std::fabs(r[i][j]) + kParallel;
  }
  const btVector3& ea = a.half;
  const btVector3& eb = b.half;
  for (int i = 0; i < 3; ++i) {
    const btScalar rb = eb[0] * abs[i][0] + eb[1] * abs[i][1] + eb[2] * abs[i][2];
    if (std::fabs(t[i]) > ea[i] + rb) return false;
  }
  for (int j = 0; j < 3; ++j) {
    const btScalar ra = ea[0] * abs[0][j] + ea[1] * abs[1][j] + ea[2] * abs[2][j];
    const btScalar along = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
    if (std::fabs(along) > ra + eb[j]) return false;
  }
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      const btScalar ra = ea[i1] * abs[i2][j] + ea[i2] * abs[i1][j];
      const btScalar rb = eb[j1] * abs[i][j2] + eb[j2] * abs[i][j1];
      const btScalar along = t[i2] * r[i1][j] - t[i1] * r[i2][j];
      if (std::fabs(along) > ra + rb) return false;
    }
  }
  return true;
}

// The boxes of an object in the world, with their child indices (-1 for a lone box).
void boxesOf(const btCollisionObject& o, std::vector<std::pair<int, WorldBox>>& out) {
  const btCollisionShape* shape = o.getCollisionShape();
  if (isBox(shape)) {
    out.emplace_back(-1, worldBox(o.getWorldTransform(), shape));
    return;
  }
  const auto* compound = static_cast<const btCompoundShape*>(shape);
  for (int i = 0; i < compound->getNumChildShapes(); ++i) {
    out.emplace_back(i, worldBox(o.getWorldTransform() * compound->getChildTransform(i),
                                 compound->getChildShape(i)));
  }
}

}  // namespace

bool TriggerBoxes::handles(const btCollisionObject& a, const btCollisionObject& b) {
  const btCollisionShape* sa = a.getCollisionShape();
  const btCollisionShape* sb = b.getCollisionShape();
  if (isTrigger(a) && isBox(sa) && boxesOnly(sb)) return true;
  return isTrigger(b) && isBox(sb) && boxesOnly(sa);
}

void TriggerBoxes::overlapping(const btCollisionObject& a, const btCollisionObject& b,
                               std::vector<std::pair<int, int>>& out) {
  thread_local std::vector<std::pair<int, WorldBox>> boxesA, boxesB;
  boxesA.clear();
  boxesB.clear();
  boxesOf(a, boxesA);
  boxesOf(b, boxesB);
  for (const auto& [childA, boxA] : boxesA) {
    for (const auto& [childB, boxB] : boxesB) {
      if (overlap(boxA, boxB)) out.emplace_back(childA, childB);
    }
  }
}

}  // namespace dg
