#version 330 core
// Unlit with holes: texels under half opacity are not drawn (fences, leaves, cut-out signs).
#include "Grading.glsl"
in vec2 v_UV;
in vec3 v_Scale;
in vec3 v_Add;
uniform sampler2D _MainTex;
uniform vec4 _Color;
out vec4 o_Color;
void main() {
  vec4 t = texture(_MainTex, v_UV);
  if (t.a * _Color.a < 0.5) discard;
  o_Color = Graded(vec4(t.rgb * v_Scale + v_Add, 1.0));
}
