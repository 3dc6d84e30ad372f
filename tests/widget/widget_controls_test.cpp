/*
 * Drives buttons, check boxes and toggles inside a running window and checks which images show,
 * which sizes result and which listener calls arrive. Touches go through the director's queue, and
 * each one runs a frame before the test looks at the result. Image states are read back as short
 * strings with one character per image, and listener calls are collected as lines of text, so one
 * comparison covers both content and order. Tests that need no touch build the widget alone and
 * use its setters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CCSprite.h"
#include "CCSpriteFrame.h"
#include "CCTexture2D.h"
#include "SolidTexture.h"
#include "WidgetProbe.h"
#include "WindowTestFixture.h"
#include "widget/QVButton.h"
#include "widget/QVCheckBox.h"
#include "widget/QVLabel.h"
#include "widget/QVScale9Sprite.h"
#include "widget/QVToggleView.h"

using namespace qvframework::widget;

namespace {

// Which of the three images show, as "nsd" with a dash for a hidden or absent one.
std::string shown(QVButton* button)
{
    std::string out;
    CCNode* images[] = {button->getNormalImage(), button->getSelectedImage(), button->getDisabledImage()};
    const char names[] = {'n', 's', 'd'};
    // The null test comes first, so an image that was never set gives a dash just like a hidden
    // one.
    for (int i = 0; i < 3; ++i) out += images[i] && images[i]->isVisible() ? names[i] : '-';
    return out;
}

// Records check and click calls in one shared list, which lets a test compare the order between
// the two kinds as well as within one.
class CheckLog : public CCObject {
public:
    void checked(CCObject* sender, bool value)
    {
        lines.push_back(WidgetLog::nameOf(sender) + (value ? " on" : " off"));
    }
    void clicked(CCObject* sender) { lines.push_back(WidgetLog::nameOf(sender) + " click"); }
    std::vector<std::string> lines;
};

class ControlsTest : public WindowTest {
protected:
    // Adds a 60 x 30 button at (100, 100), so a touch there hits it, while (200, 200) lies
    // outside. All its images have the same size and colour; tests tell them apart by visibility
    // alone.
    QVButton* button(bool withSelected, bool withDisabled)
    {
        QVButton* b = QVButton::create();
        b->setNormalTexture(solid(60, 30));
        if (withSelected) b->setSelectedTexture(solid(60, 30));
        if (withDisabled) b->setDisabledTexture(solid(60, 30));
        b->setPosition(CCPoint(100, 100));
        window->addChild(b);
        return b;
    }
};

// The image each touch phase shows, with and without a selected image; a button with no selected image still clicks.
TEST_F(ControlsTest, ButtonShowsItsStateThroughItsImages)
{
    // The last three columns are the expected image strings while pressed, after dragging off and
    // after release.
    struct Case {
        const char* name;
        bool withSelected;
        const char* pressed;
        const char* draggedOut;
        const char* released;
    } cases[] = {
        {"with a selected image", true, "-s-", "n--", "n--"},
        {"without one", false, "n--", "n--", "n--"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CheckLog log;
        QVButton* b = button(c.withSelected, false);
        b->setDescription("b");
        b->setOnClickListener(&log, widget_click_selector(CheckLog::clicked));
        EXPECT_TRUE(b->getContentSize().equals(CCSize(60, 30))) << "a plain button takes its normal image's size";
        send(kCCTouchBegan, 0, 100, 100);
        EXPECT_EQ(shown(b), c.pressed);
        send(kCCTouchMoved, 0, 200, 200);
        EXPECT_EQ(shown(b), c.draggedOut);
        // The finger returns to the button before it lifts, so leaving it for a while must not
        // lose the click.
        send(kCCTouchMoved, 0, 101, 101);
        send(kCCTouchEnded, 0, 101, 101);
        EXPECT_EQ(shown(b), c.released);
        EXPECT_EQ(log.lines, std::vector<std::string>({"b click"}));
        // The button leaves the window before the next case puts another at the same place, and
        // before the log it reports to goes out of scope.
        b->removeFromParent();
    }
}

TEST_F(ControlsTest, DisablingShowsTheDisabledImageOnlyWhenThereIsOne)
{
    QVButton* full = button(true, true);
    full->setEnabled(false);
    EXPECT_EQ(shown(full), "--d");
    full->setEnabled(true);
    EXPECT_EQ(shown(full), "n--");
    // With only a normal image, disabling has nothing to switch to, so the normal image must stay
    // visible instead of the button vanishing.
    QVButton* bare = button(false, false);
    bare->setEnabled(false);
    EXPECT_EQ(shown(bare), "n--");
    bare->setEnabled(true);
    EXPECT_EQ(shown(bare), "n--");
}

TEST_F(ControlsTest, NineSliceButtonKeepsItsSizeAndCanFollowItsText)
{
    QVButton* b = QVButton::create();
    b->setScale9Enabled(true);
    // The size is set before the textures, so a 30 x 30 texture must not overwrite the 200 x 50
    // already chosen.
    b->setContentSize(CCSize(200, 50));
    b->setNormalTexture(solid(30, 30));
    b->setSelectedTexture(solid(30, 30));
    EXPECT_TRUE(b->getContentSize().equals(CCSize(200, 50)));
    QVScale9Sprite* normal = dynamic_cast<QVScale9Sprite*>(b->getNormalImage());
    ASSERT_NE(normal, nullptr);
    EXPECT_TRUE(normal->getContentSize().equals(CCSize(200, 50)));

    // The second argument is padding added to the label's size on each axis.
    b->setCascadeTextSizeEnabled(true, CCSize(20, 10));
    b->setText("Longer text than fits");
    // The expected size is built from the label's measured size, so the test does not depend on
    // the metrics of the font.
    const CCSize text = b->getLabel()->getContentSize();
    EXPECT_TRUE(b->getContentSize().equals(CCSize(text.width + 20, text.height + 10)));
    EXPECT_TRUE(dynamic_cast<QVScale9Sprite*>(b->getSelectedImage())->getContentSize().equals(b->getContentSize()));

    b->setScale9Enabled(false);
    EXPECT_EQ(b->getNormalImage(), nullptr) << "switching kind drops the nine-slice images";
    b->setNormalTexture(solid(30, 30));
    EXPECT_EQ(dynamic_cast<QVScale9Sprite*>(b->getNormalImage()), nullptr);
    const CCSize before = b->getContentSize();
    b->setText("short");
    EXPECT_TRUE(b->getContentSize().equals(before)) << "without nine-slice mode the size does not follow the text";
}

TEST_F(ControlsTest, LabelOffsetMovesFromWhereTheLabelIsUntilTheNextResize)
{
    QVButton* b = QVButton::create();
    b->setContentSize(CCSize(100, 40));
    // The label starts at the centre of 100 x 40, (50, 20). Each call moves it 10 from where it
    // is, even with an unchanged offset, so two calls reach x = 70.
    b->setLabelOffset(CCPoint(10, 0));
    b->setLabelOffset(CCPoint(10, 0));
    EXPECT_EQ(b->getLabel()->getPosition(), CCPoint(70, 20));
    // Setting the same size again still lays the label out: it goes back to the centre and the
    // offset is applied once, giving x = 60.
    b->setContentSize(CCSize(100, 40));
    EXPECT_EQ(b->getLabel()->getPosition(), CCPoint(60, 20));
    EXPECT_EQ(b->getLabel()->getFontSize(), 25);
}

TEST_F(ControlsTest, ExclusionGroupUnchecksSiblingsBeforeReportingTheTappedOne)
{
    CheckLog log;
    std::vector<QVCheckBox*> boxes;
    for (int i = 0; i < 3; ++i) {
        QVCheckBox* box = QVCheckBox::create();
        box->setDescription(std::string(1, static_cast<char>('a' + i)).c_str());
        box->setContentSize(CCSize(40, 40));
        box->setPosition(CCPoint(50 + 60 * i, 50));
        // The first two boxes share group 1 and the third gets -1, which puts it in no group. The
        // toggle below joins group 1 too, so exclusion has to work across widget types.
        box->setExclusion(i < 2 ? 1 : -1);
        box->setOnCheckListener(&log, widget_check_selector(CheckLog::checked));
        box->setOnClickListener(&log, widget_click_selector(CheckLog::clicked));
        window->addChild(box);
        boxes.push_back(box);
    }
    QVToggleView* toggle = QVToggleView::create();
    toggle->setDescription("t");
    toggle->setContentSize(CCSize(40, 40));
    toggle->setPosition(CCPoint(50, 150));
    toggle->setExclusion(1);
    toggle->setOnCheckListener(&log, widget_check_selector(CheckLog::checked));
    window->addChild(toggle);

    // Checking from code reports the change but makes no click, hence "c on" without "c click".
    boxes[2]->setChecked(true);
    tap(50, 50);
    tap(110, 50);
    tap(50, 150);
    // The first tap gives "a on" and "a click". The second unchecks a before b reports, and the
    // third unchecks b before t does. The toggle has no click listener, so its tap adds only "t
    // on".
    EXPECT_EQ(log.lines, std::vector<std::string>({"c on", "a on", "a click", "a off", "b on", "b click", "b off",
                                                   "t on"}));
    EXPECT_TRUE(boxes[2]->isChecked()) << "a box without a group stays checked";
}

TEST_F(ControlsTest, DisablingACheckedToggleUnchecksItAndReports)
{
    CheckLog log;
    QVToggleView* toggle = QVToggleView::create();
    toggle->setDescription("t");
    toggle->setNormalTexture(solid(20, 20));
    toggle->setSelectedTexture(solid(20, 20));
    toggle->setOnCheckListener(&log, widget_check_selector(CheckLog::checked));
    toggle->setChecked(true);
    EXPECT_EQ(shown(toggle), "-s-");
    toggle->setEnabled(false);
    // A disabled toggle refuses to be checked and stays silent: the log holds just the "t off"
    // from disabling it.
    toggle->setChecked(true);
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_EQ(shown(toggle), "---") << "without a disabled image a disabled toggle shows none";
    EXPECT_EQ(log.lines, std::vector<std::string>({"t on", "t off"}));
}

// The check box shows one image per state, falling back to the rest image when a press or disabled one is missing.
TEST_F(ControlsTest, CheckBoxShowsOneImagePerState)
{
    // Only four of the six images are set. In the strings below, the dashes at the second and
    // fifth places are the missing normal press and disabled normal images.
    QVCheckBox* box = QVCheckBox::create();
    box->setNormalTexture(solid(36, 36));
    box->setCheckedTexture(solid(36, 36));
    box->setCheckedPressTexture(solid(36, 36));
    box->setDisabledCheckedTexture(solid(36, 36));
    box->setPosition(CCPoint(100, 100));
    window->addChild(box);
    EXPECT_TRUE(box->getContentSize().equals(CCSize(36, 36)));
    auto visible = [&] {
        std::string out;
        // The loop casts plain numbers to the enum, so the image kinds must run from 0 without
        // gaps up to kImageKinds. Their order fixes the place of each character.
        for (int kind = 0; kind < QVCheckBox::kImageKinds; ++kind) {
            CCSprite* image = box->getImage(static_cast<QVCheckBox::ImageKind>(kind));
            out += image ? (image->isVisible() ? "1" : "0") : "-";
        }
        return out;
    };
    EXPECT_EQ(visible(), "1-00-0");
    send(kCCTouchBegan, 0, 100, 100);
    EXPECT_EQ(visible(), "1-00-0") << "no normal press image: the rest look stays";
    send(kCCTouchEnded, 0, 100, 100);
    EXPECT_EQ(visible(), "0-10-0");
    send(kCCTouchBegan, 0, 100, 100);
    EXPECT_EQ(visible(), "0-01-0");
    // Dragging off a checked box drops the press image but keeps the box checked.
    send(kCCTouchMoved, 0, 200, 200);
    EXPECT_EQ(visible(), "0-10-0");
    // A cancelled touch ends without toggling; the box is still checked when it is disabled next,
    // so the disabled checked image shows.
    send(kCCTouchCancelled, 0, 200, 200);
    box->setEnabled(false);
    EXPECT_EQ(visible(), "0-00-1");
    // Unlike the toggle above, a disabled check box keeps its check until told otherwise, and it
    // accepts this change while disabled.
    box->setChecked(false);
    EXPECT_EQ(visible(), "1-00-0") << "no disabled normal image: the normal one shows";
}

TEST_F(ControlsTest, FactoriesRefuseAMissingNormalImage)
{
    // Without a name for the normal image the factories return null, even when a selected image is
    // named. A name whose file cannot be loaded still gives a button, so callers cannot take a
    // non-null result as proof of an image.
    EXPECT_EQ(QVButton::create("", "x.png", nullptr), nullptr);
    EXPECT_EQ(QVButton::create(nullptr), nullptr);
    EXPECT_EQ(QVButton::createWith9Sprite(CCSize(10, 10), ""), nullptr);
    QVButton* missing = QVButton::create("no-such-file.png");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->getNormalImage(), nullptr) << "a file that does not load leaves the image unset";
}

}  // namespace
