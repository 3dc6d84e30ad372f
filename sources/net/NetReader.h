#ifndef QV_NET_NETREADER_H
#define QV_NET_NETREADER_H

#include <cstdint>
#include <string>

#include "sources/net/INT64.h"

class CCHttpRequest;

namespace NetDataLogic {

// Reads the one response that is current. All integers are little-endian two's complement, floats IEEE 754:
//
//   int32 total length (these 4 bytes included; must equal the bytes received)
//   int32 result, int32 rmId, int32 L1, L1 bytes of error message, int32 actionID, int32 L2, L2 bytes of server time
//   body: fields and records, read by the scripts one by one
//
// A record is an int32 length counting its own 4 bytes, then its fields; records nest. readEnd skips whatever part of a
// record the script did not read, so a server may append fields to a record without breaking older scripts.
//
// Every read checks the bytes that remain: a short read logs its fixed message and yields 0, nil or false without
// moving, so the reads after it fail as well. A rejected response leaves the previous one (header and body) in place.
//
// The push operations take what a finished HTTP request hands over: its response bytes, their count and the status
// code. The stream state is process-wide; scripts reach the static operations through getInstance(), and the
// binding adds the upper-case aliases readBEGIN, readEND, readBYTE, readWORD, readINT and readINT64. Render thread
// only.
class NetReader {
public:
    static NetReader* getInstance();

    // Accepts a response whose length prefix matches count and makes its whole body (the header included) readable from
    // the start. Logs the status code and both lengths; false for an empty, short or mismatched response.
    static bool pushNetDataStreamBase(const char* bytes, int32_t count, int32_t statusCode);
    // pushNetDataStreamBase, then the fixed header into the getters below; the reads continue after it. A header with
    // a negative length, or one that runs past the received bytes, rejects the response. A server time is also handed
    // to NetWriter::setStime, which restarts the request being built; an empty one keeps the previous server time.
    bool pushNetDataStream(const char* bytes, int32_t count, int32_t statusCode);
    // The forms scripts use: the response of a finished request. A null request, or one that has not finished, is
    // rejected like an empty response.
    static bool pushNetRequest(CCHttpRequest* request);  // accepts anything and does nothing
    static bool pushNetDataStreamBase(CCHttpRequest* request);
    bool pushNetDataStream(CCHttpRequest* request);

    int32_t getResult() const { return m_result; }
    int32_t getRmId() const { return m_rmId; }
    int32_t getActionID() const { return m_actionID; }
    // Logs "_ErrMsg:<message>" on every call.
    const std::string& getErrMsg() const;
    const std::string& getStime() const { return m_stime; }

    // Opens the record at the read position; true when it has content beyond its length field. A length below 4 or
    // past the end of the body opens nothing and returns false.
    static bool readBegin();
    // Closes the innermost record, skipping its unread rest. With no record open it logs and does nothing.
    static void readEnd();
    // True when no record is open.
    static bool StatusIsReady();

    // One unsigned byte that is not counted in the open record; 0 at the end of the body.
    static uint8_t readNumber();
    static uint8_t readByte();
    static int8_t readCHAR();
    static uint16_t readWord();
    static int16_t readSHORT();
    static uint32_t readDWORD();
    static int32_t readInt();
    static INT64 readInt64();
    static float readFloat();
    static double readDouble();

    // length bytes as a zero-terminated text, valid until the next string read or clearStringBuffer; null when the
    // length is negative or runs past the body.
    static const char* readString(int32_t length);
    // An int32 byte count, then readString of it. Either part failing fails the whole read without moving.
    static const char* readSTRING();
    // Native only: copies length bytes and a terminator into buffer, which holds at least length + 1 bytes. False at
    // once for a null buffer or before any response was pushed.
    static bool readString(char* buffer, int32_t length);
    static void clearStringBuffer();

private:
    NetReader() = default;

    int32_t m_result = 0;
    int32_t m_rmId = 0;
    int32_t m_actionID = 0;
    std::string m_errMsg;
    std::string m_stime;
};

} // namespace NetDataLogic

#endif
