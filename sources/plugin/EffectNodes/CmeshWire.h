/*
 * Declares a reference-counted container for line geometry: the caller adds vertices, keeps the
 * indexes it gets back and joins them with addLine.
 */
#ifndef QV_PLUGIN_EFFECTNODES_CMESHWIRE_H
#define QV_PLUGIN_EFFECTNODES_CMESHWIRE_H

#include <vector>

#include "CCObject.h"
#include "ccTypes.h"
#include "sources/plugin/EffectNodes/ensRecords.h"

namespace ens {

// Vertices and the lines between them (outlines and debug wires).
class CmeshWire : public CCObject {
public:
    static CmeshWire* create();
    void clear();
    int addVertex(const ccVertex2F& position, const ccTex2F& texCoord, const ccColor4F& colour);
    void addLine(int a, int b);
    int getVertexCount() const { return static_cast<int>(vlist.size()); }
    int getLineCount() const { return static_cast<int>(IDlineList.size()); }

    std::vector<ccVertex2F> vlist;
    std::vector<ccTex2F> texCoordList;
    std::vector<ccColor4F> colorList;
    // Entries are indexes into the vertex lists above, so vertices must not be removed or
    // reordered while lines use them.
    std::vector<CIDLine> IDlineList;
};

}  // namespace ens

#endif
