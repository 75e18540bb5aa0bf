#pragma once
// Turns a flat picture to face the way the main camera looks, without roll.
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

namespace zudav {

class Camera;

class Billboard : public Component {
 public:
  void Start() override;
  void LateUpdate() override;

 private:
  Ref<Camera> m_Camera;
};

}  // namespace zudav
