// Camera-facing sprites, lines, trails and particles: unlit, alpha-blended, both faces, no depth writes.
// @queue 3000
// @blend alpha
// @zwrite off
// @cull off
// @shadows off
#include "unlit_body.glsl"
#ifdef FRAGMENT
vec4 Shade(vec4 c) { return c; }
#endif
