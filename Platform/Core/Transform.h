#pragma once
#include <vector>

#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"

namespace zudav {

// Every scene object has exactly one, created with it. World values are derived from the parents.
class Transform : public Component {
 public:
  Transform() = default;
  Transform(const Transform& other);
  ~Transform() override;

  Vector3 localPosition() const { return localPosition_; }
  Quaternion localRotation() const { return localRotation_; }
  Vector3 localScale() const { return localScale_; }
  Vector3 localEulerAngles() const { return math::EulerAngles(localRotation_); }
  void SetLocalPosition(const Vector3& p);
  void SetLocalRotation(const Quaternion& q);
  void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(math::Euler(degrees)); }
  void SetLocalScale(const Vector3& s);

  Vector3 position() const;
  Quaternion rotation() const;
  Vector3 eulerAngles() const { return math::EulerAngles(rotation()); }
  Vector3 lossyScale() const;
  void SetPosition(const Vector3& p);
  void SetRotation(const Quaternion& q);
  void SetEulerAngles(const Vector3& degrees) { SetRotation(math::Euler(degrees)); }

  Vector3 forward() const { return rotation() * math::kForward; }
  Vector3 right() const { return rotation() * math::kRight; }
  Vector3 up() const { return rotation() * math::kUp; }

  void Translate(const Vector3& worldDelta) { SetPosition(position() + worldDelta); }
  void Rotate(const Vector3& localEulerDegrees);
  void LookAt(const Vector3& worldPoint, const Vector3& worldUp = math::kUp);

  const Matrix4& localToWorldMatrix() const;
  Vector3 TransformPoint(const Vector3& local) const;
  Vector3 InverseTransformPoint(const Vector3& world) const;
  Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }

  Transform* parent() const { return parent_; }
  // Keeps the world pose when `keepWorld` is true, as re-parenting in an editor does.
  void SetParent(Transform* parent, bool keepWorld = true);
  const std::vector<Transform*>& children() const { return children_; }
  Transform* Find(const std::string& childName) const;  // a direct child by name

  // Bumped whenever this transform or any parent moves; caches of world poses compare it.
  uint64_t version() const { return version_; }
  // Bumped whenever any transform moves: a cache of many poses skips its scan while this holds still.
  static uint64_t changeCount();
  // Bumped whenever any transform gets another parent (or loses it).
  static uint64_t parentChangeCount();

 private:
  void Dirty();
  Vector3 localPosition_{0};
  Quaternion localRotation_{1, 0, 0, 0};
  Vector3 localScale_{1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  mutable Matrix4 world_{1};
  mutable bool worldDirty_ = true;
  uint64_t version_ = 1;
};

}  // namespace zudav
