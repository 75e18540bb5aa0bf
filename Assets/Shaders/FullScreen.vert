#version 330 core
// The whole screen, for image passes and the skybox: one triangle that covers it. Built with
// GRADED, a grid of cells instead, whose corners work out the vignette: it varies slowly enough to
// be drawn piecewise linear, and the pixels between are spared its cost.
out vec2 v_UV;
out vec2 v_Ndc;
#ifdef GRADED
#include "Vignette.glsl"
const int COLUMNS = 32;  // the device draws COLUMNS x ROWS x 6 vertices
const int ROWS = 18;
const vec2 CORNERS[6] = vec2[6](vec2(0, 0), vec2(1, 0), vec2(1, 1), vec2(0, 0), vec2(1, 1), vec2(0, 1));
out float v_Vignette;
#endif
void main() {
#ifdef GRADED
  int cell = gl_VertexID / 6;
  vec2 uv = (vec2(cell % COLUMNS, cell / COLUMNS) + CORNERS[gl_VertexID % 6]) / vec2(COLUMNS, ROWS);
  v_Vignette = VignetteAt(uv);
  vec2 p = uv * 2.0 - 1.0;
#else
  vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
#endif
  v_Ndc = p;
  v_UV = p * 0.5 + 0.5;
  gl_Position = vec4(p, 1.0, 1.0);
}
