/*
 * Keeps one Bullet collision object per collider in step with its transform, and answers ray
 * casts, swept moves and trigger overlap tests from them. Sync compares transform versions and
 * hands changed bodies to SyncBody, which renews shape, pose and owner where needed; ray casts,
 * moves and bounds run it first. PhysicsStep moves the rigidbodies through Move, syncs again and
 * passes the touching pairs to contacts_. Each body has an owner, the nearest moving object at or
 * above it, and colliders of one owner neither block nor report each other. Bullet only detects
 * collisions here; velocities and responses are worked out in this code.
 */
#include "Platform/Physics/PhysicsWorld.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "Platform/Core/Engine.h"
#include "Platform/Core/StaticGeometry.h"
#include "Platform/Physics/CollisionMesh.h"
#include "Platform/Physics/RayShapes.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Physics/ShapeTriangles.h"

namespace zudav {
namespace {

// Moves stop this far short of what they meet, so that the next sweep starts outside it.
constexpr float kSkin = 0.01f;
// Overlaps shallower than this are left alone rather than pushed apart.
constexpr float kPenetrationSlop = 0.001f;
constexpr int kMaxSlides = 4;
// Glancing blows keep the skin along the surface's normal, up to this shallow an angle (its cosine).
constexpr float kMinApproach = 0.05f;

btVector3 ToBt(const Vector3& v) { return {v.x, v.y, v.z}; }
btQuaternion ToBt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

Body* BodyOf(const btCollisionObject* object) { return object ? static_cast<Body*>(object->getUserPointer()) : nullptr; }
Body* BodyOf(const btBroadphaseProxy* proxy) {
  return proxy ? BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)) : nullptr;
}

// Solid colliders of other owners stop a moving collider.
bool Blocks(const Body* self, const Body* other) {
  return other && other != self && !other->collider->isTrigger && other->owner != self->owner;
}

CollisionFlags Classify(const Vector3& normal) {
  if (normal.y > 0.7f) return kCollidedBelow;
  if (normal.y < -0.7f) return kCollidedAbove;
  return kCollidedSides;
}

// The root counts as being under itself.
bool IsUnder(const SceneObject& object, const SceneObject& root) {
  for (const Transform* t = &object.transform(); t; t = t->parent())
    if (&t->gameObject() == &root) return true;
  return false;
}

// 1 / direction, kept finite so that a ray along a box face does not turn 0 * inf into NaN.
Vector3 Reciprocal(const Vector3& d) {
  Vector3 inv;
  for (int i = 0; i < 3; ++i) inv[i] = 1.0f / (std::abs(d[i]) > 1e-20f ? d[i] : 1e-20f);
  return inv;
}

// Where a ray with per-axis reciprocal direction `inv` enters a box, if it does before `limit`.
inline bool EntersBox(const btVector3& lo, const btVector3& hi, const Vector3& origin, const Vector3& inv, float limit,
                      float& enter, float& exit) {
  // Each axis gives the distances at which the ray crosses the box's two planes; the ray is inside
  // while it is between them on all three. A box from x = 2 to 4, met head on from the origin,
  // gives enter 2 and exit 4; with a limit of 1, exit drops to 1 and the test fails. A start
  // inside the box gives enter 0. Both outputs are written even on a miss.
  const Vector3 t0 = (Vector3(lo.x(), lo.y(), lo.z()) - origin) * inv;
  const Vector3 t1 = (Vector3(hi.x(), hi.y(), hi.z()) - origin) * inv;
  const Vector3 nearest = glm::min(t0, t1), farthest = glm::max(t0, t1);
  enter = std::max(std::max(0.0f, nearest.x), std::max(nearest.y, nearest.z));
  exit = std::min(std::min(limit, farthest.x), std::min(farthest.y, farthest.z));
  return enter <= exit;
}

struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
  SweepCallback(const Body* self, const Vector3& from, const Vector3& to)
      : ClosestConvexResultCallback(ToBt(from), ToBt(to)), self(self), direction(ToBt(to - from)) {}
  // Replaces Bullet's group and mask test, so ownership and the trigger flag alone decide what a
  // sweep can hit.
  bool needsCollision(btBroadphaseProxy* proxy) const override { return Blocks(self, BodyOf(proxy)); }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
    const btVector3 n = normalInWorldSpace ? result.m_hitNormalLocal
                                           : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    // Touching something while moving along it or away from it is no block.
    if (n.dot(direction) > -1e-6f * direction.length()) return m_closestHitFraction;
    // The base class keeps the nearest hit. The early return above hands back the fraction
    // unchanged, so a rejected contact does not shorten the sweep and a surface behind it can
    // still be found.
    return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
  }
  const Body* self;
  btVector3 direction;
};

