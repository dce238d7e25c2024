/*
 * Loads texture sheets in the background: a worker thread decodes the image and its frame
 * description, and a scheduled tick uploads the texture to GL and calls the requester back. A
 * batch goes from addBatchImagesAsync through m_requests to workerLoop, then through m_responses
 * to addBatchImageTick, and finishRequest frees it. m_loadingMutex guards the list and count of
 * pending paths, m_requestMutex the request queue and the worker's flags, and m_responseMutex the
 * decoded results. The frame cache puts a recursive lock around CCSpriteFrameCache, because the
 * worker adds frames while other threads may look them up.
 */
#include "resources/ResTextureCache.h"

#include <algorithm>
#include <chrono>

#include "core/CCAutoreleasePool.h"
#include "core/CCDictionary.h"
#include "core/CCDirector.h"
#include "core/CCScheduler.h"
#include "core/CCString.h"
#include "gfx/CCFileUtils.h"
#include "gfx/CCImage.h"
#include "gfx/CCSpriteFrame.h"
#include "resources/GTexture.h"

USING_NS_CC;

namespace {

ResTextureCache* s_textureCache = nullptr;
ResFrameCache* s_frameCache = nullptr;

// Returns 0 when the metadata or the format is absent or of another type; dynamic_cast turns both
// cases into null. The caller refuses 0 like any other format it does not read.
int descriptionFormat(CCDictionary* description) {
    auto* metadata = description ? dynamic_cast<CCDictionary*>(description->objectForKey("metadata")) : nullptr;
    if (!metadata) return 0;
    auto* format = dynamic_cast<CCString*>(metadata->objectForKey("format"));
    return format ? format->intValue() : 0;
}

}  // namespace

// ---- ResTextureCache ----

ResTextureCache* ResTextureCache::shared() {
    // Creation takes no lock here, unlike ResFrameCache::shared, so the first call has to come
    // before other threads use the cache.
    if (!s_textureCache) {
        s_textureCache = new ResTextureCache();
        // Decoders on the worker read the device's limits from here, never from GL.
        GTextureDeviceLimits::captureFromConfiguration();
    }
    return s_textureCache;
}

void ResTextureCache::purgeShared() {
    if (!s_textureCache) return;
    ResTextureCache* cache = s_textureCache;
    // The scheduler holds the cache while the tick runs; let go of that first.
    CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(
        schedule_selector(ResTextureCache::addBatchImageTick), cache);
    // The worker uses this object, so it is joined before the reference is dropped.
    cache->stopWorker();
    s_textureCache = nullptr;
    // Gives up the creator's reference only. When a callback inside addBatchImageTick purges the
    // cache, the tick's own retain keeps the object alive until the tick ends.
    cache->release();
}

ResTextureCache::ResTextureCache() : m_textures(new CCDictionary()) {}

ResTextureCache::~ResTextureCache() {
    // After the join no other thread touches the queues, so they are emptied below without locks.
    stopWorker();
    CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(
        schedule_selector(ResTextureCache::addBatchImageTick), this);
    // These batches were never decoded. Their targets were retained when queued and are released
    // without a callback.
    for (sBatchInfo* batch : m_requests) {
        CC_SAFE_RELEASE(batch->target);
        delete batch;
    }
    m_requests.clear();
    // A response owns its batch and one texture reference. The target is reached through the
    // batch, so it is released before the batch is deleted.
    for (sBatchImageInfo* response : m_responses) {
        CC_SAFE_RELEASE(response->batch->target);
        CC_SAFE_RELEASE(response->texture);
        delete response->batch;
        delete response;
    }
    m_responses.clear();
    CC_SAFE_RELEASE_NULL(m_textures);
}

void ResTextureCache::setTextures(CCDictionary* textures) {
    if (textures == m_textures) return;
    // Retained before the old dictionary is released, so the new one survives even if the old one
    // held the last reference to it.
    CC_SAFE_RETAIN(textures);
    CC_SAFE_RELEASE(m_textures);
    m_textures = textures;
}

std::string ResTextureCache::fullPath(const std::string& path) const {
    return CCFileUtils::sharedFileUtils()->fullPathForFilename(path.c_str());
}

bool ResTextureCache::isFileLoaded(const char* imagePath) {
    if (!imagePath || !m_textures) return false;
    // The dictionary is keyed by full path, so different spellings that resolve to the same file
    // find the same texture.
    return m_textures->objectForKey(fullPath(imagePath)) != nullptr;
}

