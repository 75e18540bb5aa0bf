#pragma once
// A character's part on its own object (its agent, its voice, its body). Without it the character
// cannot act: it says so once and switches itself off, so a careless scene costs a log line, not
// the game. Contacts still reach a switched-off component, so its contact handlers test the part.
#include <string>

#include "Platform/Core/Component.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/SceneObject.h"

namespace zudav {

template <class T>
T* OwnComponent(Component& self, const std::string& typeName, const std::string& partName) {
  T* part = self.GetComponent<T>();
  if (!part) {
    Log::Error(typeName + " on \"" + self.gameObject().name + "\" has no " + partName);
    self.enabled = false;
  }
  return part;
}

}  // namespace zudav
