// Gradient sky drawn behind everything: bottom, horizon and top colours with a soft sun disc.
// @queue 1000
// @shadows off
#include "common.glsl"

uniform vec4 _TopColor;
uniform vec4 _HorizonColor;
uniform vec4 _BottomColor;
uniform float _Exponent;     // how quickly the top colour takes over above the horizon
uniform vec4 _SunColor;      // rgb, a = intensity
uniform float _SunSize;      // cosine-space size of the disc

#ifdef VERTEX
out vec2 v_Clip;
void main() {
    v_Clip = a_Position.xy;
    gl_Position = vec4(a_Position.xy, 1.0, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 v_Clip;
out vec4 o_Color;
void main() {
    vec4 far = u_InvViewProj * vec4(v_Clip, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - u_CameraPos);
    float h = dir.y;
    float up = pow(clamp(h, 0.0, 1.0), max(_Exponent, 0.05));
    vec3 c = h >= 0.0 ? mix(_HorizonColor.rgb, _TopColor.rgb, up)
                      : mix(_HorizonColor.rgb, _BottomColor.rgb, clamp(-h * 4.0, 0.0, 1.0));
    float sun = max(dot(dir, u_LightDir.xyz), 0.0);
    float disc = smoothstep(1.0 - _SunSize, 1.0 - _SunSize * 0.6, sun);
    float glow = pow(sun, 24.0) * 0.35;
    c += _SunColor.rgb * _SunColor.a * (disc + glow);
    o_Color = vec4(c, 1.0);
}
#endif
