#ifndef QV_PLUGIN_EFFECTNODES_CMESH_H
#define QV_PLUGIN_EFFECTNODES_CMESH_H

#include <vector>

#include "CCObject.h"
#include "ccTypes.h"
#include "sources/plugin/EffectNodes/ensRecords.h"

namespace ens {

// Vertices (positions, texture coordinates, colours, one of each per vertex) and the triangles between them.
class Cmesh : public CCObject {
public:
    static Cmesh* create();
    void clear();
    int addVertex(const ccVertex2F& position, const ccTex2F& texCoord, const ccColor4F& colour);
    void addTriangle(int a, int b, int c);
    int getVertexCount() const { return static_cast<int>(vlist.size()); }
    int getTriangleCount() const { return static_cast<int>(IDtriList.size()); }

    std::vector<ccVertex2F> vlist;
    std::vector<ccTex2F> texCoordList;
    std::vector<ccColor4F> colorList;
    std::vector<CIDTriangle> IDtriList;
};

}  // namespace ens

#endif
