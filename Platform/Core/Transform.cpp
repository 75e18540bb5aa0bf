/*
 * Keeps each object's local pose and derives its world pose through the chain of parents. Setters
 * end in Dirty, which marks the whole subtree and advances the counters, and the matrix is rebuilt
 * only when next read. SetParent and the destructor keep parent_ and children_ in step with each
 * other.
 */
#include "Platform/Core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "Platform/Core/SceneObject.h"

namespace zudav {
namespace {
// Dirty adds one per transform it reaches, so moving a parent with two childless children adds 3.
uint64_t g_changes = 0;
uint64_t g_parentChanges = 0;
}  // namespace

// Takes only the local pose: the copy starts with no parent or children, and its matrix is built
// on first read.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

Transform::~Transform() {
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  for (Transform* child : children_) child->parent_ = nullptr;
  if (!children_.empty()) ++g_parentChanges;
}

void Transform::Dirty() {
  worldDirty_ = true;
  ++version_;
  ++g_changes;
  // Goes on through children that are already dirty, because version_ must advance for each move.
  for (Transform* child : children_) child->Dirty();
}

uint64_t Transform::changeCount() { return g_changes; }
uint64_t Transform::parentChangeCount() { return g_parentChanges; }

void Transform::SetLocalPosition(const Vector3& p) {
  localPosition_ = p;
  Dirty();
}
void Transform::SetLocalRotation(const Quaternion& q) {
  localRotation_ = glm::normalize(q);
  Dirty();
}
void Transform::SetLocalScale(const Vector3& s) {
  localScale_ = s;
  Dirty();
}

const Matrix4& Transform::localToWorldMatrix() const {
  if (worldDirty_) {
    // Scale applies first, then rotation, then translation: with scale 2, no rotation and position
    // x = 1, local x = 1 lands at 3.
    Matrix4 local = glm::translate(Matrix4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                    glm::scale(Matrix4(1), localScale_);
    world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
    worldDirty_ = false;
  }
  return world_;
}

Vector3 Transform::position() const {
  if (!parent_) return localPosition_;
  return Vector3(localToWorldMatrix()[3]);
}

Quaternion Transform::rotation() const {
  return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

Vector3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

void Transform::SetPosition(const Vector3& p) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(const Quaternion& q) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

void Transform::Rotate(const Vector3& localEulerDegrees) {
  SetLocalRotation(localRotation_ * math::Euler(localEulerDegrees));
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
  const Vector3 dir = worldPoint - position();
  // The limit is on squared length, so a point within about 1e-6 units leaves the rotation alone.
  if (glm::dot(dir, dir) > 1e-12f) SetRotation(math::LookRotation(dir, worldUp));
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
  return Vector3(localToWorldMatrix() * Vector4(local, 1));
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
  return Vector3(glm::inverse(localToWorldMatrix()) * Vector4(world, 1));
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
  if (parent == parent_ || parent == this) return;
  for (Transform* p = parent; p; p = p->parent_)
    if (p == this) return;  // would make a loop
  // Read before relinking, since these getters walk the old parent_.
  const Vector3 worldPos = position();
  const Quaternion worldRot = rotation();
  const Vector3 worldScale = lossyScale();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  ++g_parentChanges;
  if (parent_) parent_->children_.push_back(this);
  if (keepWorld) {
    // Fields are written directly so that Dirty runs once, at the end. World x = 5 under an
    // unrotated, unscaled parent at x = 3 becomes local x = 2.
    localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPos) : worldPos;
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * worldRot) : worldRot;
    localScale_ = parent_ ? worldScale / parent_->lossyScale() : worldScale;
  }
  Dirty();
}

Transform* Transform::Find(const std::string& childName) const {
  // The first match in attachment order wins.
  for (Transform* child : children_)
    if (child->gameObject().name == childName) return child;
  return nullptr;
}

}  // namespace zudav
