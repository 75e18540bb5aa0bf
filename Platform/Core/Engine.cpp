/*
 * Owns the active and the persistent scene, takes components through waking, enabling, starting
 * and destruction, and runs the frame. Refresh works out whether a component is in effect and
 * calls its callbacks on a change; started components that are enabled stand in the hook lists,
 * which Step runs in a fixed order. Requests to destroy something or to load a scene are queued,
 * and Step carries them out after the frame's hooks and routines.
 */
#include "Platform/Core/Engine.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <stdexcept>

#include "Platform/Core/Log.h"
#include "Platform/Core/Time.h"

namespace zudav {
namespace {
Engine* g_current = nullptr;
// The order must match the Hook bits, since AddHooks tests bit k for list k, and the indices
// below.
constexpr void (Component::*kHooks[3])() = {&Component::Update, &Component::FixedUpdate, &Component::LateUpdate};
enum { kUpdate = 0, kFixed = 1, kLate = 2 };
// A destroyed object's OnDestroy may destroy more; this many rounds is far more than any chain needs.
constexpr int kDestroyRounds = 16;
}  // namespace

Engine::Engine()
    : active_(std::make_unique<Scene>("Untitled")), persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {
  // Engines nest: the newest is current and its destructor puts the previous one back, so they
  // must be destroyed in reverse order of creation.
  previous_ = g_current;
  g_current = this;
  Time::Reset();
  active_->live_ = true;
  persistent_->live_ = true;
}

Engine::~Engine() {
  // Scenes go before the subsystems, because OnDisable and OnDestroy may still need them: an
  // AudioSource removes itself from the mixer. This engine stays current until the end for the
  // same reason.
  Unload(*active_);
  Unload(*persistent_);
  active_.reset();
  persistent_.reset();
  for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
    for (auto& owned : subsystems_)
      if (owned.get() == *it) owned.reset();
  }
  g_current = previous_;
}

size_t NextSubsystemSlot() {
  static std::atomic<size_t> next{0};
  return next++;
}

Engine& Engine::Current() {
  if (!g_current) throw std::logic_error("no engine is running");
  return *g_current;
}
bool Engine::HasCurrent() { return g_current != nullptr; }

// ---- lifecycle -------------------------------------------------------------------------------

void Engine::Refresh(Component& c) {
  SceneObject* object = c.object_;
  // Components outside a live scene are left asleep; ActivateScene refreshes them once their scene
  // is live.
  if (!object || !object->scene_ || !object->scene_->live_) return;
  bool active = object->activeInHierarchy();
  if (active && !c.awoken_) {
    c.awoken_ = true;
    c.Awake();
    // Awake may have switched its own object off, so this is read again. Awake depends only on the
    // object being active, so a disabled component on an active object is woken too.
    active = object->activeInHierarchy();
  }
  const bool want = active && c.enabled.value_;
  if (want == c.enabledState_) return;
  // Stored before the callbacks, so that a Refresh from inside them finds nothing changed and
  // isActiveAndEnabled already gives the new answer.
  c.enabledState_ = want;
  if (want) {
    // A component that has started goes back to its hooks at once. Any other waits for RunStarts,
    // so that no Update comes before Start.
    if (c.started_) AddHooks(c);
    else pendingStart_.push_back({Ref<Component>(&c), Time::frameCount});
    c.OnEnable();
  } else {
    RemoveHooks(c);
    c.OnDisable();
  }
}

void Engine::RefreshTree(SceneObject& root) {
  // Walked by index, because the callbacks may add components while the loop runs.
  for (size_t i = 0; i < root.components_.size(); ++i) Refresh(*root.components_[i]);
  if (!root.activeInHierarchy()) routines_.StopOnObject(root);
  const auto children = root.transform().children();
  // A child that is itself switched off stays inactive whatever its parents do, so its subtree is
  // skipped.
  for (Transform* child : children)
    if (child->gameObject().activeSelf()) RefreshTree(child->gameObject());
}

void Engine::AddHooks(Component& c) {
  for (int k = 0; k < 3; ++k) {
    if (!(c.type_->hooks & (1u << k)) || c.hookSlot_[k] >= 0) continue;
    c.hookSlot_[k] = static_cast<int>(hooks_[k].items.size());
    hooks_[k].items.push_back(&c);
  }
}

