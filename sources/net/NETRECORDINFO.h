#ifndef QV_NET_NETRECORDINFO_H
#define QV_NET_NETRECORDINFO_H

#include <cstdint>

namespace NetDataLogic {

// One record of a response body opened by NetReader::readBegin and not yet closed.
struct NETRECORDINFO {
    // The record's total length in bytes, its own 4-byte length field included.
    int32_t netRecordSize = 0;
    // Bytes of the record consumed so far; 4 right after readBegin, since the length field counts.
    int32_t netRecordReadSize = 0;
};

} // namespace NetDataLogic

#endif