struct PenetrationCallback : btCollisionWorld::ContactResultCallback {
  explicit PenetrationCallback(const Body* self) : self(self) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return Blocks(self, BodyOf(proxy)); }
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    // Penetration is a negative distance. Starting from 0, only real overlaps are recorded, and
    // with none the push stays zero.
    if (point.getDistance() < deepest) {
      deepest = point.getDistance();
      // Bullet's normal points from B towards A. The moving body can be on either side of the
      // pair, so the sign is turned to make the push lead it out.
      push = a->getCollisionObject() == &self->object ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
    }
    return 0;
  }
  const Body* self;
  float deepest = 0;
  btVector3 push{0, 0, 0};
};

struct OverlapCallback : btCollisionWorld::ContactResultCallback {
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    // Strictly below zero: shapes that merely touch do not overlap.
    overlapping = overlapping || point.getDistance() < 0;
    return 0;
  }
  bool overlapping = false;
};

struct BoxQuery : btBroadphaseAabbCallback {
  explicit BoxQuery(std::vector<Body*>& found) : found(found) {}
  bool process(const btBroadphaseProxy* proxy) override {
    if (Body* b = BodyOf(proxy)) found.push_back(b);
    return true;
  }
  std::vector<Body*>& found;
};

// Triangles hit from their front only; a mirroring scale turns the fronts around.
struct FrontFaceRay : btTriangleRaycastCallback {
  FrontFaceRay(const btVector3& from, const btVector3& to, bool mirrored)
      : btTriangleRaycastCallback(from, to, kF_KeepUnflippedNormal), mirrored(mirrored) {}
  btScalar reportHit(const btVector3& normal, btScalar fraction, int, int) override {
    const btScalar facing = normal.dot(m_to - m_from);
    // Returning the current fraction rejects the triangle and lets the search go on to those
    // behind it. The base class is told to keep the normal as the winding gives it; were it
    // flipped towards the ray, this test could not tell front from back.
    if (mirrored ? facing <= 0 : facing >= 0) return m_hitFraction;
    hitNormal = mirrored ? -normal : normal;
    hit = true;
    return fraction;
  }
  bool mirrored;
  bool hit = false;
  btVector3 hitNormal{0, 0, 0};
};

// The level's surfaces for the nav mesh: solid colliders of static objects that nothing moves.
void CollectStaticTriangles(const Scene& scene, TriangleSoup& out) {
  for (auto& object : scene.objects()) {
    if (!object->isStatic || !object->activeInHierarchy()) continue;
    for (auto& component : object->components()) {
      auto* collider = dynamic_cast<Collider*>(component.get());
      // Whatever a Rigidbody can move is left out, as its surface would not stay where the nav
      // mesh was built. Shapes are read from the colliders themselves, so no body or earlier Sync
      // is needed.
      if (!collider || !collider->enabled || collider->isTrigger || collider->attachedRigidbody()) continue;
      if (dynamic_cast<CharacterController*>(collider)) continue;
      AppendWorldTriangles(collider->shape(), collider->transform(), out);
    }
  }
}

}  // namespace

