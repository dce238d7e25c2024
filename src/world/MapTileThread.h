// Decodes the current map's ground tiles on a worker so that walking a large map never stalls a
// frame. The map layer hands in (path, tile id) pairs and takes at most one finished texture per
// frame, uploading it on the main thread; the worker never touches GL.
#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace cocos2d {
class CCTexture2D;
}

class MapTileThread {
public:
    enum kTileFormat { kTileFormatPNG = 0, kTileFormatPVR = 1, kTileFormatJPG = 2 };
    static constexpr int kDefaultTileFormat = kTileFormatJPG;

    // Made, with its worker running, on first use.
    static MapTileThread* shared();
    // Stops and joins the worker and frees whatever it decoded. Shutdown and tests.
    static void purgeInstance();

    // Main thread. Paths come without extension; they are resolved here, the worker only opens them.
    void addTileFiles(const std::vector<std::string>& paths, const std::vector<int>& ids);
    void addTileFile(const std::string& path, int id);
    // Wakes the worker for the pairs handed in so far.
    void startLoad();
    // Main thread, once per frame: the most recently decoded tile, uploaded and autoreleased, with
    // its tile id as tag; null when none is ready or another image was uploaded in this frame.
    cocos2d::CCTexture2D* getTileTexture();
    // Map change: drops what is queued, what a running batch still makes, and what is ready.
    void removeAllLoadedTiles();

    static int tileIdOf(cocos2d::CCTexture2D* texture);
    static std::string extensionFor(int format);

    int getTileFormat() const { return m_tileFormat; }
    void setTileFormat(int format) { m_tileFormat = format; }

    // Tests and benchmarks: bounded wait until the worker has nothing to do; true when idle.
    bool waitUntilIdle(int timeoutMs);
    size_t readyCount();

private:
    struct TileFile {
        std::string fullPath;
        int id = 0;
        int format = kDefaultTileFormat;
    };

    MapTileThread();
    ~MapTileThread();
    void workerLoop();
    cocos2d::CCTexture2D* decode(const TileFile& file) const;
    void stop();

    int m_tileFormat = kDefaultTileFormat;

    std::mutex m_tempLock;  // tempTilesToAdd
    std::vector<TileFile> m_tempTilesToAdd;
    // Bumped by removeAllLoadedTiles; a batch taken before it throws its results away.
    std::atomic<uint64_t> m_generation{0};

    std::mutex m_textureLock;  // tileTextures
    std::vector<cocos2d::CCTexture2D*> m_tileTextures;

    // The worker sleeps on this lock, which is never held while decoding, so startLoad never waits
    // behind a batch and a signal given just before the worker sleeps is kept in m_signalled.
    std::mutex m_wakeLock;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    bool m_signalled = false;
    bool m_busy = false;
    bool m_quit = false;

    std::thread m_worker;
};
