#ifndef QV_PLUGIN_EFFECTNODES_CTINYWINGSTERRAINSPRITE_H
#define QV_PLUGIN_EFFECTNODES_CTINYWINGSTERRAINSPRITE_H

#include <vector>

#include "CCSprite.h"
#include "CCStrongRef.h"
#include "sources/plugin/EffectNodes/CGLProgramWithUnifos.h"
#include "sources/plugin/EffectNodes/Cmesh.h"
#include "sources/plugin/EffectNodes/CindexVBO.h"

namespace ens {

// A strip of rolling hills `width` x `height` points from the node's origin, filled with three coloured ribbons that
// run at an angle across it.
//
// The hills are cosine curves between randomly raised and lowered control points that alternate between hill and
// valley; the strip is a grid of four point rows, the top one on the hill line and the last on y = 0. The sprite draws
// its own texture (white by default) tinted by the ribbons.
class CtinyWingsTerrainSprite : public CCSprite {
public:
    static CtinyWingsTerrainSprite* create(float width, float height, int insertControlPointCount);
    // False (logged) for a width or height of 0 or less, a negative count, or a missing shader.
    bool init(float width, float height, int insertControlPointCount);
    void draw() override;
    void drawWire();
    // New random hills through count + 2 control points; a negative count is refused.
    void reGenerateShape(int insertControlPointCount);
    void reGenerateColors();
    void setTexNonlinearFactor(float f) { m_texNonlinearFactor = f; }
    float getTexNonlinearFactor() const { return m_texNonlinearFactor; }
    void setRibbonRotation(float degrees) { m_ribbonRotation = degrees; }
    float getRibbonRotation() const { return m_ribbonRotation; }
    void setRibbonRepeat(float repeat) { m_ribbonRepeat = repeat; }
    float getRibbonRepeat() const { return m_ribbonRepeat; }
    float getWidth() const { return m_width; }
    float getHeight() const { return m_height; }
    int getInsertControlPointCount() const { return m_insertControlPointCount; }
    void setIsDrawDebug(bool debug) { m_isDrawDebug = debug; }
    bool getIsDrawDebug() const { return m_isDrawDebug; }

    // Row 0 is the hill line; every row has the same x values.
    const std::vector<std::vector<CCPoint>>& getPointMat() const { return m_pointMat; }
    const std::vector<CCPoint>& getControlPoints() const { return m_controlPoints; }
    const Cmesh* getMesh() const { return m_mesh; }
    const ccColor4F* getRibbonColors() const { return m_colors; }

private:
    void updateMesh();

    float m_texNonlinearFactor = 0.7f;
    float m_gridCellWidth = 10;
    int m_pointRowCount = 4;
    float m_ribbonRotation = 75;
    float m_ribbonRepeat = 7.5f;
    float m_width = 0, m_height = 0;
    int m_insertControlPointCount = 4;
    bool m_isDrawDebug = false;
    std::vector<std::vector<CCPoint>> m_pointMat;
    std::vector<CCPoint> m_controlPoints;
    ccColor4F m_colors[3] = {};
    CCStrongRef<Cmesh> m_mesh;
    CindexVBO m_indexVBO;
    CCStrongRef<CGLProgramWithUnifos> m_program;
};

}  // namespace ens

#endif
