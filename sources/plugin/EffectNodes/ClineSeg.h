#ifndef QV_PLUGIN_EFFECTNODES_CLINESEG_H
#define QV_PLUGIN_EFFECTNODES_CLINESEG_H

#include <vector>

#include "CCGeometry.h"

namespace ens {

// One straight piece of a lightning bolt. Segments form a tree: the main bolt (branch 0) runs from its head through
// each segment's branch-0 child to its tail; a branch of branch k has branch k + 1. The bolt sprite owns every
// segment; father and children are plain links between them.
class ClineSeg {
public:
    void init(const CCPoint& start, const CCPoint& end)
    {
        startPoint = start;
        endPoint = end;
    }
    void addChildRef(ClineSeg* child);
    void removeChildRef(ClineSeg* child);
    CCPoint getVec() const { return endPoint - startPoint; }
    float getLen() const { return getVec().getLength(); }
    // (0, 0) for a segment of no length.
    CCPoint getDir() const;
    CCPoint getRightNormal() const;
    CCPoint getMidPoint() const { return (startPoint + endPoint) * 0.5f; }

    CCPoint startPoint, endPoint;
    CCPoint branchEndPoint;
    int branchID = 0;
    int branchStartGenerationID = 0;
    int generationID = 0;
    ClineSeg* father = nullptr;
    std::vector<ClineSeg*> childList;
    bool needReGenerate = false;
};

}  // namespace ens

#endif
