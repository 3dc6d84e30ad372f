/*
 * Copies a sprite's picture into a texture of its own, cuts it into triangles and moves these
 * every frame. The init path copies the picture, lays a grid of points over it and appends two
 * triangles per cell to parallel tables, where one index names the same piece throughout. From
 * then on update moves the corners while the texture coordinates stay put, so a piece carries its
 * bit of picture along, and draw sends the first numTriangles entries. Inserting a piece means
 * shifting these tables together, as subShatter does.
 */
#include "nodes/QVShatteredSprite.h"

#include <algorithm>
#include <cmath>

#include "CCGLProgram.h"
#include "CCLog.h"
#include "CCRenderTexture.h"
#include "CCTexture2D.h"
#include "CCVertexSubmit.h"
#include "ccGLStateCache.h"
#include "ccMacros.h"
#include "nodes/QVRandom.h"

namespace {

CCPoint centroidOf(const CCPoint& a, const CCPoint& b, const CCPoint& c)
{
    return CCPoint((a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3);
}

CCPoint midpoint(const CCPoint& a, const CCPoint& b) { return CCPoint((a.x + b.x) / 2, (a.y + b.y) / 2); }

// Rotates (a, b, c) to (b, c, a), in corners and texture coordinates alike.
void rotateCorners(CCPoint* corners, CCPoint* coords)
{
    std::rotate(corners, corners + 1, corners + 3);
    std::rotate(coords, coords + 1, coords + 3);
}

}  // namespace

QVShatteredSprite* QVShatteredSprite::create(CCSprite* sprite, int piecesX, int piecesY, float speedVar, float rotVar,
                                             bool radial)
{
    return ccCreate<QVShatteredSprite>([&](QVShatteredSprite* self) {
        return self->initWithSprite(sprite, piecesX, piecesY, speedVar, rotVar, radial);
    });
}

QVShatteredSprite::~QVShatteredSprite() { CC_SAFE_RELEASE(shadowTexture); }

bool QVShatteredSprite::initWithSprite(CCSprite* sprite, int piecesX, int piecesY, float speedVar, float rotVar,
                                       bool radial)
{
    // The base init has to come first, because it resets the texture that shatterSprite sets.
    if (!CCSprite::init()) return false;
    this->radial = radial;
    if (!shatterSprite(sprite, piecesX, piecesY, speedVar, rotVar, radial)) return false;
    subShatterPercent = 0;
    scheduleUpdate();
    return true;
}

bool QVShatteredSprite::copyPicture(CCSprite* sprite)
{
    CCTexture2D* source = sprite->getTexture();
    if (!source) return false;
    const CCSize size = sprite->getContentSize();
    CCRenderTexture* copy = CCRenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!copy) return false;
    // A fresh sprite over the same texture region is drawn, so the source's own position, scale
    // and rotation do not reach the copy.
    CCSprite* picture = CCSprite::createWithTexture(source, sprite->getTextureRect());
    if (!picture) return false;
    picture->setPosition(CCPoint(size.width / 2, size.height / 2));
    copy->begin();
    picture->visit();
    copy->end();
    CCTexture2D* texture = copy->getSprite()->getTexture();
    setTexture(texture);
    setTextureRect(CCRect(0, 0, size.width, size.height));
    pictureSize = texture->getContentSizeInPixels();
    // radialVelocity and texCoordOf divide by this size, so an empty picture has to fail here.
    return pictureSize.width > 0 && pictureSize.height > 0;
}

bool QVShatteredSprite::shatterSprite(CCSprite* sprite, int piecesX, int piecesY, float speedVar, float rotVar,
                                      bool radial)
{
    if (!sprite || piecesX < 1 || piecesY < 1 || !copyPicture(sprite)) return false;
    piecesX = std::min(piecesX, kMaxCellsPerAxis);
    piecesY = std::min(piecesY, kMaxCellsPerAxis);
    this->radial = radial;
    this->speedVar = speedVar;
    this->rotVar = rotVar;
    const float cellW = pictureSize.width / piecesX;
    const float cellH = pictureSize.height / piecesY;

    CCPoint grid[kMaxCellsPerAxis + 1][kMaxCellsPerAxis + 1];
    for (int x = 0; x <= piecesX; ++x) {
        for (int y = 0; y <= piecesY; ++y) {
            CCPoint p(x * cellW, y * cellH);
            // Only inner points are jittered; those on the border stay put, so the pieces together
            // keep the picture's outline.
            if (x > 0 && x < piecesX && y > 0 && y < piecesY) {
                p.x += std::round(randf(0, cellW * 0.45f));
                p.y += std::round(randf(0, cellH * 0.45f));
            }
            grid[x][y] = p;
        }
    }

    numTriangles = 0;
    const ccColor4B color = ownColor();
    for (int x = 0; x < piecesX; ++x) {
        for (int y = 0; y < piecesY; ++y) {
            // A full 8 by 8 grid just fits: before the last cell the count is 126, and 126 + 2 is
            // kMaxPieces. Raising kMaxCellsPerAxis alone would end the cut early here.
            if (numTriangles + 2 > kMaxPieces) {
                CCLog("NeedABiggerArray!");
                return true;
            }
            CCPoint velocity[2];
            float rotation[2];
            for (int k = 0; k < 2; ++k) {
                velocity[k] = CCPoint{randf(0, speedVar), randf(0, speedVar)};
                rotation[k] = randf(0, rotVar);
            }
            const CCPoint& p00 = grid[x][y];
            const CCPoint& p10 = grid[x + 1][y];
            const CCPoint& p01 = grid[x][y + 1];
            const CCPoint& p11 = grid[x + 1][y + 1];
            // A coin toss picks the cell's diagonal, p10 to p01 or p00 to p11. Either way both
            // triangles share it, and neighbouring cells share their grid points.
            if (ccRandom31() % 2 == 0) {
                addPiece(p00, p10, p01, velocity[0], rotation[0], color);
                addPiece(p10, p11, p01, velocity[1], rotation[1], color);
            } else {
                addPiece(p00, p11, p01, velocity[0], rotation[0], color);
                addPiece(p00, p10, p11, velocity[1], rotation[1], color);
            }
        }
    }
    updateShadows();
    return true;
}

