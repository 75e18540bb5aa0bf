#version 330 core
// Blur along the lines from the centre of the screen: _Samples taps, the furthest _BlurStrength
// of the way towards the centre. A strength of 0 leaves the image as it is.
in vec2 v_UV;
uniform sampler2D _MainTex;
uniform float _BlurStrength;
uniform int _Samples;
out vec4 o_Color;
void main() {
  int samples = clamp(_Samples, 1, 64);
  vec2 towardsCentre = vec2(0.5) - v_UV;
  vec4 sum = vec4(0.0);
  for (int i = 0; i < samples; ++i) {
    float t = samples > 1 ? float(i) / float(samples - 1) : 0.0;
    sum += texture(_MainTex, v_UV + towardsCentre * (_BlurStrength * t));
  }
  o_Color = sum / float(samples);
}
