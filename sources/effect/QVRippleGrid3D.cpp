/*
 * Moves waves over a grid by rewriting the z of one vertex buffer from the other and then
 * exchanging the two, both of which initWithNum sets up.
 */
#include "sources/effect/QVRippleGrid3D.h"

#include <algorithm>

#include "ccMacros.h"

QVRippleGrid3D* QVRippleGrid3D::create(const ccGridSize& gridSize)
{
    return ccCreate<QVRippleGrid3D>([&](QVRippleGrid3D* grid) { return grid->initWithNum(gridSize); });
}

bool QVRippleGrid3D::initWithNum(const ccGridSize& gridSize)
{
    if (!initWithSize(gridSize)) return false;
    m_columns = gridSize.x + 1;
    m_rows = gridSize.y + 1;
    // A full copy, since update writes only inner z values: x, y and the border must already
    // match.
    m_extra = m_vertexStorage;
    m_pVertices = m_vertexStorage.data();
    m_working = m_extra.data();
    return true;
}

void QVRippleGrid3D::update(float)
{
    ccVertex3F* shown = m_pVertices;
    for (int row = 1; row <= m_rows - 2; ++row) {
        for (int column = 1; column <= m_columns - 2; ++column) {
            float& next = z(m_working, column, row);
            // One vertex at -8 in flat water gives its neighbour -8 / 2 - 0 = -4, damped to
            // -3.9375.
            next = (z(shown, column - 1, row) + z(shown, column + 1, row) + z(shown, column, row - 1) +
                    z(shown, column, row + 1)) / 2 - next;
            next -= next / 64;
        }
    }
    m_pVertices = m_working;
    m_working = shown;
}

void QVRippleGrid3D::dropStone(int x, int y, int radius, float depth)
{
    if (x < 1 || x > m_columns - 2 || y < 1 || y > m_rows - 2) return;
    // Keeps the disc off the border: x = 3 with radius 5 gives at most 2, so only columns 2 to 4
    // change.
    const int limit = std::min({radius - 1, x - 1, y - 1, m_columns - 1 - x, m_rows - 1 - y});
    for (int i = std::max(0, x - radius); i < std::min(m_columns, x + radius); ++i) {
        for (int j = std::max(0, y - radius); j < std::min(m_rows, y + radius); ++j) {
            if ((i - x) * (i - x) + (j - y) * (j - y) < limit * limit) z(m_pVertices, i, j) = -depth;
        }
    }
}
