#ifndef QV_CCNATIVEDIALOG_H
#define QV_CCNATIVEDIALOG_H

// The platform's modal message box. On the device the host shows it; the desktop player has no such box and writes
// one log line instead: "CCNativeDialog: <title>: <message> [<button>]". Null texts count as empty. Render thread only.
class CCNativeDialog {
public:
    static void showAlert(const char* title, const char* message, const char* buttonTitle);
};

#endif
