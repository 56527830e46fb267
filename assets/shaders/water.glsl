// Animated sea: four summed sine waves move the surface (speeds, strengths and lengths per wave in
// "_wavesSpeed", "_wavesStrength", "_wavesLength", height scale "_yScale", clock "_UTime" = game time / 20).
// Colour runs from shallow to deep with view angle; with the camera's depth texture the shore gets foam
// and the water turns clear where it is shallow.
// @queue 2900
// @blend alpha
// @zwrite on
// @shadows off
#include "common.glsl"

uniform float _UTime;
uniform vec4 _wavesSpeed;
uniform vec4 _wavesStrength;
uniform vec4 _wavesLength;
uniform float _yScale;
uniform vec4 _ShallowColor;
uniform vec4 _DeepColor;
uniform vec4 _FoamColor;
uniform float _FoamDistance;
uniform float _ShoreFade;
uniform sampler2D _CameraDepthTexture;

const vec2 kDirs[4] = vec2[4](vec2(0.94, 0.34), vec2(-0.55, 0.83), vec2(0.17, -0.98), vec2(-0.87, -0.49));

#ifdef VERTEX
out vec3 v_WorldPos;
out vec3 v_Normal;
out float v_Crest;
void main() {
    vec4 world = a_Model * vec4(a_Position, 1.0);
    float height = 0.0;
    vec2 slope = vec2(0.0);
    float amp = 0.0;
    for (int i = 0; i < 4; ++i) {
        float len = max(_wavesLength[i], 0.01);
        float k = 6.2831853 / len;
        float phase = k * dot(kDirs[i], world.xz) + _UTime * _wavesSpeed[i];
        height += _wavesStrength[i] * sin(phase);
        slope += _wavesStrength[i] * k * cos(phase) * kDirs[i];
        amp += abs(_wavesStrength[i]);
    }
    float scale = _yScale;
    world.y += height * scale;
    v_WorldPos = world.xyz;
    v_Normal = normalize(vec3(-slope.x * scale, 1.0, -slope.y * scale));
    v_Crest = amp > 0.0 ? height / amp : 0.0;
    gl_Position = u_ViewProj * world;
}
#endif

#ifdef FRAGMENT
in vec3 v_WorldPos;
in vec3 v_Normal;
in float v_Crest;
out vec4 o_Color;
void main() {
    vec3 n = normalize(v_Normal);
    vec3 v = normalize(u_CameraPos - v_WorldPos);
    float facing = clamp(dot(n, v), 0.0, 1.0);
    vec3 color = mix(_DeepColor.rgb, _ShallowColor.rgb, pow(facing, 1.5) * 0.6 + 0.25 * clamp(v_Crest, 0.0, 1.0));
    float ndl = max(dot(n, u_LightDir.xyz), 0.0);
    color *= u_Ambient.rgb * 0.8 + u_LightColor.rgb * (0.45 + 0.4 * ndl);
    // Stepped sun glint keeps the cartoon look.
    vec3 h = normalize(u_LightDir.xyz + v);
    float glint = step(0.985, max(dot(n, h), 0.0));
    color += u_LightColor.rgb * glint * 0.6;

    float alpha = _DeepColor.a;
    vec2 screenUV = gl_FragCoord.xy * u_Screen.zw;
    float scene = LinearEyeDepth(texture(_CameraDepthTexture, screenUV).r);
    float surface = LinearEyeDepth(gl_FragCoord.z);
    float depth = scene - surface;  // water thickness along the view ray
    if (depth < u_ZBuffer.y * 0.5) {
        float foam = 1.0 - smoothstep(0.0, max(_FoamDistance, 0.01), depth);
        float band = step(0.5, fract(depth / max(_FoamDistance, 0.01) * 1.5 - _UTime * 4.0)) * (1.0 - smoothstep(0.0, max(_FoamDistance, 0.01) * 2.0, depth));
        color = mix(color, _FoamColor.rgb, clamp(foam + band * 0.5, 0.0, 1.0) * _FoamColor.a);
        alpha = mix(_ShallowColor.a, _DeepColor.a, smoothstep(0.0, max(_ShoreFade, 0.01), depth));
        alpha = max(alpha, foam * _FoamColor.a);
    }
    o_Color = vec4(ApplyFog(color, v_WorldPos), alpha);
}
#endif
