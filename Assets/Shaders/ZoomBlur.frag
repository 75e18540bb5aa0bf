#version 330 core
// Blur along the lines from the centre of the screen: _Samples taps (2 to 30), the furthest
// _BlurStrength of the way towards the centre; a strength of 0 leaves the image as it is.
// _Samples is a constant of the program (one is built for each count in use): a software
// rasteriser pays more for a loop whose length it reads at run time than for the taps themselves.
#include "Grading.glsl"
#ifndef _Samples
#define _Samples 10
#endif
in vec2 v_UV;
uniform sampler2D _MainTex;
uniform float _BlurStrength;
out vec4 o_Color;
const int TAPS = clamp(_Samples, 2, 30);
void main() {
  vec2 step = (vec2(0.5) - v_UV) * (_BlurStrength / float(TAPS - 1));
  vec4 sum = vec4(0.0);
  for (int i = 0; i < TAPS; ++i) sum += texture(_MainTex, v_UV + step * float(i));
  o_Color = Graded(sum / float(TAPS));
}
