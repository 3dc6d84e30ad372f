/*
 * Checks how labels, text areas and rich text measure themselves, arrange their content and answer
 * taps. The rich text tests share one path: insert runs or nodes, call reloadData to turn them
 * into positioned children, then read those children or tap on them. Expected rich text layouts
 * follow from length units and given node sizes, not from the glyph shapes of a font.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "CCArray.h"
#include "CCLabelTTF.h"
#include "WidgetProbe.h"
#include "WindowTestFixture.h"
#include "widget/QVLabel.h"
#include "widget/QVLabelAtlas.h"
#include "widget/QVLabelBMFont.h"
#include "widget/QVTextArea.h"
#include "widget/QVTextRich.h"

using namespace qvframework::widget;

namespace {

class TextTest : public WindowTest {};

TEST_F(TextTest, LabelSizesMeasureCharactersNotBytes)
{
    QVLabel* ascii = QVLabel::create("Hello", "", 20);
    ASSERT_NE(ascii, nullptr);
    CCLabelTTF* plain = CCLabelTTF::create("Hello", "", 20);
    // The plain label with the same string, font and size supplies the expected size, so no pixel
    // width of a particular font is written down here.
    EXPECT_TRUE(ascii->getContentSize().equals(plain->getContentSize()));
    EXPECT_GT(ascii->getContentSize().width, 20);
    EXPECT_FALSE(ascii->isTouchEnabled());
    EXPECT_TRUE(ascii->getAnchorPoint().equals(CCPoint(0.5f, 0.5f)));

    // Three two-byte Greek letters are three glyphs wide, not six; the height is the same line height.
    QVLabel* one = QVLabel::create("\xCE\xB1", "", 20);
    QVLabel* three = QVLabel::create("\xCE\xB1\xCE\xB1\xCE\xB1", "", 20);
    ASSERT_NE(one, nullptr);
    ASSERT_NE(three, nullptr);
    // A slack of 3 leaves room for rounding, because each label's width may be rounded separately.
    EXPECT_NEAR(three->getContentSize().width, 3 * one->getContentSize().width, 3);
    EXPECT_EQ(three->getContentSize().height, ascii->getContentSize().height);
}

TEST_F(TextTest, TextAreaWrapsInsideItsBox)
{
    QVTextArea* area = QVTextArea::create(CCSize(60, 100));
    ASSERT_NE(area, nullptr);
    area->setString("a few words that cannot fit on one short line");
    // The box passed to create stays the content size even when the text needs several lines.
    EXPECT_TRUE(area->getContentSize().equals(CCSize(60, 100)));
    EXPECT_FALSE(area->isTouchEnabled());
}

TEST_F(TextTest, LabelFactoriesFailWithoutTheirFiles)
{
    EXPECT_EQ(QVLabelBMFont::create("x", "missing.fnt"), nullptr);
    EXPECT_EQ(QVLabelAtlas::create("x", "missing.png", 10, 10, 32), nullptr);
    // Without a font file the factory still yields an object, unlike the call that names a file it
    // cannot load.
    QVLabelBMFont* empty = QVLabelBMFont::create();
    ASSERT_NE(empty, nullptr);
    EXPECT_FALSE(empty->isTouchEnabled());
}

// A label clicks only once touch is on; a finger held for half a second long-clicks instead.
TEST_F(TextTest, LabelClicksOnlyWhenTouchEnabled)
{
    // The log starts with one reference, which the test gives back at the end, after the last
    // touch.
    WidgetLog* log = new WidgetLog();
    QVLabel* label = QVLabel::create("Tap me", "", 30);
    label->setDescription("label");
    label->setPosition(CCPoint(100, 100));
    label->setOnClickListener(log, widget_click_selector(WidgetLog::onClick));
    window->addChild(label);
    tap(100, 100);
    EXPECT_EQ(log->joined(), "");
    label->setTouchEnabled(true);
    tap(100, 100);
    EXPECT_EQ(log->joined(), "label.click");

    log->lines.clear();
    label->setOnLongClickListener(log, widget_longclick_selector(WidgetLog::onLongClick));
    // The 40 frames with the finger down outlast the half second, so the release comes after the
    // long click. The click listener is still set, and the log without "label.click" shows that
    // the long click replaces the click.
    send(kCCTouchBegan, 0, 100, 100, 40);
    send(kCCTouchEnded, 0, 100, 100);
    EXPECT_EQ(log->joined(), "label.longclick");
    log->release();
}

// The runs of the shown lines, top line first.
std::vector<std::vector<std::string>> shownLines(QVTextRich* rich)
{
    // Children are grouped by their y, with the greatest key first because y grows upwards. Runs
    // of one line must have exactly the same y to share a group, and within it they keep the order
    // of the child array.
    std::map<float, std::vector<std::string>, std::greater<float>> byY;
    if (rich->getChildren()) {
        for (CCObject* child : rich->getChildren()->data()) {
            CCLabelTTF* label = dynamic_cast<CCLabelTTF*>(child);
            // A child that is not a text label has no string to show, so a placeholder marks its
            // place in the line.
            byY[static_cast<CCNode*>(child)->getPositionY()].push_back(label ? label->getString() : "<node>");
        }
    }
    std::vector<std::vector<std::string>> lines;
    for (auto& entry : byY) lines.push_back(entry.second);
    return lines;
}

TEST_F(TextTest, RichTextBreaksLinesByWidthUnits)
{
    const std::string kAlpha = "\xE4\xB8\x80";  // a three-byte character, 2 units
    // Lengths count units: a narrow character takes 1, the three-byte one 2, and a limit of 0
    // means none. At a limit of 5, "ab" and one wide character use 4; a second would make 6 and
    // moves to the next line.
    struct Case {
        const char* name;
        unsigned int maxLength;
        std::vector<std::string> inserts;
        // The outer list holds lines, the inner one the runs of a line. A full line leaves no
        // empty run behind: "abcd" and then "ef" at 4 give two lines of one run each.
        std::vector<std::vector<std::string>> lines;
    } cases[] = {
        {"twelve characters at 10", 10, {"abcdefghijkl"}, {{"abcdefghij"}, {"kl"}}},
        {"two wide characters after two narrow ones at 5", 5, {"ab" + kAlpha + kAlpha},
         {{"ab" + kAlpha}, {kAlpha}}},
        {"a full line starts a new one before the text", 4, {"abcd", "ef"}, {{"abcd"}, {"ef"}}},
        {"no limit keeps one line, one run per insertion", 0, {"abc", "def"}, {{"abc", "def"}}},
        {"a text cut inside a character ends at its end", 2, {"ab\xE4"}, {{"ab"}, {"\xE4"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QVTextRich* rich = QVTextRich::create();
        rich->setFontSize(12);
        rich->setMaxLineLength(c.maxLength);
        for (const std::string& text : c.inserts) rich->insertElement(text.c_str(), "", 0, ccWHITE, nullptr);
        rich->reloadData();
        EXPECT_EQ(shownLines(rich), c.lines);
    }
}

// A plain node draws nothing but has a size, which turns the expected layout into simple
// arithmetic.
CCNode* box(float width, float height)
{
    CCNode* node = CCNode::create();
    node->setContentSize(CCSize(width, height));
    return node;
}

TEST_F(TextTest, RichTextStacksLinesFromTheTopWithSpacing)
{
    QVTextRich* rich = QVTextRich::create();
    rich->setMaxLineLength(10);
    rich->setVerticalSpacing(4);
    CCNode* first = box(40, 20);
    CCNode* second = box(70, 30);
    CCNode* overflow = box(10, 10);
    rich->insertElement(first, 6, nullptr);
    rich->insertElement(second, 6, nullptr);  // 12 > 10: a new line, on which it counts 6
    rich->insertElement(overflow, 4, nullptr);
    rich->reloadData();
    // The first line is 40 wide and 20 high, the second 70 + 10 = 80 wide and 30 high. With one
    // gap of 4 the height is 20 + 4 + 30 = 54, and the first line starts at 30 + 4 = 34.
    EXPECT_TRUE(rich->getContentSize().equals(CCSize(80, 54)));
    EXPECT_EQ(first->getPositionY(), 34);
    EXPECT_EQ(second->getPosition(), CCPoint(0, 0));
    // The second line holds 6 units and 4 more make exactly 10, which still fits, so this box
    // follows the 70 wide one.
    EXPECT_EQ(overflow->getPosition(), CCPoint(70, 0));
    EXPECT_EQ(rich->getElementAreas().size(), 3u);

    // The first reload used up the inserted elements, so this one leaves no children. The height
    // counts one gap fewer than there are lines, which for zero lines gives 0 - 4.
    rich->reloadData();
    EXPECT_EQ(rich->getChildrenCount(), 0u);
    EXPECT_TRUE(rich->getContentSize().equals(CCSize(0, -4)));
}

TEST_F(TextTest, RichTextRunsWithoutFontOrSizeTakeTheRichTextOnes)
{
    QVTextRich* rich = QVTextRich::create();
    rich->setFontSize(17);
    // Both an empty and a null font name fall back to the rich text's font, and a size of 0.5 is
    // treated like a missing one.
    rich->insertElement("a", "", 0.5f, ccc3(255, 0, 0), nullptr);
    rich->insertElement("b", nullptr, 22, ccWHITE, nullptr);
    rich->reloadData();
    ASSERT_EQ(rich->getChildrenCount(), 2u);
    CCLabelTTF* a = static_cast<CCLabelTTF*>(rich->getChildren()->objectAtIndex(0));
    CCLabelTTF* b = static_cast<CCLabelTTF*>(rich->getChildren()->objectAtIndex(1));
    EXPECT_EQ(a->getFontSize(), 17);
    EXPECT_EQ(b->getFontSize(), 22);
    EXPECT_STREQ(a->getFontName(), rich->getFontName());
    // Green is 0 in the red asked for but 255 in white, so it tells the run's own colour from the
    // default-looking one.
    EXPECT_EQ(a->getColor().g, 0);
}

// Writes null as a visible word, so that a tap reporting no link differs from a tap that reports
// nothing at all.
class LinkLog : public CCObject {
public:
    void heard(CCObject*, const char* text) { links.push_back(text ? text : "<null>"); }
    std::vector<std::string> links;
};

// A tap on a run reports its link text; a run without one, or empty space inside the rich text, reports null.
TEST_F(TextTest, RichTextTapReportsTheLinkUnderTheFinger)
{
    QVTextRich* rich = QVTextRich::create();
    rich->insertElement(box(50, 20), 0, "first");
    rich->insertElement(box(50, 20), 0, nullptr);
    rich->insertElement(box(50, 40), 0, "tall");
    rich->reloadData();
    // With the anchor at the lower left corner, a window point minus 20 is a point in the rich
    // text. The boxes start at 0, 50 and 100, so (130, 50) becomes (110, 30) and hits the tall
    // one, while (30, 50) becomes (10, 30), above the first box's height of 20 but below the
    // line's 40.
    rich->setAnchorPoint(CCPoint(0, 0));
    rich->setPosition(CCPoint(20, 20));
    LinkLog links;
    rich->setOnTextRichClickListener(&links, widget_textrichclick_selector(LinkLog::heard));
    window->addChild(rich);

    tap(30, 30);    // the first run
    tap(80, 30);    // the run without a link
    tap(130, 50);   // the tall run
    tap(30, 50);    // inside the rich text above the short runs
    tap(300, 300);  // outside: nothing
    EXPECT_EQ(links.links, std::vector<std::string>({"first", "<null>", "tall", "<null>"}));
}

}  // namespace
