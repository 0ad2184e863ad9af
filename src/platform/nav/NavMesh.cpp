/*
 * Builds a Detour navigation mesh from the registered sources, answers point and path queries on
 * it, and moves the registered agents through a NavCrowd. Changed sources or settings only set
 * dirty_; the build waits for rebuildIfDirty, which frameStep calls once there is an agent. Each
 * build replaces mesh, query and crowd together, because the latter two work on that one mesh.
 * Sources and agents are held as plain pointers, so they must be removed before they are
 * destroyed.
 */
#include "platform/nav/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <chrono>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/nav/NavCrowd.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavMeshSource.h"

namespace dg {

namespace {
constexpr int kMaxSearchNodes = 4096;
constexpr int kMaxPathPolys = 1024;
constexpr int kMaxCorners = 256;

// The pointer is valid only as long as v, so it must not be kept beyond the call it is passed to.
const float* raw(const Vec3& v) {
  return &v.x;
}
Vec3 vec(const float* p) {
  return {p[0], p[1], p[2]};
}

void logLine(const std::string& line, bool error) {
  if (!Engine::exists()) return;
  error ? Engine::current().log().error(line) : Engine::current().log().info(line);
}

// Every active source's triangles in world space; broken indices are skipped with an error.
NavMeshBuilder::Geometry gather(const std::vector<NavMeshSource*>& sources) {
  NavMeshBuilder::Geometry g;
  for (const NavMeshSource* s : sources) {
    if (!s->mesh()) continue;
    const Mesh& m = *s->mesh();
    // Indices count from each source's own first vertex, so they are shifted by the vertices
    // already gathered: after a source with 4 vertices (12 floats), index 2 becomes 6. Vertices of
    // skipped triangles stay in the list, which keeps this offset right.
    const int base = static_cast<int>(g.vertices.size() / 3);
    const Node& n = s->node();
    for (const Vec3& p : m.positions) {
      const Vec3 w = n.transformPoint(p);
      g.vertices.insert(g.vertices.end(), {w.x, w.y, w.z});
    }
    size_t skipped = 0;
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
      const uint32_t a = m.indices[t], b = m.indices[t + 1], c = m.indices[t + 2];
      if (std::max({a, b, c}) >= m.positions.size()) {
        ++skipped;
        continue;
      }
      g.triangles.insert(g.triangles.end(), {base + static_cast<int>(a), base + static_cast<int>(b),
                                             base + static_cast<int>(c)});
    }
    if (skipped) {
      logLine("Navigation source \"" + m.name + "\": " + std::to_string(skipped) +
                  " triangles with indices past its vertices were skipped",
              true);
    }
  }
  return g;
}
}  // namespace

NavMesh::NavMesh() : mesh_(nullptr, dtFreeNavMesh), query_(nullptr, dtFreeNavMeshQuery) {}

NavMesh::~NavMesh() {
  // Agents may outlive the mesh; clearing both fields leaves them no pointer or crowd slot to use.
  // The crowd goes first, as it refers to the query and the mesh.
  for (NavMeshAgent* a : agents_) a->nav_ = nullptr, a->crowdIndex_ = -1;
  crowd_.reset();
}

void NavMesh::setBuildSettings(const NavMeshBuildSettings& settings) {
  settings_ = settings;
  dirty_ = true;
}

bool NavMesh::build() {
  const auto start = std::chrono::steady_clock::now();
  for (NavMeshAgent* a : agents_) {
    // Resets each agent's crowdIndex_ while the old crowd still exists; a stale index would name
    // some other slot in the new one.
    if (crowd_) crowd_->remove(*a);
  }
  crowd_.reset();
  query_.reset();
  mesh_ = NavMeshBuilder(settings_).build(gather(sources_), polygonCount_);
  dirty_ = false;
  lastBuildMs_ =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  // dirty_ is already cleared, so a failed build is not tried again every frame, only after a
  // source or the settings change.
  if (!mesh_) {
    polygonCount_ = 0;
    logLine(
        "Navigation mesh: no walkable surface in " + std::to_string(sources_.size()) + " sources",
        false);
    return false;
  }
  query_.reset(dtAllocNavMeshQuery());
  query_->init(mesh_.get(), kMaxSearchNodes);
  crowd_ = std::make_unique<NavCrowd>(*mesh_, *query_, settings_.agentRadius);
  for (NavMeshAgent* a : agents_) placeAgent(*a);
  return true;
}

