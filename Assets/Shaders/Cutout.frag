#version 330 core
// Unlit with holes: texels under half opacity are not drawn (fences, leaves, cut-out signs).
#include "Grading.glsl"
in vec2 v_UV;
in float v_Fog;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 u_Ambient;
uniform vec4 u_FogColor;
out vec4 o_Color;
void main() {
  vec4 c = texture(_MainTex, v_UV) * _Color * u_Ambient;
  if (c.a < 0.5) discard;
  o_Color = Graded(vec4(mix(u_FogColor.rgb, c.rgb, v_Fog), 1.0));
}
