/*
 * Collects vertices and joins them in pairs by index to make lines.
 */
#include "sources/plugin/EffectNodes/CmeshWire.h"

#include "ccMacros.h"

namespace ens {

CmeshWire* CmeshWire::create()
{
    return ccCreate<CmeshWire>([](CmeshWire*) { return true; });
}

void CmeshWire::clear()
{
    // Vertices and lines are emptied together, since a line left behind would index vertices that
    // are gone.
    vlist.clear();
    texCoordList.clear();
    colorList.clear();
    IDlineList.clear();
}

int CmeshWire::addVertex(const ccVertex2F& position, const ccTex2F& texCoord, const ccColor4F& colour)
{
    vlist.push_back(position);
    texCoordList.push_back(texCoord);
    colorList.push_back(colour);
    return static_cast<int>(vlist.size()) - 1;
}

void CmeshWire::addLine(int a, int b)
{
    CIDLine line;
    line.init(a, b);
    IDlineList.push_back(line);
}

}  // namespace ens
