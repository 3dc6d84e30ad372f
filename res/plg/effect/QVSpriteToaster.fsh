#ifdef GL_ES
precision mediump float;
#endif

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D CC_Texture0;
uniform sampler2D CC_Texture1;
uniform sampler2D CC_Texture2;
uniform sampler2D CC_Texture3;
uniform sampler2D CC_Texture4;
uniform sampler2D CC_Texture5;

// Lookups read texel centres of tables 256 entries wide.
float entry(float value)
{
    return value * (255.0 / 256.0) + 0.5 / 256.0;
}

// Per channel: soft light of the picture under the metal texture (table 2: x the picture, y the metal), the tone
// curves (table 3), the warm overlay keyed by the distance from the centre (table 4: y the distance), the colour
// shift (table 5). Straight colour throughout, premultiplied again at the end.
void main()
{
    vec4 texel = texture2D(CC_Texture0, v_texCoord);
    vec3 rgb = texel.a > 0.0 ? texel.rgb / texel.a : vec3(0.0);
    vec3 metal = texture2D(CC_Texture1, v_texCoord).rgb;
    rgb = vec3(texture2D(CC_Texture2, vec2(entry(rgb.r), entry(metal.r))).r,
               texture2D(CC_Texture2, vec2(entry(rgb.g), entry(metal.g))).g,
               texture2D(CC_Texture2, vec2(entry(rgb.b), entry(metal.b))).b);
    rgb = vec3(texture2D(CC_Texture3, vec2(entry(rgb.r), 0.5)).r,
               texture2D(CC_Texture3, vec2(entry(rgb.g), 0.5)).g,
               texture2D(CC_Texture3, vec2(entry(rgb.b), 0.5)).b);
    float d = clamp(distance(v_texCoord, vec2(0.5)) * 1.4142, 0.0, 1.0);
    rgb = vec3(texture2D(CC_Texture4, vec2(entry(rgb.r), entry(d))).r,
               texture2D(CC_Texture4, vec2(entry(rgb.g), entry(d))).g,
               texture2D(CC_Texture4, vec2(entry(rgb.b), entry(d))).b);
    rgb = vec3(texture2D(CC_Texture5, vec2(entry(rgb.r), 0.5)).r,
               texture2D(CC_Texture5, vec2(entry(rgb.g), 0.5)).g,
               texture2D(CC_Texture5, vec2(entry(rgb.b), 0.5)).b);
    gl_FragColor = v_fragmentColor * vec4(rgb * texel.a, texel.a);
}
