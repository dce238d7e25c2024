// The main HUD page. So far only what the window root and the game scene need: the page that
// exists, which it hides under modal windows and shows again; the joystick it keeps across scene
// loads; the start image after a countdown. Its layout and contents come with the HUD itself.
#pragma once
#include "app/Singleton.h"
#include "core/CCActionInstant.h"
#include "core/CCActionInterval.h"
#include "core/CCDirector.h"
#include "core/CCLayer.h"
#include "gfx/CCSprite.h"
#include "ui/UIHandle.h"
#include "ui/widgets/UDTabBar.h"

class MainUIPage : public cocos2d::CCLayer, public UDTabBarDelegate, public once_singleton<MainUIPage> {
public:
    // What the tab bar the page delegates for shows: 1 VIP, 2 money exchange.
    static constexpr int kViewTypeVip = 1;
    static constexpr int kViewTypeMoneyExchange = 2;
    static constexpr int kVipTag = 33;
    static constexpr int kMoneyExchangeTag = 37;
    static constexpr const char* kStartImageFrame = "count_down_start.png";
    static constexpr int kStartImageTag = 50;
    static constexpr float kStartImageTime = 0.5f;

    CREATE_FUNC(MainUIPage)
    ~MainUIPage() override { CC_SAFE_RELEASE(m_stick); }
    // The page when one has been made; never builds one (an entry screen has no HUD).
    static MainUIPage* existing() { return once_singleton<MainUIPage>::singleton; }

    // The joystick, null before the first scene load. Kept (retained) and shown on the page.
    cocos2d::CCNode* getStick() const { return m_stick; }
    void setStick(cocos2d::CCNode* stick) {
        if (stick == m_stick) return;
        CC_SAFE_RETAIN(stick);
        if (m_stick) {
            m_stick->removeFromParentAndCleanup(true);
            m_stick->release();
        }
        m_stick = stick;
        if (stick) addChild(stick);
    }

    // The start image over the windows, near the upper middle, for half a second.
    void addStartImg() {
        cocos2d::CCSprite* image = cocos2d::CCSprite::createWithSpriteFrameName(kStartImageFrame);
        if (!image) return;
        const cocos2d::CCSize win = cocos2d::CCDirector::sharedDirector()->getWinSize();
        image->setPosition(cocos2d::CCPoint(win.width / 2, win.height * 0.7f));
        image->runAction(cocos2d::CCSequence::createWithTwoActions(cocos2d::CCDelayTime::create(kStartImageTime),
                                                                   cocos2d::CCRemoveSelf::create()));
        UIHandle* root = UIHandle::Instance();
        root->removeChildByTag(kStartImageTag);
        root->addChild(image, kStartImageTag);
    }

    // The node at the page's upper right that holds the server-driven function buttons.
    cocos2d::CCNode* getRightUpNode() {
        if (!m_rightUpNode) {
            m_rightUpNode = cocos2d::CCNode::create();
            const cocos2d::CCSize win = cocos2d::CCDirector::sharedDirector()->getWinSize();
            m_rightUpNode->setPosition(cocos2d::CCPoint(win.width, win.height));
            addChild(m_rightUpNode);
        }
        return m_rightUpNode;
    }

    // The map's PvP mode (the map allows flying); the page's switch shows it.
    void updatePVPMode(bool pvp) { m_pvpMode = pvp; }
    bool getPVPMode() const { return m_pvpMode; }
    // Whether the daily-activity and game-notice popups open on this world entry; the welcome
    // panel of a new player suppresses them.
    static inline bool _showDailyActiveView = true;
    static inline bool _showGameNoticeView = true;

    // The store button: the mall, shaded, under its tag.
    void button_store(cocos2d::CCObject* sender = nullptr);
    // The VIP window: its tab bar with shading, under its tag.
    void button_vip(cocos2d::CCObject* sender = nullptr);
    int getCurViewType() const { return m_curViewType; }
    void setCurViewType(int type) { m_curViewType = type; }
    // The view of the tab bar's tab for the current view type; null for a view not built yet.
    cocos2d::CCNode* tabBarSelectAtIndex(UDTabBar* bar, int index) override;

private:
    cocos2d::CCNode* m_stick = nullptr;
    int m_curViewType = 0;
    bool m_pvpMode = false;
    cocos2d::CCNode* m_rightUpNode = nullptr;  // a child of the page
};
