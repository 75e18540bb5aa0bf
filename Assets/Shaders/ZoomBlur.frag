#version 330 core
// Blur along the lines from the centre of the screen, the furthest tap _BlurStrength of the way
// towards the centre. Taps stand about two pixels apart, up to _Samples of them: near the centre,
// where the streak is short, a pixel takes few (one in the middle), which spares a software
// rasteriser most of the cost. A strength of 0 leaves the image as it is.
in vec2 v_UV;
uniform sampler2D _MainTex;
uniform float _BlurStrength;
uniform int _Samples;
out vec4 o_Color;
const float TAP_SPACING = 2.0;  // pixels
void main() {
  vec2 towardsCentre = vec2(0.5) - v_UV;
  vec2 streak = towardsCentre * _BlurStrength;
  float pixels = length(streak * vec2(textureSize(_MainTex, 0)));
  int samples = clamp(int(ceil(pixels / TAP_SPACING)) + 1, 1, clamp(_Samples, 1, 64));
  vec4 sum = vec4(0.0);
  for (int i = 0; i < samples; ++i) {
    float t = samples > 1 ? float(i) / float(samples - 1) : 0.0;
    sum += texture(_MainTex, v_UV + streak * t);
  }
  o_Color = sum / float(samples);
}
