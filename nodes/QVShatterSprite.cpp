/*
 * Breaks a picture into triangles along random cracks and lets the broken ones fall. After
 * initWithImageName, a call to generateShatterPointsAt lays the crack points round a centre,
 * copies the picture into a texture and cuts it into pieces; update then moves them and draw sends
 * them out in one call. A piece is one index shared by parallel arrays for corners, texture
 * coordinates, colours, centre, velocity, rotation and broken flag, of which the first
 * numTriangles entries count.
 */
#include "nodes/QVShatterSprite.h"

#include <cmath>
#include <utility>

#include "CCGLProgram.h"
#include "CCRenderTexture.h"
#include "CCTexture2D.h"
#include "CCVertexSubmit.h"
#include "ccGLStateCache.h"
#include "ccMacros.h"
#include "nodes/QVRandom.h"

namespace {

constexpr float kLineStep = 360.0f / SP_CRACK_LINE_NUMBER;

ccVertex3F ccVertex3FMakeFromPoint(const CCPoint& point) { return vertex3(point.x, point.y, 0); }

void ccVertex3FAdd(ccVertex3F* a, const ccVertex3F& b)
{
    a->x += b.x;
    a->y += b.y;
    a->z += b.z;
}

// Turns v about pivot in the x-y plane by `angle` radians counter-clockwise; z stays.
ccVertex3F ccVertex3FRotateByAngle(const ccVertex3F& v, const ccVertex3F& pivot, float angle)
{
    // Shifts the pivot to the origin, turns, and shifts back: (1, 0) about (0, 0) by a quarter
    // turn becomes (0, 1).
    const float c = std::cos(angle), s = std::sin(angle);
    const float x = v.x - pivot.x, y = v.y - pivot.y;
    return vertex3(x * c - y * s + pivot.x, x * s + y * c + pivot.y, v.z);
}

QVShatterSpriteTriangle3D tri(const ccVertex3F& a, const ccVertex3F& b, const ccVertex3F& c) { return {a, b, c}; }

ccVertex3F brokenVelocity(float xRange)
{
    // Distances per update, not per second. x goes either way by up to xRange, y lies between -3.4
    // and -2.6 so a piece falls from the start, and z drifts by up to 0.2.
    return ccVertex3F{randf(0, xRange), randf(-3, 0.4f), randf(0, 0.2f)};
}

}  // namespace

QVShatterSprite* QVShatterSprite::createWithImageName(const char* imageName)
{
    return ccCreate<QVShatterSprite>([&](QVShatterSprite* self) { return self->initWithImageName(imageName); });
}

bool QVShatterSprite::initWithImageName(const char* name)
{
    if (!CCSprite::init()) return false;
    setImageName(name);
    scheduleUpdate();
    return true;
}

float QVShatterSprite::generateValidDegree(float angle) const
{
    // Brings an angle back into -180..180 by at most one full turn: 270 becomes -90. Inputs beyond
    // 540 either way would stay out of range.
    if (angle > 180) return angle - 360;
    if (angle < -180) return angle + 360;
    return angle;
}

bool QVShatterSprite::isRandBrokenForLayer(int layer) const
{
    // Layers 0 to 2 break, layer 3 breaks by chance and those further out hold. A random number is
    // drawn only for layer 3.
    if (layer <= 2) return true;
    if (layer == 3) return rand01() <= SP_BROKEN_RATE_SEED;
    return false;
}

