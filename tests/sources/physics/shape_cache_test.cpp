/*
 * Checks how property lists of collision shapes are loaded into the shape cache and turned into
 * Box2D fixtures. Good data comes from loadShapes; the other files are put together from text
 * pieces, written to a temporary folder and read back by addShapesWithFile. bodyWith then puts a
 * named shape on a new body, and fixturesOf reads the result back for comparison. The cache is a
 * shared object, so a test that loads twice sees the second file on top of the first, and several
 * checks depend on that.
 */
#include <filesystem>
#include <fstream>
#include <vector>

#include <unistd.h>

#include "PhysicsTestFixture.h"

using namespace gbox2d;

namespace {

// The values of one fixture copied out of Box2D, so that a whole body can be compared with a
// written table. An empty id stands for a fixture without one.
struct FixtureSummary {
    b2Shape::Type type;
    float friction, density, restitution;
    bool sensor;
    uint16 category, mask;
    int16 group;
    std::string id;
};

// The body's fixtures in file order (Box2D lists them newest first).
std::vector<FixtureSummary> fixturesOf(b2Body* body)
{
    std::vector<FixtureSummary> out;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        const b2Filter& filter = f->GetFilterData();
        const char* id = GB2ShapeCache::fixtureId(f);
        // Inserting at the front turns Box2D's newest-first list around. The null check matters
        // because a std::string can't be built from a null pointer.
        out.insert(out.begin(), {f->GetType(), f->GetFriction(), f->GetDensity(), f->GetRestitution(), f->IsSensor(),
                                 filter.categoryBits, filter.maskBits, filter.groupIndex, id ? id : ""});
    }
    return out;
}

// Adds helpers for making a body from a cached shape and for writing a shape file to load.
class ShapeCacheTest : public PhysicsTest {
protected:
    // The shape has to be in the cache already, since addFixturesToBody ends the process on an
    // unknown name. The body is dynamic so that it gets a mass from its fixtures.
    b2Body* bodyWith(const char* shape)
    {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        b2Body* body = engine->getWorld()->CreateBody(&def);
        cache->addFixturesToBody(body, shape);
        return body;
    }

    std::string writeFile(const std::string& name, const std::string& content)
    {
        // The process id in the folder name keeps test programs that run at the same time from
        // overwriting each other's files.
        const auto dir = std::filesystem::temp_directory_path() / ("qv_shapes_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        const auto path = dir / name;
        // The unnamed stream closes at the end of this statement, so the content is on disk before
        // the path is returned. An existing file of that name is replaced.
        std::ofstream(path) << content;
        return path.string();
    }

    GB2ShapeCache* cache = GB2ShapeCache::sharedGB2ShapeCache();
};

std::string plist(const std::string& metadata, const std::string& bodies)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>" + metadata + bodies +
           "</dict></plist>";
}

// With a ratio of 32, the pixel lengths in these files become metres when divided by 32.
const std::string kMetadata = "<key>metadata</key><dict><key>format</key><integer>1</integer>"
                              "<key>ptm_ratio</key><real>32</real></dict>";

// One body "probe" with one fixture; settings replaces the common keys, shape gives the type and its geometry.
std::string probeFile(const std::string& settings, const std::string& shape, const std::string& metadata = kMetadata)
{
    // The pieces are joined without any checks, which lets the malformed cases pass in settings,
    // shape or metadata that are broken on purpose.
    return plist(metadata, "<key>bodies</key><dict><key>probe</key><dict><key>anchorpoint</key><string>{0.5,0.5}"
                           "</string><key>fixtures</key><array><dict>" + settings + shape +
                               "</dict></array></dict></dict>");
}

// filter_categoryBits has to stay the first key: the "bad integer" case below cuts this text at
// filter_maskBits and puts its own category in front.
const std::string kSettings = "<key>filter_categoryBits</key><integer>1</integer>"
                              "<key>filter_maskBits</key><integer>65535</integer>"
                              "<key>filter_groupIndex</key><integer>0</integer>"
                              "<key>friction</key><real>0.2</real><key>density</key><real>1</real>"
                              "<key>restitution</key><real>0</real><key>isSensor</key><integer>0</integer>";

// Writes a single polygon, its points given as "{x,y}" in pixels. The text isn't checked, so a bad
// point can be passed as well.
std::string polygonShape(const std::vector<std::string>& points)
{
    std::string text = "<key>fixture_type</key><string>POLYGON</string><key>polygons</key><array><array>";
    for (const std::string& p : points) text += "<string>" + p + "</string>";
    return text + "</array></array>";
}

