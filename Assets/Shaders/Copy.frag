#version 330 core
#include "Grading.glsl"
in vec2 v_UV;
uniform sampler2D _MainTex;
out vec4 o_Color;
void main() { o_Color = Graded(texture(_MainTex, v_UV)); }
