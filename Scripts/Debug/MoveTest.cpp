/*
 * Steps its object 0.1 per Update, so 60 frames a second give 6 units a second.
 */
#include "Scripts/Debug/MoveTest.h"

#include "Platform/Core/Transform.h"
#include "Platform/Serialization/Registry.h"

namespace zudav {

void MoveTest::Update() { transform().Translate(Vector3(0.1f, 0, 0)); }

ZUDAV_REGISTER(MoveTest) { Register<MoveTest>("MoveTest"); }

}  // namespace zudav
