#version 330 core
// The post-processing layer's grading: exposure, contrast about mid grey, saturation, tint, vignette.
in vec2 v_UV;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _Exposure;
uniform float _Contrast;
uniform float _Saturation;
uniform float _Vignette;
out vec4 o_Color;
void main() {
  vec3 c = texture(_MainTex, v_UV).rgb * _Exposure;
  c = (c - 0.5) * _Contrast + 0.5;
  float luma = dot(c, vec3(0.2126, 0.7152, 0.0722));
  c = mix(vec3(luma), c, _Saturation) * _Color.rgb;
  vec2 fromCentre = v_UV - 0.5;
  c *= 1.0 - _Vignette * smoothstep(0.2, 0.75, length(fromCentre) * 1.4142);
  o_Color = vec4(clamp(c, 0.0, 1.0), 1.0);
}
