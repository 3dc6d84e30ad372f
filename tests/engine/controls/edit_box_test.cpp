/*
 * Checks how an edit box turns taps, typed text and keys into its own text, its label and its
 * delegate calls. The first three tests call the box directly or send it touches through the
 * fixture; the last opens a window and lets the view poll pushed SDL events. A recorder stores
 * each delegate call with the text at that moment, so a single vector comparison covers order and
 * content. Editing belongs to one box at a time, which editingBox() returns.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "CCAutoreleasePool.h"
#include "CCEGLView.h"
#include "CCEditBox.h"
#include "CCLabelTTF.h"
#include "CCScale9Sprite.h"
#include "CCTouch.h"
#include "TouchTest.h"

namespace {

// Records what the delegate hears, with the text at that moment.
class Recorder : public CCEditBoxDelegate {
public:
    void editBoxEditingDidBegin(CCEditBox* box) override { heard.push_back(std::string("began:") + box->getText()); }
    void editBoxEditingDidEnd(CCEditBox* box) override { heard.push_back(std::string("ended:") + box->getText()); }
    void editBoxTextChanged(CCEditBox*, const std::string& text) override { heard.push_back("changed:" + text); }
    void editBoxReturn(CCEditBox* box) override { heard.push_back(std::string("return:") + box->getText()); }
    std::vector<std::string> heard;
};

// The zero anchor puts the lower left corner at the position, so the box covers x 20 to 140 and y
// 20 to 50. The tap coordinates below depend on these bounds.
CCEditBox* editBox()
{
    CCEditBox* box = CCEditBox::create(CCSize(120, 30), CCScale9Sprite::create());
    box->setAnchorPoint(CCPointZero);
    box->setPosition(CCPoint(20, 20));
    return box;
}

class EditBoxTest : public TouchTest {
protected:
    void tap(float x, float y)
    {
        send(kCCTouchBegan, x, y);
        send(kCCTouchEnded, x, y);
    }
};

TEST_F(EditBoxTest, TypingChangesTheTextAndReturnEndsEditing)
{
    CCEditBox* box = editBox();
    Recorder recorder;
    box->setDelegate(&recorder);
    box->insertText("ignored");  // not editing yet
    box->beginEditing();
    EXPECT_TRUE(box->isEditing());
    EXPECT_EQ(CCEditBox::editingBox(), box);
    box->insertText("hé");
    box->insertText("y");
    box->deleteBackward();
    box->deleteBackward();  // takes the two bytes of é
    box->endEditing();
    EXPECT_FALSE(box->isEditing());
    // The text inserted before editing leaves no entry. The end is reported before the return,
    // both with the final text.
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"began:", "changed:hé", "changed:héy", "changed:hé",
                                                        "changed:h", "ended:h", "return:h"}));
    EXPECT_STREQ(box->getText(), "h");
    box->deleteBackward();  // editing is over
    EXPECT_STREQ(box->getText(), "h");
}

TEST_F(EditBoxTest, MaximumLengthCountsCharactersAndPlaceholderShowsWhenEmpty)
{
    CCEditBox* box = editBox();
    box->setPlaceHolder("name");
    box->setPlaceholderFontColor(ccc3(1, 2, 3));
    EXPECT_STREQ(box->getLabel()->getString(), "name");
    EXPECT_TRUE(ccc3BEqual(box->getLabel()->getColor(), ccc3(1, 2, 3)));

    box->setMaxLength(3);
    box->beginEditing();
    // The limit of 3 cuts between characters, not bytes: "año" takes 4 bytes in UTF-8 but is 3
    // characters, so only the b is dropped.
    box->insertText("añob");  // the ñ is one character
    EXPECT_STREQ(box->getText(), "año");
    box->insertText("x");
    EXPECT_STREQ(box->getText(), "año");
    box->endEditing();

    // Password mode masks the label alone, with one asterisk per character: three for the four
    // bytes of "año".
    box->setPasswordMode(true);
    EXPECT_STREQ(box->getLabel()->getString(), "***");
    // Null empties the text, and an empty box shows its placeholder unmasked even in password
    // mode.
    box->setText(nullptr);
    EXPECT_STREQ(box->getLabel()->getString(), "name");
    // The limit also holds for text set by code outside editing.
    box->setText("abcdef");
    EXPECT_STREQ(box->getText(), "abc");
    EXPECT_EQ(box->getBackgroundSprite()->getContentSize(), CCSize(120, 30));

    // Too long for the box: the label shows the end of the text, as wide as fits.
    box->setMaxLength(0);
    // The limit of 0 set just above means no limit, so all 43 characters below are kept.
    box->setPasswordMode(false);
    const std::string text = "the quick brown fox jumps over the lazy dog";
    box->setText(text.c_str());
    const std::string shown = box->getLabel()->getString();
    EXPECT_LE(box->getLabel()->getContentSize().width, 100);
    ASSERT_LT(shown.size(), text.size());
    EXPECT_EQ(text.substr(text.size() - shown.size()), shown);
    // A longer start changes only the hidden part, so the label must still show the same tail.
    box->setText((" " + text).c_str());
    EXPECT_EQ(box->getLabel()->getString(), shown);
}

TEST_F(EditBoxTest, ATapStartsEditingAndAnotherBoxOrLeavingTheStageEndsIt)
{
    CCEditBox* first = editBox();
    CCEditBox* second = editBox();
    second->setPosition(CCPoint(20, 100));
    Recorder recorder;
    first->setDelegate(&recorder);
    enter(first);
    enter(second);
    tap(30, 30);
    EXPECT_TRUE(first->isEditing());
    // The second box spans y 100 to 130. Tapping it ends the first box's editing, and the first
    // box's delegate hears that with empty text.
    tap(30, 110);
    EXPECT_TRUE(second->isEditing());
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"began:", "ended:", "return:"}));
    // Leaving the stage must clear the editing box, or editingBox() would still return a box that
    // is no longer shown.
    leave(second);
    EXPECT_EQ(CCEditBox::editingBox(), nullptr);
    leave(first);
}

void pushText(const char* text)
{
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // The event starts zeroed and the copy stops one byte short, so the text stays terminated even
    // when it is cut.
    std::strncpy(event.text.text, text, sizeof(event.text.text) - 1);
    SDL_PushEvent(&event);
}

void pushKey(SDL_Keycode key)
{
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
}

// SDL's offscreen driver gives a real window whose text input reaches the edit box while it edits.
TEST(EditBoxWindow, KeyboardTextReachesTheEditingBox)
{
    // SDL reads this variable when it chooses a video driver, so it must be set before the window
    // opens.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    ASSERT_TRUE(view->initWindow("qv edit box test", 64, 48));
    // The test has no fixture, so it brings its own pool for the objects made in the block.
    CCPoolManager::sharedPoolManager()->push();
    {
        CCEditBox* box = editBox();
        pushText("lost");  // nobody edits
        view->pollEvents();
        box->beginEditing();
        EXPECT_TRUE(view->isTextInputActive());
        pushText("ab");
        pushText("c");
        pushKey(SDLK_BACKSPACE);
        pushText("d");
        pushKey(SDLK_RETURN);
        pushText("late");
        // One poll handles the whole queue in order: "ab", "abc", "ab" after backspace, "abd",
        // then return ends editing and "late" finds no editing box.
        view->pollEvents();
        EXPECT_STREQ(box->getText(), "abd");
        EXPECT_FALSE(box->isEditing());
        EXPECT_FALSE(view->isTextInputActive());
    }
    // The pool goes first, so that what it holds is released before the GL context is made anew.
    CCPoolManager::sharedPoolManager()->pop();
    ASSERT_TRUE(GLTest::recreateContextAndReload());
}

}  // namespace