// One Bullet triangle tree for a collision mesh, shared by the bodies that use it at any scale.
// Bullet reads the vertices and indices in place, so the mesh is held here and its arrays must not
// change. Members are destroyed in reverse order: the tree goes before the arrays it points to,
// and those before the mesh.
struct PhysicsWorld::MeshShape {
  explicit MeshShape(std::shared_ptr<const CollisionMesh> source) : mesh(std::move(source)) {
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(mesh->triangles.indices.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh->triangles.indices.data());
    part.m_triangleIndexStride = 3 * sizeof(uint32_t);
    part.m_numVertices = static_cast<int>(mesh->triangles.vertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(mesh->triangles.vertices.data());
    part.m_vertexStride = sizeof(Vector3);
    part.m_indexType = PHY_INTEGER;
    part.m_vertexType = PHY_FLOAT;
    arrays.addIndexedMesh(part, PHY_INTEGER);
    shape = std::make_unique<btBvhTriangleMeshShape>(&arrays, true);
  }
  std::shared_ptr<const CollisionMesh> mesh;
  btTriangleIndexVertexArray arrays;
  std::unique_ptr<btBvhTriangleMeshShape> shape;
};

PhysicsWorld& PhysicsWorld::Current() { return Engine::Current().Get<PhysicsWorld>(); }
PhysicsWorld* PhysicsWorld::Find() { return Engine::HasCurrent() ? Engine::Current().Find<PhysicsWorld>() : nullptr; }

PhysicsWorld::PhysicsWorld()
    : dispatcher_(&config_),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      world_(std::make_unique<btCollisionWorld>(&dispatcher_, broadphase_.get(), &config_)) {
  Engine::Current().Get<StaticGeometry>().SetProvider(&CollectStaticTriangles);
}

PhysicsWorld::~PhysicsWorld() {
  DropAllPairs();
  // Colliders may outlive this world; a null body_ makes a later Remove or BoundsOf return at once
  // instead of following a freed pointer.
  for (auto& b : bodies_) b->collider->body_.value = nullptr;
  world_.reset();  // before the bodies whose objects it holds
}

// Bullet removes an object by searching every pair and every object, so removing a scene's
// colliders one by one takes time in the square of their number. Without pairs, a world's own
// teardown takes each object in turn without a search.
void PhysicsWorld::DropAllPairs() {
  struct Every : btOverlapCallback {
    // Returning true tells the pair cache to delete the pair.
    bool processOverlap(btBroadphasePair&) override { return true; }
  } every;
  broadphase_->getOverlappingPairCache()->processAllOverlappingPairs(&every, &dispatcher_);
}

// Drops a closing scene's bodies in one go by rebuilding the Bullet world around those that stay,
// in place of a Remove for each.
void PhysicsWorld::SceneClosing(Scene& scene) {
  const auto leaves = [&](const std::unique_ptr<Body>& b) { return b->collider->gameObject().scene() == &scene; };
  const auto firstLeaving = std::stable_partition(bodies_.begin(), bodies_.end(), [&](auto& b) { return !leaves(b); });
  if (firstLeaving == bodies_.end()) return;
  // Holds the leaving bodies until the function returns, because the old world still points to
  // their collision objects until it is reset below.
  std::vector<std::unique_ptr<Body>> leaving(std::make_move_iterator(firstLeaving), std::make_move_iterator(bodies_.end()));
  bodies_.erase(firstLeaving, bodies_.end());
  std::unordered_set<const Collider*> gone;
  for (auto& b : leaving) {
    gone.insert(b->collider);
    b->collider->body_.value = nullptr;
  }
  contacts_.Forget(gone);
  DropAllPairs();
  // The world gives its proxies back to the broadphase as it is destroyed, so it has to go before
  // the broadphase is replaced.
  world_.reset();
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  world_ = std::make_unique<btCollisionWorld>(&dispatcher_, broadphase_.get(), &config_);
  for (size_t i = 0; i < bodies_.size(); ++i) {
    // The partition has shifted the remaining bodies, and Remove relies on slot being the body's
    // index in bodies_.
    bodies_[i]->slot = i;
    world_->addCollisionObject(&bodies_[i]->object);
  }
  // Every body was just inserted anew, so all of them count towards the next balancing in Sync.
  treeGrowth_ = bodies_.size();
}

// ---- membership -----------------------------------------------------------------------------

void PhysicsWorld::Add(Collider& collider) {
  if (collider.body_.value) return;
  auto body = std::make_unique<Body>();
  body->collider = &collider;
  body->transform = &collider.transform();
  // Ids rise with each body added and are not handed on when one is removed; FindTouching builds
  // its pair keys from them.
  body->id = nextId_++;
  body->slot = bodies_.size();
  body->object.setUserPointer(body.get());
  // Shape and pose must be set before the object joins the world, which computes its box from them
  // on insertion.
  SyncBody(*body, true);
  world_->addCollisionObject(&body->object);
  collider.body_.value = body.get();
  bodies_.push_back(std::move(body));
  ++treeGrowth_;
}

void PhysicsWorld::Remove(Collider& collider) {
  Body* body = collider.body_.value;
  if (!body) return;
  contacts_.Forget(collider);
  world_->removeCollisionObject(&body->object);
  collider.body_.value = nullptr;
  const size_t slot = body->slot;
  // The last body fills the gap, so removal needs no shifting but changes the order of bodies_. If
  // the body is itself the last, the self-move leaves the pointer in place and pop_back frees it.
  bodies_[slot] = std::move(bodies_.back());
  bodies_[slot]->slot = slot;
  bodies_.pop_back();
}

void PhysicsWorld::AddRigidbody(Rigidbody& body) {
  if (std::find(rigidbodies_.begin(), rigidbodies_.end(), &body) == rigidbodies_.end()) rigidbodies_.push_back(&body);
  MoversChanged(body.gameObject());
}

void PhysicsWorld::RemoveRigidbody(Rigidbody& body) {
  std::erase(rigidbodies_, &body);
  MoversChanged(body.gameObject());
}

// Called when a Rigidbody comes or goes, since the colliders at or below it may now have another
// owner.
void PhysicsWorld::MoversChanged(SceneObject& root) {
  for (auto& b : bodies_) {
    if (!IsUnder(b->collider->gameObject(), root)) continue;
    // SyncBody looks for an owner only on a body it takes as moved, so the version is reset along
    // with the flag.
    b->version = 0;
    b->ownerKnown = false;
  }
  // Defeats the early return in Sync, as no transform need have changed.
  seenChanges_ = ~0ull;
}

// ---- keeping up with the transforms -----------------------------------------------------------

void PhysicsWorld::Sync(bool checkShapes) {
  // Insertion leaves the broadphase tree deep (a level of 800 boxes: 78 levels); queries walk a
  // balanced one (14) three times faster.
  if (treeGrowth_ > 16 + bodies_.size() / 8) {
    // With 800 bodies the limit is 116, so the 117th addition since the last balancing sets this
    // off. The constant 16 spares small worlds a rebuild after every few additions.
    broadphase_->optimize();
    treeGrowth_ = 0;
  }
  const uint64_t changes = Transform::changeCount();
  // With no transform changed since the last look, a query costs one comparison. An edited radius
  // or size does not raise the counter: it is noticed only by Sync(true), so ray casts see the old
  // shape until the next PhysicsStep.
  if (!checkShapes && changes == seenChanges_) return;
  seenChanges_ = changes;
  for (auto& b : bodies_) {
    // Most bodies stand still and keep their shape; only a move or a new shape needs the whole look.
    const bool moved = !b->shape || b->transform->version() != b->version;
    if (moved || (checkShapes && !(b->collider->shape() == b->desc))) SyncBody(*b, checkShapes);
  }
}

// Brings one body up to date. The description, scale and pose are compared in turn, so that the
// costly steps, a new Bullet shape and a new box in the tree, are taken only when their input
// differs.
void PhysicsWorld::SyncBody(Body& b, bool checkShape) {
  const Transform& transform = b.collider->transform();
  const uint64_t version = transform.version();
  bool reshape = !b.shape;
  if (checkShape) {
    ColliderShape desc = b.collider->shape();
    if (!(desc == b.desc)) {
      b.desc = std::move(desc);
      reshape = true;
    }
  }
  const bool moved = version != b.version;
  if (!moved && !reshape) return;
  b.version = version;
  const WorldShape w = ResolveShape(b.desc, transform);
  // Sizes are baked into the Bullet shape, so a new scale needs a new shape even if the
  // description is the same.
  reshape = reshape || w.scale != b.world.scale;
  // A transform is bumped when a parent moves or a pose is set to what it was; more than half the
  // bumps (pickups, notebooks) leave the collider where it was, and its box need not be redone.
  const bool samePose = !reshape && std::memcmp(&w.position, &b.world.position, sizeof w.position) == 0 &&
                        std::memcmp(&w.rotation, &b.world.rotation, sizeof w.rotation) == 0;
  b.world = w;
  if (reshape) {
    b.shape = MakeShape(b);
    b.object.setCollisionShape(b.shape.get());
  }
  if (!samePose) {
    b.object.setWorldTransform(btTransform(ToBt(w.rotation), ToBt(w.position)));
    // There is no handle yet while Add is preparing the body; the world makes the box when the
    // object is inserted.
    if (b.object.getBroadphaseHandle()) world_->updateSingleAabb(&b.object);
  }
  // Moving alone does not change the owner. The parents are walked again only if some transform
  // has been given another parent since, or if MoversChanged cleared the flag.
  if (moved && (!b.ownerKnown || b.ownerParents != Transform::parentChangeCount())) FindOwner(b);
}

std::unique_ptr<btCollisionShape> PhysicsWorld::MakeShape(const Body& b) {
  const WorldShape& w = b.world;
  switch (b.desc.kind) {
    case ColliderShape::Kind::Box: {
      auto box = std::make_unique<btBoxShape>(ToBt(w.halfExtents));
      // Bullet counts the margin as part of the half extents, so it may not exceed the thinnest of
      // them: a plate with a half thickness of 0.02 gets a margin of 0.02 instead of 0.04.
      box->setMargin(std::min({0.04f, w.halfExtents.x, w.halfExtents.y, w.halfExtents.z}));
      return box;
    }
    case ColliderShape::Kind::Sphere:
      return std::make_unique<btSphereShape>(w.radius);
    case ColliderShape::Kind::Capsule:
      // Bullet wants the distance between the cap centres, not the full height: a capsule 2 high
      // with radius 0.5 has a half segment of 0.5 and passes 1.
      return std::make_unique<btCapsuleShape>(w.radius, 2 * w.halfSegment);
    case ColliderShape::Kind::Mesh:
      break;
  }
  if (!b.desc.mesh || b.desc.mesh->triangles.indices.empty()) return std::make_unique<btEmptyShape>();
  // The entry holds its mesh, so the address used as key cannot be taken over by another mesh.
  // Each body gets only a thin scaling wrapper, which points to the shared tree without owning it.
  auto& entry = meshes_[b.desc.mesh.get()];
  if (!entry) entry = std::make_unique<MeshShape>(b.desc.mesh);
  return std::make_unique<btScaledBvhTriangleMeshShape>(entry->shape.get(), ToBt(w.scale));
}

// Walks up from the collider's own object and stops at the first one with an active Rigidbody or
// CharacterController. Without one, the collider's object is its own owner and the body counts as
// still, which FindTouching uses to skip it.
void PhysicsWorld::FindOwner(Body& b) {
  b.ownerKnown = true;
  b.ownerParents = Transform::parentChangeCount();
  for (Transform* t = &b.collider->transform(); t; t = t->parent()) {
    SceneObject& o = t->gameObject();
    auto* rigidbody = o.GetComponent<Rigidbody>();
    auto* controller = o.GetComponent<CharacterController>();
    if ((rigidbody && rigidbody->isActiveAndEnabled()) || (controller && controller->isActiveAndEnabled())) {
      b.owner = &o;
      b.moving = true;
      return;
    }
  }
  b.owner = &b.collider->gameObject();
  b.moving = false;
}

// ---- ray casts --------------------------------------------------------------------------------

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& input, float maxDistance, uint32_t layerMask,
                                                QueryTriggers triggers) {
  const float length = glm::length(input.direction);
  // Written as negations so that NaN is turned away as well as zero and negative values.
  if (!(length > 0) || !(maxDistance > 0)) return std::nullopt;
  Sync(false);
  const Ray ray{input.origin, input.direction / length};
  const Vector3 inv = Reciprocal(ray.direction);

  // Shrinks with every hit, which makes the box tests below reject more and more of the tree.
  float best = maxDistance;
  const Body* hitBody = nullptr;
  Vector3 hitNormal(0);
  float enter, exit;
  rayStack_.clear();
  for (const btDbvt& tree : broadphase_->m_sets)
    if (tree.m_root && EntersBox(tree.m_root->volume.Mins(), tree.m_root->volume.Maxs(), ray.origin, inv, best, enter, exit))
      rayStack_.push_back({tree.m_root, enter});
  // Nearest boxes first, and none that starts beyond the best hit so far.
  while (!rayStack_.empty()) {
    const auto [node, nodeEnter] = rayStack_.back();
    rayStack_.pop_back();
    // The best hit may have come nearer since this node was pushed.
    if (nodeEnter > best) continue;
    if (node->isinternal()) {
      std::pair<const btDbvtNode*, float> children[2];
      int count = 0;
      for (const btDbvtNode* child : node->childs)
        if (EntersBox(child->volume.Mins(), child->volume.Maxs(), ray.origin, inv, best, enter, exit))
          children[count++] = {child, enter};
      // The farther child is pushed first so that the nearer is popped first: with entries at 3
      // and 7, the 7 goes below the 3, and a hit at 5 then discards it.
      if (count == 2 && children[0].second < children[1].second) std::swap(children[0], children[1]);
      for (int i = 0; i < count; ++i) rayStack_.push_back(children[i]);
      continue;
    }
    const Body* b = BodyOf(static_cast<const btBroadphaseProxy*>(node->data));
    if (!b || !(layerMask & (1u << b->collider->layer()))) continue;
    if (b->collider->isTrigger && triggers == QueryTriggers::Ignore) continue;
    if (auto hit = RayBody(*b, ray, best); hit && hit->distance < best) {
      best = hit->distance;
      hitBody = b;
      hitNormal = hit->normal;
    }
  }
  if (!hitBody) return std::nullopt;
  return RaycastHit{hitBody->collider, &hitBody->collider->gameObject(), ray.GetPoint(best), hitNormal, best};
}

