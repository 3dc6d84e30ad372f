#include <gtest/gtest.h>

#include <cmath>

#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCLayerColor.h"
#include "EffectNodesTestSupport.h"
#include "sources/plugin/EffectNodes/C2DSoftShadowRoot.h"
#include "sources/plugin/EffectNodes/ensMath.h"

using namespace ens;

namespace {

class SoftShadowTest : public EffectNodesTest {
protected:
    // The shadow texture and the full-window mesh take the window's size from the director.
    void SetUp() override
    {
        EffectNodesTest::SetUp();
        CCDirector::sharedDirector()->setOpenGLView(CCEGLView::sharedOpenGLView());
        resetGLState();
    }

    struct Scene {
        C2DSoftShadowRoot* root;
        ClightNode* light;
        C2DSoftShadowObj* obj;
    };
    // A light of radius r at `light`, one polygon at `at`.
    Scene scene(const CCPoint& light, float r, const std::vector<CCPoint>& outline, const CCPoint& at)
    {
        Scene s;
        s.root = C2DSoftShadowRoot::create();
        s.light = ClightNode::create(r);
        s.light->setPosition(light);
        s.root->setLight(s.light);
        s.obj = C2DSoftShadowObj::create(outline);
        s.obj->setPosition(at);
        s.root->addObj(s.obj);
        return s;
    }

