#ifndef QV_CCJNIHELPER_H
#define QV_CCJNIHELPER_H

#include <string>

// The JNI types, declared as jni.h declares them for C++, so callers need not include it.
struct JavaVM_;
struct JNIEnv_;
class _jstring;
typedef JavaVM_ JavaVM;
typedef JNIEnv_ JNIEnv;
typedef _jstring* jstring;

// The engine's side of the Java host: the VM the library was loaded into, and Java strings as UTF-8.
class CCJniHelper {
public:
    // The library's load entry hands the VM over; null until then.
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();

    // Standard UTF-8 (a character outside the basic plane becomes one 4-byte sequence, not the two 3-byte halves of
    // JNI's modified UTF-8; an unpaired surrogate becomes U+FFFD). A null string gives empty text.
    static std::string jstring2string(JNIEnv* env, jstring text);
    // The same conversion from UTF-16 code units.
    static std::string utf16ToUtf8(const unsigned short* units, size_t count);
};

#endif
