// 1 in the middle of the picture, darker towards its corners by u_Vignette (uv 0 to 1 across it).
uniform float u_Vignette;
float VignetteAt(vec2 uv) { return 1.0 - u_Vignette * smoothstep(0.2, 0.75, length(uv - 0.5) * 1.4142); }
