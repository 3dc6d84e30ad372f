#ifdef GL_ES
precision mediump float;
#endif

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D CC_Texture0;
uniform float threshold;

// White where the luminance reaches the threshold, black below; alpha is kept.
void main()
{
    vec4 texel = texture2D(CC_Texture0, v_texCoord);
    float luminance = dot(texel.rgb, vec3(0.2125, 0.7154, 0.0721));
    gl_FragColor = v_fragmentColor * vec4(vec3(step(threshold * texel.a, luminance) * texel.a), texel.a);
}
