/*
 * Merges the last step's contacts with this step's, both in key order, into a list of reports, and
 * delivers them only once the merge is done. Each report goes to the components of both objects,
 * with the state of both colliders checked before each side.
 */
#include "Platform/Physics/TriggerContacts.h"

#include <algorithm>

#include "Platform/Core/Log.h"
#include "Platform/Core/SceneObject.h"

namespace zudav {
namespace {

using Hook = void (Component::*)(Collider&);

struct Report {
  Hook hook;
  Ref<Collider> a, b;
};

bool TakesPart(const Ref<Collider>& c) { return c && c->isActiveAndEnabled(); }

// Every component of the object hears it, enabled or not.
void Tell(SceneObject& object, Hook hook, Collider& other) {
  // Listeners are gathered first, since a hook may add or remove components while the loop runs; a
  // reference that has become null is skipped.
  std::vector<Ref<Component>> listeners;
  for (auto& c : object.components()) listeners.emplace_back(c.get());
  for (auto& listener : listeners) {
    Component* c = listener.get();
    if (!c) continue;
    // An exception is logged here, so the remaining listeners still get their report.
    try {
      (c->*hook)(other);
    } catch (const std::exception& e) {
      Log::Exception(c->type().name + " on \"" + c->name() + "\": " + e.what());
    }
  }
}

void Deliver(const Report& r) {
  // A listener may switch either side off; a contact that ended so is not reported further.
  if (!TakesPart(r.a) || !TakesPart(r.b)) return;
  Tell(r.a->gameObject(), r.hook, *r.b);
  if (!TakesPart(r.a) || !TakesPart(r.b)) return;
  Tell(r.b->gameObject(), r.hook, *r.a);
}

}  // namespace

void TriggerContacts::Step(std::vector<ContactPair> touching) {
  std::vector<Report> reports;
  size_t i = 0, j = 0;
  while (i < current_.size() || j < touching.size()) {
    // With keys 1, 2 before and 2, 3 now, this reports exit for 1, stay for 2 and enter for 3.
    if (j == touching.size() || (i < current_.size() && current_[i].key < touching[j].key)) {
      reports.push_back({&Component::OnTriggerExit, current_[i].a, current_[i].b});
      ++i;
    } else if (i == current_.size() || touching[j].key < current_[i].key) {
      reports.push_back({&Component::OnTriggerEnter, touching[j].a, touching[j].b});
      ++j;
    } else {
      reports.push_back({&Component::OnTriggerStay, touching[j].a, touching[j].b});
      ++i, ++j;
    }
  }
  // Stored before delivery, so a Forget made from a listener acts on the new contacts.
  current_ = std::move(touching);
  for (const Report& r : reports) Deliver(r);
}

void TriggerContacts::Forget(const std::unordered_set<const Collider*>& colliders) {
  std::erase_if(current_, [&](const ContactPair& p) { return colliders.count(p.a.get()) || colliders.count(p.b.get()); });
}

}  // namespace zudav
