/*
 * Moves map tiles through two queues between the main thread and one worker. addTileFiles fills
 * the first under m_tempLock, startLoad signals, and workerLoop takes that queue whole, decodes
 * its files and appends the textures to the second under m_textureLock, from where getTileTexture
 * uploads and hands them out. A generation number ties a batch to the map it was queued for, so
 * removeAllLoadedTiles can discard work that is still being decoded. m_wakeLock guards the quit,
 * signal and busy flags.
 */
#include "world/MapTileThread.h"

#include <chrono>

#include "core/CCAutoreleasePool.h"
#include "core/ccMacros.h"
#include "gfx/CCFileUtils.h"
#include "gfx/CCImage.h"
#include "resources/GTexture.h"

USING_NS_CC;

namespace {

MapTileThread* s_tileThread = nullptr;

}  // namespace

MapTileThread* MapTileThread::shared() {
    if (!s_tileThread) {
        // Decoders read the device's limits from here, never from GL.
        GTextureDeviceLimits::captureFromConfiguration();
        // The constructor starts the worker, so the limits have to be captured before this line.
        s_tileThread = new MapTileThread();
    }
    return s_tileThread;
}

void MapTileThread::purgeInstance() {
    delete s_tileThread;
    s_tileThread = nullptr;
}

MapTileThread::MapTileThread() { m_worker = std::thread(&MapTileThread::workerLoop, this); }

MapTileThread::~MapTileThread() {
    // The join comes first because the worker appends to m_tileTextures. After it no lock is
    // needed, and what still waits there is released here.
    stop();
    for (CCTexture2D* texture : m_tileTextures) texture->release();
    m_tileTextures.clear();
}

void MapTileThread::stop() {
    {
        std::lock_guard<std::mutex> lock(m_wakeLock);
        // Changed under the lock the worker tests it with. Otherwise the change could fall between
        // that test and the sleep, the notify would be lost and join would wait for ever.
        m_quit = true;
    }
    m_wake.notify_all();
    if (m_worker.joinable()) m_worker.join();
}

std::string MapTileThread::extensionFor(int format) {
    switch (format) {
        case kTileFormatPNG: return ".png";
        case kTileFormatPVR: return ".pvr.ccz";
        case kTileFormatJPG: return ".jpg";
        default: return std::string();
    }
}

int MapTileThread::tileIdOf(CCTexture2D* texture) {
    // GTextureJPG converts to GTexturePNG, as decode shows, so this cast covers PNG and JPG tiles;
    // the next one covers PVR. Null or another class gives -1.
    if (auto* image = dynamic_cast<GTexturePNG*>(texture)) return image->getTag();
    if (auto* pvr = dynamic_cast<GTexture2D*>(texture)) return pvr->getTag();
    return -1;
}

void MapTileThread::addTileFiles(const std::vector<std::string>& paths, const std::vector<int>& ids) {
    // Surplus entries of the longer list are ignored: 3 paths with 2 ids queue 2 tiles.
    const size_t count = paths.size() < ids.size() ? paths.size() : ids.size();
    std::vector<TileFile> files;
    files.reserve(count);
    CCFileUtils* fileUtils = CCFileUtils::sharedFileUtils();
    for (size_t i = 0; i < count; ++i) {
        TileFile file;
        file.id = ids[i];
        // Fixed per file at this moment, so a later setTileFormat does not disturb tiles already
        // queued.
        file.format = m_tileFormat;
        file.fullPath = fileUtils->fullPathForFilename((paths[i] + extensionFor(m_tileFormat)).c_str());
        files.push_back(std::move(file));
    }
    // Locked only now, so resolving the paths does not keep the worker waiting for the queue.
    std::lock_guard<std::mutex> lock(m_tempLock);
    m_tempTilesToAdd.insert(m_tempTilesToAdd.end(), files.begin(), files.end());
}

void MapTileThread::addTileFile(const std::string& path, int id) { addTileFiles({path}, {id}); }

void MapTileThread::startLoad() {
    {
        std::lock_guard<std::mutex> lock(m_wakeLock);
        m_signalled = true;
    }
    m_wake.notify_one();
}

void MapTileThread::removeAllLoadedTiles() {
    {
        std::lock_guard<std::mutex> lock(m_tempLock);
        m_tempTilesToAdd.clear();
        // Clearing and counting up share the lock under which the worker takes a batch and its
        // number, so a batch never pairs old files with the new generation.
        ++m_generation;
    }
    std::vector<CCTexture2D*> dropped;
    {
        std::lock_guard<std::mutex> lock(m_textureLock);
        dropped.swap(m_tileTextures);
    }
    for (CCTexture2D* texture : dropped) texture->release();
}

