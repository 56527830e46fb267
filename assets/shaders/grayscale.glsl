// Greys out an image (disabled buttons): luminance of texture * colour, alpha kept.
// @queue 3000
// @blend alpha
// @zwrite off
// @cull off
// @shadows off
#include "unlit_body.glsl"
#ifdef FRAGMENT
vec4 Shade(vec4 c) {
    float y = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    return vec4(vec3(y), c.a);
}
#endif
