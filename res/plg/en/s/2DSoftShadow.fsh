// How much of the light reaches a place, as one object sees it, in red, weighted by u_oneDivObjCount so that the
// objects' shares add up to 1. The colour carries the light fraction on the triangle's two boundary rays (red: the
// first, green: the second); the texture coordinate's u / (1 - v) tells how far across from the first to the second
// a fragment lies. Lit places have (1, 1) with u = 0; the umbra (0, 0).
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform float u_oneDivObjCount;
void main()
{
    float t = clamp(v_texCoord.x / max(1.0 - v_texCoord.y, 0.0001), 0.0, 1.0);
    float light = mix(v_fragmentColor.r, v_fragmentColor.g, t);
    gl_FragColor = vec4(light * u_oneDivObjCount, 0.0, 0.0, 0.0);
}
