#ifdef GL_ES
precision mediump float;
#endif

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D CC_Texture0;
uniform float exposure;

// Exposure in stops around 1: each unit above doubles the light, each unit below halves it.
void main()
{
    vec4 texel = texture2D(CC_Texture0, v_texCoord);
    gl_FragColor = v_fragmentColor * vec4(texel.rgb * exp2(exposure - 1.0), texel.a);
}