void Engine::RemoveHooks(Component& c) {
  for (int k = 0; k < 3; ++k) {
    if (c.hookSlot_[k] < 0) continue;
    // Blanked rather than erased: RunHook may be walking this list, and the slots of the other
    // components must stay right.
    hooks_[k].items[c.hookSlot_[k]] = nullptr;
    hooks_[k].holes = true;
    c.hookSlot_[k] = -1;
  }
}

void Engine::RunHook(int index, void (Component::*hook)()) {
  HookList& list = hooks_[index];
  // Components added by a hook during this run are left for the next one.
  const size_t count = list.items.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = list.items[i];
    if (!c) continue;
    try {
      (c->*hook)();
    } catch (const std::exception& e) {
      Log::Exception(c->type().name + " on \"" + c->name() + "\": " + e.what());
    }
  }
  // Closes the gaps and keeps the order. Of A, null, C, the last moves from slot 2 to 1 and the
  // list shrinks to 2; hookSlot_ has to follow, or RemoveHooks would blank the wrong entry.
  if (!list.holes) return;
  size_t out = 0;
  for (Component* c : list.items) {
    if (!c) continue;
    c->hookSlot_[index] = static_cast<int>(out);
    list.items[out++] = c;
  }
  list.items.resize(out);
  list.holes = false;
}

void Engine::RunStarts() {
  // Taken over as a whole first, because a Start may enable other components and so add to
  // pendingStart_.
  auto pending = std::move(pendingStart_);
  pendingStart_.clear();
  for (auto& p : pending) {
    // Enabled in frame 7, a component starts in frame 8 at the earliest.
    if (p.frame >= Time::frameCount) {
      pendingStart_.push_back(std::move(p));
      continue;
    }
    Component* c = p.component.get();
    // An entry may be out of date: the component is gone, is off now, or was switched off and on
    // before its Start and so is listed twice. One that is off gets a new entry when it is enabled
    // again.
    if (!c || c->started_ || !c->enabledState_) continue;
    // Set before the call, so a Start that throws is not repeated.
    c->started_ = true;
    try {
      c->Start();
    } catch (const std::exception& e) {
      Log::Exception(c->type().name + " on \"" + c->name() + "\": " + e.what());
    }
    // Start may have switched the component off. If it switched it off and on again the hooks are
    // already there, and AddHooks skips slots that are taken.
    if (c->enabledState_) AddHooks(*c);
  }
}

void Engine::RequestDestroy(SceneObject& object) {
  if (object.destroyRequested_) return;
  object.destroyRequested_ = true;
  destroyObjects_.push_back(Ref<SceneObject>(&object));
}

void Engine::RequestDestroy(Component& component) {
  if (&component == &component.gameObject().transform()) {
    Log::Warning("A transform cannot be destroyed on its own; destroy its object instead");
    return;
  }
  if (component.destroyRequested_) return;
  component.destroyRequested_ = true;
  destroyComponents_.push_back(Ref<Component>(&component));
}

namespace {
// Lists parents before their children; ReleaseObject walks the list backwards to free the children
// first.
void CollectTree(SceneObject& root, std::vector<SceneObject*>& out) {
  out.push_back(&root);
  for (Transform* child : root.transform().children()) CollectTree(child->gameObject(), out);
}
}  // namespace

// Notifies the whole tree before freeing any of it, so that callbacks can still reach the other
// objects in it. Without `notify` the callbacks are left out, but routines and hooks are withdrawn
// all the same.
void Engine::ReleaseObject(SceneObject& object, bool notify) {
  std::vector<SceneObject*> tree;
  CollectTree(object, tree);
  for (SceneObject* o : tree) {
    routines_.StopOnObject(*o);
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      RemoveHooks(c);
      if (!notify) continue;
      if (c.enabledState_) {
        c.enabledState_ = false;
        c.OnDisable();
      }
      // Pairs with Awake: a component that never woke gets no OnDestroy.
      if (c.awoken_) c.OnDestroy();
    }
  }
  object.transform().SetParent(nullptr, false);
  for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
    Scene* scene = (*it)->scene_;
    if (scene) scene->Release(*it);  // frees it
  }
}

