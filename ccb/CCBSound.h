#ifndef QV_CCB_CCBSOUND_H
#define QV_CCB_CCBSOUND_H

#include <string>

// Sounds named in scene files live under "res/snd/": the name "snd_x.mp3" plays "res/snd/snd_x.mp3", which the
// audio engine resolves through the file utilities (search paths, then the resource root). An empty name plays nothing; a missing file is the audio engine's to report.
class CCBSound {
public:
    static std::string pathFor(const std::string& name);  // "res/snd/" + name
    static void playEffect(const std::string& name);
    static void playLoopingMusic(const std::string& name);
};

#endif
