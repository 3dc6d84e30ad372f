/*
 * Holds the Java VM pointer for the process and turns Java strings into standard UTF-8.
 * jstring2string copies the UTF-16 units out of the VM, and utf16ToUtf8 joins surrogate pairs and
 * encodes the result.
 */
#include "CCJniHelper.h"

#include <vector>

#include <jni.h>

namespace {

JavaVM* s_javaVM = nullptr;

const unsigned int kReplacementCharacter = 0xFFFD;

bool isHighSurrogate(unsigned int unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(unsigned int unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The lead byte carries the sequence length and the top bits, and each following byte carries six
// more: U+20AC becomes E2 82 AC.
void appendCodePoint(std::string& out, unsigned int cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

void CCJniHelper::setJavaVM(JavaVM* vm) { s_javaVM = vm; }

JavaVM* CCJniHelper::getJavaVM() { return s_javaVM; }

std::string CCJniHelper::utf16ToUtf8(const unsigned short* units, size_t count)
{
    std::string out;
    out.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        unsigned int unit = units[i];
        if (isHighSurrogate(unit) && i + 1 < count && isLowSurrogate(units[i + 1])) {
            // Each half supplies ten bits above 0x10000: D83D DE00 gives 0x10000 + 0xF400 + 0x200
            // = 0x1F600. The extra increment skips the low half.
            appendCodePoint(out, 0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
            appendCodePoint(out, kReplacementCharacter);
        } else {
            appendCodePoint(out, unit);
        }
    }
    return out;
}

std::string CCJniHelper::jstring2string(JNIEnv* env, jstring text)
{
    if (!env || !text) return std::string();
    const jsize length = env->GetStringLength(text);
    std::vector<jchar> units(static_cast<size_t>(length));
    // Copies into our own buffer, so there are no string characters to release afterwards.
    if (length > 0) env->GetStringRegion(text, 0, length, units.data());
    return utf16ToUtf8(units.data(), units.size());
}
