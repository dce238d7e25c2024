/*
 * Keeps textures in a map from a file's full path, or a caller's own key, holding one reference on
 * each. A synchronous load resolves the key, looks in the map and only then decodes and creates
 * the texture. An asynchronous load travels as a request through m_requests to a worker thread
 * that decodes the image, then through m_done back to the scheduled callback, which creates the
 * texture on the main thread. m_asyncMutex guards the two queues and the worker's flags but not
 * m_textures or m_pending, so those two must stay on the main thread.
 */
#include "gfx/CCTextureCache.h"

#include <algorithm>
#include <cctype>
#include <chrono>

#include "core/CCDirector.h"
#include "core/CCScheduler.h"
#include "gfx/CCFileUtils.h"
#include "gfx/CCImage.h"
#include "gfx/CCTexturePVRFile.h"

namespace cocos2d {

namespace {

CCTextureCache* s_sharedTextureCache = nullptr;

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Matches ".pvr" anywhere in the path and in any case, so "a.PVR.ccz" and "a.pvr.gz" take the PVR
// route too.
bool isPVRPath(const std::string& path) {
    std::string l = lower(path);
    return l.find(".pvr") != std::string::npos;
}

}  // namespace

const char* CCTextureCache::kWhiteImageKey = "/cc_2x2_white_image";

CCTextureCache* CCTextureCache::sharedTextureCache() {
    if (!s_sharedTextureCache) s_sharedTextureCache = new CCTextureCache();
    return s_sharedTextureCache;
}

// Stops the worker before letting go of the reference, so the thread is joined and the callback
// unscheduled even if someone else still retains the cache. The next sharedTextureCache call
// builds a new, empty one.
void CCTextureCache::purgeSharedTextureCache() {
    if (!s_sharedTextureCache) return;
    s_sharedTextureCache->stopWorker();
    CC_SAFE_RELEASE_NULL(s_sharedTextureCache);
}

CCTextureCache::~CCTextureCache() {
    // The join has to happen before the members go: destroying a std::thread that is still
    // joinable terminates the program.
    stopWorker();
    for (auto& entry : m_textures) entry.second->release();
    m_textures.clear();
}

// Gives "" for a null or empty path, which the callers treat as "no such texture".
std::string CCTextureCache::keyFor(const char* path) const {
    if (!path || !*path) return "";
    return CCFileUtils::sharedFileUtils()->fullPathForFilename(path);
}

// Returns a new texture whose creation reference passes to the caller, or null. It neither looks
// in the map nor adds to it; addImage does both.
CCTexture2D* CCTextureCache::loadTexture(const std::string& fullPath) {
    if (isPVRPath(fullPath)) return ccLoadPVRTextureFile(fullPath.c_str());
    CCImage image;
    if (!image.initWithImageFile(fullPath.c_str())) {
        CCLog("CCTextureCache: can't load %s (%s)", fullPath.c_str(), image.lastError().c_str());
        return nullptr;
    }
    auto* texture = new CCTexture2D();
    if (!texture->initWithImage(&image)) {
        texture->release();
        return nullptr;
    }
    return texture;
}

CCTexture2D* CCTextureCache::addImage(const char* path) {
    std::string key = keyFor(path);
    if (key.empty()) return nullptr;
    auto it = m_textures.find(key);
    // The pointer is borrowed: the cache owns the reference, so a caller that keeps the texture
    // beyond a removal must retain it.
    if (it != m_textures.end()) return it->second;
    if (!CCFileUtils::sharedFileUtils()->isFileExist(key)) {
        CCLog("Couldn't add image:%s in CCTextureCache", path);
        return nullptr;
    }
    CCTexture2D* texture = loadTexture(key);
    if (!texture) return nullptr;
    m_textures[key] = texture;  // the cache keeps the creation reference
    return texture;
}

// A known key wins over the image, which is then ignored and may even be null. Without a key the
// texture isn't cached and comes back autoreleased, so the caller must retain it to keep it.
CCTexture2D* CCTextureCache::addUIImage(CCImage* image, const char* key) {
    std::string k = key ? std::string(key) : std::string();
    if (!k.empty()) {
        auto it = m_textures.find(k);
        if (it != m_textures.end()) return it->second;
    }
    if (!image) return nullptr;
    auto* texture = new CCTexture2D();
    if (!texture->initWithImage(image)) {
        texture->release();
        return nullptr;
    }
    if (k.empty()) {
        texture->autorelease();
        return texture;
    }
    m_textures[k] = texture;
    return texture;
}

CCTexture2D* CCTextureCache::textureForKey(const char* key) {
    if (!key || !*key) return nullptr;
    // The key is tried as given first, because addUIImage and whiteTexture store their keys
    // unresolved; only then is it treated as a file name and resolved to a full path.
    auto it = m_textures.find(key);
    if (it != m_textures.end()) return it->second;
    it = m_textures.find(keyFor(key));
    return it == m_textures.end() ? nullptr : it->second;
}

CCTexture2D* CCTextureCache::whiteTexture() {
    auto it = m_textures.find(kWhiteImageKey);
    if (it != m_textures.end()) return it->second;
    // Four pixels of four bytes each, 16 bytes of 255: opaque white in RGBA8888.
    const unsigned char white[2 * 2 * 4] = {255, 255, 255, 255, 255, 255, 255, 255,
                                            255, 255, 255, 255, 255, 255, 255, 255};
    auto* texture = new CCTexture2D();
    if (!texture->initWithData(white, kCCTexture2DPixelFormat_RGBA8888, 2, 2, CCSizeMake(2, 2))) {
        texture->release();
        return nullptr;
    }
    m_textures[kWhiteImageKey] = texture;
    return texture;
}

void CCTextureCache::removeTexture(CCTexture2D* texture) {
    if (!texture) return;
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        if (it->second == texture) {
            it->second->release();
            // erase returns the next valid iterator, so the loop advances only in the other
            // branch. It runs on to the end to drop the texture under further keys as well.
            it = m_textures.erase(it);
        } else {
            ++it;
        }
    }
}

