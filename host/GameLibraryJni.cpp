// The load entry of libqvgame.so and the native methods of the host class org.qvframework.game.GameRenderer.
#include <jni.h>

#include "CCJniHelper.h"
#include "app/RendererEntry.h"

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*)
{
    CCJniHelper::setJavaVM(vm);
    return JNI_VERSION_1_4;
}

JNIEXPORT void JNICALL Java_org_qvframework_game_GameRenderer_nativeInit(JNIEnv*, jclass, jint width, jint height)
{
    RendererEntry::init(width, height);
}

JNIEXPORT jboolean JNICALL Java_org_qvframework_game_GameRenderer_nativeRender(JNIEnv*, jclass)
{
    return RendererEntry::render() ? JNI_TRUE : JNI_FALSE;
}

}  // extern "C"
