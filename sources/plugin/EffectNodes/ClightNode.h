#ifndef QV_PLUGIN_EFFECTNODES_CLIGHTNODE_H
#define QV_PLUGIN_EFFECTNODES_CLIGHTNODE_H

#include "CCNode.h"

namespace ens {

// The round light of soft shadows: centred on the node's position, radius in points. It draws only its outline, and
// only in debug mode.
class ClightNode : public CCNode {
public:
    static ClightNode* create(float r);
    // False for a radius of 0 or less.
    bool init(float r);
    float getR() const { return m_r; }
    void draw() override;
    void setIsDrawDebug(bool debug) { m_isDrawDebug = debug; }
    bool getIsDrawDebug() const { return m_isDrawDebug; }

private:
    float m_r = 0;
    bool m_isDrawDebug = false;
};

}  // namespace ens

#endif