bool ResTextureCache::isFileLoading(const char* imagePath) {
    if (!imagePath) return false;
    std::lock_guard<std::mutex> lock(m_loadingMutex);
    // This list holds paths as the requester wrote them, not full paths. Ask with the same
    // spelling that was passed to addBatchImagesAsync.
    return std::find(m_loading.begin(), m_loading.end(), imagePath) != m_loading.end();
}

int ResTextureCache::imageCountToLoad() {
    std::lock_guard<std::mutex> lock(m_loadingMutex);
    // Counts batches that are queued, being decoded or waiting for their upload; it falls in
    // removeFileFromLoading.
    return m_imageCountToLoad;
}

CCTexture2D* ResTextureCache::getPVRImage(const char* imagePath) {
    if (!imagePath || !m_textures) return nullptr;
    // The pointer is borrowed from the dictionary; a caller that keeps it past a removal needs its
    // own retain.
    return dynamic_cast<CCTexture2D*>(m_textures->objectForKey(fullPath(imagePath)));
}

void ResTextureCache::removeTextureForKey(const char* imagePath) {
    if (!imagePath || !m_textures) return;
    // Drops the cache's reference only: a texture that sprites or frames still retain lives on,
    // but isFileLoaded no longer finds it.
    m_textures->removeObjectForKey(fullPath(imagePath));
}

unsigned long ResTextureCache::cachedTextureCapacity() {
    unsigned long total = 0;
    for (unsigned i = 0; m_textures && i < m_textures->count(); ++i) {
        auto* texture = dynamic_cast<CCTexture2D*>(m_textures->elementAtIndex(i)->getObject());
        if (texture) {
            // Bits are multiplied out before the division by 8, so formats under one byte per
            // pixel come out right. 1024 x 1024 at 4 bits gives 524288 bytes.
            total += (unsigned long)texture->bitsPerPixelForFormat() * texture->getPixelsWide() *
                     texture->getPixelsHigh() / 8;
        }
    }
    return total;
}

void ResTextureCache::dumpCachedTextureInfo() {
    unsigned long count = 0;
    unsigned long totalBytes = 0;
    for (unsigned i = 0; m_textures && i < m_textures->count(); ++i) {
        CCDictElement* element = m_textures->elementAtIndex(i);
        auto* texture = dynamic_cast<CCTexture2D*>(element->getObject());
        if (!texture) continue;
        std::string key = element->getStrKey();
        size_t app = key.find("vorp.app/");
        // Shortens the logged path to start at the app folder; a key without that folder is
        // printed whole.
        if (app != std::string::npos) key = key.substr(app);
        unsigned bpp = texture->bitsPerPixelForFormat();
        unsigned long bytes = (unsigned long)bpp * texture->getPixelsWide() * texture->getPixelsHigh() / 8;
        totalBytes += bytes;
        ++count;
        CCLog("cocos2d: \"%s\" rc=%u id=%u %u x %u @ %u bpp => %lu KB", key.c_str(), texture->retainCount(),
              texture->getName(), texture->getPixelsWide(), texture->getPixelsHigh(), bpp, bytes / 1024);
    }
    // The total is divided once, so it can exceed the sum of the lines above: two textures of 1536
    // bytes print 1 KB each but 3 KB together.
    CCLog("cocos2d: ResTextureCache dumpDebugInfo: %ld textures, for %lu KB (%.2f MB)", long(count),
          totalBytes / 1024, totalBytes / (1024.0 * 1024.0));
}

void ResTextureCache::addBatchImagesAsync(const char* plistPath, const char* imagePath, CCObject* target,
                                          SEL_CallFuncO callback) {
    if (!plistPath || !imagePath || !target || !callback) return;
    // No callback is made for a path that is already loaded, nor below for one already loading. A
    // requester that needs the texture must check isFileLoaded itself.
    if (isFileLoaded(imagePath)) return;
    GTextureDeviceLimits::captureFromConfiguration();
    bool wasIdle;
    {
        // The search and the insertion share one lock, so two callers cannot both queue the same
        // path. The count rises together with the list.
        std::lock_guard<std::mutex> lock(m_loadingMutex);
        if (std::find(m_loading.begin(), m_loading.end(), imagePath) != m_loading.end()) return;
        m_loading.push_back(imagePath);
        wasIdle = m_imageCountToLoad == 0;
        ++m_imageCountToLoad;
    }
    // Keeps the target alive until finishRequest, or the destructor for a batch that never
    // finished, releases it.
    target->retain();
    // Full paths are resolved here on the caller's thread, so the worker opens ready paths and
    // does no lookup of its own.
    auto* batch = new sBatchInfo{plistPath, imagePath, target, callback, fullPath(plistPath), fullPath(imagePath)};
    {
        std::lock_guard<std::mutex> lock(m_requestMutex);
        m_requests.push_back(batch);
        // The worker starts with the first request, and again with the first one after stopWorker.
        // Both flags are set before the thread exists, so it cannot see an old m_quit.
        if (!m_started) {
            m_started = true;
            m_quit = false;
            m_worker = std::thread(&ResTextureCache::workerLoop, this);
        }
        m_workAvailable.notify_one();
    }
    CCScheduler* scheduler = CCDirector::sharedDirector()->getScheduler();
    // The tick unschedules itself when nothing is pending, so a request that finds the cache idle
    // has to schedule it again. Interval 0 runs it every frame.
    if (wasIdle || !scheduler->isScheduled(schedule_selector(ResTextureCache::addBatchImageTick), this)) {
        scheduler->scheduleSelector(schedule_selector(ResTextureCache::addBatchImageTick), this, 0, false);
    }
}