    static bool allFinite(const Cmesh* mesh)
    {
        for (const ccVertex2F& v : mesh->vlist) {
            if (!std::isfinite(v.x) || !std::isfinite(v.y)) return false;
        }
        return true;
    }
};

TEST_F(SoftShadowTest, BoundaryVerticesAndMeshPartsForKnownLights)
{
    // The square's corners, counter-clockwise from the top left: 0 (-10, 10), 1 (-10, -10), 2 (10, -10), 3 (10, 10).
    const std::vector<CCPoint> square = makeRectPolygon(10, 10);
    struct Case {
        const char* name;
        CCPoint light;
        float r;
        int lu, ru, lp, rp;
        int penumbra, umbra;  // vertices
    } cases[] = {
        // From the left the two left corners bound every shadow; the umbra runs round the three far edges.
        // From the left, a light larger than the square: the umbra's edges graze the far corners 3 and 2, the
        // penumbra's the near ones 0 and 1; each penumbra runs along one edge (three rays, two triangles) and the
        // umbra is the strip between the two far rays.
        {"left", {-100, 0}, 20, 3, 2, 0, 1, 2 * 3 * 2, 2 * 2},
        {"right", {100, 0}, 20, 1, 0, 2, 3, 2 * 3 * 2, 2 * 2},
        {"below", {0, -100}, 20, 0, 3, 1, 2, 2 * 3 * 2, 2 * 2},
    };
    for (const Case& c : cases) {
        Scene s = scene(c.light, c.r, square, CCPoint(0, 0));
        ASSERT_TRUE(s.obj->updateShadow()) << c.name;
        EXPECT_EQ(s.obj->m_leftUmbraPointID, c.lu) << c.name;
        EXPECT_EQ(s.obj->m_rightUmbraPointID, c.ru) << c.name;
        EXPECT_EQ(s.obj->m_leftPenumbraPointID, c.lp) << c.name;
        EXPECT_EQ(s.obj->m_rightPenumbraPointID, c.rp) << c.name;
        s.obj->update(0);
        EXPECT_FALSE(s.obj->m_isFullWindowMesh) << c.name;
        EXPECT_EQ(s.obj->m_penumbraVertexCount, c.penumbra) << c.name;
        EXPECT_EQ(s.obj->m_umbraVertexCount, c.umbra) << c.name;
        EXPECT_GT(s.obj->m_litVertexCount, 0) << c.name;
        EXPECT_TRUE(allFinite(s.obj->getMesh())) << c.name;
    }
}

TEST_F(SoftShadowTest, PenumbraLightRunsFromLitToDark)
{
    Scene s = scene(CCPoint(-100, 0), 20, makeRectPolygon(10, 10), CCPoint(0, 0));
    s.obj->update(0);
    const Cmesh* mesh = s.obj->getMesh();
    // Each penumbra triangle carries the light fractions of its two rays; they stay in 0..1 and each penumbra spans
    // from fully lit to fully hidden.
    float lo = 1, hi = 0;
    for (int i = 0; i < s.obj->m_penumbraVertexCount; ++i) {
        const ccColor4F& colour = mesh->colorList[i];
        for (float w : {colour.r, colour.g}) {
            EXPECT_GE(w, -1e-4f);
            EXPECT_LE(w, 1 + 1e-4f);
            lo = std::min(lo, w);
            hi = std::max(hi, w);
        }
    }
    EXPECT_NEAR(lo, 0, 1e-3);
    EXPECT_NEAR(hi, 1, 1e-3);
}

TEST_F(SoftShadowTest, FullWindowMeshWhenNoShadowCanBeFound)
{
    struct Case {
        const char* name;
        CCPoint light;
        float r;
    } cases[] = {
        {"a vertex inside the light", {8, 8}, 5},
        // (30, 40) from the light is exactly 50 away: on the circle.
        {"a vertex on the light's circle", {-20, -30}, 50},
    };
    for (const Case& c : cases) {
        Scene s = scene(c.light, c.r, makeRectPolygon(10, 10), CCPoint(0, 0));
        EXPECT_FALSE(s.obj->updateShadow()) << c.name;
        s.obj->update(0);
        EXPECT_TRUE(s.obj->m_isFullWindowMesh) << c.name;
        EXPECT_EQ(s.obj->getMesh()->getTriangleCount(), 2) << c.name;
    }
    C2DSoftShadowObj* alone = C2DSoftShadowObj::create(makeRectPolygon(10, 10));
    EXPECT_FALSE(alone->updateShadow());
}

TEST_F(SoftShadowTest, ANarrowObjectFacingAwayFromALargeLightCastsOnlyPenumbra)
{
    // A thin spike pointing away from a light far wider than it: its tip sees every other vertex inside both umbra
    // tangents, so it carries both umbra boundaries.
    const std::vector<CCPoint> spike = {{0, 2}, {0, -2}, {60, 0}};
    Scene s = scene(CCPoint(-40, 0), 30, spike, CCPoint(0, 0));
    ASSERT_TRUE(s.obj->updateShadow());
    EXPECT_EQ(s.obj->m_leftUmbraPointID, s.obj->m_rightUmbraPointID);
    s.obj->update(0);
    EXPECT_FALSE(s.obj->m_isFullWindowMesh);
    EXPECT_EQ(s.obj->m_umbraVertexCount, 0);
    EXPECT_GT(s.obj->m_penumbraVertexCount, 0);
    EXPECT_TRUE(allFinite(s.obj->getMesh()));
}

TEST_F(SoftShadowTest, LitFansStayBounded)
{
    // Every fan turns at most a full circle in 45-degree steps, whatever its ends.
    for (float angle = 0; angle < 360; angle += 17) {
        const CCPoint light = rotateVector2(CCPoint(80, 0), angle);
        Scene s = scene(light, 15, makeRegularPolygon(12, 5), CCPoint(0, 0));
        s.obj->update(0);
        EXPECT_LE(s.obj->m_litVertexCount, 3 * (5 + 3 * 8)) << angle;
        EXPECT_TRUE(allFinite(s.obj->getMesh())) << angle;
    }
}

TEST_F(SoftShadowTest, RootDarkensBehindTheObjectAndDarknessZeroShowsNone)
{
    for (float darkness : {0.8f, 0.0f}) {
        resetGLState();
        CCLayerColor* floor = CCLayerColor::create(ccc4(255, 255, 255, 255), 256, 256);
        Scene s = scene(CCPoint(40, 128), 12, makeRectPolygon(15, 15), CCPoint(128, 128));
        s.root->setShadowDarkness(darkness);
        EXPECT_EQ(s.root->getObjCount(), 1);
        s.obj->update(0);
        floor->visit();
        s.root->visit();
        EXPECT_FLOAT_EQ(s.obj->getOneDivObjCount(), 1);
        const ccColor4B front = pixelAt(80, 128), behind = pixelAt(200, 128), object = pixelAt(128, 128);
        EXPECT_GT(front.r, 240) << darkness;
        if (darkness > 0) {
            EXPECT_LT(behind.r, 100) << "umbra";
        } else {
            EXPECT_GT(behind.r, 240) << "no shadow";
        }
        EXPECT_GT(object.r, 200) << "the object itself is drawn over its shadow";
    }
}

TEST_F(SoftShadowTest, RootNeedsALightBeforeObjects)
{
    C2DSoftShadowRoot* root = C2DSoftShadowRoot::create();
    root->addObj(C2DSoftShadowObj::create(makeRectPolygon(5, 5)));
    root->addObj(nullptr);
    root->setLight(nullptr);
    EXPECT_EQ(root->getObjCount(), 0);
    EXPECT_EQ(root->getLight(), nullptr);
    EXPECT_FLOAT_EQ(root->getShadowDarkness(), 0.5f);
}

}  // namespace