void CCTextureCache::removeTextureForKey(const char* key) {
    if (!key) return;
    auto it = m_textures.find(key);
    if (it == m_textures.end()) it = m_textures.find(keyFor(key));
    if (it == m_textures.end()) return;
    it->second->release();
    m_textures.erase(it);
}

void CCTextureCache::removeUnusedTextures() {
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        // A count of 1 is the cache's own reference. A texture in use by a sprite that retained it
        // has at least 2 and stays.
        if (it->second->retainCount() == 1) {
            it->second->release();
            it = m_textures.erase(it);
        } else {
            ++it;
        }
    }
}

void CCTextureCache::removeAllTextures() {
    // Textures retained elsewhere survive this, but the cache forgets them, so the next addImage
    // for the same path loads a second copy.
    for (auto& entry : m_textures) entry.second->release();
    m_textures.clear();
}

unsigned long CCTextureCache::totalTextureBytes() const {
    unsigned long total = 0;
    for (const auto& entry : m_textures) total += entry.second->byteCount();
    return total;
}

std::vector<std::string> CCTextureCache::allKeys() const {
    std::vector<std::string> keys;
    for (const auto& entry : m_textures) keys.push_back(entry.first);
    return keys;
}

void CCTextureCache::dumpCachedTextureInfo() const {
    // Division by 1024 rounds down, so a texture under 1024 bytes is listed as 0 KB.
    for (const auto& entry : m_textures)
        CCLog("\"%s\" rc=%u id=%u %u x %u @ %u bpp => %lu KB", entry.first.c_str(), entry.second->retainCount(),
              entry.second->getName(), entry.second->getPixelsWide(), entry.second->getPixelsHigh(),
              entry.second->bitsPerPixelForFormat(), entry.second->byteCount() / 1024);
    CCLog("CCTextureCache dumpDebugInfo: %zu textures, for %lu KB", m_textures.size(), totalTextureBytes() / 1024);
}

void CCTextureCache::addImageAsync(const char* path, CCObject* target, SEL_CallFuncO selector) {
    std::string key = keyFor(path);
    auto it = m_textures.find(key);
    // A cached texture or an empty key is answered at once, so the selector can run before this
    // method returns. For an empty key the iterator isn't dereferenced; the target gets null.
    if (it != m_textures.end() || key.empty()) {
        if (target && selector) (target->*selector)(key.empty() ? nullptr : it->second);
        return;
    }
    auto* request = new AsyncRequest();
    request->fullPath = key;
    request->target = target;
    request->selector = selector;
    // Keeps the target alive until its callback has run or stopWorker drops the request.
    CC_SAFE_RETAIN(target);
    // The first pending load schedules the delivery callback; later ones share it until the count
    // is back at 0.
    if (m_pending++ == 0)
        CCDirector::sharedDirector()->getScheduler()->scheduleSelector(
            schedule_selector(CCTextureCache::addImageAsyncCallBack), this, 0, false);
    {
        std::lock_guard<std::mutex> lock(m_asyncMutex);
        // An earlier stopWorker leaves the flag set, and a new thread would then exit at once
        // without taking a request.
        m_stopWorker = false;
        if (!m_worker.joinable()) m_worker = std::thread(&CCTextureCache::workerLoop, this);
        m_requests.push_back(request);
    }
    m_asyncWake.notify_one();
}