void ResTextureCache::stopWorker() {
    {
        // The lock must be let go before the join, since the worker needs this mutex to notice the
        // flag and to leave. A decode in progress is finished first; batches still queued stay in
        // m_requests.
        std::lock_guard<std::mutex> lock(m_requestMutex);
        m_quit = true;
        m_workAvailable.notify_all();
    }
    if (m_worker.joinable()) m_worker.join();
    std::lock_guard<std::mutex> lock(m_requestMutex);
    m_started = false;
}

// True means that the queue is empty and the last result is in m_responses, not that it has been
// uploaded. False means the time ran out.
bool ResTextureCache::waitForWorkerIdle(int timeoutMs) {
    std::unique_lock<std::mutex> lock(m_requestMutex);
    return m_workerIdle.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                 [this] { return m_requests.empty() && !m_workerBusy; });
}

void ResTextureCache::workerLoop() {
    for (;;) {
        sBatchInfo* batch = nullptr;
        {
            std::unique_lock<std::mutex> lock(m_requestMutex);
            m_workAvailable.wait(lock, [this] { return m_quit || !m_requests.empty(); });
            if (m_requests.empty()) break;  // quit with nothing left to do
            // Checked before a batch is taken, so a stop does not wait for the whole queue to be
            // decoded.
            if (m_quit) break;              // the owner is going away; it frees what is queued
            batch = m_requests.front();
            m_requests.pop_front();
            // Set under the same lock as the pop, so waitForWorkerIdle never sees an empty queue
            // while a batch is in hand.
            m_workerBusy = true;
        }
        CCPoolManager::sharedPoolManager()->push();
        CCTexture2D* texture = decode(*batch);
        CCPoolManager::sharedPoolManager()->pop();
        {
            // Failures travel back too: the target is the main thread's to release.
            std::lock_guard<std::mutex> lock(m_responseMutex);
            m_responses.push_back(new sBatchImageInfo{batch, texture});
        }
        std::lock_guard<std::mutex> lock(m_requestMutex);
        // Cleared after the response is stored, so whoever wakes on idle finds the result already
        // there.
        m_workerBusy = false;
        m_workerIdle.notify_all();
    }
    // Wakes waiters on the way out as well. If batches are still queued, their condition stays
    // false and they wait for the time-out.
    std::lock_guard<std::mutex> lock(m_requestMutex);
    m_workerBusy = false;
    m_workerIdle.notify_all();
}

// Runs on the worker and leaves the GL upload to finishRequest. Returns a reference the caller
// must release, or null, which travels back as a failed batch.
CCTexture2D* ResTextureCache::decode(const sBatchInfo& batch) {
    const std::string& imagePath = batch.imagePath;
    const std::string& imageFull = batch.imageFullPath;
    CCTexture2D* texture = nullptr;
    // The kind is found by searching the whole path, with ".pvr.ccz" tried first: "a.png.pvr.ccz"
    // is read as PVR.
    if (imagePath.find(".pvr.ccz") != std::string::npos) {
        GTexturePVR* pvr = GTexturePVR::createData(imageFull.c_str());
        if (!pvr) {
            CCLog("GTexturePVR create failed: %s", imagePath.c_str());
            return nullptr;
        }
        auto* wrapped = new GTexture2D();
        wrapped->setPvrTex(pvr);
        texture = wrapped;
    } else if (imagePath.find(".png") != std::string::npos) {
        auto* image = new CCImage();
        auto* png = new GTexturePNG();
        // The second step runs only if the file was read. The image is released on both outcomes,
        // and the half-made texture only on failure.
        bool ok = image->initWithImageFileThreadSafe(imageFull.c_str(), CCImage::kFmtPng) && png->initWithImage(image);
        image->release();
        if (!ok) {
            CCLog("load png file failed: %s", imagePath.c_str());
            png->release();
            return nullptr;
        }
        texture = png;
    } else {
        CCLog("batch image of an unsupported kind: %s", imagePath.c_str());
        return nullptr;
    }
    CCDictionary* description = CCDictionary::createWithContentsOfFileThreadSafe(batch.plistFullPath.c_str());
    if (description) {
        // The frames become findable before the texture is uploaded, which is why finishRequest
        // takes them out again if the upload fails.
        ResFrameCache::shared()->addSpriteFramesWithDictionaryAndRawTexture(description, texture);
        description->release();
    } else {
        // A sheet without a readable description is not a failure: the texture is still uploaded,
        // cached and reported, only without frames.
        CCLog("batch description missing or malformed: %s", batch.plistPath.c_str());
    }
    return texture;
}

