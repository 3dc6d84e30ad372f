/*
 * Makes joints from script definitions and translates springs between frequency with damping ratio
 * and stiffness with damping. createJoint first proves the definition's script type, then checks
 * its values, and only then converts it and passes it to the world. The setters and getters store
 * nothing of their own: they work the spring out from the live joint each time. A setter therefore
 * reads the current pair, replaces one half and writes both stiffness and damping back.
 */
#include "sources/physics/GBox2D/LuaBox2DClassicScript.h"

#include <cfloat>
#include <cmath>

#include <tolua++.h>

#include "CCLuaStack.h"

namespace gb2script {

// The type set here is what leads createJoint to its rope branch. The anchors start one metre to
// either side of the body origins.
b2RopeJointDef::b2RopeJointDef()
{
    type = e_ropeJoint;
    localAnchorA.Set(-1.0f, 0.0f);
    localAnchorB.Set(1.0f, 0.0f);
}

namespace {

using StiffnessFunction = void (*)(float&, float&, float, float, const b2Body*, const b2Body*);

// The classic pair, passed around together because stiffness and damping each depend on the
// frequency.
struct Spring {
    float frequencyHz;
    float dampingRatio;
};

// Does not return, so the code after a failed check may rely on the checked value.
[[noreturn]] void fail(lua_State* L, const char* reason)
{
    CCLuaStack::raiseCallError(L, "CreateJoint", reason);
}

// The mass (or rotational inertia) a soft joint's spring acts on, as b2LinearStiffness and b2AngularStiffness take it.
float sharedMass(float a, float b)
{
    // Masses 2 and 6 give 12 / 8 = 1.5. A body without mass, such as a static one, leaves the
    // other's value alone, and two of them give 0.
    if (a > 0.0f && b > 0.0f) return a * b / (a + b);
    return a > 0.0f ? a : b;
}

float linearMass(b2Joint* joint)
{
    return sharedMass(joint->GetBodyA()->GetMass(), joint->GetBodyB()->GetMass());
}

float angularMass(b2Joint* joint)
{
    return sharedMass(joint->GetBodyA()->GetInertia(), joint->GetBodyB()->GetInertia());
}

// The inverse of the stiffness functions: stiffness = m w^2 and damping = 2 m ratio w, with w = 2 pi hz.
Spring springOf(float stiffness, float damping, float mass)
{
    // Without stiffness or mass there is no oscillation, and the divisions below would be by 0.
    // The negated tests also catch NaN.
    if (!(stiffness > 0.0f) || !(mass > 0.0f)) return {0.0f, 0.0f};
    // Stiffness 800 on mass 2 gives omega 20, about 3.18 Hz; damping 16 is then 16 / (2 * 2 * 20),
    // a ratio of 0.2.
    const float omega = std::sqrt(stiffness / mass);
    return {omega / (2.0f * b2_pi), damping / (2.0f * mass * omega)};
}

// Writes both values, computed from the masses the joint's bodies have now. A frequency of 0 makes
// both 0, whatever the ratio.
template <class Joint>
void setSpring(Joint* joint, Spring spring, StiffnessFunction stiffnessOf)
{
    float stiffness = 0.0f;
    float damping = 0.0f;
    stiffnessOf(stiffness, damping, spring.frequencyHz, spring.dampingRatio, joint->GetBodyA(), joint->GetBodyB());
    joint->SetStiffness(stiffness);
    joint->SetDamping(damping);
}

// Definitions the new way set stiffness or damping; the classic fields are then left alone.
template <class Def>
bool setTheClassicWay(const Def& def)
{
    return def.stiffness == 0.0f && def.damping == 0.0f;
}

// Needs bodyA and bodyB already set in the definition, because the stiffness depends on their
// masses.
template <class Def>
void convertSpring(Def& def, float frequencyHz, float dampingRatio, StiffnessFunction stiffnessOf)
{
    stiffnessOf(def.stiffness, def.damping, frequencyHz, dampingRatio, def.bodyA, def.bodyB);
}

// Copies the Box2D part of the definition and settles its length limits. A definition with its own
// stiffness keeps the limits it came with.
b2DistanceJointDef distanceDef(const DistanceJointDefClassic& classic)
{
    b2DistanceJointDef def = classic;
    if (setTheClassicWay(def) && classic.frequencyHz > 0.0f) {
        convertSpring(def, classic.frequencyHz, classic.dampingRatio, b2LinearStiffness);
        def.minLength = 0.0f;
        def.maxLength = FLT_MAX;
    } else if (def.stiffness == 0.0f && def.minLength == 0.0f && def.maxLength == FLT_MAX) {
        // Minimum 0 and maximum FLT_MAX are the defaults, so only a definition with untouched
        // limits becomes a rod; limits a script did set are kept.
        def.minLength = def.length;
        def.maxLength = def.length;
    }
    return def;
}

// The same conversion for joints without length limits. The copy drops the two classic fields,
// which are read from the original.
template <class Def, class Classic>
Def softDef(const Classic& classic, StiffnessFunction stiffnessOf)
{
    Def def = classic;
    if (setTheClassicWay(def)) convertSpring(def, classic.frequencyHz, classic.dampingRatio, stiffnessOf);
    return def;
}

b2DistanceJointDef ropeDef(const b2RopeJointDef& rope)
{
    b2DistanceJointDef def;
    def.bodyA = rope.bodyA;
    def.bodyB = rope.bodyB;
    def.collideConnected = rope.collideConnected;
    def.userData = rope.userData;
    def.localAnchorA = rope.localAnchorA;
    def.localAnchorB = rope.localAnchorB;
    // Keeps the length above 0: a rope with maxLength 0 gets b2_linearSlop.
    def.length = b2Max(rope.maxLength, b2_linearSlop);
    def.minLength = 0.0f;
    def.maxLength = def.length;
    return def;
}

// The script type each joint type's definition has; joint types without one (unknown, motor) are not made.
const char* scriptTypeOf(b2JointType type)
{
    switch (type) {
    case e_revoluteJoint: return "b2RevoluteJointDef";
    case e_prismaticJoint: return "b2PrismaticJointDef";
    case e_distanceJoint: return "DistanceJointDefClassic";
    case e_pulleyJoint: return "b2PulleyJointDef";
    case e_mouseJoint: return "MouseJointDefClassic";
    case e_gearJoint: return "b2GearJointDef";
    case e_wheelJoint: return "WheelJointDefClassic";
    case e_weldJoint: return "WeldJointDefClassic";
    case e_frictionJoint: return "b2FrictionJointDef";
    case e_ropeJoint: return "b2RopeJointDef";
    default: return nullptr;
    }
}

// A null joint fails here too, so a gear definition with joint1 or joint2 left out is refused.
bool gearable(b2Joint* joint)
{
    return joint && (joint->GetType() == e_revoluteJoint || joint->GetType() == e_prismaticJoint) &&
           joint->GetBodyB()->GetType() == b2_dynamicBody;
}

// Box2D checks these by stopping the program; a script gets an error instead.
void checkDefinition(lua_State* L, const b2JointDef* def)
{
    if (def->bodyA == def->bodyB) fail(L, "a joint needs two different bodies");
    if (def->type == e_gearJoint) {
        const auto* gear = static_cast<const b2GearJointDef*>(def);
        if (!gearable(gear->joint1) || !gearable(gear->joint2)) {
            fail(L, "a gear joint needs joint1 and joint2, revolute or prismatic, each with a dynamic bodyB");
        }
    } else if (def->type == e_pulleyJoint && !(static_cast<const b2PulleyJointDef*>(def)->ratio > b2_epsilon)) {
        // The negated comparison also sends a NaN ratio here.
        fail(L, "a pulley joint needs a ratio above 0");
    } else if (def->type == e_prismaticJoint) {
        const auto* prismatic = static_cast<const b2PrismaticJointDef*>(def);
        // Equal limits pass; a NaN in either limit fails.
        if (!(prismatic->lowerTranslation <= prismatic->upperTranslation)) {
            fail(L, "the lower translation is above the upper one");
        }
    }
}

}  // namespace

b2Joint* createJoint(b2World* world, lua_State* L, int index, const b2JointDef* def)
{
    const char* scriptType = scriptTypeOf(def->type);
    tolua_Error error;
    // The type field alone does not prove what object the script passed. This check makes the
    // static_casts in checkDefinition and in the switch below valid, so it has to come first.
    if (!scriptType || !tolua_isusertype(L, index, scriptType, 0, &error)) {
        fail(L, "the definition is not one of the joint definitions");
    }
    checkDefinition(L, def);
    switch (def->type) {
    case e_distanceJoint: {
        // The converted definition may live on the stack, since Box2D reads it only during
        // CreateJoint.
        const b2DistanceJointDef made = distanceDef(*static_cast<const DistanceJointDefClassic*>(def));
        return world->CreateJoint(&made);
    }
    case e_ropeJoint: {
        const b2DistanceJointDef made = ropeDef(*static_cast<const b2RopeJointDef*>(def));
        return world->CreateJoint(&made);
    }
    case e_mouseJoint: {
        const auto made =
            softDef<b2MouseJointDef>(*static_cast<const MouseJointDefClassic*>(def), b2LinearStiffness);
        return world->CreateJoint(&made);
    }
    case e_weldJoint: {
        const auto made = softDef<b2WeldJointDef>(*static_cast<const WeldJointDefClassic*>(def), b2AngularStiffness);
        return world->CreateJoint(&made);
    }
    case e_wheelJoint: {
        const auto made =
            softDef<b2WheelJointDef>(*static_cast<const WheelJointDefClassic*>(def), b2LinearStiffness);
        return world->CreateJoint(&made);
    }
    default:
        // Revolute, prismatic, pulley, gear and friction definitions have no classic fields and go
        // to Box2D unchanged.
        return world->CreateJoint(def);
    }
}

namespace {

Spring springOf(b2DistanceJoint* joint)
{
    return springOf(joint->GetStiffness(), joint->GetDamping(), linearMass(joint));
}

// A classic distance joint is a spring without limits, or rigid at its length when its frequency is 0.
void setDistanceSpring(b2DistanceJoint* joint, Spring spring)
{
    setSpring(joint, spring, b2LinearStiffness);
    if (spring.frequencyHz > 0.0f) {
        joint->SetMaxLength(FLT_MAX);
        joint->SetMinLength(0.0f);
    } else {
        // Equal limits hold the bodies at the joint's length. The stiffness and damping written
        // above are both 0 here.
        joint->SetMaxLength(joint->GetLength());
        joint->SetMinLength(joint->GetLength());
    }
}

Spring springOf(b2MouseJoint* joint) { return springOf(joint->GetStiffness(), joint->GetDamping(), linearMass(joint)); }
// A weld joint's spring resists rotation, so it is measured against the rotational inertia instead
// of the mass.
Spring springOf(b2WeldJoint* joint) { return springOf(joint->GetStiffness(), joint->GetDamping(), angularMass(joint)); }
Spring springOf(b2WheelJoint* joint) { return springOf(joint->GetStiffness(), joint->GetDamping(), linearMass(joint)); }

// The classic setters change one of the pair and keep the other as the joint has it now.
template <class Joint>
void setFrequency(Joint* joint, float hz, StiffnessFunction stiffnessOf)
{
    // On a joint whose frequency is 0 the ratio reads as 0, so a ratio has to be set after the
    // frequency.
    setSpring(joint, {hz, springOf(joint).dampingRatio}, stiffnessOf);
}

// With a frequency of 0 the damping comes out as 0 and the ratio is not kept.
template <class Joint>
void setDampingRatio(Joint* joint, float ratio, StiffnessFunction stiffnessOf)
{
    setSpring(joint, {springOf(joint).frequencyHz, ratio}, stiffnessOf);
}

}  // namespace

// Distance joints need their own setter, because passing between 0 and a positive frequency also
// changes the length limits.
void SetFrequency(b2DistanceJoint* self, float hz) { setDistanceSpring(self, {hz, springOf(self).dampingRatio}); }
float GetFrequency(b2DistanceJoint* self) { return springOf(self).frequencyHz; }
void SetDampingRatio(b2DistanceJoint* self, float ratio)
{
    setDistanceSpring(self, {springOf(self).frequencyHz, ratio});
}
float GetDampingRatio(b2DistanceJoint* self) { return springOf(self).dampingRatio; }

void SetFrequency(b2MouseJoint* self, float hz) { setFrequency(self, hz, b2LinearStiffness); }
float GetFrequency(b2MouseJoint* self) { return springOf(self).frequencyHz; }
void SetDampingRatio(b2MouseJoint* self, float ratio) { setDampingRatio(self, ratio, b2LinearStiffness); }
float GetDampingRatio(b2MouseJoint* self) { return springOf(self).dampingRatio; }

void SetFrequency(b2WeldJoint* self, float hz) { setFrequency(self, hz, b2AngularStiffness); }
float GetFrequency(b2WeldJoint* self) { return springOf(self).frequencyHz; }
void SetDampingRatio(b2WeldJoint* self, float ratio) { setDampingRatio(self, ratio, b2AngularStiffness); }
float GetDampingRatio(b2WeldJoint* self) { return springOf(self).dampingRatio; }

void SetSpringFrequencyHz(b2WheelJoint* self, float hz) { setFrequency(self, hz, b2LinearStiffness); }
float GetSpringFrequencyHz(b2WheelJoint* self) { return springOf(self).frequencyHz; }
void SetSpringDampingRatio(b2WheelJoint* self, float ratio) { setDampingRatio(self, ratio, b2LinearStiffness); }
float GetSpringDampingRatio(b2WheelJoint* self) { return springOf(self).dampingRatio; }

// A rope counts as taut slightly early: with a slop of 0.005, a rope of 3 m reports its upper
// limit from 2.995 m. The other states of the enum are not returned.
b2LimitState GetLimitState(b2RopeJoint* self)
{
    return self->GetCurrentLength() >= self->GetMaxLength() - b2_linearSlop ? e_atUpperLimit : e_inactiveLimit;
}

}  // namespace gb2script
