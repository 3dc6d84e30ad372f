/*
 * Keeps quads in a client-memory array and issues the GL calls that draw them from one texture.
 * Edits work on the slots in use at the front of the array. Changing the capacity rebuilds the
 * index tables, so drawing finds them ready. A draw binds the texture, aims the attribute pointers
 * at its first quad and picks the 32-bit or the 16-bit table, the latter in chunks when the count
 * is too large for one call.
 */
#include "CCTextureAtlas.h"

#include <algorithm>
#include <cstddef>

#include "CCConfiguration.h"
#include "CCDrawCounter.h"
#include "CCTexture2D.h"
#include "CCTextureCache.h"
#include "ccGLStateCache.h"
#include "ccMacros.h"

namespace {

// 16-bit indices reach 65536 vertices, four per quad.
const unsigned int kMaxShortIndexQuads = 16384;

// Index values depend on a quad's place alone, not on its contents, so editing quads leaves the
// table valid. Quad 2 has base 8 and gets 8, 9, 10 and 11, 10, 9: two triangles that share the
// edge between vertices 9 and 10.
template <class Index>
void fillIndices(std::vector<Index>& indices, unsigned int quads)
{
    indices.resize(static_cast<size_t>(quads) * 6);
    for (unsigned int i = 0; i < quads; ++i) {
        Index base = static_cast<Index>(i * 4);
        Index* q = &indices[static_cast<size_t>(i) * 6];
        q[0] = base;
        q[1] = static_cast<Index>(base + 1);
        q[2] = static_cast<Index>(base + 2);
        q[3] = static_cast<Index>(base + 3);
        q[4] = static_cast<Index>(base + 2);
        q[5] = static_cast<Index>(base + 1);
    }
}

}  // namespace

CCTextureAtlas* CCTextureAtlas::create(const char* file, unsigned int capacity)
{
    CCTextureAtlas* atlas = new CCTextureAtlas();
    if (atlas->initWithFile(file, capacity)) {
        atlas->autorelease();
        return atlas;
    }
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

CCTextureAtlas::~CCTextureAtlas() { CC_SAFE_RELEASE(m_pTexture); }

bool CCTextureAtlas::initWithFile(const char* file, unsigned int capacity)
{
    if (!file) return false;
    return initWithTexture(CCTextureCache::sharedTextureCache()->addImage(file), capacity);
}

bool CCTextureAtlas::initWithTexture(CCTexture2D* texture, unsigned int capacity)
{
    if (!texture) return false;
    setTexture(texture);
    // Cleared before the resize, so initialising an atlas again starts it empty even when the
    // capacity stays the same and resizeCapacity returns at once.
    m_uTotalQuads = 0;
    resizeCapacity(capacity);
    return true;
}

void CCTextureAtlas::setTexture(CCTexture2D* texture) { CC_ASSIGN_RETAINED(m_pTexture, texture); }

void CCTextureAtlas::updateQuad(const ccV3F_C4B_T2F_Quad& quad, unsigned int index)
{
    CCAssert(index < m_uTotalQuads, "updateQuad: index out of range");
    m_quads[index] = quad;
}

void CCTextureAtlas::insertQuad(const ccV3F_C4B_T2F_Quad& quad, unsigned int index)
{
    CCAssert(index <= m_uTotalQuads, "insertQuad: index out of range");
    // A full atlas of 30 quads grows to 41 slots. From capacity 0 the result is 1, so an atlas
    // created empty can still grow.
    if (m_uTotalQuads == getCapacity()) resizeCapacity(std::max(m_uTotalQuads + 1, getCapacity() * 4 / 3 + 1));
    // Copied from the back because source and destination overlap one place apart; a forward copy
    // would overwrite quads before they had moved.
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
    // The count must not exceed the array size, since the edit and draw methods index by it.
    m_uTotalQuads = std::min(m_uTotalQuads, capacity);
    buildIndices();
}

void CCTextureAtlas::buildIndices()
{
    unsigned int capacity = getCapacity();
    // The last of the 16384 quads uses vertices 65532 to 65535, the top of the 16-bit range. This
    // table is built even when the wide one exists, because smaller draws use it.
    fillIndices(m_shortIndices, std::min(capacity, kMaxShortIndexQuads));
    bool wide = capacity > kMaxShortIndexQuads &&
                CCConfiguration::sharedConfiguration()->checkForGLExtension("GL_OES_element_index_uint");
    if (wide) fillIndices(m_intIndices, capacity);
    else std::vector<GLuint>().swap(m_intIndices);
}

// The pointers lead into m_quads, whose storage can move on a resize, so they are set again for
// each draw call.
void CCTextureAtlas::pointAttributesAt(unsigned int quadIndex)
{
    const GLsizei stride = sizeof(ccV3F_C4B_T2F);
    const char* base = reinterpret_cast<const char*>(&m_quads[quadIndex]);
    glVertexAttribPointer(kCCVertexAttrib_Position, 3, GL_FLOAT, GL_FALSE, stride,
                          base + offsetof(ccV3F_C4B_T2F, vertices));
    glVertexAttribPointer(kCCVertexAttrib_Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          base + offsetof(ccV3F_C4B_T2F, colors));
    glVertexAttribPointer(kCCVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, stride,
                          base + offsetof(ccV3F_C4B_T2F, texCoords));
}

void CCTextureAtlas::drawNumberOfQuads(unsigned int count, unsigned int start)
{
    CCAssert(start + count <= m_uTotalQuads, "drawNumberOfQuads: range out of bounds");
    if (count == 0 || !m_pTexture) return;
    ccGLBindTexture2D(m_pTexture->getName());
    ccGLEnableVertexAttribs(kCCVertexAttribFlag_PosColorTex);
    // The quads are client memory: a buffer object left bound by other code would turn the pointers into offsets.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    if (count > kMaxShortIndexQuads && !m_intIndices.empty()) {
        pointAttributesAt(start);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_INT, m_intIndices.data());
        CC_INCREMENT_GL_DRAWS(1);
        return;
    }
    // The table numbers vertices from the chunk's first quad, so each pass moves the attribute
    // pointers instead of the indices. 20000 quads without the wide table go out as 16384 and then
    // 3616.
    for (unsigned int done = 0; done < count; done += kMaxShortIndexQuads) {
        unsigned int chunk = std::min(count - done, kMaxShortIndexQuads);
        pointAttributesAt(start + done);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(chunk * 6), GL_UNSIGNED_SHORT, m_shortIndices.data());
        CC_INCREMENT_GL_DRAWS(1);
    }
}
