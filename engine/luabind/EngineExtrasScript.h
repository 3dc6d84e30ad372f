#ifndef QV_ENGINEEXTRASSCRIPT_H
#define QV_ENGINEEXTRASSCRIPT_H

// The engine's extra script classes, one binding module: audio, the HTTP request and its client, network
// reachability, the native dialog and the crypto helper.
//
// tolua_EngineExtras_open registers them all. Byte strings (a response body, digests and encodings of arbitrary
// bytes) are handled by hand-written functions so that zero bytes survive:
//   request:setRequestData(data [, length])   the body: the first length bytes of data (all of it by default);
//                                    a length outside 0..#data is a script error
//   request:getResponseString()      the response bytes, whole
//   CCCrypto:md5(data)               32 lowercase hex digits
//   CCCrypto:encodeBase64(data)      text
//   CCCrypto:decodeBase64(text)      the bytes, or nil for text that is not strict Base64
#include <string>

#include "CCHttpClient.h"
#include "CCHttpRequest.h"
#include "CCNativeDialog.h"
#include "CCNetwork.h"
#include "CCToluaBridge.h"
#include "SimpleAudioEngine.h"
#include "CCCrypto.h"

struct lua_State;
typedef int lua_Object;

void httpRequestRegisterScriptHandler(CCHttpRequest* self, lua_State* L, lua_Object function);

int tolua_EngineExtras_open(lua_State* L);

#endif
