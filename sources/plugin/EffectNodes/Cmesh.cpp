/*
 * Builds a triangle mesh in plain lists; addVertex hands back the index that addTriangle takes.
 */
#include "sources/plugin/EffectNodes/Cmesh.h"

#include "ccMacros.h"

namespace ens {

Cmesh* Cmesh::create()
{
    return ccCreate<Cmesh>([](Cmesh*) { return true; });
}

void Cmesh::clear()
{
    vlist.clear();
    texCoordList.clear();
    colorList.clear();
    IDtriList.clear();
}

int Cmesh::addVertex(const ccVertex2F& position, const ccTex2F& texCoord, const ccColor4F& colour)
{
    vlist.push_back(position);
    texCoordList.push_back(texCoord);
    colorList.push_back(colour);
    // The three lists grow together, so this index fits all of them; the first vertex gets 0.
    return static_cast<int>(vlist.size()) - 1;
}

void Cmesh::addTriangle(int a, int b, int c)
{
    CIDTriangle triangle;
    triangle.init(a, b, c);
    IDtriList.push_back(triangle);
}

}  // namespace ens
