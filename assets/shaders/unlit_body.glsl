// Body shared by the unlit, sprite and particle shaders: texture * colour * vertex colour, no lighting.
#include "common.glsl"

uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;

#ifdef VERTEX
out vec2 v_UV;
out vec4 v_Color;
out vec3 v_WorldPos;
void main() {
    vec4 world = a_Model * vec4(a_Position, 1.0);
    v_WorldPos = world.xyz;
    v_UV = a_UV * _MainTex_ST.xy + _MainTex_ST.zw;
    v_Color = a_Color * a_InstColor;
    gl_Position = u_ViewProj * world;
}
#endif

#ifdef FRAGMENT
in vec2 v_UV;
in vec4 v_Color;
in vec3 v_WorldPos;
out vec4 o_Color;
vec4 Shade(vec4 c);
void main() {
    vec4 c = texture(_MainTex, v_UV) * v_Color;
    o_Color = Shade(c);
}
#endif
