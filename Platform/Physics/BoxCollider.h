/*
 * A box collider whose full edge lengths, before scaling, start at 1.
 */
#pragma once
#include "Platform/Physics/Collider.h"

namespace zudav {

class BoxCollider : public Collider {
 public:
  Vector3 center{0};
  Vector3 size{1};

  ColliderShape shape() const override;
};

}  // namespace zudav
