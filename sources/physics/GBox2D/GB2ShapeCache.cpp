/*
 * Loads collision shapes from a property list into named definitions and creates Box2D fixtures
 * from them. addShapesWithFile reads the ratio first, then bodies, fixtures and shapes, dividing
 * shape coordinates by the ratio to get metres. The readers share one LoadError, and a problem in
 * it stops the load. Definitions gather in a local map and reach the cache only when the whole
 * file has passed, so a bad file leaves earlier shapes untouched. Fixture ids live in a separate
 * pool that outlasts the cache entries.
 */
#include "sources/physics/GBox2D/GB2ShapeCache.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <set>
#include <unordered_set>
#include <vector>

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include "CCArray.h"
#include "CCDictionary.h"
#include "CCLog.h"
#include "CCPlistReader.h"
#include "CCString.h"

namespace gbox2d {

namespace {

// The shape editor's limit, which this Box2D build holds too (b2_user_settings.h): one fixture per polygon.
constexpr int kMaxFilePolygonVertices = 9;
// b2PolygonShape holds its vertices in an array of this fixed size, so a different limit must stop
// the build.
static_assert(b2_maxPolygonVertices == kMaxFilePolygonVertices,
              "Box2D must be built with the project's settings header (B2_USER_SETTINGS)");

// Box2D welds vertices closer than this and turns what is left of a degenerate polygon into a 1 x 1 metre box, so
// such polygons are refused before they reach it.
constexpr float kWeldDistance = 0.5f * b2_linearSlop;
// The area of a square whose side is one weld distance.
constexpr float kMinPolygonArea = kWeldDistance * kWeldDistance;

// Keeps the settings together with the shape they refer to. fixture.shape is a raw pointer to the
// object shape owns; moving the struct is fine because that object stays at its heap address.
struct FixtureDef {
    b2FixtureDef fixture;
    std::unique_ptr<b2Shape> shape;
};

// Ids referenced by fixture user data; never freed, so a fixture always carries a readable id.
struct IdPool {
    // Set nodes do not move when others are inserted, so the c_str() pointers handed out stay
    // valid.
    std::set<std::string> texts;
    std::unordered_set<const void*> addresses;

