#version 330 core
// The picture's own transparency is cut out; the renderer's colour alpha fades what remains.
#include "Grading.glsl"
in vec2 v_UV;
in vec4 v_Color;
in float v_Fog;
uniform sampler2D _MainTex;
uniform vec4 u_FogColor;
out vec4 o_Color;
void main() {
  vec4 t = texture(_MainTex, v_UV);
  if (t.a < 0.5) discard;
  o_Color = Graded(vec4(mix(u_FogColor.rgb, t.rgb * v_Color.rgb, v_Fog), v_Color.a));
}
