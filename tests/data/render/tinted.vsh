attribute vec4 a_position;
uniform mat4 CC_MVPMatrix;
void main()
{
    gl_Position = CC_MVPMatrix * a_position;
}
