#version 330 core
// The picture's own transparency is cut out; the renderer's colour alpha fades what remains.
#include "Fog.glsl"
in vec2 v_UV;
in vec4 v_Color;
in vec3 v_World;
uniform sampler2D _MainTex;
out vec4 o_Color;
void main() {
  vec4 t = texture(_MainTex, v_UV);
  if (t.a < 0.5) discard;
  vec3 c = t.rgb * v_Color.rgb;
  o_Color = vec4(ApplyFog(c, v_World), v_Color.a);
}
