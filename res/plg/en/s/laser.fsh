// A laser half: the beam picture's core brightened by u_kLightColor, a halo by u_kGlowColor, both modulated by two
// masks (across the beam) and two noise textures scrolling along it with u_time. u_PorN picks the side of the axis.
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D CC_Texture0;
uniform sampler2D u_maskTex;
uniform sampler2D u_maskTex2;
uniform sampler2D u_noiseTex;
uniform sampler2D u_noiseTex2;
uniform vec2 u_spriteSize;
uniform vec2 u_LUPos;
uniform vec2 u_noiseSize;
uniform float u_highlight;
uniform float u_time;
uniform float u_PorN;
uniform vec2 u_scale;
uniform float u_kLightColor;
uniform float u_kGlowColor;
uniform float u_noiseScale;

void main()
{
    float side = (v_texCoord.y - 0.5) * u_PorN;
    if (side < 0.0) {
        gl_FragColor = vec4(0.0);
        return;
    }
    vec2 pixel = u_LUPos + v_texCoord * u_spriteSize;
    vec2 noiseUV = pixel / (u_noiseSize * u_noiseScale);
    float n1 = texture2D(u_noiseTex, noiseUV + vec2(-u_time * 0.9, 0.0)).r;
    float n2 = texture2D(u_noiseTex2, noiseUV * 0.5 + vec2(-u_time * 0.4, u_time * 0.05)).r;
    float across = side * 2.0;
    float m1 = texture2D(u_maskTex, vec2(0.5, across)).r;
    float m2 = texture2D(u_maskTex2, vec2(0.5, across)).r;
    vec4 beam = texture2D(CC_Texture0, v_texCoord);
    float core = m1 * (0.6 + 0.4 * n1) * u_kLightColor;
    float halo = m2 * (0.4 + 0.6 * n1 * n2) * u_kGlowColor;
    vec3 colour = beam.rgb * (core + halo) * u_highlight;
    float alpha = clamp(max(core, halo) * beam.a, 0.0, 1.0);
    gl_FragColor = v_fragmentColor * vec4(colour, alpha);
}