// In metres at ratio 32: radius 16 / 32 = 0.5 and centre (1, 0).
const std::string kCircle = "<key>fixture_type</key><string>CIRCLE</string><key>circle</key><dict>"
                            "<key>radius</key><real>16</real><key>position</key><string>{32,0}</string></dict>";

}  // namespace

// Compares each shape of the good file with a table: the fixtures in file order, the mass of the
// whole body and the anchor point.
TEST_F(ShapeCacheTest, EveryFixtureKindLoadsWithItsSettingsMassesAndFilters)
{
    ASSERT_TRUE(loadShapes()) << log.joined();
    EXPECT_FLOAT_EQ(32.0f, cache->getPtmRatio());

    struct Expected {
        const char* shape;
        std::vector<FixtureSummary> fixtures;
        float mass;
        CCPoint anchor;
    };
    const float pi = b2_pi;
    // The mass is density times area. The crate has 2 x 4 = 8. In "legs" the four polygons give 4
    // x 0.5 and the circle of radius 0.25 adds pi x 0.0625, as sensors count towards the mass too.
    // The nonagon has radius 2 and area 9 / 2 x 4 x sin(40°), about 11.57.
    const Expected cases[] = {
        {"crate", {{b2Shape::e_polygon, 0.4f, 2.0f, 0.1f, false, 2, 5, -3, "hull"}}, 2.0f * 4.0f, {0.5f, 0.5f}},
        {"ball", {{b2Shape::e_circle, 0.5f, 1.0f, 0.25f, true, 1, 65535, 0, ""}}, pi * 0.25f, {0.5f, 0.5f}},
        {"legs",
         {{b2Shape::e_polygon, 0.5f, 1.0f, 0.25f, false, 4, 3, 0, "foot"},
          {b2Shape::e_polygon, 0.5f, 1.0f, 0.25f, false, 4, 3, 0, "foot"},
          {b2Shape::e_polygon, 0.5f, 1.0f, 0.25f, false, 4, 3, 0, "foot"},
          {b2Shape::e_circle, 0.5f, 1.0f, 0.25f, true, 1, 65535, 0, ""},
          {b2Shape::e_polygon, 0.5f, 1.0f, 0.25f, false, 1, 65535, 0, ""}},
         4 * 0.5f + pi * 0.0625f, {0.25f, 0.75f}},
        // Nine points stay one polygon.
        {"nonagon",
         {{b2Shape::e_polygon, 0.5f, 1.0f, 0.25f, false, 1, 65535, 0, ""}},
         4.5f * 4.0f * std::sin(2 * pi / 9), {0.5f, 0.5f}},
        {"odd", {{b2Shape::e_circle, 0.5f, 1.0f, 0.25f, false, 1, 65535, 0, ""}}, pi, {0, 0}},
    };
    for (const Expected& expected : cases) {
        SCOPED_TRACE(expected.shape);
        b2Body* body = bodyWith(expected.shape);
        const auto actual = fixturesOf(body);
        // Has to stop the test on a mismatch, because the loop below uses the same index in both
        // lists.
        ASSERT_EQ(expected.fixtures.size(), actual.size());
        for (size_t i = 0; i < actual.size(); ++i) {
            const FixtureSummary& a = actual[i];
            const FixtureSummary& e = expected.fixtures[i];
            EXPECT_EQ(e.type, a.type) << i;
            EXPECT_FLOAT_EQ(e.friction, a.friction) << i;
            EXPECT_FLOAT_EQ(e.density, a.density) << i;
            EXPECT_FLOAT_EQ(e.restitution, a.restitution) << i;
            EXPECT_EQ(e.sensor, a.sensor) << i;
            EXPECT_EQ(e.category, a.category) << i;
            EXPECT_EQ(e.mask, a.mask) << i;
            EXPECT_EQ(e.group, a.group) << i;
            EXPECT_EQ(e.id, a.id) << i;
        }
        // The tolerance is a thousandth of the expected mass, so it suits light and heavy bodies
        // alike.
        EXPECT_NEAR(expected.mass, body->GetMass(), 1e-3f * expected.mass);
        EXPECT_FLOAT_EQ(expected.anchor.x, cache->anchorPointForShape(expected.shape).x);
        EXPECT_FLOAT_EQ(expected.anchor.y, cache->anchorPointForShape(expected.shape).y);
    }
    EXPECT_FALSE(cache->hasShape("empty")) << "a body without fixtures is not kept";
}

