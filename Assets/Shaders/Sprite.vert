#version 330 core
// Sprites come as world-space quads with their own colour.
#include "Fog.glsl"
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec2 a_UV;
layout(location = 2) in vec4 a_Color;
uniform mat4 u_ViewProjection;
out vec2 v_UV;
out float v_Alpha;
void main() {
  Fog(a_Position, a_Color.rgb);
  v_UV = a_UV;
  v_Alpha = a_Color.a;
  gl_Position = u_ViewProjection * vec4(a_Position, 1.0);
}
