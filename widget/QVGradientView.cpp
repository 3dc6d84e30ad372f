/*
 * Computes the corner colours of a two-colour blend. The start colour is the view's own colour and
 * is kept by the base class, while the other settings live here; their setters store the value and
 * call updateColor, which works the corners out again from all of them.
 */
#include "widget/QVGradientView.h"

#include <cmath>

namespace qvframework {
namespace widget {

QVGradientView* QVGradientView::create()
{
    return ccCreate<QVGradientView>([](QVGradientView* v) { return v->init(); });
}

QVGradientView* QVGradientView::create(const ccColor4B& start, const ccColor4B& end)
{
    return ccCreate<QVGradientView>([&](QVGradientView* v) { return v->initWithColor(start, end); });
}

QVGradientView* QVGradientView::create(const ccColor4B& start, const ccColor4B& end, const CCPoint& vector)
{
    return ccCreate<QVGradientView>([&](QVGradientView* v) { return v->initWithColor(start, end, vector); });
}

bool QVGradientView::init() { return initWithColor(ccc4(0, 0, 0, 255), ccc4(0, 0, 0, 255)); }

bool QVGradientView::initWithColor(const ccColor4B& start, const ccColor4B& end)
{
    return initWithColor(start, end, CCPoint(0, -1));
}

bool QVGradientView::initWithColor(const ccColor4B& start, const ccColor4B& end, const CCPoint& vector)
{
    m_endColor = ccc3(end.r, end.g, end.b);
    m_endOpacity = end.a;
    m_startOpacity = start.a;
    m_vector = vector;
    m_compressedInterpolation = true;
    // The start alpha is kept in m_startOpacity and the base gets 255; otherwise it would count
    // twice in updateColor and fade the end colour too.
    return QVColorView::initWithColor(ccc4(start.r, start.g, start.b, 255));
}

void QVGradientView::setEndColor(const ccColor3B& color)
{
    m_endColor = color;
    updateColor();
}

void QVGradientView::setStartOpacity(GLubyte opacity)
{
    m_startOpacity = opacity;
    updateColor();
}

void QVGradientView::setEndOpacity(GLubyte opacity)
{
    m_endOpacity = opacity;
    updateColor();
}

void QVGradientView::setVector(const CCPoint& vector)
{
    m_vector = vector;
    updateColor();
}

void QVGradientView::setCompressedInterpolation(bool compressed)
{
    m_compressedInterpolation = compressed;
    updateColor();
}

void QVGradientView::updateColor()
{
    QVColorView::updateColor();
    const float length = std::sqrt(m_vector.x * m_vector.x + m_vector.y * m_vector.y);
    // A zero vector has no direction and would divide by zero, so the colours set by the base call
    // stay.
    if (length == 0) return;
    const float c = std::sqrt(2.0f);
    float ux = m_vector.x / length, uy = m_vector.y / length;
    if (m_compressedInterpolation) {
        // Scales the direction until |ux| + |uy| is the square root of 2, which lets the shares
        // below reach 0 and 1. For (0, -1) they become 0, 0, 1, 1; uncompressed they are about
        // 0.146 and 0.854.
        const float h2 = 1 / (std::fabs(ux) + std::fabs(uy));
        ux *= h2 * c;
        uy *= h2 * c;
    }
    const float opacity = _displayedOpacity / 255.f;
    const ccColor4F S = ccc4f(_displayedColor.r / 255.f, _displayedColor.g / 255.f, _displayedColor.b / 255.f,
                              m_startOpacity * opacity / 255.f);
    const ccColor4F E = ccc4f(m_endColor.r / 255.f, m_endColor.g / 255.f, m_endColor.b / 255.f,
                              m_endOpacity * opacity / 255.f);
    // The start colour's share at each corner: 1 gives the pure start colour, 0 the pure end
    // colour.
    const float f[4] = {(c + ux + uy) / (2 * c), (c - ux + uy) / (2 * c), (c + ux - uy) / (2 * c),
                        (c - ux - uy) / (2 * c)};
    for (int i = 0; i < 4; ++i) {
        m_colors[i] = ccc4f(E.r + (S.r - E.r) * f[i], E.g + (S.g - E.g) * f[i], E.b + (S.b - E.b) * f[i],
                            E.a + (S.a - E.a) * f[i]);
    }
}

}  // namespace widget
}  // namespace qvframework
