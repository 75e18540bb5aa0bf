#pragma once
#include <memory>

#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"

namespace zudav {

class AgentPath;

// Walks its object over the scene's nav mesh to a destination, once a frame by the frame's scaled
// time, and turns it towards where it moves. The object stands `baseOffset` above the mesh.
class NavAgent : public Component {
 public:
  NavAgent();
  NavAgent(const NavAgent&);
  ~NavAgent() override;

  float speed = 3.5f;          // units per second
  float acceleration = 8;      // units per second, per second
  float angularSpeed = 120;    // degrees per second
  float stoppingDistance = 0;  // it has arrived this close to the end of its path
  bool autoBraking = true;     // slows down so as to stop at the end; else it arrives at full speed
  float baseOffset = 0;
  float radius = 0.5f;  // kept for scenes; the scene's navigation settings shape the walkable area
  float height = 2;
  bool isStopped = false;  // stands where it is, keeping its path

  // Plans a way there; an unreachable destination leads to the nearest point it can reach.
  void SetDestination(Vector3 destination);
  Vector3 destination() const { return destination_; }
  void ResetPath();
  // Puts the agent onto the mesh at the walkable point nearest to `position`, without a path.
  bool Warp(const Vector3& position);

  Vector3 velocity() const { return velocity_; }
  // This frame's step moves the agent by `velocity` instead of its own steering.
  void SetVelocity(Vector3 velocity);

  bool hasPath() const;      // it is on its way
  bool pathPending() const;  // a destination waits for the nav mesh
  bool isOnNavMesh() const;
  Vector3 steeringTarget() const;   // the next corner of its path; its position when it has none
  float remainingDistance() const;  // along the path to its end

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class NavigationWorld;
  Vector3 destination_{0};
  bool wantsPath_ = false;
  Vector3 velocity_{0};
  bool velocitySet_ = false;
  NotCopied<std::unique_ptr<AgentPath>> path_;
};

}  // namespace zudav