void QVShatterSprite::generateShatterPointsAt(const CCPoint& point)
{
    center = point;
    for (int i = 0; i < SP_CRACK_LINE_NUMBER; ++i) {
        const float base = generateValidDegree(i * kLineStep);
        float previous = base;
        CCPoint start = point;
        for (int j = 0; j < SP_CRACK_LAYER_NUMBER; ++j) {
            float turn = rand01() * kLineStep * SP_DEGREE_DEVIATE_RATE;
            // Exact comparison works because previous starts as a copy of base. The first segment
            // leans to a random side; later ones take their sign from the side the last one leaned
            // to.
            if (previous == base) {
                if (!(rand01() > 0.5f)) turn = -turn;
            } else if (previous > base) {
                // The line bends back towards its own direction.
                turn = -turn;
            }
            // Measured from base, not from previous, so the leanings do not add up and the line
            // keeps its general direction.
            const float angle = generateValidDegree(base + turn);
            // Segments grow by a constant factor per layer. The bracket varies the length evenly
            // both ways: a random 0.5 gives exactly 1, while 0 and 1 give 1 minus and 1 plus the
            // deviation rate.
            const float length = SP_RADIUS_ORIGIN * std::pow(float(SP_RADIUS_GROW_RATE), float(j)) *
                                 (1 + 2 * (rand01() * SP_RADIUS_DEVIATE_RATE) - SP_RADIUS_DEVIATE_RATE);
            const double radians = angle * M_PI / 180.0;
            const CCPoint next(static_cast<float>(start.x + std::cos(radians) * length),
                               static_cast<float>(start.y + std::sin(radians) * length));
            crackPoints[i][j] = next;
            // The next segment begins where this one ends, so a crack is one connected line.
            start = next;
            previous = angle;
        }
    }
    // Needs the points of all lines, since a piece spans two neighbouring lines and the first line
    // is paired with the last.
    calculateVertices();
}

bool QVShatterSprite::copyPicture()
{
    CCSprite* picture = CCSprite::create(imageName.c_str());
    if (!picture) return false;
    const CCSize size = picture->getContentSize();
    CCRenderTexture* copy = CCRenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!copy) return false;
    // Places the sprite's middle in the middle of the copy, so the picture fills it from corner to
    // corner and crack points can be read as places in the picture.
    picture->setPosition(CCPoint(size.width / 2, size.height / 2));
    copy->begin();
    picture->visit();
    copy->end();
    // The sprite takes its own reference to the texture, which therefore outlives the temporary
    // render texture.
    setTexture(copy->getSprite()->getTexture());
    setTextureRect(CCRect(0, 0, size.width, size.height));
    const ccColor3B& c = picture->getColor();
    pieceColor = ccc4(c.r, c.g, c.b, picture->getOpacity());
    return true;
}

void QVShatterSprite::addPiece(const QVShatterSpriteTriangle3D& triangle, bool isBroken, float sideways)
{
    // Appends without a bounds test. A full build adds SP_CRACK_LINE_NUMBER * (2 *
    // SP_CRACK_LAYER_NUMBER - 1) pieces, so the arrays must hold that many if either constant
    // changes.
    const int t = numTriangles++;
    vertices[t] = triangle;
    const CCSize pixels = m_pobTexture->getContentSizeInPixels();
    // A render texture stores its rows bottom up, so v grows with y and needs no flip: y 50 in a
    // height of 200 gives 0.25. The coordinates are fixed here, so a piece keeps its part of the
    // picture as it moves.
    auto coord = [&](const ccVertex3F& v) { return tex2(v.x / pixels.width, v.y / pixels.height); };
    texCoords[t] = {coord(triangle.v1), coord(triangle.v2), coord(triangle.v3)};
    colors[t] = {pieceColor, pieceColor, pieceColor};
    centers[t] = vertex3((triangle.v1.x + triangle.v2.x + triangle.v3.x) / 3,
                         (triangle.v1.y + triangle.v2.y + triangle.v3.y) / 3,
                         (triangle.v1.z + triangle.v2.z + triangle.v3.z) / 3);
    broken[t] = isBroken ? 1 : 0;
    if (isBroken) {
        velocities[t] = brokenVelocity(sideways);
        rotations[t] = randf(0, 0.02f);
    } else {
        // update moves all pieces without looking at the broken flag; the zeros are what hold
        // these in place.
        velocities[t] = vertex3(0, 0, 0);
        rotations[t] = 0;
    }
}

