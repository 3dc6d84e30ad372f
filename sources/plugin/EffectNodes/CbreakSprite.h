#ifndef QV_PLUGIN_EFFECTNODES_CBREAKSPRITE_H
#define QV_PLUGIN_EFFECTNODES_CBREAKSPRITE_H

#include <vector>

#include "CCSprite.h"
#include "CCStrongRef.h"
#include "sources/plugin/EffectNodes/CGLProgramWithUnifos.h"
#include "sources/plugin/EffectNodes/Cmesh.h"
#include "sources/plugin/EffectNodes/CmeshWire.h"
#include "sources/plugin/EffectNodes/CindexVBO.h"
#include "sources/plugin/EffectNodes/Ctri.h"

namespace ens {

enum eBreakState {
    eState_well = 0,
    eState_crack = 1,
    eState_fallOff = 2,
};

// A picture that cracks into triangles around a point, finer near it, and then lets the pieces fall one by one.
//
// The crack grid starts with cells of the maximum side (points) over the picture and one cell beyond each edge; cells
// near the point are split into four while half their side stays above the minimum side. Both sides are kept above
// 0: the setters ignore other values. While well the sprite draws as a plain sprite; cracked, it draws its pieces.
class CbreakSprite : public CCSprite {
public:
    static CbreakSprite* create(const char* file);
    bool init(const char* file);
    void draw() override;
    void drawWire();
    // The point is in the parent's space.
    void doCrack(const CCPoint& point);
    // Larger pieces fall later: delays spread from minDelay (smallest) to maxDelay (largest), in seconds.
    void generateDelayTimes(float minDelay, float maxDelay);
    // One step of the fall at `time` seconds into it, dt since the last step, acceleration in points/s^2 (negative
    // falls down).
    void updateBreakAction(float time, float dt, float acceleration);
    float getGridSideLenMax() const { return m_gridSideLenMax; }
    void setGridSideLenMax(float side);
    float getGridSideLenMin() const { return m_gridSideLenMin; }
    void setGridSideLenMin(float side);
    eBreakState getState() const { return m_state; }
    void setState(eBreakState state) { m_state = state; }
    // Back to the whole picture: well, no actions, no pieces.
    void reSet();
    void setIsDrawDebug(bool debug) { m_isDrawDebug = debug; }
    bool getIsDrawDebug() const { return m_isDrawDebug; }

    const std::vector<Ctri>& getTris() const { return m_triList; }
    const std::vector<CIDquad>& getQuads() const { return m_IDquadList; }
    const std::vector<CCPoint>& getPoints() const { return m_pointList; }
    int getGridRowCount() const { return m_gridRowCount; }
    int getGridColCount() const { return m_gridColCount; }
    const Cmesh* getMesh() const { return m_mesh; }
    const CmeshWire* getMeshWire() const { return m_meshWire; }

private:
    int findRefinementPoint(const CCPoint& p) const;
    int refinementPoint(const CCPoint& p);
    bool refinePass(const CCPoint& p);
    void findEdgeMidpoints();
    void jitterPoints();
    void makeTriangles();
    void shrinkTriangles();
    void rebuildMeshes();

    eBreakState m_state = eState_well;
    float m_gridSideLenMax = 80;
    float m_gridSideLenMin = 10;
    int m_gridRowCount = 0, m_gridColCount = 0, m_gridPointCount = 0;
    std::vector<CCPoint> m_pointList;
    std::vector<CIDquad> m_IDquadList;
    std::vector<Ctri> m_triList;
    bool m_isDrawDebug = false;
    CCStrongRef<Cmesh> m_mesh;
    CCStrongRef<CmeshWire> m_meshWire;
    CindexVBO m_indexVBO, m_indexVBOWire;
    CCStrongRef<CGLProgramWithUnifos> m_program;
};

}  // namespace ens

#endif
