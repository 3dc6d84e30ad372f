#ifdef GL_ES
precision mediump float;
#endif

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D CC_Texture0;
uniform float brightness;

// The colour times brightness: 1 leaves the picture as it is.
void main()
{
    vec4 texel = texture2D(CC_Texture0, v_texCoord);
    gl_FragColor = v_fragmentColor * vec4(texel.rgb * brightness, texel.a);
}
