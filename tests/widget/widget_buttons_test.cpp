/*
 * Drives buttons, toggles and check boxes with queued touches in a running window and compares the
 * events their listeners report with the images left visible. ControlTest owns one ControlEvents
 * list; the fixtures built on it add factories that create a control, wire it to that list and
 * place it in the window. A touch counts for a control by position, so the coordinates in the
 * tests follow from picture sizes and centres. Tests that loop over cases clear the list between
 * them. Others send no touch and check sizes, labels and refused images.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CCSprite.h"
#include "CCSpriteFrame.h"
#include "CCSpriteFrameCache.h"
#include "LuaTestRunner.h"
#include "TestSupport.h"
#include "WindowTestFixture.h"
#include "widget/QVButton.h"
#include "widget/QVCheckBox.h"
#include "widget/QVLabel.h"
#include "widget/QVScale9Sprite.h"
#include "widget/QVToggleView.h"

using namespace qvframework::widget;

namespace {

const int B = kCCTouchBegan, M = kCCTouchMoved, E = kCCTouchEnded, C = kCCTouchCancelled;

std::string image(const char* name) { return testDataPath(std::string("widget/") + name); }

// Which of a button's images show: "n" normal, "s" selected, "d" disabled, in that order.
std::string look(QVButton* button)
{
    // A missing image counts as hidden, so the result can be empty, as for a disabled toggle that
    // has no disabled image.
    std::string shown;
    if (button->getNormalImage() && button->getNormalImage()->isVisible()) shown += "n";
    if (button->getSelectedImage() && button->getSelectedImage()->isVisible()) shown += "s";
    if (button->getDisabledImage() && button->getDisabledImage()->isVisible()) shown += "d";
    return shown;
}

// What the controls' listeners hear, as "<description>.<event>" lines.
class ControlEvents : public CCObject {
public:
    std::vector<std::string> lines;

    std::string joined() const
    {
        std::string out;
        for (const std::string& line : lines) out += (out.empty() ? "" : " ") + line;
        return out;
    }
    static std::string nameOf(CCObject* object)
    {
        auto* widget = dynamic_cast<QVWidget*>(object);
        return widget ? widget->getDescription() : std::string("?");
    }
    void onClick(CCObject* sender) { lines.push_back(nameOf(sender) + ".click"); }
    void onCheck(CCObject* sender, bool checked)
    {
        lines.push_back(nameOf(sender) + (checked ? ".checked" : ".unchecked"));
    }
    bool onLongClick(CCObject* sender, CCTouch*)
    {
        lines.push_back(nameOf(sender) + ".longclick");
        return false;
    }
    void onTouchLife(CCObject* sender, int event, CCTouch*)
    {
        // The event number is used as the index, so it has to lie between 0 and 3 and follow this
        // order.
        static const char* const kNames[] = {"began", "moved", "ended", "cancelled"};
        lines.push_back(nameOf(sender) + ".life-" + kNames[event]);
    }
};

// A window test whose controls report to one event list.
class ControlTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        events = new ControlEvents();
    }
    void TearDown() override
    {
        // The window and its controls go first, so the object their listeners point to outlives
        // them.
        WindowTest::TearDown();
        events->release();
    }
    // Hides the base version and fixes the touch id at 0, so these tests move a single finger.
    void send(int phase, float x, float y, int frames = 1) { WindowTest::send(phase, 0, x, y, frames); }

    ControlEvents* events = nullptr;
};

class ButtonTest : public ControlTest {
protected:
    // A 60 x 30 button centred on (100, 100).
    QVButton* addButton(const char* name, bool withSelected = true, bool withDisabled = true)
    {
        // The strings made by image() live until the whole call is over, so the pointers taken
        // from them stay valid inside create. A left-out image is passed as null.
        QVButton* button = QVButton::create(image("button_normal.png").c_str(),
                                            withSelected ? image("button_pressed.png").c_str() : nullptr,
                                            withDisabled ? image("button_disabled.png").c_str() : nullptr);
        button->setDescription(name);
        button->setPosition(CCPoint(100, 100));
        button->setOnClickListener(events, widget_click_selector(ControlEvents::onClick));
        button->setOnTouchLifeListener(events, static_cast<SEL_TouchLifeHandler>(&ControlEvents::onTouchLife));
        window->addChild(button);
        return button;
    }
};

// One queued touch, the number of frames to run after it and the look that must result.
struct Step {
    int phase;
    float x, y;
    int frames;
    const char* lookAfter;  // the button's images shown after the step
};

// A whole gesture on a fresh button. The expected text joins the events of all its steps, while
// the look is checked step by step.
struct ButtonPath {
    const char* name;
    bool withSelected;
    bool longClick;
    std::vector<Step> steps;
    const char* expected;
};

// The button spans (70..130, 85..115).
const ButtonPath kButtonPaths[] = {
    {"a tap inside clicks, pressed while down", true, false, {{B, 100, 100, 1, "s"}, {E, 102, 98, 1, "n"}},
     "b.life-began b.life-ended b.click"},
    {"dragging out shows the rest look and lifting outside does not click", true, false,
     {{B, 100, 100, 1, "s"}, {M, 200, 100, 1, "n"}, {E, 200, 100, 1, "n"}},
     "b.life-began b.life-moved b.life-ended"},
    {"dragging back in presses again and clicks", true, false,
     {{B, 100, 100, 1, "s"}, {M, 200, 100, 1, "n"}, {M, 110, 100, 1, "s"}, {E, 110, 100, 1, "n"}},
     "b.life-began b.life-moved b.life-moved b.life-ended b.click"},
    {"without a selected image there is no pressed look, still a click", false, false,
     {{B, 100, 100, 1, "n"}, {E, 100, 100, 1, "n"}}, "b.life-began b.life-ended b.click"},
    {"a cancelled touch ends with the cancel event and no click", true, false,
     {{B, 100, 100, 1, "s"}, {C, 100, 100, 1, "n"}}, "b.life-began b.life-cancelled"},
    {"a held finger long-clicks and never clicks", true, true, {{B, 100, 100, 40, "n"}, {E, 100, 100, 1, "n"}},
     "b.life-began b.life-cancelled b.longclick"},
};

TEST_F(ButtonTest, TouchPathsGiveTheirEventsAndLook)
{
    for (const ButtonPath& path : kButtonPaths) {
        SCOPED_TRACE(path.name);
        QVButton* button = addButton("b", path.withSelected);
        // Running 40 frames of 1/60 s holds the finger for about 0.67 s, long enough for the long
        // click. The touch life is cancelled before the long click is reported, and the later lift
        // adds neither an end nor a click.
        if (path.longClick) {
            button->setOnLongClickListener(events, widget_longclick_selector(ControlEvents::onLongClick));
        }
        events->lines.clear();
        for (const Step& step : path.steps) {
            send(step.phase, step.x, step.y, step.frames);
            // The look follows the finger: at x = 200 it is outside 70..130 and the normal image
            // returns, at x = 110 it is inside and the pressed one shows again.
            EXPECT_EQ(look(button), step.lookAfter);
        }
        EXPECT_EQ(events->joined(), path.expected);
        // The next path puts its button in the same place, so this one must not stay there to
        // catch the touches.
        button->removeFromParent();
    }
}

TEST_F(ButtonTest, EnabledStateChoosesTheImage)
{
    struct Case {
        const char* name;
        bool withDisabled;
        const char* disabledLook;
    } cases[] = {
        {"with a disabled image", true, "d"},
        {"without a disabled image the normal one stays", false, "n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QVButton* button = addButton("b", true, c.withDisabled);
        // The list is shared by both cases and must be empty here, because the check after the tap
        // expects no event at all.
        events->lines.clear();
        button->setEnabled(false);
        EXPECT_EQ(look(button), c.disabledLook);
        tap(100, 100);
        EXPECT_EQ(events->joined(), "") << "a disabled button is never offered a touch";
        // Both cases have to end on the normal image, whether or not the disabled state had
        // replaced it.
        button->setEnabled(true);
        EXPECT_EQ(look(button), "n");
        button->removeFromParent();
    }
}

TEST_F(ButtonTest, PlainButtonTakesItsImageSizeAndNineSliceKeepsItsOwn)
{
    QVButton* plain = addButton("plain");
    // No size was passed to the factory, so 60 x 30 is the size of the picture.
    EXPECT_EQ(plain->getContentSize().width, 60);
    EXPECT_EQ(plain->getContentSize().height, 30);
    EXPECT_NE(dynamic_cast<CCSprite*>(plain->getNormalImage()), nullptr);

    QVButton* sliced = QVButton::createWith9Sprite(CCSize(150, 50), image("button_normal.png").c_str(),
                                                   image("button_pressed.png").c_str(),
                                                   image("button_disabled.png").c_str());
    ASSERT_NE(sliced, nullptr);
    EXPECT_EQ(sliced->getContentSize().width, 150);
    for (CCNode* node : {sliced->getNormalImage(), sliced->getSelectedImage(), sliced->getDisabledImage()}) {
        auto* nine = dynamic_cast<QVScale9Sprite*>(node);
        ASSERT_NE(nine, nullptr);
        EXPECT_EQ(nine->getContentSize().width, 150);
        EXPECT_EQ(nine->getContentSize().height, 50);
        // Half of the 150 width gives 75.
        EXPECT_EQ(nine->getPosition().x, 75) << "images sit at the centre";
    }
    // A later resize has to reach the images too, or they would no longer fill the button.
    sliced->setContentSize(CCSize(90, 40));
    EXPECT_EQ(sliced->getNormalImage()->getContentSize().width, 90);

    sliced->setScale9Enabled(false);
    EXPECT_EQ(sliced->getNormalImage(), nullptr) << "images of the other kind are dropped";
    // After the switch a newly set image is a plain sprite, and the button goes from its 90 x 40
    // back to the picture's width of 60.
    sliced->setNormalImage(image("button_normal.png").c_str());
    EXPECT_NE(dynamic_cast<CCSprite*>(sliced->getNormalImage()), nullptr);
    EXPECT_EQ(sliced->getContentSize().width, 60);
}

TEST_F(ButtonTest, FactoriesRefuseAMissingNormalImageAndKeepImagesOnABadFile)
{
    // Null and empty names are refused alike, and the nine-slice and toggle factories follow the
    // same rule. The selected and disabled images may be left out, as other tests here do.
    EXPECT_EQ(QVButton::create(nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(QVButton::create("", nullptr, nullptr), nullptr);
    EXPECT_EQ(QVButton::createWith9Sprite(CCSize(10, 10), "", nullptr, nullptr), nullptr);
    EXPECT_EQ(QVToggleView::create("", nullptr, nullptr), nullptr);

    QVButton* button = addButton("b");
    CCNode* normal = button->getNormalImage();
    LogCapture log;
    button->setNormalImage(image("no_such_picture.png").c_str());
    // The same node has to be there, not an equal one: the old image is given up after the new one
    // has loaded, not before.
    EXPECT_EQ(button->getNormalImage(), normal);
    EXPECT_EQ(button->getContentSize().width, 60);
}

TEST_F(ButtonTest, LabelFollowsOffsetAndCascadeSize)
{
    QVButton* sliced =
        QVButton::createWith9Sprite(CCSize(150, 50), image("button_normal.png").c_str(), nullptr, nullptr);
    sliced->setLabelOffset(CCPoint(10, 0));
    sliced->setLabelOffset(CCPoint(10, 0));
    EXPECT_EQ(sliced->getLabel()->getPosition().x, 75 + 20) << "each call moves the label again";
    // The label has moved by 20 in all, yet the offset kept is the last one passed, 10. The resize
    // shows it: 100 / 2 + 10 = 60, where a summed offset would give 70.
    sliced->setContentSize(CCSize(100, 50));
    EXPECT_EQ(sliced->getLabel()->getPosition().x, 50 + 10) << "a new size puts it at centre plus the offset";
    // Nothing above sets a font size, so 25 is the default.
    EXPECT_EQ(sliced->getLabel()->getFontSize(), 25);

    // From here on the button takes its size from the text plus this margin of 20 x 10. The text's
    // own size depends on the font, so the checks below compare with the measured label instead of
    // fixed numbers.
    sliced->setCascadeTextSizeEnabled(true, CCSize(20, 10));
    sliced->setText("Play");
    const CCSize text = sliced->getLabel()->getContentSize();
    EXPECT_GT(text.width, 0);
    EXPECT_EQ(sliced->getContentSize().width, text.width + 20);
    EXPECT_EQ(sliced->getContentSize().height, text.height + 10);
    // The images are stretched along with the button.
    EXPECT_EQ(sliced->getNormalImage()->getContentSize().width, text.width + 20);
    EXPECT_STREQ(sliced->getText(), "Play");

    QVButton* plain = addButton("plain");
    plain->setCascadeTextSizeEnabled(true, CCSize(20, 10));
    plain->setText("A much longer caption");
    EXPECT_EQ(plain->getContentSize().width, 60) << "only nine-slice buttons follow their label";
}

TEST_F(ButtonTest, InitTextReplacesTheLabelOrKeepsItWhenRefused)
{
    QVButton* button = addButton("b");
    // The colour is read back at the very end, so it has to survive both the new label and the
    // refused call.
    button->setTextColor(ccc3(10, 20, 30));
    button->initText("Start", "DejaVuSerif", 30);
    // Fetched after the accepted initText, which replaces the label. The refused call below must
    // leave this one in use, since its size is read again afterwards.
    QVLabel* label = button->getLabel();
    EXPECT_STREQ(button->getText(), "Start");
    EXPECT_STREQ(button->getTextFontName(), "DejaVuSerif");
    EXPECT_EQ(button->getTextFontSize(), 30);
    // The button is 60 wide, so its centre lies at 30.
    EXPECT_EQ(label->getPosition().x, 30) << "still at the button's centre";
    const CCSize shown = label->getContentSize();

    LogCapture log;
    // The call is refused as a whole: text and font size both keep the values of the call before.
    button->initText("Stop", "", 5000);
    EXPECT_STREQ(button->getText(), "Start");
    EXPECT_EQ(button->getTextFontSize(), 30);
    EXPECT_EQ(label->getContentSize().width, shown.width) << "the label still shows its text";
    EXPECT_EQ(button->getTextColor().b, 30);
}

class ToggleTest : public ButtonTest {
protected:
    // Works like addButton but lets the test choose x and adds a check listener. With pictures 60
    // wide, toggles at 50 and 150 cover 20..80 and 120..180 and do not overlap.
    QVToggleView* addToggle(const char* name, float x, bool withDisabled = true)
    {
        QVToggleView* toggle = QVToggleView::create(image("button_normal.png").c_str(),
                                                    image("button_pressed.png").c_str(),
                                                    withDisabled ? image("button_disabled.png").c_str() : nullptr);
        toggle->setDescription(name);
        toggle->setPosition(CCPoint(x, 100));
        toggle->setOnClickListener(events, widget_click_selector(ControlEvents::onClick));
        toggle->setOnCheckListener(events, widget_check_selector(ControlEvents::onCheck));
        toggle->setOnTouchLifeListener(events, static_cast<SEL_TouchLifeHandler>(&ControlEvents::onTouchLife));
        window->addChild(toggle);
        return toggle;
    }
};

TEST_F(ToggleTest, TapsFlipTheStateBeforeTheClickWithoutPressedLookOrTouchLife)
{
    QVToggleView* toggle = addToggle("t", 100);
    send(B, 100, 100);
    EXPECT_EQ(look(toggle), "n") << "no pressed look";
    send(E, 100, 100);
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_EQ(look(toggle), "s");
    tap(100, 100);
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_EQ(look(toggle), "n");
    send(B, 100, 100);
    send(E, 200, 200);
    EXPECT_FALSE(toggle->isChecked()) << "lifting outside changes nothing";
    // The touch life listener is set, yet no life event is listed. The check event comes before
    // the click, so a click handler already finds the new state.
    EXPECT_EQ(events->joined(), "t.checked t.click t.unchecked t.click");
}

TEST_F(ToggleTest, DisablingUnchecksAndADisabledToggleIgnoresSetChecked)
{
    for (bool withDisabled : {true, false}) {
        SCOPED_TRACE(withDisabled ? "with a disabled image" : "without a disabled image");
        QVToggleView* toggle = addToggle("t", 100, withDisabled);
        events->lines.clear();
        // Setting the state from code reports a check event but no click.
        toggle->setChecked(true);
        toggle->setEnabled(false);
        EXPECT_FALSE(toggle->isChecked());
        // A toggle does not fall back to its normal image as a plain button does: without a
        // disabled image nothing shows.
        EXPECT_EQ(look(toggle), withDisabled ? "d" : "");
        toggle->setChecked(true);
        EXPECT_FALSE(toggle->isChecked());
        // The second event comes from disabling. The setChecked call on the disabled toggle adds
        // none.
        EXPECT_EQ(events->joined(), "t.checked t.unchecked");
        toggle->setEnabled(true);
        EXPECT_EQ(look(toggle), "n");
        toggle->removeFromParent();
    }
}

TEST_F(ToggleTest, TogglesInAnExclusionGroupUncheckEachOther)
{
    QVToggleView* left = addToggle("left", 50);
    QVToggleView* right = addToggle("right", 150);
    // Equal numbers put the two toggles into one group.
    left->setExclusion(3);
    right->setExclusion(3);
    tap(50, 100);
    tap(150, 100);
    EXPECT_FALSE(left->isChecked());
    EXPECT_TRUE(right->isChecked());
    // The left toggle reports its uncheck before the tapped one reports its check, and the click
    // comes last. A handler for the uncheck therefore runs before the new choice has been
    // announced.
    EXPECT_EQ(events->joined(), "left.checked left.click left.unchecked right.checked right.click");
}

class CheckBoxTest : public ControlTest {
protected:
    // A 24 x 24 box centred on (x, 100) with normal, checked and a shared press image.
    QVCheckBox* addBox(const char* name, float x, int exclusion)
    {
        QVCheckBox* box = QVCheckBox::create();
        box->setNormalImage(image("box_off.png").c_str());
        box->setCheckedImage(image("box_on.png").c_str());
        // The checked state gets no press image and neither state a disabled one, which
        // OneImageShowsForEachState needs for its fallbacks.
        box->setNormalPressImage(image("box_press.png").c_str());
        box->setDescription(name);
        box->setExclusion(exclusion);
        box->setPosition(CCPoint(x, 100));
        box->setOnClickListener(events, widget_click_selector(ControlEvents::onClick));
        box->setOnCheckListener(events, widget_check_selector(ControlEvents::onCheck));
        window->addChild(box);
        return box;
    }
    // The images shown, by kind: "n" normal, "np" normal press, "c" checked, "cp", "dn", "dc".
    static std::string shown(QVCheckBox* box)
    {
        // The kind is used as the index, so the names have to stay in the order of
        // QVCheckBox::ImageKind.
        static const char* const kNames[] = {"n", "np", "c", "cp", "dn", "dc"};
        std::string out;
        for (int kind = 0; kind < QVCheckBox::kImageKinds; ++kind) {
            CCSprite* sprite = box->getImage(static_cast<QVCheckBox::ImageKind>(kind));
            // Every visible image is added, so two that show at once appear as "n+c" instead of
            // hiding the overlap.
            if (sprite && sprite->isVisible()) out += (out.empty() ? "" : "+") + std::string(kNames[kind]);
        }
        return out;
    }
};

TEST_F(CheckBoxTest, ExclusionGroupThroughTaps)
{
    // The boxes are 24 wide and 50 apart, so the one at 30 covers 18..42 and the next 68..92: a
    // tap reaches a single box. Three share group 1, one is alone in group 2, and -1 means no
    // group.
    QVCheckBox* first = addBox("first", 30, 1);
    QVCheckBox* second = addBox("second", 80, 1);
    QVCheckBox* third = addBox("third", 130, 1);
    QVCheckBox* other = addBox("other", 180, 2);
    QVCheckBox* loose = addBox("loose", 230, -1);
    EXPECT_EQ(first->getContentSize().width, 24) << "the normal image sets the size";

    // The rows build on each other. The tap at 130 unchecks the first box because the first row
    // checked it, and the two taps at 80 check and then uncheck the second, so a group may end
    // with nothing checked.
    struct Step {
        float x;
        const char* events;
    } steps[] = {
        {30, "first.checked first.click"},
        {180, "other.checked other.click"},
        {230, "loose.checked loose.click"},
        {130, "first.unchecked third.checked third.click"},
        {80, "third.unchecked second.checked second.click"},
        {80, "second.unchecked second.click"},
    };
    for (const Step& step : steps) {
        events->lines.clear();
        tap(step.x, 100);
        EXPECT_EQ(events->joined(), step.events) << "tap at " << step.x;
    }
    EXPECT_FALSE(first->isChecked() || second->isChecked() || third->isChecked());
    EXPECT_TRUE(other->isChecked()) << "another group is untouched";
    EXPECT_TRUE(loose->isChecked()) << "no group, no exclusion";
}

TEST_F(CheckBoxTest, OneImageShowsForEachState)
{
    QVCheckBox* box = addBox("box", 100, -1);
    // With this image the unchecked state has a disabled look of its own, while the checked state
    // still has to fall back.
    box->setDisabledNormalImage(image("button_disabled.png").c_str());
    EXPECT_EQ(shown(box), "n");
    send(B, 100, 100);
    EXPECT_EQ(shown(box), "np");
    send(M, 200, 200);
    EXPECT_EQ(shown(box), "n") << "the rest look outside";
    send(M, 101, 101);
    EXPECT_EQ(shown(box), "np");
    send(E, 101, 101);
    EXPECT_EQ(shown(box), "c");
    send(B, 100, 100);
    EXPECT_EQ(shown(box), "c") << "no checked press image: the checked one stays";
    send(E, 200, 200);
    EXPECT_EQ(shown(box), "c");
    // Unlike a toggle, a check box keeps its check when it is disabled, and setChecked still works
    // on it in that state.
    box->setEnabled(false);
    EXPECT_EQ(shown(box), "c") << "no disabled checked image: the checked one";
    box->setChecked(false);
    EXPECT_EQ(shown(box), "dn");
    box->setEnabled(true);
    EXPECT_EQ(shown(box), "n");
}

// Images given as sprite frames: the check box leaves them all showing until its first state change; a button
// hides its selected and disabled frames and takes the normal one's size, or keeps its own in nine-slice mode.
TEST_F(CheckBoxTest, SpriteFrameImages)
{
    // The picture is 24 wide and the frame cuts out 20, so a width of 20 below proves that the
    // frame sets the size.
    CCSpriteFrame* off = CCSpriteFrame::create(image("box_off.png").c_str(), CCRect(0, 0, 20, 20));
    CCSpriteFrame* on = CCSpriteFrame::create(image("box_on.png").c_str(), CCRect(0, 0, 20, 20));
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFrame(on, "widget-test-on");
    QVCheckBox* box = QVCheckBox::create();
    box->setNormalSpriteFrame(off);
    box->setCheckedSpriteFrameName("widget-test-on");
    // An unknown frame name is tolerated and simply leaves that kind without an image.
    box->setCheckedPressSpriteFrameName("no-such-frame");
    EXPECT_EQ(box->getContentSize().width, 20);
    EXPECT_EQ(shown(box), "n+c") << "overlapping until the first state change";
    box->setChecked(true);
    EXPECT_EQ(shown(box), "c");

    QVButton* button = QVButton::create();
    button->setNormalSpriteFrame(off);
    button->setSelectedSpriteFrameName("widget-test-on");
    EXPECT_EQ(button->getContentSize().width, 20);
    EXPECT_EQ(look(button), "n");
    QVButton* sliced = QVButton::create();
    // Mode and size are set before the frame, so the frame is stretched to 90 instead of shrinking
    // the button to 20.
    sliced->setScale9Enabled(true);
    sliced->setContentSize(CCSize(90, 40));
    sliced->setNormalSpriteFrame(off);
    ASSERT_NE(dynamic_cast<QVScale9Sprite*>(sliced->getNormalImage()), nullptr);
    EXPECT_EQ(sliced->getNormalImage()->getContentSize().width, 90);
    EXPECT_EQ(sliced->getContentSize().width, 90);
    // The frame cache is shared by the whole process, so the frame added above must not stay for
    // later tests.
    CCSpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFrames();
}

// A check handler that takes the box out of the window while its tap is still being handled.
class Remover : public CCObject {
public:
    // The window gives up its reference here, before the click has been sent, so something else
    // has to keep the control alive until its tap is over.
    void removeOnCheck(CCObject* sender, bool) { static_cast<CCNode*>(sender)->removeFromParent(); }
};

TEST_F(CheckBoxTest, AHandlerMayRemoveTheControlDuringItsTap)
{
    Remover remover;
    QVCheckBox* box = addBox("box", 100, -1);
    box->setOnCheckListener(&remover, widget_check_selector(Remover::removeOnCheck));
    // No click listener is set on the toggle, so the event list can hold nothing but the box's
    // click, although both controls are tapped.
    QVToggleView* toggle = QVToggleView::create(image("button_normal.png").c_str(), nullptr, nullptr);
    toggle->setPosition(CCPoint(200, 200));
    toggle->setOnCheckListener(&remover, widget_check_selector(Remover::removeOnCheck));
    window->addChild(toggle);
    tap(100, 100);
    tap(200, 200);
    EXPECT_EQ(window->getChildrenCount(), 0u);
    EXPECT_EQ(events->joined(), "box.click") << "the click still comes, from the box kept alive for the tap";
}

}  // namespace

QV_LUA_TEST_FILE(WidgetControlScripts, "widget/widget_controls_scripts_test.lua");
