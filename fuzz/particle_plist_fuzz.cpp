// Feeds arbitrary bytes, as a particle file (a property list, its picture possibly embedded), to the quad particle
// system on a headless GL context, then runs and draws a few steps of whatever it accepted.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "CCAutoreleasePool.h"
#include "CCEGLView.h"
#include "CCLog.h"
#include "CCParticleSystemQuad.h"
#include "CCTextureCache.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = [] {
        CCLogSetSink([](const std::string&) {});
        setenv("EGL_PLATFORM", "surfaceless", 0);
        if (!CCEGLView::sharedOpenGLView()->initHeadless(128, 128)) std::abort();
        return "/tmp/qv_particle_plist_fuzz_" + std::to_string(getpid()) + ".plist";
    }();
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    CCPoolManager::sharedPoolManager()->push();
    if (CCParticleSystemQuad* system = CCParticleSystemQuad::create(path.c_str())) {
        for (int i = 0; i < 3; ++i) {
            system->update(0.1f);
            system->draw();
        }
    }
    CCPoolManager::sharedPoolManager()->pop();
    // Each input's embedded picture is cached under its own key; drop them so memory stays flat.
    CCTextureCache::sharedTextureCache()->removeUnusedTextures();
    return 0;
}
