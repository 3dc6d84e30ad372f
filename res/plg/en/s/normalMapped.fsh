// Per-pixel diffuse lighting from a tangent-space normal map (u_normalMap) and a point light given in the sprite's
// own space (u_lightPosInLocalSpace: x, y, height, 1); u_kBump scales how strongly the map tilts the surface.
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D CC_Texture0;
uniform sampler2D u_normalMap;
uniform vec4 u_diffuseM;
uniform vec4 u_ambientM;
uniform vec4 u_diffuseL;
uniform vec4 u_ambientL;
uniform vec2 u_contentSize;
uniform vec4 u_lightPosInLocalSpace;
uniform float u_kBump;

void main()
{
    vec4 texel = texture2D(CC_Texture0, v_texCoord);
    vec3 n = texture2D(u_normalMap, v_texCoord).rgb * 2.0 - 1.0;
    n = normalize(vec3(n.xy * u_kBump, max(n.z, 0.001)));
    vec3 here = vec3(v_texCoord.x * u_contentSize.x, (1.0 - v_texCoord.y) * u_contentSize.y, 0.0);
    vec3 toLight = normalize(u_lightPosInLocalSpace.xyz - here + vec3(0.0, 0.0, 0.001));
    float lambert = max(dot(n, toLight), 0.0);
    vec4 light = u_diffuseM * u_diffuseL * lambert + u_ambientM * u_ambientL;
    gl_FragColor = v_fragmentColor * vec4(texel.rgb * light.rgb, texel.a);
}
