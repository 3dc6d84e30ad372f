// Lightning segments: the glow picture, faded by the branch opacity and the bolt's own (u_opacity, 0..1).
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D CC_Texture0;
uniform float u_opacity;
void main()
{
    vec4 texel = texture2D(CC_Texture0, v_texCoord);
    gl_FragColor = vec4(texel.rgb, texel.a * v_fragmentColor.a * u_opacity);
}
