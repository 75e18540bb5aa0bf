// Exponential squared fog, worked out per vertex (the school's faces are small enough that the
// difference does not show, and a software rasteriser pays for every per-pixel operation); a
// density of 0 leaves the colour alone. A surface's own constant colour is folded in too, so that
// a pixel pays one multiply-add: texture x v_Scale + v_Add.
uniform vec3 u_CameraPosition;
uniform float u_FogDensity;
uniform vec4 u_FogColor;
out vec3 v_Scale;
out vec3 v_Add;
void Fog(vec3 world, vec3 colour) {
  float d = length(world - u_CameraPosition) * u_FogDensity;
  float f = exp(-d * d);
  v_Scale = colour * f;
  v_Add = u_FogColor.rgb * (1.0 - f);
}