// Boxes, spheres and capsules are solved directly from the resolved world shape; only meshes go
// through Bullet. The body must be in the broadphase, since the mesh case reads its box.
std::optional<ShapeHit> PhysicsWorld::RayBody(const Body& b, const Ray& ray, float maxDistance) {
  const WorldShape& w = b.world;
  switch (b.desc.kind) {
    case ColliderShape::Kind::Box:
      return RayBox(ray, maxDistance, w.position, w.rotation, w.halfExtents);
    case ColliderShape::Kind::Sphere:
      return RaySphere(ray, maxDistance, w.position, w.radius);
    case ColliderShape::Kind::Capsule:
      return RayCapsule(ray, maxDistance, w.position + w.up() * w.halfSegment, w.position - w.up() * w.halfSegment,
                        w.radius);
    case ColliderShape::Kind::Mesh:
      break;
  }
  auto entry = b.desc.mesh ? meshes_.find(b.desc.mesh.get()) : meshes_.end();
  // A scale of nearly zero on some axis would be divided by below; such a flattened mesh is not
  // hit.
  if (entry == meshes_.end() || glm::any(glm::lessThan(glm::abs(w.scale), Vector3(1e-12f)))) return std::nullopt;
  // Bullet's triangle ray wants a finite segment: end it where the ray leaves the mesh's box.
  float enter, exit;
  const btBroadphaseProxy* proxy = b.object.getBroadphaseHandle();
  if (!EntersBox(proxy->m_aabbMin, proxy->m_aabbMax, ray.origin, Reciprocal(ray.direction), maxDistance, enter, exit))
    return std::nullopt;
  // The small extra length keeps a triangle lying right on the far side of the box from being lost
  // to rounding.
  const float end = std::min(maxDistance, exit + 1e-3f);
  const Quaternion toLocal = glm::inverse(w.rotation);
  const Vector3 from = toLocal * (ray.origin - w.position) / w.scale;
  const Vector3 to = toLocal * (ray.GetPoint(end) - w.position) / w.scale;
  FrontFaceRay callback(ToBt(from), ToBt(to), w.scale.x * w.scale.y * w.scale.z < 0);
  entry->second->shape->performRaycast(&callback, ToBt(from), ToBt(to));
  if (!callback.hit) return std::nullopt;
  // Moving the segment into mesh space keeps fractions along it, so a fraction of 0.25 on a
  // segment 8 long is a world distance of 2. Normals are divided by the scale, not multiplied, to
  // stay perpendicular: at scale (2, 1, 1), the normal (1, 1, 0) turns towards (0.5, 1, 0).
  return ShapeHit{callback.m_hitFraction * end, glm::normalize(w.rotation * (FromBt(callback.hitNormal) / w.scale))};
}

