#ifndef QV_APP_ERRORSCREEN_H
#define QV_APP_ERRORSCREEN_H

#include <string>

// What a windowed game shows after a script error: the last frame, frozen under a dark veil, with the error's message
// and traceback in white from the top-left corner. show() pauses the director (no scheduled script runs) and stops
// touch dispatch, so the game stays as it was until the window is closed or the game is reloaded; hide() undoes both.
// The screen is the director's notification node, drawn over the running scene each frame.
class ErrorScreen {
public:
    // Replaces the text of a screen already shown.
    static void show(const std::string& text);
    static void hide();
    static bool isShown();
};

#endif