void CCTextureCache::workerLoop() {
    for (;;) {
        AsyncRequest* request = nullptr;
        {
            std::unique_lock<std::mutex> lock(m_asyncMutex);
            m_asyncWake.wait(lock, [this] { return m_stopWorker || !m_requests.empty(); });
            // Stop is tested before the queue, so requests still waiting are left for stopWorker
            // to free.
            if (m_stopWorker) return;
            request = m_requests.front();
            m_requests.pop_front();
            // Set under the same lock as the pop. Otherwise waitForDecodes could see an empty
            // queue and an idle worker while this image is still being decoded.
            m_workerBusy = true;
        }
        // The mutex isn't held while decoding, so the main thread can go on queueing. PVR requests
        // pass through with a null image and are loaded on delivery.
        if (!isPVRPath(request->fullPath)) {
            auto* image = new CCImage();
            if (image->initWithImageFileThreadSafe(request->fullPath.c_str())) request->image = image;
            else image->release();
        }
        std::lock_guard<std::mutex> lock(m_asyncMutex);
        m_done.push_back(request);
        m_workerBusy = false;
        m_asyncIdle.notify_all();
    }
}

bool CCTextureCache::waitForDecodes(int timeoutMs) {
    std::unique_lock<std::mutex> lock(m_asyncMutex);
    return m_asyncIdle.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                [this] { return m_requests.empty() && !m_workerBusy; });
}

void CCTextureCache::addImageAsyncCallBack(float) {
    std::deque<AsyncRequest*> done;
    {
        std::lock_guard<std::mutex> lock(m_asyncMutex);
        // Takes the whole batch and gives the lock back before any selector runs: a selector may
        // call addImageAsync, which locks the same mutex.
        done.swap(m_done);
    }
    for (AsyncRequest* request : done) {
        CCTexture2D* texture = nullptr;
        auto it = m_textures.find(request->fullPath);
        // The path may have been loaded since it was queued. If it was requested twice, the second
        // request finds the first one's texture here and its own decoded image is just released.
        if (it != m_textures.end()) {
            texture = it->second;
        } else if (request->image) {
            texture = addUIImage(request->image, request->fullPath.c_str());
        } else if (isPVRPath(request->fullPath)) {
            texture = addImage(request->fullPath.c_str());  // PVR uploads straight from the file
        }
        CC_SAFE_RELEASE(request->image);
        if (request->target && request->selector) (request->target->*request->selector)(texture);
        CC_SAFE_RELEASE(request->target);
        delete request;
        // Counted down after the selector. If the last load's selector queues another, m_pending
        // goes 1, 2, 1 and the callback stays scheduled; counting down first would let it be
        // scheduled anew and then wrongly kept or dropped.
        if (--m_pending == 0)
            CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(
                schedule_selector(CCTextureCache::addImageAsyncCallBack), this);
    }
}

void CCTextureCache::stopWorker() {
    {
        std::lock_guard<std::mutex> lock(m_asyncMutex);
        // The lock is held only to set the flag. Holding it across the join would deadlock, as the
        // worker needs it to hand over its last decode and see the flag.
        m_stopWorker = true;
    }
    m_asyncWake.notify_all();
    if (m_worker.joinable()) m_worker.join();
    std::lock_guard<std::mutex> lock(m_asyncMutex);
    // Whatever is left in either queue is freed without calling its selector, so targets of
    // dropped loads hear nothing.
    for (auto* queue : {&m_requests, &m_done})
        for (AsyncRequest* request : *queue) {
            CC_SAFE_RELEASE(request->image);
            CC_SAFE_RELEASE(request->target);
            delete request;
        }
    m_requests.clear();
    m_done.clear();
    if (m_pending > 0)
        CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(
            schedule_selector(CCTextureCache::addImageAsyncCallBack), this);
    m_pending = 0;
}

}  // namespace cocos2d
