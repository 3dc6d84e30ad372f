/*
 * Plays a recorded finger drag against a scene built in Lua and checks where the crates come to
 * rest. The replay text is parsed into events, each is queued on its own frame and dispatched to
 * the forwarder, which passes it to the script handler; the world then advances one step. Lua
 * globals, read back as text through eval, supply the crate positions and landing counts.
 */
#include <sstream>

#include "CCDirector.h"
#include "CCNode.h"
#include "CCTouch.h"
#include "CCTouchDispatcher.h"
#include "CCTouchInput.h"
#include "PhysicsTestFixture.h"

using namespace gbox2d;

namespace {

// Hands the touches the dispatcher gives it to the engine's script touch handler, as a game's touch layer does.
class TouchForwarder : public CCNode {
public:
    // A nonzero answer from the script claims the touch; without a claim a targeted delegate gets
    // no moves and no end.
    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override { return forward(kCCTouchBegan, touch, event) != 0; }
    void ccTouchMoved(CCTouch* touch, CCEvent* event) override { forward(kCCTouchMoved, touch, event); }
    void ccTouchEnded(CCTouch* touch, CCEvent* event) override { forward(kCCTouchEnded, touch, event); }
    void ccTouchCancelled(CCTouch* touch, CCEvent* event) override { forward(kCCTouchCancelled, touch, event); }

private:
    int forward(int type, CCTouch* touch, CCEvent* event)
    {
        return GB2Engine::sharedInstance()->callScriptHandlerTouch(type, touch, event);
    }
};

// The finger lands on the middle crate (at x = 8 m, 256 points) once the crates rest, drags it up and to the right,
// holds it there, and lets go; the crate falls back and lands a second time.
const char* const kReplay = R"(# frame phase id x y (GL points)
90 began 1 256 48
100 moved 1 300 120
110 moved 1 360 200
120 moved 1 420 260
180 ended 1 420 260
)";

}  // namespace

TEST_F(PhysicsTest, ScriptBuildsASceneAndReplayedTouchesDragABody)
{
    run("dofile('" + testDataPath("physics/scene.lua") + "')");

    std::vector<InputEvent> events;
    std::istringstream lines(kReplay);
    for (std::string line; std::getline(lines, line);) {
        InputEvent event;
        if (CCTouchInput::parseInputLine(line, &event)) events.push_back(event);
    }
    // The heading line of the replay does not parse and drops out, which leaves its five events.
    ASSERT_EQ(5u, events.size());

    auto* forwarder = new TouchForwarder();
    CCTouchDispatcher* dispatcher = CCDirector::sharedDirector()->getTouchDispatcher();
    CCTouchInput* input = CCDirector::sharedDirector()->getTouchInput();
    dispatcher->addTargetedDelegate(forwarder, 0, true);
    float heldY = 0;
    int landingsBeforeRelease = 0;
    // The last event falls on frame 180, so 140 further frames let the crate fall and land.
    for (int frame = 0; frame <= 320; ++frame) {
        for (const InputEvent& event : events) {
            if (event.frame == frame) input->queueTouchGL(event.phase, event.id, event.x, event.y);
        }
        // Dispatching before the step lets a touch act on the simulation of its own frame.
        input->dispatchQueued(dispatcher);
        step(1);
        // Frame 179 is the last one before the release, and the finger has been still since frame
        // 120.
        if (frame == 179) {
            heldY = std::stof(eval("crates[2]:physicsPosition().y"));
            landingsBeforeRelease = std::stoi(eval("landings[2]"));
        }
    }
    dispatcher->removeDelegate(forwarder);
    forwarder->release();

    EXPECT_EQ("2", eval("dragged"));
    // 260 points at 32 per metre are 8.125 m.
    EXPECT_NEAR(260.0f / 32.0f, heldY, 0.3f) << "the held crate hangs at the finger";
    EXPECT_NEAR(420.0f / 32.0f, std::stof(eval("crates[2]:physicsPosition().x")), 1.0f);
    EXPECT_NEAR(1.0f, std::stof(eval("crates[2]:physicsPosition().y")), 0.05f) << "released, it lands again";
    EXPECT_NEAR(1.0f, std::stof(eval("crates[1]:physicsPosition().y")), 0.05f) << "the others stay put";
    EXPECT_EQ("true true", eval("tostring(landings[1] > 0) .. ' ' .. tostring(landings[3] > 0)"));
    EXPECT_GT(landingsBeforeRelease, 0);
    EXPECT_GT(std::stoi(eval("landings[2]")), landingsBeforeRelease);
    // A joint that held the crate during the drag must be gone after the release.
    EXPECT_EQ(0, engine->getWorld()->GetJointCount());
    for (const std::string& line : log.lines()) EXPECT_EQ(std::string::npos, line.find("LUA ERROR")) << line;
}
