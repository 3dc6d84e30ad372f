/*
 * Sends real HTTP requests to a small server on the local machine and checks what comes back. A
 * request is handed to the client and travels in the background, and its result is delivered only
 * while frames are pumped, so most tests send, pump until the request is finished and then read
 * it. Reference counts show whether the client holds a request, and a captured log shows why one
 * was refused. A separate test at the end covers opening the transfer library itself.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "CCAutoreleasePool.h"
#include "CCCurl.h"
#include "CCHttpClient.h"
#include "CCHttpRequest.h"
#include "LoopbackServer.h"
#include "StubScriptEngine.h"
#include "TestSupport.h"

namespace {

// Stands in for the script host: records the completion handlers it is asked to call and the handlers released.
struct RecordingScriptEngine : StubScriptEngine {
    // Not owned. The native callback can write to the same journal, which makes the order of the
    // two visible.
    std::vector<std::string>* journal;
    explicit RecordingScriptEngine(std::vector<std::string>* journal) : journal(journal) {}
    int executeObjectEvent(int handler, CCObject* object, const char* typeName) override
    {
        // The cast relies on this engine being given completions of HTTP requests and no other
        // kind of object.
        const CCHttpRequest* request = static_cast<CCHttpRequest*>(object);
        journal->push_back("script " + std::to_string(handler) + " " + typeName + " " + request->getTag());
        return 0;
    }
};

// The server and the requests are members, so each test starts its own server and shares nothing
// with the one before.
class HttpRequestTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.isRunning()) << "python3 did not start the test server"; }
    void TearDown() override
    {
        // The client goes first, so that exchanges still under way are dropped before the script
        // engine they might have reported to is removed.
        CCHttpClient::destroyInstance();
        CCScriptEngineManager::sharedManager()->removeScriptEngine();
        CCPoolManager::sharedPoolManager()->pop();
    }

    // A retained request, so that it outlives the frame pumping below.
    CCHttpRequest* request(const std::string& path, CCHttpRequest::HttpRequestType type = CCHttpRequest::kHttpGet)
    {
        // The new object's single reference passes to the owned list, so a retain count of 1 means
        // that nobody else holds the request.
        CCHttpRequest* r = new CCHttpRequest();
        r->setUrl(server.url(path).c_str());
        r->setRequestType(type);
        // The path doubles as the tag, which is how log lines and journal entries name the
        // request.
        r->setTag(path.c_str());
        owned.emplace_back(r);
        return r;
    }
    // False either when the client refuses the request or when pumping ends before it is finished.
    // Frames have to run because completion is delivered through the scheduler.
    static bool finish(CCHttpRequest* r)
    {
        return CCHttpClient::getInstance()->send(r) && pumpFramesUntil([r] { return r->isFinished(); });
    }

    // Reference-counted objects are given up with release(); deleting one would ignore references
    // held elsewhere.
    struct Releaser {
        void operator()(CCHttpRequest* r) const { r->release(); }
    };
    LoopbackServer server{testDataPath("network/http_test_server.py")};
    // Declared after the server, so the requests are released before the server is destroyed.
    std::vector<std::unique_ptr<CCHttpRequest, Releaser>> owned;
};

TEST_F(HttpRequestTest, AnswersAndBrokenExchanges)
{
    // An exchange counts as finished even when it failed; success, status code and error text tell
    // the outcomes apart. A dropped connection has no status, so its code is 0, while a 404 keeps
    // both its code and its body.
    struct Case {
        const char* path;
        bool succeeded;
        int code;
        std::string body;
        const char* error;  // a part of the error text; "" for none
    } cases[] = {
        {"/hello", true, 200, "hello", ""},
        {"/missing", false, 404, "no such page", "HTTP status 404"},
        {"/binary", true, 200, std::string(), ""},
        {"/drop", false, 0, "", "reply"},
    };
    for (const Case& c : cases) {
        CCHttpRequest* r = request(c.path);
        ASSERT_TRUE(finish(r)) << c.path;
        EXPECT_EQ(r->isSucceed(), c.succeeded) << c.path;
        EXPECT_EQ(r->getResponseCode(), c.code) << c.path;
        EXPECT_NE(std::string(r->getErrorBuffer()).find(c.error), std::string::npos) << r->getErrorBuffer();
        EXPECT_EQ(r->getResponseDataLength(), static_cast<int>(r->getResponseData().size())) << c.path;
        // This body is checked byte by byte instead of against the table. It holds each value from
        // 0 to 255, so a zero byte must not cut it short.
        if (std::string(c.path) == "/binary") {
            ASSERT_EQ(r->getResponseDataLength(), 256);
            // Plain char may be signed, and a byte such as 200 would then compare as -56 without
            // the cast.
            for (int i = 0; i < 256; ++i) EXPECT_EQ(static_cast<unsigned char>(r->getResponseData()[i]), i);
        } else {
            EXPECT_EQ(r->getResponseString(), c.body) << c.path;
        }
    }
    // The first request made is the one for "/hello". A header that was not sent reads as an empty
    // string, and the status line comes first in the list.
    EXPECT_EQ(owned[0]->getResponseHeader("x-test"), "yes");
    EXPECT_EQ(owned[0]->getResponseHeader("X-Missing"), "");
    EXPECT_EQ(owned[0]->getResponseHeaders().front(), "HTTP/1.1 200 OK");
}

TEST_F(HttpRequestTest, TimeoutEndsTheExchangeWithoutAnAnswer)
{
    CCHttpRequest* r = request("/slow");
    // A failure by timeout must still finish the request, with no partial body and an error text
    // that says so.
    r->setTimeout(0.3f);
    ASSERT_TRUE(finish(r));
    EXPECT_FALSE(r->isSucceed());
    EXPECT_EQ(r->getResponseDataLength(), 0);
    EXPECT_NE(std::string(r->getErrorBuffer()).find("timed out"), std::string::npos) << r->getErrorBuffer();
}

TEST_F(HttpRequestTest, ASelfSignedPeerIsRefused)
{
    // A second server that speaks TLS with a certificate no authority has signed; the fixture's
    // plain one stays unused here.
    LoopbackServer tlsServer(testDataPath("network/http_test_server.py"), {"tls"});
    ASSERT_TRUE(tlsServer.isRunning());
    CCHttpRequest* r = request("/hello");
    std::string url = tlsServer.url("/hello");
    // Swaps the four letters "http" for "https" and leaves host, port and path as they are.
    url.replace(0, 4, "https");
    r->setUrl(url.c_str());
    ASSERT_TRUE(finish(r));
    EXPECT_FALSE(r->isSucceed());
    // Code 0 and no data show that the exchange stopped at the certificate, before any HTTP answer
    // was taken.
    EXPECT_EQ(r->getResponseCode(), 0);
    EXPECT_EQ(r->getResponseDataLength(), 0);
    EXPECT_NE(std::string(r->getErrorBuffer()).find("certificate"), std::string::npos) << r->getErrorBuffer();
}

TEST_F(HttpRequestTest, MethodsHeadersAndBodiesReachTheServer)
{
    // The explicit length keeps the zero byte in the middle; built from the literal alone the
    // string would end after "a".
    const std::string body("a\0b", 3);
    // The server answers with the method, the X-Echo header and the body, so one string shows that
    // all three arrived.
    struct Case {
        CCHttpRequest::HttpRequestType type;
        std::string expected;
    } cases[] = {
        {CCHttpRequest::kHttpGet, "GET tag "},
        {CCHttpRequest::kHttpPost, "POST tag " + body},
        {CCHttpRequest::kHttpPut, "PUT tag " + body},
        {CCHttpRequest::kHttpDelete, "DELETE tag "},
    };
    for (const Case& c : cases) {
        CCHttpRequest* r = request("/echo", c.type);
        r->addHeader("X-Echo: tag");
        // Only POST and PUT are given a body; for the other two the echo must end right after the
        // header value.
        if (c.type == CCHttpRequest::kHttpPost || c.type == CCHttpRequest::kHttpPut) {
            r->setRequestData(body.data(), static_cast<int>(body.size()));
        }
        ASSERT_TRUE(finish(r));
        EXPECT_EQ(r->getResponseString(), c.expected);
    }
}

TEST_F(HttpRequestTest, RefusedRequestsAreNeitherRetainedNorCalledBack)
{
    LogCapture log;
    CCHttpClient* client = CCHttpClient::getInstance();
    EXPECT_FALSE(client->send(nullptr));
    CCHttpRequest* unknown = request("/hello", CCHttpRequest::kHttpUnknown);
    EXPECT_FALSE(client->send(unknown));
    // Two other schemes, an empty URL and an address without a scheme: each is turned down at
    // once, and the count of 1 afterwards shows that the client kept no reference.
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "", "127.0.0.1/hello"}) {
        CCHttpRequest* r = request("/hello");
        r->setUrl(url);
        EXPECT_FALSE(client->send(r)) << url;
        EXPECT_EQ(r->retainCount(), 1u) << url;
    }
    EXPECT_EQ(client->pendingCount(), 0);
    EXPECT_TRUE(log.contains("CCHttpClient: request \"/hello\": only http:// and https:// URLs are sent"));

    CCHttpRequest* twice = request("/hello");
    EXPECT_TRUE(client->send(twice));
    // The same request cannot be under way twice. The refusal must leave the first sending alone
    // and take no second reference, which is why the count falls back to exactly 1 when it
    // finishes.
    EXPECT_FALSE(client->send(twice));
    EXPECT_TRUE(log.contains("CCHttpClient: request \"/hello\" is already on its way"));
    ASSERT_TRUE(pumpFramesUntil([twice] { return twice->isFinished(); }));
    EXPECT_EQ(twice->retainCount(), 1u);
}

TEST_F(HttpRequestTest, HeaderLinesWithLineBreaksAreDropped)
{
    LogCapture log;
    CCHttpRequest* r = request("/echo");
    // A line break ends a header in HTTP/1.1, so the second entry would put another X-Echo on the
    // wire. The whole entry is dropped rather than cut at the break, and a bare line feed is
    // enough for that.
    r->setHeaders({"X-Echo: one", "X-Other: a\r\nX-Echo: smuggled", "X-Third: b\n"});
    EXPECT_EQ(r->getHeaders(), std::vector<std::string>{"X-Echo: one"});
    EXPECT_TRUE(log.contains("CCHttpRequest: a header line with a line break is not sent"));
    ASSERT_TRUE(finish(r));
    // The server's view agrees: it saw the one header that was kept.
    EXPECT_EQ(r->getResponseString(), "GET one ");
}

TEST_F(HttpRequestTest, CompletionRunsOnTheRenderThreadNativeCallbackFirst)
{
    std::vector<std::string> journal;
    RecordingScriptEngine* engine = new RecordingScriptEngine(&journal);
    CCScriptEngineManager::sharedManager()->setScriptEngine(engine);

    CCHttpRequest* r = request("/hello");
    r->registerScriptHandler(7);
    // The test thread is the one that pumps frames, so the callback must run on it and not on the
    // thread that did the transfer.
    const std::thread::id renderThread = std::this_thread::get_id();
    r->setResponseCallback([&journal, renderThread](CCHttpRequest* done) {
        EXPECT_EQ(std::this_thread::get_id(), renderThread);
        journal.push_back(std::string("native ") + done->getResponseString());
    });
    ASSERT_TRUE(CCHttpClient::getInstance()->send(r));
    // Nothing arrives while the scheduler does not run, however long the exchange has been over.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // The answer has had time to arrive, yet it must wait for a frame before the request changes
    // or anyone is called.
    EXPECT_FALSE(r->isFinished());
    EXPECT_TRUE(journal.empty());
    ASSERT_TRUE(pumpFramesUntil([r] { return r->isFinished(); }));
    EXPECT_EQ(journal, (std::vector<std::string>{"native hello", "script 7 CCHttpRequest /hello"}));

    r->registerScriptHandler(8);
    r->unregisterScriptHandler();
    // Handler 7 is given up once although it was both called and followed by another registration;
    // 8 is given up without ever being called.
    EXPECT_EQ(engine->released, (std::vector<int>{7, 8}));
    EXPECT_EQ(r->getScriptHandler(), 0);
}

TEST_F(HttpRequestTest, ManyRequestsAtOnceAllArrive)
{
    std::vector<CCHttpRequest*> sent;
    // Three times as many requests as workers, so some must wait for a worker to come free.
    for (int i = 0; i < 3 * CCHttpClient::kWorkers; ++i) {
        CCHttpRequest* r = request(i % 2 ? "/hello" : "/missing");
        ASSERT_TRUE(CCHttpClient::getInstance()->send(r));
        sent.push_back(r);
    }
    ASSERT_TRUE(pumpFramesUntil([] { return CCHttpClient::getInstance()->pendingCount() == 0; }));
    // Odd places asked for the page that exists and even ones for the one that does not, so a
    // mixed-up answer would show as a wrong code.
    for (size_t i = 0; i < sent.size(); ++i) EXPECT_EQ(sent[i]->getResponseCode(), i % 2 ? 200 : 404);
}

TEST_F(HttpRequestTest, DestroyingTheClientAbandonsExchangesWithoutCallingBack)
{
    CCHttpRequest* r = request("/slow");
    bool called = false;
    r->setResponseCallback([&called](CCHttpRequest*) { called = true; });
    ASSERT_TRUE(CCHttpClient::getInstance()->send(r));
    // One reference is the test's and one the client's, which keeps the request alive while it is
    // under way.
    EXPECT_EQ(r->retainCount(), 2u);
    // The server is still holding back its answer. The client must give up its reference without
    // marking the request finished or calling back.
    CCHttpClient::destroyInstance();
    EXPECT_EQ(r->retainCount(), 1u);
    EXPECT_FALSE(called);
    EXPECT_FALSE(r->isFinished());
}

}  // namespace

// The transfer library is opened on first use; a library that is not there leaves transfers failing with a reason.
TEST(TransferLibraryTest, AMissingLibraryIsReportedAndGivesNoEntryPoints)
{
    LogCapture log;
    EXPECT_EQ(nullptr, CCCurl::load("libqv-no-such-transfer-library.so"));
    EXPECT_TRUE(log.contains("HTTP transfers are not available: libqv-no-such-transfer-library.so"));
    // The C maths library opens without trouble but has none of the transfer functions, so this
    // reaches the failure after loading, at the first entry point looked up.
    EXPECT_EQ(nullptr, CCCurl::load("libm.so.6"));
    EXPECT_TRUE(log.contains("HTTP transfers are not available: the library lacks curl_global_init"));
    ASSERT_NE(nullptr, CCCurl::open());
    // Repeated calls give the same table, so the library is set up once and then shared.
    EXPECT_EQ(CCCurl::open(), CCCurl::open());
}
