#pragma once
// The scene's nav mesh and everything on it: agents that walk it and obstacles cut into it.
// Reached with NavigationWorld::Current().
#include <memory>
#include <vector>

#include "Platform/Core/Subsystem.h"
#include "Platform/Navigation/NavAgent.h"
#include "Platform/Navigation/NavObstacle.h"
#include "Platform/Navigation/NavQuery.h"
#include "Platform/Navigation/TiledNavMesh.h"

namespace zudav {

class AgentPath;

class NavigationWorld : public Subsystem {
 public:
  static NavigationWorld& Current();
  static NavigationWorld* Find();  // without creating it

  NavigationWorld();
  ~NavigationWorld() override;

  void Add(NavAgent& agent);
  void Remove(NavAgent& agent);
  void Add(NavObstacle& obstacle);
  void Remove(NavObstacle& obstacle);

  // The agent's destination, planned now when the nav mesh is there.
  void Plan(NavAgent& agent);
  void Stop(NavAgent& agent);
  bool Warp(NavAgent& agent, const Vector3& position);
  Vector3 SteeringTarget(NavAgent& agent);
  float RemainingDistance(NavAgent& agent);

  // Built when a scene is activated, from the solid colliders of its static objects.
  bool hasMesh() const { return query_ != nullptr; }
  // The active scene's mesh to ask questions of (paths for drivers that plan as an agent would);
  // null when it has none.
  NavQuery* query();

  void SceneActivated(Scene& scene) override;
  void NavigationStep(float dt) override;

 private:
  // Where an obstacle stands in the world, as it is cut into the mesh.
  struct Footprint {
    NavObstacleShape shape = NavObstacleShape::Box;
    Vector3 center{0}, size{0};
    float yaw = 0;  // degrees; boxes only
    bool operator==(const Footprint&) const = default;
  };
  struct Obstacle {
    NavObstacle* component = nullptr;
    dtObstacleRef ref = 0;
    bool placed = false;
    // The component and transform as last looked at, the footprint they give, and the one cut.
    uint64_t version = 0;
    NavObstacleShape shape = NavObstacleShape::Box;
    Vector3 center{0}, size{0};
    Footprint seen, cut;
  };
  void Build(Scene& scene);
  void EnsureMesh();
  void Settle(NavAgent& agent);
  void UpdateObstacles();
  void Place(Obstacle& obstacle, const Footprint& footprint);
  static Footprint FootprintOf(const NavObstacle& obstacle);
  static float Drift(const Footprint& from, const Footprint& to);
  void Step(NavAgent& agent, float dt);
  void WriteTransform(NavAgent& agent, const Vector3& position, const Vector3& heading, float dt);

  std::unique_ptr<TiledNavMesh> mesh_;
  std::unique_ptr<NavQuery> query_;
  const Scene* builtFor_ = nullptr;
  uint64_t meshVersion_ = 1;
  std::vector<NavAgent*> agents_;
  std::vector<Obstacle> obstacles_;
};

}  // namespace zudav
