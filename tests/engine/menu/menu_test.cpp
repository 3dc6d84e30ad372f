/*
 * Sends touches through the dispatcher to running menus, or calls menu items directly, and checks
 * which items fire, which are highlighted and what state the menu is left in. The fixture's
 * runningMenu() puts two items at fixed points, send() delivers the touches, and the items report
 * their tags to the listener, so a whole gesture can be judged by one list of numbers. Script taps
 * go to a fake engine that keeps a list of its calls. The later tests cover the kinds of items and
 * the layout arithmetic, where no touch is needed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CCArray.h"
#include "CCDirector.h"
#include "CCLabelTTF.h"
#include "CCMenu.h"
#include "CCMenuItemImage.h"
#include "CCMenuItemLabel.h"
#include "CCMenuItemSprite.h"
#include "CCMenuItemToggle.h"
#include "CCSprite.h"
#include "CCTouch.h"
#include "CCTouchDispatcher.h"
#include "StubScriptEngine.h"
#include "TestSupport.h"
#include "TouchTest.h"

namespace {

// Records which items fired, in order.
class Listener : public CCObject {
public:
    void tapped(CCObject* sender) { taps.push_back(static_cast<CCNode*>(sender)->getTag()); }
    // Grows over the whole test unless it is cleared, so later checks in a test include the taps
    // of earlier steps.
    std::vector<int> taps;
};

// A script engine that records tap-handler calls and releases.
class FakeScriptEngine : public StubScriptEngine {
public:
    int executeObjectEvent(int handler, CCObject* object, const char* typeName) override
    {
        calls.push_back({handler, object, typeName});
        return 0;
    }
    struct Call {
        int handler;
        // Kept without a retain, so it may be compared with the sender but not used once the
        // sender has been released.
        CCObject* object;
        std::string typeName;
    };
    std::vector<Call> calls;
};

// A 40 x 40 item whose tag says which it is.
CCMenuItem* box(int tag, CCObject* target, SEL_MenuHandler selector)
{
    CCMenuItem* item = CCMenuItem::create(target, selector);
    item->setContentSize(CCSize(40, 40));
    item->setTag(tag);
    return item;
}

class MenuTest : public TouchTest {
protected:
    // A menu with items 1 and 2 at (100, 100) and (100, 160) in GL points, running and registered.
    CCMenu* runningMenu()
    {
        // The list of items is variadic and ends at the nullptr; without it the call would read
        // past its arguments.
        CCMenu* menu = CCMenu::create(box(1, &listener, menu_selector(Listener::tapped)),
                                      box(2, &listener, menu_selector(Listener::tapped)), nullptr);
        // A new menu sits in the middle of the window. Moving it to the origin makes the item
        // positions below equal to the points the touches are sent to.
        menu->setPosition(CCPoint(0, 0));
        static_cast<CCNode*>(menu->getChildren()->objectAtIndex(0))->setPosition(CCPoint(100, 100));
        static_cast<CCNode*>(menu->getChildren()->objectAtIndex(1))->setPosition(CCPoint(100, 160));
        enter(menu);
        return menu;
    }
    CCMenuItem* item(CCMenu* menu, unsigned int index)
    {
        return static_cast<CCMenuItem*>(menu->getChildren()->objectAtIndex(index));
    }

    Listener listener;
};

TEST_F(MenuTest, TouchPathsActivateTheItemUnderTheFingerAtRelease)
{
    struct Step {
        int phase;
        float x, y;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<int> taps;
    };
    // Items are centred on their positions, so item 1 covers 80 to 120 on both axes, and item 2
    // covers x 80 to 120 and y 140 to 180. (200, 30) misses both and (110, 110) is back on item 1.
    // In the last row the corner (80, 80) fires and x = 79 does not, which leaves a single tap. A
    // touch that begins off the items is not claimed, so moving onto one later has no effect.
    const Case cases[] = {
        {"tap on an item", {{kCCTouchBegan, 100, 100}, {kCCTouchEnded, 100, 100}}, {1}},
        {"slide to the other item", {{kCCTouchBegan, 100, 100}, {kCCTouchMoved, 100, 160}, {kCCTouchEnded, 100, 160}},
         {2}},
        {"slide off every item", {{kCCTouchBegan, 100, 100}, {kCCTouchMoved, 200, 30}, {kCCTouchEnded, 200, 30}}, {}},
        {"slide off and back", {{kCCTouchBegan, 100, 100}, {kCCTouchMoved, 200, 30}, {kCCTouchMoved, 110, 110},
                                {kCCTouchEnded, 110, 110}}, {1}},
        {"cancelled", {{kCCTouchBegan, 100, 160}, {kCCTouchCancelled, 100, 160}}, {}},
        {"began outside every item", {{kCCTouchBegan, 10, 10}, {kCCTouchMoved, 100, 100}, {kCCTouchEnded, 100, 100}},
         {}},
        {"item edge is inside, one past is outside", {{kCCTouchBegan, 80, 80}, {kCCTouchEnded, 80, 80},
                                                      {kCCTouchBegan, 79, 100}, {kCCTouchEnded, 79, 100}}, {1}},
    };
    for (const Case& c : cases) {
        CCMenu* menu = runningMenu();
        listener.taps.clear();
        for (const Step& s : c.steps) send(s.phase, s.x, s.y);
        // The list is compared whole, so an extra tap fails the row just as a missing one does.
        EXPECT_EQ(listener.taps, c.taps) << c.name;
        EXPECT_EQ(menu->getState(), kCCMenuStateWaiting) << c.name;
        EXPECT_FALSE(item(menu, 0)->isSelected() || item(menu, 1)->isSelected()) << c.name;
        // Each row builds its own menu. Leaving the stage keeps this one from taking the touches
        // of the next row.
        menu->onExit();
    }
}

TEST_F(MenuTest, TrackingStateAndHighlightFollowTheFinger)
{
    CCMenu* menu = runningMenu();
    send(kCCTouchBegan, 100, 100);
    EXPECT_EQ(menu->getState(), kCCMenuStateTrackingTouch);
    EXPECT_EQ(menu->getSelectedItem(), item(menu, 0));
    EXPECT_TRUE(item(menu, 0)->isSelected());
    send(kCCTouchMoved, 100, 160);
    EXPECT_FALSE(item(menu, 0)->isSelected());
    EXPECT_TRUE(item(menu, 1)->isSelected());
    EXPECT_EQ(menu->getSelectedItem(), item(menu, 1));

    // A second finger is refused while the first is tracked.
    CCTouch* second = CCTouch::create();
    // The point lies on item 1, so the refusal below comes from the tracking and not from a miss.
    second->setTouchInfo(1, 100, 156, 100, 100);
    // Called on the menu directly, because the answer to the touch is what is checked.
    EXPECT_FALSE(menu->ccTouchBegan(second, nullptr));
    send(kCCTouchEnded, 100, 160);
    EXPECT_EQ(listener.taps, std::vector<int>{2});

    // The tracked item leaving the menu ends the tracking: its release activates nothing.
    send(kCCTouchBegan, 100, 100);
    // From here on index 0 is the item with tag 2, as the list closes up.
    menu->removeChild(item(menu, 0), true);
    EXPECT_EQ(menu->getSelectedItem(), nullptr);
    EXPECT_EQ(menu->getState(), kCCMenuStateWaiting);
    send(kCCTouchEnded, 100, 100);
    EXPECT_EQ(listener.taps, std::vector<int>{2});
    // Leaving the stage while tracking un-highlights.
    send(kCCTouchBegan, 100, 160);
    // Fetched before onExit(), since the menu goes back to waiting there and the item's highlight
    // is read afterwards.
    CCMenuItem* tracked = menu->getSelectedItem();
    ASSERT_NE(tracked, nullptr);
    menu->onExit();
    EXPECT_FALSE(tracked->isSelected());
    EXPECT_EQ(menu->getState(), kCCMenuStateWaiting);
    menu->onEnter();
}

TEST_F(MenuTest, RefusesTouchesWhenDisabledHiddenOrOnDisabledItems)
{
    CCNode* parent = CCNode::create();
    CCMenu* menu = runningMenu();
    // runningMenu() has entered the menu on its own. It must leave before it becomes a child, or
    // entering the parent would enter it a second time.
    menu->onExit();
    parent->addChild(menu);
    enter(parent);

    struct Case {
        const char* name;
        // Plain function pointers, so the lambdas in the table cannot capture anything and get the
        // parent and the menu as arguments.
        void (*prepare)(CCNode* parent, CCMenu* menu);
        void (*undo)(CCNode* parent, CCMenu* menu);
    };
    const Case cases[] = {
        {"menu disabled", [](CCNode*, CCMenu* m) { m->setEnabled(false); },
         [](CCNode*, CCMenu* m) { m->setEnabled(true); }},
        {"ancestor hidden", [](CCNode* p, CCMenu*) { p->setVisible(false); },
         [](CCNode* p, CCMenu*) { p->setVisible(true); }},
        {"item disabled",
         [](CCNode*, CCMenu* m) { static_cast<CCMenuItem*>(m->getChildren()->objectAtIndex(0))->setEnabled(false); },
         [](CCNode*, CCMenu* m) { static_cast<CCMenuItem*>(m->getChildren()->objectAtIndex(0))->setEnabled(true); }},
        {"item hidden",
         [](CCNode*, CCMenu* m) { static_cast<CCNode*>(m->getChildren()->objectAtIndex(0))->setVisible(false); },
         [](CCNode*, CCMenu* m) { static_cast<CCNode*>(m->getChildren()->objectAtIndex(0))->setVisible(true); }},
    };
    for (const Case& c : cases) {
        c.prepare(parent, menu);
        send(kCCTouchBegan, 100, 100);
        send(kCCTouchEnded, 100, 100);
        EXPECT_TRUE(listener.taps.empty()) << c.name;
        // Undone in each round so that the next row tests its own condition alone.
        c.undo(parent, menu);
    }
    // With everything undone the same tap works, which shows that the refusals came from the
    // prepared conditions and not from a touch that would have missed anyway.
    send(kCCTouchBegan, 100, 100);
    send(kCCTouchEnded, 100, 100);
    EXPECT_EQ(listener.taps, std::vector<int>{1});
    // A disabled item never fires, whoever activates it.
    item(menu, 0)->setEnabled(false);
    // Goes past the touch handling, so the item itself has to check whether it is enabled. The
    // count stays at the one tap from before.
    item(menu, 0)->activate();
    EXPECT_EQ(listener.taps.size(), 1u);
}

TEST_F(MenuTest, SwallowsAtItsDocumentedPriority)
{
    EXPECT_EQ(CCMenu::create()->getTouchPriority(), kCCMenuHandlerPriority);
    EXPECT_EQ(kCCMenuHandlerPriority, -128);
    CCMenu* menu = runningMenu();
    CCTouchHandler* handler = dispatcher->findHandler(menu);
    ASSERT_NE(handler, nullptr);
    // Targeted and swallowing: a delegate behind it (priority 0) sees only the touches no item claimed.
    struct Behind : CCLayer {
        // Counts the touch and then claims it, by way of the comma operator.
        bool ccTouchBegan(CCTouch*, CCEvent*) override { return ++began, true; }
        int began = 0;
    };
    Behind* behind = new Behind();
    // Behind has no create() of its own, so the usual init and autorelease are done by hand.
    behind->init();
    behind->autorelease();
    behind->setTouchMode(kCCTouchesOneByOne);
    behind->setTouchEnabled(true);
    enter(behind);
    // The point is on item 1, so the menu, ahead at -128, claims the touch and the layer's count
    // stays 0. The tap at (10, 10) is on no item and gets through.
    send(kCCTouchBegan, 100, 100);
    send(kCCTouchEnded, 100, 100);
    EXPECT_EQ(listener.taps, std::vector<int>{1});
    EXPECT_EQ(behind->began, 0);
    send(kCCTouchBegan, 10, 10);
    send(kCCTouchEnded, 10, 10);
    EXPECT_EQ(behind->began, 1);
}

TEST_F(MenuTest, ActivationThatRemovesTheMenuIsSafe)
{
    struct Remover : CCObject {
        // The sender's parent is the menu, so the tapped item takes its own menu off the stage
        // while that menu is still handling the release that fired it.
        void tapped(CCObject* sender) { static_cast<CCNode*>(sender)->getParent()->removeFromParentAndCleanup(true); }
    } remover;
    CCNode* parent = CCNode::create();
    CCMenu* menu = CCMenu::create(box(1, &remover, menu_selector(Remover::tapped)), nullptr);
    menu->setPosition(CCPoint(0, 0));
    item(menu, 0)->setPosition(CCPoint(50, 50));
    parent->addChild(menu);
    enter(parent);
    send(kCCTouchBegan, 50, 50);
    send(kCCTouchEnded, 50, 50);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(MenuTest, ScriptTapHandlerIsCalledWithTheItemAndReleased)
{
    FakeScriptEngine* engine = new FakeScriptEngine();
    CCScriptEngineManager::sharedManager()->setScriptEngine(engine);
    {
        // Owned by the test through new, so that release() below destroys the item and the release
        // of its last handler can be seen.
        CCMenuItem* tapped = new CCMenuItem();
        tapped->initWithTarget(&listener, menu_selector(Listener::tapped));
        tapped->setTag(7);
        tapped->registerScriptTapHandler(11);
        tapped->activate();
        // Stops the test here on a mismatch, since calls[0] is read next.
        ASSERT_EQ(engine->calls.size(), 1u);
        EXPECT_EQ(engine->calls[0].handler, 11);
        EXPECT_EQ(engine->calls[0].object, tapped);
        EXPECT_EQ(listener.taps, std::vector<int>{7}) << "the native target fires too";
        // Replacing handler 11 gives it back at once; 12 follows when the item is destroyed.
        tapped->registerScriptTapHandler(12);
        EXPECT_EQ(engine->released, std::vector<int>{11});
        // Must come before the engine is removed, or the fake could not record the release of 12.
        tapped->release();
        EXPECT_EQ(engine->released, (std::vector<int>{11, 12}));
    }
    CCScriptEngineManager::sharedManager()->removeScriptEngine();
}

TEST_F(MenuTest, LabelSpriteImageAndToggleItems)
{
    // Label: sized by its label, grows while highlighted, greys out when disabled.
    CCLabelTTF* text = CCLabelTTF::create("Play", "", 20);
    // Three different channels, so that both the grey (red goes from 10 to 126) and the restored
    // colour (green is 200 again) can be told apart.
    text->setColor(ccc3(10, 200, 30));
    CCMenuItemLabel* labelItem = CCMenuItemLabel::create(text);
    ASSERT_NE(labelItem, nullptr);
    EXPECT_EQ(labelItem->getContentSize(), text->getContentSize());
    labelItem->selected();
    EXPECT_FLOAT_EQ(labelItem->getScale(), 1.2f);
    labelItem->unselected();
    EXPECT_FLOAT_EQ(labelItem->getScale(), 1.f);
    labelItem->setEnabled(false);
    EXPECT_EQ(text->getColor().r, 126);
    labelItem->setEnabled(true);
    EXPECT_EQ(text->getColor().g, 200);
    // A new text changes the label's size, and the item has to take it over or its touch area
    // would no longer fit.
    labelItem->setString("Play again");
    EXPECT_EQ(labelItem->getContentSize(), text->getContentSize());
    {
        LogCapture log;
        // A plain node is no label, a sprite item needs a normal image and the picture file does
        // not exist. Each create() answers with null instead of a half-built item.
        EXPECT_EQ(CCMenuItemLabel::create(CCNode::create()), nullptr);
        EXPECT_EQ(CCMenuItemSprite::create(nullptr, nullptr), nullptr);
        EXPECT_EQ(CCMenuItemImage::create("no/such/picture.png", nullptr), nullptr);
    }

    // Sprite: one image shown per state.
    CCNode* normal = CCNode::create();
    // Only the normal image gets a size, which is the one the item is expected to take.
    normal->setContentSize(CCSize(30, 20));
    CCNode* pressed = CCNode::create();
    CCNode* disabled = CCNode::create();
    CCMenuItemSprite* spriteItem = CCMenuItemSprite::create(normal, pressed, disabled);
    ASSERT_NE(spriteItem, nullptr);
    EXPECT_EQ(spriteItem->getContentSize(), CCSize(30, 20));
    // Captures by reference and reads the visibility anew at each call, in the order normal,
    // pressed, disabled.
    auto shown = [&] { return std::vector<bool>{normal->isVisible(), pressed->isVisible(), disabled->isVisible()}; };
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    spriteItem->selected();
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    spriteItem->unselected();
    spriteItem->setEnabled(false);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));

    // Toggle: each activation shows the next sub-item, callbacks read the new index.
    struct IndexListener : CCObject {
        void tapped(CCObject* sender) { seen.push_back(static_cast<CCMenuItemToggle*>(sender)->getSelectedIndex()); }
        std::vector<unsigned int> seen;
    } indexes;
    // The sub-items have no target, so what is recorded comes from the toggle's own callback.
    CCMenuItem* on = box(1, nullptr, nullptr);
    CCMenuItem* off = box(2, nullptr, nullptr);
    CCMenuItemToggle* toggle =
        CCMenuItemToggle::createWithTarget(&indexes, menu_selector(IndexListener::tapped), on, off, nullptr);
    EXPECT_EQ(toggle->selectedItem(), on);
    EXPECT_EQ(on->getParent(), toggle);
    toggle->activate();
    toggle->activate();
    toggle->activate();
    // The toggle starts at index 0 of two and steps before it calls back: 0 to 1, round to 0, then
    // 1 again.
    EXPECT_EQ(indexes.seen, (std::vector<unsigned int>{1, 0, 1}));
    EXPECT_EQ(off->getParent(), toggle);
    // Only the sub-item being shown is a child of the toggle; the other has no parent.
    EXPECT_EQ(on->getParent(), nullptr);
    toggle->selected();
    EXPECT_TRUE(off->isSelected());
    // There are just two sub-items, so index 9 is ignored and the selection stays at 1.
    toggle->setSelectedIndex(9);
    EXPECT_EQ(toggle->getSelectedIndex(), 1u);
    EXPECT_EQ(CCMenuItemToggle::create()->selectedItem(), nullptr);
    // With no sub-item to step to, activating must simply return.
    CCMenuItemToggle::create()->activate();
}

TEST_F(MenuTest, AlignmentAndRefusedChildren)
{
    CCMenuItem* a = box(1, nullptr, nullptr);
    CCMenuItem* b = box(2, nullptr, nullptr);
    b->setContentSize(CCSize(60, 20));
    CCMenu* menu = CCMenu::create(a, b, nullptr);
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    EXPECT_EQ(menu->getPosition(), CCPoint(win.width / 2, win.height / 2));
    EXPECT_EQ(menu->getContentSize(), win);
    // The heights 40 and 20 plus the gap of 10 make 70, so the column runs from 35 down to -35
    // around the menu's origin. The centre of a is 35 - 20 = 15; b starts at 35 - 40 - 10 = -15
    // and its centre is -15 - 10 = -25.
    menu->alignItemsVerticallyWithPadding(10);
    EXPECT_EQ(a->getPosition(), CCPoint(0, 15));
    EXPECT_EQ(b->getPosition(), CCPoint(0, -25));
    // The widths 40 and 60 plus the gap make 110, so the row starts at -55. The centre of a is -55
    // + 20 = -35; b starts at -5 and its centre is -5 + 30 = 25.
    menu->alignItemsHorizontallyWithPadding(10);
    EXPECT_EQ(a->getPosition(), CCPoint(-35, 0));
    EXPECT_EQ(b->getPosition(), CCPoint(25, 0));
    LogCapture log;
    // A menu takes menu items only. A plain node is refused with a log line and the count stays at
    // 2.
    menu->addChild(CCNode::create());
    EXPECT_EQ(menu->getChildrenCount(), 2u);
    EXPECT_FALSE(log.lines().empty());
}

}  // namespace