Bounds PhysicsWorld::BoundsOf(const Collider& collider) {
  const Body* b = collider.body_.value;
  if (!b) return {};
  Sync(false);
  btVector3 lo, hi;
  b->shape->getAabb(b->object.getWorldTransform(), lo, hi);
  return {FromBt(lo), FromBt(hi)};
}

// ---- moving -----------------------------------------------------------------------------------

PhysicsWorld::MoveResult PhysicsWorld::Move(Collider& collider, const Vector3& motion) {
  MoveResult result;
  Transform& transform = collider.transform();
  Body* b = collider.body_.value;
  // Only convex shapes can be swept. A mesh, or a collider without a body, moves the full way and
  // reports no collision.
  if (!b || b->desc.kind == ColliderShape::Kind::Mesh) {
    transform.SetPosition(transform.position() + motion);
    result.moved = motion;
    return result;
  }
  Sync(false);
  auto* convex = static_cast<btConvexShape*>(b->shape.get());
  const btQuaternion rotation = ToBt(b->world.rotation);
  const Vector3 start = b->world.position;
  // A sweep that starts inside something gives no usable stop, so overlaps are resolved first. The
  // push is part of the reported movement.
  Vector3 position = Depenetrate(*b, start, result.flags);
  Vector3 remaining = motion;
  Vector3 firstPlane(0);
  int planes = 0;
  for (int slide = 0; slide < kMaxSlides; ++slide) {
    const float length = glm::length(remaining);
    if (length < 1e-6f) break;
    const Vector3 direction = remaining / length;
    // Looks a little past the end, so that a move ending just short of a wall keeps its skin too.
    const Vector3 reach = position + direction * (length + kSkin / kMinApproach);
    SweepCallback sweep(b, position, reach);
    world_->convexSweepTest(convex, btTransform(rotation, ToBt(position)), btTransform(rotation, ToBt(reach)), sweep);
    const Vector3 normal = sweep.hasHit() ? glm::normalize(FromBt(sweep.m_hitNormalWorld)) : Vector3(0);
    // Stop a skin's width short of the surface, measured along its normal.
    const float approach = std::max(-glm::dot(direction, normal), kMinApproach);
    // For a move of 1 straight at a wall 0.5 away, the sweep covers 1.2, hits at 0.4167 of it and
    // stops at 0.5 - 0.01 = 0.49. At an approach of 0.5 it backs off 0.02 along the path, which is
    // again 0.01 along the normal. A hit beyond the end clamps to the full length and counts as no
    // collision.
    const float travel = sweep.hasHit()
                             ? glm::clamp(sweep.m_closestHitFraction * (length + kSkin / kMinApproach) - kSkin / approach, 0.0f, length)
                             : length;
    position += direction * travel;
    if (travel >= length) break;
    result.flags = CollisionFlags(result.flags | Classify(normal));
    remaining -= direction * travel;
    if (planes == 0) {
      // Takes out the part that goes into the surface: (1, -1, 0) left over on a floor with normal
      // (0, 1, 0) becomes (1, 0, 0).
      remaining -= normal * glm::dot(remaining, normal);
    } else if (planes == 1) {
      // A second wall: the move slides along it, unless that leads back into the first, as in an
      // inside corner; then only the crease between the two is left. (A box's rounded edge gives a
      // second wall nearly parallel to the first: its crease would stop a move that is free.)
      const Vector3 along = remaining - normal * glm::dot(remaining, normal);
      Vector3 crease = glm::cross(firstPlane, normal);
      const float creaseLength = glm::length(crease);
      if (glm::dot(along, firstPlane) >= 0 || creaseLength < 1e-3f) {
        remaining = along;
      } else {
        crease /= creaseLength;
        remaining = crease * glm::dot(remaining, crease);
      }
    } else {
      break;
    }
    if (planes++ == 0) firstPlane = normal;
    // Sliding must not carry the object against the motion asked for. In a square corner nothing
    // is left over, and the move ends here too.
    if (glm::dot(remaining, motion) <= 0) break;
  }
  result.moved = position - start;
  // The body's position is the shape's centre, not the object's origin, so the transform is
  // shifted by the difference rather than set.
  transform.SetPosition(transform.position() + result.moved);
  SyncBody(*b, false);
  return result;
}

