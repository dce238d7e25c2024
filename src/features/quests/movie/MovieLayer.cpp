/*
 * Plays layout fragments in sequence and reacts to the named ends of their timelines. playMovie
 * adds a fragment carrying the current count as its index; its "frag_end" reaches
 * onFragmentPlayOver, which drops it and either starts the next or removes the whole layer.
 */
#include "features/quests/movie/MovieLayer.h"

#include "features/quests/movie/MovieShake.h"

USING_NS_CC;

MovieFragmentLayer* MovieFragmentLayer::createWithName(const std::string& fileName) {
    if (fileName.empty()) return nullptr;
    auto* library = cocos2d::extension::CCNodeLoaderLibrary::sharedCCNodeLoaderLibrary();
    // The loader library is shared, so the class is registered only if an earlier fragment has not
    // done so.
    if (!library->getCCNodeLoader(kClassName)) registerLayoutClass<MovieFragmentLayerLoader>(kClassName);
    MovieFragmentLayer* fragment = createFile(kClassName, fileName.c_str());
    if (!fragment) CCLog("MovieFragmentLayer: %s cannot be read", fileName.c_str());
    return fragment;
}

void MovieFragmentLayer::completedAnimationSequenceNamed(const char* rawName) {
    const std::string name = rawName ? rawName : "";
    if (name == "shake_1") {
        if (m_movieIndex == 0) runAction(MovieShake::create(kShakeSeconds, kShakeStrength));
    } else if (name == "shake_2") {
        CCLog("shake_2_CallFunc");
    } else if (name == "frag_end") {
        CCLog("endCallFunc");
        // The delegate may remove us.
        retain();
        if (m_delegate) m_delegate->onFragmentPlayOver(m_movieIndex);
        release();
    }
}

void MovieFragmentLayer::onExit() {
    if (m_pAnimationManager) m_pAnimationManager->stopAnimations();
    CCLayer::onExit();
}

MovieLayer* MovieLayer::create() {
    auto* layer = new MovieLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

void MovieLayer::playMovie() {
    MovieFragmentLayer* fragment = MovieFragmentLayer::createWithName(kFragmentFile);
    if (!fragment) return;
    fragment->setMovieIndex(m_count);
    fragment->setDelegate(this);
    m_fragment = fragment;
    addChild(fragment);
}

void MovieLayer::onFragmentPlayOver(int) {
    CCLog("onFragmentPlayOver");
    if (m_fragment) {
        // The finished fragment is still inside its callback here and lives on through its own
        // retain.
        m_fragment->setDelegate(nullptr);
        m_fragment->removeFromParentAndCleanup(true);
        m_fragment = nullptr;
    }
    ++m_count;
    // With kFragmentCount at 2, the first end makes the count 1 and plays again; the second makes
    // it 2 and ends.
    if (m_count >= kFragmentCount) {
        // This may free the layer, so no member is used after it.
        removeFromParentAndCleanup(true);
        CCLog("Movie play over!!");
        return;
    }
    playMovie();
}

void MovieLayer::onExit() {
    // The fragment's pointer to this layer is not retained, so it is cut before the layer can go
    // away.
    if (m_fragment) m_fragment->setDelegate(nullptr);
    CCLayer::onExit();
}
