// Download and unpack of a 50 MB package on loopback: the updater against curl plus unzip doing the same.
//
// Both run in a child forked from this process (the updater directly, curl and unzip through the shell), so their
// times include the same kind of start, and their peak memory is read from the child's resource usage. A forked child
// starts with this process's resident pages, so the growth over this process's size is reported beside the peak. The
// package is served by python3's http.server.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <minizip/zip.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include "CCDirector.h"
#include "CCFileUtils.h"
#include "CCScheduler.h"
#include "CCUserDefault.h"
#include "update/AssetsManagerEx.h"
#include "update/AssetsManagerExDelegateProtocol.h"
#include "update/UpdatePaths.h"

// POSIX leaves declaring this to the program; it is handed to posix_spawnp so that python3
// inherits this process's environment.
extern char** environ;

namespace {

// 50 << 20 is 52,428,800 bytes, written as 50 files of 1 << 20 bytes each. The package itself is
// slightly larger, because the zip headers come on top.
const size_t kPackageBytes = size_t(50) << 20;
const size_t kFileBytes = size_t(1) << 20;

// Owns the temporary folder and the server process for the whole run. The constructor's order
// matters: the served files are complete before the server starts, and the port is chosen before
// the server is told to bind it.
class Fixture {
public:
    Fixture() {
        char pattern[] = "/tmp/qv-update-bench-XXXXXX";
        // mkdtemp replaces the six X characters in place, so the pattern has to be a writable
        // array. The trailing slash lets later paths be appended directly.
        m_root = std::string(mkdtemp(pattern)) + "/";
        UpdatePaths::makeDirectories(m_root + "served/");
        writePackage(m_root + "served/pkg.zip");
        // The text starts with a UTF-8 byte order mark. The literal is split because a hex escape
        // takes in every hex digit that follows, so the 2 would otherwise join \xBF. The temporary
        // stream closes at the end of the statement, which flushes the file.
        std::ofstream(m_root + "served/version.txt") << "\xEF\xBB\xBF" "2.0";
        m_port = freePort();
        startServer();
    }
    ~Fixture() {
        // A pid of -1 would make kill signal every process this user may signal, hence the test.
        // waitpid then reaps the server before its folder is removed.
        if (m_server > 0) {
            kill(m_server, SIGKILL);
            waitpid(m_server, nullptr, 0);
        }
        UpdatePaths::removeTree(m_root);
    }
    std::string url(const std::string& name) const {
        return "http://127.0.0.1:" + std::to_string(m_port) + "/" + name;
    }
    const std::string& root() const { return m_root; }

private:
    // Incompressible files, so the package really is 50 MB on the wire and on disk.
    static void writePackage(const std::string& path) {
        // The fixed seed gives the same package bytes on every run.
        std::mt19937 generator(7);
        std::string chunk(kFileBytes, '\0');
        zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
        zip_fileinfo info{};
        // Method 0 and level 0 store the entry without compression, here and for the files below.
        // The trailing slash makes this one a folder entry.
        zipOpenNewFileInZip64(zip, "data/", &info, nullptr, 0, nullptr, 0, nullptr, 0, 0, 0);
        zipCloseFileInZip(zip);
        for (size_t file = 0; file < kPackageBytes / kFileBytes; ++file) {
            for (char& byte : chunk) byte = static_cast<char>(generator());
            std::string name = "data/file" + std::to_string(file) + ".bin";
            zipOpenNewFileInZip64(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, 0, 0, 0);
            zipWriteInFileInZip(zip, chunk.data(), static_cast<unsigned>(chunk.size()));
            zipCloseFileInZip(zip);
        }
        zipClose(zip, nullptr);
    }

    // Binds with port 0, left by the zeroed address, so the kernel picks a free port; getsockname
    // reads it back, and closing the socket frees the port for the server.
    static int freePort() {
        int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        socklen_t length = sizeof(address);
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        close(fd);
        return ntohs(address.sin_port);
    }

