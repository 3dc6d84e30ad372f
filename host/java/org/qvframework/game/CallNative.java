package org.qvframework.game;

/**
 * The host's way into the running game. Every method must be called on the render thread (queue it to the drawing
 * view's event queue); the natives hand nothing over to another thread.
 */
public final class CallNative {
    private CallNative() {}

    /** Runs the game's foreground operation once the renderer has initialised the game; before that, nothing. */
    public static native void gameResume();

    /** Runs the game's background operation once the renderer has initialised the game; before that, nothing. */
    public static native void gamePause();

    /** Does nothing: the host decides when the process ends. */
    public static native void gameExit();

    /** Sets the boolean user default "GLOBAL_FROM_OTHER_APP". */
    public static native void setGlobalFromOtherApp();

    public static native void postNotification(String name);

    /** Stores value under key first, so observers of the notification already read it. */
    public static native void postNotificationWithKeyAndValue(String name, String key, String value);

    public static native void setUserDefault(String key, String value);
}
