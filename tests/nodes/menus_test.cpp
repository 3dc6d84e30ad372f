/*
 * Drives the radio and switch menus with scripted touches and reads back which items are
 * highlighted, which one is chosen and which callbacks fired. Items report to the fixture's
 * recorder, which strings their tags together, so a test can compare short texts such as "1 2"
 * with what it expects. A menu gets its position and is entered into the scene before touches are
 * sent, since the touch points are worked out from where the items lie. Further tests leave the
 * scene mid-touch, remove the tracked item, hide an ancestor and build an empty switch menu.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CCArray.h"
#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCMenuItem.h"
#include "CCTouch.h"
#include "TouchTest.h"
#include "nodes/QVMenuRadio.h"
#include "nodes/QVMenuSwitch.h"

namespace {

const int B = kCCTouchBegan, M = kCCTouchMoved, E = kCCTouchEnded, C = kCCTouchCancelled;

// Taps heard, as the item tags: "0 2".
class TapRecorder : public CCObject {
public:
    void tapped(CCObject* sender)
    {
        // The separator goes in only when something is already there, so one tap gives "1" with no
        // stray space. The sender must be a node, as the cast is unchecked.
        taps += (taps.empty() ? "" : " ") + std::to_string(static_cast<CCNode*>(sender)->getTag());
    }
    std::string taps;
};

struct Touch {
    int phase;
    float x, y;
};

class MenuTest : public TouchTest {
protected:
    // The director knows the window: the switch menu lays its items across it.
    void SetUp() override
    {
        TouchTest::SetUp();
        // Must come before any switch menu is made, because the window width decides where its
        // items go.
        CCDirector::sharedDirector()->setOpenGLView(CCEGLView::sharedOpenGLView());
        resetGLState();
    }
    void TearDown() override
    {
        TouchTest::TearDown();
        // The director outlives a single test, so it is dropped here and the next SetUp sets the
        // view again.
        CCDirector::purgeSharedDirector();
    }
    // Three items of 60 x 40 at x = 0, 80 and 160 (tags 0, 1, 2), anchored at their lower-left corners.
    CCArray* items()
    {
        CCArray* array = CCArray::create();
        for (int i = 0; i < 3; ++i) {
            CCMenuItem* item = CCMenuItem::create(&recorder, menu_selector(TapRecorder::tapped));
            item->setContentSize(CCSize(60, 40));
            item->setAnchorPoint(CCPoint(0, 0));
            // The 20 point gaps leave x = 60..80 and 140..160 empty. A touch at (100, 20) falls in
            // item 1 (80..140), one at (30, 20) in item 0 and one at (180, 20) in item 2.
            item->setPosition(CCPoint(80.0f * i, 0));
            item->setTag(i);
            array->addObject(item);
        }
        return array;
    }
    // The tags of the highlighted items: "0", "1 2", "".
    static std::string highlighted(CCMenu* menu)
    {
        std::string out;
        for (CCObject* object : *menu->getChildren()) {
            CCMenuItem* item = static_cast<CCMenuItem*>(object);
            if (item->isSelected()) out += (out.empty() ? "" : " ") + std::to_string(item->getTag());
        }
        return out;
    }
    // Returns -1 when nothing is chosen, which no item can be mistaken for, since tags start at 0.
    static int chosenTag(QVMenuRadio* menu) { return menu->getSelectedItem() ? menu->getSelectedItem()->getTag() : -1; }
    void play(const std::vector<Touch>& touches)
    {
        for (const Touch& t : touches) send(t.phase, t.x, t.y);
    }

    // The items call back into this object, so it has to live as long as they can be tapped. It
    // starts empty for each test because gtest builds a new fixture every time.
    TapRecorder recorder;
};

// One touch sequence and the state expected after it. The menu starts with item 0 chosen and lit,
// so "0", 0 and "" together mean that the sequence changed nothing.
struct RadioCase {
    const char* name;
    std::vector<Touch> touches;
    const char* highlightedAfter;
    int chosenAfter;
    const char* taps;
};

TEST_F(MenuTest, RadioMenuKeepsOneChosenItemHighlighted)
{
    // The third and fifth cases differ only in the move: a release at (180, 20) chooses item 2 if
    // a move got there first, but gives up the choice if the tracked item is still item 1.
    const RadioCase cases[] = {
        {"slide from B back to A chooses A", {{B, 100, 20}, {M, 30, 20}, {E, 30, 20}}, "0", 0, "0"},
        {"release over empty space chooses the tracked item", {{B, 100, 20}, {E, 250, 200}}, "1", 1, "1"},
        {"release over another item abandons the choice", {{B, 100, 20}, {E, 180, 20}}, "0", 0, ""},
        {"cancel abandons the choice", {{B, 100, 20}, {M, 180, 20}, {C, 180, 20}}, "0", 0, ""},
        {"moves follow the finger to the last item", {{B, 100, 20}, {M, 180, 20}, {E, 180, 20}}, "2", 2, "2"},
        {"a touch beside every item is refused", {{B, 250, 200}, {E, 100, 20}}, "0", 0, ""},
    };
    for (const RadioCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder is shared by all cases, so taps from the previous one must go.
        recorder.taps.clear();
        QVMenuRadio* menu = QVMenuRadio::createWithArray(items());
        ASSERT_NE(menu, nullptr);
        menu->setPosition(CCPoint(0, 0));
        CCMenuItem* first = static_cast<CCMenuItem*>(menu->getChildren()->objectAtIndex(0));
        menu->setSelectedItem(first);
        // Choosing an item does not light it in this menu, so item 0 is lit by hand to start from
        // a consistent state.
        first->selected();
        enter(menu);
        play(c.touches);
        EXPECT_EQ(highlighted(menu), c.highlightedAfter);
        EXPECT_EQ(chosenTag(menu), c.chosenAfter);
        EXPECT_EQ(recorder.taps, c.taps);
        // However the touch ended, or if it was refused, no item may stay tracked.
        EXPECT_EQ(menu->getHighlightedItem(), nullptr);
        leave(menu);
    }
}

TEST_F(MenuTest, WhileATouchIsTrackedTheChosenItemIsDark)
{
    QVMenuRadio* menu = QVMenuRadio::createWithArray(items());
    menu->setPosition(CCPoint(0, 0));
    CCMenuItem* first = static_cast<CCMenuItem*>(menu->getChildren()->objectAtIndex(0));
    menu->setSelectedItem(first);
    EXPECT_EQ(highlighted(menu), "");  // setting the choice changes no highlight
    first->selected();
    enter(menu);
    send(B, 100, 20);
    EXPECT_EQ(highlighted(menu), "1");
    EXPECT_EQ(menu->getHighlightedItem()->getTag(), 1);
    // Leaving the scene mid-touch gives the highlight back to the chosen item.
    leave(menu);
    EXPECT_EQ(highlighted(menu), "0");
    EXPECT_EQ(chosenTag(menu), 0);
}

TEST_F(MenuTest, RemovingTheTrackedItemEndsTheTouchSafely)
{
    QVMenuRadio* menu = QVMenuRadio::createWithArray(items());
    menu->setPosition(CCPoint(0, 0));
    enter(menu);
    // Nothing was chosen beforehand, so item 1 is only tracked here, not selected.
    send(B, 100, 20);
    CCMenuItem* tracked = menu->getHighlightedItem();
    ASSERT_NE(tracked, nullptr);
    menu->removeChild(tracked, true);
    EXPECT_EQ(menu->getHighlightedItem(), nullptr);
    // The touch is still down when its item goes. Its end must neither tap the removed item nor
    // fall back to another one.
    send(E, 100, 20);
    EXPECT_EQ(recorder.taps, "");
    // A new touch on item 0 must work as usual, which shows that the menu is not stuck in the
    // interrupted one.
    send(B, 20, 20);
    send(E, 20, 20);
    EXPECT_EQ(recorder.taps, "0");
}

TEST_F(MenuTest, SwitchMenuLaysItsItemsAcrossTheWindowAndCountsTouches)
{
    CCArray* four = CCArray::create();
    for (int i = 0; i < 4; ++i) {
        CCMenuItem* item = CCMenuItem::create(&recorder, menu_selector(TapRecorder::tapped));
        item->setContentSize(CCSize(40, 30));
        four->addObject(item);
    }
    QVMenuSwitch* menu = QVMenuSwitch::createWithArray(four);
    ASSERT_NE(menu, nullptr);
    const float width = CCDirector::sharedDirector()->getWinSize().width;
    ASSERT_EQ(width, 256);
    for (int i = 0; i < 4; ++i) {
        CCNode* item = static_cast<CCNode*>(four->objectAtIndex(i));
        // Each item is centred in its own quarter of the window: 256 / 4 = 64, so x is 32, 96, 160
        // and 224. The height of 15 is half of the item's 30.
        EXPECT_FLOAT_EQ(item->getPositionX(), width / 4 * (i + 0.5f));
        EXPECT_FLOAT_EQ(item->getPositionY(), 15);
        // The test sets no tags on these items, so the menu must have numbered them in array
        // order.
        EXPECT_EQ(item->getTag(), i);
    }
    EXPECT_EQ(highlighted(menu), "0");
    EXPECT_EQ(chosenTag(menu), 0);
    EXPECT_EQ(menu->iCount, 0);

    // Unlike the radio menu, this one moves the highlight along with the choice. Choosing the same
    // item twice must leave it lit.
    menu->setSelectedItem(static_cast<CCMenuItem*>(four->objectAtIndex(2)));
    EXPECT_EQ(highlighted(menu), "2");
    menu->setSelectedItem(static_cast<CCMenuItem*>(four->objectAtIndex(2)));
    EXPECT_EQ(highlighted(menu), "2");
}

TEST_F(MenuTest, SwitchMenuRefusesTouchesUnderAnInvisibleAncestorButCountsThem)
{
    QVMenuSwitch* menu = QVMenuSwitch::createWithArray(items());
    CCNode* holder = CCNode::create();
    holder->addChild(menu);
    menu->setPosition(CCPoint(0, 0));
    CCNode* item = static_cast<CCNode*>(menu->getChildren()->objectAtIndex(1));
    // The menu has moved its items, so the touch point is taken from item 1 itself, 10 points in
    // from its corner.
    const CCPoint at = item->convertToWorldSpace(CCPoint(10, 10));
    enter(holder);
    send(B, at.x, at.y);
    send(E, at.x, at.y);
    // Both the beginning and the end of the touch are counted.
    EXPECT_EQ(menu->iCount, 2);
    EXPECT_EQ(recorder.taps, "1");
    holder->setVisible(false);
    send(B, at.x, at.y);
    send(E, at.x, at.y);
    // Only the beginning adds to the count, 2 + 1 = 3: it is counted before being refused, and a
    // refused touch brings no end.
    EXPECT_EQ(menu->iCount, 3);
    EXPECT_EQ(recorder.taps, "1");
}

TEST_F(MenuTest, AnEmptySwitchMenuHasNothingToLayOut)
{
    // With no items there is no first one to choose, so creation succeeds and the choice stays
    // null.
    QVMenuSwitch* menu = QVMenuSwitch::createWithArray(CCArray::create());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getSelectedItem(), nullptr);
}

}  // namespace
