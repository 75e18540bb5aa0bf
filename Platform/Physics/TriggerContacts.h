#pragma once
// The trigger contacts of the last physics step, and the enter, stay and exit reports that follow
// from comparing them with this step's.
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "Platform/Physics/Collider.h"

namespace zudav {

struct ContactPair {
  uint64_t key = 0;  // orders pairs the same way every run
  Ref<Collider> a, b;
};

class TriggerContacts {
 public:
  // `touching` is sorted by key. The first step of a contact reports enter, each later one stay.
  void Step(std::vector<ContactPair> touching);
  // Ends the collider's contacts without an exit report (it was disabled, deactivated or destroyed).
  void Forget(const Collider& collider) { Forget({&collider}); }
  void Forget(const std::unordered_set<const Collider*>& colliders);

 private:
  std::vector<ContactPair> current_;
};

}  // namespace zudav
