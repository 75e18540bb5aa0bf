// The camera's colour grading, applied by whatever writes the graded picture when its program is
// built with GRADED, so that grading costs no pass of its own. Images are 8-bit: writing them
// clamps the result.
#ifdef GRADED
#include "Vignette.glsl"
uniform float u_Scale;   // exposure x contrast
uniform float u_Offset;  // what contrast about mid grey adds
uniform float u_Saturation;
uniform vec4 u_Tint;
uniform vec2 u_InverseScreenSize;  // of the image written
vec4 Graded(vec4 c) {
  vec3 g = c.rgb * u_Scale + u_Offset;
  float luma = dot(g, vec3(0.2126, 0.7152, 0.0722));
  g = mix(vec3(luma), g, u_Saturation) * u_Tint.rgb;
  return vec4(g * VignetteAt(gl_FragCoord.xy * u_InverseScreenSize), c.a);
}
#else
vec4 Graded(vec4 c) { return c; }
#endif
