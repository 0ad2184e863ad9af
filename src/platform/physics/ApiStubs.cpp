// Temporary stubs so the physics and navigation API compiles and links while the
// implementation is written. Every function here is replaced before this layer is used.

#include <btBulletDynamicsCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/WheelCollider.h"

namespace dg {

// These empty bodies complete types that are otherwise only declared. A std::unique_ptr with the
// default deleter can destroy its object only where the type is complete, so the definitions stand
// ahead of the constructors and destructors below.
class ContactTracker {};
class NavCrowd {};
struct Rigidbody::Shape {};
struct Rigidbody::Pending {};
struct MeshCollider::TriangleData {};
struct PhysicsWorld::Bullet {};

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;
// The setters that keep a value store it as given, with no range check and no call to anything
// else, so a getter that reads the field sees exactly what was passed in.
void Rigidbody::setMass(float kilograms) { mass_ = kilograms; }
void Rigidbody::setUseGravity(bool on) { useGravity_ = on; }
void Rigidbody::setKinematic(bool on) { kinematic_ = on; }
void Rigidbody::setConstraints(int flags) { constraints_ = flags; }
void Rigidbody::setContinuousCollision(bool on) { continuous_ = on; }
void Rigidbody::setCenterOfMass(const Vec3& local) { centerOfMass_ = local; }
void Rigidbody::resetCenterOfMass() {}
Vec3 Rigidbody::worldCenterOfMass() const { return {}; }
void Rigidbody::setInertiaTensor(const Vec3& moments) { inertia_ = moments; }
void Rigidbody::resetInertiaTensor() {}
// Motion is not kept: a velocity passed to setVelocity() is dropped, and this returns a
// value-initialized vector whatever was set before.
Vec3 Rigidbody::velocity() const { return {}; }
void Rigidbody::setVelocity(const Vec3&) {}
Vec3 Rigidbody::angularVelocity() const { return {}; }
void Rigidbody::setAngularVelocity(const Vec3&) {}
Vec3 Rigidbody::getPointVelocity(const Vec3&) const { return {}; }
Vec3 Rigidbody::position() const { return {}; }
Quat Rigidbody::rotation() const { return {}; }
void Rigidbody::setPosition(const Vec3&) {}
void Rigidbody::setRotation(const Quat&) {}
void Rigidbody::movePosition(const Vec3&) {}
void Rigidbody::moveRotation(const Quat&) {}
// Forces and torques are accepted and dropped in every mode, so calling these leaves the body's
// fields as they were.
void Rigidbody::addForce(const Vec3&, ForceMode) {}
void Rigidbody::addRelativeForce(const Vec3&, ForceMode) {}
void Rigidbody::addTorque(const Vec3&, ForceMode) {}
void Rigidbody::addRelativeTorque(const Vec3&, ForceMode) {}
void Rigidbody::addForceAtPosition(const Vec3&, const Vec3&, ForceMode) {}
bool Rigidbody::isSleeping() const { return false; }
void Rigidbody::sleep() {}
void Rigidbody::wakeUp() {}
Vec3 Rigidbody::drawnPosition(float) const { return {}; }
Quat Rigidbody::drawnRotation(float) const { return {}; }
Mat4 Rigidbody::drawnCorrection(float) const { return {}; }
void Rigidbody::onEnable() {}
void Rigidbody::onDisable() {}

Collider::Collider() = default;
Collider::~Collider() = default;
// Stores the flag and nothing more, whereas the definition in Collider.cpp also takes the collider
// out of its world and adds it again. A program may hold only one definition of each of these
// members, so the two cannot be linked together.
void Collider::setTrigger(bool on) { trigger_ = on; }
void Collider::setFriction(float f) { friction_ = f; }
void Collider::setBounciness(float b) { bounciness_ = b; }
Bounds Collider::bounds() const { return {}; }
void Collider::onEnable() {}
void Collider::onDisable() {}
void Collider::shapeChanged() {}

void BoxCollider::setSize(const Vec3& size) { size_ = size; }
void BoxCollider::setCenter(const Vec3& center) { center_ = center; }
// The null pointer means that no shape was made, so a caller has to test the result before using
// it. The sphere, capsule and mesh versions below answer the same way.
std::unique_ptr<btCollisionShape> BoxCollider::makeShape(const Vec3&) const { return nullptr; }
// Every volume here is 0, so code that shares out a mass by volume must not divide by the sum
// without a check.
float BoxCollider::volume(const Vec3&) const { return 0.0f; }
void SphereCollider::setRadius(float radius) { radius_ = radius; }
void SphereCollider::setCenter(const Vec3& center) { center_ = center; }
std::unique_ptr<btCollisionShape> SphereCollider::makeShape(const Vec3&) const { return nullptr; }
float SphereCollider::volume(const Vec3&) const { return 0.0f; }
void CapsuleCollider::setRadius(float radius) { radius_ = radius; }
void CapsuleCollider::setHeight(float height) { height_ = height; }
// The axis is kept unclamped here, while CapsuleCollider.cpp limits it to 0..2 before storing it.
void CapsuleCollider::setDirection(int axis) { direction_ = axis; }
void CapsuleCollider::setCenter(const Vec3& center) { center_ = center; }
std::unique_ptr<btCollisionShape> CapsuleCollider::makeShape(const Vec3&) const { return nullptr; }
float CapsuleCollider::volume(const Vec3&) const { return 0.0f; }
MeshCollider::MeshCollider() = default;
// The pointer is taken by value and moved into the member, so a caller that hands over a temporary
// pays for no extra change of the reference count.
MeshCollider::MeshCollider(std::shared_ptr<const Mesh> mesh) : mesh_(std::move(mesh)) {}
MeshCollider::~MeshCollider() = default;
void MeshCollider::setMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }
void MeshCollider::setConvex(bool on) { convex_ = on; }
std::unique_ptr<btCollisionShape> MeshCollider::makeShape(const Vec3&) const { return nullptr; }
float MeshCollider::volume(const Vec3&) const { return 0.0f; }
Vec3 MeshCollider::localCenter() const { return {}; }

