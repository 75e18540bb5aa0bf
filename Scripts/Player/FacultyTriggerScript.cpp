/*
 * Every stay callback for an object tagged Player hands ResetGuilt an amount of 1, which restarts
 * the countdown unless a larger guilt is already running.
 */
#include "Scripts/Player/FacultyTriggerScript.h"

#include "Platform/Core/SceneObject.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Serialization/Registry.h"
#include "Scripts/Player/PlayerScript.h"

namespace zudav {

void FacultyTriggerScript::OnTriggerStay(Collider& other) {
  if (other.gameObject().CompareTag("Player")) ps->ResetGuilt("faculty", 1);
}

ZUDAV_REGISTER(FacultyTriggerScript) {
  Register<FacultyTriggerScript>("FacultyTriggerScript").Field("ps", &FacultyTriggerScript::ps).Required();
}

}  // namespace zudav
