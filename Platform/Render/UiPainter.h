#pragma once
// Paints the UI over the 3D view: each root canvas in drawing order, its graphics in theirs.
// Images and raw images stretch their picture over their rectangle, texts lay out their runs;
// every graphic shows its colour times the tint of its control's state. This is the one place
// the renderer reads the UI model.
#include <memory>

#include "Platform/Render/FontAtlas.h"
#include "Platform/Render/Frame.h"

namespace zudav {

class UISystem;

class UiPainter {
 public:
  UiPainter();
  ~UiPainter();
  void Paint(const UISystem& ui, Frame& frame);
  FontAtlas& font();

 private:
  std::unique_ptr<FontAtlas> font_;  // opened on the first text
  bool fontMissing_ = false;          // no font could be had: texts are left out, said once
};

}  // namespace zudav