void Engine::RunDestruction() {
  // Callbacks may ask for more destruction, which the next round takes up. Whatever is left after
  // the last round stays queued for the next frame.
  for (int round = 0; round < kDestroyRounds && (!destroyObjects_.empty() || !destroyComponents_.empty()); ++round) {
    auto components = std::move(destroyComponents_);
    destroyComponents_.clear();
    for (auto& ref : components) {
      Component* c = ref.get();
      if (!c) continue;
      RemoveHooks(*c);
      routines_.StopOwnedBy(*c);
      if (c->enabledState_) {
        c->enabledState_ = false;
        c->OnDisable();
      }
      if (c->awoken_) c->OnDestroy();
      c->object_->RemoveComponent(c);
    }
    // Taken after the components, so objects that their callbacks queued still go in this round.
    auto objects = std::move(destroyObjects_);
    destroyObjects_.clear();
    for (auto& ref : objects)
      if (SceneObject* o = ref.get()) ReleaseObject(*o, true);
  }
}

void Engine::Unload(Scene& scene) {
  for (Subsystem* subsystem : order_) subsystem->SceneClosing(scene);
  // Objects created by the callbacks do not lengthen the loop, and the second check covers a list
  // that has become shorter.
  const size_t count = scene.objects_.size();
  for (size_t i = 0; i < count && i < scene.objects_.size(); ++i) {
    SceneObject& o = *scene.objects_[i];
    routines_.StopOnObject(o);
    for (size_t j = 0; j < o.components_.size(); ++j) {
      Component& c = *o.components_[j];
      RemoveHooks(c);
      if (c.enabledState_) {
        c.enabledState_ = false;
        c.OnDisable();
      }
      if (c.awoken_) c.OnDestroy();
    }
  }
  for (auto& o : scene.objects_)
    for (auto& c : o->components_) RemoveHooks(*c);  // anything created while unloading
  // Cleared once the callbacks are done; from here on Refresh ignores what is left while it is
  // freed from the back.
  scene.live_ = false;
  while (!scene.objects_.empty()) scene.objects_.pop_back();
}

void Engine::MakePersistent(SceneObject& object) {
  // Climbs to the root, so that a hierarchy moves as a whole and is not split between two scenes.
  SceneObject* root = &object;
  while (root->transform().parent()) root = &root->transform().parent()->gameObject();
  if (root->scene_ == persistent_.get() || !root->scene_) return;
  std::vector<SceneObject*> tree;
  CollectTree(*root, tree);
  for (SceneObject* o : tree) {
    Scene* from = o->scene_;
    persistent_->Adopt(from->Release(o));
  }
}

void Engine::AddLiveObjects(Scene& scene, std::vector<std::unique_ptr<SceneObject>> objects) {
  std::vector<SceneObject*> added;
  for (auto& o : objects) {
    // The raw pointers outlast the move into the scene. The objects are adopted together before
    // the first one wakes, so an Awake can find the others.
    added.push_back(o.get());
    scene.Adopt(std::move(o));
  }
  if (!scene.live_) return;
  for (SceneObject* o : added)
    if (o->activeInHierarchy())
      for (size_t i = 0; i < o->components_.size(); ++i) Refresh(*o->components_[i]);
}

// ---- scenes ----------------------------------------------------------------------------------

void Engine::LoadSceneNow(const std::string& name) {
  if (!loader_) throw std::runtime_error("no scene loader is set");
  ActivateScene(loader_(name));
}

void Engine::ActivateScene(std::unique_ptr<Scene> scene) {
  // The old scene is still the active one while its callbacks run.
  Unload(*active_);
  active_ = std::move(scene);
  active_->live_ = true;
  // A snapshot: an Awake may move its object out of the scene (DontDestroyOnLoad), and objects
  // created meanwhile are woken when they are created.
  std::vector<SceneObject*> loaded;
  for (auto& o : active_->objects_) loaded.push_back(o.get());
  for (SceneObject* o : loaded) {
    if (!o->activeInHierarchy()) continue;
    for (size_t j = 0; j < o->components_.size(); ++j) Refresh(*o->components_[j]);
  }
  for (size_t i = 0; i < order_.size(); ++i) order_[i]->SceneActivated(*active_);
  // A copy, since a handler may register another one and so change the list during the loop.
  auto handlers = sceneHandlers_;
  for (auto& h : handlers) h(*active_);
}

std::shared_ptr<AsyncOperation> Engine::RequestSceneLoad(const std::string& name, bool background) {
  auto op = std::make_shared<AsyncOperation>();
  if (pendingLoad_) pendingLoad_->operation->isDone = true;  // replaced by this request
  // Asked for between frames (the runner's script, a test), the request belongs to the next frame.
  const uint64_t frame = Time::frameCount + (inFrame_ ? 0 : 1);
  // Asked for within frame 10, a plain load is ready at 10 and runs at the end of that frame, a
  // background load at 11. Asked for between frames, after frame 10, they are ready at 11 and 12.
  pendingLoad_ = std::make_unique<PendingLoad>(PendingLoad{name, frame + (background ? 1 : 0), op});
  return op;
}

