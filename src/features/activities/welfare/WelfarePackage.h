// One welfare package in the welfare strip: its icon on a day-card background, its title below,
// and the look of its state (0 claimable, 1 and 3 not now, 2 claimed).
#pragma once
#include "cocos2d.h"

struct Welfare;

class WelfarePackage : public cocos2d::CCSprite {
public:
    static constexpr const char* kBackground = "gift_bgd_curday.png";
    static constexpr const char* kClaimableBackground = "gift_bgd_othersday.png";
    static constexpr const char* kClaimedFrame = "gift_got.png";
    static constexpr const char* kDefaultIcon = "icon/item/415.pvr.ccz";
    static constexpr int kClaimedTag = 2;

    static WelfarePackage* create(Welfare* welfare);
    bool initWithWelfare(Welfare* welfare);

    Welfare* getWelfare() const { return m_welfare; }
    void setWelfare(Welfare* welfare) { m_welfare = welfare; }
    cocos2d::CCSprite* getIcon() const { return m_icon; }
    cocos2d::CCLabelTTF* getTitle() const { return m_title; }

    void setState(int state);

private:
    Welfare* m_welfare = nullptr;  // borrowed from the welfare store
    cocos2d::CCSprite* m_icon = nullptr;
    cocos2d::CCLabelTTF* m_title = nullptr;
};
