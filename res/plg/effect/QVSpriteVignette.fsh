#ifdef GL_ES
precision mediump float;
#endif

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D CC_Texture0;
uniform float vignetteStart;
uniform float vignetteEnd;

// Full colour up to vignetteStart from the centre, black from vignetteEnd on, linear between; alpha is kept.
void main()
{
    vec4 texel = texture2D(CC_Texture0, v_texCoord);
    float d = distance(v_texCoord, vec2(0.5, 0.5));
    float light = vignetteEnd > vignetteStart ? clamp((vignetteEnd - d) / (vignetteEnd - vignetteStart), 0.0, 1.0)
                                              : step(d, vignetteStart);
    gl_FragColor = v_fragmentColor * vec4(texel.rgb * light, texel.a);
}