// Pushes the body out of what it overlaps, the deepest contact first, in at most four passes,
// since leaving one collider may lead into another. Returns the new position without touching the
// transform, and adds what it was pushed from to the flags.
Vector3 PhysicsWorld::Depenetrate(Body& b, Vector3 position, CollisionFlags& flags) {
  const btQuaternion rotation = ToBt(b.world.rotation);
  bool pushed = false;
  for (int i = 0; i < 4; ++i) {
    // The contact test takes its search area from the object's pose, so the object itself is put
    // at the trial position.
    b.object.setWorldTransform(btTransform(rotation, ToBt(position)));
    PenetrationCallback overlap(&b);
    world_->contactTest(&b.object, overlap);
    if (overlap.deepest > -kPenetrationSlop || overlap.push.length2() < 1e-12f) break;
    const Vector3 push = glm::normalize(FromBt(overlap.push));
    // Out of the overlap and a skin's width further: a depth of 0.05 gives a push of 0.06.
    position += push * (kSkin - overlap.deepest);
    flags = CollisionFlags(flags | Classify(push));
    pushed = true;
  }
  // Back where its box says it is: a sync that finds the pose unchanged leaves the object be.
  if (pushed) b.object.setWorldTransform(btTransform(rotation, ToBt(b.world.position)));
  return position;
}

