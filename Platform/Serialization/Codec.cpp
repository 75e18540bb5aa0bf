/*
 * Finds the component a JSON reference means: the first on the named object that passes the
 * caller's type test.
 */
#include "Platform/Serialization/Codec.h"

namespace zudav::detail {

Component* ReadComponentOf(const Json& j, ReadContext& ctx, bool (*isInstance)(const Component&),
                           const std::type_info& type) {
  Ref<SceneObject> o;
  Codec<Ref<SceneObject>>::Read(o, j, ctx);
  // An unknown name has already thrown, so this is JSON null.
  if (!o) return nullptr;
  for (const auto& c : o->components())
    if (isInstance(*c)) return c.get();
  throw FieldError("object \"" + j.get<std::string>() + "\" has no " + ComponentType::NameOf(type));
}

}  // namespace zudav::detail