float WheelFrictionCurve::evaluate(float) const { return 0.0f; }
float WheelFrictionCurve::peak() const { return 0.0f; }
WheelCollider::WheelCollider() = default;
WheelCollider::~WheelCollider() = default;
void WheelCollider::setRadius(float r) { radius_ = r; }
void WheelCollider::setMass(float kg) { mass_ = kg; }
void WheelCollider::setSuspensionDistance(float travel) { suspensionDistance_ = travel; }
void WheelCollider::setMotorTorque(float t) { motorTorque_ = t; }
void WheelCollider::setBrakeTorque(float t) { brakeTorque_ = t; }
float WheelCollider::rpm() const { return 0.0f; }
// False means no contact, and the hit passed in is left untouched, so its fields are to be read
// only after a true result.
bool WheelCollider::getGroundHit(WheelHit&) const { return false; }
// Neither output is written, so the caller's position and rotation keep the values they had before
// the call.
void WheelCollider::getWorldPose(Vec3&, Quat&) const {}
Rigidbody* WheelCollider::attachedRigidbody() const { return nullptr; }
void WheelCollider::onEnable() {}
void WheelCollider::onDisable() {}

PhysicsWorld::PhysicsWorld() = default;
PhysicsWorld::~PhysicsWorld() = default;
void PhysicsWorld::fixedStep(float) {}
void PhysicsWorld::setGravity(const Vec3& g) { gravity_ = g; }
// Reports a miss for every ray and leaves the RaycastHit as the caller passed it. The two queries
// that return lists say the same with an empty vector, so loops over their results simply do not
// run.
bool PhysicsWorld::raycast(const Vec3&, const Vec3&, RaycastHit&, float, const QueryOptions&) {
  return false;
}
std::vector<RaycastHit> PhysicsWorld::raycastAll(const Vec3&, const Vec3&, float,
                                                 const QueryOptions&) {
  return {};
}
std::vector<Collider*> PhysicsWorld::overlapSphere(const Vec3&, float, const QueryOptions&) {
  return {};
}

void NavMeshSource::setMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }
void NavMeshSource::onEnable() {}
void NavMeshSource::onDisable() {}

// Both handles start out null and are paired with Detour's own free functions, because Detour
// objects come from its allocator and must go back through it, not through delete.
NavMesh::NavMesh() : mesh_(nullptr, dtFreeNavMesh), query_(nullptr, dtFreeNavMeshQuery) {}
NavMesh::~NavMesh() = default;
void NavMesh::frameStep(float) {}
void NavMesh::setBuildSettings(const NavMeshBuildSettings& settings) { settings_ = settings; }
bool NavMesh::build() { return false; }
bool NavMesh::samplePosition(const Vec3&, Vec3&, float) const { return false; }
// The path vector is neither filled nor cleared on this false result, so points from an earlier
// call would still be in it.
bool NavMesh::calculatePath(const Vec3&, const Vec3&, std::vector<Vec3>&) const { return false; }

NavMeshAgent::~NavMeshAgent() = default;
// The target is remembered even though the result is false, so the return value tells nothing
// about whether destination_ changed.
bool NavMeshAgent::setDestination(const Vec3& target) {
  destination_ = target;
  return false;
}
void NavMeshAgent::resetPath() {}
bool NavMeshAgent::pathPending() const { return false; }
// A distance of 0 comes back with pathPending() false, which a simple arrival test reads as having
// arrived. Such a test can ask isOnNavMesh() as well, which is false here.
float NavMeshAgent::remainingDistance() const { return 0.0f; }
Vec3 NavMeshAgent::velocity() const { return {}; }
bool NavMeshAgent::warp(const Vec3&) { return false; }
bool NavMeshAgent::isOnNavMesh() const { return false; }
void NavMeshAgent::setSpeed(float s) { speed_ = s; }
void NavMeshAgent::setAcceleration(float a) { acceleration_ = a; }
void NavMeshAgent::setRadius(float r) { radius_ = r; }
void NavMeshAgent::setHeight(float h) { height_ = h; }
void NavMeshAgent::setAvoidance(bool on) { avoidance_ = on; }
void NavMeshAgent::onEnable() {}
void NavMeshAgent::onDisable() {}

}  // namespace dg
