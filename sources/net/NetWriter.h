#ifndef QV_NET_NETWRITER_H
#define QV_NET_NETWRITER_H

#include <cstdint>
#include <string>

#include "sources/net/INT64.h"

namespace NetDataLogic {

// Builds the one request that is in the making: a text of name=value pairs headed by
// "msgid=%d&sid=%s&actionid=%d&serverid=%d", signed with the MD5 of the text followed by the build-time sign key, and
// sent as <url>?data=<URL encoding of text&sign=digest>.
//
// The state is process-wide; scripts reach the static operations through getInstance(). Every header setter restarts
// the text, so the header values are set first and the fields written afterwards. Neither the session id nor the sign
// key is ever logged. Render thread only.
class NetWriter {
public:
    static NetWriter* getInstance();

    // The base URL of the server endpoint; null counts as empty.
    static void setUrl(const char* url);
    // The setters below store their value and then restart the text (resetData); a null text is ignored altogether.
    static void setSessionID(const char* sessionID);
    static const std::string& getSessionID();
    // Kept for the scripts' bookkeeping; neither is sent.
    static void setUserID(const INT64& userID);
    static void setStime(const char* stime);
    static void setActionId(int32_t actionId);
    static void setServerId(int32_t serverId);
    // The message number sent as msgid; nothing but this setter changes it.
    static void setCounter(int32_t counter);
    // Drops the last URL and every written field: the text becomes the header line alone.
    static void resetData();

    // Field appends, in the order written. Names go out unencoded; a null name is a script fault, logged and skipped.
    static void writeInt32(const char* name, int32_t value);
    static void writeWord(const char* name, uint16_t value);
    // Six decimals ("%f" of the value widened to double).
    static void writeFloat(const char* name, float value);
    // Printed as a signed 64-bit number, like INT64::str().
    static void writeInt64(const char* name, uint64_t value);
    static void writeInt64(const char* name, const INT64& value);
    // The value is URL-encoded into the text (and so encoded twice in the URL); a null value appends nothing.
    static void writeString(const char* name, const char* value);
    // Raw bytes have no text form in the protocol: the call is logged, appends nothing and returns false.
    static bool writeBuf(const char* name, const void* bytes, int32_t count);

    // The text of the request so far, unsigned.
    static const std::string& getUserData();
    // Signs the text and returns the finished URL. The text itself is kept, so a second call yields the same URL.
    static const std::string& createPostData();

    // URL encoding: ASCII letters, digits and "._-$,;~()" are copied, every other byte becomes "%" and two lowercase
    // hex digits. The buffer forms write at most outSize - 1 characters and a terminator, stop before an escape that
    // would not fit whole, and return the number of characters written (0 for a null or empty buffer).
    static int32_t url_encode(const char* text, char* out, int32_t outSize);
    static int32_t url_encode(const unsigned char* bytes, int32_t count, char* out, int32_t outSize);
    // The form for scripts: a new string, never a caller's buffer. A null text gives an empty string.
    static std::string url_encode(const char* text);

private:
    NetWriter();
    static void appendField(const char* name, const std::string& value);
};

} // namespace NetDataLogic

#endif
