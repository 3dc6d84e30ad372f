#ifndef QV_PLUGIN_EFFECTNODES_CLIGHTNINGBOLTSPRITE_H
#define QV_PLUGIN_EFFECTNODES_CLIGHTNINGBOLTSPRITE_H

#include <memory>
#include <vector>

#include "CCSprite.h"
#include "CCStrongRef.h"
#include "sources/plugin/EffectNodes/CGLProgramWithUnifos.h"
#include "sources/plugin/EffectNodes/ClineSeg.h"
#include "sources/plugin/EffectNodes/Cmesh.h"
#include "sources/plugin/EffectNodes/CindexVBO.h"

namespace ens {
namespace lightningBolt {

// A branching lightning bolt from start to end, drawn additively with the glow picture on every segment.
//
// The bolt is split into two halves at a sideways-offset midpoint generation after generation until its segments are
// about the segment length limit (points) long; each split may grow a shorter, fainter branch. The sprite owns its
// segments. genLighting grows a new bolt; doJitter regrows some of the main bolt's branches.
class ClightningBoltSprite : public CCSprite {
public:
    static ClightningBoltSprite* create();
    ~ClightningBoltSprite() override;
    bool init() override;
    void draw() override;
    // The number of split generations for the current ends.
    void updateNGeneration();
    // In the parent's space. An existing bolt is moved, turned and stretched onto the new ends.
    void setStartAndEnd(const CCPoint& start, const CCPoint& end);
    void genLighting();
    void doJitter();
    // The flash cycle of CflashAction, repeated for ever on this bolt after `delay` seconds: flicker (jitter) while
    // fading from 255 to 80 over flashTime seconds, then a new bolt. flashTime must be above 0.
    void runFlashCycle(float flashTime, float delay);
    void setIsDrawDebug(bool debug) { m_isDrawDebug = debug; }
    bool getIsDrawDebug() const { return m_isDrawDebug; }

    int getNGeneration() const { return m_nGeneration; }
    const CCPoint& getStart() const { return m_start; }
    const CCPoint& getEnd() const { return m_end; }
    ClineSeg* getHeadSeg() const { return m_headSeg; }
    ClineSeg* getTailSeg() const { return m_tailSeg; }
    int getSegCount() const { return static_cast<int>(m_segList.size()); }
    ClineSeg* getSegByIndex(int i) const;
    const Cmesh* getMesh() const { return m_mesh; }

    float m_k = 0.13f;
    float m_segLenMin = 14;
    float m_kBranchReGenerate = 0.5f;
    float m_kBranchLen = 1.2f;

private:
    void genSeges();
    void genMesh();
    std::vector<ClineSeg*> genSegesFromBranchSeg(ClineSeg* seg, int generations);
    std::vector<ClineSeg*> splitSeg(ClineSeg* seg, int generation);
    ClineSeg* newSeg();
    void deleteSeg(ClineSeg* seg);
    void removeBranch(ClineSeg* root);
    void moveBolt(const CCPoint& start, const CCPoint& end);
    void startFlashCycle();
    void flashOn();

    CCPoint m_start, m_end;
    int m_nGeneration = 0;
    std::vector<ClineSeg*> m_segList;
    ClineSeg* m_headSeg = nullptr;
    ClineSeg* m_tailSeg = nullptr;
    float m_flashTime = 0;
    bool m_isDrawDebug = false;
    CCStrongRef<Cmesh> m_mesh;
    CindexVBO m_indexVBO;
    CCStrongRef<CGLProgramWithUnifos> m_program;
};

}  // namespace lightningBolt
}  // namespace ens

#endif