void PhysicsWorld::StepRigidbodies(float dt) {
  // A copy, so that a change to rigidbodies_ during the loop does not upset the iteration.
  const std::vector<Rigidbody*> moving = rigidbodies_;
  for (Rigidbody* rb : moving) {
    if (rb->isKinematic) continue;
    // Gravity is added before the motion is taken, so a body at rest already falls in its first
    // step: with dt 0.02 the velocity becomes -0.1962 and the motion about -0.0039.
    if (rb->useGravity) rb->velocity += Physics::kGravity * dt;
    const Vector3 motion = rb->velocity * dt;
    if (motion == Vector3(0)) continue;
    Collider* swept = nullptr;
    // The first solid, non-mesh collider on the Rigidbody's own object stands for the whole body.
    // Colliders on child objects are carried along without being swept.
    for (auto& c : rb->gameObject().components()) {
      auto* collider = ComponentAs<Collider>(c.get());
      if (collider && collider->body_.value && !collider->isTrigger &&
          collider->body_.value->desc.kind != ColliderShape::Kind::Mesh) {
        swept = collider;
        break;
      }
    }
    if (!swept) {
      rb->transform().Translate(motion);
      continue;
    }
    // What it runs into takes away the part of its velocity that went into it.
    const MoveResult m = Move(*swept, motion);
    // A body falling at 5 that gets only 0.04 of its 0.1 in a step of 0.02 goes on at 2. The
    // division is sound because a zero dt gives zero motion, which was skipped above.
    if (m.flags != kCollidedNone) rb->velocity = m.moved / dt;
  }
}

