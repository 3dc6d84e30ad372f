package org.qvframework.test;

/** Test-only view of the engine state the host bridge changes (tests/app/jvm/NativeProbe.cpp). */
final class NativeProbe {
    private NativeProbe() {}

    /** Sets the resource root and the writable folder and starts watching the notifications the checks post. */
    static native void install(String projectDir, String writableDir);

    /** Posts seen of a watched name; -1 for a name that is not watched. */
    static native int count(String name);

    /** The user default "host.key" as the observer of "host.changed" read it during the post. */
    static native byte[] valueSeenByObserver();

    /** A string user default as UTF-8 bytes, "(unset)" when absent. */
    static native byte[] stringDefault(String key);

    static native boolean boolDefault(String key);

    static native boolean directorPaused();

    /** How many times the project's main script ran; -1 before the launch. */
    static native int launches();
}
