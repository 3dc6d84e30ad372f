#ifndef QV_PLUGIN_EFFECTNODES_CTAILSPRITE_H
#define QV_PLUGIN_EFFECTNODES_CTAILSPRITE_H

#include <vector>

#include "CCSprite.h"
#include "CCStrongRef.h"
#include "sources/plugin/EffectNodes/CGLProgramWithUnifos.h"
#include "sources/plugin/EffectNodes/Cmesh.h"
#include "sources/plugin/EffectNodes/CindexVBO.h"
#include "sources/plugin/EffectNodes/Cquad.h"

namespace ens {

// A fading trail 70 points wide along the path the sprite itself moved (scripts move the trail sprite with what it
// follows); drawn as a textured ribbon with round joints, its picture running along the whole trail.
//
// Each frame a footprint is laid where the sprite is when it has moved farther than the minimum distance (points,
// never below 0) since the last one; every footprint's value fades by 0.95 a frame and goes below 0.1.
class CtailSprite : public CCSprite {
public:
    static CtailSprite* create(const char* file);
    bool init(const char* file);
    void update(float dt) override;
    void draw() override;
    void clear() { m_footPrintList.clear(); }
    bool getIsEmpty() const { return m_footPrintList.empty(); }
    void setMinDis(float d) { m_minDis = d > 0 ? d : 0; }
    float getMinDis() const { return m_minDis; }
    void setIsShowWire(bool show) { m_isShowWire = show; }
    bool getIsShowWire() const { return m_isShowWire; }

    // Builds the two strips, the mesh and its store from footprints in this sprite's space.
    void generateMesh(const std::vector<CfootPrint>& footPrints);
    const std::vector<CfootPrint>& getFootPrints() const { return m_footPrintList; }
    const std::vector<Cquad>& getUpperStrip() const { return m_upperStrip; }
    const std::vector<Cquad>& getLowerStrip() const { return m_lowerStrip; }
    const std::vector<eTurnType>& getTurnTypes() const { return m_turnTypes; }
    const Cmesh* getMesh() const { return m_mesh; }

private:
    void drawWire();

    float m_fadeFactor = 0.95f;
    float m_initialOpacity = 10;
    float m_minDis = 14;
    bool m_isShowWire = false;
    std::vector<CfootPrint> m_footPrintList;
    std::vector<Cquad> m_upperStrip, m_lowerStrip;
    std::vector<eTurnType> m_turnTypes;
    CCStrongRef<Cmesh> m_mesh;
    CindexVBO m_indexVBO;
    CCStrongRef<CGLProgramWithUnifos> m_program;
};

}  // namespace ens

#endif
