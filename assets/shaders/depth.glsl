// Depth only: shadow maps and the camera depth texture.
#include "common.glsl"

#ifdef VERTEX
void main() { gl_Position = u_ViewProj * (a_Model * vec4(a_Position, 1.0)); }
#endif

#ifdef FRAGMENT
void main() {}
#endif
