// Lays the shadow texture over the scene: where the objects' shares of light (red) fall short of 1, darkness up to
// u_shadowDarkness; any one object's full shadow is full darkness (the shortfall counts u_objCount times).
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D CC_Texture0;
uniform float u_objCount;
uniform float u_shadowDarkness;
void main()
{
    float light = texture2D(CC_Texture0, v_texCoord).r;
    float shadow = clamp((1.0 - light) * u_objCount, 0.0, 1.0) * u_shadowDarkness;
    gl_FragColor = vec4(0.0, 0.0, 0.0, shadow);
}
