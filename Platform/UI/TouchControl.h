#pragma once
// An on-screen touch control: a target of the input's touch layer over its element's rectangle
// (see TouchControls). A stick's `base` moves to where its finger landed and its `knob` follows the
// deflection; a button's graphic shows itself pressed while a finger holds it.
#include <optional>
#include <string>

#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"
#include "Platform/Input/TouchTarget.h"
#include "Platform/Serialization/Codec.h"

namespace zudav {

class Graphic;
class RectTransform;

class TouchControl : public Component, public TouchTarget {
 public:
  TouchKind kind = TouchKind::Button;
  std::string name;            // a button's: what it holds
  Ref<RectTransform> base;     // a stick's ring, its radius half its width
  Ref<RectTransform> knob;     // a stick's thumb, a child of the ring
  Ref<Graphic> pressed;        // a button's picture, lit while held
  float reach = 0;             // canvas units a small button answers beyond its rectangle

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  TouchKind touchKind() const override { return kind; }
  const std::string& touchName() const override { return name; }
  bool TouchHits(Vector2 pixel) const override;
  float touchRadius() const override;

 private:
  std::optional<Vector2> baseRest_;  // the ring's place while no finger holds the stick
};

template <>
struct Codec<TouchKind> {
  static void Read(TouchKind& out, const Json& j, ReadContext& ctx);
  static Json Write(const TouchKind& v);
};

}  // namespace zudav