void NavMesh::rebuildIfDirty() {
  if (dirty_) build();
}

void NavMesh::frameStep(float dt) {
  // Nothing moves on the mesh until an agent is up: a scene whose riders wait for their ride
  // does not build it in its first frame.
  if (agents_.empty()) return;
  // Must come before the crowd test, since a build replaces the crowd or leaves none.
  rebuildIfDirty();
  if (!crowd_) return;
  for (NavMeshAgent* a : agents_) {
    // An agent too far from the mesh, or one that found the crowd full, is tried again every frame
    // until it fits.
    if (a->crowdIndex_ < 0) placeAgent(*a);
  }
  crowd_->update(dt, agents_);
}

void NavMesh::addSource(NavMeshSource& source) {
  sources_.push_back(&source);
  // Adding many sources in a row costs a single build; until then queries still answer from the
  // old mesh.
  dirty_ = true;
}

void NavMesh::removeSource(NavMeshSource& source) {
  sources_.erase(std::remove(sources_.begin(), sources_.end(), &source), sources_.end());
  dirty_ = true;
}

void NavMesh::addAgent(NavMeshAgent& agent) {
  agent.nav_ = this;
  agents_.push_back(&agent);
  // Without a crowd the agent just waits in the list, and the next successful build places it.
  if (crowd_) placeAgent(agent);
}

void NavMesh::removeAgent(NavMeshAgent& agent) {
  if (crowd_) crowd_->remove(agent);
  agents_.erase(std::remove(agents_.begin(), agents_.end(), &agent), agents_.end());
  agent.nav_ = nullptr;
}

void NavMesh::placeAgent(NavMeshAgent& agent) {
  if (!crowd_->add(agent)) return;
  // Takes the node's present position as the known one, so that the next crowd update does not
  // mistake it for a move by game code and place the agent again.
  agent.markWritten();
  // A new crowd knows no targets, so the destination is requested again. When it cannot be snapped
  // to the mesh the path is dropped, and the agent gets no speed.
  if (agent.hasPath_ && !crowd_->requestTarget(agent, agent.destination_)) agent.hasPath_ = false;
}

bool NavMesh::samplePosition(const Vec3& p, Vec3& onMesh, float maxDistance) const {
  if (!query_) return false;
  const float extents[3] = {maxDistance, maxDistance, maxDistance};
  dtQueryFilter filter;
  dtPolyRef ref = 0;
  float nearest[3];
  if (dtStatusFailed(query_->findNearestPoly(raw(p), extents, &filter, &ref, nearest)) || !ref)
    return false;
  onMesh = vec(nearest);
  // The search covers a box, whose corners lie further out than maxDistance: with 2, a point off
  // by (1.5, 1.5, 0) is found but is 2.12 away, so the result is false. onMesh has been
  // overwritten even then.
  return distance(onMesh, p) <= maxDistance;
}

bool NavMesh::calculatePath(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners) const {
  corners.clear();
  if (!query_) return false;
  // The same reach as kSnapExtents in NavCrowd.cpp, so a path found here starts and ends where an
  // agent would be snapped.
  const float extents[3] = {4.0f, 8.0f, 4.0f};
  dtQueryFilter filter;
  dtPolyRef startRef = 0, endRef = 0;
  float start[3], end[3];
  query_->findNearestPoly(raw(from), extents, &filter, &startRef, start);
  query_->findNearestPoly(raw(to), extents, &filter, &endRef, end);
  if (!startRef || !endRef) return false;
  dtPolyRef path[kMaxPathPolys];
  int count = 0;
  query_->findPath(startRef, endRef, start, end, &filter, path, &count, kMaxPathPolys);
  if (count == 0) return false;
  // When the end cannot be reached, Detour returns the path to the nearest polygon it got to. The
  // end is pulled back onto that polygon, so a true result can still mean corners that stop short
  // of the target.
  if (path[count - 1] != endRef) query_->closestPointOnPoly(path[count - 1], end, end, nullptr);
  float straight[kMaxCorners * 3];
  int cornerCount = 0;
  query_->findStraightPath(start, end, path, count, straight, nullptr, nullptr, &cornerCount,
                           kMaxCorners);
  for (int i = 0; i < cornerCount; ++i) corners.push_back(vec(&straight[i * 3]));
  return cornerCount > 0;
}

}  // namespace dg
