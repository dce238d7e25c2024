// The sheet loader: one upload per frame shared with other loaders, duplicate and failed
// requests, the tick's scheduling, the frame cache, and a stress loop that must never stall.
#include <gtest/gtest.h>

#include "TexFixture.h"
#include "core/CCScheduler.h"
#include "gfx/CCConfiguration.h"
#include "core/CCString.h"
#include "gfx/CCPlistReader.h"
#include "gfx/CCSpriteFrame.h"
#include "gfx/ZipUtils.h"

using namespace cocos2d;

namespace {

std::string plistOf(const std::string& sheet) { return "full/aniPlist/" + sheet + ".plist"; }
// This path serves as the request, as the key in the loader's cache and as the name the callback
// reports, so the tests compare against it directly.
std::string pngOf(const std::string& sheet) { return "full/aniPlist/" + sheet + ".png"; }

// Asks the scheduler itself rather than the loader, so the tests see whether the per-frame tick is
// really registered.
bool tickScheduled() {
    return CCDirector::sharedDirector()->getScheduler()->isScheduled(
        schedule_selector(ResTextureCache::addBatchImageTick), ResTextureCache::shared());
}

}  // namespace

// All requests made through `request` share one LoadTarget. Its `names` list shows which loads
// were reported and in what order, and its retain count shows whether the loader gave back the
// references it took.
class ResTextureCacheTest : public TexFixture {
protected:
    void request(const std::string& sheet) {
        ResTextureCache::shared()->addBatchImagesAsync(plistOf(sheet).c_str(), pngOf(sheet).c_str(), target,
                                                       callfuncO_selector(LoadTarget::loaded));
    }
    void SetUp() override {
        TexFixture::SetUp();
        target = new LoadTarget();
    }
    void TearDown() override {
        // The loader is purged before the count is read, because requests still in flight may hold
        // the target. After that only the fixture's own reference may remain.
        ResTextureCache::purgeShared();
        EXPECT_EQ(target->retainCount(), 1u) << "the loader kept a reference on its requester";
        target->release();
        TexFixture::TearDown();
    }
    LoadTarget* target = nullptr;
};

TEST_F(ResTextureCacheTest, DuplicateRequestIsIgnored) {
    writeSheet("s1", "x", {1, 2});
    request("s1");
    request("s1");
    ResTextureCache* cache = ResTextureCache::shared();
    EXPECT_TRUE(cache->isFileLoading(pngOf("s1").c_str()));
    EXPECT_EQ(cache->imageCountToLoad(), 1);
    ASSERT_TRUE(stepUntil([&] { return cache->isFileLoaded(pngOf("s1").c_str()); }));
    EXPECT_EQ(target->names, std::vector<std::string>{pngOf("s1")});
    EXPECT_FALSE(cache->isFileLoading(pngOf("s1").c_str()));
    // With the texture cached already, the request is dropped at once: the count of images to load
    // stays 0.
    request("s1");  // loaded already
    EXPECT_EQ(cache->imageCountToLoad(), 0);
    EXPECT_TRUE(ResFrameCache::shared()->spriteFrameByName("x2.png"));
    // The frames must point at the very texture object the loader caches, not at a second copy of
    // the sheet.
    EXPECT_EQ(ResFrameCache::shared()->spriteFrameByName("x2.png")->getTexture(), cache->getPVRImage(pngOf("s1").c_str()));
}

TEST_F(ResTextureCacheTest, OneUploadPerFrameSharedWithOtherLoaders) {
    // The letter gives the frame number: "a" holds x1, "b" x2 and "c" x3, so the three sheets
    // never share a frame name.
    for (const char* s : {"a", "b", "c"}) writeSheet(s, "x", {s[0] - 'a' + 1});
    request("a");
    request("b");
    request("c");
    ResTextureCache* cache = ResTextureCache::shared();
    // All three images are decoded before any frame is stepped. Otherwise a frame could pass with
    // nothing ready and the count of one upload per frame would depend on the worker's speed.
    ASSERT_TRUE(cache->waitForWorkerIdle(60000));
    EXPECT_TRUE(tickScheduled());

    // Another loader uploaded first in this frame: nothing from this one.
    s_loadedImageInThisFrame = true;
    CCDirector::sharedDirector()->stepFrames(1);
    EXPECT_TRUE(target->names.empty());

    for (size_t frame = 1; frame <= 3; ++frame) {
        CCDirector::sharedDirector()->stepFrames(1);
        EXPECT_EQ(target->names.size(), frame);
    }
    EXPECT_EQ(target->names, (std::vector<std::string>{pngOf("a"), pngOf("b"), pngOf("c")}));
    // The last response of the burst unschedules the tick; the next request schedules it again.
    EXPECT_FALSE(tickScheduled());
    writeSheet("d", "x", {4});
    request("d");
    EXPECT_TRUE(tickScheduled());
    ASSERT_TRUE(stepUntil([&] { return cache->isFileLoaded(pngOf("d").c_str()); }));
    EXPECT_FALSE(tickScheduled());
}

