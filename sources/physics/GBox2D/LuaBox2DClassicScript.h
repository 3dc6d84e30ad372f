#ifndef QV_GBOX2D_LUABOX2DCLASSICSCRIPT_H
#define QV_GBOX2D_LUABOX2DCLASSICSCRIPT_H

// The classic joint interface on top of this Box2D, for LuaBox2D.pkg: soft joints set by a frequency (Hz) and a
// damping ratio, rope joints, and the joint creation that turns both into what this Box2D has.
//
// Scripts make the soft joint definitions as b2DistanceJointDef, b2MouseJointDef, b2WeldJointDef and b2WheelJointDef;
// these are the types below, Box2D's definitions with the two classic fields and their classic defaults. When a
// definition reaches CreateJoint with stiffness and damping both 0 (not set the new way), its frequency and damping
// ratio become them: b2LinearStiffness for distance, mouse and wheel joints, b2AngularStiffness for weld joints. A
// distance joint keeps its classic shape: a spring (frequency above 0) has no length limits, and a joint without
// stiffness whose limits were never set is a rigid rod of its length.
//
// A rope is a distance joint with minimum length 0, maximum the rope's length and no stiffness; Box2D reports it as a
// distance joint. The classic getters read the frequency and ratio back from the joint's stiffness and damping and
// the bodies' current masses; a frequency of 0 reads a ratio of 0.

#include <box2d/box2d.h>
#include <lua.hpp>

namespace gb2script {

struct DistanceJointDefClassic : b2DistanceJointDef {
    float frequencyHz = 0.0f;
    float dampingRatio = 0.0f;
};

struct MouseJointDefClassic : b2MouseJointDef {
    float frequencyHz = 5.0f;
    float dampingRatio = 0.7f;
};

struct WeldJointDefClassic : b2WeldJointDef {
    float frequencyHz = 0.0f;
    float dampingRatio = 0.0f;
};

struct WheelJointDefClassic : b2WheelJointDef {
    float frequencyHz = 2.0f;
    float dampingRatio = 0.7f;
};

struct b2RopeJointDef : b2JointDef {
    b2RopeJointDef();

    b2Vec2 localAnchorA;
    b2Vec2 localAnchorB;
    float maxLength = 0.0f;
};

enum b2LimitState { e_inactiveLimit, e_atLowerLimit, e_atUpperLimit, e_equalLimits };

// What a rope joint made by CreateJoint is seen as: the distance joint it is, with the rope's limit state.
class b2RopeJoint : public b2DistanceJoint {
public:
    b2RopeJoint() = delete;
};

// CreateJoint for any definition a script made: the definition at stack index `index` must be of the script type
// its joint type names (a script error otherwise, as for definitions Box2D would refuse by stopping the program).
b2Joint* createJoint(b2World* world, lua_State* L, int index, const b2JointDef* def);

void SetFrequency(b2DistanceJoint* self, float hz);
float GetFrequency(b2DistanceJoint* self);
void SetDampingRatio(b2DistanceJoint* self, float ratio);
float GetDampingRatio(b2DistanceJoint* self);
void SetFrequency(b2MouseJoint* self, float hz);
float GetFrequency(b2MouseJoint* self);
void SetDampingRatio(b2MouseJoint* self, float ratio);
float GetDampingRatio(b2MouseJoint* self);
void SetFrequency(b2WeldJoint* self, float hz);
float GetFrequency(b2WeldJoint* self);
void SetDampingRatio(b2WeldJoint* self, float ratio);
float GetDampingRatio(b2WeldJoint* self);
void SetSpringFrequencyHz(b2WheelJoint* self, float hz);
float GetSpringFrequencyHz(b2WheelJoint* self);
void SetSpringDampingRatio(b2WheelJoint* self, float ratio);
float GetSpringDampingRatio(b2WheelJoint* self);
b2LimitState GetLimitState(b2RopeJoint* self);

}  // namespace gb2script

#endif
