#ifndef QV_CCB_CCBMUSICLOADER_H
#define QV_CCB_CCBMUSICLOADER_H

#include "CCNodeLoader.h"

// Builds CCBMusic: sound "sound" starts the music while the file is read.
class CCBMusicLoader : public CCNodeLoader {
public:
    static CCBMusicLoader* loader();
    CCNode* createCCNode(CCNode* parent, CCBReader* reader) override;
    void onHandlePropTypeSound(CCNode* node, CCNode* parent, const char* name, const char* sound, CCBReader* reader) override;
};

#endif
