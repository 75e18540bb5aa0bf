/*
 * Passes the static Graphics calls on to the RenderWorld of the current engine, so an effect needs
 * no reference to either. Nothing is kept here: each call looks the engine up again, so the one
 * whose frame is being processed must be current at that moment.
 */
#include "Platform/Render/ImageEffect.h"

#include "Platform/Core/Engine.h"
#include "Platform/Render/RenderWorld.h"
#include "Platform/Serialization/Registry.h"

namespace zudav {

void Graphics::Blit(const RenderImage& source, const RenderImage& destination, const Material& material) {
  Engine::Current().Get<RenderWorld>().Blit(source, destination, material);
}

void Graphics::BlitOver(const RenderImage& source, const RenderImage& destination, const Material& material, float keep) {
  Engine::Current().Get<RenderWorld>().BlitOver(source, destination, material, keep);
}

RenderImage Graphics::Temporary(int width, int height) { return Engine::Current().Get<RenderWorld>().Temporary(width, height); }

void Graphics::Grade(const RenderImage& source, const RenderImage& destination, const ColorGrading& grading) {
  Engine::Current().Get<RenderWorld>().Grade(source, destination, grading);
}

ZUDAV_REGISTER(ImageEffect) { Registry::Add(ComponentType::Of<ImageEffect>(), "ImageEffect"); }

}  // namespace zudav
