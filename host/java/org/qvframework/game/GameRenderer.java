package org.qvframework.game;

/**
 * The renderer's calls into the game, on the render thread. nativeInit runs when the drawing surface exists (the
 * first call launches the game, later ones reload after the context was re-created); nativeRender draws one frame
 * and returns false once the game has stopped.
 */
public final class GameRenderer {
    private GameRenderer() {}

    public static native void nativeInit(int width, int height);

    public static native boolean nativeRender();
}
