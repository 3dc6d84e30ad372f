// The ripple mesh: each inner vertex reads the picture displaced along the rings of the ripples that pass it; the
// border stays fixed so the picture keeps its frame. Up to 16 ripples are followed; the rest are ignored.
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute float a_edge;

uniform mat4 CC_MVPMatrix;
uniform vec2 texture_max;
uniform int ripple_num;

struct Ripple {
    vec2 center;          // points
    vec2 coor_center;     // texture coordinates
    int ripple_type;      // 0 rubber, 1 gel, 2 water
    float run_time;       // seconds
    float current_radius; // points
};
uniform Ripple ripples[16];

varying vec2 v_texCoord;

const float kLifespan = 4.0;
const float kCycle = 0.4;
const float kGain = 0.1;
const float kWaveLength = 48.0;  // points behind the front that still move

void main()
{
    vec2 coord = a_texCoord;
    if (a_edge < 0.5) {
        for (int i = 0; i < 16; ++i) {
            if (i >= ripple_num) break;
            float behind = ripples[i].current_radius - length(a_position.xy - ripples[i].center);
            if (behind < 0.0 || behind > kWaveLength) continue;
            float phase = behind / kWaveLength;
            float fade = 1.0 - ripples[i].run_time / kLifespan;
            float wave = sin(phase * 6.2831853 + ripples[i].run_time / kCycle);
            if (ripples[i].ripple_type == 0) {
                wave = sin(phase * 3.1415927);
            } else if (ripples[i].ripple_type == 1) {
                wave *= 1.0 - phase;
            }
            vec2 away = coord - ripples[i].coor_center;
            float distance = length(away);
            if (distance > 0.0) coord += away / distance * wave * fade * kGain * 0.1;
        }
        coord = clamp(coord, vec2(0.0), texture_max);
    }
    gl_Position = CC_MVPMatrix * a_position;
    v_texCoord = coord;
}