TEST_F(ResTextureCacheTest, MissingImageLeavesTheListWithoutACallback) {
    // Two ways to fail: "gone" has a description but no image file, and "bad" has an image file
    // that cannot be decoded. Both must reach the main thread as finished, or the count would
    // never return to 0 and the tick would keep running.
    write(plistOf("gone"), animdata::sheetPlist({{"x9.png", 0, 0, 8, 8}}, 2));
    write(plistOf("bad"), animdata::sheetPlist({{"x8.png", 0, 0, 8, 8}}, 2));
    write(pngOf("bad"), std::string("not a png at all"));
    request("gone");
    request("bad");
    ResTextureCache* cache = ResTextureCache::shared();
    ASSERT_TRUE(stepUntil([&] { return cache->imageCountToLoad() == 0; }));
    EXPECT_TRUE(target->names.empty());
    EXPECT_FALSE(cache->isFileLoading(pngOf("gone").c_str()));
    EXPECT_FALSE(cache->isFileLoaded(pngOf("gone").c_str()));
    // The description itself was valid, so this shows that its frames are not installed without a
    // texture to go with them.
    EXPECT_EQ(ResFrameCache::shared()->spriteFrameByName("x9.png"), nullptr);
    EXPECT_EQ(target->retainCount(), 1u);  // released on the main thread
    EXPECT_FALSE(tickScheduled());
    // A later request may try again.
    writeSheet("gone", "x", {9});
    request("gone");
    ASSERT_TRUE(stepUntil([&] { return cache->isFileLoaded(pngOf("gone").c_str()); }));
}

TEST_F(ResTextureCacheTest, PvrSheetsGoThroughTheTwoStepTexture) {
    animdata::Bytes file = animdata::pvrV2(0x12, 8, 8, animdata::Bytes(8 * 8 * 4, 30));
    write("full/aniPlist/p.pvr.ccz", ZipUtils::makeCCZ(file.data(), file.size()));
    write(plistOf("p"), animdata::sheetPlist({{"x5.png", 0, 0, 8, 8}}, 1));
    ResTextureCache* cache = ResTextureCache::shared();
    cache->addBatchImagesAsync(plistOf("p").c_str(), "full/aniPlist/p.pvr.ccz", target, callfuncO_selector(LoadTarget::loaded));
    ASSERT_TRUE(stepUntil([&] { return !target->names.empty(); }));
    auto* texture = dynamic_cast<GTexture2D*>(cache->getPVRImage("full/aniPlist/p.pvr.ccz"));
    ASSERT_TRUE(texture);
    // A GL name together with a null PVR object shows that both steps are done: the worker's
    // decoded data has been uploaded and let go.
    EXPECT_NE(texture->getName(), 0u);
    EXPECT_EQ(texture->getPvrTex(), nullptr);
    // 8 x 8 pixels at 4 bytes each make 256 bytes, the size of this one sheet, so nothing else is
    // counted.
    EXPECT_EQ(cache->cachedTextureCapacity(), 8u * 8u * 4u);
    cache->dumpCachedTextureInfo();
    cache->removeTextureForKey("full/aniPlist/p.pvr.ccz");
    EXPECT_FALSE(cache->isFileLoaded("full/aniPlist/p.pvr.ccz"));
}

// A sheet whose upload fails takes its frames along: none is left on a texture that never got a
// GL name, so a later request installs fresh ones.
TEST_F(ResTextureCacheTest, AFailedUploadLeavesNoFramesOfItsSheet) {
    // A sheet wider than GL takes: the worker decodes it under a raised limit, the upload refuses it.
    const int saved = GTextureDeviceLimits::maxTextureSize;
    const bool captured = GTextureDeviceLimits::captured;
    const int glMax = CCConfiguration::sharedConfiguration()->getMaxTextureSize();
    GTextureDeviceLimits::maxTextureSize = glMax * 4;
    GTextureDeviceLimits::captured = true;
    // The width lies between the two limits. If GL takes 4096, the sheet is 8192 wide and the
    // raised limit is 16384: the worker accepts it and the upload does not. A height of 1 keeps
    // the image small, 32768 bytes in this example.
    const int wide = glMax * 2;
    write(pngOf("b"), animdata::png(wide, 1, 4, animdata::Bytes(size_t(wide) * 4, 200)));
    write(plistOf("b"), animdata::sheetPlist({{"x3.png", 0, 0, 8, 1}}, 2));
    request("b");
    ResTextureCache* cache = ResTextureCache::shared();
    ASSERT_TRUE(stepUntil([&] { return cache->imageCountToLoad() == 0; }));
    GTextureDeviceLimits::maxTextureSize = saved;
    GTextureDeviceLimits::captured = captured;
    ASSERT_TRUE(target->names.empty()) << "the upload failed and nobody was called";
    EXPECT_FALSE(cache->isFileLoaded(pngOf("b").c_str()));
    EXPECT_EQ(ResFrameCache::shared()->spriteFrameByName("x3.png"), nullptr);

    // The same frame names from a sheet that uploads.
    writeSheet("b", "x", {3});
    request("b");
    ASSERT_TRUE(stepUntil([&] { return !target->names.empty(); }));
    CCSpriteFrame* frame = ResFrameCache::shared()->spriteFrameByName("x3.png");
    ASSERT_NE(frame, nullptr);
    // Comparing with the texture now in the cache proves the frame is a new one and not a leftover
    // of the first request.
    EXPECT_EQ(frame->getTexture(), cache->getPVRImage(pngOf("b").c_str()));
}

