// Textures by key (the full path of their file), shared by sprites, frames and labels.
#pragma once
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/CCObject.h"
#include "gfx/CCTexture2D.h"

namespace cocos2d {

class CCImage;

class CCTextureCache : public CCObject {
public:
    static CCTextureCache* sharedTextureCache();
    static void purgeSharedTextureCache();

    // Loads through the file utilities (".png", ".jpg", ".pvr", ".pvr.ccz", ".pvr.gz"); the
    // cached texture when the key is known; null when the file is missing or bad.
    CCTexture2D* addImage(const char* path);
    // Decodes on a worker and calls target->selector(texture) on the main thread, inside the
    // frame loop; the texture is null when loading failed.
    void addImageAsync(const char* path, CCObject* target, SEL_CallFuncO selector);
    CCTexture2D* addUIImage(CCImage* image, const char* key);
    CCTexture2D* textureForKey(const char* key);

    void removeTexture(CCTexture2D* texture);
    void removeTextureForKey(const char* key);
    // Drops the textures nobody but the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();

    // Bytes of every cached texture, for the memory check.
    unsigned long totalTextureBytes() const;
    std::vector<std::string> allKeys() const;
    void dumpCachedTextureInfo() const;

    // Key of the built-in 2 × 2 white image sprites use when they have no texture.
    static const char* kWhiteImageKey;
    CCTexture2D* whiteTexture();

    // Delivers finished async loads; the scheduler calls it every frame while loads are pending.
    void addImageAsyncCallBack(float dt);
    // Stops and joins the worker (the cache's purge does it too).
    void stopWorker();
    // Blocks until the worker has decoded everything queued, or the timeout passes; true when
    // idle. The results are still delivered by the next frames.
    bool waitForDecodes(int timeoutMs);
    // Loads queued or decoded but not yet delivered.
    int pendingAsyncLoads() const { return m_pending; }

    ~CCTextureCache() override;

private:
    CCTextureCache() = default;
    std::string keyFor(const char* path) const;
    CCTexture2D* loadTexture(const std::string& fullPath);
    void workerLoop();

    struct AsyncRequest {
        std::string fullPath;
        CCObject* target = nullptr;
        SEL_CallFuncO selector = nullptr;
        CCImage* image = nullptr;  // set by the worker; null when decoding failed
    };

    std::map<std::string, CCTexture2D*> m_textures;

    std::mutex m_asyncMutex;
    std::condition_variable m_asyncWake;
    std::deque<AsyncRequest*> m_requests;
    std::deque<AsyncRequest*> m_done;
    std::thread m_worker;
    std::condition_variable m_asyncIdle;
    bool m_stopWorker = false;
    bool m_workerBusy = false;
    int m_pending = 0;  // main thread only
};

}  // namespace cocos2d
