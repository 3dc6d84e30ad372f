/*
 * Draws a picture through a chain of render textures. init hides the reference sprite as a child,
 * makes the textures and shader programs, and sets the last texture, C, as the sprite's own
 * picture. Each draw then captures the reference in A, filters A into B and B into C, and lets the
 * base sprite draw C. The steps must run in that order, because each one reads what the step
 * before it rendered in the same frame.
 */
#include "sources/plugin/EffectNodes/CghostSprite.h"

#include <cmath>

#include "CCLog.h"
#include "CCSpriteFrame.h"
#include "ccGLStateCache.h"
#include "ccMacros.h"
#include "sources/plugin/EffectNodes/CGLProgramWithUnifos.h"

namespace ens {

namespace {

// NaN fails both comparisons, so it is refused too.
bool validDownSample(float downSample)
{
    if (downSample > 0 && downSample <= 1) return true;
    CCLog("CghostSprite: the down-sample factor %g is outside (0, 1]", downSample);
    return false;
}

// Rounds to the nearest whole size but never below 1, so a tiny or heavily reduced picture still
// gets a texture: 0.3 becomes 1, 97.6 becomes 98.
int pixels(float points) { return std::max(1, static_cast<int>(std::lround(points))); }

}  // namespace

CghostSprite* CghostSprite::create(const char* file)
{
    return ccCreate<CghostSprite>([file](CghostSprite* s) { return s->init(file); });
}

CghostSprite::~CghostSprite() = default;

bool CghostSprite::init(const char* file)
{
    CCSprite* reference = file ? CCSprite::create(file) : nullptr;
    // With radius 16 the node grows by 96 each way, so a 100 x 50 picture makes a 196 x 146 node.
    return reference && init(reference, 16, 0.5f);
}

bool CghostSprite::init(CCSpriteFrame* frame)
{
    CCSprite* reference = frame ? CCSprite::createWithSpriteFrame(frame) : nullptr;
    return reference && init(reference, 16, 0.5f);
}

bool CghostSprite::init(CCSprite* reference, float filterR, float downSample)
{
    // Written as !(filterR >= 0) so that NaN is refused along with negative radii; a radius of 0
    // is accepted.
    if (!reference || !validDownSample(downSample) || !(filterR >= 0)) return false;
    if (!CCSprite::init()) return false;
    setBlendFunc({GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA});
    m_filterR = filterR;
    m_downSample = downSample;
    const CCSize refSize = reference->getContentSize();
    const CCSize size(refSize.width + 6 * filterR, refSize.height + 6 * filterR);
    m_refSprite.reset(reference);
    // Hidden so that the normal visit of the children does not draw the plain picture as well;
    // renderReference shows it just for the capture.
    reference->setVisible(false);
    addChild(reference);
    m_renderA.reset(CCRenderTexture::create(pixels(size.width), pixels(size.height)));
    m_renderC.reset(CCRenderTexture::create(pixels(size.width), pixels(size.height)));
    m_programX.reset(CGLProgramWithUnifos::create(nullptr, "res/plg/en/s/ghostlike_filterX.fsh",
                                                  {"u_filterR", "u_ds", "u_s_step"}));
    m_programY.reset(CGLProgramWithUnifos::create(nullptr, "res/plg/en/s/ghostlike_filterYAndMerge.fsh",
                                                  {"u_filterR", "u_dt", "u_t_step", "u_refTex"}));
    // makeFilterTarget comes last in the chain because it reads A's size, and the earlier tests
    // have by then ruled out a null A.
    if (!m_renderA || !m_renderC || !m_programX || !m_programY || !makeFilterTarget()) return false;
    m_renderC->getTexture()->setAntiAliasTexParameters();
    setTexture(m_renderC->getTexture());
    setTextureRect(CCRect(0, 0, size.width, size.height));
    // Render-texture rows start at the bottom.
    setFlipY(true);
    return true;
}

// Sizes B from A, so A must exist: a 196 x 146 A at 0.5 gives a 98 x 73 B. The old B is replaced
// only once the new one has been made, so a failure leaves it in use.
bool CghostSprite::makeFilterTarget()
{
    const CCSize size = m_renderA->getTexture()->getContentSize();
    CCRenderTexture* target =
        CCRenderTexture::create(pixels(size.width * m_downSample), pixels(size.height * m_downSample));
    if (!target) return false;
    target->getTexture()->setAntiAliasTexParameters();
    m_renderB.reset(target);
    return true;
}

bool CghostSprite::setDownSample(float downSample)
{
    if (!validDownSample(downSample)) return false;
    // makeFilterTarget reads m_downSample, so the new value has to be stored first and put back if
    // no texture can be made.
    const float previous = m_downSample;
    m_downSample = downSample;
    if (m_renderA && !makeFilterTarget()) {
        m_downSample = previous;
        return false;
    }
    return true;
}

// Captures the reference unscaled in the middle of A, which leaves the filter margin free around
// it. In a 196-wide A a 100-wide picture covers 48 to 148. Anchor, position, scale and visibility
// are put back afterwards, so callers of getRefSprite see their own values.
void CghostSprite::renderReference()
{
    CCSprite* ref = m_refSprite;
    const CCPoint anchor = ref->getAnchorPoint(), position = ref->getPosition();
    const float scaleX = ref->getScaleX(), scaleY = ref->getScaleY();
    const bool visible = ref->isVisible();
    const CCSize size = m_renderA->getTexture()->getContentSize();
    ref->setAnchorPoint(CCPoint(0.5f, 0.5f));
    ref->setPosition(CCPoint(size.width / 2, size.height / 2));
    ref->setScale(1);
    // visit skips an invisible node, and A would stay empty.
    ref->setVisible(true);
    m_renderA->beginWithClear(0, 0, 0, 0);
    ref->visit();
    m_renderA->end();
    ref->setAnchorPoint(anchor);
    ref->setPosition(position);
    ref->setScaleX(scaleX);
    ref->setScaleY(scaleY);
    ref->setVisible(visible);
}

// Draws the source texture's own sprite, centred and scaled, into the target through the given
// program. That sprite belongs to the render texture, so every property changed here is restored.
// The program's uniforms must be set before the call.
void CghostSprite::renderPass(CCRenderTexture* source, CCRenderTexture* target, CGLProgramWithUnifos* program,
                              float scale)
{
    CCSprite* sprite = source->getSprite();
    CCGLProgram* previousProgram = sprite->getShaderProgram();
    const CCPoint position = sprite->getPosition();
    const float scaleX = sprite->getScaleX(), scaleY = sprite->getScaleY();
    const ccBlendFunc blend = sprite->getBlendFunc();
    const CCSize size = target->getTexture()->getContentSize();
    sprite->setShaderProgram(program);
    sprite->setScale(scale);
    sprite->setPosition(CCPoint(size.width / 2, size.height / 2));
    // Replaces the target's pixels with the shader's output; ordinary blending would weaken its
    // half-transparent pixels by their alpha.
    sprite->setBlendFunc({GL_ONE, GL_ZERO});
    target->beginWithClear(0, 0, 0, 0);
    sprite->visit();
    target->end();
    sprite->setShaderProgram(previousProgram);
    sprite->setPosition(position);
    sprite->setScaleX(scaleX);
    sprite->setScaleY(scaleY);
    sprite->setBlendFunc(blend);
}

void CghostSprite::draw()
{
    if (!m_renderA || !m_renderB || !m_renderC) return;
    renderReference();
    const CCSize sizeA = m_renderA->getTexture()->getContentSize();
    const CCSize sizeB = m_renderB->getTexture()->getContentSize();
    m_programX->use();
    // The radius shrinks with B: 16 at a factor of 0.5 becomes 8. Uniforms stay with their
    // program, so these values still hold when renderPass draws.
    m_programX->passUnifoValue1f("u_filterR", m_filterR * m_downSample);
    m_programX->passUnifoValue1f("u_ds", 1 / sizeA.width);
    // One texel of A divided by the factor: for a width of 196 at 0.5 that is 1/98, two texels of
    // A.
    m_programX->passUnifoValue1f("u_s_step", 1 / sizeA.width / m_downSample);
    renderPass(m_renderA, m_renderB, m_programX, m_downSample);
    m_programY->use();
    m_programY->passUnifoValue1f("u_filterR", m_filterR * m_downSample);
    m_programY->passUnifoValue1f("u_dt", 1 / sizeB.height);
    m_programY->passUnifoValue1f("u_t_step", 1 / sizeB.height / m_downSample);
    m_programY->passUnifoValue1i("u_refTex", 1);
    // Unit 1 matches the value given to u_refTex; unit 0 is left for the picture of the sprite
    // being drawn.
    ccGLBindTexture2DN(1, m_renderA->getTexture()->getName());
    renderPass(m_renderB, m_renderC, m_programY, 1 / m_downSample);
    ccGLBindTexture2DN(1, 0);
    CCSprite::draw();
}

}  // namespace ens