    // Equal ids share one stored text: interning "head" twice gives the same pointer both times.
    const char* intern(const std::string& id)
    {
        const char* text = texts.insert(id).first->c_str();
        addresses.insert(text);
        return text;
    }
};

IdPool& idPool()
{
    // Never deleted, so the ids can still be read during static destruction at exit.
    static IdPool* pool = new IdPool();
    return *pool;
}

// One failed load: the first problem found, reported once with the file name.
class LoadError {
public:
    bool failed() const { return !m_message.empty(); }
    const std::string& message() const { return m_message; }
    void set(const std::string& message)
    {
        if (m_message.empty()) m_message = message;
    }

private:
    std::string m_message;
};

const CCString* textAt(CCDictionary* dict, const char* key, const std::string& where, LoadError& error)
{
    auto* text = dynamic_cast<CCString*>(dict->objectForKey(key));
    if (!text) error.set(where + ": \"" + key + "\" is missing or not a value");
    return text;
}

// With required false, a missing key gives null and no error, but a value of the wrong kind is
// still an error.
template <class T>
T* containerAt(CCDictionary* dict, const char* key, const std::string& where, LoadError& error, bool required)
{
    CCObject* object = dict->objectForKey(key);
    auto* container = dynamic_cast<T*>(object);
    if (!container && (required || object)) {
        error.set(where + ": \"" + key + "\" is missing or of the wrong kind");
    }
    return container;
}

// Gives 0 on failure as well as for a real 0, so the caller must check error.failed() before using
// the value.
long readInteger(CCDictionary* dict, const char* key, const std::string& where, LoadError& error)
{
    const CCString* text = textAt(dict, key, where, error);
    if (!text) return 0;
    const char* begin = text->getCString();
    char* end = nullptr;
    // strtol signals overflow through errno and never clears it, so an old ERANGE would otherwise
    // make a good number fail.
    errno = 0;
    const long value = std::strtol(begin, &end, 10);
    // end == begin catches text without digits, and *end catches leftovers: "12px" stops at the p
    // and is refused.
    if (end == begin || *end != '\0' || errno == ERANGE) {
        error.set(where + ": \"" + key + "\" is not an integer (" + begin + ")");
        return 0;
    }
    return value;
}

float readReal(CCDictionary* dict, const char* key, const std::string& where, LoadError& error)
{
    const CCString* text = textAt(dict, key, where, error);
    if (!text) return 0;
    const char* begin = text->getCString();
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    // strtod also accepts "inf" and "nan" and turns "1e999" into infinity; isfinite refuses all
    // three.
    if (end == begin || *end != '\0' || !std::isfinite(value)) {
        error.set(where + ": \"" + key + "\" is not a number (" + begin + ")");
        return 0;
    }
    return static_cast<float>(value);
}

// "{x,y}" with optional blanks; false for anything else.
bool parsePoint(const char* text, CCPoint& point)
{
    char* end = nullptr;
    const char* p = text;
    while (*p == ' ') ++p;
    if (*p++ != '{') return false;
    // strtod skips leading blanks itself, so blanks are skipped by hand only before punctuation
    // and at the end: "{ 3 , 4 }" gives 3 and 4.
    const double x = std::strtod(p, &end);
    if (end == p) return false;
    p = end;
    while (*p == ' ') ++p;
    if (*p++ != ',') return false;
    const double y = std::strtod(p, &end);
    if (end == p) return false;
    p = end;
    while (*p == ' ') ++p;
    if (*p++ != '}') return false;
    while (*p == ' ') ++p;
    if (*p != '\0' || !std::isfinite(x) || !std::isfinite(y)) return false;
    // Written only once the whole text has been accepted; on failure the caller's point keeps its
    // value.
    point = CCPoint(static_cast<float>(x), static_cast<float>(y));
    return true;
}

CCPoint pointFromText(const CCString* text, const std::string& where, LoadError& error)
{
    CCPoint point;
    // A null text adds no error here, because textAt has already recorded one when readPoint
    // passes null on.
    if (text && !parsePoint(text->getCString(), point)) {
        error.set(where + " is not a point {x,y} (" + text->getCString() + ")");
    }
    return point;
}

CCPoint readPoint(CCDictionary* dict, const char* key, const std::string& where, LoadError& error)
{
    return pointFromText(textAt(dict, key, where, error), where + ": \"" + key + "\"", error);
}

// Positive when o, a, b turn counter-clockwise: (0,0), (1,0), (1,1) gives 1.
float cross(const b2Vec2& o, const b2Vec2& a, const b2Vec2& b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Box2D asserts on (or turns into NaN) shapes far beyond any game world.
constexpr float kLargestCoordinate = 1e6f;  // metres

bool isBounded(float value) { return std::isfinite(value) && std::fabs(value) <= kLargestCoordinate; }

// Gives null when no problem is found, otherwise a phrase that follows the polygon's name in a
// message. Either winding is accepted, since only a change of turn direction is refused and the
// area is compared by its absolute value. The indices wrap, so n must not be 0.
const char* problemOf(const b2Vec2* points, size_t n)
{
    for (size_t i = 0; i < n; ++i) {
        if (!isBounded(points[i].x) || !isBounded(points[i].y)) return "has a point beyond 1e6 metres";
    }
    float area = 0;
    int turn = 0;
    for (size_t i = 0; i < n; ++i) {
        const b2Vec2& a = points[i];
        const b2Vec2& b = points[(i + 1) % n];
        const b2Vec2& c = points[(i + 2) % n];
        if ((b - a).Length() < kWeldDistance) return "has two points at the same place";
        const float corner = cross(a, b, c);
        const float scale = (b - a).Length() * (c - b).Length();
        // corner divided by scale is the sine of the turn, so 1e-6 is a tolerance on the angle
        // whatever the polygon's size. Nearly straight corners neither set the direction nor
        // contradict it.
        if (std::fabs(corner) > 1e-6f * scale) {
            const int sign = corner > 0 ? 1 : -1;
            if (turn != 0 && sign != turn) return "is not convex";
            turn = sign;
        }
        // Sums twice the signed area: the square (0,0), (2,0), (2,2), (0,2) adds 0 + 4 + 4 + 0 =
        // 8, an area of 4.
        area += a.x * b.y - a.y * b.x;
    }
    if (std::fabs(area) * 0.5f < kMinPolygonArea) return "has no area";
    return nullptr;
}

// Expects points that problemOf has passed, at most b2_maxPolygonVertices of them. Set builds a
// convex hull, so the vertex order of the shape may differ from the file's.
std::unique_ptr<b2Shape> polygonShape(const std::vector<b2Vec2>& points)
{
    auto shape = std::make_unique<b2PolygonShape>();
    shape->Set(points.data(), static_cast<int32>(points.size()));
    return shape;
}

}  // namespace

// What one name in the cache stands for. The shapes are in metres, while anchorPoint is kept as
// the file gives it, not divided by the ratio.
struct GB2ShapeCache::BodyDef {
    std::vector<FixtureDef> fixtures;
    CCPoint anchorPoint;
};

namespace {

using BodyDef = GB2ShapeCache::BodyDef;

void addFixture(BodyDef& body, const b2FixtureDef& settings, std::unique_ptr<b2Shape> shape)
{
    FixtureDef def;
    def.fixture = settings;
    def.shape = std::move(shape);
    // Taken from def.shape after the move; the shape parameter is null by now.
    def.fixture.shape = def.shape.get();
    body.fixtures.push_back(std::move(def));
}

// Polygons added before a failure stay in body, which is acceptable only because addShapesWithFile
// then discards everything it has read.
void readPolygons(CCDictionary* fixture, const std::string& where, float ratio, const b2FixtureDef& settings,
                  BodyDef& body, LoadError& error)
{
    CCArray* polygons = containerAt<CCArray>(fixture, "polygons", where, error, true);
    if (!polygons) return;
    for (unsigned int p = 0; p < polygons->count() && !error.failed(); ++p) {
        const std::string place = where + ", polygon " + std::to_string(p);
        auto* polygonData = dynamic_cast<CCArray*>(polygons->objectAtIndex(p));
        if (!polygonData) {
            error.set(place + " is not an array of points");
            return;
        }
        const int count = static_cast<int>(polygonData->count());
        if (count < 3 || count > kMaxFilePolygonVertices) {
            error.set(place + " has " + std::to_string(count) + " points; a polygon needs 3 to " +
                      std::to_string(kMaxFilePolygonVertices));
            return;
        }
        std::vector<b2Vec2> points;
        for (int i = 0; i < count; ++i) {
            auto* text = dynamic_cast<CCString*>(polygonData->objectAtIndex(static_cast<unsigned int>(i)));
            if (!text) {
                error.set(place + ", point " + std::to_string(i) + " is not a point {x,y}");
                return;
            }
            const CCPoint point = pointFromText(text, place + ", point " + std::to_string(i), error);
            // With a ratio of 32, the file point {64,16} becomes (2, 0.5) metres. A point that
            // failed to parse is added too, but the check after the loop returns before it is
            // used.
            points.emplace_back(point.x / ratio, point.y / ratio);
        }
        if (error.failed()) return;
        if (const char* problem = problemOf(points.data(), points.size())) {
            error.set(place + " " + problem);
            return;
        }
        addFixture(body, settings, polygonShape(points));
    }
}

void readCircle(CCDictionary* fixture, const std::string& where, float ratio, const b2FixtureDef& settings,
                BodyDef& body, LoadError& error)
{
    CCDictionary* circle = containerAt<CCDictionary>(fixture, "circle", where, error, true);
    if (!circle) return;
    const std::string place = where + ", circle";
    const float radius = readReal(circle, "radius", place, error);
    const CCPoint position = readPoint(circle, "position", place, error);
    if (error.failed()) return;
    if (!(radius > 0)) {
        error.set(place + ": the radius must be positive");
        return;
    }
    // The limit applies to the divided values, since a small ratio can push a modest file value
    // past it.
    if (!isBounded(radius / ratio) || !isBounded(position.x / ratio) || !isBounded(position.y / ratio)) {
        error.set(place + ": the radius or position is beyond 1e6 metres");
        return;
    }
    auto shape = std::make_unique<b2CircleShape>();
    shape->m_radius = radius / ratio;
    shape->m_p.Set(position.x / ratio, position.y / ratio);
    addFixture(body, settings, std::move(shape));
}

void readFixture(CCDictionary* fixture, const std::string& where, float ratio, BodyDef& body, LoadError& error)
{
    b2FixtureDef settings;
    // The casts keep the low 16 bits, so 65535 and -1 both give a mask with every bit set.
    settings.filter.categoryBits = static_cast<uint16>(readInteger(fixture, "filter_categoryBits", where, error));
    settings.filter.maskBits = static_cast<uint16>(readInteger(fixture, "filter_maskBits", where, error));
    settings.filter.groupIndex = static_cast<int16>(readInteger(fixture, "filter_groupIndex", where, error));
    settings.friction = readReal(fixture, "friction", where, error);
    settings.density = readReal(fixture, "density", where, error);
    settings.restitution = readReal(fixture, "restitution", where, error);
    settings.isSensor = readInteger(fixture, "isSensor", where, error) != 0;
    const CCString* type = textAt(fixture, "fixture_type", where, error);
    // The id is optional, and a value of another kind is passed over without an error. The pooled
    // text must not be changed through this pointer: equal ids share it, and the set is ordered by
    // it.
    if (auto* id = dynamic_cast<CCString*>(fixture->objectForKey("id"))) {
        settings.userData.pointer = const_cast<char*>(idPool().intern(id->getCString()));
    }
    // Must stay ahead of the next line: type is null when "fixture_type" is missing, and textAt
    // has set the error in that case.
    if (error.failed()) return;
    const std::string kind = type->getCString();
    if (kind == "POLYGON") {
        readPolygons(fixture, where, ratio, settings, body, error);
    } else if (kind == "CIRCLE") {
        readCircle(fixture, where, ratio, settings, body, error);
    }
}

std::unique_ptr<BodyDef> readBody(CCDictionary* bodyData, const std::string& where, float ratio, LoadError& error)
{
    auto body = std::make_unique<BodyDef>();
    body->anchorPoint = readPoint(bodyData, "anchorpoint", where, error);
    CCArray* fixtures = containerAt<CCArray>(bodyData, "fixtures", where, error, false);
    // A body without fixtures gives null with no error, so its name is not stored and an earlier
    // definition under that name remains.
    if (error.failed() || !fixtures || fixtures->count() == 0) return nullptr;
    for (unsigned int i = 0; i < fixtures->count() && !error.failed(); ++i) {
        const std::string place = where + ", fixture " + std::to_string(i);
        auto* fixture = dynamic_cast<CCDictionary*>(fixtures->objectAtIndex(i));
        if (!fixture) {
            error.set(place + " is not a dictionary");
            break;
        }
        readFixture(fixture, place, ratio, *body, error);
    }
    // Can be half read when error is set; the caller checks the error before anything reaches the
    // cache.
    return body;
}

}  // namespace

GB2ShapeCache* GB2ShapeCache::sharedGB2ShapeCache()
{
    static GB2ShapeCache* cache = new GB2ShapeCache();
    return cache;
}

bool GB2ShapeCache::addShapesWithFile(const std::string& path)
{
    auto* root = dynamic_cast<CCDictionary*>(CCPlistReader::readFile(path));
    LoadError error;
    if (!root) error.set("the file is missing or is not a property list with a dictionary at its root");
    CCDictionary* metadata = root ? containerAt<CCDictionary>(root, "metadata", "root", error, true) : nullptr;
    const float ratio = metadata ? readReal(metadata, "ptm_ratio", "metadata", error) : 0.0f;
    // Has to hold before any body is read, because the ratio divides every shape coordinate.
    if (!error.failed() && !(ratio > 0)) error.set("metadata: \"ptm_ratio\" must be positive");
    // A null root has already set an error, so root is valid whenever it is used here.
    CCDictionary* bodies = error.failed() ? nullptr : containerAt<CCDictionary>(root, "bodies", "root", error, false);

    std::map<std::string, std::unique_ptr<BodyDef>> loaded;
    if (bodies) {
        for (const CCDictionary::Element& element : bodies->elements()) {
            if (error.failed()) break;
            const std::string where = "body \"" + element.strKey + "\"";
            auto* bodyData = dynamic_cast<CCDictionary*>(element.object);
            if (!bodyData) {
                error.set(where + " is not a dictionary");
                break;
            }
            if (auto body = readBody(bodyData, where, ratio, error)) loaded[element.strKey] = std::move(body);
        }
    }
    if (error.failed()) {
        CCLog("GB2ShapeCache::addShapesWithFile: %s: %s; nothing loaded", path.c_str(), error.message().c_str());
        return false;
    }
    // Holds the ratio of the last file loaded successfully; shapes from earlier files stay in
    // metres worked out with their own ratio.
    m_ptmRatio = ratio;
    if (!bodies) CCLog("GB2ShapeCache::addShapesWithFile: %s has no \"bodies\"; nothing loaded", path.c_str());
    // A name that is already cached gets the new definition, and the old one is freed.
    for (auto& entry : loaded) shapeObjects[entry.first] = std::move(entry.second);
    return true;
}

void GB2ShapeCache::addFixturesToBody(b2Body* body, const std::string& name)
{
    auto pos = shapeObjects.find(name);
    if (pos == shapeObjects.end()) {
        ccAssertFailed("pos != shapeObjects.end()", __FILE__, __LINE__, __func__, ("shape '" + name + "'").c_str());
    }
    if (!body) return;
    // CreateFixture clones the shape, so one definition can serve many bodies, and their fixtures
    // outlive a reset or a replaced entry.
    for (const FixtureDef& def : pos->second->fixtures) body->CreateFixture(&def.fixture);
}

CCPoint GB2ShapeCache::anchorPointForShape(const std::string& name)
{
    auto pos = shapeObjects.find(name);
    if (pos == shapeObjects.end()) {
        ccAssertFailed("pos != shapeObjects.end()", __FILE__, __LINE__, __func__, ("shape '" + name + "'").c_str());
    }
    return pos->second->anchorPoint;
}

void GB2ShapeCache::reset()
{
    // The id pool is left alone, so fixtures already created still carry readable ids.
    shapeObjects.clear();
}

const char* GB2ShapeCache::polygonProblem(const b2Vec2* points, int count)
{
    // Null points give the same answer as too few, and problemOf never sees a count below 3.
    return points && count >= 3 ? problemOf(points, static_cast<size_t>(count)) : "has fewer than 3 points";
}

const char* GB2ShapeCache::fixtureId(b2Fixture* fixture)
{
    if (!fixture) return nullptr;
    const void* pointer = fixture->GetUserData().pointer;
    // User data may hold a pointer that did not come from the pool. Its address is looked up
    // without reading through it, and only a pooled one is returned as text.
    if (!pointer || idPool().addresses.count(pointer) == 0) return nullptr;
    return static_cast<const char*>(pointer);
}

}  // namespace gbox2d
