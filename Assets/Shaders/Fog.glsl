// Exponential squared fog; a density of 0 leaves the colour alone.
uniform vec3 u_CameraPosition;
uniform vec4 u_FogColor;
uniform float u_FogDensity;
vec3 ApplyFog(vec3 color, vec3 world) {
  float d = length(world - u_CameraPosition) * u_FogDensity;
  return mix(u_FogColor.rgb, color, exp(-d * d));
}
