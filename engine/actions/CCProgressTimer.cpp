/*
 * Turns a percentage into the vertices of the visible part of a sprite and draws them with the
 * sprite's texture and blend function. Setters that change the shape store their value and call
 * updateProgress, which rebuilds m_vertices as a fan or as one or two strips and then colours
 * them; draw just submits the result. Shapes are worked out in fractions of the sprite, with (0,
 * 0) at the bottom left, and vertexAt maps each point through the sprite's quad. The vertices are
 * a snapshot of that quad, whereas texture and blend function are read at each draw.
 */
#include "CCProgressTimer.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>

#include "CCGLProgram.h"
#include "CCShaderCache.h"
#include "CCSprite.h"
#include "CCTexture2D.h"
#include "CCVertexSubmit.h"
#include "ccGLStateCache.h"

namespace {

// Corners of the sprite as (x, y) bit pairs, clockwise from the top right: (1,1), (1,0), (0,0), (0,1).
const int kTextureCoords = 0x4b;
const int kTextureCoordsCount = 4;

// A NaN comes out as 0, since std::max keeps its first argument when the comparison is false.
float clamp01(float v) { return std::min(1.f, std::max(0.f, v)); }

CCPoint clamp01(const CCPoint& p) { return CCPoint(clamp01(p.x), clamp01(p.y)); }

// The parameters (s along a-b, t along c-d) where the two lines cross; false when they are parallel.
bool lineIntersect(const CCPoint& a, const CCPoint& b, const CCPoint& c, const CCPoint& d, float* s, float* t)
{
    CCPoint ab = b - a, cd = d - c, ca = a - c;
    float denom = cd.y * ab.x - cd.x * ab.y;
    // An exact test: nearly parallel lines pass it and give very large parameters. On false, s and
    // t are left unwritten.
    if (denom == 0) return false;
    *s = (cd.x * ca.y - cd.y * ca.x) / denom;
    *t = (ab.x * ca.y - ab.y * ca.x) / denom;
    return true;
}

}  // namespace

CCProgressTimer* CCProgressTimer::create(CCSprite* sprite)
{
    CCProgressTimer* timer = new CCProgressTimer();
    if (timer->initWithSprite(sprite)) {
        timer->autorelease();
        return timer;
    }
    // A timer that failed to initialise was not autoreleased, so it is deleted directly.
    delete timer;
    return nullptr;
}

bool CCProgressTimer::initWithSprite(CCSprite* sprite)
{
    if (!sprite) {
        CCLog("CCProgressTimer: the sprite is null");
        return false;
    }
    setAnchorPoint(CCPoint(0.5f, 0.5f));
    setSprite(sprite);
    setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor));
    return true;
}

CCProgressTimer::~CCProgressTimer() = default;

void CCProgressTimer::setSprite(CCSprite* sprite)
{
    // Null keeps the current sprite. Setting the same sprite again returns early too, so it does
    // not refresh the vertices.
    if (!sprite || sprite == m_pSprite) return;
    m_pSprite.reset(sprite);
    setContentSize(sprite->getContentSize());
    updateProgress();
}

void CCProgressTimer::setType(CCProgressTimerType type)
{
    m_eType = type;
    updateProgress();
}

void CCProgressTimer::setPercentage(float percentage)
{
    m_fPercentage = std::min(100.f, std::max(0.f, percentage));
    updateProgress();
}

void CCProgressTimer::setMidpoint(const CCPoint& midpoint)
{
    m_tMidpoint = clamp01(midpoint);
    updateProgress();
}

void CCProgressTimer::setBarChangeRate(const CCPoint& rate)
{
    m_tBarChangeRate = clamp01(rate);
    updateProgress();
}

void CCProgressTimer::setReverseDirection(bool reverse)
{
    m_bReverseDirection = reverse;
    updateProgress();
}

void CCProgressTimer::setColor(const ccColor3B& color)
{
    // The sprite must take the colour first, because updateColor copies it back from the sprite's
    // quad. The shape stays as it is, so no rebuild is needed.
    m_pSprite->setColor(color);
    updateColor();
}

const ccColor3B& CCProgressTimer::getColor() { return m_pSprite->getColor(); }

void CCProgressTimer::setOpacity(GLubyte opacity)
{
    m_pSprite->setOpacity(opacity);
    updateColor();
}

GLubyte CCProgressTimer::getOpacity() { return m_pSprite->getOpacity(); }

void CCProgressTimer::updateColor()
{
    // The top left corner's colour is used for the whole shape.
    ccColor4B color = m_pSprite->getQuad().tl.colors;
    for (ccV2F_C4B_T2F& v : m_vertices) v.colors = color;
}

