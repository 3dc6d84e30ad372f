#ifndef QV_CCDISPLAYDATA_H
#define QV_CCDISPLAYDATA_H

#include <string>

#include "CCObject.h"

enum CCDisplayType { CC_DISPLAY_SPRITE, CC_DISPLAY_PARTICLE };

// What a bone can show: the kind and the name it is made from (a sprite frame or picture, a particle list).
class CCDisplayData : public CCObject {
public:
    CCDisplayType getDisplayType() const { return m_type; }
    const char* getDisplayName() const { return m_name.c_str(); }
    void setDisplayName(const char* name) { m_name = name ? name : ""; }

protected:
    explicit CCDisplayData(CCDisplayType type) : m_type(type) {}

private:
    CCDisplayType m_type;
    std::string m_name;
};

#endif
