// Vertical pass of the glow (u_dt is one source texel; u_t_step is not needed), then the sharp reference (u_refTex) laid over the brightened halo.
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D CC_Texture0;
uniform sampler2D u_refTex;
uniform float u_filterR;
uniform float u_dt;
uniform float u_t_step;

void main()
{
    vec4 sum = vec4(0.0);
    float weights = 0.0;
    float sigma = max(u_filterR * 0.5, 0.5);
    for (int i = -32; i <= 32; ++i) {
        float k = float(i);
        if (abs(k) > u_filterR) continue;
        float w = exp(-k * k / (2.0 * sigma * sigma));
        sum += w * texture2D(CC_Texture0, v_texCoord + vec2(0.0, k * u_dt));
        weights += w;
    }
    vec4 halo = min(sum / weights * 1.6, vec4(1.0));
    vec4 reference = texture2D(u_refTex, v_texCoord);
    gl_FragColor = reference + halo * (1.0 - reference.a);
}
