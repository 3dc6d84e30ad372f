#ifndef QV_PLUGIN_EFFECTNODES_C2DSOFTSHADOWOBJ_H
#define QV_PLUGIN_EFFECTNODES_C2DSOFTSHADOWOBJ_H

#include <vector>

#include "CCSprite.h"
#include "CCStrongRef.h"
#include "sources/plugin/EffectNodes/CGLProgramWithUnifos.h"
#include "sources/plugin/EffectNodes/ClightNode.h"
#include "sources/plugin/EffectNodes/Cmesh.h"
#include "sources/plugin/EffectNodes/CindexVBO.h"
#include "sources/plugin/EffectNodes/ensRecords.h"

namespace ens {

enum eSideType {
    eLeftSide = 0,
    eRightSide = 1,
    eOn = 2,
};

// A boundary ray of a shadow: from the tangent point on the light through an outline vertex.
struct Cedge {
    CCPoint m_start, m_end;
};

// Which shadow boundaries run through an outline vertex, each with its tangent point on the light.
struct CPointType {
    bool m_isLeftUmbraPoint = false;
    CCPoint m_leftUmbraT;
    bool m_isRightUmbraPoint = false;
    CCPoint m_rightUmbraT;
    bool m_isLeftPenumbraPoint = false;
    CCPoint m_leftPenumbraT;
    bool m_isRightPenumbraPoint = false;
    CCPoint m_rightPenumbraT;
};

// A convex polygon (its outline counter-clockwise, in the node's space, points) that casts a soft shadow from a round
// light: the umbra where the light is hidden, the penumbra where part of it is. Each frame the shadow mesh covers the
// whole plane around the object with how much light reaches each place; C2DSoftShadowRoot draws those meshes into
// its shadow texture. The object itself shows as the polygon filled with its picture. The light is retained.
class C2DSoftShadowObj : public CCSprite {
public:
    static C2DSoftShadowObj* create(const std::vector<CCPoint>& outline);
    // False for fewer than three outline points.
    bool init(const Cpolygon& polygon);
    void update(float dt) override;
    // Finds the four boundary vertices for the light; false without a light, with a vertex inside or on the light,
    // with a boundary kind missing, or with penumbra rays that do not meet.
    bool updateShadow();
    // The picture (unless suppressed) and the debug outlines.
    void draw() override;
    // The shadow mesh, additively, with the object's share of the light.
    void drawShadow();
    void setLight(ClightNode* light) { m_light.reset(light); }
    ClightNode* getLight() const { return m_light; }
    void setOneDivObjCount(float v) { m_oneDivObjCount = v; }
    float getOneDivObjCount() const { return m_oneDivObjCount; }
    void setIsDrawDebug(bool debug) { m_isDrawDebug = debug; }
    bool getIsDrawDebug() const { return m_isDrawDebug; }
    void setIsDrawNonDebug(bool draw) { m_isDrawNonDebug = draw; }
    bool getIsDrawNonDebug() const { return m_isDrawNonDebug; }

    const Cpolygon& getPolygon() const { return m_polygon; }
    const Cmesh* getMesh() const { return m_mesh; }
    int m_leftUmbraPointID = -1, m_rightUmbraPointID = -1;
    int m_leftPenumbraPointID = -1, m_rightPenumbraPointID = -1;
    // Vertices and triangles of the last mesh by part.
    int m_penumbraVertexCount = 0, m_umbraVertexCount = 0, m_litVertexCount = 0;
    bool m_isFullWindowMesh = false;
    float m_rayLen = 1500;

private:
    struct Ray {
        CCPoint T, P, F;
    };
    void updateMesh();
    void makeFullWindowRectMesh();
    CCPoint lightCentre() const;
    void addFan(const CCPoint& Q, CCPoint a, const CCPoint& b);

    Cpolygon m_polygon;
    std::vector<CPointType> m_pointTypes;
    Ray m_leftUmbra, m_rightUmbra, m_leftPenumbra, m_rightPenumbra;
    CCPoint m_umbraApex, m_penumbraApex;
    CCStrongRef<ClightNode> m_light;
    float m_oneDivObjCount = 1;
    bool m_isDrawDebug = false;
    bool m_isDrawNonDebug = true;
    CCStrongRef<Cmesh> m_mesh;
    CindexVBO m_indexVBO;
    CCStrongRef<Cmesh> m_pictureMesh;
    CindexVBO m_pictureVBO;
    CCStrongRef<CGLProgramWithUnifos> m_program;
};

}  // namespace ens

#endif
