#version 330 core
// The source over the outskirts of the image: its opacity rises smoothly (no step anywhere) from
// 0 at radius _Inner to 1 at _Outer (0 at the centre, 1 at the corners, as the vignette).
in vec2 v_UV;
uniform sampler2D _MainTex;
uniform float _Inner;
uniform float _Outer;
out vec4 o_Color;
void main() {
  float r = length(v_UV - 0.5) * 1.41421356;
  o_Color = vec4(texture(_MainTex, v_UV).rgb, smoothstep(_Inner, _Outer, r));
}
