#ifndef QV_PLUGIN_EFFECTNODES_CRIPPLE_HORIZONTALNODE_H
#define QV_PLUGIN_EFFECTNODES_CRIPPLE_HORIZONTALNODE_H

#include <vector>

#include "CCSprite.h"
#include "CCStrongRef.h"
#include "sources/plugin/EffectNodes/Cmesh.h"
#include "sources/plugin/EffectNodes/CindexVBO.h"

namespace ens {

// A picture whose top edge is a water surface that bobs and carries its waves to the right (round to the left end).
// The surface is a row of points about 5 points apart; the picture hangs from it down to its bottom.
class Cripple_horizontalNode : public CCSprite {
public:
    static Cripple_horizontalNode* create(const char* file);
    bool init(const char* file);
    // x in the parent's space, strictly between the surface's ends; depth in points over radius points (0 or less
    // does nothing).
    void pressAtX(float x, float depth, float radius);
    void draw() override;
    void drawWire();
    void update(float dt) override;
    void setIsDrawDebug(bool debug) { m_isDrawDebug = debug; }
    bool getIsDrawDebug() const { return m_isDrawDebug; }

    float getSegLen() const { return m_segLen; }
    const std::vector<CCPoint>& getSurface() const { return m_surface; }

private:
    void updateMesh();

    float m_segLen = 5;
    std::vector<CCPoint> m_surface, m_surfaceOld;
    CCStrongRef<Cmesh> m_mesh;
    CindexVBO m_indexVBO;
    bool m_isDrawDebug = false;
};

}  // namespace ens

#endif
