/*
 * Cuts a picture into a grid of fragments that share its texture, and moves them outwards from its
 * centre. init builds the fragments once and hides them; resetShatter lays them on the grid and
 * shows them, and updateShatterAction then advances them from where the last call left them. The
 * batch node's visibility is the switch that draw reads to leave out the whole picture.
 */
#include "sources/plugin/EffectNodes/CshatterSprite.h"

#include <algorithm>
#include <cmath>

#include "ccMacros.h"

namespace ens {

CshatterSprite* CshatterSprite::create(const char* file)
{
    return ccCreate<CshatterSprite>([file](CshatterSprite* s) { return s->init(file); });
}

bool CshatterSprite::init(const char* file)
{
    if (!file || !initWithFile(file)) return false;
    const CCSize size = getContentSize();
    // Only whole cells count: 100 points at 2.7 give 37 columns, and the last 0.1 point has no
    // fragment.
    m_nRow = static_cast<int>(std::floor(size.height / m_gridSideLen));
    m_nCol = static_cast<int>(std::floor(size.width / m_gridSideLen));
    m_fragBatchNode = CCSpriteBatchNode::createWithTexture(getTexture(), std::max(1, m_nRow * m_nCol));
    if (!m_fragBatchNode) return false;
    m_fragBatchNode->setVisible(false);
    addChild(m_fragBatchNode);
    for (int i = 0; i < m_nRow * m_nCol; ++i) {
        Cfrag* frag = Cfrag::create(getTexture());
        if (!frag) return false;
        m_fragBatchNode->addChild(frag);
        // The batch node holds the reference; m_frags keeps bare pointers, row by row, as
        // getFrag's index expects.
        m_frags.push_back(frag);
    }
    return true;
}

Cfrag* CshatterSprite::getFrag(int row, int col) const
{
    if (row < 0 || row >= m_nRow || col < 0 || col >= m_nCol) return nullptr;
    return m_frags[row * m_nCol + col];
}

void CshatterSprite::draw()
{
    if (!m_fragBatchNode->isVisible()) CCSprite::draw();
}

void CshatterSprite::resetShatter()
{
    const float s = m_gridSideLen, h = getContentSize().height;
    for (int i = 0; i < m_nRow; ++i) {
        for (int j = 0; j < m_nCol; ++j) {
            Cfrag* frag = getFrag(i, j);
            // Texture rows count from the top and positions from the bottom; the y term comes down
            // to i * s.
            frag->setTextureRect(CCRect(j * s, h - (h - (i * s + s / 2)) - s / 2, s, s));
            frag->setPosition(CCPoint(j * s + s / 2, h - (i * s + s / 2)));
            frag->setScale(m_initialFrageScale);
            frag->setOpacity(255);
            frag->setVisible(true);
        }
    }
    m_fragBatchNode->setVisible(true);
}

void CshatterSprite::updateShatterAction(float elapsed, float, float speed)
{
    const CCSize size = getContentSize();
    const CCPoint c(size.width / 2, size.height / 2);
    const float half = CCPoint(size.width, size.height).getLength() / 2;
    if (!(half > 0)) return;
    const long spread = static_cast<long>(std::floor(half));
    for (Cfrag* frag : m_frags) {
        // A fragment that has faded out is skipped from here on, until resetShatter restores it.
        if (frag->getOpacity() == 0 || frag->getScale() == 0) {
            frag->setVisible(false);
            continue;
        }
        const CCPoint position = frag->getPosition();
        const float d = position.getDistance(c);
        const CCPoint direction = d > 0 ? (position - c) / d : CCPoint(0, 0);
        const float jitter = spread > 0 ? static_cast<float>(frag->m_randomNumber % spread) : 0;
        // Each call closes about a thirtieth of the gap to the radius half / 2 + elapsed * speed +
        // jitter: with half 100, elapsed 0, d 20 and jitter 10 the gap is 40 and the step 1.33
        // points.
        frag->setPosition(position + direction * ((half + elapsed * speed - d + jitter - half / 2) * 0.0333f));
        // Uses the distance before this move: d 20 of half 100 gives opacity 204 and scale 3.6.
        frag->setOpacity(static_cast<GLubyte>(std::max(0.0f, 255 - d * 255 / half)));
        frag->setScale(std::max(0.0f, m_initialFrageScale - m_initialFrageScale * d / half));
    }
}

}  // namespace ens
