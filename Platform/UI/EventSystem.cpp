/*
 * Turns each frame's mouse, keyboard and gamepad state into calls on UI handlers. Update raycasts
 * under the pointer, then runs hover, press or drag, release, navigation and last the selected
 * object's submit, cancel and update events. Press records the objects that dragging and Release
 * later address, and the selection changes here through SetSelectedGameObject. Enabled systems
 * list themselves in the shared UISystem, but just the current one acts.
 */
#include "Platform/UI/EventSystem.h"

#include <algorithm>

#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Screen.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/World.h"
#include "Platform/Input/Input.h"
#include "Platform/Serialization/Registry.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Selectable.h"
#include "Platform/UI/UISystem.h"

namespace zudav {
namespace {
UISystem& UI() { return Engine::Current().Get<UISystem>(); }

// The object itself first, then its parents up to the root; empty for null.
std::vector<Ref<SceneObject>> LineUp(SceneObject* object) {
  std::vector<Ref<SceneObject>> line;
  for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) line.emplace_back(&t->gameObject());
  return line;
}

bool Contains(const std::vector<Ref<SceneObject>>& line, const Ref<SceneObject>& object) {
  return std::find(line.begin(), line.end(), object) != line.end();
}

// A held direction moves once, again after kRepeatDelay and then every kRepeatEvery (real seconds).
constexpr float kRepeatDelay = 0.4f;
constexpr float kRepeatEvery = 0.12f;
constexpr float kStickThreshold = 0.5f;
constexpr int kPadA = static_cast<int>(KeyCode::JoystickButton0);
constexpr int kPadB = kPadA + 1;
constexpr int kPadUp = kPadA + 11;  // then down, left, right

bool PadButtonDown(int button) { return Input::GetKeyDown(static_cast<KeyCode>(button)); }
bool PadButton(int button) { return Input::GetKey(static_cast<KeyCode>(button)); }

// A control the selection can move to: usable, big enough to be seen (a menu's dummy button is a
// speck), on the screen, and the topmost thing at its centre.
bool CanTakeSelection(const Selectable& s) {
  if (!s.IsInteractable() || !s.gameObject().GetComponent<RectTransform>()) return false;
  const Rect r = ScreenRectOf(s.gameObject());
  const Vector2 c = r.center();
  if (r.size.x < 4 || r.size.y < 4 || c.x < 0 || c.y < 0 || c.x > Screen::width || c.y > Screen::height) return false;
  // The topmost graphic must sit on the control or somewhere below it, so a control covered by a
  // popup is refused, as is one with no graphic at its centre.
  Graphic* top = UI().Raycast(c);
  return top && Contains(LineUp(&top->gameObject()), Ref<SceneObject>(&s.gameObject()));
}

std::vector<Selectable*> Selectables() {
  std::vector<Selectable*> out;
  for (Selectable* s : FindObjectsOfType<Selectable>())
    if (CanTakeSelection(*s)) out.push_back(s);
  return out;
}

// The topmost control, the leftmost of a row.
Selectable* First(const std::vector<Selectable*>& candidates) {
  Selectable* best = nullptr;
  Vector2 bestAt{0};
  for (Selectable* s : candidates) {
    const Vector2 c = ScreenRectOf(s->gameObject()).center();
    // Centres within one pixel of height count as one row: at heights 300 and 300.5 the one
    // further left wins.
    if (!best || c.y > bestAt.y + 1 || (std::abs(c.y - bestAt.y) <= 1 && c.x < bestAt.x)) {
      best = s;
      bestAt = c;
    }
  }
  return best;
}

// The control nearest `from` in `direction`, counting a step aside twice as far as one ahead.
Selectable* Next(const std::vector<Selectable*>& candidates, const SceneObject& from, Vector2 direction) {
  const Vector2 at = ScreenRectOf(from).center();
  Selectable* best = nullptr;
  float bestScore = 0;
  for (Selectable* s : candidates) {
    if (&s->gameObject() == &from) continue;
    const Vector2 v = ScreenRectOf(s->gameObject()).center() - at;
    const float ahead = glm::dot(v, direction);
    // Drops controls that are behind or level with the current one in this direction.
    if (ahead <= 1) continue;
    // Moving right, a control 100 ahead and 30 aside scores 160, so one straight ahead at 130
    // beats it.
    const float score = ahead + 2 * std::abs(v.x * direction.y - v.y * direction.x);
    if (!best || score < bestScore) {
      best = s;
      bestScore = score;
    }
  }
  return best;
}
}  // namespace

// Null when no engine is current.
EventSystem* EventSystem::current() { return Engine::HasCurrent() ? UI().currentEventSystem() : nullptr; }

void EventSystem::OnEnable() { UI().eventSystems_.push_back(this); }

void EventSystem::OnDisable() {
  auto& list = UI().eventSystems_;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// The new selection is stored before the handlers run, so they already see it; the old object
// hears of its loss before the new one is told. A handler that calls this again meets selecting_
// and changes nothing.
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

// Compares the old and new lines of objects under the pointer and tells exits before entries.
// Going from one button to another in the same panel, the first button exits and the second
// enters, while the panel, being in both lines, hears nothing.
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
  // The three targets can be different objects, for example a button inside a draggable list. They
  // are all found before the down event runs, so what its handler does to the tree doesn't alter
  // the choice.
  pressed_ = EventHandlerInParents<IPointerDownHandler>(over);
  clickable_ = EventHandlerInParents<IPointerClickHandler>(over);
  dragged_ = EventHandlerInParents<IDragHandler>(over);
  ExecuteEvent<IPointerDownHandler>(pressed_.get(), [&](IPointerDownHandler& h) { h.OnPointerDown(pointer); });
}

