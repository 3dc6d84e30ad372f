#ifndef QV_PLUGIN_PRKIT_VECTOR2D_H
#define QV_PLUGIN_PRKIT_VECTOR2D_H

// A vertex of an outline given to the triangulation.
class Vector2d {
public:
    Vector2d(float x = 0, float y = 0) : m_x(x), m_y(y) {}

    float GetX() const { return m_x; }
    float GetY() const { return m_y; }
    void Set(float x, float y)
    {
        m_x = x;
        m_y = y;
    }

private:
    float m_x;
    float m_y;
};

#endif
