/*
 * Plays grid actions over scenes in two ways. The tile fades run one action on the outgoing scene,
 * whose tiles vanish to uncover the incoming scene beneath; subclasses pick the action and the
 * grid size. The splits run on the transition itself: one split forwards, a swap of the visible
 * scene, then a second split played in reverse. Each sequence calls finish() before it removes the
 * grid.
 */
#include "CCTransitionTiles.h"

#include <algorithm>
#include <cmath>

#include "CCActionComposite.h"
#include "CCActionEase.h"
#include "CCCallFunc.h"
#include "CCDirector.h"
#include "CCGridAction.h"
#include "CCTileActions.h"

namespace {

const int kTileRows = 12;
const int kSplitParts = 3;
const float kSplitEaseRate = 3;

// Plays an action backwards: update(t) is the inner action's update(1 - t). The splits come back with it.
class Backwards : public CCActionInterval {
public:
    // The wrapper is autoreleased and holds its own reference to the inner action.
    static Backwards* create(CCActionInterval* inner)
    {
        Backwards* action = new Backwards(inner);
        action->autorelease();
        return action;
    }
    ~Backwards() override { m_pInner->release(); }
    Backwards* copy() const override
    {
        // copy() hands over one reference and the constructor takes another. Releasing the first
        // leaves the new wrapper as sole owner of the inner copy, and the wrapper itself goes to
        // the caller unreleased, as copies do.
        CCActionInterval* inner = m_pInner->copy();
        Backwards* action = new Backwards(inner);
        inner->release();
        return action;
    }
    void startWithTarget(CCNode* target) override
    {
        // The inner action needs its own start, since it does the real work on the target and
        // update() only forwards to it.
        CCActionInterval::startWithTarget(target);
        m_pInner->startWithTarget(target);
    }
    void stop() override
    {
        // The reverse order of starting: the inner action stops while the wrapper still has its
        // target.
        m_pInner->stop();
        CCActionInterval::stop();
    }
    // At t = 0 the inner action gets 1, the parts fully out; at t = 0.25 it gets 0.75; at t = 1 it
    // gets 0, the parts back in place.
    void update(float t) override { m_pInner->update(1 - t); }

private:
    explicit Backwards(CCActionInterval* inner) : m_pInner(inner)
    {
        m_pInner->retain();
        // Taking the inner duration keeps the wrapper as long as the action it reverses.
        initWithDuration(inner->getDuration());
    }
    CCActionInterval* m_pInner;
};

}  // namespace

// ---------------------------------------------------------------------------------------------------------------------
// Tiles leaving the outgoing scene

CCTransitionTurnOffTiles* CCTransitionTurnOffTiles::create(float duration, CCScene* scene)
{
    return make<CCTransitionTurnOffTiles>(duration, scene);
}

CCTransitionFadeTR* CCTransitionFadeTR::create(float duration, CCScene* scene)
{
    return make<CCTransitionFadeTR>(duration, scene);
}

CCTransitionFadeBL* CCTransitionFadeBL::create(float duration, CCScene* scene)
{
    return make<CCTransitionFadeBL>(duration, scene);
}

CCTransitionFadeUp* CCTransitionFadeUp::create(float duration, CCScene* scene)
{
    return make<CCTransitionFadeUp>(duration, scene);
}

CCTransitionFadeDown* CCTransitionFadeDown::create(float duration, CCScene* scene)
{
    return make<CCTransitionFadeDown>(duration, scene);
}

void CCTransitionTurnOffTiles::onEnter()
{
    CCTransitionScene::onEnter();
    // finish() hides the outgoing scene before CCStopGrid takes its grid away, so the scene does
    // not reappear whole after its tiles are gone.
    m_pOutScene->runAction(
        CCSequence::create(tilesAction(gridSize()), finishAction(), CCStopGrid::create(), nullptr));
}

ccGridSize CCTransitionTurnOffTiles::gridSize() const
{
    CCSize size = CCDirector::sharedDirector()->getWinSize();
    // A 480 x 320 window has aspect 1.5, so 12 x 1.5 = 18 columns. A zero height counts as square,
    // which avoids the division and gives 12 columns.
    float aspect = size.height > 0 ? size.width / size.height : 1;
    // A very narrow window could round to 0 columns, for example 12 x 10 / 320 = 0.375, hence the
    // minimum of 1.
    return ccg(std::max(1, static_cast<int>(std::lround(kTileRows * aspect))), kTileRows);
}

// One column makes each tile a stripe across the full width. The downward fade inherits this size.
ccGridSize CCTransitionFadeUp::gridSize() const { return ccg(1, kTileRows); }

CCActionInterval* CCTransitionTurnOffTiles::tilesAction(const ccGridSize& grid)
{
    return CCTurnOffTiles::create(m_fDuration, grid);
}

CCActionInterval* CCTransitionFadeTR::tilesAction(const ccGridSize& grid)
{
    return CCFadeOutTRTiles::create(m_fDuration, grid);
}

CCActionInterval* CCTransitionFadeBL::tilesAction(const ccGridSize& grid)
{
    return CCFadeOutBLTiles::create(m_fDuration, grid);
}

CCActionInterval* CCTransitionFadeUp::tilesAction(const ccGridSize& grid)
{
    return CCFadeOutUpTiles::create(m_fDuration, grid);
}

CCActionInterval* CCTransitionFadeDown::tilesAction(const ccGridSize& grid)
{
    return CCFadeOutDownTiles::create(m_fDuration, grid);
}

// ---------------------------------------------------------------------------------------------------------------------
// Splits

CCTransitionSplitCols* CCTransitionSplitCols::create(float duration, CCScene* scene)
{
    return make<CCTransitionSplitCols>(duration, scene);
}

CCTransitionSplitRows* CCTransitionSplitRows::create(float duration, CCScene* scene)
{
    return make<CCTransitionSplitRows>(duration, scene);
}

void CCTransitionSplitCols::onEnter()
{
    CCTransitionScene::onEnter();
    // The incoming scene is drawn on top and would otherwise show in the first half; hideOutShowIn
    // reveals it at the swap.
    m_pInScene->setVisible(false);
    // With a duration of 2, the parts slide out from 0 to 1, the scenes swap while the parts are
    // fully out, and the parts return from 1 to 2. Each half calls splitAction() for a fresh
    // action, because the two are separate steps of one sequence.
    float half = m_fDuration / 2;
    // The grid is the transition's own, so it carries whichever scene is showing.
    runAction(CCSequence::create(
        CCEaseInOut::create(splitAction(half), kSplitEaseRate),
        CCCallFunc::create(this, static_cast<SEL_CallFunc>(&CCTransitionScene::hideOutShowIn)),
        CCEaseInOut::create(Backwards::create(splitAction(half)), kSplitEaseRate), finishAction(),
        CCStopGrid::create(), nullptr));
}

// The row variant overrides only this hook and inherits the whole sequence. The duration passed in
// is one half, not the full transition.
CCActionInterval* CCTransitionSplitCols::splitAction(float duration)
{
    return CCSplitCols::create(duration, kSplitParts);
}

CCActionInterval* CCTransitionSplitRows::splitAction(float duration)
{
    return CCSplitRows::create(duration, kSplitParts);
}