ccColor4B QVShatteredSprite::ownColor() const
{
    return ccc4(_realColor.r, _realColor.g, _realColor.b, _realOpacity);
}

CCPoint QVShatteredSprite::radialVelocity(const CCPoint& centroid) const
{
    const double halfW = pictureSize.width / 2.0, halfH = pictureSize.height / 2.0;
    // The offset from the picture's middle, as a share of half its size, scales speedVar on each
    // axis. With width 128 and speedVar 4, a centroid at x = 96 gets (96 - 64) / 64 * 4 = 2, and
    // one at x = 32 gets -2.
    return CCPoint(static_cast<float>((centroid.x - halfW) / halfW * speedVar),
                   static_cast<float>((centroid.y - halfH) / halfH * speedVar));
}

CCPoint QVShatteredSprite::texCoordOf(const CCPoint& corner) const
{
    return CCPoint(corner.x / pictureSize.width, corner.y / pictureSize.height);
}

void QVShatteredSprite::addPiece(const CCPoint& a, const CCPoint& b, const CCPoint& c, const CCPoint& velocity,
                                 float rotation, const ccColor4B& color)
{
    const int t = numTriangles++;
    vertices[t] = {a, b, c};
    texCoords[t] = {texCoordOf(a), texCoordOf(b), texCoordOf(c)};
    centers[t] = centroidOf(a, b, c);
    velocities[t] = radial ? radialVelocity(centers[t]) : velocity;
    rotationDeltas[t] = rotation;
    std::fill(colorArray + t * 3, colorArray + t * 3 + 3, color);
}

void QVShatteredSprite::updateShadows()
{
    // Shadows are rebuilt from the corners, so they follow turns and splits; the offset itself is
    // fixed in node space and does not turn.
    const CCPoint shift(5, -5);
    for (int i = 0; i < numTriangles; ++i) {
        shadowVertices[i] = {vertices[i].pt1 + shift, vertices[i].pt2 + shift, vertices[i].pt3 + shift};
    }
}

