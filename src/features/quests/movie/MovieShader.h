// The dark overlay of a running cut-scene: it covers the screen, takes every touch that the skip
// button and a story dialogue leave, and shows the subtitles of the script's black screens.
#pragma once
#include <string>
#include <vector>

#include "core/CCLayer.h"

namespace cocos2d {
class CCArray;
}

class MovieShader : public cocos2d::CCLayerColor {
public:
    static constexpr int kTouchPriority = -147;
    static constexpr unsigned char kDarkOpacity = 180;
    static constexpr float kDarkenSeconds = 0.5f;
    static constexpr float kLabelFadeInSeconds = 1;
    static constexpr float kLabelPauseSeconds = 0.5f;
    static constexpr float kFadeOutSeconds = 0.5f;
    static constexpr float kLineGap = 10;
    static constexpr const char* kFont = "Arial";
    static constexpr int kFontSize = 24;

    static MovieShader* create();
    ~MovieShader() override;
    bool init() override;

    // The subtitles: the screen darkens, the texts fade in one after the other, then everything
    // fades and the cut-scene player hears that they are done. No text: done at once.
    void addSubtitles(const std::vector<std::string>& texts);
    void showNextLabel(cocos2d::CCNode* label);
    void willFadeOut();
    void showTitlesEnd(cocos2d::CCNode* node, void* container);

    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override { return true; }

    // The subtitle labels shown now, first text first (empty between black screens).
    cocos2d::CCArray* getLabels() const { return m_labels; }
    cocos2d::CCNode* getContainer() const { return m_container; }

private:
    cocos2d::CCArray* m_labels = nullptr;  // retained
    cocos2d::CCNode* m_container = nullptr;
};
