/*
 * Restacks a column of UI elements each LateUpdate. Awake records the authored heights, and LayOut
 * first undoes the previous pass through Release, then picks the entries that fit, works out one
 * shrink ratio and places them from the bottom up. Graphics it switches off are remembered in
 * held_, so that Release, also run by OnDisable, can switch them on again.
 */
#include "Platform/UI/ColumnLayout.h"

#include <algorithm>

#include "Platform/Core/SceneObject.h"
#include "Platform/Serialization/Registry.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"

namespace zudav {

namespace {

// Whether an element shows anything: active, with a visible image or a non-empty visible text.
bool Shows(const RectTransform& element) {
  if (!element.gameObject().activeInHierarchy()) return false;
  for (const Graphic* g : element.gameObject().GetComponentsInChildren<Graphic>()) {
    if (!g->isActiveAndEnabled() || g->drawColor().w <= 0) continue;
    const auto* text = dynamic_cast<const Text*>(g);
    if (!text || !text->text.empty()) return true;
  }
  return false;
}

}  // namespace

void ColumnLayout::Awake() {
  heights_.clear();
  // Recorded before LayOut overwrites sizeDelta; reading it later would shrink entries again and
  // again. A missing entry stores 0 to keep the indexes aligned with entries.
  for (const Ref<RectTransform>& entry : entries) heights_.push_back(entry ? entry->sizeDelta.y : 0);
}

void ColumnLayout::LateUpdate() { LayOut(); }
void ColumnLayout::OnDisable() { Release(); }

bool ColumnLayout::Waiting(const RectTransform& entry) const {
  return std::find(waiting_.begin(), waiting_.end(), &entry) != waiting_.end();
}

void ColumnLayout::Release() {
  for (const Ref<Graphic>& g : held_)
    if (g) g->enabled = true;
  held_.clear();
  waiting_.clear();
}

void ColumnLayout::LayOut() {
  Release();  // a waiting entry shows again, or waits again, by what the others need now
  const RectFrame frame = FrameOf(gameObject());
  const float units = std::max(0.0f, frame.size.y);
  std::vector<size_t> shown;
  float needed = 0;
  for (size_t i = 0; i < entries.size() && i < heights_.size(); ++i) {
    if (!entries[i] || !Shows(*entries[i])) continue;
    const float more = heights_[i] + (shown.empty() ? 0 : spacing);
    // With 100 units, spacing 8 and smallest 0.5, a 120 high entry fits (60). An 80 high one then
    // makes 208, or 104 at half size, and waits. It adds nothing to needed, so a later 60 high
    // entry still fits (188, or 94).
    if ((needed + more) * smallest > units) {
      waiting_.push_back(entries[i].get());
      for (Graphic* g : entries[i]->gameObject().GetComponentsInChildren<Graphic>()) {
        // Graphics that were already off are not recorded, so Release won't switch them on.
        if (!g->enabled) continue;
        g->enabled = false;
        held_.emplace_back(g);
      }
      continue;
    }
    needed += more;
    shown.push_back(i);
  }
  const float ratio = needed > units ? units / needed : 1;
  float bottom = frame.rect.min.y;  // in pixels, going up from the last entry
  for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
    RectTransform& entry = *entries[*it];
    const Vector2 pixels(frame.rect.size.x, heights_[*it] * ratio * frame.unit.y);
    const Transform* parent = entry.transform().parent();
    // Entries may have different parents, so the pixel position is converted into each parent's
    // own units and origin.
    const RectFrame within = parent ? FrameOf(parent->gameObject()) : frame;
    entry.anchorMin = entry.anchorMax = entry.pivot = Vector2(0);
    entry.sizeDelta = pixels / within.unit;
    entry.SetAnchoredPosition((Vector2(frame.rect.min.x, bottom) - within.rect.min) / within.unit);
    bottom += pixels.y + spacing * ratio * frame.unit.y;
  }
}

ZUDAV_REGISTER(ColumnLayout) {
  Register<ColumnLayout>("ColumnLayout")
      .Field("entries", &ColumnLayout::entries)
      .Field("spacing", &ColumnLayout::spacing)
      .Field("smallest", &ColumnLayout::smallest);
}

}  // namespace zudav
