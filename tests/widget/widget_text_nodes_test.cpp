/*
 * Exercises the text widgets inside a test window: taps on four label variants, line wrapping in a
 * text area, and which nodes a rich text accepts as children. Labels are handled through their
 * common node and widget interfaces, so one loop covers the different classes. The rich text works
 * in two steps, where insertElement queues a node and reloadData makes the queued nodes its
 * children. The last test checks for refusals at both steps.
 */
#include <gtest/gtest.h>

#include "CCNode.h"
#include "TestSupport.h"
#include "WidgetProbe.h"
#include "WindowTestFixture.h"
#include "widget/QVLabel.h"
#include "widget/QVLabelAtlas.h"
#include "widget/QVLabelBMFont.h"
#include "widget/QVTextArea.h"
#include "widget/QVTextRich.h"

using namespace qvframework::widget;

namespace {

class TextNodesTest : public WindowTest {};

// Returns an autoreleased node without a parent, the state a rich text element has to be in when
// it is queued.
CCNode* box(float width, float height)
{
    CCNode* node = CCNode::create();
    node->setContentSize(CCSize(width, height));
    return node;
}

// Every label kind comes out of its factory untappable, then clicks once touch is on; a held finger long-clicks.
// The bitmap font and the character map (digits 0 to 9 in 12 x 18 cells) were made with qv-fontsheet.
TEST_F(TextNodesTest, EveryLabelKindClicksOnlyOnceTouchIsEnabled)
{
    const std::string font = testDataPath("widget/tiny.fnt");
    const std::string digits = testDataPath("widget/digits.png");
    struct Case {
        const char* name;
        CCNode* label;
    } cases[] = {
        {"ttf", QVLabel::create("Tap me", "", 20)},
        {"bitmap font", QVLabelBMFont::create("Tap me", font.c_str())},
        {"bitmap font, width and alignment", QVLabelBMFont::create("Tap", font.c_str(), 80, kCCTextAlignmentCenter)},
        {"character map", QVLabelAtlas::create("123", digits.c_str(), 12, 18, '0')},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.label, nullptr) << c.name;
        // The labels are created together before the first tap, so the later ones have to survive
        // the frames run for the earlier ones. The matching release is at the end of the test.
        c.label->retain();  // past the frames that drain the autorelease pool
    }
    WidgetLog* log = new WidgetLog();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The table stores plain nodes, and the click protocols are separate bases of the label
        // classes, so the cast has to go across at run time.
        auto* widget = dynamic_cast<QVWidget*>(c.label);
        auto* clickable = dynamic_cast<QVClickableProtocol*>(c.label);
        auto* longClickable = dynamic_cast<QVLongClickableProtocol*>(c.label);
        widget->setDescription("label");
        clickable->setOnClickListener(log, widget_click_selector(WidgetLog::onClick));
        longClickable->setOnLongClickListener(log, widget_longclick_selector(WidgetLog::onLongClick));
        c.label->setPosition(CCPoint(100, 100));
        window->addChild(c.label);
        EXPECT_EQ(c.label->getAnchorPoint().x, 0.5f);
        EXPECT_GT(c.label->getContentSize().width, 0);
        log->lines.clear();
        // This tap comes before touch is enabled and must leave no line; the single click expected
        // below belongs to the second tap.
        tap(100, 100);
        widget->setTouchEnabled(true);
        tap(100, 100);
        // The held press reports a long click, and lifting the finger afterwards must not add an
        // ordinary click.
        send(kCCTouchBegan, 0, 100, 100, 40);
        send(kCCTouchEnded, 0, 100, 100);
        EXPECT_EQ(log->joined(), "label.click label.longclick");
        c.label->removeFromParent();
    }
    // Three characters of 12 each make 36. The label has left the window by now, but the extra
    // retain keeps it readable.
    EXPECT_EQ(cases[3].label->getContentSize().width, 36) << "three cells";
    // Labels are released before the log because they were given it as their listener.
    for (const Case& c : cases) c.label->release();
    log->release();
}

// Every line of a text area ends inside its width, for one- and multi-byte words alike.
TEST_F(TextNodesTest, TextAreaLinesStayInsideItsWidth)
{
    const char* texts[] = {
        "a text much longer than one hundred points",
        "\xD0\x96\xD0\x96\xD0\x96\xD0\x96 \xD0\x96\xD0\x96\xD0\x96\xD0\x96 \xD0\x96\xD0\x96\xD0\x96\xD0\x96",
    };
    QVTextArea* area = QVTextArea::create(CCSize(100, 200));
    ASSERT_NE(area, nullptr);
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        area->setString(text);
        const CCTextLayout layout = area->getLayout();
        // Proves that the text did wrap, and that the loop below has lines to check.
        EXPECT_GT(layout.getLines().size(), 1u);
        for (const CCTextLayout::Line& line : layout.getLines()) EXPECT_LE(line.x + line.width, 100);
    }
}

// Nodes the rich text cannot adopt as children are refused, not added twice or into a cycle.
TEST_F(TextNodesTest, RichTextRefusesNodesItCannotShow)
{
    QVTextRich* rich = QVTextRich::create();
    window->addChild(rich);
    CCNode* parented = box(10, 10);
    window->addChild(parented);
    CCNode* twice = box(10, 10);
    LogCapture log;
    rich->insertElement(parented, 1, nullptr);
    // A node cannot be its own child, and the scene is refused as well because adopting it would
    // close a loop of parents.
    rich->insertElement(rich, 1, nullptr);
    rich->insertElement(scene, 1, nullptr);
    rich->insertElement(twice, 1, nullptr);
    // Queuing does not set a parent, so the second insertion has to be recognised by the queue
    // itself.
    rich->insertElement(twice, 1, nullptr);
    // The cast gives the null pointer a node type, so the node overload is the one being tested.
    rich->insertElement(static_cast<CCNode*>(nullptr), 1, nullptr);
    rich->reloadData();
    EXPECT_EQ(rich->getChildrenCount(), 1u);
    EXPECT_EQ(twice->getParent(), rich);
    EXPECT_EQ(parented->getParent(), window);
    EXPECT_TRUE(log.contains("rich text")) << log.joined();

    // The node already has a parent here, but that parent is the rich text itself, which drops
    // what it shows when it reloads.
    rich->insertElement(twice, 1, nullptr);
    rich->reloadData();
    EXPECT_EQ(twice->getParent(), rich) << "a node shown now may be inserted again for the next reload";

    CCNode* later = box(10, 10);
    rich->insertElement(later, 1, nullptr);
    // The node was acceptable when queued and gains a parent afterwards, so the reload has to
    // check again. The count of 0 also shows that the previously shown node was dropped, as it was
    // not inserted again.
    window->addChild(later);
    rich->reloadData();
    EXPECT_EQ(rich->getChildrenCount(), 0u) << "a node given a parent before the reload stays where it is";
    EXPECT_EQ(later->getParent(), window);
}

}  // namespace
