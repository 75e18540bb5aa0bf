#version 330 core
// Texture x colour x ambient light (1 for materials that opt out), then fog.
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
  o_Color = Graded(vec4(mix(u_FogColor.rgb, c.rgb, v_Fog), c.a));
}