int Engine::AddSceneActivatedHandler(std::function<void(Scene&)> handler) {
  sceneHandlers_.push_back(std::move(handler));
  return static_cast<int>(sceneHandlers_.size()) - 1;
}

void Engine::ApplySceneLoad() {
  if (!pendingLoad_ || Time::frameCount < pendingLoad_->readyFrame) {
    if (pendingLoad_) pendingLoad_->operation->progress = 0.9f;
    return;
  }
  // Taken out of the member first, so that a load requested by an Awake in the new scene is kept
  // as a request of its own.
  auto load = std::move(pendingLoad_);
  try {
    if (!loader_) throw std::runtime_error("no scene loader is set");
    // The loader finishes before the old scene is unloaded, so if it throws, the current scene
    // stays.
    ActivateScene(loader_(load->name));
  } catch (const std::exception& e) {
    Log::Error(std::string("Scene \"") + load->name + "\" could not be loaded: " + e.what());
  }
  // Also reached after a failure, so that whoever waits for the operation goes on.
  load->operation->progress = 1;
  load->operation->isDone = true;
}

// ---- the frame -------------------------------------------------------------------------------

void Engine::Step(float realDeltaTime) {
  inFrame_ = true;
  routines_.BeginFrame();
  for (size_t i = 0; i < order_.size(); ++i) order_[i]->BeginFrame();

  Time::unscaledDeltaTime = realDeltaTime;
  // The cap applies to scaled time alone. With a cap of 0.25 and a scale of 2, a frame of 1 second
  // gives a deltaTime of 0.5, while unscaledDeltaTime stays 1.
  Time::deltaTime = std::min(realDeltaTime, Time::maximumDeltaTime) * Time::timeScale;
  Time::time += Time::deltaTime;
  Time::unscaledTime += realDeltaTime;
  Time::realtimeSinceStartup += realDeltaTime;
  ++Time::frameCount;

  RunStarts();

  // Time is saved up here and spent in whole fixed steps. With 0.05 saved and steps of 0.02, two
  // steps run and about 0.01 carries over.
  fixedAccumulator_ += Time::deltaTime;
  const float frameDelta = Time::deltaTime;
  // A frame runs at most the fixed steps of the longest frame allowed (17 at the defaults); time
  // beyond them is dropped, so a huge time scale slows the game down rather than never ending.
  const int maxSteps = static_cast<int>(std::ceil(Time::maximumDeltaTime / Time::fixedDeltaTime));
  // The small tolerance counts a step that rounding left just short of its full length.
  for (int steps = 0; Time::timeScale > 0 && fixedAccumulator_ + 1e-7 >= Time::fixedDeltaTime; ++steps) {
    if (steps == maxSteps) {
      fixedAccumulator_ = std::fmod(fixedAccumulator_, Time::fixedDeltaTime);
      break;
    }
    fixedAccumulator_ -= Time::fixedDeltaTime;
    Time::inFixedStep = true;
    // Code that reads deltaTime in a fixed step gets the step's length; the frame's own value is
    // put back after the loop.
    Time::deltaTime = Time::fixedDeltaTime;
    RunHook(kFixed, kHooks[kFixed]);
    // Physics follows the FixedUpdate hooks, so what they change counts in the same step.
    for (size_t i = 0; i < order_.size(); ++i) order_[i]->PhysicsStep(Time::fixedDeltaTime);
    Time::inFixedStep = false;
  }
  Time::deltaTime = frameDelta;

  RunHook(kUpdate, kHooks[kUpdate]);
  routines_.Resume(RoutineScheduler::Phase::AfterUpdate);
  for (size_t i = 0; i < order_.size(); ++i) order_[i]->NavigationStep(Time::deltaTime);
  RunHook(kLate, kHooks[kLate]);
  for (size_t i = 0; i < order_.size(); ++i) order_[i]->Present();
  routines_.Resume(RoutineScheduler::Phase::EndOfFrame);
  // Waits until the frame's hooks and routines are done, and comes before the scene load, which
  // replaces the active scene as a whole.
  RunDestruction();
  ApplySceneLoad();
  for (size_t i = 0; i < order_.size(); ++i) order_[i]->EndFrame(realDeltaTime);
  inFrame_ = false;
}

}  // namespace zudav