TEST_F(ResTextureCacheTest, WorkerReadsOnlyFormatsOneAndTwo) {
    // The last argument makes this a format 0 description. Its texture still loads and counts as
    // loaded; only its frames are missing, so a loaded file does not prove that its frames exist.
    writeSheet("f0", "x", {6}, 0);
    request("f0");
    ResTextureCache* cache = ResTextureCache::shared();
    ASSERT_TRUE(stepUntil([&] { return cache->isFileLoaded(pngOf("f0").c_str()); }));
    EXPECT_EQ(ResFrameCache::shared()->spriteFrameByName("x6.png"), nullptr);
    // The main-thread path reads every format; a description without "metadata" is format 0.
    write("full/aniPlist/f0b.plist", animdata::sheetPlist({{"x7.png", 0, 0, 4, 4}}, -1, ""));
    std::string text = animdata::sheetPlist({{"x7.png", 0, 0, 4, 4}}, -1);
    CCDictionary* description = CCPlistReader::dictionaryWithData(text.data(), unsigned(text.size()));
    ASSERT_TRUE(description);
    EXPECT_TRUE(ResFrameCache::shared()->addSpriteFramesWithDictionary(description, cache->getPVRImage(pngOf("f0").c_str())));
    CCSpriteFrame* frame = ResFrameCache::shared()->spriteFrameByName("x7.png");
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->getRect().size.width, 4.0f);
    // addSpriteFramesWithFile takes the texture from the loader's cache and never loads one.
    write("full/aniPlist/other.plist", animdata::sheetPlist({{"x70.png", 0, 0, 2, 2}}, 2, "f0.png"));
    ResFrameCache::shared()->addSpriteFramesWithFile("full/aniPlist/other.plist");
    EXPECT_TRUE(ResFrameCache::shared()->spriteFrameByName("x70.png"));
    write("full/aniPlist/none.plist", animdata::sheetPlist({{"x71.png", 0, 0, 2, 2}}, 2, "nothing.png"));
    ResFrameCache::shared()->addSpriteFramesWithFile("full/aniPlist/none.plist");
    EXPECT_FALSE(ResFrameCache::shared()->spriteFrameByName("x71.png"));
    // The missing texture must not be requested behind the caller's back; the call just installs
    // no frames.
    EXPECT_FALSE(cache->isFileLoading("full/aniPlist/nothing.png"));
}

TEST_F(ResTextureCacheTest, StressLoopNeverStalls) {
    constexpr int kSheets = 12;
    for (int i = 0; i < kSheets; ++i) writeSheet("st" + std::to_string(i), "x", {100 + i});
    ResTextureCache* cache = ResTextureCache::shared();
    // A fixed seed gives the same sequence of sheets in every run, so only the worker's timing
    // varies. Starting from 7, the first step gives 3429651764; shifted right by 8 that is
    // 13397077, and modulo 12 it picks "st1". The shift discards the low bits, which repeat
    // quickly in this kind of generator.
    unsigned seed = 7;
    for (int round = 0; round < 40; ++round) {
        // Five requests per frame against at most one upload keep the queue under pressure. With
        // 200 requests over 12 sheets, many hit a sheet that is loading or loaded.
        for (int k = 0; k < 5; ++k) {
            seed = seed * 1103515245u + 12345u;
            request("st" + std::to_string((seed >> 8) % kSheets));
        }
        CCDirector::sharedDirector()->stepFrames(1);
        // Rounds 0, 7, 14, 21, 28 and 35 remove a sheet, which may be loaded, still in flight or
        // never requested. A removed sheet can be requested again, so the loop also covers
        // reloading.
        if (round % 7 == 0) {
            seed = seed * 1103515245u + 12345u;
            cache->removeTextureForKey(pngOf("st" + std::to_string((seed >> 8) % kSheets)).c_str());
        }
    }
    // Every request in flight finishes within a bounded number of frames.
    ASSERT_TRUE(stepUntil([&] { return cache->imageCountToLoad() == 0; }, 400));
    // Once the list is empty the tick must be gone too, whatever mix of duplicates and removals
    // came before.
    EXPECT_FALSE(tickScheduled());
}

TEST_F(ResTextureCacheTest, PurgeWithWorkQueuedReleasesEveryRequester) {
    for (int i = 0; i < 6; ++i) writeSheet("q" + std::to_string(i), "x", {200 + i});
    for (int i = 0; i < 6; ++i) request("q" + std::to_string(i));
    // No frame is stepped after the requests, so none can have been delivered yet. The purge gives
    // back the references without calling the target, and TearDown purges once more, so the call
    // has to stand being repeated.
    ResTextureCache::purgeShared();  // joins the worker; TearDown checks the target's count
    EXPECT_TRUE(target->names.empty());
}
