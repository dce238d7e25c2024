// Animation sprite sheets loaded without stalling the game: a worker reads and decodes the image
// and builds the sheet's frames, the main thread uploads one finished texture per frame and
// tells the requester. ResFrameCache is the game's own frame cache for those sheets.
#pragma once
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/CCObject.h"
#include "gfx/CCSpriteFrameCache.h"

namespace cocos2d {
class CCDictionary;
class CCTexture2D;
}  // namespace cocos2d

struct sBatchInfo {
    std::string plistPath;
    std::string imagePath;
    cocos2d::CCObject* target = nullptr;  // retained while the request lives
    cocos2d::SEL_CallFuncO callback = nullptr;
    // Resolved on the main thread; the worker never asks the file utilities.
    std::string plistFullPath;
    std::string imageFullPath;
};

struct sBatchImageInfo {
    sBatchInfo* batch = nullptr;
    cocos2d::CCTexture2D* texture = nullptr;  // null when the worker failed
};

class ResTextureCache : public cocos2d::CCObject {
public:
    static ResTextureCache* shared();
    // Stops and joins the worker, drops queued work (releasing targets without calling them) and
    // every cached texture. Shutdown and tests.
    static void purgeShared();

    virtual cocos2d::CCDictionary* getTextures() const { return m_textures; }
    virtual void setTextures(cocos2d::CCDictionary* textures);

    void addBatchImagesAsync(const char* plistPath, const char* imagePath, cocos2d::CCObject* target,
                             cocos2d::SEL_CallFuncO callback);
    bool isFileLoaded(const char* imagePath);
    bool isFileLoading(const char* imagePath);
    cocos2d::CCTexture2D* getPVRImage(const char* imagePath);
    void removeTextureForKey(const char* imagePath);
    unsigned long cachedTextureCapacity();
    void dumpCachedTextureInfo();
    void addBatchImageTick(float dt);

    // Requests in flight (asked for and not yet consumed by the tick).
    int imageCountToLoad();
    // Bounded wait until the worker has nothing queued; true when idle. Tests and benchmarks.
    bool waitForWorkerIdle(int timeoutMs);

private:
    friend void removeFileFromLoading(const char* imagePath);
    ResTextureCache();
    ~ResTextureCache() override;

    void workerLoop();
    void stopWorker();
    // Decodes one request; null on failure (logged).
    cocos2d::CCTexture2D* decode(const sBatchInfo& batch);
    std::string fullPath(const std::string& path) const;
    void finishRequest(sBatchImageInfo* response);

    cocos2d::CCDictionary* m_textures = nullptr;

    // One lock guards the request queue and the worker's sleep, so a request pushed just before
    // the worker waits is never missed.
    std::mutex m_requestMutex;
    std::condition_variable m_workAvailable;
    std::condition_variable m_workerIdle;
    std::deque<sBatchInfo*> m_requests;
    bool m_workerBusy = false;
    bool m_quit = false;
    bool m_started = false;
    std::thread m_worker;

    std::mutex m_responseMutex;
    std::deque<sBatchImageInfo*> m_responses;

    std::mutex m_loadingMutex;
    std::vector<std::string> m_loading;
    int m_imageCountToLoad = 0;
};

// Removes the path from the loading list and lowers the count of requests in flight.
void removeFileFromLoading(const char* imagePath);

class ResFrameCache : public cocos2d::CCSpriteFrameCache {
public:
    static ResFrameCache* shared();
    static void purgeShared();

    // Worker side: frames of an already parsed description (formats 1 and 2), on the texture.
    void addSpriteFramesWithDictionaryAndRawTexture(cocos2d::CCDictionary* description,
                                                    cocos2d::CCTexture2D* texture);
    // Main thread: every description format.
    bool addSpriteFramesWithDictionary(cocos2d::CCDictionary* description, cocos2d::CCTexture2D* texture) override;
    // The description's texture must already be in the texture loader's cache; never loads it.
    void addSpriteFramesWithFile(const char* plistPath);
    cocos2d::CCSpriteFrame* spriteFrameByName(const char* name) override;
    void removeSpriteFramesFromFile(const char* plistPath);
    void removeSpriteFramesFromTexture(cocos2d::CCTexture2D* texture);
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();

private:
    ResFrameCache() = default;
    std::recursive_mutex m_lock;  // frame insertion (worker) against lookup and removal (main)
};