// ---- trigger contacts -------------------------------------------------------------------------

std::vector<ContactPair> PhysicsWorld::FindTouching() {
  std::vector<ContactPair> pairs;
  std::vector<Body*> near;
  BoxQuery query(near);
  for (auto& entry : bodies_) {
    Body& m = *entry;
    if (!m.moving) continue;
    btVector3 lo, hi;
    m.shape->getAabb(m.object.getWorldTransform(), lo, hi);
    // The query appends to this vector, so it is emptied for each body.
    near.clear();
    broadphase_->aabbTest(lo, hi, query);
    for (Body* c : near) {
      if (c == &m || c->owner == m.owner) continue;
      if (!m.collider->isTrigger && !c->collider->isTrigger) continue;
      if (c->moving && c->id < m.id) continue;  // that pair is found from the other side
      OverlapCallback overlap;
      world_->contactPairTest(&m.object, &c->object, overlap);
      if (!overlap.overlapping) continue;
      const Body& lo = m.id < c->id ? m : *c;
      const Body& hi = m.id < c->id ? *c : m;
      // The lower id goes in the upper half, so bodies 3 and 7 get the same key whichever of them
      // found the pair.
      pairs.push_back({(uint64_t(lo.id) << 32) | hi.id, lo.collider, hi.collider});
    }
  }
  // Removals reorder bodies_ and the tree yields neighbours in no fixed order; sorting by key
  // makes the result independent of both.
  std::sort(pairs.begin(), pairs.end(), [](const ContactPair& x, const ContactPair& y) { return x.key < y.key; });
  return pairs;
}

void PhysicsWorld::PhysicsStep(float dt) {
  // The one place where edited collider fields are picked up, so that the moves and contacts of
  // this step use the new shapes.
  Sync(true);
  StepRigidbodies(dt);
  // Move updates only the collider it swept. Child colliders and bodies moved without a sweep are
  // brought up to date here, before their contacts are looked for.
  Sync(false);
  contacts_.Step(FindTouching());
}

}  // namespace zudav
