// Horizontal pass of the glow: a Gaussian of radius u_filterR samples, u_s_step apart (u_ds is one source texel).
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D CC_Texture0;
uniform float u_filterR;
uniform float u_ds;
uniform float u_s_step;

void main()
{
    vec4 sum = vec4(0.0);
    float weights = 0.0;
    float sigma = max(u_filterR * 0.5, 0.5);
    for (int i = -32; i <= 32; ++i) {
        float k = float(i);
        if (abs(k) > u_filterR) continue;
        float w = exp(-k * k / (2.0 * sigma * sigma));
        sum += w * texture2D(CC_Texture0, v_texCoord + vec2(k * u_s_step + 0.5 * u_ds, 0.0));
        weights += w;
    }
    gl_FragColor = sum / weights;
}
