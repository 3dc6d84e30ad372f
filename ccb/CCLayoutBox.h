#ifndef QV_CCB_CCLAYOUTBOX_H
#define QV_CCB_CCLAYOUTBOX_H

#include "ccb/CCLayout.h"

// A row (direction 0) or column (any other direction) of its children in child order, spacing points apart, each
// centred across the row or column. Positions are whole points plus the child's normalised anchor point (a value
// between 0 and 1, not points), so that children with the default anchor land on whole points of the box. The
// box's content size is the row's extent rounded up to even numbers of points; (0, 0) without children.
class CCLayoutBox : public CCLayout {
public:
    enum { kHorizontal = 0, kVertical = 1 };

    static CCLayoutBox* create();

    void setDirection(int direction);
    int getDirection() const { return m_direction; }
    void setSpacing(float spacing);
    float getSpacing() const { return m_spacing; }

    void layout() override;

    // Nearest whole number, halfway cases away from zero.
    static float roundf(float value);

private:
    int m_direction = kHorizontal;
    float m_spacing = 0;
};

#endif
