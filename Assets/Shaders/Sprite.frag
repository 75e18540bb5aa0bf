#version 330 core
// The picture's own transparency is cut out; the renderer's colour alpha fades what remains.
#include "Grading.glsl"
in vec2 v_UV;
in float v_Alpha;
in vec3 v_Scale;
in vec3 v_Add;
uniform sampler2D _MainTex;
out vec4 o_Color;
void main() {
  vec4 t = texture(_MainTex, v_UV);
  if (t.a < 0.5) discard;
  o_Color = Graded(vec4(t.rgb * v_Scale + v_Add, v_Alpha));
}
