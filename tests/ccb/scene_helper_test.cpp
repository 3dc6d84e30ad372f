/*
 * Tests the helper that opens a scene file with a loader for its root class, the base class for
 * screens, and the marker action for timelines. ProbeScreenLoader makes ProbeScreen nodes; openCCB
 * uses it for the class name it is given, and the screen then runs sequences through the animation
 * manager that came with the read. The marker test needs no scene file and steps its action by
 * hand.
 */
#include <gtest/gtest.h>

#include <string>

#include "CCArray.h"
#include "CCBAnimationManager.h"
#include "CCBReader.h"
#include "CCNodeLoader.h"
#include "CCNodeLoaderLibrary.h"
#include "GLTestContext.h"
#include "TestDataSearchPath.h"
#include "TestSupport.h"
#include "ccb/CCBHelper.h"
#include "ccb/CCBLoader.h"
#include "ccb/CCBTimeLineAction.h"
#include "ccb/CUIBaseDelegate.h"

namespace {

class SceneHelperTest : public GLTest {
    TestDataSearchPath m_data;

protected:
    // The loader cache is emptied while the GL fixture is still up, so the base call stays last.
    void TearDown() override
    {
        CCBLoader::cleanCache();
        GLTest::TearDown();
    }
    LogCapture log;
};

// A screen class of the kind game code writes: it resolves nothing and records the sequences it hears end.
class ProbeScreen : public CUIBaseDelegate {
public:
    static ProbeScreen* create()
    {
        return ccCreate<ProbeScreen>([](ProbeScreen* screen) { return screen->init(); });
    }
    // Null here and false below tell the reader that this screen claims no selectors and no member
    // variables.
    SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
    SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject*, const char*) override { return nullptr; }
    bool onAssignCCBMemberVariable(CCObject*, const char*, CCNode*) override { return false; }
    void onNodeLoaded(CCNode*, CCNodeLoader*) override {}
    void completedAnimationSequenceNamed(const char* name) override { completed += name; }
    CCBAnimationManager* manager() { return animationManager(); }

    std::string completed;
};

class ProbeScreenLoader : public CCNodeLoader {
public:
    CCNode* createCCNode(CCNode*, CCBReader*) override { return ProbeScreen::create(); }
};

TEST_F(SceneHelperTest, OpenReadsAFileWithAnOptionalLoaderForItsRootClass)
{
    CCBAnimationManager* manager = nullptr;
    EXPECT_EQ(CCBHelper::openCCB("ccb/screen.scene", "MyScreen", nullptr, nullptr, &manager), nullptr)
        << "a class name without a loader registers nothing";
    // autorelease hands the reference from new to the pool, so the loader lasts through both calls
    // below and needs no release here.
    ProbeScreenLoader* loader = new ProbeScreenLoader();
    loader->autorelease();
    EXPECT_EQ(CCBHelper::openCCB("ccb/screen.scene", nullptr, loader), nullptr) << "nor a loader without a name";

    CCNode* root = CCBHelper::openCCB("ccb/screen.scene", "MyScreen", loader, nullptr, &manager);
    ASSERT_NE(dynamic_cast<ProbeScreen*>(root), nullptr) << log.joined();
    EXPECT_EQ(root->getTag(), 5);
    EXPECT_EQ(manager, root->getUserObject());
    EXPECT_EQ(manager->getSequenceId("show"), 0);

    // Cleared first, or the pointer left by the good read would make the check below pass by
    // itself.
    manager = nullptr;
    EXPECT_EQ(CCBHelper::openCCB("ccb/no-such.scene", nullptr, nullptr, nullptr, &manager), nullptr);
    ASSERT_NE(manager, nullptr) << "a failed read still hands out its (empty) manager";
    EXPECT_EQ(manager->getSequences()->count(), 0u);
}

TEST_F(SceneHelperTest, OpenKnowsTheGameClassesInNestedFilesOnly)
{
    EXPECT_NE(CCBHelper::openCCB("ccb/nested.scene", nullptr, nullptr), nullptr) << log.joined();
    EXPECT_EQ(CCBHelper::openCCB("ccb/row.scene", nullptr, nullptr), nullptr) << "its own root uses stock classes";
}

TEST_F(SceneHelperTest, AScreenRunsItsSequencesThroughTheManagerItWasReadWith)
{
    // A screen made without a file has no manager, so both calls must do no more than log.
    ProbeScreen* bare = ProbeScreen::create();
    bare->runAnimationsForSequenceNamed("show");
    bare->runAnimationsForSequenceNamedTweenDuration("show", 0.5f);
    EXPECT_TRUE(log.contains("no animation manager"));

    ProbeScreenLoader* loader = new ProbeScreenLoader();
    loader->autorelease();
    ProbeScreen* screen = static_cast<ProbeScreen*>(CCBHelper::openCCB("ccb/screen.scene", "MyScreen", loader));
    ASSERT_NE(screen, nullptr);
    screen->runAnimationsForSequenceNamedTweenDuration("show", 0.25f);
    CCBAnimationManager* manager = screen->manager();
    ASSERT_EQ(manager, screen->getUserObject());
    // The screen is also the manager's listener, through its delegate base; that is how it hears a
    // sequence end.
    EXPECT_EQ(manager->getDelegate(), static_cast<CCBAnimationManagerDelegate*>(screen));
    EXPECT_STREQ(manager->getRunningSequenceName(), "show");
}

TEST_F(SceneHelperTest, ATimelineMarkerWaitsItsDurationAndChangesNothing)
{
    CCNode* node = CCNode::create();
    node->setPosition(CCPoint(3, 4));
    CCBTimeLineAction* marker = CCBTimeLineAction::create(1.5f, "intro");
    marker->startWithTarget(node);
    // The first step only starts the clock, as cocos2d-x intervals do; 1.0 + 0.5 then reaches 1.5.
    // These values are exact in binary floating point, so rounding cannot decide isDone().
    marker->step(0);
    marker->step(1.0f);
    EXPECT_FALSE(marker->isDone());
    marker->step(0.5f);
    EXPECT_TRUE(marker->isDone());
    EXPECT_EQ(node->getPosition().x, 3);
    EXPECT_EQ(node->getPosition().y, 4);
    EXPECT_EQ(node->getScaleX(), 1);

    // copy() returns a reference the caller owns, hence the release below. Duration and name must
    // both carry over.
    CCBTimeLineAction* copy = marker->copy();
    EXPECT_EQ(copy->getDuration(), 1.5f);
    EXPECT_STREQ(copy->getName(), "intro");
    copy->release();
    // A null name is kept as empty text, so getName() still returns a readable string.
    EXPECT_STREQ(CCBTimeLineAction::create(0, nullptr)->getName(), "");
}

}  // namespace
