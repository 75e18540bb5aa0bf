#pragma once
// Holds the current selection and turns the pointer, the left mouse button and the submit keys into
// UI events (see EventHandlers.h), once a frame in its Update. The pointer hits the topmost raycast
// target (see Canvas); a click is a press and a release over the same handler; pressing where no
// selectable is clears the selection. Only the first enabled event system acts.
//
// Without a mouse, the arrow keys, a gamepad's d-pad and its left stick (through the "Forward" and
// "Strafe" axes, so also the keys they are bound to) move the selection to the nearest control in that direction that
// can be used and is not covered; A submits like Return, B cancels like Escape. The first such
// move selects the topmost, leftmost control, and while navigating a selection that vanishes (a
// screen closed, a control locked) passes to that control of what is shown. Moving the pointer or
// pressing a mouse button ends navigating.
#include <vector>

#include "Platform/Core/Component.h"
#include "Platform/Core/SceneObject.h"
#include "Platform/UI/EventHandlers.h"

namespace zudav {

class EventSystem : public Component {
 public:
  static EventSystem* current();

  SceneObject* currentSelectedGameObject() const { return selected_.get(); }
  // Tells the old selection it is deselected and the new one it is selected.
  void SetSelectedGameObject(SceneObject* selected);
  bool navigating() const { return navigating_; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void UpdateHover(SceneObject* over, const PointerEventData& pointer);
  void Press(SceneObject* over, const PointerEventData& pointer);
  void Release(SceneObject* over, const PointerEventData& pointer);
  void Navigate();
  // The direction of a move begun or repeated this frame, or (0, 0).
  Vector2 MoveThisFrame();

  Ref<SceneObject> selected_;
  Ref<SceneObject> pressed_;     // took the pointer down
  Ref<SceneObject> clickable_;   // would take a click released over it
  Ref<SceneObject> dragged_;
  std::vector<Ref<SceneObject>> hovered_;  // the object under the pointer and its parents
  bool selecting_ = false;
  bool navigating_ = false;
  Vector2 lastPointer_{0};
  Vector2 heldDirection_{0};
  float repeatIn_ = 0;  // real seconds until a held direction moves again
};

// Calls `fn(handler)` on each active and enabled component of `object` that implements H; true
// when there was one.
template <class H, class Fn>
bool ExecuteEvent(SceneObject* object, Fn&& fn) {
  if (!object) return false;
  std::vector<Ref<Component>> handlers;
  for (auto& c : object->components())
    if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) handlers.emplace_back(c.get());
  for (auto& ref : handlers)  // a handler may switch the others off
    if (Component* c = ref.get(); c && c->isActiveAndEnabled()) fn(*dynamic_cast<H*>(c));
  return !handlers.empty();
}

// The object, or its nearest parent, with an active and enabled handler H.
template <class H>
SceneObject* EventHandlerInParents(SceneObject* object) {
  for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
    for (auto& c : t->gameObject().components())
      if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return &t->gameObject();
  return nullptr;
}

}  // namespace zudav
