/*
 * Draws a rectangle of one colour as a four-vertex strip. setContentSize keeps the corner
 * positions and colorChanged the corner colours, so draw only has to submit the two arrays with
 * the blend function. The create and init variants end in initWithColor, which fills both arrays
 * and picks the shader.
 */
#include "CCLayerColor.h"

#include "CCDirector.h"
#include "CCGLProgram.h"
#include "CCShaderCache.h"
#include "CCVertexSubmit.h"
#include "ccGLStateCache.h"

CCLayerColor* CCLayerColor::create() { return create(ccc4(0, 0, 0, 0)); }

CCLayerColor* CCLayerColor::create(const ccColor4B& color)
{
    CCSize win = CCDirector::sharedDirector()->getWinSize();
    return create(color, win.width, win.height);
}

CCLayerColor* CCLayerColor::create(const ccColor4B& color, float width, float height)
{
    CCLayerColor* layer = new CCLayerColor();
    if (layer->initWithColor(color, width, height)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool CCLayerColor::init()
{
    CCSize win = CCDirector::sharedDirector()->getWinSize();
    return initWithColor(ccc4(0, 0, 0, 0), win.width, win.height);
}

bool CCLayerColor::initWithColor(const ccColor4B& color, float width, float height)
{
    // This sizes the layer to the window first; the setContentSize call below replaces that with
    // the requested size.
    if (!CCLayer::init()) return false;
    _displayedColor = _realColor = ccc3(color.r, color.g, color.b);
    _displayedOpacity = _realOpacity = color.a;
    setContentSize(CCSize(width, height));
    // The colour fields were written directly, so the corner colours have to be refreshed here.
    colorChanged();
    setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionColor));
    return true;
}

void CCLayerColor::setContentSize(const CCSize& size)
{
    // Strip order, not a walk round the edge: corners 0-1-2 and 1-2-3 form the two triangles that
    // fill the rectangle.
    m_pSquareVertices[0] = vertex2(0, 0);
    m_pSquareVertices[1] = vertex2(size.width, 0);
    m_pSquareVertices[2] = vertex2(0, size.height);
    m_pSquareVertices[3] = vertex2(size.width, size.height);
    CCLayerRGBA::setContentSize(size);
}

void CCLayerColor::colorChanged()
{
    // Bytes become fractions of one: 51 gives 0.2 and 255 gives 1.
    ccColor4F c = ccc4f(_displayedColor.r / 255.f, _displayedColor.g / 255.f, _displayedColor.b / 255.f,
                        _displayedOpacity / 255.f);
    for (ccColor4F& corner : m_pSquareColors) corner = c;
}

void CCLayerColor::draw()
{
    CCGLProgram* program = getShaderProgram();
    if (!program) return;
    program->use();
    program->setUniformsForBuiltins();
    ccGLPointVertices(ccVertexArrays().positions(m_pSquareVertices).colors(m_pSquareColors));
    ccGLBlendFunc(m_tBlendFunc.src, m_tBlendFunc.dst);
    ccGLDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}
