#pragma once
// The difficulty in the options: a button whose label names the stored level; each click takes
// the next one (Easy, Normal, Hard, then Easy again) and stores it at once.
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

namespace zudav {

class Text;

class DifficultyButton : public Component {
 public:
  Ref<Text> label;

  void Start() override;
  void Next();

 private:
  void Show();
};

}  // namespace zudav