void QVShatteredSprite::subShatter()
{
    // A split moves the tail up one slot and so needs room at the end. A full 8 by 8 cut holds 128
    // pieces and is not split further.
    if (numTriangles == 0 || numTriangles > kMaxPieces - 2) return;
    const int k = static_cast<int>(ccRandom31() % numTriangles);
    CCPoint corners[3] = {vertices[k].pt1, vertices[k].pt2, vertices[k].pt3};
    CCPoint coords[3] = {texCoords[k].pt1, texCoords[k].pt2, texCoords[k].pt3};
    if (ccRandom31() % 100 < 75) {
        // Bring the longest side between the third and the first corner.
        const float ab = (corners[1] - corners[0]).getLengthSq();
        const float bc = (corners[2] - corners[1]).getLengthSq();
        const float ca = (corners[0] - corners[2]).getLengthSq();
        // One turn puts side ab between the third and first corner, two turns put bc there. For
        // (0, 0), (32, 0), (0, 32) the squares are 1024, 2048 and 1024, so two turns give (0, 32),
        // (0, 0), (32, 0) and the cut falls at (16, 16).
        if (ab > bc && ab > ca) {
            rotateCorners(corners, coords);
        } else if (bc > ab && bc > ca) {
            rotateCorners(corners, coords);
            rotateCorners(corners, coords);
        }
    } else {
        while (ccRandom31() % 3 == 0) rotateCorners(corners, coords);
    }
    const CCPoint& a = corners[0];
    const CCPoint& b = corners[1];
    const CCPoint& c = corners[2];
    const CCPoint m = midpoint(a, c);
    const CCPoint tm = midpoint(coords[0], coords[2]);
    // Kept because the loop below overwrites velocities[k] in its first pass, while the second
    // half still needs the parent's value.
    const CCPoint before = velocities[k];

    // Opens a slot at k + 1. Source and target overlap, so the copies run backwards to avoid
    // overwriting entries not yet moved. With 10 pieces and k = 4, entries 5 to 9 land in 6 to 10;
    // colours move three per piece.
    std::copy_backward(velocities + k + 1, velocities + numTriangles, velocities + numTriangles + 1);
    std::copy_backward(rotationDeltas + k + 1, rotationDeltas + numTriangles, rotationDeltas + numTriangles + 1);
    std::copy_backward(colorArray + (k + 1) * 3, colorArray + numTriangles * 3, colorArray + (numTriangles + 1) * 3);
    std::copy_backward(vertices + k + 1, vertices + numTriangles, vertices + numTriangles + 1);
    std::copy_backward(centers + k + 1, centers + numTriangles, centers + numTriangles + 1);
    std::copy_backward(texCoords + k + 1, texCoords + numTriangles, texCoords + numTriangles + 1);
    ++numTriangles;

    // The halves share the edge from b to m, and tm is the midpoint of the matching texture
    // coordinates, so the picture does not jump at the split.
    vertices[k] = {m, b, c};
    texCoords[k] = {tm, coords[1], coords[2]};
    centers[k] = centroidOf(m, b, c);
    vertices[k + 1] = {a, b, m};
    texCoords[k + 1] = {coords[0], coords[1], tm};
    centers[k + 1] = centroidOf(a, b, m);
    std::copy(colorArray + k * 3, colorArray + k * 3 + 3, colorArray + (k + 1) * 3);
    for (int piece : {k, k + 1}) {
        velocities[piece] = radial ? CCPoint{randf(before.x, speedVar * 0.25f), randf(before.y, speedVar * 0.25f)}
                                   : CCPoint{randf(0, speedVar), randf(0, speedVar)};
        rotationDeltas[piece] = randf(0, rotVar);
    }
    if (shadowed) updateShadows();
}

void QVShatteredSprite::shadowedPieces()
{
    CCRenderTexture* shadow = CCRenderTexture::create(64, 64);
    if (!shadow) return;
    // The render texture holds premultiplied colour: black at a quarter alpha.
    shadow->beginWithClear(0, 0, 0, 0.25f);
    shadow->end();
    CC_ASSIGN_RETAINED(shadowTexture, shadow->getSprite()->getTexture());
    shadowed = true;
    updateShadows();
}

void QVShatteredSprite::update(float dt)
{
    (void)dt;
    for (int i = 0; i < numTriangles; ++i) {
        // Gravity goes in before the move and so counts from the first frame: velocity (2, 0) with
        // gravity (0, -1) moves a piece by (2, -1), then by (2, -2).
        velocities[i] += gravity;
        const CCPoint& v = velocities[i];
        _QVShatteredSpriteTriangleVertices& t = vertices[i];
        t.pt1 += v;
        t.pt2 += v;
        t.pt3 += v;
        // The centre moves along before the turn, which is in radians; a pivot left behind would
        // swing the piece around its old place as well as spin it.
        centers[i] += v;
        t.pt1 = t.pt1.rotateByAngle(centers[i], rotationDeltas[i]);
        t.pt2 = t.pt2.rotateByAngle(centers[i], rotationDeltas[i]);
        t.pt3 = t.pt3.rotateByAngle(centers[i], rotationDeltas[i]);
    }
    if (shadowed) updateShadows();
    // Splitting waits until the loop is done, as it shifts the tables. A percentage of 25 splits a
    // piece in about one frame in four.
    if (ccRandom31() % 100 < subShatterPercent) subShatter();
}

void QVShatteredSprite::updateColor()
{
    CCSprite::updateColor();
    const ccColor4B color = ownColor();
    std::fill(colorArray, colorArray + numTriangles * 3, color);
}

void QVShatteredSprite::draw()
{
    if (!m_pobTexture || !m_pShaderProgram || numTriangles == 0) return;
    m_pShaderProgram->use();
    m_pShaderProgram->setUniformsForBuiltins();
    ccGLBlendFunc(m_sBlendFunc.src, m_sBlendFunc.dst);
    ccGLBindTexture2D(m_pobTexture->getName());
    // The tables go out as plain float arrays, six floats per piece, so the triangle struct must
    // hold nothing but its three points.
    ccGLPointVertices(ccVertexArrays()
                          .positions(&vertices[0].pt1.x, 2)
                          .colors(colorArray)
                          .texCoords(&texCoords[0].pt1.x));
    ccGLDrawArrays(GL_TRIANGLES, 0, numTriangles * 3);
}
