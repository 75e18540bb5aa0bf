#include "Platform/UI/EventSystem.h"

#include <algorithm>

#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Input/Input.h"
#include "Platform/Serialization/Registry.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/UISystem.h"

namespace zudav {
namespace {
UISystem& UI() { return Engine::Current().Get<UISystem>(); }

std::vector<Ref<SceneObject>> LineUp(SceneObject* object) {
  std::vector<Ref<SceneObject>> line;
  for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) line.emplace_back(&t->gameObject());
  return line;
}

bool Contains(const std::vector<Ref<SceneObject>>& line, const Ref<SceneObject>& object) {
  return std::find(line.begin(), line.end(), object) != line.end();
}
}  // namespace

EventSystem* EventSystem::current() { return Engine::HasCurrent() ? UI().currentEventSystem() : nullptr; }

void EventSystem::OnEnable() { UI().eventSystems_.push_back(this); }

void EventSystem::OnDisable() {
  auto& list = UI().eventSystems_;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void EventSystem::SetSelectedGameObject(SceneObject* selected) {
  if (selecting_) {
    Log::Warning("The UI selection was changed while it was changing; the second change is ignored");
    return;
  }
  if (selected_ == selected) return;
  selecting_ = true;
  SceneObject* previous = selected_.get();
  selected_ = selected;
  ExecuteEvent<IDeselectHandler>(previous, [](IDeselectHandler& h) { h.OnDeselect(); });
  ExecuteEvent<ISelectHandler>(selected, [](ISelectHandler& h) { h.OnSelect(); });
  selecting_ = false;
}

void EventSystem::UpdateHover(SceneObject* over, const PointerEventData& pointer) {
  auto line = LineUp(over);
  const auto before = std::move(hovered_);
  hovered_ = line;
  for (auto& left : before)
    if (left && !Contains(line, left))
      ExecuteEvent<IPointerExitHandler>(left.get(), [&](IPointerExitHandler& h) { h.OnPointerExit(pointer); });
  for (auto& entered : line)
    if (entered && !Contains(before, entered))
      ExecuteEvent<IPointerEnterHandler>(entered.get(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(pointer); });
}

void EventSystem::Press(SceneObject* over, const PointerEventData& pointer) {
  // A press elsewhere than on the selection's own handler lets go of the selection; a selectable
  // that takes the press selects itself.
  if (EventHandlerInParents<ISelectHandler>(over) != selected_.get()) SetSelectedGameObject(nullptr);
  pressed_ = EventHandlerInParents<IPointerDownHandler>(over);
  clickable_ = EventHandlerInParents<IPointerClickHandler>(over);
  dragged_ = EventHandlerInParents<IDragHandler>(over);
  ExecuteEvent<IPointerDownHandler>(pressed_.get(), [&](IPointerDownHandler& h) { h.OnPointerDown(pointer); });
}

void EventSystem::Release(SceneObject* over, const PointerEventData& pointer) {
  ExecuteEvent<IPointerUpHandler>(pressed_.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(pointer); });
  SceneObject* clicked = clickable_.get();
  if (clicked && EventHandlerInParents<IPointerClickHandler>(over) == clicked)
    ExecuteEvent<IPointerClickHandler>(clicked, [&](IPointerClickHandler& h) { h.OnPointerClick(pointer); });
  pressed_ = nullptr;
  clickable_ = nullptr;
  dragged_ = nullptr;
}

void EventSystem::Update() {
  if (current() != this) return;
  const PointerEventData pointer{Input::mousePosition(), 0};
  Graphic* hit = UI().Raycast(pointer.position);
  SceneObject* over = hit ? &hit->gameObject() : nullptr;
  UpdateHover(over, pointer);
  if (Input::GetMouseButtonDown(0)) Press(over, pointer);
  else if (dragged_ && Input::GetMouseButton(0))
    ExecuteEvent<IDragHandler>(dragged_.get(), [&](IDragHandler& h) { h.OnDrag(pointer); });
  if (Input::GetMouseButtonUp(0)) Release(over, pointer);
  if (SceneObject* selected = selected_.get()) {
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter) || Input::GetKeyDown(KeyCode::Space))
      ExecuteEvent<ISubmitHandler>(selected, [](ISubmitHandler& h) { h.OnSubmit(); });
    ExecuteEvent<IUpdateSelectedHandler>(selected_.get(), [](IUpdateSelectedHandler& h) { h.OnUpdateSelected(); });
  }
}

ZUDAV_REGISTER(EventSystem) { Register<EventSystem>("EventSystem"); }

}  // namespace zudav
