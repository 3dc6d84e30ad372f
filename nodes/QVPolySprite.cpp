/*
 * Cuts a polygon out of a loaded picture and draws it as indexed triangles. Both factories lead to
 * initWithFile and then initWithUV, in that order, because the texture's size turns the texture
 * coordinates into vertices. draw reads the vectors that initWithUV fills together, one position,
 * texture coordinate and colour per point.
 */
#include "nodes/QVPolySprite.h"

#include <algorithm>
#include <memory>

#include "CCArray.h"
#include "CCGLProgram.h"
#include "CCPointArray.h"
#include "CCTexture2D.h"
#include "CCVertexSubmit.h"
#include "bindings/BridgeUtils.h"
#include "ccGLStateCache.h"
#include "ccMacros.h"

namespace {

// Indices are stored as GLushort, whose largest value, 65535, addresses the last of 65536
// vertices.
const int kMaxVertices = 65536;

// Three indices for each of n - 2 triangles: a pentagon needs 9. Below 3 points the result is 0 or
// negative, so initWithUV tests n before using it as a length.
int indexCount(int n) { return 3 * n - 6; }

}  // namespace

QVPolySprite* QVPolySprite::create(const char* file, const CCPoint* uvPoints, int n, const int* indices)
{
    return ccCreate<QVPolySprite>([&](QVPolySprite* sprite) {
        return file && sprite->initWithFile(file) && sprite->initWithUV(uvPoints, indices, n);
    });
}

QVPolySprite* QVPolySprite::createWithPoly(const char* file, CCPointArray* uvPoints, CCArray* indexArray)
{
    if (!uvPoints || !indexArray) return nullptr;
    const int n = static_cast<int>(uvPoints->count());
    if (static_cast<int>(indexArray->count()) < indexCount(n)) return nullptr;
    // Freed on return, which is early enough because initWithUV copies the indices into its own
    // vector.
    std::unique_ptr<int[]> numbers(BridgeUtils::fromCCArrayToIntArray(indexArray));
    if (!numbers) return nullptr;
    return create(file, uvPoints->getControlPoints().data(), n, numbers.get());
}

bool QVPolySprite::initWithUV(const CCPoint* uvPoints, const int* newIndices, int n)
{
    if (n < 3 || n > kMaxVertices || !uvPoints || !newIndices || !m_pobTexture) return false;
    const int count = indexCount(n);
    // Checked before a member changes, so a refused call leaves the previous polygon whole, and
    // the narrowing to GLushort further down loses nothing.
    if (std::any_of(newIndices, newIndices + count, [n](int i) { return i < 0 || i >= n; })) return false;
    const CCSize size = m_pobTexture->getContentSize();
    vertices.resize(n);
    texCoords.resize(n);
    for (int i = 0; i < n; ++i) {
        const CCPoint& uv = uvPoints[i];
        // v runs down the picture and y runs up, hence the 1 - v: at v = 0.25 in a picture 200
        // high, y is 150.
        vertices[i] = vertex2(uv.x * size.width, static_cast<float>((1.0 - uv.y) * size.height));
        texCoords[i] = vertex2(uv.x, uv.y);
    }
    indices.assign(newIndices, newIndices + count);
    colours.assign(n, ccc4(255, 255, 255, 255));
    vertexCount = n;
    // getCenter reads the new vertices, so they must be filled by now. The anchor is a fraction of
    // the picture: a middle at x 50 in a width of 200 gives 0.25.
    const CCPoint pivot = getCenter();
    setAnchorPoint(CCPoint(pivot.x / size.width, pivot.y / size.height));
    return true;
}

CCPoint QVPolySprite::getCenter() const
{
    if (vertices.empty()) return CCPoint(0, 0);
    float minX = vertices[0].x, maxX = minX, minY = vertices[0].y, maxY = minY;
    for (const ccVertex2F& v : vertices) {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y);
        maxY = std::max(maxY, v.y);
    }
    return CCPoint((minX + maxX) / 2, (minY + maxY) / 2);
}

void QVPolySprite::draw()
{
    if (!m_pShaderProgram || vertexCount < 3) return;
    m_pShaderProgram->use();
    m_pShaderProgram->setUniformsForBuiltins();
    ccGLBlendFunc(m_sBlendFunc.src, m_sBlendFunc.dst);
    ccGLBindTexture2D(m_pobTexture ? m_pobTexture->getName() : 0);
    ccGLPointVertices(ccVertexArrays().positions(vertices.data()).colors(colours.data()).texCoords(texCoords.data()));
    ccGLDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), indices.data());
}
