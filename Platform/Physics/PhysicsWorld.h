#pragma once
// The collision world behind the physics components and queries (Bullet's collision world, with
// our own ray tests and trigger contacts). Reached with PhysicsWorld::Current().
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "Platform/Core/Subsystem.h"
#include "Platform/Physics/CharacterController.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Physics/RayShapes.h"
#include "Platform/Physics/TriggerContacts.h"
#include "Platform/Physics/WorldShape.h"

namespace zudav {

class Rigidbody;

// One collider taking part.
struct Body {
  Collider* collider = nullptr;
  const Transform* transform = nullptr;  // the collider's, kept for the scans of every body
  uint32_t id = 0;     // in the order colliders joined, for a fixed contact order
  size_t slot = 0;     // index in the world's list
  btCollisionObject object;
  std::unique_ptr<btCollisionShape> shape;
  ColliderShape desc;
  WorldShape world;
  uint64_t version = 0;  // of the transform the pose was taken from
  // The object whose Rigidbody or CharacterController moves this collider, else its own object.
  SceneObject* owner = nullptr;
  bool moving = false;
  // The owner holds until movers come or go under it or a parent changes anywhere.
  bool ownerKnown = false;
  uint64_t ownerParents = 0;  // Transform::parentChangeCount() when it was found
};

class PhysicsWorld : public Subsystem {
 public:
  static PhysicsWorld& Current();
  static PhysicsWorld* Find();  // without creating it

  PhysicsWorld();
  ~PhysicsWorld() override;

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void AddRigidbody(Rigidbody& body);
  void RemoveRigidbody(Rigidbody& body);
  // A Rigidbody or CharacterController came or went: the tree's colliders find their owner again.
  void MoversChanged(SceneObject& root);

  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, uint32_t layerMask, QueryTriggers triggers);
  Bounds BoundsOf(const Collider& collider);

  struct MoveResult {
    Vector3 moved{0};
    CollisionFlags flags = kCollidedNone;
  };
  // Moves the collider's object by `motion`, sweeping the collider against solid colliders of
  // other owners and sliding along them; a collider that cannot be swept just moves.
  MoveResult Move(Collider& collider, const Vector3& motion);

  void PhysicsStep(float dt) override;
  void SceneClosing(Scene& scene) override;

 private:
  struct MeshShape;
  void Sync(bool checkShapes);
  void SyncBody(Body& body, bool checkShape);
  std::unique_ptr<btCollisionShape> MakeShape(const Body& body);
  void FindOwner(Body& body);
  std::optional<ShapeHit> RayBody(const Body& body, const Ray& ray, float maxDistance);
  Vector3 Depenetrate(Body& body, Vector3 position, CollisionFlags& flags);
  void StepRigidbodies(float dt);
  std::vector<ContactPair> FindTouching();
  void DropAllPairs();

  btDefaultCollisionConfiguration config_;
  btCollisionDispatcher dispatcher_;
  // Made anew when a scene closes, around the bodies that stay.
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btCollisionWorld> world_;
  std::vector<std::unique_ptr<Body>> bodies_;
  std::vector<Rigidbody*> rigidbodies_;
  std::unordered_map<const CollisionMesh*, std::unique_ptr<MeshShape>> meshes_;
  TriggerContacts contacts_;
  uint64_t seenChanges_ = ~0ull;
  uint32_t nextId_ = 1;
  size_t treeGrowth_ = 0;  // colliders added since the broadphase tree was last rebuilt
  std::vector<std::pair<const btDbvtNode*, float>> rayStack_;
};

}  // namespace zudav
