/*
 * Flattens the UI model into frame.ui, canvas by canvas and graphic by graphic, so the list keeps
 * the drawing order. An image or raw image adds at most one quad, while texts go through
 * LayOutText and share one font atlas. The painter owns that atlas and the frame only borrows a
 * pointer to it, so the painter must outlive the frame's use of it.
 */
#include "Platform/Render/UiPainter.h"

#include "Platform/Core/Log.h"
#include "Platform/Render/TextLayout.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RawImage.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UISystem.h"

namespace zudav {

UiPainter::UiPainter() = default;
UiPainter::~UiPainter() = default;

FontAtlas& UiPainter::font() {
  if (!font_) font_ = std::make_unique<FontAtlas>();
  return *font_;
}

namespace {
UiQuad QuadOver(const Rect& r, std::shared_ptr<Texture> texture, const Vector4& uv, const Color& color) {
  const Vector2 low = r.min, high = r.max();
  return {std::move(texture), false, {low, Vector2(low.x, high.y), high, Vector2(high.x, low.y)}, uv, color};
}

void PaintImage(const Image& image, const Rect& rect, std::vector<UiQuad>& out) {
  const float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
  if (fill <= 0) return;
  Rect r = rect;
  r.size.x *= fill;
  Vector4 uv(0, 0, 1, 1);
  std::shared_ptr<Texture> texture;
  if (image.sprite && image.sprite->texture) {
    uv = image.sprite->uvRect();
    // Cut by the same fraction as the width, so the picture is cropped and not squeezed: at fill
    // 0.25 a 200 pixel wide rectangle becomes 50, and u from 0.5 to 1 becomes 0.5 to 0.625.
    uv.z = uv.x + (uv.z - uv.x) * fill;
    texture = image.sprite->texture;
  }
  out.push_back(QuadOver(r, std::move(texture), uv, image.drawColor()));
}
}  // namespace

void UiPainter::Paint(const UISystem& ui, Frame& frame) {
  for (const Canvas* canvas : ui.CanvasesInDrawOrder()) {
    const float scale = canvas->scaleFactor();
    for (const Graphic* g : canvas->GraphicsInDrawOrder()) {
      const Rect rect = g->screenRect();
      if (const auto* image = dynamic_cast<const Image*>(g)) {
        PaintImage(*image, rect, frame.ui);
      } else if (const auto* raw = dynamic_cast<const RawImage*>(g)) {
        frame.ui.push_back(QuadOver(rect, raw->texture, {0, 0, 1, 1}, raw->drawColor()));
      } else if (const auto* text = dynamic_cast<const Text*>(g)) {
        if (text->text.empty() || fontMissing_) continue;
        try {
          LayOutText(text->runs(), BlockOf(*text, rect, scale), font(), frame.ui);
        } catch (const std::exception& e) {
          Log::Error(std::string("Texts are not drawn: ") + e.what());
          // Never cleared, so a failure is neither retried nor logged again every frame.
          fontMissing_ = true;
        }
      }
    }
  }
  // Not font(), which would open an atlas even for a UI without texts; the pointer is null until
  // one has been opened.
  frame.font = font_.get();
}

}  // namespace zudav
