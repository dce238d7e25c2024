// The sheet side of the resource manager: "aniLoaded" after every sheet of a pending animation,
// retain counts, the texture-memory check at its threshold, animation records and UI sheets.
#include <gtest/gtest.h>

#include "SampleWorld.h"
#include "TexFixture.h"
#include "core/CCDictionary.h"
#include "core/CCInteger.h"
#include "core/CCScheduler.h"
#include "gfx/CCSpriteFrame.h"
#include "gfx/ZipUtils.h"
#include "resources/CBAnimation.h"

using namespace cocos2d;

namespace {

// Keeps the integer carried by each notice in arrival order, so a test can check which key was
// announced and also that it was announced once.
class NoticeCounter : public CCObject {
public:
    void seen(CCObject* object) {
        auto* value = dynamic_cast<CCInteger*>(object);
        // A payload that is null or not a CCInteger is recorded as -1, so it shows up as a
        // mismatch in the expected list instead of going unnoticed.
        keys.push_back(value ? value->getValue() : -1);
    }
    std::vector<int> keys;
};

// A cached texture of a chosen byte size that holds no GL name.
class SizedTexture : public CCTexture2D {
public:
    // A8 takes one byte per pixel, so a texture 1 pixel wide and `bytes` pixels high adds exactly
    // `bytes` to a memory total. The fields are set directly and no pixel data is uploaded, which
    // makes even a threshold-sized filler cheap.
    explicit SizedTexture(unsigned long bytes) {
        m_ePixelFormat = kCCTexture2DPixelFormat_A8;
        m_uPixelsWide = 1;
        m_uPixelsHigh = unsigned(bytes);
    }
};

}  // namespace

class ResManagerSheetsTest : public TexFixture {
protected:
    void SetUp() override {
        TexFixture::SetUp();
        ASSERT_TRUE(animdata::writeSampleWorld(m_root.string()));
        ResManager::shared()->initAnimationImageConfigs();
        counter = new NoticeCounter();
        CCNotificationCenter::sharedNotificationCenter()->addObserver(counter, callfuncO_selector(NoticeCounter::seen),
                                                                      ResManager::kAniLoaded, nullptr);
    }
    void TearDown() override {
        // The counter is unregistered before its reference is dropped, so no later notice can be
        // sent to a deleted object.
        CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(counter);
        counter->release();
        TexFixture::TearDown();
    }
    NoticeCounter* counter = nullptr;
};

TEST_F(ResManagerSheetsTest, AnimationRecordsByIndex) {
    ResManager* res = ResManager::shared();
    // The sample world has records 0 to 2, so -1 and 3 are the nearest indexes outside the range
    // on either side. Both give null.
    EXPECT_EQ(res->getNormalAnimation(-1), nullptr);
    EXPECT_EQ(res->getNormalAnimation(3), nullptr);
    CBAnimation* walk = res->getNormalAnimation(0);
    ASSERT_TRUE(walk);
    EXPECT_EQ(walk->getFrameNum(), 2);
    EXPECT_EQ(walk->getType(), int(kAnimationTypeNormal));
    CBAnimation* still = res->getNormalAnimation(1);  // skips record 0
    ASSERT_TRUE(dynamic_cast<CBSingleFrameAnimation*>(still));
    EXPECT_EQ(still->getFrame(0)->modules()[0].imageId, 2);
    EXPECT_EQ(still->getId(), 1);
    ASSERT_TRUE(res->getNormalAnimation(2));  // the manager skips kind 5 records, this reader does not
    EXPECT_EQ(res->getFilesForAnimation(walk), (std::vector<std::string>{"npc_a", "npc_b"}));
    EXPECT_EQ(res->getFilesForAnimationId(0, kAnimationTypeNormal), (std::vector<std::string>{"npc_a", "npc_b"}));
    // The animation type is part of the lookup: id 0 names two sheets as a normal animation and
    // none as an avatar.
    EXPECT_TRUE(res->getFilesForAnimationId(0, kAnimationTypeAvatar).empty());
}

