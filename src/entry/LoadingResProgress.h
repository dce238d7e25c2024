// The progress view of the second package's download: a title, the size line, the progress line
// and a bar whose fill grows from the left. Read from the "LoadingResProgress" layout.
#pragma once
#include <string>

#include "ext/CCStandardLoaders.h"
#include "gfx/CCSprite.h"
#include "ui/ccb/CcbObject.h"

namespace cocos2d {
class CCLabelTTF;
}

class LoadingResProgress : public ccbClass<LoadingResProgress, cocos2d::CCSprite> {
public:
    static constexpr const char* kClassName = "LoadingResProgress";
    static constexpr const char* kFolder = "ccb/ccb";
    static constexpr const char* kFillFrame = "loading_jindu_line.png";
    // A sliver of fill shows before the first progress arrives.
    static constexpr float kStartFraction = 0.01f;

    void setProgress(float fraction);
    void setProgressTips(const std::string& text);
    void setAllDataSizeTips(const std::string& text);
    void hideTips();

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;

    cocos2d::CCLabelTTF* getDownloadTips() const { return m_downloadTips; }
    cocos2d::CCLabelTTF* getTitleTips() const { return m_titleTips; }
    cocos2d::CCLabelTTF* getAllDataSize() const { return m_allDataSize; }
    cocos2d::CCNode* getDownloadBar() const { return m_downloadBar; }
    cocos2d::CCSprite* getFill() const { return m_fill; }
    float getFullScale() const { return m_fullScale; }

private:
    cocos2d::CCLabelTTF* m_downloadTips = nullptr;
    cocos2d::CCLabelTTF* m_titleTips = nullptr;
    cocos2d::CCLabelTTF* m_allDataSize = nullptr;
    cocos2d::CCNode* m_downloadBar = nullptr;
    cocos2d::CCSprite* m_fill = nullptr;
    float m_fullScale = 1.f;
};

class LoadingResProgressLoader
    : public ccbClassLoader<LoadingResProgress, LoadingResProgressLoader, cocos2d::extension::CCSpriteLoader> {};
