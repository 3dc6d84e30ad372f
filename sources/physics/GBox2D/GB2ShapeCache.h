#ifndef QV_GBOX2D_GB2SHAPECACHE_H
#define QV_GBOX2D_GB2SHAPECACHE_H

#include <map>
#include <memory>
#include <string>

#include "CCGeometry.h"

class b2Body;
class b2Fixture;
struct b2Vec2;

namespace gbox2d {

// Body definitions read from the shape editor's property-list files, converted once into Box2D fixture definitions in
// metres and added to bodies on request.
//
// File layout: a root dictionary with "metadata" (with "ptm_ratio", points per metre for every length of the file, and
// "format", not interpreted) and "bodies", body name to a dictionary with "anchorpoint" ({x,y}, the display node's
// normalised anchor) and "fixtures", an array of dictionaries with "filter_categoryBits", "filter_maskBits",
// "filter_groupIndex", "friction", "density", "restitution", "isSensor", an optional "id", and "fixture_type":
// "POLYGON" with "polygons" (an array of convex polygons, each an array of {x,y} points relative to the body origin)
// or "CIRCLE" with "circle" ("radius" and "position"). Every value is text: integers, reals or {x,y} points.
//
// Loading is all or nothing: a missing or unreadable file, a missing required key, a value that does not parse, a
// polygon with fewer than 3 or more than 9 points, or one that is not convex logs one line naming the file and the
// place, and the file adds nothing. Only a missing "bodies" (nothing to load), a body without fixtures (dropped) and an
// unknown fixture type (that fixture skipped) are not errors. Each polygon becomes one fixture (this Box2D build holds
// 9 vertices).
//
// Fixture ids become the fixtures' user data as interned texts that live for the whole process, so fixtures created
// from a definition keep a valid id after reset() or after the definition is replaced.
//
// One process-wide instance, created on first use and never destroyed. Main thread only.
class GB2ShapeCache {
public:
    static GB2ShapeCache* sharedGB2ShapeCache();
    bool init() { return true; }

    // Adds the bodies of the file, replacing same-named earlier ones. False (and nothing added) on any error above.
    bool addShapesWithFile(const std::string& path);
    // Creates the cached fixtures of body name on body, in file order. An unknown name fails the check
    // "pos != shapeObjects.end()".
    void addFixturesToBody(b2Body* body, const std::string& name);
    // The cached anchor point of body name; an unknown name fails the same check.
    CCPoint anchorPointForShape(const std::string& name);
    bool hasShape(const std::string& name) const { return shapeObjects.count(name) != 0; }
    // Forgets every cached body; the ratio of the last file stays.
    void reset();
    float getPtmRatio() const { return m_ptmRatio; }

    // The id text of a fixture created from this cache, or null for any other fixture.
    static const char* fixtureId(b2Fixture* fixture);
    // Why the points (metres) make no polygon Box2D keeps as given ("is not convex", "has no area", "has two points
    // at the same place"), or null when they do. Either winding is fine; straight corners are allowed.
    static const char* polygonProblem(const b2Vec2* points, int count);

    struct BodyDef;

private:
    GB2ShapeCache() = default;

    std::map<std::string, std::unique_ptr<BodyDef>> shapeObjects;
    float m_ptmRatio = 1.0f;
};

}  // namespace gbox2d

#endif
