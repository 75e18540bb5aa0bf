#include "Scripts/GameFlow/ObjectiveLines.h"

#include "Platform/Serialization/Registry.h"
#include "Platform/UI/Text.h"
#include "Scripts/GameFlow/GameControllerScript.h"
#include "Scripts/GameFlow/ShownOnce.h"
#include "Scripts/Language/TextTable.h"
#include "Scripts/Story/TextFadeOut.h"

namespace zudav {

// From the first frame rather than Start, so the fade has hidden the text before it shows a line.
void ObjectiveLines::Update() {
  if (gc->mode != "story") return;
  if (!startDone_) {
    startDone_ = true;
    ShowOnce(kStartShown, texts::Get(startLine), *text, *fade);
  }
  if (!finaleDone_ && gc->finaleMode) {
    finaleDone_ = true;
    ShowOnce(kFinaleShown, texts::Get(finaleLine), *text, *fade);
  }
}

ZUDAV_REGISTER(ObjectiveLines) {
  Register<ObjectiveLines>("ObjectiveLines")
      .Field("gc", &ObjectiveLines::gc).Required()
      .Field("text", &ObjectiveLines::text).Required()
      .Field("fade", &ObjectiveLines::fade).Required()
      .Field("startLine", &ObjectiveLines::startLine)
      .Field("finaleLine", &ObjectiveLines::finaleLine);
}

}  // namespace zudav