// Nine vertices are one more than Box2D's usual limit of eight, so this holds only while the
// library is built with the larger limit.
TEST_F(ShapeCacheTest, NinePointPolygonKeepsEveryVertex)
{
    ASSERT_TRUE(loadShapes());
    b2Fixture* fixture = bodyWith("nonagon")->GetFixtureList();
    ASSERT_NE(nullptr, fixture);
    EXPECT_EQ(nullptr, fixture->GetNext());
    EXPECT_EQ(9, static_cast<b2PolygonShape*>(fixture->GetShape())->m_count);
}

TEST_F(ShapeCacheTest, CircleIsConvertedToMetres)
{
    ASSERT_TRUE(cache->addShapesWithFile(writeFile("circle.plist", probeFile(kSettings, kCircle))));
    b2Body* body = bodyWith("probe");
    auto* circle = static_cast<b2CircleShape*>(body->GetFixtureList()->GetShape());
    EXPECT_FLOAT_EQ(0.5f, circle->m_radius);
    EXPECT_FLOAT_EQ(1.0f, circle->m_p.x);
    EXPECT_FLOAT_EQ(0.0f, circle->m_p.y);
}

// A file is taken whole or not at all: any error must give one explaining line and leave the
// shapes and the ratio from before as they were.
TEST_F(ShapeCacheTest, MalformedFilesLogOneLineAndAddNothing)
{
    // Good shapes are loaded first, so that there is something a bad file could damage.
    ASSERT_TRUE(loadShapes());
    const std::string triangle = polygonShape({"{0,0}", "{32,0}", "{0,32}"});
    // Has the keys of kSettings except friction, so nothing but the missing key can be the cause
    // of the error.
    const std::string withoutFriction = "<key>filter_categoryBits</key><integer>1</integer>"
                                        "<key>filter_maskBits</key><integer>1</integer>"
                                        "<key>filter_groupIndex</key><integer>0</integer>"
                                        "<key>density</key><real>1</real><key>restitution</key><real>0</real>"
                                        "<key>isSensor</key><integer>0</integer>";
    struct Case {
        const char* name;
        std::string content;
        const char* logged;
    };
    // Each content is wrong in one respect, and logged is the part of the message that names it.
    // In "not convex" the point (16,16) dents the edge from (64,0) to (0,64), whose middle is
    // (32,32). The huge values still fit a float, so it is the limit in metres that catches them:
    // 1e36 / 32 is about 3e34. Points and fixtures are counted from 0 in the messages.
    const Case cases[] = {
        {"not a property list", "this is not xml", "is missing or is not a property list"},
        {"array root", "<plist version=\"1.0\"><array/></plist>", "is missing or is not a property list"},
        {"no metadata", plist("", "<key>bodies</key><dict/>"), "root: \"metadata\" is missing or of the wrong kind"},
        {"no ratio", probeFile(kSettings, triangle, "<key>metadata</key><dict/>"),
         "metadata: \"ptm_ratio\" is missing or not a value"},
        {"zero ratio",
         probeFile(kSettings, triangle, "<key>metadata</key><dict><key>ptm_ratio</key><real>0</real></dict>"),
         "metadata: \"ptm_ratio\" must be positive"},
        {"missing friction", probeFile(withoutFriction, triangle), "fixture 0: \"friction\" is missing or not a value"},
        {"bad integer",
         probeFile("<key>filter_categoryBits</key><integer>lots</integer>" +
                       kSettings.substr(kSettings.find("<key>filter_maskBits")),
                   triangle),
         "\"filter_categoryBits\" is not an integer (lots)"},
        {"two points", probeFile(kSettings, polygonShape({"{0,0}", "{32,0}"})),
         "polygon 0 has 2 points; a polygon needs 3 to 9"},
        {"ten points",
         probeFile(kSettings, polygonShape({"{0,0}", "{10,0}", "{20,1}", "{30,3}", "{40,6}", "{50,10}", "{60,15}",
                                            "{70,21}", "{80,28}", "{0,40}"})),
         "polygon 0 has 10 points; a polygon needs 3 to 9"},
        {"not convex", probeFile(kSettings, polygonShape({"{0,0}", "{64,0}", "{16,16}", "{0,64}"})),
         "polygon 0 is not convex"},
        {"collinear", probeFile(kSettings, polygonShape({"{0,0}", "{32,0}", "{64,0}"})), "polygon 0 has no area"},
        {"huge point", probeFile(kSettings, polygonShape({"{64,0}", "{96,0}", "{64,1e36}"})),
         "polygon 0 has a point beyond 1e6 metres"},
        {"huge circle",
         probeFile(kSettings, "<key>fixture_type</key><string>CIRCLE</string><key>circle</key><dict>"
                              "<key>radius</key><real>1e38</real><key>position</key><string>{0,0}</string></dict>"),
         "circle: the radius or position is beyond 1e6 metres"},
        {"bad point", probeFile(kSettings, polygonShape({"{0,0}", "32,0", "{0,32}"})),
         "point 1 is not a point {x,y} (32,0)"},
        {"circle without radius",
         probeFile(kSettings, "<key>fixture_type</key><string>CIRCLE</string><key>circle</key><dict>"
                              "<key>position</key><string>{0,0}</string></dict>"),
         "circle: \"radius\" is missing or not a value"},
        {"no fixture type", probeFile(kSettings, "<key>circle</key><dict/>"), "\"fixture_type\" is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so that the last line can't come from the case before.
        LogCapture caseLog;
        const std::string path = writeFile("bad.plist", c.content);
        EXPECT_FALSE(cache->addShapesWithFile(path));
        // Must stop here when nothing was logged, as back() on an empty list is undefined.
        ASSERT_FALSE(caseLog.lines().empty());
        const std::string& line = caseLog.lines().back();
        // A find result of 0 means that the line begins with the method and the path.
        EXPECT_EQ(0u, line.find("GB2ShapeCache::addShapesWithFile: " + path + ": ")) << line;
        EXPECT_NE(std::string::npos, line.find(c.logged)) << line;
        EXPECT_NE(std::string::npos, line.find("; nothing loaded")) << line;
        EXPECT_FALSE(cache->hasShape("probe"));
        // The ratio must survive too; the "zero ratio" case would otherwise leave a 0 for later
        // conversions.
        EXPECT_FLOAT_EQ(32.0f, cache->getPtmRatio());
    }
    EXPECT_FALSE(cache->addShapesWithFile(testDataPath("physics/missing.plist")));
    EXPECT_TRUE(cache->hasShape("crate")) << "earlier shapes stay";
}

// Loading works name by name: the second file replaces "crate" but leaves "ball" alone, while the
// ratio is the one read last.
TEST_F(ShapeCacheTest, LaterFilesReplaceSameNamedBodiesAndIdsOutliveTheCache)
{
    ASSERT_TRUE(loadShapes());
    // This body keeps the fixture made from the first crate and is looked at again after the cache
    // has been emptied.
    b2Body* before = bodyWith("crate");
    const std::string circleCrate =
        plist("<key>metadata</key><dict><key>ptm_ratio</key><real>16</real></dict>",
              "<key>bodies</key><dict><key>crate</key><dict><key>anchorpoint</key><string>{0,1}</string>"
              "<key>fixtures</key><array><dict>" + kSettings + kCircle + "</dict></array></dict></dict>");
    ASSERT_TRUE(cache->addShapesWithFile(writeFile("crate.plist", circleCrate)));
    EXPECT_FLOAT_EQ(16.0f, cache->getPtmRatio());
    EXPECT_EQ(b2Shape::e_circle, bodyWith("crate")->GetFixtureList()->GetType());
    EXPECT_FLOAT_EQ(1.0f, cache->anchorPointForShape("crate").y);
    EXPECT_TRUE(cache->hasShape("ball"));

    // Emptying the cache removes the shapes but keeps the last ratio, 16.
    cache->reset();
    EXPECT_FALSE(cache->hasShape("ball"));
    EXPECT_FLOAT_EQ(16.0f, cache->getPtmRatio());
    // The id text has to stay readable for as long as the fixture lives, although its shape was
    // first replaced and then removed. The null check comes first so that a lost id stops the test
    // here.
    ASSERT_NE(nullptr, GB2ShapeCache::fixtureId(before->GetFixtureList()));
    EXPECT_STREQ("hull", GB2ShapeCache::fixtureId(before->GetFixtureList()));
}

// An unknown name is a mistake of the caller and ends the process, so callers that aren't sure
// have to ask hasShape first.
TEST_F(ShapeCacheTest, FixturesOfUnknownShapesFailTheCheck)
{
    // The statement runs in a child process, so changing the log sink there doesn't affect this
    // one. The null body does no harm, since the name is looked up before the body is used. The
    // line number in the pattern is left open so that edits to the source don't break the match.
    EXPECT_DEATH((CCLogSetSink(nullptr), cache->addFixturesToBody(nullptr, "nothing")),
                 "pos != shapeObjects.end\\(\\) \\(sources/physics/GBox2D/GB2ShapeCache.cpp:[0-9]+, "
                 "addFixturesToBody\\)");
    EXPECT_DEATH((CCLogSetSink(nullptr), cache->anchorPointForShape("nothing")),
                 "pos != shapeObjects.end\\(\\).*anchorPointForShape");
}
