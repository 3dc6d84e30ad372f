#ifndef QV_CCINSTANTACTIONS_H
#define QV_CCINSTANTACTIONS_H

#include "CCActionInstant.h"
#include "CCGeometry.h"

// Makes the target visible; its reverse hides it.
class CCShow : public CCActionInstant {
public:
    static CCShow* create();
    CCShow* copy() const override;
    CCActionInstant* reverse() const override;

protected:
    void execute() override;
};

// Makes the target invisible; its reverse shows it.
class CCHide : public CCActionInstant {
public:
    static CCHide* create();
    CCHide* copy() const override;
    CCActionInstant* reverse() const override;

protected:
    void execute() override;
};

// Flips the target's visibility.
class CCToggleVisibility : public CCActionInstant {
public:
    static CCToggleVisibility* create();
    CCToggleVisibility* copy() const override;

protected:
    void execute() override;
};

// Moves the target to a position.
class CCPlace : public CCActionInstant {
public:
    static CCPlace* create(const CCPoint& position);
    bool initWithPosition(const CCPoint& position);
    CCPlace* copy() const override;

protected:
    void execute() override;

private:
    CCPoint m_tPosition;
};

#endif
