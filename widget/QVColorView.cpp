/*
 * Draws a filled rectangle from four vertices whose positions follow the content size and whose
 * colours follow the displayed colour and opacity. Initialisation sets both up, later changes
 * arrive through setContentSize and updateColor, and draw only submits the stored arrays.
 */
#include "widget/QVColorView.h"

#include "CCGLProgram.h"
#include "CCShaderCache.h"
#include "CCVertexSubmit.h"
#include "ccGLStateCache.h"

namespace qvframework {
namespace widget {

QVColorView* QVColorView::create()
{
    QVColorView* view = new QVColorView();
    if (view->init()) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

QVColorView* QVColorView::create(const ccColor4B& color)
{
    QVColorView* view = new QVColorView();
    if (view->initWithColor(color)) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

bool QVColorView::init() { return initWithColor(ccc4(0, 0, 0, 0)); }

bool QVColorView::initWithColor(const ccColor4B& color)
{
    setTouchEnabled(false);
    // The colour fields are written directly, without the setters, so the updateColor call at the
    // end is needed to fill the vertices.
    _realColor = _displayedColor = ccc3(color.r, color.g, color.b);
    _realOpacity = _displayedOpacity = color.a;
    _cascadeColorEnabled = _cascadeOpacityEnabled = false;
    m_blendFunc = {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
    // Must come before setContentSize, which writes only the coordinates that depend on the size
    // and relies on the others being zero.
    for (ccVertex2F& vertex : m_vertices) vertex = vertex2(0, 0);
    setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionColor));
    setAnchorPoint(kQVWidgetDefaultAnchor);
    setContentSize(kQVWidgetDefaultSize);
    updateColor();
    return true;
}

// A size of 200 by 50 gives (0, 0), (200, 0), (0, 50) and (200, 50), the order a triangle strip
// needs to fill the rectangle.
void QVColorView::setContentSize(const CCSize& size)
{
    m_vertices[1].x = size.width;
    m_vertices[2].y = size.height;
    m_vertices[3] = vertex2(size.width, size.height);
    CCNodeRGBA::setContentSize(size);
}

// Scales bytes to the range 0 to 1: 255 becomes 1.0 and an opacity of 51 becomes 0.2.
void QVColorView::updateColor()
{
    const ccColor4F color = ccc4f(_displayedColor.r / 255.f, _displayedColor.g / 255.f, _displayedColor.b / 255.f,
                                  _displayedOpacity / 255.f);
    for (ccColor4F& vertex : m_colors) vertex = color;
}

void QVColorView::draw()
{
    CCGLProgram* program = getShaderProgram();
    if (!program) return;
    program->use();
    program->setUniformsForBuiltins();
    ccGLPointVertices(ccVertexArrays().positions(m_vertices).colors(m_colors));
    ccGLBlendFunc(m_blendFunc.src, m_blendFunc.dst);
    ccGLDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace widget
}  // namespace qvframework
