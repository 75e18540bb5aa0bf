#version 330 core
// One triangle that covers the screen; image passes and the skybox draw with it.
out vec2 v_UV;
out vec2 v_Ndc;
void main() {
  vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  v_Ndc = p;
  v_UV = p * 0.5 + 0.5;
  gl_Position = vec4(p, 1.0, 1.0);
}