void CCProgressTimer::updateProgress()
{
    // Without a sprite the setters just keep their values; setSprite builds the shape from them
    // later.
    if (!m_pSprite) return;
    if (m_eType == kCCProgressTimerTypeRadial) updateRadial();
    else updateBar();
    // Has to follow the rebuild, which leaves the new vertices white.
    updateColor();
}

CCPoint CCProgressTimer::boundaryTexCoord(int index) const
{
    if (index >= kTextureCoordsCount) return CCPointZero;
    // Each corner takes two bits of 0100 1011. Forward, index 1 reads bits 3 and 2 and gives (1,
    // 0); reversed, it reads bits 5 and 4 and gives (0, 0), so the reversed walk starts at the top
    // left.
    if (m_bReverseDirection) {
        return CCPoint(static_cast<float>((kTextureCoords >> (7 - (index << 1))) & 1),
                       static_cast<float>((kTextureCoords >> (7 - ((index << 1) + 1))) & 1));
    }
    return CCPoint(static_cast<float>((kTextureCoords >> ((index << 1) + 1)) & 1),
                   static_cast<float>((kTextureCoords >> (index << 1)) & 1));
}

ccTex2F CCProgressTimer::textureCoordFromAlphaPoint(CCPoint alpha) const
{
    const ccV3F_C4B_T2F_Quad& quad = m_pSprite->getQuad();
    CCPoint min(quad.bl.texCoords.u, quad.bl.texCoords.v), max(quad.tr.texCoords.u, quad.tr.texCoords.v);
    // A rotated frame is stored turned, so its x runs along the texture's y.
    if (m_pSprite->isTextureRectRotated()) alpha = CCPoint(alpha.y, alpha.x);
    // Interpolates between two opposite corners without assuming which is larger: with u running
    // from 0.2 to 0.6, a fraction of 0.25 gives 0.3.
    return tex2(min.x * (1 - alpha.x) + max.x * alpha.x, min.y * (1 - alpha.y) + max.y * alpha.y);
}

ccVertex2F CCProgressTimer::vertexFromAlphaPoint(CCPoint alpha) const
{
    const ccV3F_C4B_T2F_Quad& quad = m_pSprite->getQuad();
    CCPoint min(quad.bl.vertices.x, quad.bl.vertices.y), max(quad.tr.vertices.x, quad.tr.vertices.y);
    return vertex2(min.x * (1 - alpha.x) + max.x * alpha.x, min.y * (1 - alpha.y) + max.y * alpha.y);
}

ccV2F_C4B_T2F CCProgressTimer::vertexAt(const CCPoint& alpha) const
{
    // White is a placeholder until updateColor runs.
    return ccV2F_C4B_T2F{vertexFromAlphaPoint(alpha), ccColor4B{255, 255, 255, 255}, textureCoordFromAlphaPoint(alpha)};
}

// Finds where the sweep line meets the sprite's border (hit) and how many corners it has passed on
// the way (index). At 25 percent with a centred midpoint it crosses the right edge, number 1, at
// (1, 0.5), so the fan is the midpoint, (0.5, 1), corner (1, 1) and (1, 0.5).
void CCProgressTimer::updateRadial()
{
    float alpha = m_fPercentage / 100;
    // Positive angles turn counter-clockwise, so a clockwise sweep turns by the rest of the
    // circle: 25 percent becomes 270 degrees.
    float angle = 2 * static_cast<float>(M_PI) * (m_bReverseDirection ? alpha : 1 - alpha);
    CCPoint topMid(m_tMidpoint.x, 1);
    CCPoint percentagePt = topMid.rotateByAngle(m_tMidpoint, angle);

    int index = 0;
    CCPoint hit;
    if (alpha == 0) {
        hit = topMid;
    } else if (alpha == 1) {
        // A full sweep points at 12 o'clock again, just like an empty one, so the search could not
        // tell them apart. All four corners are taken instead.
        hit = topMid;
        index = 4;
    } else {
        // The edge the sweep line leaves the sprite through: the nearest crossing ahead of the midpoint.
        float minT = FLT_MAX;
        for (int i = 0; i <= kTextureCoordsCount; ++i) {
            int previous = (i + (kTextureCoordsCount - 1)) % kTextureCoordsCount;
            CCPoint edgeA = boundaryTexCoord(i % kTextureCoordsCount);
            CCPoint edgeB = boundaryTexCoord(previous);
            // The top edge is split at 12 o'clock: its right part comes first, its left part last.
            if (i == 0) edgeB = edgeA.lerp(edgeB, 1 - m_tMidpoint.x);
            else if (i == 4) edgeA = edgeA.lerp(edgeB, 1 - m_tMidpoint.x);
            float s = 0, t = 0;
            if (!lineIntersect(edgeA, edgeB, m_tMidpoint, percentagePt, &s, &t)) continue;
            // Both parts of the top edge lie on one line and give the same t, so s decides which
            // part is hit. The other edges need no such test: from inside the sprite, the nearest
            // crossing ahead is on the border itself.
            if ((i == 0 || i == 4) && !(s >= 0 && s <= 1)) continue;
            // A negative t lies behind the midpoint, on the opposite side of the sweep.
            if (t >= 0 && t < minT) {
                minT = t;
                index = i;
            }
        }
        hit = m_tMidpoint + (percentagePt - m_tMidpoint) * minT;
    }

    // A fan: the midpoint, 12 o'clock, the corners passed, the hit point.
    m_vertices.clear();
    m_vertices.push_back(vertexAt(m_tMidpoint));
    m_vertices.push_back(vertexAt(topMid));
    for (int i = 0; i < index; ++i) m_vertices.push_back(vertexAt(boundaryTexCoord(i)));
    m_vertices.push_back(vertexAt(hit));
    m_nFirstStripCount = m_vertices.size();
}

