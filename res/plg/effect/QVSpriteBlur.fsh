#ifdef GL_ES
precision mediump float;
#endif

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D CC_Texture0;
uniform vec2 blurSize;
uniform vec4 substract;

// substract = (sampling radius, scale, cons, weight sum). Weights cons * exp((dx^2 + dy^2) * scale), summed in the
// pattern of the weight sum: the centre once, (+-dx, 0) once each, and (+-dx, +-dy) for dy >= 1 (which counts the
// column dx = 0 twice).
float weight(float squared)
{
    return substract.z * exp(squared * substract.y);
}

vec4 at(float dx, float dy)
{
    return texture2D(CC_Texture0, v_texCoord + vec2(dx, dy) * blurSize);
}

void main()
{
    float radius = substract.x;
    if (radius < 1.0) {
        gl_FragColor = v_fragmentColor * texture2D(CC_Texture0, v_texCoord);
        return;
    }
    vec4 sum = at(0.0, 0.0) * weight(0.0);
    for (int i = 0; i <= 10; ++i) {
        float dx = float(i);
        if (dx > radius) break;
        if (i > 0) sum += (at(dx, 0.0) + at(-dx, 0.0)) * weight(dx * dx);
        for (int j = 1; j <= 10; ++j) {
            float dy = float(j);
            if (dy > radius) break;
            sum += (at(dx, dy) + at(-dx, dy) + at(dx, -dy) + at(-dx, -dy)) * weight(dx * dx + dy * dy);
        }
    }
    gl_FragColor = v_fragmentColor * (sum / substract.w);
}
