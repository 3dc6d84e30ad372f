#ifndef QV_NODES_QVROLLNUM_H
#define QV_NODES_QVROLLNUM_H

#include <string>

#include "CCGeometry.h"
#include "CCObject.h"
#include "nodes/Number.h"

class CCArray;
class CCNode;

// A multi-digit counter whose digits roll like an odometer to a new value.
//
// Not a node: the digits (Number sprites) are added to parentNode at zOrder, least significant rightmost with its
// right edge at `position`. parentNode is not retained and must outlive the counter's use of it. The counter keeps
// itself alive (one extra reference) from initialisation until cleanup(), so scripts may drop it after creating it.
// Each new value rebuilds the digits, which roll from 0 up to theirs; 0 and below show no digits. Render thread only.
class QVRollNum : public CCObject {
public:
    // Null (with nothing kept alive) when parentNode is null.
    static QVRollNum* createWithProperties(CCNode* parentNode, int style, const char* file, const CCSize& size);
    QVRollNum();
    ~QVRollNum() override;
    bool initWithProperties(CCNode* parentNode, int style, const char* file, const CCSize& size);

    void setNumber(long n);
    long getNumber() const { return number; }
    void setStyle(int value) { style = value; }
    int getStyle() const { return style; }
    void setZOrder(int value) { zOrder = value; }
    int getZOrder() const { return zOrder; }
    void setFile(const char* value) { file = value ? value : ""; }
    const char* getFile() const { return file.c_str(); }
    void setParentNode(CCNode* node) { parentNode = node; }
    CCNode* getParentNode() const { return parentNode; }
    // Used at the next rebuild.
    void setPosition(const CCPoint& point) { position = point; }
    const CCPoint& getPosition() const { return position; }
    // Removes the digits and gives back the extra reference (once). Returns true.
    bool cleanup();

    // The digits shown, least significant first.
    CCArray* getDigits() const { return digits; }

private:
    void removeDigits();

    long number = 0;
    int style = RollNumStyleNormal;
    int zOrder = 128;
    std::string file;
    CCNode* parentNode = nullptr;
    CCPoint position;
    int digitWidth = 0;
    int digitHeight = 0;
    CCArray* digits = nullptr;
    bool keptAlive = false;
};

#endif
