#version 330 core
// Texture x colour x ambient light (1 for materials that opt out), then fog.
#include "Fog.glsl"
in vec2 v_UV;
in vec3 v_World;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 u_Ambient;
out vec4 o_Color;
void main() {
  vec4 c = texture(_MainTex, v_UV) * _Color * u_Ambient;
  o_Color = vec4(ApplyFog(c.rgb, v_World), c.a);
}