TEST_F(ResManagerSheetsTest, AniLoadedOnceBothSheetsAreIn) {
    ResManager* res = ResManager::shared();
    CBAnimation* walk = res->getNormalAnimation(0);
    ASSERT_TRUE(walk);
    // The test keeps its own reference across the frames stepped below and gives it back at the
    // end.
    walk->retain();
    // This query has a side effect. It answers false and also requests the first sheet it finds
    // missing, so a single call is not enough to bring in an animation with two sheets.
    EXPECT_FALSE(res->isFilesAllLoadedForAnimation(walk));  // starts npc_a only
    ResTextureCache* loader = ResTextureCache::shared();
    EXPECT_TRUE(loader->isFileLoading("full/aniPlist/npc_a.png"));
    EXPECT_FALSE(loader->isFileLoading("full/aniPlist/npc_b.png"));
    // The explicit load requests the remaining sheet and records id 0 as pending. The repeated
    // call must not add a second entry, or the notice could be sent twice.
    res->loadFilesForNormalAnimation(walk);
    res->loadFilesForNormalAnimation(walk);  // already pending
    EXPECT_EQ(res->pendingNormalAnimations(), std::vector<int>{0});
    EXPECT_TRUE(loader->isFileLoading("full/aniPlist/npc_b.png"));

    // Decoding happens on the worker but uploading happens in the stepped frames. Waiting until
    // both sheets are decoded makes the next step upload exactly one of them, which gives a stable
    // point to check that half an animation sends no notice.
    ASSERT_TRUE(loader->waitForWorkerIdle(60000));
    CCDirector::sharedDirector()->stepFrames(1);  // one sheet uploaded
    EXPECT_TRUE(counter->keys.empty());
    EXPECT_TRUE(res->isMemoryCheckStarted());
    ASSERT_TRUE(stepUntil([&] { return !counter->keys.empty(); }));
    // A few more frames run after the notice so that a repeated one would show up as a second
    // entry in `keys`.
    CCDirector::sharedDirector()->stepFrames(3);
    EXPECT_EQ(counter->keys, std::vector<int>{0});
    EXPECT_TRUE(res->pendingNormalAnimations().empty());
    EXPECT_TRUE(res->isFilesAllLoadedForAnimation(walk));
    walk->release();
}

TEST_F(ResManagerSheetsTest, AvatarKeyPendingUntilItsSheetsLoad) {
    ResManager* res = ResManager::shared();
    int key = res->makeAvatarKey(0, {1, 0, 0, 0, 0, 0, 0});
    // Three images give only two sheets in the list below, so a sheet shared by several images is
    // named once. The expected order, "av_b" before "av_a", is not alphabetical and matters to the
    // comparison.
    std::vector<int> images = {13, 14, 15};
    EXPECT_FALSE(res->isImagesAllLoadedForAvatar(images, key));
    res->loadFilesForAvatarAnimation(images, key);
    EXPECT_EQ(res->getFilesForAnimationId(key, kAnimationTypeAvatar), (std::vector<std::string>{"av_b", "av_a"}));
    ASSERT_TRUE(stepUntil([&] { return !counter->keys.empty(); }));
    // The notice for an avatar carries the avatar key itself, the same value under which the
    // sheets were requested.
    EXPECT_EQ(counter->keys, std::vector<int>{key});
    EXPECT_TRUE(res->isImagesAllLoadedForAvatar(images, key));
    EXPECT_TRUE(res->pendingAvatars().empty());
}

TEST_F(ResManagerSheetsTest, RetainCounts) {
    ResManager* res = ResManager::shared();
    // -1 means the sheet has no count at all, which is different from a count that has fallen to
    // 0.
    EXPECT_EQ(res->sheetRetainCount("npc_a"), -1);
    // Counts belong to sheets, not images. Images 1 and 2 both lie on npc_a, so the count goes to
    // 1, then 2; the releases below take it to 1, 0 and again 0.
    res->retainFileByImgId(1, kAnimationTypeNormal);
    res->retainFileByImgId(2, kAnimationTypeNormal);
    EXPECT_EQ(res->sheetRetainCount("npc_a"), 2);
    res->releaseFileByImgId(1, kAnimationTypeNormal);
    res->releaseFileByImgId(2, kAnimationTypeNormal);
    res->releaseFileByImgId(2, kAnimationTypeNormal);  // below 0: logged, stays 0
    EXPECT_EQ(res->sheetRetainCount("npc_a"), 0);
    res->retainFileByImgId(999, kAnimationTypeNormal);  // no sheet holds it
    res->releaseFileByImgId(999, kAnimationTypeNormal);
    // Image 3 lies on npc_b, which was never retained. Releasing it must not create an entry, so
    // the count stays -1 and does not become 0.
    res->releaseFileByImgId(3, kAnimationTypeNormal);  // a sheet without a count
    EXPECT_EQ(res->sheetRetainCount("npc_b"), -1);

    CBAnimation* walk = res->getNormalAnimation(0);
    res->getFilesForAnimation(walk);
    // Retaining by animation adds one to each of its sheets: npc_a goes from 0 to 1 and npc_b from
    // no count to 1. The second release below finds the counts at 0 and leaves them there.
    res->retainFilesByAnimationId(0, kAnimationTypeNormal);
    EXPECT_EQ(res->sheetRetainCount("npc_a"), 1);
    EXPECT_EQ(res->sheetRetainCount("npc_b"), 1);
    res->releaseFilesByAnimationId(0, kAnimationTypeNormal);
    res->releaseFilesByAnimationId(0, kAnimationTypeNormal);
    EXPECT_EQ(res->sheetRetainCount("npc_a"), 0);
}

