#version 330 core
// Images tint their texture; glyphs take their coverage from the font atlas's one channel.
in vec2 v_UV;
in vec4 v_Color;
uniform sampler2D _MainTex;
uniform int u_Glyphs;
out vec4 o_Color;
void main() {
  vec4 t = texture(_MainTex, v_UV);
  o_Color = u_Glyphs == 1 ? vec4(v_Color.rgb, v_Color.a * t.r) : t * v_Color;
}
