// Toon lighting for bricks, props and terrain: a ramp texture maps the light angle (darkened by shadow) to a
// few soft bands, a rim ramp lights silhouettes. "_MainTex" may be an atlas of "_AtlasGrid" (cols, rows)
// variants, picked per renderer by "_Frame".
// @queue 2000
#include "common.glsl"

uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform sampler2D _Ramp;
uniform sampler2D _RimRamp;
uniform vec4 _AtlasGrid;   // columns, rows (0: no atlas)
uniform vec4 _RimColor;    // rgb tint, a strength
uniform vec4 _ShadowTint;  // colour that shadowed areas lean towards (a: amount)

#ifdef VERTEX
out vec3 v_WorldPos;
out vec3 v_Normal;
out vec2 v_UV;
out vec4 v_Color;
out vec2 v_Params;
void main() {
    vec4 world = a_Model * vec4(a_Position, 1.0);
    v_WorldPos = world.xyz;
    v_Normal = normalize(mat3(a_Model) * a_Normal);
    v_UV = a_UV;
    v_Color = a_Color * a_InstColor;
    v_Params = a_InstParams.xy;
    gl_Position = u_ViewProj * world;
}
#endif

#ifdef FRAGMENT
in vec3 v_WorldPos;
in vec3 v_Normal;
in vec2 v_UV;
in vec4 v_Color;
in vec2 v_Params;
out vec4 o_Color;
void main() {
    vec2 uv = v_UV;
    if (_AtlasGrid.x > 0.5) {
        float frame = floor(v_Params.x + 0.5);
        vec2 cell = vec2(mod(frame, _AtlasGrid.x), floor(frame / _AtlasGrid.x));
        uv = (cell + clamp(fract(uv * _MainTex_ST.xy + _MainTex_ST.zw), 0.02, 0.98)) / _AtlasGrid.xy;
    } else {
        uv = uv * _MainTex_ST.xy + _MainTex_ST.zw;
    }
    vec4 albedo = texture(_MainTex, uv) * v_Color;
    vec3 n = normalize(v_Normal);
    if (!gl_FrontFacing) n = -n;
    vec3 l = u_LightDir.xyz;
    vec3 v = normalize(u_CameraPos - v_WorldPos);
    float ndl = dot(n, l);
    float shadow = ShadowTerm(v_WorldPos, n, v_Params.y);
    float lit = (ndl * 0.5 + 0.5) * mix(1.0, shadow, u_Shadow.y);
    vec3 band = texture(_Ramp, vec2(clamp(lit, 0.01, 0.99), 0.5)).rgb;
    float rim = 1.0 - max(dot(n, v), 0.0);
    vec3 rimLight = texture(_RimRamp, vec2(clamp(rim, 0.01, 0.99), 0.5)).rgb * _RimColor.rgb * _RimColor.a *
                    (0.35 + 0.65 * max(ndl, 0.0)) * shadow;
    vec3 light = u_Ambient.rgb + u_LightColor.rgb * band;
    light = mix(light, light * _ShadowTint.rgb * 1.6, _ShadowTint.a * (1.0 - clamp(lit * 1.6 - 0.4, 0.0, 1.0)));
    vec3 color = albedo.rgb * light + rimLight;
    o_Color = vec4(ApplyFog(color, v_WorldPos), albedo.a);
}
#endif
