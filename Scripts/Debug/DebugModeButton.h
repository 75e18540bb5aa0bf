#pragma once
// The debug panel's button actions. The two switches are the panel owner's, so any number of
// buttons driving one switch agree on its state.
#include "Platform/Core/Component.h"

namespace zudav {

class DebugModeEnabler;
class GameControllerScript;

class DebugModeButton : public Component {
 public:
  Ref<DebugModeEnabler> DB;

  void CollectBsode();     // one soda into the inventory
  void InfinityBsode();    // endless sodas on or off
  void InfinityStamina();  // endless stamina on or off
  void DeleteZimrotan();   // the teacher leaves the school
  void StartFinaleBtn();   // the chase, then 30 notebooks: in story mode the finale starts

 private:
  // The panel owner, or none after a log line naming what is missing.
  DebugModeEnabler* Owner(const char* action) const;
  GameControllerScript* Controller(const char* action) const;
};

}  // namespace zudav
