// The auto-feed settings: one record for the whole process, filled from the server's answer, and a
// small dialog over the pet window that edits it (feed for health on or off, health first, and the
// health threshold in percent) and sends it back.
#pragma once
#include <cstdint>

#include "ext/CCStandardLoaders.h"
#include "gfx/CCSprite.h"
#include "ui/UIHandle.h"
#include "ui/ccb/CcbObject.h"

class StrokeLabel;
class UDButton;
class UDSelectBox;
class UDSlider;

struct PetFeedOption {
    bool autoHp = false;
    int32_t hpPriority = 0;
    bool carried = false;  // the server's first flag; sent back as it came
    int32_t hpPercent = 50;
};

class PetFeed : public ccbClass<PetFeed, cocos2d::CCSprite>, public UIHandleTouchDelegate {
public:
    static constexpr const char* kClassName = "PetFeed";
    static constexpr const char* kFolder = "ccb/pet/";
    static constexpr const char* kTipFrame = "ctrl_slider_progress_tip.png";
    static constexpr int kSliderTag = 1;
    static constexpr float kMinAllowed = 10;
    static constexpr float kMaxAllowed = 90;

    static inline PetFeedOption feedOption;
    // The open dialog, or null.
    static inline PetFeed* m_instance = nullptr;

    PetFeed();
    ~PetFeed() override;

    static void initFeedOption(const PetFeedOption& option) { feedOption = option; }
    // The record from PET_AUTOFEED_SETTING_RES's four fields.
    static void initFeedOption(int8_t carried, int8_t autoHp, int32_t percent, int8_t priority);
    void initWithOption(const PetFeedOption& option);
    void initHpSlider(float percent);
    void createSliderViewSprite(float percent);
    void setHpPercent(int percent);
    void sliderValueChanging(UDSlider* slider);
    void saveFeedOption(cocos2d::CCObject* sender);
    void closeMe(cocos2d::CCObject* sender);

    UDSelectBox* getAuto_HP() const { return m_autoHp; }
    void setAuto_HP(UDSelectBox* box) { m_autoHp = box; }
    UDSelectBox* getHP_Priority() const { return m_hpPriority; }
    void setHP_Priority(UDSelectBox* box) { m_hpPriority = box; }
    UDSlider* getHP_slider() const { return m_slider; }
    void setHP_slider(UDSlider* slider) { m_slider = slider; }
    StrokeLabel* getPercentLabel() const { return m_percent; }
    UDButton* getCloseBtn() const { return m_close; }
    UDButton* getOkBtn() const { return m_ok; }

    void onExit() override;
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;

private:
    UDSelectBox* m_autoHp = nullptr;
    UDSelectBox* m_hpPriority = nullptr;
    UDSlider* m_slider = nullptr;
    UDButton* m_close = nullptr;
    UDButton* m_ok = nullptr;
    StrokeLabel* m_percent = nullptr;
};

class PetFeedLoader : public ccbClassLoader<PetFeed, PetFeedLoader, cocos2d::extension::CCSpriteLoader> {};
