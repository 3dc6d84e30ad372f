#ifdef GL_ES
precision mediump float;
#endif

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D CC_Texture0;

// The difference to the neighbour up and left (a fixed step of 1/256, as the stage has no texel size), around grey.
void main()
{
    vec4 texel = texture2D(CC_Texture0, v_texCoord);
    vec4 neighbour = texture2D(CC_Texture0, v_texCoord - vec2(1.0 / 256.0));
    vec3 difference = texel.rgb - neighbour.rgb;
    float grey = clamp(0.5 + dot(difference, vec3(0.299, 0.587, 0.114)) * 2.0, 0.0, 1.0);
    gl_FragColor = v_fragmentColor * vec4(vec3(grey) * texel.a, texel.a);
}
