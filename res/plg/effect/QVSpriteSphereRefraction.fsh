#ifdef GL_ES
precision mediump float;
#endif

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D CC_Texture0;
uniform float radius;
uniform float refractiveIndex;
uniform vec2 center;
uniform float aspectRatio;

// A glass ball: inside the radius the view ray is refracted by the sphere surface and the picture is read where it
// leaves; outside, nothing is drawn. aspectRatio (height over width) keeps the ball round on a wide picture.
void main()
{
    vec2 offset = vec2(v_texCoord.x - center.x, (v_texCoord.y - center.y) * aspectRatio);
    float d = length(offset);
    if (d >= radius) {
        gl_FragColor = vec4(0.0);
        return;
    }
    float depth = sqrt(radius * radius - d * d);
    vec3 normal = normalize(vec3(offset, -depth));
    vec3 ray = refract(vec3(0.0, 0.0, -1.0), normal, refractiveIndex);
    gl_FragColor = v_fragmentColor * texture2D(CC_Texture0, (ray.xy + 1.0) * 0.5);
}
