#version 330 core
// The whole image, for image passes and the skybox: one triangle that covers it.
out vec2 v_UV;
out vec2 v_Ndc;
void main() {
  vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  v_Ndc = p;
  v_UV = p * 0.5 + 0.5;
  gl_Position = vec4(p, 1.0, 1.0);
}
