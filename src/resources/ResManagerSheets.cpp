// The sprite-sheet side of the resource manager: animation records of "full/6.dat", the sheets
// an animation needs and their loading, sheet retain counts, the texture-memory check, and the
// UI sheets preloaded with an extra reference on their frames.
#include <algorithm>

#include "core/CCDictionary.h"
#include "core/CCDirector.h"
#include "core/CCInteger.h"
#include "core/CCNotificationCenter.h"
#include "core/CCScheduler.h"
#include "core/CCString.h"
#include "gfx/CCFileUtils.h"
#include "gfx/CCSpriteFrame.h"
#include "gfx/CCSpriteFrameCache.h"
#include "gfx/CCTextureCache.h"
#include "resources/CBAnimation.h"
#include "resources/GFileReader.h"
#include "resources/ResManager.h"
#include "resources/ResTextureCache.h"

USING_NS_CC;

namespace {

constexpr const char* kAniPlistFolder = "full/aniPlist/";

constexpr const char* kPreloadedUISheets[] = {
    "plist/face.plist",     "plist/chatImg.plist",  "plist/common.plist",   "plist/common1.plist",
    "plist/EqTip.plist",    "plist/npcDialog.plist", "plist/roleTitle.plist", "plist/ArticleBox.plist",
    "plist/taskImgs.plist", "plist/npcTitle.plist", "font/number.plist",    "plist/guide.plist",
    "plist/hud.plist",
};

// Prefix "x" is for normal animation images and "a" for avatar ones, so image 12 is "x12.png" or
// "a12.png".
std::string frameName(const char* prefix, int imageId) { return prefix + std::to_string(imageId) + ".png"; }

// Keeps the order in which sheets are first met. An empty name, which is what getFilenameByImageId
// returns for an unknown image, is left out.
void addOnce(std::vector<std::string>& list, const std::string& name) {
    if (!name.empty() && std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
}

// The frame names under "frames" of a sheet description, or none when it cannot be read.
std::vector<std::string> frameNamesOf(const std::string& plistPath) {
    std::vector<std::string> names;
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    CCDictionary* description = files->createCCDictionaryWithContentsOfFile(files->fullPathForFilename(plistPath.c_str()));
    if (!description) return names;
    if (auto* frames = dynamic_cast<CCDictionary*>(description->objectForKey("frames"))) {
        for (unsigned i = 0; i < frames->count(); ++i) names.push_back(frames->elementAtIndex(i)->getStrKey());
    }
    // The names were copied into strings above, so they outlive the dictionary.
    description->release();
    return names;
}

}  // namespace

ResManager::AnimationReader::~AnimationReader() { CC_SAFE_RELEASE(reader); }

// The timer keeps no pointer to the manager but asks for it on each tick, and does nothing when
// there is none.
void ResManager::MemoryCheckTimer::tick(float dt) {
    if (ResManager* res = ResManager::existing()) res->checkMemoryState(dt);
}

ResManager::MemoryCheckHandle::~MemoryCheckHandle() {
    if (!timer) return;
    // Unscheduled before our own reference goes, so the scheduler stops calling the timer once the
    // manager is destroyed.
    CCDirector::sharedDirector()->getScheduler()->unscheduleAllForTarget(timer);
    timer->release();
}

// ---- animation records ----

CBAnimation* ResManager::getNormalAnimation(int id) {
    // The first call opens the file and reads its size table; later calls reuse both. A record is
    // found by adding up the sizes before it: with sizes 40, 0 and 25, id 2 begins 40 bytes after
    // recordsStart.
    AnimationReader& a = m_animationReader;
    if (!a.reader) {
        a.reader = new GFileReader();
        a.reader->load(kAnimationFile);
        a.reader->readByte();  // file type
        int count = a.reader->readShort();
        // A count whose 4-byte sizes would not fit in the rest of the file is treated as 0, so
        // every id is then refused below.
        if (count < 0 || uint64_t(count) * 4 > a.reader->remaining()) count = 0;
        a.sizes.resize(size_t(count));
        for (int32_t& s : a.sizes) s = a.reader->readInt();
        a.recordsStart = a.reader->getOffset();
    }
    // The reader is shared by all calls, so the position and any error left by the previous record
    // are reset before the next is sought.
    a.reader->clearError();
    a.reader->setOffset(a.recordsStart);
    // The cast turns a negative id into a very large number, so one comparison covers both ends of
    // the range.
    if (unsigned(id) >= a.sizes.size()) return nullptr;
    uint64_t skip = 0;
    for (int i = 0; i < id; ++i) {
        // A negative size would become a huge skip once cast to unsigned.
        if (a.sizes[size_t(i)] < 0) return nullptr;
        skip += uint64_t(a.sizes[size_t(i)]);
    }
    if (skip >= a.reader->remaining()) return nullptr;
    a.reader->skip(skip);
    return CBAnimation::create(id, a.reader);
}

CCSpriteFrame* ResManager::getNormalAnimationFrame(int imageId) {
    return ResFrameCache::shared()->spriteFrameByName(frameName("x", imageId).c_str());
}

CCSpriteFrame* ResManager::getAvatarAnimationFrame(int imageId) {
    return ResFrameCache::shared()->spriteFrameByName(frameName("a", imageId).c_str());
}

// Returns 0 while the image's sheet is not loaded, so 0 does not describe the image itself.
float ResManager::getAvatarImageWidth(int imageId) {
    CCSpriteFrame* frame = getAvatarAnimationFrame(imageId);
    if (!frame) {
        CCLog("image not loaded: %d", imageId);
        return 0;
    }
    return frame->getRect().size.width;
}

float ResManager::getAvatarImageHeight(int imageId) {
    CCSpriteFrame* frame = getAvatarAnimationFrame(imageId);
    if (!frame) {
        CCLog("image not loaded: %d", imageId);
        return 0;
    }
    return frame->getRect().size.height;
}

// ---- sheet lists and loading ----

std::vector<std::string> ResManager::getFilesForAnimation(CBAnimation* animation) {
    if (!animation) return {};
    // Lists are cached by animation id, and this is the place that fills the cache for normal
    // animations. getFilesForAnimationId, and through it the retain, release and load-finished
    // code, sees nothing for an id until this has run once.
    auto cached = m_normalSheets.find(animation->getId());
    if (cached != m_normalSheets.end()) return cached->second;
    std::vector<std::string> sheets;
    for (int f = 0; f < animation->getFrameNum(); ++f) {
        CBFrame* frame = animation->getFrame(f);
        if (!frame) continue;
        for (const CBFrame::Module& m : frame->modules()) addOnce(sheets, getFilenameByImageId(m.imageId, animation->getType()));
    }
    // An empty list is kept as well, so the image-to-sheet tables must be loaded before an
    // animation is first asked about.
    m_normalSheets[animation->getId()] = sheets;
    return sheets;
}

// Reads the cached lists without building them; an id not yet cached, or an unknown type, gives an
// empty list.
std::vector<std::string> ResManager::getFilesForAnimationId(int id, int type) const {
    const std::map<int, std::vector<std::string>>* lists = nullptr;
    if (type == kAnimationTypeNormal) lists = &m_normalSheets;
    if (type == kAnimationTypeAvatar) lists = &m_avatarSheets;
    if (!lists) return {};
    auto it = lists->find(id);
    return it == lists->end() ? std::vector<std::string>() : it->second;
}

std::vector<std::string> ResManager::sheetsForImages(const std::vector<int>& imageIds, int type) const {
    std::vector<std::string> sheets;
    for (int id : imageIds) addOnce(sheets, getFilenameByImageId(id, type));
    return sheets;
}

// The end of the batch is reported to fileLoadFinishedCallback, which works out which animations
// it completes.
void ResManager::startBatch(const std::string& sheet) {
    ResTextureCache::shared()->addBatchImagesAsync(aniPlistPath(sheet).c_str(), aniTexturePath(sheet).c_str(), this,
                                                   callfuncO_selector(ResManager::fileLoadFinishedCallback));
}

// More than a query: it also drives loading when polled. With sheet A loaded and B and C missing,
// the first call starts B and returns false, further calls wait while B loads, and a call after
// that starts C. An empty list is reported as not loaded.
bool ResManager::isFilesAllLoaded(const std::vector<std::string>& sheets) {
    if (sheets.empty()) {
        CCLog("files size is empty");
        return false;
    }
    ResTextureCache* loader = ResTextureCache::shared();
    for (const std::string& sheet : sheets) {
        std::string image = aniTexturePath(sheet);
        if (loader->isFileLoaded(image.c_str())) continue;
        // Only the first missing sheet is started per call.
        if (!loader->isFileLoading(image.c_str())) startBatch(sheet);
        return false;
    }
    return true;
}

// Starts all missing sheets in one go, unlike isFilesAllLoaded, and skips those already on their
// way so that no sheet is requested twice.
void ResManager::loadFiles(const std::vector<std::string>& sheets) {
    ResTextureCache* loader = ResTextureCache::shared();
    for (const std::string& sheet : sheets) {
        std::string image = aniTexturePath(sheet);
        if (!loader->isFileLoaded(image.c_str()) && !loader->isFileLoading(image.c_str())) startBatch(sheet);
    }
}

bool ResManager::isFilesAllLoadedForAnimation(CBAnimation* animation) {
    if (!animation) return false;
    return isFilesAllLoaded(getFilesForAnimation(animation));
}

void ResManager::loadFilesForNormalAnimation(CBAnimation* animation) {
    if (!animation) return;
    int id = animation->getId();
    if (std::find(m_pendingNormal.begin(), m_pendingNormal.end(), id) != m_pendingNormal.end()) return;
    // Noted before loading begins, so a batch that finishes during loadFiles already finds the id.
    // The argument below is evaluated first and so caches the sheet list that the callback reads.
    m_pendingNormal.push_back(id);
    loadFiles(getFilesForAnimation(animation));
}

bool ResManager::isImagesAllLoadedForAvatar(const std::vector<int>& imageIds, int avatarKey) {
    // The list is built on the first call for a key and the image ids of later calls are ignored,
    // so one key must always stand for the same images. makeAvatarKey provides such keys.
    auto cached = m_avatarSheets.find(avatarKey);
    if (cached == m_avatarSheets.end()) {
        cached = m_avatarSheets.emplace(avatarKey, sheetsForImages(imageIds, kAnimationTypeAvatar)).first;
    }
    std::vector<std::string> sheets = cached->second;
    return isFilesAllLoaded(sheets);
}

void ResManager::loadFilesForAvatarAnimation(const std::vector<int>& imageIds, int avatarKey) {
    // A key stays pending until fileLoadFinishedCallback finds its sheets loaded; until then
    // repeated requests do nothing.
    if (std::find(m_pendingAvatars.begin(), m_pendingAvatars.end(), avatarKey) != m_pendingAvatars.end()) return;
    m_pendingAvatars.push_back(avatarKey);
    auto cached = m_avatarSheets.find(avatarKey);
    if (cached == m_avatarSheets.end()) {
        cached = m_avatarSheets.emplace(avatarKey, sheetsForImages(imageIds, kAnimationTypeAvatar)).first;
    }
    std::vector<std::string> sheets = cached->second;
    loadFiles(sheets);
}

// Runs when a batch ends. It does not look at which image finished but tests every pending
// animation and avatar, since one sheet may serve several of them. The completed ones are taken
// off the lists, then announced, and last comes the memory check.
void ResManager::fileLoadFinishedCallback(CCObject* imagePath) {
    retain();  // an observer may purge the manager
    ResTextureCache* loader = ResTextureCache::shared();
    auto allLoaded = [loader](const std::vector<std::string>& sheets) {
        // An id without known sheets is not announced as loaded.
        if (sheets.empty()) return false;
        for (const std::string& sheet : sheets) {
            if (!loader->isFileLoaded(aniTexturePath(sheet).c_str())) return false;
        }
        return true;
    };
    // Lists are copied first: an observer may start another load and change them.
    std::vector<int> done;
    for (int id : std::vector<int>(m_pendingNormal)) {
        if (allLoaded(getFilesForAnimationId(id, kAnimationTypeNormal))) done.push_back(id);
    }
    // Removed before any notification goes out, so an observer that asks for the same id again can
    // register it anew. The find cannot miss, because done was taken from this list and no
    // observer has run since.
    for (int id : done) m_pendingNormal.erase(std::find(m_pendingNormal.begin(), m_pendingNormal.end(), id));
    std::vector<int> doneAvatars;
    for (int key : std::vector<int>(m_pendingAvatars)) {
        if (allLoaded(getFilesForAnimationId(key, kAnimationTypeAvatar))) doneAvatars.push_back(key);
    }
    for (int key : doneAvatars) m_pendingAvatars.erase(std::find(m_pendingAvatars.begin(), m_pendingAvatars.end(), key));
    CCNotificationCenter* notices = CCNotificationCenter::sharedNotificationCenter();
    // Animation ids and avatar keys go out under the same notification name as bare integers, so
    // observers tell them apart by value; keys from makeAvatarKey start at 10000.
    for (int id : done) notices->postNotification(kAniLoaded, CCInteger::create(id));
    for (int key : doneAvatars) notices->postNotification(kAniLoaded, CCInteger::create(key));

    // The first finished batch starts the periodic check; each later one checks at once, because
    // it has just added textures.
    if (!m_memoryCheckStarted) {
        m_memoryCheckStarted = true;
        if (!m_memoryCheck.timer) m_memoryCheck.timer = new MemoryCheckTimer();
        CCDirector::sharedDirector()->getScheduler()->scheduleSelector(
            schedule_selector(ResManager::MemoryCheckTimer::tick), m_memoryCheck.timer, kMemoryCheckInterval, false);
    } else {
        checkMemoryState(0);
    }
    // This may be the last reference, so no member may be touched after it.
    release();
}

// ---- retain counts and clean-up ----

void ResManager::retainFileByImgId(int imageId, int type) {
    std::string sheet = getFilenameByImageId(imageId, type);
    if (sheet.empty()) {
        CCLog("can't found file contains image: %d", imageId);
        return;
    }
    // The first retain creates the count at 0 and raises it to 1.
    ++m_sheetRetainCounts[sheet];
}

void ResManager::releaseFileByImgId(int imageId, int type) {
    std::string sheet = getFilenameByImageId(imageId, type);
    if (sheet.empty()) {
        CCLog("can't found file contain image: %d, type: %d", imageId, type);
        return;
    }
    auto it = m_sheetRetainCounts.find(sheet);
    if (it == m_sheetRetainCounts.end() || it->second - 1 < 0) {
        CCLog("res retain count error: %d", it == m_sheetRetainCounts.end() ? -1 : it->second - 1);
        return;
    }
    // The entry stays at 0 instead of being erased. That zero is what removeUnusedAnimationRes
    // looks for; a sheet that was never retained has no entry and is passed over there.
    --it->second;
}

// Works from the cached sheet list, so it does nothing for an id whose list has not been built
// yet.
void ResManager::retainFilesByAnimationId(int id, int type) {
    for (const std::string& sheet : getFilesForAnimationId(id, type)) ++m_sheetRetainCounts[sheet];
}

void ResManager::releaseFilesByAnimationId(int id, int type) {
    for (const std::string& sheet : getFilesForAnimationId(id, type)) {
        auto it = m_sheetRetainCounts.find(sheet);
        if (it == m_sheetRetainCounts.end() || it->second <= 0) {
            CCLog("released file is not retained: %s", sheet.c_str());
            // One sheet without a count does not keep the remaining sheets from being released.
            continue;
        }
        --it->second;
    }
}

// A result of 0 means retained earlier and free to drop, while -1 means not counted at all.
int ResManager::sheetRetainCount(const std::string& sheet) const {
    auto it = m_sheetRetainCounts.find(sheet);
    return it == m_sheetRetainCounts.end() ? -1 : it->second;
}

void ResManager::removeAnimationResource(const std::string& sheet) {
    // The argument must not refer to a key inside this map: the erase would destroy the string
    // that the lines below still use.
    m_sheetRetainCounts.erase(sheet);
    // Accepts a bare name or one with the folder: "ab12" becomes "full/aniPlist/ab12", to which
    // ".plist" and ".png" are added.
    std::string base = sheet.find(kAniPlistFolder) == std::string::npos ? kAniPlistFolder + sheet : sheet;
    ResFrameCache::shared()->removeSpriteFramesFromFile((base + ".plist").c_str());
    ResTextureCache::shared()->removeTextureForKey((base + ".png").c_str());
    CCLog("remove animation res: %s", sheet.c_str());
}

void ResManager::removeUnusedAnimationRes() {
    // Names are copied out first, because removeAnimationResource erases from the map that this
    // loop walks.
    std::vector<std::string> unused;
    for (const auto& [sheet, count] : m_sheetRetainCounts) {
        if (count == 0) unused.push_back(sheet);
    }
    for (const std::string& sheet : unused) removeAnimationResource(sheet);
}

// Compares the engine's textures plus those of ResTextureCache with the limit of 61 x 1048576 =
// 63963136 bytes, and frees nothing below it. The elapsed time plays no part, which is why
// fileLoadFinishedCallback can pass 0.
void ResManager::checkMemoryState(float dt) {
    unsigned long engineBytes = CCTextureCache::sharedTextureCache()->totalTextureBytes();
    unsigned long total = engineBytes + ResTextureCache::shared()->cachedTextureCapacity();
    CCLog("texture cache: %.2f MB", engineBytes / (1024.0 * 1024.0));
    CCLog("total cached: %d", int(total / (1024 * 1024)));
    if (total < kTextureMemoryThreshold) return;
    CCLog("[Warning] texture memory up to thredhold,release some unused ones");
    removeUnusedAnimationRes();
    // Frames go before textures, because a sprite frame holds a reference on its texture; a
    // texture kept just by unused frames becomes unused once they are gone.
    CCSpriteFrameCache::sharedSpriteFrameCache()->removeUnusedSpriteFrames();
    CCTextureCache::sharedTextureCache()->removeUnusedTextures();
}

// ---- UI sheets ----

std::string ResManager::uiSheetPath(const std::string& name) {
    // "hud" becomes "plist/hud", while "font/number" already has a folder and stays as it is.
    return name.find('/') == std::string::npos ? "plist/" + name : name;
}

void ResManager::preloadPlistFile() {
    for (const char* path : kPreloadedUISheets) preloadPlistFile(path);
}

void ResManager::preloadPlistFile(const std::string& path) {
    // Sheets are recognised by this exact path. Loading one again would take a second reference on
    // its frames, while unCacheFileForName releases what is held just once.
    if (std::find(m_preloadedPlists.begin(), m_preloadedPlists.end(), path) != m_preloadedPlists.end()) return;
    m_preloadedPlists.push_back(path);
    CCSpriteFrameCache* frames = CCSpriteFrameCache::sharedSpriteFrameCache();
    frames->addSpriteFramesWithFile(path.c_str());
    // One more reference on every frame, so the engine's drop of unused frames spares them.
    std::vector<CCSpriteFrame*>& held = m_heldFrames[path];
    for (const std::string& name : frameNamesOf(path)) {
        // A name that the cache cannot find is skipped, so held lists exactly the frames that were
        // retained here.
        if (CCSpriteFrame* frame = frames->spriteFrameByName(name.c_str())) {
            frame->retain();
            held.push_back(frame);
        }
    }
}

void ResManager::loadIfNotExist(const std::string& name) {
    std::string path = uiSheetPath(name);
    // The check is made on the texture, by the full path of its ".pvr.ccz" file, whereas the
    // loading below goes by the ".plist" beside it.
    std::string texture = CCFileUtils::sharedFileUtils()->fullPathForFilename((path + ".pvr.ccz").c_str());
    if (CCTextureCache::sharedTextureCache()->textureForKey(texture.c_str())) {
        CCLog("file is loaded: %s", (name + ".plist").c_str());
        return;
    }
    CCLog("load file: %s", (name + ".plist").c_str());
    preloadPlistFile(path + ".plist");
}

// Undoes preloadPlistFile for a name given without its extension. The texture and the cached
// frames are dropped even for a sheet that was not preloaded; only the extra references depend on
// that.
void ResManager::unCacheFileForName(const std::string& name) {
    std::string path = uiSheetPath(name);
    std::string plist = path + ".plist";
    auto it = std::find(m_preloadedPlists.begin(), m_preloadedPlists.end(), plist);
    CCSpriteFrameCache* frames = CCSpriteFrameCache::sharedSpriteFrameCache();
    if (it != m_preloadedPlists.end()) {
        // Taking the path off the list lets a later preloadPlistFile load the sheet again.
        m_preloadedPlists.erase(it);
        auto held = m_heldFrames.find(plist);
        if (held != m_heldFrames.end()) {
            // Balances the retain made on these same frame objects at preload, before the cache
            // gives up its own entries below.
            for (CCSpriteFrame* frame : held->second) frame->release();
            m_heldFrames.erase(held);
        }
    }
    CCTextureCache::sharedTextureCache()->removeTextureForKey((path + ".pvr.ccz").c_str());
    frames->removeSpriteFramesFromFile(plist.c_str());
    CCLog("uncache file: %s", plist.c_str());
}
