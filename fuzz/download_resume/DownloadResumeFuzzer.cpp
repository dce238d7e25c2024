// A resumed download against a hostile disk and a hostile server. Each input first cuts a real
// download short (leaving its resume header, range counts and data file), then overwrites bytes
// of those files, then resumes against a server that answers with the faults the input names:
// wrong statuses, ranges, lengths and cut bodies, on the size request or on any range. Whatever
// happens, the downloader ends with exactly one final callback and a download it reports finished
// has the file's length; with the disk left alone it holds exactly the server's bytes (bytes
// changed on the disk behind the downloader's back are the archive checks' to find).
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "core/CCAutoreleasePool.h"
#include "core/CCDirector.h"
#include "httpserver/HttpServer.h"
#include "resources/CCBHttpDownloadExp.h"
#include "resources/DownloadStorage.h"

namespace fs = std::filesystem;
using testpeer::FileFault;
using testpeer::HttpServer;

namespace {

constexpr float kFrame = 0.05f;
// Wall time, not frames: on a loaded machine the workers may take long to reach their timeouts.
constexpr auto kMaxWait = std::chrono::seconds(120);
constexpr int64_t kModified = 1700000000;
constexpr const char* kName = "res.zip";

// Reads the input front to back; past its end every value is zero.
class Input {
public:
    Input(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    uint8_t byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    uint16_t u16() { return static_cast<uint16_t>(byte() | (byte() << 8)); }
    std::string bytes(size_t n) {
        std::string out;
        while (n-- > 0 && m_at < m_size) out.push_back(static_cast<char>(m_data[m_at++]));
        return out;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

struct Recorder : CCBHttpDownloadExpDelegate {
    int finished = 0;
    int failed = 0;
    void downloadFinished() override { ++finished; }
    void downloadFailed(int) override { ++failed; }
    int finals() const { return finished + failed; }
};

std::string readWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string pattern(size_t size, uint32_t seed) {
    std::string out(size, '\0');
    uint32_t x = seed * 2654435761u + 1;
    for (char& c : out) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        c = static_cast<char>(x & 0xff);
    }
    return out;
}

// Runs one download to its final callback; aborts (a finding) when it never ends or ends twice.
Recorder runDownload(const std::string& url, int threads) {
    CCBHttpDownloadExp::Timings timings;
    timings.maxRetries = 0;
    timings.connectTimeoutSeconds = 5;
    timings.infoTimeoutSeconds = 5;
    auto* download = new CCBHttpDownloadExp();
    download->setThreadCount(threads);
    download->setTimings(timings);
    Recorder recorder;
    download->setDelegate(&recorder);
    if (download->getHttpData(url)) {
        auto* director = cocos2d::CCDirector::sharedDirector();
        const auto giveUp = std::chrono::steady_clock::now() + kMaxWait;
        while (recorder.finals() == 0 && std::chrono::steady_clock::now() < giveUp) {
            director->step(kFrame);
            download->waitForActivity(std::chrono::milliseconds(20));
        }
        director->step(1.0f);
        if (recorder.finals() != 1) std::abort();
    }
    download->cancel();
    download->release();
    return recorder;
}

FileFault faultFrom(Input& in) {
    static const int kStatuses[] = {200, 206, 301, 404, 416, 500, 503};
    FileFault fault;
    switch (in.byte() % 6) {
        case 0: fault = FileFault::cutAfter(in.u16() % 4096); break;
        case 1: fault = FileFault::answer(kStatuses[in.byte() % std::size(kStatuses)]); break;
        case 2: fault = FileFault::wholeFile200(); break;
        case 3: fault = FileFault::range200(); break;
        case 4: fault = FileFault::wrongLength(static_cast<int64_t>(in.u16()) - 100); break;
        default: fault = FileFault::wrongRange(); break;
    }
    if (in.byte() & 1) fault.forHead();
    return fault;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static HttpServer server;
    static const fs::path root = [] {
        fs::path made = fs::temp_directory_path() / ("download_resume_fuzz_" + std::to_string(::getpid()));
        fs::create_directories(made);
        const std::string rootText = made.string() + "/";
        DownloadStorage::setRootProvider([rootText] { return rootText; });
        DownloadStorage::setFreeSpaceProvider([](const std::string&) { return int64_t(1) << 40; });
        return made;
    }();

    Input in(data, size);
    const int threads = 1 + in.byte() % 5;
    const size_t length = 1 + in.u16() % 6000;
    const std::string content = pattern(length, in.byte());
    const std::string path = "/res.zip";
    const std::string url = server.url(std::string(path) + "?v=1");
    std::error_code ignored;
    fs::remove_all(root, ignored);
    fs::create_directories(root);
    server.clearFaults();
    server.clearRequests();
    server.serveFile(path, content, kModified);

    // The first run breaks off in every range, each after as many bytes as the input says.
    const int64_t share = static_cast<int64_t>(length) / threads;
    for (int i = 0; i < threads; ++i) {
        server.addFault(path, FileFault::cutAfter(in.byte() * 8u).forRangeStart(i * share));
    }
    runDownload(url, threads);

    // Then the disk: bytes of the resume header, the range counts or the data file overwritten.
    const int edits = in.byte() % 4;
    for (int e = 0; e < edits; ++e) {
        const int which = in.byte() % (threads + 2);
        std::string file = std::string(kName) + (which == 0 ? ".temp" : which == 1 ? ".down" : ".temp." + std::to_string(which - 2));
        const uint8_t offset = in.byte();
        const std::string bytes = in.bytes(in.byte() % 16);
        std::fstream out(root / file, std::ios::binary | std::ios::in | std::ios::out);
        if (!out) continue;
        out.seekp(offset);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    // And the server of the second run.
    server.clearFaults();
    const int faults = in.byte() % 4;
    for (int f = 0; f < faults; ++f) {
        FileFault fault = faultFrom(in);
        const uint8_t where = in.byte();
        if (where % (threads + 1) != 0) fault.forRangeStart((where % (threads + 1) - 1) * share);
        server.addFault(path, fault);
    }
    const Recorder second = runDownload(url, threads);
    if (second.finished == 1) {
        const std::string got = readWhole(root / kName);
        if (got.size() != content.size() || (edits == 0 && got != content)) std::abort();
    }

    cocos2d::CCPoolManager::sharedPoolManager()->finalize();
    return 0;
}