// Removes the path and lowers the count under one lock, so the count keeps matching the list. An
// unknown path changes nothing, and after purgeShared has cleared the pointer the call does
// nothing.
void removeFileFromLoading(const char* imagePath) {
    if (!imagePath || !s_textureCache) return;
    ResTextureCache* cache = s_textureCache;
    std::lock_guard<std::mutex> lock(cache->m_loadingMutex);
    auto it = std::find(cache->m_loading.begin(), cache->m_loading.end(), imagePath);
    if (it == cache->m_loading.end()) return;
    cache->m_loading.erase(it);
    --cache->m_imageCountToLoad;
}

// Ends a batch, good or bad, and frees it. A null texture matches neither cast, so uploaded stays
// false and the target is released without a callback. It needs the thread that owns the GL
// context.
void ResTextureCache::finishRequest(sBatchImageInfo* response) {
    sBatchInfo* batch = response->batch;
    CCTexture2D* texture = response->texture;
    bool uploaded = false;
    if (auto* pvr = dynamic_cast<GTexture2D*>(texture)) {
        uploaded = pvr->makeGLTexture();
    } else if (auto* png = dynamic_cast<GTexturePNG*>(texture)) {
        png->makeGLTexture();
        // This upload's result is read from the texture name: 0 means that GL holds no texture.
        uploaded = png->getName() != 0;
    }
    // The path leaves the loading list before the callback, so the requester sees it loaded.
    if (uploaded) m_textures->setObject(texture, fullPath(batch->imagePath));
    // Done for failures too; otherwise the path would count as loading for good and could not be
    // requested again.
    removeFileFromLoading(batch->imagePath.c_str());
    if (uploaded) {
        (batch->target->*batch->callback)(CCString::create(batch->imagePath));
    } else if (texture) {
        CCLog("batch tex upload failed: %s", batch->imagePath.c_str());
        // The worker put the sheet's frames on this texture; a retry must find none to keep.
        ResFrameCache::shared()->removeSpriteFramesFromTexture(texture);
    }
    // This may destroy the target, so it waits until the callback has returned. An uploaded
    // texture survives the release below through the dictionary's own reference.
    batch->target->release();
    CC_SAFE_RELEASE(texture);
    delete batch;
    delete response;
}

void ResTextureCache::addBatchImageTick(float dt) {
    retain();  // a callback may purge the cache
    std::vector<sBatchImageInfo*> failed;
    sBatchImageInfo* ready = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_responseMutex);
        // Failures need no upload, so all of them leave in one tick. With a failed batch, A and B
        // waiting, the tick finishes the failed one and A, and B waits for a later tick.
        for (auto it = m_responses.begin(); it != m_responses.end();) {
            if (!(*it)->texture) {
                failed.push_back(*it);
                it = m_responses.erase(it);
            } else {
                ++it;
            }
        }
        // The flag limits uploads to one while it is set, to spread their cost over frames.
        if (!m_responses.empty() && !s_loadedImageInThisFrame) {
            s_loadedImageInThisFrame = true;
            ready = m_responses.front();
            m_responses.pop_front();
        }
    }
    // Finished outside the response lock, so the worker can deliver results during an upload and a
    // callback can use the cache freely.
    for (sBatchImageInfo* response : failed) finishRequest(response);
    if (ready) {
        CCLog("batch tex loaded: %s", ready->batch->imagePath.c_str());
        finishRequest(ready);
    }
    // Tested after the callbacks, so a request made inside one keeps the tick scheduled.
    if (imageCountToLoad() == 0) {
        CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(
            schedule_selector(ResTextureCache::addBatchImageTick), this);
    }
    // May destroy this object if a callback purged the cache, so nothing may follow it.
    release();
}

