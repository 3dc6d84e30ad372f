#ifndef QV_CCB_CCBMUSIC_H
#define QV_CCB_CCBMUSIC_H

#include <string>

#include "CCNode.h"

// A scene file's background music: setting the sound starts "res/snd/" + name at once, looping, and the music goes
// on after the node is gone.
class CCBMusic : public CCNode {
public:
    static CCBMusic* create();

    void setSound(const char* name);
    // "res/snd/" + the name, empty before a sound is set.
    const std::string& getMusicPath() const { return m_musicPath; }

private:
    std::string m_musicPath;
};

#endif
