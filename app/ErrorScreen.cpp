/*
 * Puts a text over the game and halts it, using the director's notification node as the screen. No
 * state is kept here: whether the screen is up is read from that node's tag, so replacing the node
 * elsewhere also ends isShown().
 */
#include "app/ErrorScreen.h"

#include "CCDirector.h"
#include "CCLabelTTF.h"
#include "CCLayerColor.h"
#include "CCTouchDispatcher.h"

namespace {

const float kMargin = 16;
const float kFontSize = 14;
const int kErrorScreenTag = 0x45525221;  // tells the error screen from a notification node a game set

bool shownNow()
{
    CCNode* node = CCDirector::sharedDirector()->getNotificationNode();
    return node && node->getTag() == kErrorScreenTag;
}

}  // namespace

void ErrorScreen::show(const std::string& text)
{
    CCDirector* director = CCDirector::sharedDirector();
    const CCSize size = director->getWinSize();
    CCLayerColor* veil = CCLayerColor::create(ccc4(0, 0, 0, 200), size.width, size.height);
    veil->setTag(kErrorScreenTag);
    // The width wraps the text inside both margins, 928 for a 960 window; height 0 lets it grow as
    // long as needed.
    CCLabelTTF* label = CCLabelTTF::create(text.c_str(), "", kFontSize, CCSize(size.width - 2 * kMargin, 0),
                                           kCCTextAlignmentLeft);
    // Without a label the veil still goes up and the game still stops.
    if (label) {
        label->setAnchorPoint(CCPoint(0, 1));
        label->setPosition(CCPoint(kMargin, size.height - kMargin));
        veil->addChild(label);
    }
    director->setNotificationNode(veil);
    director->pause();
    director->getTouchDispatcher()->setDispatchEvents(false);
}

void ErrorScreen::hide()
{
    // Without this check, hide() would remove a notification node the game set itself and resume a
    // director paused for another reason.
    if (!shownNow()) return;
    CCDirector* director = CCDirector::sharedDirector();
    director->setNotificationNode(nullptr);
    director->resume();
    director->getTouchDispatcher()->setDispatchEvents(true);
}

bool ErrorScreen::isShown() { return shownNow(); }
