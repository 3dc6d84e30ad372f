/*
 * Checks a server response held in memory and lets callers read its fields one after another. A
 * push function verifies the length prefix and, in the full form, a header, and only then replaces
 * the shared StreamState; the read functions advance one position through that body. readBegin()
 * and readEnd() bracket nested records, whose sizes are kept on a stack so that unread trailing
 * fields can be skipped. A read that does not fit returns zero, null or false and leaves the
 * position alone.
 */
#include "sources/net/NetReader.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "CCHttpRequest.h"
#include "CCLog.h"
#include "sources/net/NETRECORDINFO.h"
#include "sources/net/NetWriter.h"

namespace NetDataLogic {

namespace {

const char kPrefixError[] = " Failed: NetBaseReader: pushNetDataStream , wSize error ";
const char kHeaderError[] = " Failed: NetBaseReader: pushNetDataStream , header error ";
const char kIntFailure[] = " Failed: 长度越界 NetBaseReader: readInt";
const char kStringFailure[] = " Failed: 长度越界 NetBaseReader: readString";
const int32_t kPrefixSize = 4;

// position and size are relative to body, which starts after the length prefix, and position never
// exceeds size. text backs the pointers that readString(length) returns; records holds the open
// records, innermost last.
struct StreamState {
    std::vector<char> body;
    int32_t size = 0;
    int32_t position = 0;
    bool pushed = false;
    std::string text;
    std::vector<NETRECORDINFO> records;
};

StreamState& stream()
{
    static StreamState state;
    return state;
}

// The primary template has no definition, so decode() of a type with any other width fails to
// compile.
template <size_t Width> struct UnsignedOfWidth;
template <> struct UnsignedOfWidth<1> { using type = uint8_t; };
template <> struct UnsignedOfWidth<2> { using type = uint16_t; };
template <> struct UnsignedOfWidth<4> { using type = uint32_t; };
template <> struct UnsignedOfWidth<8> { using type = uint64_t; };

// Assembles the bytes in little-endian order whatever the host's byte order is.
template <typename T> T decode(const char* bytes)
{
    using Bits = typename UnsignedOfWidth<sizeof(T)>::type;
    // The value is built as unsigned bits and then copied into T, which also serves floating-point
    // types. The bytes 2C 01 00 00 become 0x12C, or 300.
    Bits bits = 0;
    for (size_t i = 0; i < sizeof(T); ++i) bits = Bits(bits | Bits(uint8_t(bytes[i])) << (8 * i));
    T value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

const char* readPosition() { return stream().body.data() + stream().position; }

int32_t remaining() { return stream().size - stream().position; }

// Callers must have checked width against remaining(). counted adds the bytes to the innermost
// open record only; readEnd() passes the total on to the enclosing one.
void consume(int32_t width, bool counted)
{
    StreamState& s = stream();
    s.position += width;
    if (counted && !s.records.empty()) s.records.back().netRecordReadSize += width;
}

template <typename T> T readFixed(const char* failure)
{
    const int32_t width = int32_t(sizeof(T));
    if (remaining() < width) {
        CCLog("%s", failure);
        return T();
    }
    const T value = decode<T>(readPosition());
    consume(width, true);
    return value;
}

bool stringFits(int32_t length)
{
    if (length >= 0 && length <= remaining()) return true;
    CCLog("%s", kStringFailure);
    return false;
}

// Does no bounds check: at least four bytes must remain.
int32_t peekInt32() { return decode<int32_t>(readPosition()); }

// Walks the header of a response that is not yet accepted, so that a malformed one never disturbs the current one.
struct HeaderCursor {
    const char* bytes;
    int32_t size;
    int32_t position;

    bool takeInt32(int32_t& value)
    {
        if (size - position < 4) return false;
        value = decode<int32_t>(bytes + position);
        position += 4;
        return true;
    }

    bool takeText(std::string& text)
    {
        int32_t length = 0;
        // Comparing with what is left, instead of adding length to position, keeps a huge length
        // from overflowing int32.
        if (!takeInt32(length) || length < 0 || length > size - position) return false;
        text.assign(bytes + position, size_t(length));
        position += length;
        return true;
    }
};

struct ResponseHeader {
    int32_t result = 0;
    int32_t rmId = 0;
    std::string errMsg;
    int32_t actionID = 0;
    std::string stime;
};

bool parseHeader(const char* bytes, int32_t count, ResponseHeader& header, int32_t& bodyStart)
{
    HeaderCursor cursor{bytes, count, kPrefixSize};
    // The chain follows the order of the fields in the header and stops at the first one that does
    // not fit, so bodyStart is meaningful only when parsed is true.
    const bool parsed = cursor.takeInt32(header.result) && cursor.takeInt32(header.rmId) &&
                        cursor.takeText(header.errMsg) && cursor.takeInt32(header.actionID) &&
                        cursor.takeText(header.stime);
    bodyStart = cursor.position;
    return parsed;
}

bool checkLengthPrefix(const char* bytes, int32_t count, int32_t statusCode)
{
    if (!bytes || count <= 0) return false;
    CCLog("\n~~~getResponseStatusCode: %d,getResponseDataLength: %d,sizeof_pDataStream: %d", statusCode, count,
          kPrefixSize);
    if (count < kPrefixSize) {
        CCLog("%s", kPrefixError);
        return false;
    }
    // The prefix states the length of the whole response, its own four bytes included, so a
    // 30-byte response must begin with 1E 00 00 00.
    const int32_t declared = decode<int32_t>(bytes);
    CCLog("nStreamSize = %d, l = %d", declared, count);
    if (declared != count) {
        CCLog("%s", kPrefixError);
        return false;
    }
    return true;
}

// Makes the bytes after the length prefix the body, with reading resumed at offset `from` of the response.
void acceptResponse(const char* bytes, int32_t count, int32_t from)
{
    StreamState& s = stream();
    s.body.assign(bytes + kPrefixSize, bytes + count);
    // from and count are measured from the start of the response, so the prefix is taken off both:
    // with count 30 and from 26, size is 26 and position 22, leaving 4 bytes to read.
    s.size = count - kPrefixSize;
    s.position = from - kPrefixSize;
    s.pushed = true;
    s.records.clear();
}

} // namespace

NetReader* NetReader::getInstance()
{
    static NetReader instance;
    return &instance;
}

// Parses no header, so the header fields of an earlier full push stay as they were.
bool NetReader::pushNetDataStreamBase(const char* bytes, int32_t count, int32_t statusCode)
{
    if (!checkLengthPrefix(bytes, count, statusCode)) return false;
    acceptResponse(bytes, count, kPrefixSize);
    return true;
}

bool NetReader::pushNetDataStream(const char* bytes, int32_t count, int32_t statusCode)
{
    ResponseHeader header;
    int32_t bodyStart = 0;
    if (!checkLengthPrefix(bytes, count, statusCode)) {
        CCLog("pushNetStream return false");
        return false;
    }
    if (!parseHeader(bytes, count, header, bodyStart)) {
        CCLog("%s", kHeaderError);
        CCLog("pushNetStream return false");
        return false;
    }
    acceptResponse(bytes, count, bodyStart);
    m_result = header.result;
    m_rmId = header.rmId;
    m_errMsg = header.errMsg;
    m_actionID = header.actionID;
    // A response with an empty stime keeps the last one; a new one is also handed to NetWriter.
    if (!header.stime.empty()) {
        m_stime = header.stime;
        NetWriter::setStime(m_stime.c_str());
    }
    return true;
}

bool NetReader::pushNetRequest(CCHttpRequest*) { return true; }

bool NetReader::pushNetDataStreamBase(CCHttpRequest* request)
{
    // An unfinished request takes the normal failure path with a null buffer, so the current
    // response stays readable.
    if (!request || !request->isFinished()) return pushNetDataStreamBase(nullptr, 0, 0);
    return pushNetDataStreamBase(request->getResponseData().data(), request->getResponseDataLength(),
                                 request->getResponseCode());
}

bool NetReader::pushNetDataStream(CCHttpRequest* request)
{
    if (!request || !request->isFinished()) return pushNetDataStream(nullptr, 0, 0);
    return pushNetDataStream(request->getResponseData().data(), request->getResponseDataLength(),
                             request->getResponseCode());
}

const std::string& NetReader::getErrMsg() const
{
    CCLog("_ErrMsg:%s", m_errMsg.c_str());
    return m_errMsg;
}

bool NetReader::readBegin()
{
    const char failure[] = " Failed: 长度越界 NetBaseReader: readBegin ";
    if (remaining() < 4) {
        CCLog("%s", failure);
        return false;
    }
    const int32_t length = peekInt32();
    // length covers its own field, so 4 is the smallest valid value; nothing is consumed until it
    // passes.
    if (length < 4 || length - 4 > remaining() - 4) {
        CCLog("%s", failure);
        return false;
    }
    // Read before the push, so these four bytes count towards the enclosing record, while the new
    // record starts with its own 4.
    readInt();
    stream().records.push_back(NETRECORDINFO{length, 4});
    // An empty record returns false too, but it is open and still needs readEnd().
    return length > 4;
}

void NetReader::readEnd()
{
    StreamState& s = stream();
    if (s.records.empty()) {
        CCLog("NetBaseReader: readEnd without an open record");
        return;
    }
    const NETRECORDINFO record = s.records.back();
    s.records.pop_back();
    // A script that read past the record's end has already consumed the rest; it is never stepped back over.
    const int32_t skip = std::clamp(record.netRecordSize - record.netRecordReadSize, 0, remaining());
    // Not counted here, because the closed record is off the stack and the enclosing one receives
    // the skip in the next statement.
    consume(skip, false);
    // The 4 is taken off because readBegin() already counted the length field there: a 12-byte
    // child read up to 8 has skip = 4 and adds 8 - 4 + 4 = 8, which makes 12 with the field.
    if (!s.records.empty()) s.records.back().netRecordReadSize += record.netRecordReadSize - 4 + skip;
}

bool NetReader::StatusIsReady() { return stream().records.empty(); }

// Runs out quietly with 0 instead of logging, and moves the position without adding to the open
// record's count.
uint8_t NetReader::readNumber()
{
    if (remaining() < 1) return 0;
    const uint8_t value = decode<uint8_t>(readPosition());
    consume(1, false);
    return value;
}

uint8_t NetReader::readByte() { return readFixed<uint8_t>(" Failed: 长度越界  NetBaseReader: readBYTE "); }
int8_t NetReader::readCHAR() { return readFixed<int8_t>(" Failed: 长度越界 NetBaseReader: readCHAR "); }
uint16_t NetReader::readWord() { return readFixed<uint16_t>(" Failed: 长度越界 NetBaseReader: readWORD"); }
int16_t NetReader::readSHORT() { return readFixed<int16_t>(" Failed: 长度越界 NetBaseReader: readSHORT "); }
uint32_t NetReader::readDWORD() { return readFixed<uint32_t>(" Failed: 长度越界 NetBaseReader: readDWORD"); }
int32_t NetReader::readInt() { return readFixed<int32_t>(kIntFailure); }
INT64 NetReader::readInt64() { return INT64(readFixed<uint64_t>(" Failed: 长度越界 NetBaseReader: readInt64")); }
float NetReader::readFloat() { return readFixed<float>(" Failed: 长度越界 NetBaseReader: readFloat"); }
double NetReader::readDouble() { return readFixed<double>(" Failed: 长度越界 NetBaseReader: readDouble"); }

// The pointer refers to the shared text and lasts until the next readString(length), readSTRING()
// or clearStringBuffer().
const char* NetReader::readString(int32_t length)
{
    if (!stringFits(length)) return nullptr;
    std::string& text = stream().text;
    text.assign(length > 0 ? readPosition() : "", size_t(length));
    consume(length, true);
    return text.c_str();
}

const char* NetReader::readSTRING()
{
    if (remaining() < 4) {
        CCLog("%s", kIntFailure);
        return nullptr;
    }
    const int32_t length = peekInt32();
    // The count is checked before it is consumed, so a bad one leaves the position where it was.
    if (length < 0 || length > remaining() - 4) {
        CCLog("%s", kStringFailure);
        return nullptr;
    }
    readInt();
    return readString(length);
}

bool NetReader::readString(char* buffer, int32_t length)
{
    // buffer must have room for length + 1 bytes. Without the pushed test, a zero length would
    // succeed before any response had arrived.
    if (!buffer || !stream().pushed) return false;
    if (!stringFits(length)) return false;
    if (length > 0) std::memcpy(buffer, readPosition(), size_t(length));
    buffer[length] = '\0';
    consume(length, true);
    return true;
}

// Swapping with a fresh string releases the memory, which clear() need not do; pointers from
// readString(length) end here.
void NetReader::clearStringBuffer() { std::string().swap(stream().text); }

} // namespace NetDataLogic
