/*
 * Keeps one nav mesh for the active scene, cuts the obstacles into it and walks the agents over
 * it. Each step makes sure of the mesh, then updates the obstacles, then moves the agents, so that
 * agents plan on the mesh as it is now. Two version numbers tie this together: an agent's path
 * remembers the mesh version its polygons came from and the transform version it last wrote.
 * Settle compares both, and when either differs it puts the agent on the mesh again and renews its
 * route.
 */
#include "Platform/Navigation/NavigationWorld.h"

#include <algorithm>
#include <cmath>

#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/StaticGeometry.h"
#include "Platform/Core/Transform.h"
#include "Platform/Navigation/AgentPath.h"

namespace zudav {
namespace {

constexpr float kArrived = 1e-3f;  // this much short of its stopping distance counts as there
// The end is not known yet: it lies beyond the corners looked at, or the path is still to be
// planned. Being infinite, it never passes for an arrival.
constexpr float kNoEnd = INFINITY;

// This is the distance to the path's end only when the corners reach it; a PathCorners holds no
// more than four.
float Along(const Vector3& from, const PathCorners& corners) {
  float length = 0;
  Vector3 at = from;
  for (int i = 0; i < corners.count; ++i) {
    length += glm::length(corners.points[i] - at);
    at = corners.points[i];
  }
  return length;
}

Vector3 Flat(Vector3 v) {
  v.y = 0;
  return v;
}

}  // namespace

NavigationWorld& NavigationWorld::Current() { return Engine::Current().Get<NavigationWorld>(); }
NavigationWorld* NavigationWorld::Find() { return Engine::HasCurrent() ? Engine::Current().Find<NavigationWorld>() : nullptr; }

NavigationWorld::NavigationWorld() = default;

NavigationWorld::~NavigationWorld() {
  // Agents own their paths and the list only points at them. An agent without a path counts as not
  // added.
  for (NavAgent* agent : agents_) agent->path_.value.reset();
}

// ---- the mesh ---------------------------------------------------------------------------------

void NavigationWorld::SceneActivated(Scene& scene) {
  if (builtFor_ != &scene) Build(scene);
}

void NavigationWorld::EnsureMesh() {
  Scene& active = Engine::Current().activeScene();
  if (builtFor_ != &active) Build(active);
}

void NavigationWorld::Build(Scene& scene) {
  // Set before building, so a scene whose mesh fails or comes out empty is not built again at
  // every EnsureMesh.
  builtFor_ = &scene;
  // The query works on the mesh, so it goes first.
  query_.reset();
  mesh_.reset();
  ++meshVersion_;
  const Scene::Setting* block = scene.FindSetting("navigation");
  const NavSettings settings = block ? NavSettings::FromJson(&block->json, block->Where()) : NavSettings{};
  try {
    mesh_ = TiledNavMesh::Build(Engine::Current().Get<StaticGeometry>().Collect(scene), settings);
    if (mesh_) query_ = std::make_unique<NavQuery>(*mesh_);
  } catch (const std::exception& e) {
    Log::Error("The nav mesh of \"" + scene.name() + "\" could not be built: " + e.what());
    // Also drops a mesh whose query could not be made: either both exist or neither does.
    mesh_.reset();
  }
  // The old references belonged to the old mesh, so each obstacle is cut afresh.
  for (Obstacle& o : obstacles_) o.placed = false;
  UpdateObstacles();
  for (NavAgent* agent : agents_) agent->path_.value->writtenVersion = 0;
  for (NavAgent* agent : agents_) Settle(*agent);
}

NavQuery* NavigationWorld::query() {
  EnsureMesh();
  return query_.get();
}

void NavigationWorld::UpdateObstacles() {
  if (!mesh_) return;
  // Every cut rebuilds the tiles under the obstacle and sends every agent to plan again. A move
  // within a cell of the mesh's grid changes little of what is cut, so a carried obstacle is cut
  // anew each time it has gone a cell from where it was last cut, and exactly where it comes to rest.
  const float cell = mesh_->settings().cell();
  for (Obstacle& o : obstacles_) {
    const NavObstacle& c = *o.component;
    const uint64_t version = c.transform().version();
    const bool moving = !(o.version == version && o.shape == c.shape && o.center == c.center && o.size == c.size);
    if (moving) {
      o.version = version;
      o.shape = c.shape;
      o.center = c.center;
      o.size = c.size;
      o.seen = FootprintOf(c);
    }
    // With the default settings a cell is 0.5 / 3, about 0.167. A box sliding 0.05 a step drifts
    // 0.05, 0.10 and 0.15 uncut, and is cut at 0.20. If it halts two steps later, the next step
    // sees no change but a cut that differs from the footprint, and cuts it exactly there.
    if (o.placed && (moving ? Drift(o.cut, o.seen) < cell : o.cut == o.seen)) continue;
    if (o.placed) mesh_->Remove(o.ref);
    Place(o, o.seen);
  }
  // The new version makes Settle place the agents again, as their corridors hold polygons of the
  // mesh before the change.
  if (mesh_->Update()) ++meshVersion_;
}

NavigationWorld::Footprint NavigationWorld::FootprintOf(const NavObstacle& c) {
  const Transform& t = c.transform();
  // Mirrored objects have negative scale, hence the absolute value. A cylinder's yaw stays 0, so
  // turning it about its centre does not count as a move.
  const Vector3 size = glm::abs(c.size * t.lossyScale());
  return {c.shape, t.TransformPoint(c.center), size, c.shape == NavObstacleShape::Box ? t.eulerAngles().y : 0.0f};
}

// How far the outline of `b` lies from that of `a` at most, near enough.
float NavigationWorld::Drift(const Footprint& a, const Footprint& b) {
  if (a.shape != b.shape) return INFINITY;
  const Vector3 grown = glm::abs(b.size - a.size) * 0.5f;
  // The remainder takes the short way round: from 355 to 5 degrees is 10, not 350. For a box 2 by
  // 2 the corners are 1.41 from the centre, so those 10 degrees (0.175 radians) add about 0.25.
  const float turn = std::abs(std::remainder(b.yaw - a.yaw, 360.0f));
  const float reach = glm::length(Vector3(b.size.x, 0, b.size.z)) * 0.5f;
  return glm::length(b.center - a.center) + std::max({grown.x, grown.y, grown.z}) + glm::radians(turn) * reach;
}

void NavigationWorld::Place(Obstacle& o, const Footprint& f) {
  o.placed = true;
  o.cut = f;
  if (f.shape == NavObstacleShape::Box) {
    o.ref = mesh_->AddBox(f.center, f.size * 0.5f, f.yaw);
  } else {
    // A cylinder is given by its base, a box by its centre and half its size. A cylinder 2 high
    // centred at y = 3 starts at y = 2.
    o.ref = mesh_->AddCylinder(f.center - Vector3(0, f.size.y * 0.5f, 0), std::max(f.size.x, f.size.z) * 0.5f, f.size.y);
  }
}

// ---- members ----------------------------------------------------------------------------------

void NavigationWorld::Add(NavAgent& agent) {
  if (agent.path_.value) return;
  agent.path_.value = std::make_unique<AgentPath>();
  agents_.push_back(&agent);
  // Until the scene's mesh is built, the build places it.
  if (builtFor_ == &Engine::Current().activeScene()) Settle(agent);
}

void NavigationWorld::Remove(NavAgent& agent) {
  std::erase(agents_, &agent);
  agent.path_.value.reset();
}

// Only listed here; the next UpdateObstacles cuts it.
void NavigationWorld::Add(NavObstacle& obstacle) { obstacles_.push_back({&obstacle}); }

void NavigationWorld::Remove(NavObstacle& obstacle) {
  auto it = std::find_if(obstacles_.begin(), obstacles_.end(), [&](const Obstacle& o) { return o.component == &obstacle; });
  if (it == obstacles_.end()) return;
  if (it->placed && mesh_) mesh_->Remove(it->ref);
  obstacles_.erase(it);
}

// ---- agents -----------------------------------------------------------------------------------

// Onto the mesh where its object stands, and on its way if a destination waits.
void NavigationWorld::Settle(NavAgent& agent) {
  if (!query_) return;
  AgentPath& path = *agent.path_.value;
  const Transform& t = agent.transform();
  // Turned where it stands (a character facing its way by hand): still on its path.
  if (path.writtenVersion != t.version() && path.meshVersion == meshVersion_ && path.onMesh() &&
      t.position() == path.position() + Vector3(0, agent.baseOffset, 0))
    path.writtenVersion = t.version();
  if (path.writtenVersion != t.version() || path.meshVersion != meshVersion_ || !path.onMesh()) {
    // Read before Place, which clears it. An agent that was on its way thereby asks for a new
    // route to the same destination.
    const bool wasFollowing = path.following();
    path.Place(*query_, t.position() - Vector3(0, agent.baseOffset, 0));
    path.writtenVersion = t.version();
    path.meshVersion = meshVersion_;
    agent.wantsPath_ = agent.wantsPath_ || wasFollowing;
  }
  if (agent.wantsPath_ && path.onMesh()) {
    // Cleared before planning, so a destination without a route is tried once and not at every
    // step.
    agent.wantsPath_ = false;
    path.Plan(*query_, agent.destination_);
  }
}

void NavigationWorld::Plan(NavAgent& agent) {
  if (!agent.path_.value) return;
  EnsureMesh();
  Settle(agent);
}

void NavigationWorld::Stop(NavAgent& agent) {
  agent.wantsPath_ = false;
  // Arrive comes last, because Settle can itself start the path again when the mesh has changed
  // under an agent on its way.
  if (agent.path_.value && query_) Settle(agent), agent.path_.value->Arrive();
}

bool NavigationWorld::Warp(NavAgent& agent, const Vector3& position) {
  if (!agent.path_.value) return false;
  EnsureMesh();
  if (!query_) return false;
  AgentPath& path = *agent.path_.value;
  if (!path.Place(*query_, position)) return false;
  agent.wantsPath_ = false;
  agent.velocity_ = Vector3(0);
  agent.destination_ = path.position();
  path.meshVersion = meshVersion_;
  agent.transform().SetPosition(path.position() + Vector3(0, agent.baseOffset, 0));
  // Taken after SetPosition, which changes the version; otherwise Settle would take the warp for a
  // move from outside.
  path.writtenVersion = agent.transform().version();
  return true;
}

Vector3 NavigationWorld::SteeringTarget(NavAgent& agent) {
  AgentPath* path = agent.path_.value.get();
  if (!path || !query_ || !path->onMesh()) return agent.transform().position();
  // Corners gives at least one point, the target itself when none are left, so the first can be
  // read.
  return path->following() ? path->Corners(*query_).points[0] : path->position();
}

float NavigationWorld::RemainingDistance(NavAgent& agent) {
  if (agent.wantsPath_) return kNoEnd;
  AgentPath* path = agent.path_.value.get();
  return path && query_ && path->onMesh() ? path->Remaining(*query_) : 0;
}

void NavigationWorld::NavigationStep(float dt) {
  EnsureMesh();
  UpdateObstacles();
  // A copy, so that agents added or removed during the loop do not disturb it. One removed has no
  // path and is not stepped.
  const std::vector<NavAgent*> agents = agents_;
  for (NavAgent* agent : agents) {
    if (dt > 0 && query_ && agent->path_.value) Step(*agent, dt);
    agent->velocitySet_ = false;
  }
}

// Chooses a goal for this step, from a set velocity, the path or coasting, and lets the mesh
// decide how far the agent gets. A set velocity wins even over isStopped. Needs dt above 0, as it
// divides by it.
void NavigationWorld::Step(NavAgent& agent, float dt) {
  Settle(agent);
  AgentPath& path = *agent.path_.value;
  if (!path.onMesh()) return;
  NavQuery& nav = *query_;
  const Vector3 start = path.position();
  Vector3 goal = start;
  Vector3 heading(0);
  if (agent.velocitySet_) {
    goal = start + agent.velocity_ * dt;
    heading = agent.velocity_;
  } else if (!agent.isStopped) {
    PathCorners corners;
    float toEnd = kNoEnd;
    if (path.following()) {
      corners = path.Corners(nav);
      if (corners.reachesEnd) toEnd = Along(start, corners);
      if (toEnd <= agent.stoppingDistance + kArrived) {
        path.Arrive();
        // Braking brought it to a stop there; without, it runs on at the speed it came.
        if (agent.autoBraking) agent.velocity_ = Vector3(0);
      }
    }
    if (path.following()) {
      // The braking limit is the square root of 2 * acceleration * distance left. At acceleration
      // 8, 1 unit left allows 4, above the default speed of 3.5; 0.25 units left allow 2.
      float wanted = agent.speed;
      // Braking: no faster than it can stop from, decelerating at its acceleration.
      if (agent.autoBraking && toEnd < kNoEnd)
        wanted = std::min(wanted, std::sqrt(2 * agent.acceleration * std::max(0.0f, toEnd - agent.stoppingDistance)));
      const float speed = math::MoveTowards(glm::length(agent.velocity_), wanted, agent.acceleration * dt);
      // Walks the corners this step passes; braking, it stops right at the end, else it runs on.
      float budget = speed * dt;
      // At speed 3.5 and dt 0.02 the budget is 0.07. With a corner 0.03 away, the agent walks to
      // it and spends the other 0.04 on the next leg.
      goal = start;
      for (int i = 0; i < corners.count && budget > 0; ++i) {
        const Vector3 leg = corners.points[i] - goal;
        const float length = glm::length(leg);
        if (length > 1e-6f) heading = leg / length * speed;
        const bool last = i + 1 == corners.count;
        if (length >= budget || last) {
          const bool stopsThere = last && corners.reachesEnd && agent.autoBraking;
          goal += length > 1e-6f ? leg / length * (stopsThere ? std::min(budget, length) : budget) : Vector3(0);
          break;
        }
        // Moves the path itself round the corner; one straight move to the final goal would cut
        // across it.
        goal = path.MoveTowards(nav, corners.points[i]);
        budget -= length;
      }
    } else {
      // Arrived without braking, or lost its way: it coasts to a stop.
      heading = math::MoveTowards(agent.velocity_, Vector3(0), agent.acceleration * dt);
      goal = start + heading * dt;
    }
  }
  const Vector3 reached = goal == start ? start : path.MoveTowards(nav, goal);
  // Taken from the distance really covered, so an agent held up by an edge loses speed and has to
  // pick it up again.
  agent.velocity_ = (reached - start) / dt;
  // An agent that cannot move still turns towards its heading. One that does neither leaves its
  // transform, and so its version, alone.
  if (reached != start || glm::length(Flat(heading)) > 1e-3f) WriteTransform(agent, reached, heading, dt);
}

void NavigationWorld::WriteTransform(NavAgent& agent, const Vector3& position, const Vector3& heading, float dt) {
  Transform& t = agent.transform();
  t.SetPosition(position + Vector3(0, agent.baseOffset, 0));
  const Vector3 flat = Flat(heading);
  if (glm::length(flat) > 1e-3f) {
    const Vector3 forward = Flat(t.forward());
    // Yaw is 0 along +z and 90 along +x. A forward pointing straight up or down has none and
    // counts as 0.
    const float yaw = glm::length(forward) > 1e-6f ? glm::degrees(std::atan2(forward.x, forward.z)) : 0;
    const float want = glm::degrees(std::atan2(flat.x, flat.z));
    const float turn = math::MoveTowardsAngle(yaw, want, agent.angularSpeed * dt) - yaw;
    // Turning about the world's up axis, on top of the present rotation, keeps the object's tilt.
    // At 120 degrees per second and dt 0.02 it turns at most 2.4 degrees.
    if (std::abs(turn) > 1e-6f) t.SetRotation(math::AngleAxis(turn, math::kUp) * t.rotation());
  }
  // Recorded after both writes, so the next Settle knows them as the agent's own and does not plan
  // anew every frame.
  agent.path_.value->writtenVersion = t.version();
}

}  // namespace zudav
