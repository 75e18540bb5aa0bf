#version 330 core
// A sky around the camera: the texture's top row at the zenith, its bottom row straight down,
// wrapped once around the horizon; tinted by the material's colour.
#include "Grading.glsl"
in vec2 v_Ndc;
uniform mat4 u_InverseViewProjection;
uniform sampler2D _MainTex;
uniform vec4 _Color;
out vec4 o_Color;
const float PI = 3.14159265;
void main() {
  vec4 nearPoint = u_InverseViewProjection * vec4(v_Ndc, -1.0, 1.0);
  vec4 farPoint = u_InverseViewProjection * vec4(v_Ndc, 1.0, 1.0);
  vec3 dir = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
  vec2 uv = vec2(atan(dir.x, dir.z) / (2.0 * PI) + 0.5, asin(clamp(dir.y, -1.0, 1.0)) / PI + 0.5);
  o_Color = Graded(texture(_MainTex, uv) * _Color);
}
