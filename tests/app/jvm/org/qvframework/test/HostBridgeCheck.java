package org.qvframework.test;

import java.nio.charset.StandardCharsets;
import java.util.Arrays;

import org.qvframework.game.CallNative;
import org.qvframework.game.GameRenderer;

/**
 * Loads libqvgame.so into this JVM, drives it through CallNative and GameRenderer as the host does, and checks what
 * the calls did. Arguments: the library, the probe library, the project folder, a writable folder.
 * Exits 0 when every check holds, 1 at the first that does not.
 */
public final class HostBridgeCheck {
    private HostBridgeCheck() {}

    private static void check(boolean ok, String what) {
        if (!ok) {
            System.err.println("FAILED: " + what);
            System.exit(1);
        }
    }

    private static void checkCount(String name, int expected, String when) {
        int actual = NativeProbe.count(name);
        check(actual == expected, "\"" + name + "\" posted " + actual + " times " + when + ", expected " + expected);
    }

    private static void checkBytes(byte[] actual, String expected, String what) {
        check(Arrays.equals(actual, expected.getBytes(StandardCharsets.UTF_8)),
              what + ": got \"" + new String(actual, StandardCharsets.UTF_8) + "\", expected \"" + expected + "\"");
    }

    public static void main(String[] args) {
        System.load(args[0]);
        System.load(args[1]);
        NativeProbe.install(args[2], args[3]);

        CallNative.gameResume();
        CallNative.gamePause();
        checkCount("APP_ENTER_FOREGROUND", 0, "before the view exists");
        checkCount("APP_ENTER_BACKGROUND", 0, "before the view exists");
        check(!NativeProbe.directorPaused(), "gamePause before the view exists paused the director");

        GameRenderer.nativeInit(64, 48);
        check(NativeProbe.launches() == 1, "the first nativeInit did not run the main script once");
        check(GameRenderer.nativeRender() && GameRenderer.nativeRender(), "nativeRender stopped after the launch");

        CallNative.gamePause();
        CallNative.gamePause();
        check(NativeProbe.directorPaused(), "gamePause did not pause the director");
        checkCount("APP_ENTER_BACKGROUND", 1, "after two gamePause calls");
        CallNative.gameResume();
        CallNative.gameResume();
        check(!NativeProbe.directorPaused(), "gameResume did not resume the director");
        checkCount("APP_ENTER_FOREGROUND", 1, "after two gameResume calls");

        String value = "v2 \u00fc \ud83d\ude00";
        CallNative.postNotificationWithKeyAndValue("host.changed", "host.key", value);
        checkCount("host.changed", 1, "by postNotificationWithKeyAndValue");
        checkBytes(NativeProbe.valueSeenByObserver(), value, "the observer's reading of host.key");

        CallNative.setUserDefault("host.other", "x");
        checkBytes(NativeProbe.stringDefault("host.other"), "x", "setUserDefault");
        CallNative.setUserDefault("host.other", null);
        checkBytes(NativeProbe.stringDefault("host.other"), "", "setUserDefault with a null value");

        check(!NativeProbe.boolDefault("GLOBAL_FROM_OTHER_APP"), "GLOBAL_FROM_OTHER_APP set too early");
        CallNative.setGlobalFromOtherApp();
        check(NativeProbe.boolDefault("GLOBAL_FROM_OTHER_APP"), "setGlobalFromOtherApp did not set its key");

        CallNative.postNotification("host.ping");
        checkCount("host.ping", 1, "by postNotification");
        CallNative.postNotification(null);
        checkCount("", 1, "by postNotification with a null name");

        CallNative.gameExit();
        check(GameRenderer.nativeRender(), "the game stopped after gameExit");

        GameRenderer.nativeInit(64, 48);
        checkCount("event_come_to_foreground", 1, "by the second nativeInit");
        check(NativeProbe.launches() == 1, "the second nativeInit launched again");
        check(GameRenderer.nativeRender(), "the game stopped after the second nativeInit");

        System.out.println("host bridge checks passed");
        System.exit(0);
    }
}