void QVShatterSprite::calculateVertices()
{
    // Reset before the copy, so that a picture that cannot be loaded leaves nothing to move or
    // draw.
    numTriangles = 0;
    if (!copyPicture()) return;
    auto p = [&](int line, int layer) { return ccVertex3FMakeFromPoint(crackPoints[line][layer]); };
    for (int n = 0; n < SP_CRACK_LINE_NUMBER; ++n) {
        const int prev = (n + SP_CRACK_LINE_NUMBER - 1) % SP_CRACK_LINE_NUMBER;
        const int cur = n;
        // The innermost pieces spread a little wider sideways than the rest.
        addPiece(tri(ccVertex3FMakeFromPoint(center), p(prev, 0), p(cur, 0)), true, 0.4f);
        for (int j = 1; j < SP_CRACK_LAYER_NUMBER; ++j) {
            // The piece added last is the one just inside this one, so once a piece of a wedge
            // holds, those further out hold too. The && also skips the random draw in that case.
            const bool firstBroken = broken[numTriangles - 1] && isRandBrokenForLayer(j);
            addPiece(tri(p(prev, j - 1), p(prev, j), p(cur, j - 1)), firstBroken, 0.2f);
            const bool secondBroken = firstBroken && isRandBrokenForLayer(j);
            // Shares the edge from p(prev, j) to p(cur, j - 1) with the piece before; together
            // they fill the four-cornered cell between the two lines.
            addPiece(tri(p(prev, j), p(cur, j - 1), p(cur, j)), secondBroken, 0.2f);
        }
    }
    // Only after the last piece, because the loop relies on the order of adding when it looks at
    // the previous one.
    sortTriangles();
}

void QVShatterSprite::swapPieces(int a, int b)
{
    // All parallel arrays must be swapped together; an array added to the pieces belongs here too,
    // or its values end up with the wrong triangle.
    std::swap(vertices[a], vertices[b]);
    std::swap(texCoords[a], texCoords[b]);
    std::swap(colors[a], colors[b]);
    std::swap(broken[a], broken[b]);
    std::swap(rotations[a], rotations[b]);
    std::swap(velocities[a], velocities[b]);
    std::swap(centers[a], centers[b]);
}

void QVShatterSprite::sortTriangles()
{
    // Closes in from both ends until unbroken pieces come first and broken ones last, so falling
    // pieces are drawn over the standing ones. Flags 1, 0, 1, 0 become 0, 0, 1, 1 after one swap.
    int i = 0, j = numTriangles - 1;
    while (i < j) {
        if (!broken[i]) {
            ++i;
            continue;
        }
        while (j > i && broken[j]) --j;
        if (j > i) swapPieces(i, j);
    }
}

void QVShatterSprite::update(float dt)
{
    (void)dt;
    for (int i = 0; i < numTriangles; ++i) {
        QVShatterSpriteTriangle3D& t = vertices[i];
        // Corners and centre shift by the same step before the turn, so the piece spins about its
        // own middle; turning about a centre left behind would also push it sideways.
        ccVertex3FAdd(&t.v1, velocities[i]);
        ccVertex3FAdd(&t.v2, velocities[i]);
        ccVertex3FAdd(&t.v3, velocities[i]);
        ccVertex3FAdd(&centers[i], velocities[i]);
        t.v1 = ccVertex3FRotateByAngle(t.v1, centers[i], rotations[i]);
        t.v2 = ccVertex3FRotateByAngle(t.v2, centers[i], rotations[i]);
        t.v3 = ccVertex3FRotateByAngle(t.v3, centers[i], rotations[i]);
    }
}

void QVShatterSprite::draw()
{
    if (!m_pobTexture || !m_pShaderProgram || numTriangles == 0) return;
    m_pShaderProgram->use();
    m_pShaderProgram->setUniformsForBuiltins();
    ccGLBlendFunc(m_sBlendFunc.src, m_sBlendFunc.dst);
    ccGLBindTexture2D(m_pobTexture->getName());
    ccGLPointVertices(ccVertexArrays()
                          .positions(&vertices[0].v1)
                          .colors(&colors[0].c1)
                          .texCoords(&texCoords[0].t1));
    // The triangle structs are read as one flat run of vertices, three per piece, starting at the
    // first corner of piece 0.
    ccGLDrawArrays(GL_TRIANGLES, 0, numTriangles * 3);
}
