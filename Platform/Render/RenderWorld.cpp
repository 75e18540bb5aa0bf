/*
 * Turns the registered cameras and renderers into one frame per Present: static batches are
 * brought up to date, visibility flags cleared, then each camera, by depth, is culled and its
 * image effects run. Without a device the same steps run with a null camera frame, so visibility
 * is computed but nothing is recorded. Effects do not draw: their calls append operations to the
 * camera's frame through chain_, which is set only while an effect runs. Renderers carry their
 * index in the lists kept here, so Add and Remove must go in pairs.
 */
#include "Platform/Render/RenderWorld.h"

#include <algorithm>

#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Screen.h"
#include "Platform/Core/Transform.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/UI/UISystem.h"

namespace zudav {

RenderWorld::RenderWorld() {
  // Made on first use, perhaps while a scene is already active: its settings hold from now on.
  if (Engine::HasCurrent()) settings = RenderSettings::Of(Engine::Current().activeScene());
}

RenderWorld::~RenderWorld() = default;

void RenderWorld::Add(Camera& camera) {
  if (std::find(cameras_.begin(), cameras_.end(), &camera) == cameras_.end()) cameras_.push_back(&camera);
}

void RenderWorld::Remove(Camera& camera) { std::erase(cameras_, &camera); }

namespace {
template <class T>
void AddTo(std::vector<T*>& list, T& item, size_t& slot) {
  slot = list.size();
  list.push_back(&item);
}
// Swaps the last item into the freed slot; returns it (or null) so that it can learn its new slot.
template <class T>
T* RemoveFrom(std::vector<T*>& list, T& item, size_t slot) {
  // A renderer that is not in the list has a slot past the end or one holding another item; the
  // list then stays as it is.
  if (slot >= list.size() || list[slot] != &item) return nullptr;
  list[slot] = list.back();
  list.pop_back();
  // With A, B, C listed and A leaving, C moves to slot 0 and is returned. When C itself leaves,
  // slot 2 is past the new end and null is returned.
  return slot < list.size() ? list[slot] : nullptr;
}
}  // namespace

void RenderWorld::Add(Renderer& renderer) {
  if (auto* m = dynamic_cast<MeshRenderer*>(&renderer)) AddTo(meshes_, *m, renderer.slot_.value);
  else if (auto* s = dynamic_cast<SpriteRenderer*>(&renderer)) AddTo(sprites_, *s, renderer.slot_.value);
}

void RenderWorld::Remove(Renderer& renderer) {
  if (auto* m = dynamic_cast<MeshRenderer*>(&renderer)) {
    // The batch holds a bare pointer to the renderer, so it has to let go as well.
    batches_.Release(*m);
    // Without the new slot, the moved renderer's own removal would later fail the check in
    // RemoveFrom and leave its pointer behind.
    if (Renderer* moved = RemoveFrom(meshes_, *m, renderer.slot_.value)) moved->slot_.value = renderer.slot_.value;
  } else if (auto* s = dynamic_cast<SpriteRenderer*>(&renderer)) {
    if (Renderer* moved = RemoveFrom(sprites_, *s, renderer.slot_.value)) moved->slot_.value = renderer.slot_.value;
  }
}

void RenderWorld::SceneActivated(Scene& scene) {
  settings = RenderSettings::Of(scene);
  std::vector<MeshRenderer*> own;
  // Only the activated scene's renderers are offered for batching, and Build replaces the earlier
  // batches, so those of other scenes are drawn one by one.
  for (MeshRenderer* m : meshes_)
    if (m->gameObject().scene() == &scene) own.push_back(m);
  batches_.Build(own);
}

bool RenderWorld::InEffect(const char* call) const {
  if (!chain_) Log::Warning(std::string(call) + " is only meaningful inside an image effect's OnRenderImage");
  return chain_;
}

void RenderWorld::Blit(const RenderImage& source, const RenderImage& destination, const Material& material) {
  if (!InEffect("Graphics::Blit")) return;
  // Noted before the frame check, so that headless runs pass the blitted image on to the next
  // effect too.
  if (destination.id == chain_->destination.id) chain_->written = true;
  if (chain_->frame)
    chain_->frame->imageOps.push_back({source.id, destination.id, destination.width, destination.height, material, std::nullopt, std::nullopt});
}

void RenderWorld::BlitOver(const RenderImage& source, const RenderImage& destination, const Material& material, float keep) {
  if (!InEffect("Graphics::BlitOver")) return;
  if (destination.id == chain_->destination.id) chain_->written = true;
  if (chain_->frame)
    chain_->frame->imageOps.push_back({source.id, destination.id, destination.width, destination.height, material, std::nullopt, keep});
}

RenderImage RenderWorld::Temporary(int width, int height) {
  if (!InEffect("Graphics::Temporary")) return {};
  // Only an id and a size are handed out, each side at least 1, so halving 1 to 0 still gives an
  // image of 1.
  return {nextImage_++, std::max(width, 1), std::max(height, 1)};
}

void RenderWorld::Grade(const RenderImage& source, const RenderImage& destination, const ColorGrading& grading) {
  if (!InEffect("Graphics::Grade")) return;
  CameraFrame* frame = chain_->frame;
  if (!frame) return;  // headless nothing is drawn: the source passes on as it is
  std::vector<ImageOp>& ops = frame->imageOps;
  // Graded where the source is written, so that the source itself becomes the graded image (a
  // pass drawn over part of it would grade that part only).
  if (!ops.empty() && ops.back().destination == source.id && !ops.back().grading && !ops.back().over) {
    ops.back().grading = grading;
    return;
  }
  // Image 0 is the camera's own picture; with nothing queued and no grading set, the camera's
  // frame carries this one and no pass is needed. Two effects that only grade thus put the first
  // on the frame and the second in a Copy pass from image 0 to image 2.
  if (source.id == 0 && ops.empty() && !frame->grading) {
    frame->grading = grading;
    return;
  }
  static const Material copy = [] {
    Material m;
    m.shader = "Copy";
    return m;
  }();
  if (destination.id == chain_->destination.id) chain_->written = true;
  ops.push_back({source.id, destination.id, destination.width, destination.height, copy, grading, std::nullopt});
}

void RenderWorld::RunImageEffects(Camera& camera, CameraFrame* out) {
  RenderImage image{0, Screen::width, Screen::height};
  nextImage_ = 1;
  for (ImageEffect* effect : camera.gameObject().GetComponents<ImageEffect>()) {
    if (!effect->isActiveAndEnabled()) continue;
    // Each enabled effect gets a fresh id, used or not. If the first of three writes, the second
    // does not and the third does, they go 0 to 1, nothing, then 1 to 3, and the output is 3.
    EffectChain chain{out, RenderImage{nextImage_++, Screen::width, Screen::height}, false};
    chain_ = &chain;
    effect->OnRenderImage(image, chain.destination);
    // chain_ points at a local of this loop, so it is cleared as soon as the effect returns.
    chain_ = nullptr;
    if (chain.written) image = chain.destination;
  }
  if (out) out->output = image.id;
}

namespace {
float DistanceSquared(const Vector3& a, const Vector3& b) {
  const Vector3 d = a - b;
  return glm::dot(d, d);
}

// Hides what lies behind it everywhere it is drawn: Unlit draws every pixel opaque; other shaders
// (cut-outs with holes, custom ones) might not.
bool IsSolid(const Material* m) { return !m || m->shader == "Unlit"; }

SpriteDraw SpriteDrawOf(const SpriteRenderer& r) {
  Vector4 uv = r.sprite->uvRect();
  // A flip swaps the ends of the texture range and leaves the corners in place: u from 0.25 to 0.5
  // becomes 0.5 to 0.25.
  if (r.flipX) std::swap(uv.x, uv.z);
  if (r.flipY) std::swap(uv.y, uv.w);
  return SpriteDraw{r.sprite->texture, r.worldCorners(), uv, r.color};
}
}  // namespace

// Sets visible_ to true but never to false, so a renderer seen by one camera stays visible when
// another misses it; Present clears the flags beforehand.
void RenderWorld::Cull(const Camera& camera, const Matrix4& viewProjection, CameraFrame* out) {
  const Frustum frustum = Frustum::FromMatrix(viewProjection);
  const Vector3 eye = camera.transform().position();
  if (out) {
    // Drawing: what the static geometry hides is left out, beside what lies outside the view.
    // Near to far, each batch is tested against the nearer ones and, if it may show, drawn and
    // added as an occluder; a hidden one would hide nothing more. Testing against fewer occluders
    // than all only ever keeps more, so the order need not be exact.
    std::vector<std::pair<float, const StaticBatches::Batch*>> inView;
    // The distance runs to the nearest point of the box: from x 1 to a box spanning x 4 to 10 it
    // is 3, and with the eye inside it is 0.
    for (const StaticBatches::Batch& b : batches_.batches())
      if (!b.members.empty() && camera.DrawsLayer(b.layer) && frustum.Intersects(b.bounds))
        inView.push_back({glm::distance(eye, glm::clamp(eye, b.bounds.min, b.bounds.max)), &b});
    std::sort(inView.begin(), inView.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    occlusion_.Begin(viewProjection, camera.nearClipPlane, camera.farClipPlane);
    for (const auto& [distance, b] : inView) {
      if (!occlusion_.MayShow(b->bounds)) continue;
      out->meshes.push_back({b->mesh, Matrix4(1), b->material.get()});
      if (IsSolid(b->material.get())) occlusion_.AddOccluder(*b->mesh);
    }
    // Only solid static batches have been added by now; meshes drawn on their own and sprites do
    // not count towards hiding the sky.
    out->skyHidden = occlusion_.Full();
  }
  for (MeshRenderer* r : meshes_) {
    if (!camera.DrawsLayer(r->gameObject().layer) || !r->mesh) continue;
    const Bounds bounds = r->worldBounds();
    if (!frustum.Intersects(bounds)) continue;
    // Set before the occlusion test, so the flag is the same with and without a device. Batched
    // renderers get it too, though their batch draws them.
    r->visible_.value = true;
    if (out && !batches_.Contains(*r) && occlusion_.MayShow(bounds))
      out->meshes.push_back({r->mesh, r->transform().localToWorldMatrix(), r->material.get()});
  }

  struct Sorted {
    const SpriteRenderer* renderer;
    float distance;
  };
  std::vector<Sorted> sprites;
  for (SpriteRenderer* r : sprites_) {
    if (!camera.DrawsLayer(r->gameObject().layer) || !r->sprite || !r->sprite->texture ||
        !frustum.Intersects(r->worldBounds()))
      continue;
    r->visible_.value = true;
    if (out) sprites.push_back({r, DistanceSquared(eye, r->transform().position())});
  }
  if (!out) return;
  // Distances may stay squared, as only their order matters. Full ties keep their order in
  // sprites_, which a removal can change by moving the last sprite into the gap.
  std::stable_sort(sprites.begin(), sprites.end(), [](const Sorted& a, const Sorted& b) {
    if (a.renderer->sortingLayer != b.renderer->sortingLayer) return a.renderer->sortingLayer < b.renderer->sortingLayer;
    if (a.renderer->sortingOrder != b.renderer->sortingOrder) return a.renderer->sortingOrder < b.renderer->sortingOrder;
    return a.distance > b.distance;
  });
  for (const Sorted& s : sprites) out->sprites.push_back(SpriteDrawOf(*s.renderer));
}

void RenderWorld::Present() {
  // Releasing comes before refreshing and both before culling, so a member that moved is drawn on
  // its own in this very frame and its old batch no longer shows it.
  batches_.ReleaseChanged();
  batches_.Refresh();
  for (MeshRenderer* r : meshes_) r->visible_.value = false;
  for (SpriteRenderer* r : sprites_) r->visible_.value = false;

  // A copy is sorted, so cameras_ keeps the order of enabling, which also decides between equal
  // depths.
  std::vector<Camera*> order = cameras_;
  std::stable_sort(order.begin(), order.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  frame_.Clear();
  frame_.width = Screen::width;
  frame_.height = Screen::height;
  for (Camera* camera : order) {
    const Matrix4 view = camera->viewMatrix(), projection = camera->projectionMatrix();
    CameraFrame* out = nullptr;
    if (device_) {
      out = &frame_.cameras.emplace_back();
      out->view = view;
      out->projection = projection;
      out->position = camera->transform().position();
      out->clear = camera->clear;
      out->background = camera->backgroundColor;
      // A bare pointer, as are the batches' materials: what they point to must live until Draw has
      // run.
      out->skybox = settings.skybox.get();
      out->ambient = settings.ambientLight;
      out->fog = settings.fog;
      out->fogColor = settings.fogColor;
      out->fogDensity = settings.fogDensity;
    }
    Cull(*camera, projection * view, out);
    RunImageEffects(*camera, out);
  }
  if (!device_) return;
  if (const UISystem* ui = Engine::Current().Find<UISystem>()) ui_.Paint(*ui, frame_);
  device_->Draw(frame_);
}

}  // namespace zudav
