// Exponential squared fog, worked out per vertex (the school's faces are small enough that the
// difference does not show, and a software rasteriser pays for every per-pixel operation); a
// density of 0 leaves the colour alone.
uniform vec3 u_CameraPosition;
uniform float u_FogDensity;
float FogFactor(vec3 world) {
  float d = length(world - u_CameraPosition) * u_FogDensity;
  return exp(-d * d);
}
