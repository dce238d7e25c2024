// A small player of layout animations: MovieLayer plays the fragments of one animated layout one
// after the other, each a MovieFragmentLayer. A fragment's timeline names its moments: the end of
// its sequence "shake_1" shakes the first fragment, "shake_2" is only logged, and "frag_end"
// hands the fragment back to its delegate.
#pragma once
#include <string>

#include "core/CCLayer.h"
#include "ext/CCBAnimationManager.h"
#include "ext/CCStandardLoaders.h"
#include "ui/ccb/CcbObject.h"

class MovieFragmentDelegate {
public:
    virtual ~MovieFragmentDelegate() = default;
    virtual void onFragmentPlayOver(int index) = 0;
};

class MovieFragmentLayer : public ccbClass<MovieFragmentLayer, cocos2d::CCLayer>,
                           public CCBAnimationManagerAssigner,
                           public cocos2d::extension::CCBAnimationManagerDelegate {
public:
    static constexpr const char* kClassName = "MovieFragmentLayer";
    static constexpr float kShakeSeconds = 1;
    static constexpr float kShakeStrength = 10;

    // The fragment of a layout file (a whole ".ccbi" path); null for an empty name or a file that
    // cannot be read.
    static MovieFragmentLayer* createWithName(const std::string& fileName);

    MovieFragmentDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(MovieFragmentDelegate* delegate) { m_delegate = delegate; }
    int getMovieIndex() const { return m_movieIndex; }
    void setMovieIndex(int index) { m_movieIndex = index; }

    void completedAnimationSequenceNamed(const char* name) override;
    void onExit() override;

private:
    MovieFragmentDelegate* m_delegate = nullptr;  // not retained: the player holds the fragment
    int m_movieIndex = 0;
};

class MovieFragmentLayerLoader
    : public ccbClassLoader<MovieFragmentLayer, MovieFragmentLayerLoader, cocos2d::extension::CCLayerLoader> {};

class MovieLayer : public cocos2d::CCLayer, public MovieFragmentDelegate {
public:
    static constexpr const char* kFragmentFile = "effectRes/effectFile/testAni.ccbi";
    static constexpr int kFragmentCount = 2;

    static MovieLayer* create();

    void playMovie();
    void onFragmentPlayOver(int index) override;
    void onExit() override;

    MovieFragmentLayer* getFragment() const { return m_fragment; }
    int getFragmentCount() const { return m_count; }

private:
    MovieFragmentLayer* m_fragment = nullptr;  // a child while it plays
    int m_count = 0;
};
