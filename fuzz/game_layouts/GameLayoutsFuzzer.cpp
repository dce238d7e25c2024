// Any bytes as a layout document read with the loaders the program's start-up registered: every
// class of the game's windows and widgets, their member bindings, custom properties and
// onNodeLoaded, then a frame on the stage (enter, visit, draw) and every timeline run to its end.
#include <cstddef>
#include <cstdint>
#include <string>

#include "LiveWorld.h"
#include "core/CCAutoreleasePool.h"
#include "core/CCDirector.h"
#include "core/CCScene.h"
#include "ext/CCBAnimationManager.h"
#include "ext/CCBReader.h"
#include "ext/CCNodeLoaderLibrary.h"
#include "ui/UIHandle.h"

USING_NS_CC;
USING_NS_CC_EXT;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    liveworld::launchProgram();
    auto* reader = new CCBReader(CCNodeLoaderLibrary::sharedCCNodeLoaderLibrary());
    CCNode* root = reader->readNodeGraphFromData(reinterpret_cast<const char*>(data), size, nullptr, "fuzz.ccbi");
    if (root) {
        root->retain();
        if (CCScene* scene = CCDirector::sharedDirector()->getRunningScene()) scene->addChild(root);
        liveworld::step(1);
        if (CCBAnimationManager* manager = reader->getAnimationManager()) {
            for (const std::string& name : manager->getSequenceNames()) {
                manager->runAnimationsForSequenceNamed(name.c_str());
                for (int i = 0; i < 4; ++i) manager->update(0.5f);
            }
        }
        root->removeFromParentAndCleanup(true);
        root->release();
    }
    reader->release();
    // What the classes opened or scheduled on the way goes with the frame after.
    UIHandle::Instance()->removeAllChildren();
    liveworld::step(1);
    CCBReader::clearLog();
    CCPoolManager::sharedPoolManager()->finalize();
    return 0;
}
