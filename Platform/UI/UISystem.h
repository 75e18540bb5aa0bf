#pragma once
// The UI's facility: the enabled canvases and event systems of the running scenes.
#include <vector>

#include "Platform/Core/Subsystem.h"
#include "Platform/Core/Math.h"

namespace zudav {

class Canvas;
class EventSystem;
class Graphic;
class SceneObject;

class UISystem : public Subsystem {
 public:
  // Root canvases in drawing order (see Canvas).
  std::vector<Canvas*> CanvasesInDrawOrder() const;
  // The topmost raycast target under a screen point, or none.
  Graphic* Raycast(const Vector2& screenPoint) const;
  // The first enabled event system; the others stand by.
  EventSystem* currentEventSystem() const { return eventSystems_.empty() ? nullptr : eventSystems_.front(); }

 private:
  friend class Canvas;
  friend class EventSystem;
  std::vector<Canvas*> canvases_;
  std::vector<EventSystem*> eventSystems_;
};

}  // namespace zudav
