#ifndef QV_GBOX2D_GB2SPRITEPRKIT_H
#define QV_GBOX2D_GB2SPRITEPRKIT_H

#include <box2d/b2_math.h>

#include "sources/plugin/PRKit/PRFilledPolygon.h"

class CCParticleSystem;
class CCTexture2D;
class b2Body;
class b2Fixture;
class b2World;

namespace gbox2d {

// A textured polygon bound to a Box2D body, with the state that slicing it along a swipe needs
// (GB2RayCastCallbackPRKit records where the swipe enters and leaves; scripts cut the piece in two).
//
// The polygon is the body's first fixture, which must be a polygon: its vertices (metres, body-local) times the ratio
// are the outline in node points, so the node placed at the body's position (times the ratio) and turned by -angle
// covers the body. The body's user data is the sprite; a body is only taken for a sprite when it belongs to a live
// one (spriteForBody), so user data of any other kind is never misread.
//
// The sprite does not own its body. It forgets the body when the body is destroyed through world:DestroyBody from
// scripts or with the engine's world (deleteWorld); a body destroyed any other way must be taken away with
// setBody(nullptr) first.
//
// Times are milliseconds of the wall clock (millisecondNow), as doubles: they do not fit 32 bits.
class GB2SpritePRKit : public PRFilledPolygon {
public:
    // An empty node without texture or body.
    static GB2SpritePRKit* create();
    // The texture from the engine's texture cache. Null unless the body's first fixture is a polygon.
    static GB2SpritePRKit* create(const char* file, b2Body* body, bool original, float ratio);
    static GB2SpritePRKit* create(CCTexture2D* texture, b2Body* body, bool original, float ratio);
    GB2SpritePRKit();
    ~GB2SpritePRKit() override;
    bool init() override;
    bool initWithFileBodyOriginal(const char* file, b2Body* body, bool original, float ratio);
    bool initWithTextureBodyOriginal(CCTexture2D* texture, b2Body* body, bool original, float ratio);

    // A dynamic body at position (metres) and angle rotation whose one fixture is the polygon of the first count
    // vertices: a sensor with category, mask and group 0, so it collides with nothing until activateCollisions.
    // Null, with a log line, without a world, inside the world step, or unless the vertices make a polygon of 3 to
    // b2_maxPolygonVertices points (the caller vouches that the array holds count vertices).
    static b2Body* createBodyForWorld(b2World* world, const b2Vec2& position, float rotation, const b2Vec2* vertices,
                                      int count, float density, float friction, float restitution);
    // The same with the vertices as "x1,y1|x2,y2|..." text (the first count of them).
    static b2Body* createBody(b2World* world, const b2Vec2& position, float rotation, const char* vertices, int count,
                              float density, float friction, float restitution);

    // The sprite whose body this is, or null.
    static GB2SpritePRKit* spriteForBody(b2Body* body);
    // The body is being destroyed: the sprite that has it lets it go.
    static void forgetBody(b2Body* body);
    // The world is being destroyed: every sprite with a body in it lets the body go.
    static void forgetWorld(b2World* world);
    // Seconds x 1000 + microseconds / 1000 of the wall clock.
    static double millisecondNow();

    // Category and mask bits of the body's first fixture both become bits (group kept), and it stops being a sensor
    // so that it really collides; deactivate makes both bits 0. Nothing without a body or fixture.
    void activateCollisions(unsigned short bits);
    void deactivateCollisions();
    // The node's position, and the body's to position / ratio keeping its angle (not inside the world step).
    void setPosition(const CCPoint& position) override;

    virtual float getPtmRatio() const { return m_ptmRatio; }
    virtual void setPtmRatio(float ratio);
    virtual b2Body* getBody() const { return m_body; }
    // Takes body (its user data becomes this sprite); refused with a log line for a body that belongs to a GB2Node.
    virtual void setBody(b2Body* body);
    virtual bool getOriginal() const { return m_original; }
    virtual void setOriginal(bool original) { m_original = original; }
    virtual b2Vec2 getCentroid() const { return m_centroid; }
    virtual void setCentroid(const b2Vec2& centroid) { m_centroid = centroid; }
    virtual bool getSliceEntered() const { return m_sliceEntered; }
    virtual void setSliceEntered(bool entered) { m_sliceEntered = entered; }
    virtual bool getSliceExited() const { return m_sliceExited; }
    virtual void setSliceExited(bool exited) { m_sliceExited = exited; }
    virtual b2Vec2 getEntryPoint() const { return m_entryPoint; }
    virtual void setEntryPoint(const b2Vec2& point) { m_entryPoint = point; }
    virtual b2Vec2 getExitPoint() const { return m_exitPoint; }
    virtual void setExitPoint(const b2Vec2& point) { m_exitPoint = point; }
    virtual double getSliceEntryTime() const { return m_sliceEntryTime; }
    virtual void setSliceEntryTime(double time) { m_sliceEntryTime = time; }
    virtual CCParticleSystem* getSplurt() const { return m_splurt; }
    virtual void setSplurt(CCParticleSystem* splurt) { m_splurt = splurt; }

private:
    b2Fixture* firstFixture() const;

    float m_ptmRatio = 32.0f;
    b2Body* m_body = nullptr;
    bool m_original = false;
    b2Vec2 m_centroid{0.0f, 0.0f};
    bool m_sliceEntered = false;
    bool m_sliceExited = false;
    b2Vec2 m_entryPoint{0.0f, 0.0f};
    b2Vec2 m_exitPoint{0.0f, 0.0f};
    double m_sliceEntryTime = 0.0;
    CCParticleSystem* m_splurt = nullptr;  // not owned
};

}  // namespace gbox2d

#endif
