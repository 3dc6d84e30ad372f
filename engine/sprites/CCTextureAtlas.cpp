/*
 * Keeps quads packed at the front of a vector and draws ranges of them with one texture. The
 * vector's size is the capacity, and a separate count marks how many leading slots are live. Edits
 * change memory only; drawing passes the chosen range on for upload.
 */
#include "CCTextureAtlas.h"

#include <algorithm>

#include "CCTexture2D.h"
#include "CCTextureCache.h"
#include "CCVertexSubmit.h"
#include "ccGLStateCache.h"
#include "ccMacros.h"

CCTextureAtlas* CCTextureAtlas::create(const char* file, unsigned int capacity)
{
    CCTextureAtlas* atlas = new CCTextureAtlas();
    if (atlas->initWithFile(file, capacity)) {
        atlas->autorelease();
        return atlas;
    }
    // Not yet autoreleased at this point, so a plain delete is right.
    delete atlas;
    return nullptr;
}

CCTextureAtlas* CCTextureAtlas::createWithTexture(CCTexture2D* texture, unsigned int capacity)
{
    CCTextureAtlas* atlas = new CCTextureAtlas();
    if (atlas->initWithTexture(texture, capacity)) {
        atlas->autorelease();
        return atlas;
    }
    delete atlas;
    return nullptr;
}

CCTextureAtlas::~CCTextureAtlas() = default;

bool CCTextureAtlas::initWithFile(const char* file, unsigned int capacity)
{
    if (!file) return false;
    return initWithTexture(CCTextureCache::sharedTextureCache()->addImage(file), capacity);
}

bool CCTextureAtlas::initWithTexture(CCTexture2D* texture, unsigned int capacity)
{
    if (!texture) return false;
    setTexture(texture);
    m_uTotalQuads = 0;
    resizeCapacity(capacity);
    return true;
}

void CCTextureAtlas::setTexture(CCTexture2D* texture) { m_pTexture.reset(texture); }

void CCTextureAtlas::updateQuad(const ccV3F_C4B_T2F_Quad& quad, unsigned int index)
{
    CCAssert(index < m_uTotalQuads, "updateQuad: index out of range");
    m_quads[index] = quad;
}

void CCTextureAtlas::insertQuad(const ccV3F_C4B_T2F_Quad& quad, unsigned int index)
{
    CCAssert(index <= m_uTotalQuads, "insertQuad: index out of range");
    // Grows only when full: 10 slots become max(11, 14) = 14, and 0 slots become 1. The +1 keeps
    // small capacities growing despite integer division.
    if (m_uTotalQuads == getCapacity()) resizeCapacity(std::max(m_uTotalQuads + 1, getCapacity() * 4 / 3 + 1));
    // Copies from the back because the ranges overlap; going forward would overwrite quads not yet
    // moved.
    std::copy_backward(m_quads.begin() + index, m_quads.begin() + m_uTotalQuads, m_quads.begin() + m_uTotalQuads + 1);
    m_quads[index] = quad;
    ++m_uTotalQuads;
}

void CCTextureAtlas::removeQuadAtIndex(unsigned int index)
{
    CCAssert(index < m_uTotalQuads, "removeQuadAtIndex: index out of range");
    std::copy(m_quads.begin() + index + 1, m_quads.begin() + m_uTotalQuads, m_quads.begin() + index);
    --m_uTotalQuads;
}

void CCTextureAtlas::resizeCapacity(unsigned int capacity)
{
    if (capacity == getCapacity()) return;
    m_quads.resize(capacity, ccV3F_C4B_T2F_Quad{});
    // Shrinking can cut into the live quads, so the count must follow or later draws would read
    // past the vector.
    m_uTotalQuads = std::min(m_uTotalQuads, capacity);
}

void CCTextureAtlas::drawNumberOfQuads(unsigned int count, unsigned int start)
{
    CCAssert(start + count <= m_uTotalQuads, "drawNumberOfQuads: range out of bounds");
    // Returning on zero also avoids indexing m_quads[start] when start is the end of the vector.
    if (count == 0 || !m_pTexture) return;
    ccGLBindTexture2D(m_pTexture->getName());
    ccGLDrawStreamedQuads(&m_quads[start], count);
}
