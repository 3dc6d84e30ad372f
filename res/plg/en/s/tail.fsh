// Trail ribbon: the picture, fully shown while the footprint value is 1 or more, fading below.
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D CC_Texture0;
void main()
{
    vec4 texel = texture2D(CC_Texture0, v_texCoord);
    gl_FragColor = vec4(v_fragmentColor.rgb, clamp(v_fragmentColor.a, 0.0, 1.0)) * texel;
}
