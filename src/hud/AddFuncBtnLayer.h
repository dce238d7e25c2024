// The full-screen announcement of a newly opened main-menu function: a dimmed screen with a
// turning halo, the function's icon in a frame, a caption revealed from left to right and a
// title. The first touch closes it and lets the main menu fly the icon into its row.
#pragma once
#include "app/Singleton.h"
#include "core/CCLayer.h"

namespace cocos2d {
class CCSprite;
}
class UDCutNode;

class AddFuncBtnLayerDelegate {
public:
    virtual ~AddFuncBtnLayerDelegate() = default;
    virtual void AddFuncBtnLayerClosed(int viewType) = 0;
};

class AddFuncBtnLayer : public cocos2d::CCLayerColor, public once_singleton<AddFuncBtnLayer> {
public:
    static constexpr unsigned char kDimOpacity = 130;
    static constexpr float kRevealStepSeconds = 0.1f;
    static constexpr int kRevealSteps = 6;
    static constexpr float kAppearSeconds = 0.8f;
    static constexpr float kElasticPeriod = 0.8f;
    static constexpr int kTouchPriority = -130;
    static constexpr const char* kTitleString = "newFucLabel";

    AddFuncBtnLayer();
    ~AddFuncBtnLayer() override = default;
    static AddFuncBtnLayer* create(cocos2d::CCSprite* icon, int viewType, float scale);
    // The width of the caption shown after a reveal step (0 to 5).
    static float revealWidth(int step);

    bool initWith(cocos2d::CCSprite* icon, int viewType, float scale);
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;

    AddFuncBtnLayerDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(AddFuncBtnLayerDelegate* delegate) { m_delegate = delegate; }
    int getViewType() const { return m_viewType; }
    UDCutNode* getCaptionClip() const { return m_clip; }

private:
    void revealStep();

    int m_viewType = -1;
    int m_revealStep = 0;
    AddFuncBtnLayerDelegate* m_delegate = nullptr;  // not retained: the main menu page
    UDCutNode* m_clip = nullptr;                    // a descendant
};
