/*
 * Collects one request as text and turns it into a signed URL. The static methods share a single
 * WriterState: header setters store a value and rebuild the text, the write methods append to it,
 * and createPostData signs and encodes the result. setUrl leaves the text alone, because the URL
 * joins only in createPostData, so it can change before that without losing fields.
 */
#include "sources/net/NetWriter.h"

#include <cstdio>
#include <cstring>

#include "CCLog.h"
#include "QvBuildKeys.h"
#include "CCMd5.h"

namespace NetDataLogic {

namespace {

// sizeof counts the terminating zero of the literal, hence the - 1. createPostData hashes
// QV_SIGN_KEY_LENGTH bytes, so a wrong length would cut the key short or read past its characters.
static_assert(sizeof(QV_SIGN_KEY) - 1 == QV_SIGN_KEY_LENGTH, "the sign key has 14 characters");

const char kHexDigits[] = "0123456789abcdef";

struct WriterState {
    std::string url;
    std::string sessionID;
    int32_t actionId = 0;
    int32_t serverId = 0;
    int32_t counter = 1;
    INT64 userID;
    std::string stime;
    std::string userData;
    std::string postData;
};

WriterState& state()
{
    static WriterState writer;
    return writer;
}

bool isCopiedUnencoded(unsigned char byte)
{
    // strchr also finds the terminating zero of its list, so without the test for 0 a zero byte
    // would be copied instead of escaped.
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
           (byte != 0 && std::strchr("._-$,;~()", byte) != nullptr);
}

// Writes the encoded form of one byte into piece and returns its width: 1 when copied, 3 for an escape.
int encodeByte(unsigned char byte, char piece[3])
{
    if (isCopiedUnencoded(byte)) {
        piece[0] = char(byte);
        return 1;
    }
    piece[0] = '%';
    // High half first, then the low half: '=' is 0x3D, so it becomes %3d.
    piece[1] = kHexDigits[byte >> 4];
    piece[2] = kHexDigits[byte & 15];
    return 3;
}

void appendUrlEncoded(std::string& out, const unsigned char* bytes, size_t count)
{
    char piece[3];
    for (size_t i = 0; i < count; ++i) out.append(piece, size_t(encodeByte(bytes[i], piece)));
}

std::string headerLine(const WriterState& writer)
{
    return "msgid=" + std::to_string(writer.counter) + "&sid=" + writer.sessionID +
           "&actionid=" + std::to_string(writer.actionId) + "&serverid=" + std::to_string(writer.serverId);
}

} // namespace

// Runs at the first getInstance call, so fields written through the static methods before that
// call are dropped.
NetWriter::NetWriter() { resetData(); }

NetWriter* NetWriter::getInstance()
{
    static NetWriter instance;
    return &instance;
}

void NetWriter::setUrl(const char* url) { state().url = url ? url : ""; }

void NetWriter::setSessionID(const char* sessionID)
{
    if (!sessionID) return;
    state().sessionID = sessionID;
    resetData();
}

const std::string& NetWriter::getSessionID() { return state().sessionID; }

void NetWriter::setUserID(const INT64& userID)
{
    state().userID = userID;
    resetData();
}

void NetWriter::setStime(const char* stime)
{
    if (!stime) return;
    state().stime = stime;
    resetData();
}

void NetWriter::setActionId(int32_t actionId)
{
    state().actionId = actionId;
    resetData();
}

void NetWriter::setServerId(int32_t serverId)
{
    state().serverId = serverId;
    resetData();
}

void NetWriter::setCounter(int32_t counter)
{
    state().counter = counter;
    resetData();
}

void NetWriter::resetData()
{
    WriterState& writer = state();
    writer.postData.clear();
    writer.userData = headerLine(writer);
}

void NetWriter::appendField(const char* name, const std::string& value)
{
    if (!name) {
        CCLog("NetWriter: a field without a name is not sent");
        return;
    }
    std::string& text = state().userData;
    text += '&';
    text += name;
    text += '=';
    text += value;
}

void NetWriter::writeInt32(const char* name, int32_t value) { appendField(name, std::to_string(value)); }

void NetWriter::writeWord(const char* name, uint16_t value) { appendField(name, std::to_string(value)); }

void NetWriter::writeFloat(const char* name, float value)
{
    // The widest float in "%f" form is 39 digits, a sign and seven more characters.
    char text[64];
    std::snprintf(text, sizeof text, "%f", double(value));
    appendField(name, text);
}

// A value above 2^63 - 1 comes out negative: 2^64 - 1 is sent as -1.
void NetWriter::writeInt64(const char* name, uint64_t value) { appendField(name, INT64(value).str()); }

void NetWriter::writeInt64(const char* name, const INT64& value) { appendField(name, value.str()); }

void NetWriter::writeString(const char* name, const char* value)
{
    if (!value) return;
    // For the value "a b" the text holds a%20b; createPostData escapes the percent sign again,
    // giving a%2520b in the URL.
    appendField(name, url_encode(value));
}

bool NetWriter::writeBuf(const char* name, const void*, int32_t)
{
    CCLog("NetWriter: writeBuf has no text form; field %s is not sent", name ? name : "(null)");
    return false;
}

const std::string& NetWriter::getUserData() { return state().userData; }

const std::string& NetWriter::createPostData()
{
    WriterState& writer = state();
    // The key is fed to the digest straight from the build constant so that no string ever holds it next to the text.
    CCMd5 md5;
    md5.update(writer.userData);
    md5.update(QV_SIGN_KEY, QV_SIGN_KEY_LENGTH);
    // Built as a separate string, so userData stays unsigned and the next call hashes the same
    // text.
    const std::string signedText = writer.userData + "&sign=" + md5.finishHex();

    // The URL goes in unencoded. Encoding turns the & and = of the signed text into %26 and %3d,
    // so the whole text travels as the one parameter data. The returned reference is to shared
    // state: the next call overwrites it and resetData empties it.
    writer.postData = writer.url + "?data=";
    appendUrlEncoded(writer.postData, reinterpret_cast<const unsigned char*>(signedText.data()), signedText.size());
    return writer.postData;
}

int32_t NetWriter::url_encode(const char* text, char* out, int32_t outSize)
{
    const size_t length = text ? std::strlen(text) : 0;
    return url_encode(reinterpret_cast<const unsigned char*>(text), int32_t(length), out, outSize);
}

int32_t NetWriter::url_encode(const unsigned char* bytes, int32_t count, char* out, int32_t outSize)
{
    if (!out || outSize <= 0) return 0;
    int32_t written = 0;
    char piece[3];
    for (int32_t i = 0; bytes && i < count; ++i) {
        const int32_t width = encodeByte(bytes[i], piece);
        // One place is kept for the terminator. With outSize 5 and the text "ab&", two characters
        // are written; the escape would bring the total to 5, more than 4, so the loop stops and 2
        // is returned.
        if (written + width > outSize - 1) break;
        std::memcpy(out + written, piece, size_t(width));
        written += width;
    }
    out[written] = '\0';
    return written;
}

std::string NetWriter::url_encode(const char* text)
{
    std::string out;
    if (text) appendUrlEncoded(out, reinterpret_cast<const unsigned char*>(text), std::strlen(text));
    return out;
}

} // namespace NetDataLogic