void EventSystem::Release(SceneObject* over, const PointerEventData& pointer) {
  // Goes to the object that took the press, wherever the pointer is now.
  ExecuteEvent<IPointerUpHandler>(pressed_.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(pointer); });
  SceneObject* clicked = clickable_.get();
  // Compares handlers, not the graphics hit, so pressing a button's label and releasing over its
  // background still clicks.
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
  // The frame of the press sends no drag; dragging starts with the next frame the button is held.
  // A press and release within one frame are both handled, in that order.
  if (Input::GetMouseButtonDown(0)) Press(over, pointer);
  else if (dragged_ && Input::GetMouseButton(0))
    ExecuteEvent<IDragHandler>(dragged_.get(), [&](IDragHandler& h) { h.OnDrag(pointer); });
  if (Input::GetMouseButtonUp(0)) Release(over, pointer);
  // Pointer use ends navigation, which stops a hidden selection from being replaced. This comes
  // before Navigate, so a direction move in the same frame turns it back on.
  if (pointer.position != lastPointer_ || Input::GetMouseButtonDown(0) || Input::GetMouseButtonDown(1))
    navigating_ = false;
  lastPointer_ = pointer.position;
  Navigate();
  // Read after Navigate, so a submit in the same frame reaches the control just moved to.
  if (SceneObject* selected = selected_.get()) {
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter) ||
        Input::GetKeyDown(KeyCode::Space) || PadButtonDown(kPadA))
      ExecuteEvent<ISubmitHandler>(selected, [](ISubmitHandler& h) { h.OnSubmit(); });
    // The selection is fetched again here and below, because the handlers before may have changed
    // it.
    if (Input::GetKeyDown(KeyCode::Escape) || PadButtonDown(kPadB))
      ExecuteEvent<ICancelHandler>(EventHandlerInParents<ICancelHandler>(selected_.get()),
                                   [](ICancelHandler& h) { h.OnCancel(); });
    ExecuteEvent<IUpdateSelectedHandler>(selected_.get(), [](IUpdateSelectedHandler& h) { h.OnUpdateSelected(); });
  }
}

// Gives the direction to move in this frame, or zero. The d-pad comes before the arrows and the
// arrows before the stick, whose larger axis decides.
Vector2 EventSystem::MoveThisFrame() {
  Vector2 direction{0};
  const Vector2 stick{Input::GetAxis("Strafe"), Input::GetAxis("Forward")};
  if (PadButton(kPadUp)) direction = {0, 1};
  else if (PadButton(kPadUp + 1)) direction = {0, -1};
  else if (PadButton(kPadUp + 2)) direction = {-1, 0};
  else if (PadButton(kPadUp + 3)) direction = {1, 0};
  // The arrows move in every menu, whatever keys the game gave the axes.
  else if (Input::GetKey(KeyCode::UpArrow)) direction = {0, 1};
  else if (Input::GetKey(KeyCode::DownArrow)) direction = {0, -1};
  else if (Input::GetKey(KeyCode::LeftArrow)) direction = {-1, 0};
  else if (Input::GetKey(KeyCode::RightArrow)) direction = {1, 0};
  else if (std::max(std::abs(stick.x), std::abs(stick.y)) >= kStickThreshold)
    direction = std::abs(stick.y) >= std::abs(stick.x) ? Vector2(0, stick.y > 0 ? 1 : -1) : Vector2(stick.x > 0 ? 1 : -1, 0);
  // A new direction moves at once and starts the long delay. Letting go also counts as a change,
  // so pressing the same direction again moves without waiting.
  if (direction != heldDirection_) {
    heldDirection_ = direction;
    repeatIn_ = kRepeatDelay;
    return direction;
  }
  if (direction == Vector2(0)) return direction;
  repeatIn_ -= Time::unscaledDeltaTime;
  if (repeatIn_ > 0) return Vector2(0);
  // Adding instead of assigning keeps the rhythm: a timer at -0.02 becomes 0.10, not 0.12. There
  // is at most one move per frame, however long the frame was.
  repeatIn_ += kRepeatEvery;
  return direction;
}

void EventSystem::Navigate() {
  // Called ahead of the early returns, so the held direction and repeat timer stay current while a
  // selected object keeps the keys.
  const Vector2 move = MoveThisFrame();
  SceneObject* selected = selected_.get();
  // A text field being typed into keeps its letters.
  if (selected && EventHandlerInParents<IUpdateSelectedHandler>(selected) == selected) return;
  if (move != Vector2(0)) navigating_ = true;
  if (!navigating_) return;
  const Selectable* current = selected ? selected->GetComponent<Selectable>() : nullptr;
  // A selection that was hidden, covered or disabled is no longer valid, and while navigating it
  // is replaced even without a move.
  const bool valid = current && CanTakeSelection(*current);
  // Nothing selected and no move: nothing to show (a game's HUD while playing); else look around.
  if (move == Vector2(0) && (valid || !selected)) return;
  const std::vector<Selectable*> candidates = Selectables();
  // Without a valid starting point the move is spent on selecting the first control; stepping
  // begins with the next one.
  if (!valid) {
    if (Selectable* first = First(candidates)) SetSelectedGameObject(&first->gameObject());
    return;
  }
  bool used = false;
  // OnMove stands left of the || so that each handler on the object is told, even after one has
  // used the move.
  ExecuteEvent<IMoveHandler>(selected, [&](IMoveHandler& h) { used = h.OnMove(move) || used; });
  if (used) return;
  if (Selectable* next = Next(candidates, *selected, move)) SetSelectedGameObject(&next->gameObject());
}

ZUDAV_REGISTER(EventSystem) { Register<EventSystem>("EventSystem"); }

}  // namespace zudav
