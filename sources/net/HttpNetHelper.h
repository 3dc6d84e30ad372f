#ifndef QV_NET_HTTPNETHELPER_H
#define QV_NET_HTTPNETHELPER_H

// The game-server codec as one include, for the script binding and for native callers that use all of it.
#include "sources/net/INT64.h"
#include "sources/net/NETRECORDINFO.h"
#include "sources/net/NetReader.h"
#include "sources/net/NetWriter.h"

#endif
