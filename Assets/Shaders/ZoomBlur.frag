#version 330 core
// Blur along the lines from the centre of the screen, the furthest tap _BlurStrength of the way
// towards the centre; a strength of 0 leaves the image as it is. Always six taps, whatever
// _Samples says: a software rasteriser pays more for a loop whose count is not fixed than for the
// taps themselves, and at the chase's strength six stand at most three pixels apart.
#define FULL_SCREEN
#include "Grading.glsl"
in vec2 v_UV;
uniform sampler2D _MainTex;
uniform float _BlurStrength;
out vec4 o_Color;
const int TAPS = 6;
void main() {
  vec2 step = (vec2(0.5) - v_UV) * (_BlurStrength / float(TAPS - 1));
  vec4 sum = vec4(0.0);
  for (int i = 0; i < TAPS; ++i) sum += texture(_MainTex, v_UV + step * float(i));
  o_Color = Graded(sum / float(TAPS));
}
