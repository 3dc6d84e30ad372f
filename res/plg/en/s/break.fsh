// Broken picture pieces: the picture times the piece colour (the outline wires carry their shade in the colour).
// The crack grid reaches one cell beyond the picture; what lies outside the picture stays empty.
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D CC_Texture0;
void main()
{
    if (v_texCoord.x < 0.0 || v_texCoord.x > 1.0 || v_texCoord.y < 0.0 || v_texCoord.y > 1.0) discard;
    gl_FragColor = v_fragmentColor * texture2D(CC_Texture0, v_texCoord);
}
