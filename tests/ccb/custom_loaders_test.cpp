/*
 * Reads scene files through CCBLoader, or builds the custom nodes by hand, and checks what
 * properties, touches and drawing passes do to them. Several tests share the tree from panel(),
 * put it on stage with enter() and replay touches with send() or tap(). Nodes are found by tag and
 * touched at fixed points, so both must agree with the scene file. Sounds are checked through the
 * audio engine's journal, which played() searches, and messages through the captured log.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "CCArray.h"
#include "CCBAnimationManager.h"
#include "CCBReader.h"
#include "CCClippingNode.h"
#include "CCEditBox.h"
#include "CCFileUtils.h"
#include "CCNodeLoader.h"
#include "CCNodeLoaderLibrary.h"
#include "CCScale9Sprite.h"
#include "CCSprite.h"
#include "CCSpriteFrame.h"
#include "CCTouch.h"
#include "CCTouchDispatcher.h"
#include "CCTouchHandler.h"
#include "SimpleAudioEngine.h"
#include "TestDataSearchPath.h"
#include "TestSupport.h"
#include "TouchTest.h"
#include "ccb/CCBAction.h"
#include "ccb/CCBButton.h"
#include "ccb/CCBCheckBox.h"
#include "ccb/CCBClippingNode.h"
#include "ccb/CCBEditBox.h"
#include "ccb/CCBLoader.h"
#include "ccb/CCBMusic.h"
#include "ccb/CCBSButton.h"
#include "ccb/CCBSlider.h"
#include "ccb/CCBSpriteBatchNode.h"
#include "ccb/CCLayoutBox.h"

namespace {

// Scene files of tests/data/ccb with the sounds of tests/data/audio (res/snd/), played by the silent audio backend.
class CustomLoadersTest : public TouchTest {
    TestDataSearchPath m_data;

protected:
    // The driver variable is set before audio() is first called here, because SDL reads it when it
    // starts its audio. The last argument of setenv replaces a value already in the environment.
    // Emptying the journal lets each test count its sounds from zero.
    void SetUp() override
    {
        TouchTest::SetUp();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        CCFileUtils::sharedFileUtils()->addSearchPath(testDataPath("audio"));
        audio()->clearJournal();
    }
    // Sound ends before its search path goes, and the loader cache is emptied while the base
    // fixture is still up, as TouchTest::TearDown comes last.
    void TearDown() override
    {
        SimpleAudioEngine::end();
        CCFileUtils::sharedFileUtils()->removeSearchPath(testDataPath("audio"));
        CCBLoader::cleanCache();
        TouchTest::TearDown();
    }

    static SimpleAudioEngine* audio() { return SimpleAudioEngine::sharedEngine(); }
    static std::string soundPath(const char* name) { return std::string("res/snd/") + name; }
    // How many journal lines start with the call and end with the path (and its mode).
    static int played(const std::string& call, const std::string& ending)
    {
        int count = 0;
        for (const std::string& line : audio()->journal()) {
            // compare clips its range to the line, so a line shorter than the call is simply
            // unequal. The match is by prefix: a call whose name merely begins with the searched
            // one counts too.
            const bool starts = line.compare(0, call.size(), call) == 0;
            // The size test must come first. Both sizes are unsigned, so for a shorter line the
            // subtraction would wrap to a huge start position and compare would throw
            // std::out_of_range.
            const bool ends = line.size() >= ending.size() &&
                              line.compare(line.size() - ending.size(), ending.size(), ending) == 0;
            count += starts && ends ? 1 : 0;
        }
        return count;
    }
    void tap(float x, float y)
    {
        send(kCCTouchBegan, x, y);
        send(kCCTouchEnded, x, y);
    }
    // A missing root is reported here but does not stop the test, since the ASSERT macros cannot
    // be used in a function that returns a value. Callers therefore assert the root before they
    // use it.
    CCNode* panel()
    {
        CCNode* root = CCBLoader::nodeFromCCBFile("ccb/panel.scene");
        EXPECT_NE(root, nullptr) << log.joined();
        return root;
    }

    LogCapture log;
};

TEST_F(CustomLoadersTest, EveryCustomClassAndPropertyIsRead)
{
    CCNode* root = panel();
    ASSERT_NE(root, nullptr);

    // The cast checks the class as well as the tag: a stock node under tag 1 would give null here.
    CCBButton* button = dynamic_cast<CCBButton*>(root->getChildByTag(1));
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->getAni(), nullptr);
    EXPECT_EQ(button->getAni()->getParent(), button);
    // The manager that plays the button's sequences is the one attached to the looks node as its
    // user object.
    EXPECT_EQ(button->getAnimationManager(), button->getAni()->getUserObject());
    EXPECT_EQ(button->getPreferredSize().width, 100);
    EXPECT_STREQ(button->getTitleForState(kCCControlStateNormal), "") << "other strings are ignored";
    EXPECT_EQ(button->getTouchPriority(), -3);

    CCBCheckBox* box = dynamic_cast<CCBCheckBox*>(root->getChildByTag(2));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getSound(), "beep.wav");
    ASSERT_NE(box->getCheckSprite(), nullptr);
    EXPECT_FALSE(box->getCheckSprite()->isVisible());
    EXPECT_EQ(box->getCheckSprite()->getAnchorPoint().x, 0);
    EXPECT_EQ(box->getCheckSprite()->getParent(), box);
    EXPECT_EQ(dynamic_cast<CCBSButton*>(root->getChildByTag(3))->getSound(), "chime.wav");

    CCBMusic* music = dynamic_cast<CCBMusic*>(root->getChildByTag(4));
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->getMusicPath(), "res/snd/beep.wav");
    EXPECT_EQ(played("playMusic", soundPath("beep.wav") + " loop"), 1) << "started while the file was read";

    CCBSlider* slider = dynamic_cast<CCBSlider*>(root->getChildByTag(5));
    ASSERT_NE(slider, nullptr);
    ASSERT_NE(slider->getThumbSprite(), nullptr);
    // An 8 x 8 track with an 8 x 8 thumb overhanging its left end by half the thumb.
    EXPECT_EQ(slider->getContentSize().width, 12);
    EXPECT_EQ(slider->getContentSize().height, 12);
    // 6 is the middle of the 12-point node, where 12 is the 8 of the track plus 4 for half the
    // thumb. The z orders 1 and 3 draw the thumb above the track.
    EXPECT_EQ(slider->getBackgroundSprite()->getPosition().x, 6);
    EXPECT_EQ(slider->getBackgroundSprite()->getZOrder(), 1);
    // Anchored at its left edge, the progress bar can change its width while its left end stays
    // put.
    EXPECT_EQ(slider->getProgressSprite()->getAnchorPoint().x, 0);
    EXPECT_EQ(slider->getThumbSprite()->getPosition().y, 6);
    EXPECT_EQ(slider->getThumbSprite()->getZOrder(), 3);
    EXPECT_EQ(slider->getMaximumValue(), 1);
    EXPECT_TRUE(slider->isTouchEnabled());

    CCBClippingNode* clip = dynamic_cast<CCBClippingNode*>(root->getChildByTag(6));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->getHtag(), 9);
    EXPECT_FLOAT_EQ(clip->getAlphaThreshold(), 0.5f);
    EXPECT_TRUE(clip->isInverted());
    EXPECT_NE(dynamic_cast<CCSprite*>(clip->getStencil()), nullptr);

    CCLayoutBox* row = dynamic_cast<CCLayoutBox*>(root->getChildByTag(7));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getSpacing(), 5);
    EXPECT_EQ(row->getContentSize().width, 36);
    EXPECT_EQ(row->getContentSize().height, 8);

    CCBEditBox* edit = dynamic_cast<CCBEditBox*>(root->getChildByTag(8));
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(edit->getEditBox(), nullptr) << "all eight look properties arrived";
    EXPECT_EQ(edit->getEditBox()->getContentSize().width, 120);
    EXPECT_EQ(edit->getEditBox()->getAnchorPoint().x, 0);
    // As the delegate, the node itself hears when editing ends and can pass that on to a delegate
    // set by game code.
    EXPECT_EQ(edit->getEditBox()->getDelegate(), edit);
    EXPECT_EQ(edit->getEditBox()->getBackgroundSprite()->getOpacity(), 200);
    EXPECT_EQ(edit->getEditBox()->getBackgroundSprite()->getInsetLeft(), 2);

    CCBSpriteBatchNode* batch = dynamic_cast<CCBSpriteBatchNode*>(root->getChildByTag(10));
    ASSERT_NE(batch, nullptr);
    ASSERT_NE(batch->getTexture(), nullptr);
    // The textures are compared by pointer: the batch must share the frame's texture object, not
    // hold an equal one.
    EXPECT_EQ(batch->getTexture(), CCBReader::spriteFrameFor("", "scenes/spark.png")->getTexture());

    CCBAction* action = dynamic_cast<CCBAction*>(root->getChildByTag(11));
    ASSERT_NE(action, nullptr);
    EXPECT_STREQ(action->getConfigs(), "speed=3");
    EXPECT_EQ(action->getControl(), "boss");
    EXPECT_EQ(action->getColor().r, 255);
    EXPECT_EQ(action->getColor().g, 0) << "its own colour property is ignored";
    EXPECT_EQ(action->getPosition().x, -9999);
    EXPECT_EQ(action->getPosition().y, -9999);

    CCClippingNode* plain = dynamic_cast<CCClippingNode*>(root->getChildByTag(12));
    ASSERT_NE(plain, nullptr);
    // The cast above would also accept a subclass, so this second one is needed to tell the two
    // clipping classes apart.
    EXPECT_EQ(dynamic_cast<CCBClippingNode*>(plain), nullptr) << "the stock clipping node keeps its own name";
    EXPECT_NE(plain->getStencil(), nullptr);
    EXPECT_FALSE(log.contains("unexpected")) << log.joined();
}

// Takes one button through pressed, released, dark, disabled and hidden states. Each step starts
// from the state the last one left, so their order matters.
TEST_F(CustomLoadersTest, ATimelineButtonShowsItsSequencesOnReplayedTouches)
{
    CCNode* root = panel();
    ASSERT_NE(root, nullptr);
    enter(root);
    CCBButton* button = static_cast<CCBButton*>(root->getChildByTag(1));
    CCBAnimationManager* looks = button->getAnimationManager();
    ASSERT_NE(looks, nullptr);
    // Entering the scene registers the touch handler, so this lookup has to follow enter(). The
    // handler must carry the -3 that was read from the file.
    EXPECT_EQ(dispatcher->findHandler(button)->getPriority(), -3);

    send(kCCTouchBegan, 100, 100);
    EXPECT_STREQ(looks->getRunningSequenceName(), "down");
    EXPECT_TRUE(button->isHighlighted());
    send(kCCTouchEnded, 100, 100);
    EXPECT_STREQ(looks->getRunningSequenceName(), "normal");
    EXPECT_FALSE(button->isHighlighted());

    // normalDark changes the look the button rests in: from here on it goes back to dark, not to
    // normal, whether a touch ends or is cancelled.
    button->normalDark(true);
    EXPECT_STREQ(looks->getRunningSequenceName(), "dark");
    tap(100, 100);
    EXPECT_STREQ(looks->getRunningSequenceName(), "dark") << "a dark button returns to its dark look";
    send(kCCTouchBegan, 100, 100);
    send(kCCTouchCancelled, 100, 100);
    EXPECT_STREQ(looks->getRunningSequenceName(), "dark");

    button->disable(true);
    EXPECT_STREQ(looks->getRunningSequenceName(), "off");
    EXPECT_FALSE(button->isEnabled());
    tap(100, 100);
    EXPECT_STREQ(looks->getRunningSequenceName(), "off") << "a disabled button takes no touch";
    // Enabling brings back dark and not normal, because the dark setting outlives the disabled
    // state.
    button->disable(false);
    EXPECT_STREQ(looks->getRunningSequenceName(), "dark");
    EXPECT_TRUE(button->isEnabled());

    button->setVisible(false);
    tap(100, 100);
    EXPECT_STREQ(looks->getRunningSequenceName(), "dark") << "a hidden button takes no touch";
    button->setVisible(true);
    // The button itself is visible again, so only the hidden parent is left to stop the touch.
    root->setVisible(false);
    tap(100, 100);
    EXPECT_STREQ(looks->getRunningSequenceName(), "dark") << "nor one under a hidden parent";
}

// Covers two gaps a button can have: no looks node at all, and a looks node while the button has
// no sequence names. Touches and state changes must pass without effect in the first case, and the
// running name must stay empty in the second.
TEST_F(CustomLoadersTest, AButtonWithoutLooksOrSequenceNamesRunsNothing)
{
    CCBButton* button = CCBButton::create();
    button->setPreferredSize(CCSize(40, 40));
    button->setPosition(CCPoint(50, 50));
    enter(button);
    // Null is answered with a log message and leaves the button usable, as the tap and the state
    // changes below require.
    button->setAni(nullptr);
    EXPECT_TRUE(log.contains("CCBButton: no ani node"));
    tap(50, 50);
    button->normalDark(true);
    button->disable(true);
    button->disable(false);
    EXPECT_EQ(button->getAni(), nullptr);

    CCNode* looks = CCBLoader::nodeFromCCBFile("ccb/button_looks.scene");
    ASSERT_NE(looks, nullptr);
    button->setAni(looks);
    button->normalDark(true);  // no normal-dark name: nothing runs
    EXPECT_STREQ(button->getAnimationManager()->getRunningSequenceName(), "");
}

// Two taps switch the box on and off and sound each time, so two effect lines are expected. The
// panel's music uses the same beep.wav, which is why the count asks for playEffect and for the
// mode "once".
TEST_F(CustomLoadersTest, CheckBoxAndSoundButtonPlayTheirSoundsOnEachTap)
{
    CCNode* root = panel();
    ASSERT_NE(root, nullptr);
    enter(root);
    CCBCheckBox* box = static_cast<CCBCheckBox*>(root->getChildByTag(2));
    // This point must lie on the node tagged 2 in the scene file, and (200, 200) further down on
    // the sound button.
    tap(100, 200);
    EXPECT_TRUE(box->isChecked());
    EXPECT_FALSE(box->isHighlighted());
    tap(100, 200);
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(played("playEffect", soundPath("beep.wav") + " once"), 2);
    tap(200, 200);
    EXPECT_EQ(played("playEffect", soundPath("chime.wav") + " once"), 1);

    CCBCheckBox* silent = CCBCheckBox::create();
    silent->setPreferredSize(CCSize(40, 40));
    silent->setPosition(CCPoint(300, 60));
    root->addChild(silent);
    // Emptied just before the tap, so that the panel's music and the earlier taps do not spoil the
    // check for an empty journal.
    audio()->clearJournal();
    tap(300, 60);
    EXPECT_TRUE(audio()->journal().empty()) << "no sound name, no sound";
    EXPECT_FALSE(silent->isChecked()) << "no check sprite to show";
}

TEST_F(CustomLoadersTest, LayoutBoxGeometry)
{
    // Content size, then the anchor point as fractions of that size.
    struct Child {
        float w, h, ax, ay;
    };
    // One box to build and what layout() must make of it: positions follow the order of the
    // children, and size is the final content size of the box.
    struct Case {
        int direction;
        float spacing;
        std::vector<Child> children;
        std::vector<CCPoint> positions;
        CCSize size;
    };
    // Direction 0 sets children side by side and 1 stacks them upwards from y = 0; across that
    // axis each is centred. In the first row 10 + 5 + 20 = 35, and odd lengths grow to the next
    // even number, giving 36; the lower child sits at (8 - 4) / 2 = 2. Halves in the centring
    // round up: (6 - 3) / 2 = 1.5 gives 2 in the third row. Anchors of 0.5 move the expected
    // positions by 0.5. Without children the size is 0 by 0.
    const Case cases[] = {
        {0, 5, {{10, 4, 0, 0}, {20, 8, 0, 0}}, {{0, 2}, {15, 0}}, {36, 8}},
        {0, 5, {{10, 4, 0.5f, 0.5f}, {20, 8, 0.5f, 0.5f}}, {{0.5f, 2.5f}, {15.5f, 0.5f}}, {36, 8}},
        {0, 0, {{3, 3, 0, 0}, {4, 6, 0, 0}}, {{0, 2}, {3, 0}}, {8, 6}},
        {1, 2, {{10, 4, 0, 0}, {20, 7, 0, 0}}, {{5, 0}, {0, 6}}, {20, 14}},
        {7, 0, {{9, 1, 0, 1}}, {{0, 1}}, {10, 2}},
        {0, 1.5f, {{2.5f, 1, 0, 0}, {2, 2, 0, 0}}, {{0, 1}, {4, 0}}, {6, 2}},
        {0, 5, {}, {}, {0, 0}},
    };
    for (const Case& c : cases) {
        CCLayoutBox* box = CCLayoutBox::create();
        box->setDirection(c.direction);
        box->setSpacing(c.spacing);
        for (const Child& shape : c.children) {
            CCNode* child = CCNode::create();
            child->setContentSize(CCSize(shape.w, shape.h));
            child->setAnchorPoint(CCPoint(shape.ax, shape.ay));
            box->addChild(child);
        }
        // Adding a child already lays out the box, but the row without children has had no such
        // call; this gives each row the same final pass.
        box->layout();
        const std::string label = "direction " + std::to_string(c.direction) + ", " +
                                  std::to_string(c.children.size()) + " children, spacing " +
                                  std::to_string(c.spacing);
        for (size_t i = 0; i < c.positions.size(); ++i) {
            const CCPoint at = static_cast<CCNode*>(box->getChildren()->objectAtIndex(i))->getPosition();
            EXPECT_FLOAT_EQ(at.x, c.positions[i].x) << label << ", child " << i;
            EXPECT_FLOAT_EQ(at.y, c.positions[i].y) << label << ", child " << i;
        }
        EXPECT_EQ(box->getContentSize().width, c.size.width) << label;
        EXPECT_EQ(box->getContentSize().height, c.size.height) << label;
    }
    // Halves go away from zero for negative values too; floor(x + 0.5) would turn -2.5 into -2.
    EXPECT_EQ(CCLayoutBox::roundf(2.5f), 3);
    EXPECT_EQ(CCLayoutBox::roundf(-2.5f), -3);
}

// Spacing takes effect late: setSpacing leaves the width at 10 + 10 = 20, and the next visit()
// makes it 10 + 4 + 10 = 24. Code that reads the size straight after a spacing change still gets
// the old one.
TEST_F(CustomLoadersTest, ALayoutBoxLaysOutAgainBeforeDrawingAfterASpacingChange)
{
    CCLayoutBox* box = CCLayoutBox::create();
    for (int i = 0; i < 2; ++i) {
        CCNode* child = CCNode::create();
        child->setContentSize(CCSize(10, 10));
        box->addChild(child);
    }
    EXPECT_EQ(box->getContentSize().width, 20) << "adding a child lays out at once";
    box->setSpacing(4);
    EXPECT_EQ(box->getContentSize().width, 20);
    box->visit();
    EXPECT_EQ(box->getContentSize().width, 24);
}

// During visit() the clipping node copies the transform of the child whose tag equals its htag to
// the stencil. The child is changed after it was added, so a copy taken in addChild would be out
// of date, and the values differ so that mixed-up properties would show.
TEST_F(CustomLoadersTest, AClippingMaskFollowsItsTaggedChildAndRestsWithoutIt)
{
    CCBClippingNode* clip = CCBClippingNode::create();
    clip->visit();  // no stencil yet: nothing to copy
    CCSprite* mask = CCSprite::createWithSpriteFrame(CCBReader::spriteFrameFor("", "scenes/spark.png"));
    clip->setStencil(mask);
    clip->setHtag(4);
    CCNode* child = CCNode::create();
    child->setTag(4);
    clip->addChild(child);
    child->setPosition(CCPoint(30, 40));
    child->setScaleX(2);
    child->setScaleY(3);
    child->setRotationX(10);
    child->setRotationY(20);
    child->setSkewX(5);
    child->setSkewY(6);
    child->setAnchorPoint(CCPoint(0, 1));
    clip->visit();
    EXPECT_EQ(mask->getPosition().x, 30);
    EXPECT_EQ(mask->getPosition().y, 40);
    EXPECT_EQ(mask->getScaleX(), 2);
    EXPECT_EQ(mask->getScaleY(), 3);
    EXPECT_EQ(mask->getRotationX(), 10);
    EXPECT_EQ(mask->getRotationY(), 20);
    EXPECT_EQ(mask->getSkewX(), 5);
    EXPECT_EQ(mask->getSkewY(), 6);
    EXPECT_EQ(mask->getAnchorPoint().y, 1);

    // Without a child under the tag the mask does not keep its last transform: the next visit puts
    // it back to position 0, scale 1, no rotation or skew, and a centred anchor.
    child->removeFromParentAndCleanup(true);
    clip->visit();
    EXPECT_EQ(mask->getPosition().x, 0);
    EXPECT_EQ(mask->getScaleX(), 1);
    EXPECT_EQ(mask->getScaleY(), 1);
    EXPECT_EQ(mask->getRotationX(), 0);
    EXPECT_EQ(mask->getSkewY(), 0);
    EXPECT_EQ(mask->getAnchorPoint().x, 0.5f);
}

// A delegate of the kind a screen sets on the node. It counts instead of setting a flag, so an end
// reported twice would show.
struct EndCounter : CCEditBoxDelegate {
    void editBoxEditingDidEnd(CCEditBox*) override { ++ended; }
    int ended = 0;
};

// Follows the node through three stages: before the edit box exists, when the node keeps the text
// itself; the eighth look, which creates the edit box and hands the text over; and afterwards,
// when looks and text go through to it.
TEST_F(CustomLoadersTest, AnEditBoxIsMadeByItsEighthLookPropertyAndKeepsItsTextBeforeAndAfter)
{
    CCBEditBox* box = CCBEditBox::create();
    EndCounter counter;
    box->setDelegate(&counter);
    box->setText("early");
    EXPECT_STREQ(box->getText(), "early") << "no edit box yet: the text is kept";
    // The eight looks are opacity, sprite frame, colour, preferred size and the four insets. The
    // text set above is not one of them, so nothing may be created before the last inset arrives.
    box->setOpacity(100);
    box->setSpriteFrame(CCBReader::spriteFrameFor("", "scenes/spark.png"));
    box->setColor(ccc3(4, 5, 6));
    box->setPreferredSize(CCSize(80, 20));
    box->setInsetLeft(1);
    box->setInsetTop(1);
    box->setInsetRight(1);
    EXPECT_EQ(box->getEditBox(), nullptr) << "seven of eight";
    box->setInsetBottom(1);
    CCEditBox* edit = box->getEditBox();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->getParent(), box);
    EXPECT_EQ(edit->getContentSize().width, 80);
    EXPECT_STREQ(edit->getText(), "early") << "handed over";
    EXPECT_EQ(edit->getBackgroundSprite()->getColor().g, 5);

    box->setOpacity(50);
    EXPECT_EQ(edit->getBackgroundSprite()->getOpacity(), 50) << "later looks go to the edit box's background";

    // Typing goes into the edit box and not the node, so the joined text and the count of one show
    // that the node follows its edit box. The typed word is one the log can be searched for.
    edit->beginEditing();
    edit->insertText("-secret");
    edit->endEditing();
    EXPECT_STREQ(box->getText(), "early-secret");
    EXPECT_EQ(counter.ended, 1) << "the delegate set on the node hears the end";
    EXPECT_TRUE(log.contains("editbox : edited"));
    EXPECT_FALSE(log.contains("secret")) << "the text is never logged";
    box->setText("later");
    EXPECT_STREQ(edit->getText(), "later");
    EXPECT_STREQ(box->getText(), "later");
}

TEST_F(CustomLoadersTest, NestedFilesKnowTheGameClassesAndLoopsAreRefused)
{
    CCBReader* reader = new CCBReader(CCNodeLoaderLibrary::createDefault());
    // The result is dropped: the call is made for what it sets up, since the script library is
    // expected to be this same object afterwards.
    CCBLoader::getLib();
    CCNode* root = reader->readNodeGraphFromFile("ccb/nested.scene");
    // The reader came from new, so this reference is the test's to give up. The tree is used below
    // and must outlive the reader.
    reader->release();
    ASSERT_NE(root, nullptr) << log.joined();
    ASSERT_EQ(root->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<CCLayoutBox*>(static_cast<CCNode*>(root->getChildren()->objectAtIndex(0))), nullptr);
    EXPECT_EQ(CCBReader::getScriptLibrary(), CCBLoader::getLib()) << "scripts read with the game's library";

    // A loop does not fail the whole read: the outer tree is still returned, and the refused
    // inclusion is reported in the log.
    EXPECT_NE(CCBLoader::nodeFromCCBFile("scenes/loop_a.scene"), nullptr);
    EXPECT_TRUE(log.contains("includes itself")) << log.joined();
    EXPECT_EQ(CCBLoader::nodeFromCCBFile(""), nullptr);
    EXPECT_EQ(CCBLoader::nodeFromCCBFile(nullptr), nullptr);
}

// Registration changes the shared library, so the same file reads while the loader is in it and
// gives null once it is taken out. The last check makes sure that removing one name leaves
// CCBButton in place.
TEST_F(CustomLoadersTest, TheLibraryTakesAndDropsLoaders)
{
    CCBLoader::registerCCNodeLoader("MyScreen", CCNodeLoader::loader());
    CCNode* screen = CCBLoader::nodeFromCCBFile("ccb/screen.scene");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getTag(), 5);
    CCBLoader::unregisterCCNodeLoader("MyScreen");
    EXPECT_EQ(CCBLoader::nodeFromCCBFile("ccb/screen.scene"), nullptr);
    EXPECT_NE(CCBLoader::getLib()->getCCNodeLoader("CCBButton"), nullptr);
}

}  // namespace
