#version 330 core
// The image outside the middle ellipse of radius u_Keep (0 at the centre, 1 at the corners, as the
// vignette): SEGMENTS quads between a polygon inscribed in the ellipse and the image's border, so
// that a pass over the outskirts pays nothing for the middle. The device draws SEGMENTS x 6
// vertices; a multiple of 8 puts a segment's end on each corner of the border.
const int SEGMENTS = 32;
const vec2 CORNERS[6] = vec2[6](vec2(0, 0), vec2(0, 1), vec2(1, 1), vec2(0, 0), vec2(1, 1), vec2(1, 0));
uniform float u_Keep;
out vec2 v_UV;
void main() {
  vec2 corner = CORNERS[gl_VertexID % 6];  // x: this segment's end or the next's; y: inner or outer
  float angle = (float(gl_VertexID / 6) + corner.x) * (6.28318531 / float(SEGMENTS));
  vec2 direction = vec2(cos(angle), sin(angle));
  vec2 border = direction / max(abs(direction.x), abs(direction.y));
  vec2 inner = direction * min(u_Keep * 1.41421356, length(border));
  vec2 p = corner.y > 0.5 ? border : inner;
  v_UV = p * 0.5 + 0.5;
  gl_Position = vec4(p, 0.0, 1.0);
}