CCTexture2D* MapTileThread::getTileTexture() {
    // The frame never waits for the worker.
    std::unique_lock<std::mutex> lock(m_textureLock, std::try_to_lock);
    if (!lock.owns_lock()) {
        CCLog("[ERROR] lock make_tex fail %s", "busy");
        return nullptr;
    }
    if (m_tileTextures.empty() || s_loadedImageInThisFrame) return nullptr;
    s_loadedImageInThisFrame = true;
    // Newest first: the tiles of the current view were asked for last.
    CCTexture2D* texture = m_tileTextures.back();
    m_tileTextures.pop_back();
    if (auto* image = dynamic_cast<GTexturePNG*>(texture)) {
        image->makeGLTexture();
    } else if (auto* pvr = dynamic_cast<GTexture2D*>(texture)) {
        pvr->makeGLTexture();
    }
    lock.unlock();
    // Gives the worker's reference to the pool: a caller that wants the texture after the pool
    // drains has to retain it.
    texture->autorelease();
    return texture;
}

CCTexture2D* MapTileThread::decode(const TileFile& file) const {
    switch (file.format) {
        case kTileFormatPNG:
        case kTileFormatJPG: {
            auto* image = new CCImage();
            GTexturePNG* texture = file.format == kTileFormatJPG ? new GTextureJPG() : new GTexturePNG();
            // The texture is filled only if the file decoded. The image is released either way,
            // the texture only on failure.
            const bool ok = image->initWithImageFileThreadSafe(
                                file.fullPath.c_str(), file.format == kTileFormatJPG ? CCImage::kFmtJpg : CCImage::kFmtPng) &&
                            texture->initWithImage(image);
            image->release();
            if (!ok) {
                CCLog("map tile failed to decode: %s", file.fullPath.c_str());
                texture->release();
                return nullptr;
            }
            texture->setTag(file.id);
            return texture;
        }
        case kTileFormatPVR: {
            GTexturePVR* pvr = GTexturePVR::createData(file.fullPath.c_str());
            if (!pvr) return nullptr;
            auto* texture = new GTexture2D();
            texture->setPvrTex(pvr);
            texture->setTag(file.id);
            return texture;
        }
        default:
            CCLog("un known map tile format");
            return nullptr;
    }
}

void MapTileThread::workerLoop() {
    for (;;) {
        std::vector<TileFile> batch;
        uint64_t generation = 0;
        {
            std::lock_guard<std::mutex> lock(m_tempLock);
            batch.swap(m_tempTilesToAdd);
            generation = m_generation;
        }
        if (batch.empty()) {
            std::unique_lock<std::mutex> lock(m_wakeLock);
            m_busy = false;
            m_idle.notify_all();
            // A startLoad given during a batch leaves m_signalled set, so this wait returns at
            // once and the loop looks at the queue again instead of sleeping on new files.
            m_wake.wait(lock, [this] { return m_quit || m_signalled; });
            if (m_quit) return;
            m_signalled = false;
            m_busy = true;
            continue;
        }
        // Objects autoreleased while decoding go at the matching pop. Both breaks below leave only
        // the for loop, so the pop is reached on each path.
        CCPoolManager::sharedPoolManager()->push();
        for (const TileFile& file : batch) {
            if (m_generation != generation) break;  // the map changed; the rest is not wanted
            {
                std::lock_guard<std::mutex> lock(m_wakeLock);
                if (m_quit) break;
            }
            CCTexture2D* texture = decode(file);
            if (!texture) continue;
            std::lock_guard<std::mutex> lock(m_textureLock);
            // Tested again under the texture lock because the map may have changed during the
            // decode. removeAllLoadedTiles raises the number before it empties the list, so a
            // texture is either appended in time to be dropped there or sees the new number and is
            // released here.
            if (m_generation == generation) {
                m_tileTextures.push_back(texture);
            } else {
                texture->release();
            }
        }
        CCPoolManager::sharedPoolManager()->pop();
    }
}

bool MapTileThread::waitUntilIdle(int timeoutMs) {
    auto idle = [this] {
        // Files queued without startLoad while the worker sleeps also count as work, so the wait
        // then runs to its timeout and returns false.
        if (m_busy || m_signalled) return false;
        std::lock_guard<std::mutex> lock(m_tempLock);
        return m_tempTilesToAdd.empty();
    };
    std::unique_lock<std::mutex> lock(m_wakeLock);
    return m_idle.wait_for(lock, std::chrono::milliseconds(timeoutMs), idle);
}

size_t MapTileThread::readyCount() {
    std::lock_guard<std::mutex> lock(m_textureLock);
    return m_tileTextures.size();
}
