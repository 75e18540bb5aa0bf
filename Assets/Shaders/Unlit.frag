#version 330 core
// Texture x colour x ambient light (1 for materials that opt out), then fog; opaque.
#include "Grading.glsl"
in vec2 v_UV;
in vec3 v_Scale;
in vec3 v_Add;
uniform sampler2D _MainTex;
out vec4 o_Color;
void main() { o_Color = Graded(vec4(texture(_MainTex, v_UV).rgb * v_Scale + v_Add, 1.0)); }
