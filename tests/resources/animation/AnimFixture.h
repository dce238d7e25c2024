// Animation tests over the sample resources: frames can be put into the game's frame cache
// directly (on a texture without GL), or loaded through the real loader.
#pragma once
#include "SampleWorld.h"
#include "TexFixture.h"
#include "core/CCDictionary.h"
#include "gfx/CCPlistReader.h"
#include "resources/GFileReader.h"

class AnimFixture : public TexFixture {
protected:
    void SetUp() override {
        TexFixture::SetUp();
        ASSERT_TRUE(animdata::writeSampleWorld(m_root.string()));
        ResManager::shared()->initAnimationImageConfigs();
        texture = new cocos2d::CCTexture2D();
    }
    void TearDown() override {
        CC_SAFE_RELEASE_NULL(texture);
        TexFixture::TearDown();
    }
    // Frames of the given sizes, added to the game's frame cache at once.
    void addFrames(const std::vector<animdata::SheetFrame>& frames) {
        std::string text = animdata::sheetPlist(frames, 2);
        cocos2d::CCDictionary* d = cocos2d::CCPlistReader::dictionaryWithData(text.data(), unsigned(text.size()));
        ASSERT_TRUE(d);
        ResFrameCache::shared()->addSpriteFramesWithDictionary(d, texture);
    }
    void loadData(const animdata::Bytes& bytes) {
        GFileReader* reader = new GFileReader();
        reader->loadFromMemory(bytes.data(), uint32_t(bytes.size()));
        CBAnimationManager::sharedCBAnimationMgr()->loadAnimationResource(*reader);
        reader->release();
    }
    void loadSampleData() {
        CBAnimationManager* m = CBAnimationManager::sharedCBAnimationMgr();
        for (const char* f : {"full/3.dat", "full/4.dat", "full/5.dat"}) m->loadAnimationResource(f);
    }

    cocos2d::CCTexture2D* texture = nullptr;
};
