#ifndef QV_CCTEXTUREATLAS_H
#define QV_CCTEXTUREATLAS_H

#include <GLES2/gl2.h>

#include <vector>

#include "CCObject.h"
#include "ccTypes.h"
#include "CCStrongRef.h"

class CCTexture2D;

// A buffer of sprite quads on one texture, drawn as two triangles per quad (tl, bl, tr and br, tr, bl).
//
// The atlas holds `capacity` quad slots of which the first `totalQuads` are in use. Inserting past the capacity grows
// it (by a third, at least to what is needed); capacity never shrinks by itself.
//
// The quads live in memory; a draw streams the range drawn into a shared GL buffer object with one upload
// (ccGLDrawStreamedQuads), so nothing is lost with the context. A draw of up to 16384 quads is one draw call with
// 16-bit indices; larger draws are one call too where the implementation has GL_OES_element_index_uint, otherwise one
// call per 16384 quads. The caller sets the program and the blend function.
class CCTextureAtlas : public CCObject {
public:
    // Null when the file cannot be loaded.
    static CCTextureAtlas* create(const char* file, unsigned int capacity);
    static CCTextureAtlas* createWithTexture(CCTexture2D* texture, unsigned int capacity);
    ~CCTextureAtlas() override;
    bool initWithFile(const char* file, unsigned int capacity);
    // False for a null texture.
    bool initWithTexture(CCTexture2D* texture, unsigned int capacity);

    unsigned int getTotalQuads() const { return m_uTotalQuads; }
    unsigned int getCapacity() const { return static_cast<unsigned int>(m_quads.size()); }
    CCTexture2D* getTexture() const { return m_pTexture; }
    void setTexture(CCTexture2D* texture);  // retained
    // The quads in use, getTotalQuads() of them.
    ccV3F_C4B_T2F_Quad* getQuads() { return m_quads.data(); }

    // index < getTotalQuads().
    void updateQuad(const ccV3F_C4B_T2F_Quad& quad, unsigned int index);
    // index <= getTotalQuads(); the quads from index on move up one place.
    void insertQuad(const ccV3F_C4B_T2F_Quad& quad, unsigned int index);
    // index < getTotalQuads(); the quads after it move down one place.
    void removeQuadAtIndex(unsigned int index);
    void removeAllQuads() { m_uTotalQuads = 0; }
    // Quads beyond a smaller capacity are dropped.
    void resizeCapacity(unsigned int capacity);

    void drawQuads() { drawNumberOfQuads(m_uTotalQuads, 0); }
    // start + count <= getTotalQuads().
    void drawNumberOfQuads(unsigned int count, unsigned int start);

private:
    CCStrongRef<CCTexture2D> m_pTexture;
    std::vector<ccV3F_C4B_T2F_Quad> m_quads;  // size() is the capacity
    unsigned int m_uTotalQuads = 0;
};

#endif
