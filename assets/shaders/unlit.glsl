// Unlit: texture times colour. Use the material's blend/queue settings for transparent or fading variants.
// @queue 2000
#include "unlit_body.glsl"
#ifdef FRAGMENT
vec4 Shade(vec4 c) { return c; }
#endif
