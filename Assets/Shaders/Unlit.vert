#version 330 core
// Solid geometry in world space (static batches) or placed by u_Model.
#include "Fog.glsl"
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec2 a_UV;
uniform mat4 u_ViewProjection;
uniform mat4 u_Model;
uniform vec4 _Color;
uniform vec4 u_Ambient;
out vec2 v_UV;
void main() {
  vec4 world = u_Model * vec4(a_Position, 1.0);
  Fog(world.xyz, _Color.rgb * u_Ambient.rgb);
  v_UV = a_UV;
  gl_Position = u_ViewProjection * world;
}