TEST_F(ResManagerSheetsTest, MemoryCheckAtExactlyTheThreshold) {
    ResManager* res = ResManager::shared();
    ResTextureCache* loader = ResTextureCache::shared();
    // Two loaded sheets: npc_a stays in use, npc_b is let go.
    writeSheet("npc_a", "x", {1, 2});
    writeSheet("npc_b", "x", {3, 4});
    res->loadFiles({"npc_a", "npc_b"});
    ASSERT_TRUE(stepUntil([&] { return loader->imageCountToLoad() == 0; }));
    res->retainFileByImgId(1, kAnimationTypeNormal);
    res->retainFileByImgId(2, kAnimationTypeNormal);
    res->retainFileByImgId(3, kAnimationTypeNormal);
    // One retain and one release leave npc_b with a count of 0, the state in which a memory check
    // may drop it. npc_a stays at 2.
    res->releaseFileByImgId(3, kAnimationTypeNormal);

    // The threshold applies to the engine's textures and the loader's together. The sum is taken
    // before any filler is added, so each filler size can be worked out from it.
    unsigned long base = CCTextureCache::sharedTextureCache()->totalTextureBytes() + loader->cachedTextureCapacity();
    ASSERT_LT(base, ResManager::kTextureMemoryThreshold);
    // Both fillers use this one key, so the second replaces the first and the total is `base` plus
    // the latest size, not the sum of both.
    std::string key = CCFileUtils::sharedFileUtils()->fullPathForFilename("filler.png");
    auto fill = [&](unsigned long bytes) {
        auto* filler = new SizedTexture(bytes);
        loader->getTextures()->setObject(filler, key);
        // The dictionary holds its own reference, so after this release it is the sole owner and
        // replacing the entry frees the old filler.
        filler->release();
    };
    // This brings the total to one byte under the threshold. With a threshold of 100 and a base of
    // 30, for example, the filler is 69 and the total 99, so even a sheet with a count of 0 is
    // kept.
    fill(ResManager::kTextureMemoryThreshold - base - 1);
    res->checkMemoryState(0);
    EXPECT_EQ(res->sheetRetainCount("npc_b"), 0);
    EXPECT_TRUE(loader->isFileLoaded("full/aniPlist/npc_b.png"));

    // One byte more reaches the threshold exactly (70 + 30 = 100 in the same example). Sheets are
    // dropped at this point, so the comparison includes the threshold itself.
    fill(ResManager::kTextureMemoryThreshold - base);
    res->checkMemoryState(0);
    // Dropping a sheet removes its count entry, its texture and its sprite frames together. A
    // frame left behind would still refer to the dropped texture.
    EXPECT_EQ(res->sheetRetainCount("npc_b"), -1);
    EXPECT_FALSE(loader->isFileLoaded("full/aniPlist/npc_b.png"));
    EXPECT_EQ(ResFrameCache::shared()->spriteFrameByName("x3.png"), nullptr);
    EXPECT_EQ(res->sheetRetainCount("npc_a"), 2);
    EXPECT_TRUE(loader->isFileLoaded("full/aniPlist/npc_a.png"));
    EXPECT_TRUE(ResFrameCache::shared()->spriteFrameByName("x1.png"));
}

TEST_F(ResManagerSheetsTest, FirstLoadSchedulesTheCheckLaterOnesRunIt) {
    ResManager* res = ResManager::shared();
    writeSheet("npc_a", "x", {1, 2});
    res->loadFiles({"npc_a"});
    // The request alone does not start the check; it starts in a later frame, once the load has
    // progressed.
    EXPECT_FALSE(res->isMemoryCheckStarted());
    ASSERT_TRUE(stepUntil([&] { return res->isMemoryCheckStarted(); }));
    // A count at 0 goes at the next check once memory is over the threshold: the 60 s timer runs it.
    res->retainFileByImgId(1, kAnimationTypeNormal);
    res->releaseFileByImgId(1, kAnimationTypeNormal);
    // The filler alone is as large as the threshold, so the total is high enough whatever else is
    // cached.
    auto* filler = new SizedTexture(ResManager::kTextureMemoryThreshold);
    ResTextureCache::shared()->getTextures()->setObject(filler, "filler");
    filler->release();
    // After 30 seconds the timer has not fired and the count is still 0. The next 31 seconds bring
    // the total to 61, past the 60-second interval, and the sheet goes.
    CCDirector::sharedDirector()->advance(30.0);
    EXPECT_EQ(res->sheetRetainCount("npc_a"), 0);
    CCDirector::sharedDirector()->advance(31.0);
    EXPECT_EQ(res->sheetRetainCount("npc_a"), -1);
}

