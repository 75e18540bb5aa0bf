/*
 * Opens the address in Link, which the scene sets, when the OpenLink operation is run; the text is
 * passed on as it stands.
 */
#include "Scripts/Menus/SocialMediaScript.h"

#include "Platform/Core/Application.h"
#include "Platform/Serialization/Registry.h"

namespace zudav {

void SocialMediaScript::OpenLink() { Application::OpenURL(Link); }

ZUDAV_REGISTER(SocialMediaScript) {
  Register<SocialMediaScript>("SocialMediaScript")
      .Field("Link", &SocialMediaScript::Link)
      .Operation("OpenLink", &SocialMediaScript::OpenLink);
}

}  // namespace zudav