void CCProgressTimer::updateBar()
{
    float alpha = m_fPercentage / 100;
    // Half the bar's size: half the percentage where the rate is 1, and 0.5, the whole sprite,
    // where it is 0.
    CCPoint offset = CCPoint(1 - m_tBarChangeRate.x + alpha * m_tBarChangeRate.x,
                             1 - m_tBarChangeRate.y + alpha * m_tBarChangeRate.y) * 0.5f;
    CCPoint min = m_tMidpoint - offset, max = m_tMidpoint + offset;
    // Keep the bar inside the sprite: a bar growing from an edge grows only inwards.
    if (min.x < 0) {
        // Shifts the bar without changing its size. With midpoint x 0, rate 1 and 30 percent,
        // -0.15..0.15 becomes 0..0.3.
        max.x -= min.x;
        min.x = 0;
    }
    if (max.x > 1) {
        min.x -= max.x - 1;
        max.x = 1;
    }
    if (min.y < 0) {
        max.y -= min.y;
        min.y = 0;
    }
    if (max.y > 1) {
        min.y -= max.y - 1;
        max.y = 1;
    }
    m_vertices.clear();
    if (!m_bReverseDirection) {
        for (const CCPoint& p : {CCPoint(min.x, max.y), CCPoint(min.x, min.y), CCPoint(max.x, max.y),
                                 CCPoint(max.x, min.y)}) {
            m_vertices.push_back(vertexAt(p));
        }
        m_nFirstStripCount = 4;
        return;
    }
    // Two strips, on either side of the bar along the direction that changes most: left and right, or below and above.
    const std::vector<CCPoint> sides =
        m_tBarChangeRate.x >= m_tBarChangeRate.y
            ? std::vector<CCPoint>{CCPoint(0, 1), CCPoint(0, 0), CCPoint(min.x, 1), CCPoint(min.x, 0),
                                   CCPoint(max.x, 1), CCPoint(max.x, 0), CCPoint(1, 1), CCPoint(1, 0)}
            : std::vector<CCPoint>{CCPoint(0, min.y), CCPoint(0, 0), CCPoint(1, min.y), CCPoint(1, 0),
                                   CCPoint(0, 1), CCPoint(0, max.y), CCPoint(1, 1), CCPoint(1, max.y)};
    // Equal rates choose left and right. At 0 percent the two sides meet and cover the whole
    // sprite; at 100 percent, with a rate of 1, they have no area.
    for (const CCPoint& p : sides) m_vertices.push_back(vertexAt(p));
    m_nFirstStripCount = 4;
}

void CCProgressTimer::draw()
{
    CCGLProgram* program = getShaderProgram();
    if (m_vertices.empty() || !m_pSprite || !m_pSprite->getTexture() || !program) return;
    program->use();
    program->setUniformsForBuiltins();
    ccBlendFunc blend = m_pSprite->getBlendFunc();
    ccGLBlendFunc(blend.src, blend.dst);
    ccGLBindTexture2D(m_pSprite->getTexture()->getName());
    ccGLPointVertices(m_vertices.data());
    GLsizei count = static_cast<GLsizei>(m_vertices.size());
    if (m_eType == kCCProgressTimerTypeRadial) {
        ccGLDrawArrays(GL_TRIANGLE_FAN, 0, count);
    } else if (!m_bReverseDirection) {
        ccGLDrawArrays(GL_TRIANGLE_STRIP, 0, count);
    } else {
        const GLsizei firstStrip = static_cast<GLsizei>(m_nFirstStripCount);
        ccGLDrawArrays(GL_TRIANGLE_STRIP, 0, firstStrip);
        // Drawn separately, because a single strip would join the two sides with triangles across
        // the bar.
        ccGLDrawArrays(GL_TRIANGLE_STRIP, firstStrip, count - firstStrip);
    }
}