TEST_F(ResManagerSheetsTest, UiSheetsKeepAnExtraReferenceUntilUncached) {
    ResManager* res = ResManager::shared();
    write("plist/common.png", animdata::png(8, 4, 4, animdata::Bytes(8 * 4 * 4, 90)));
    write("plist/common.plist", animdata::sheetPlist({{"btn.png", 0, 0, 4, 4}, {"bar.png", 4, 0, 4, 4}}, 2));
    res->preloadPlistFile("plist/common.plist");
    res->preloadPlistFile("plist/common.plist");  // once only
    CCSpriteFrameCache* frames = CCSpriteFrameCache::sharedSpriteFrameCache();
    CCSpriteFrame* btn = frames->spriteFrameByName("btn.png");
    ASSERT_TRUE(btn);
    // One reference is the frame cache's and the other the manager's. A second preload that was
    // not ignored would make it 3.
    EXPECT_EQ(btn->retainCount(), 2u);
    // The engine removes frames that only its cache still holds. The manager's extra reference is
    // what keeps the button here although no sprite uses it.
    frames->removeUnusedSpriteFrames();
    EXPECT_EQ(frames->spriteFrameByName("btn.png"), btn);
    EXPECT_EQ(res->preloadedPlists(), std::vector<std::string>{"plist/common.plist"});

    res->unCacheFileForName("common");
    EXPECT_TRUE(res->preloadedPlists().empty());
    EXPECT_EQ(frames->spriteFrameByName("btn.png"), nullptr);

    res->loadIfNotExist("common");
    EXPECT_TRUE(frames->spriteFrameByName("bar.png"));
    res->unCacheFileForName("common");

    // A frame placed under a name the preloaded sheet holds: uncaching the sheet gives back its
    // own frame's reference, not the newer frame's.
    res->preloadPlistFile("plist/common.plist");
    CCSpriteFrame* first = frames->spriteFrameByName("btn.png");
    ASSERT_TRUE(first);
    first->retain();  // watched past its sheet
    // The cache now drops its reference on `first`, leaving the manager's and the test's. The
    // manager therefore has to remember the frame object it retained, since looking up the name
    // again would find the newer one.
    frames->addSpriteFrame(CCSpriteFrame::createWithTexture(first->getTexture(), CCRect(4, 0, 4, 4)), "btn.png");
    CCSpriteFrame* newer = frames->spriteFrameByName("btn.png");
    ASSERT_TRUE(newer);
    ASSERT_NE(newer, first);
    newer->retain();  // a sprite showing it
    // A newly created frame may still carry an autorelease reference, so the test compares against
    // this count rather than a fixed number.
    const unsigned newerCount = newer->retainCount();
    res->unCacheFileForName("common");
    EXPECT_EQ(first->retainCount(), 1u) << "only the watch is left on the preloaded frame";
    EXPECT_EQ(newer->retainCount(), newerCount - 1) << "the cache's reference only, not the sheet's";
    first->release();
    newer->release();

    // A sheet whose ".pvr.ccz" texture the engine holds already is not preloaded again.
    animdata::Bytes pvr = animdata::pvrV2(0x12, 4, 4, animdata::Bytes(64, 1));
    write("plist/hud.pvr.ccz", ZipUtils::makeCCZ(pvr.data(), pvr.size()));
    write("plist/hud.plist", animdata::sheetPlist({{"hp.png", 0, 0, 4, 4}}, 2, "hud.pvr.ccz"));
    ASSERT_TRUE(CCTextureCache::sharedTextureCache()->addImage("plist/hud.pvr.ccz"));
    res->loadIfNotExist("hud");
    EXPECT_TRUE(res->preloadedPlists().empty());
    // Uncaching also removes the engine's texture for a sheet that was never in the preloaded
    // list. The lookup uses the full path because the texture cache keys its entries by it.
    res->unCacheFileForName("hud");
    EXPECT_EQ(CCTextureCache::sharedTextureCache()->textureForKey(
                  CCFileUtils::sharedFileUtils()->fullPathForFilename("plist/hud.pvr.ccz").c_str()),
              nullptr);
}