// ---- ResFrameCache ----

ResFrameCache* ResFrameCache::shared() {
    // The worker may be first to ask; the loader makes the cache on the main thread before it
    // starts the worker, so this only races in callers that skip the loader.
    static std::mutex creation;
    // Held for the whole check and creation, so two threads asking at once get the same cache.
    std::lock_guard<std::mutex> lock(creation);
    if (!s_frameCache) {
        s_frameCache = new ResFrameCache();
        s_frameCache->init();
    }
    return s_frameCache;
}

// Takes no lock, so the worker must not be adding frames at this time; stop the loader first.
void ResFrameCache::purgeShared() { CC_SAFE_RELEASE_NULL(s_frameCache); }

void ResFrameCache::addSpriteFramesWithDictionaryAndRawTexture(CCDictionary* description, CCTexture2D* texture) {
    int format = descriptionFormat(description);
    // The refusal is only logged: decode goes on with the texture, and the sheet ends up loaded
    // without frames.
    if (format != 1 && format != 2) {
        CCLog("ResFrameCache: description format %d is not read on the loader", format);
        return;
    }
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    CCSpriteFrameCache::addSpriteFramesWithDictionary(description, texture);
}

bool ResFrameCache::addSpriteFramesWithDictionary(CCDictionary* description, CCTexture2D* texture) {
    // The lock is recursive because addSpriteFramesWithFile calls this method while already
    // holding it. The call below names the base class, or it would come back here without end.
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return CCSpriteFrameCache::addSpriteFramesWithDictionary(description, texture);
}

void ResFrameCache::addSpriteFramesWithFile(const char* plistPath) {
    if (!plistPath) return;
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    // A sheet already registered under this path is not read again.
    if (m_pLoadedFileNames->count(plistPath)) return;
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    std::string full = files->fullPathForFilename(plistPath);
    CCDictionary* description = files->createCCDictionaryWithContentsOfFile(full);
    if (!description) {
        CCLog("ResFrameCache: cannot read %s", plistPath);
        return;
    }
    std::string texturePath;
    if (auto* metadata = dynamic_cast<CCDictionary*>(description->objectForKey("metadata"))) {
        if (auto* name = dynamic_cast<CCString*>(metadata->objectForKey("textureFileName"))) {
            // The name in the metadata is taken relative to the description's own folder.
            texturePath = files->fullPathFromRelativeFile(name->getCString(), full.c_str());
        }
    }
    if (texturePath.empty()) {
        texturePath = plistPath;
        size_t dot = texturePath.rfind('.');
        size_t slash = texturePath.rfind('/');
        // Cuts only an extension of the last path part: "ui/menu.plist" becomes "ui/menu.png",
        // while "v1.2/menu" keeps its folder's dot and becomes "v1.2/menu.png".
        if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) texturePath.erase(dot);
        texturePath += ".png";
    }
    // Looks only among textures already cached; the image is not loaded from here.
    CCTexture2D* texture = ResTextureCache::shared()->getPVRImage(texturePath.c_str());
    if (texture) {
        addSpriteFramesWithDictionary(description, texture);
        // Recorded only once the texture was found, so a call made too early can be repeated after
        // the texture has loaded.
        m_pLoadedFileNames->insert(plistPath);
    } else {
        CCLog("ResFrameCache: WARNING: couldn't find the texture of %s (%s)", plistPath, texturePath.c_str());
    }
    description->release();
}

CCSpriteFrame* ResFrameCache::spriteFrameByName(const char* name) {
    // The lock covers the lookup, not the use of the result: the frame is not retained for the
    // caller, who must retain it to keep it past a removal.
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return CCSpriteFrameCache::spriteFrameByName(name);
}

void ResFrameCache::removeSpriteFramesFromFile(const char* plistPath) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    CCSpriteFrameCache::removeSpriteFramesFromFile(plistPath);
}

// finishRequest uses this to undo the worker's registration when an upload fails.
void ResFrameCache::removeSpriteFramesFromTexture(CCTexture2D* texture) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    CCSpriteFrameCache::removeSpriteFramesFromTexture(texture);
}

void ResFrameCache::removeUnusedSpriteFrames() {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    // Unused means held by nothing but the cache, so frames of a freshly loaded sheet that nobody
    // has taken yet go as well.
    CCSpriteFrameCache::removeUnusedSpriteFrames();
}

void ResFrameCache::removeSpriteFrames() {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    // Drops the frames alone; textures in ResTextureCache stay, as that cache holds its own
    // references.
    CCSpriteFrameCache::removeSpriteFrames();
}
