#pragma once
// Applies the debug panel's switches every frame: endless sodas (a soda into the inventory each
// frame) and endless stamina (held at 100).
#include <string>

#include "Platform/Core/Component.h"

namespace zudav {

class DebugModeEnabler;

class InfBsode : public Component {
 public:
  Ref<DebugModeEnabler> DB;

  void Update() override;

 private:
  void ReportOnce(const std::string& missing);
  bool reported = false;
};

}  // namespace zudav
