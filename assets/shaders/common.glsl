// Shared declarations for every shader: fixed vertex slots, renderer-filled uniforms, lighting helpers.
// A shader file holds both stages; the loader compiles it twice with VERTEX or FRAGMENT defined.

uniform mat4 u_ViewProj;
uniform mat4 u_View;
uniform mat4 u_InvViewProj;
uniform vec3 u_CameraPos;
uniform vec4 u_LightDir;      // direction towards the light
uniform vec4 u_LightColor;    // colour * intensity
uniform vec4 u_Ambient;
uniform mat4 u_ShadowMatrix;  // world -> shadow map texture space
uniform vec4 u_Shadow;        // on, strength, bias, texel size
uniform vec4 u_Time;          // t/20, t, 2t, 3t (game seconds)
uniform vec4 u_Screen;        // width, height, 1/width, 1/height
uniform vec4 u_Fog;           // colour
uniform vec4 u_FogParams;     // start, end, on
uniform vec4 u_ZBuffer;       // near, far, orthographic

#ifdef VERTEX
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec2 a_UV;
layout(location = 3) in vec4 a_Color;
layout(location = 4) in mat4 a_Model;       // per instance
layout(location = 8) in vec4 a_InstColor;   // per instance "_Color"
layout(location = 9) in vec4 a_InstParams;  // x "_Frame", y receives shadows
#endif

#ifdef FRAGMENT
uniform highp sampler2DShadow u_ShadowMap;

// 1 = lit, 0 = fully in shadow. Four taps of hardware 2x2 comparisons keep edges clean without blurring them.
float ShadowTerm(vec3 worldPos, vec3 normal, float receives) {
    if (u_Shadow.x < 0.5 || receives < 0.5) return 1.0;
    float ndl = max(dot(normal, u_LightDir.xyz), 0.0);
    // Normal offset against acne on slopes facing away from the light.
    vec3 p = worldPos + normal * (0.04 + 0.08 * (1.0 - ndl));
    vec4 s = u_ShadowMatrix * vec4(p, 1.0);
    vec3 c = s.xyz / s.w;
    if (c.x <= 0.0 || c.x >= 1.0 || c.y <= 0.0 || c.y >= 1.0 || c.z >= 1.0) return 1.0;
    float t = u_Shadow.w * 0.5;
    float z = c.z - u_Shadow.z;
    float sum = texture(u_ShadowMap, vec3(c.xy + vec2(-t, -t), z)) + texture(u_ShadowMap, vec3(c.xy + vec2(t, -t), z)) +
                texture(u_ShadowMap, vec3(c.xy + vec2(-t, t), z)) + texture(u_ShadowMap, vec3(c.xy + vec2(t, t), z));
    return sum * 0.25;
}

vec3 ApplyFog(vec3 color, vec3 worldPos) {
    if (u_FogParams.z < 0.5) return color;
    float d = length(worldPos - u_CameraPos);
    float f = clamp((d - u_FogParams.x) / max(u_FogParams.y - u_FogParams.x, 0.001), 0.0, 1.0);
    return mix(color, u_Fog.rgb, f * f);
}

// Eye depth from a depth-buffer value (0..1).
float LinearEyeDepth(float depth) {
    float n = u_ZBuffer.x, f = u_ZBuffer.y;
    if (u_ZBuffer.z > 0.5) return n + depth * (f - n);
    float z = depth * 2.0 - 1.0;
    return 2.0 * n * f / (f + n - z * (f - n));
}
#endif
