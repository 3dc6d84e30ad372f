#ifndef QV_PLUGIN_EFFECTNODES_CSHATTERSPRITE_H
#define QV_PLUGIN_EFFECTNODES_CSHATTERSPRITE_H

#include <vector>

#include "CCSprite.h"
#include "CCSpriteBatchNode.h"
#include "sources/plugin/EffectNodes/Cfrag.h"

namespace ens {

// A picture that bursts into 2.7-point square fragments flying outwards, fading and shrinking to nothing half the
// picture's diagonal from its centre (run CshatterAction on it). The fragments are children of one hidden batch node
// child; while the fragments show, the whole picture does not.
class CshatterSprite : public CCSprite {
public:
    static CshatterSprite* create(const char* file);
    bool init(const char* file);
    void draw() override;
    // Puts every fragment back on its cell, full size and opacity, and shows them.
    void resetShatter();
    // elapsed seconds since the start, dt since the last call, speed in points per second.
    void updateShatterAction(float elapsed, float dt, float speed);

    int getFragRowCount() const { return m_nRow; }
    int getFragColCount() const { return m_nCol; }
    // Row by row from the top.
    Cfrag* getFrag(int row, int col) const;
    CCSpriteBatchNode* getFragBatchNode() const { return m_fragBatchNode; }

    float m_gridSideLen = 2.7f;
    float m_initialFrageScale = 4.5f;

private:
    int m_nRow = 0, m_nCol = 0;
    CCSpriteBatchNode* m_fragBatchNode = nullptr;
    std::vector<Cfrag*> m_frags;
};

}  // namespace ens

#endif