    void startServer() {
        std::string port = std::to_string(m_port);
        std::string folder = m_root + "served";
        const char* argv[] = {"python3", "-m", "http.server", "--bind", "127.0.0.1", "--directory",
                              folder.c_str(), port.c_str(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // http.server logs each request to stderr, which would mix with the benchmark's report.
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawnp(&m_server, "python3", &actions, nullptr, const_cast<char**>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        // The spawn returns before python3 listens, so this probes until a connection succeeds,
        // for about 10 seconds at most (200 tries, 50 ms apart).
        for (int attempt = 0; attempt < 200 && !accepts(); ++attempt) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }

    bool accepts() const {
        int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(m_port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bool connected = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
        close(fd);
        return connected;
    }

    std::string m_root;
    int m_port = 0;
    pid_t m_server = -1;
};

// Built on first use and shared by both benchmarks, so the package is written and the server
// started once.
Fixture& fixture() {
    static Fixture instance;
    return instance;
}

long residentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The text after the six characters of the label is blanks, a number and a unit; stol
        // skips the blanks and stops at the unit.
        if (line.compare(0, 6, "VmRSS:") == 0) return std::stol(line.substr(6));
    }
    return 0;
}

struct ChildRun {
    double seconds = 0;
    long peakKilobytes = 0;
    bool succeeded = false;
};

// Runs body in a child and waits for it.
template <typename Body>
ChildRun runInChild(Body body) {
    // Taken before the fork, so the cost of starting the child counts for both contenders.
    auto start = std::chrono::steady_clock::now();
    pid_t child = fork();
    // The child holds a copy of the fixture, and a normal exit would run its destructor, killing
    // the server and deleting the folder under the parent. _exit skips static destructors.
    if (child == 0) _exit(body() ? 0 : 1);
    int status = 0;
    rusage usage{};
    // The usage also covers processes the child has waited for, so curl and unzip are included. On
    // Linux ru_maxrss is in kilobytes and is the peak of the largest single process, not a sum.
    wait4(child, &status, 0, &usage);
    ChildRun run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peakKilobytes = usage.ru_maxrss;
    // The exit code means something only after a normal exit; a child ended by a signal counts as
    // failed.
    run.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

class SuccessFlag : public AssetsManagerExDelegateProtocol {
public:
    bool ended = false;
    bool succeeded = false;
    void onError(AssetsManagerEx::ErrorCode) override { ended = true; }
    void onSuccess() override { ended = succeeded = true; }
};

// Runs in the forked child, so its changes to the shared singletons end with that process and the
// next iteration starts again from the parent's state.
bool updateOnce(const std::string& storage) {
    CCFileUtils::sharedFileUtils()->setWritablePath(storage);
    CCUserDefault::purgeSharedUserDefault();
    AssetsManagerEx manager(fixture().url("pkg.zip").c_str(), fixture().url("version.txt").c_str(), storage.c_str());
    SuccessFlag flag;
    manager.setDelegate(&flag);
    manager.update();
    CCScheduler* scheduler = CCDirector::sharedDirector()->getScheduler();
    auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!flag.ended && std::chrono::steady_clock::now() < deadline) {
        // No director loop runs here, so the scheduler is stepped by hand until the delegate
        // reports an end. Passing the two-minute deadline leaves succeeded false, and the child
        // exits with 1.
        scheduler->update(1.0f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return flag.succeeded;
}

bool curlAndUnzip(const std::string& storage) {
    std::string package = storage + "pkg.zip";
    // With -f an HTTP error makes curl fail, and && then skips unzip, so the command yields 0 only
    // when both steps worked. The -o of unzip overwrites without asking, which would otherwise
    // block the run.
    std::string command = "curl -s -f -o '" + package + "' '" + fixture().url("pkg.zip") + "' && unzip -q -o '" +
                          package + "' -d '" + storage + "'";
    return system(command.c_str()) == 0;
}

template <typename Body>
void measure(benchmark::State& state, Body body) {
    // Must come before the first fork: a fixture first built in a child would add its setup to the
    // measured time, and its server would outlive that child.
    fixture();
    long peak = 0;
    long parent = residentKilobytes();
    for (auto _ : state) {
        std::string storage = fixture().root() + "storage/";
        UpdatePaths::removeTree(storage);
        // Each iteration starts with an empty folder, prepared outside the time that runInChild
        // measures.
        UpdatePaths::makeDirectories(storage);
        ChildRun run = runInChild([&] { return body(storage); });
        if (!run.succeeded) {
            state.SkipWithError("the update did not complete");
            // SkipWithError only marks the run as failed; leaving the loop is up to the caller.
            break;
        }
        state.SetIterationTime(run.seconds);
        peak = std::max(peak, run.peakKilobytes);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kPackageBytes));
    state.counters["peak_rss_MB"] = static_cast<double>(peak) / 1024;
    state.counters["growth_over_parent_MB"] = static_cast<double>(peak - parent) / 1024;
}

void BM_AssetsManagerEx(benchmark::State& state) {
    measure(state, updateOnce);
}

void BM_CurlPlusUnzip(benchmark::State& state) {
    measure(state, curlAndUnzip);
}

// Manual time makes the report use the seconds passed to SetIterationTime, which leaves out
// clearing the storage folder.
BENCHMARK(BM_AssetsManagerEx)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_CurlPlusUnzip)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
