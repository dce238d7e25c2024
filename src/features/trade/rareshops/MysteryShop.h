// A mystery shop: an NPC shop whose goods the server rerolls several times a day. It shows the
// NPC's portrait, the free bag cells, the hero's holding of the shop currency and a countdown to
// the next reroll; at the end of the countdown, or on the refresh button, it asks for a refresh.
// Its goods are dropped when it closes, so the next visit fetches the current ones.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "app/Singleton.h"
#include "core/CCTouchDelegateProtocol.h"
#include "features/trade/npcshop/ShopBox.h"
#include "gfx/CCSprite.h"
#include "ui/ccb/CcbObject.h"

namespace cocos2d {
class CCLabelBMFont;
class CCLabelTTF;
}  // namespace cocos2d

class MysteryShop : public ccbClass<MysteryShop, cocos2d::CCSprite>,
                    public once_singleton<MysteryShop>,
                    public ShopBoxProtocol,
                    public cocos2d::CCTargetedTouchDelegate {
public:
    static constexpr const char* kClassName = "MysteryShop";
    static constexpr const char* kFolder = "ccb/shop";
    static constexpr const char* kPortrait = "icon/head/half_npc_11.pvr.ccz";
    static constexpr uint8_t kColumns = 2;
    static constexpr float kTableHeight = 400;
    static constexpr float kTableX = 308;
    static constexpr float kTableY = 70;
    static constexpr float kTipX = 578;
    static constexpr int64_t kDayMs = 86400000;

    // The local time of day in seconds; the device's clock unless a test sets another.
    using TimeOfDay = std::function<int()>;
    static void setTimeOfDaySource(TimeOfDay source);

    ~MysteryShop() override;
    static void registerLoader();
    // Reads the layout; null when it cannot be read.
    static MysteryShop* createFromLayout();

    void initSelf(int32_t shopId, const std::string& shopName);
    void updateGoods();
    void close();
    void onExitMysteryShop();
    void countTimeDif();
    void updateTimer(float dt);
    void shopChanged(cocos2d::CCObject* object);
    void bagChanged(cocos2d::CCObject* object);
    void propertyChanged(cocos2d::CCObject* object);
    void shopCellSelected(ShopBox* box, ShopCell* cell) override;

    // Seconds from a time of day (milliseconds, any value: it is taken into the day) to the next
    // of `rate` evenly spread refresh points; 0 when the rate is 0.
    static int32_t secondsToRefresh(uint8_t rate, int64_t nowMs);

    int32_t getShopId() const { return m_shopId; }
    int32_t getSecondsLeft() const { return m_seconds; }
    bool isCounting();
    ShopBox* getShopBox() const { return m_shopBox; }
    cocos2d::CCLabelBMFont* getShopTitle() const { return m_title; }
    cocos2d::CCLabelTTF* getFreeGridNum() const { return m_freeGrid; }
    cocos2d::CCSprite* getMoneyIcon() const { return m_moneyIcon; }
    // A sensitive label in the game's layout, written as a text; any bitmap label binds.
    cocos2d::CCLabelBMFont* getMoneyNum() const { return m_moneyNum; }
    cocos2d::CCLabelTTF* getHourLabel() const { return m_hour; }
    cocos2d::CCLabelTTF* getMinLabel() const { return m_min; }
    cocos2d::CCLabelTTF* getSecLabel() const { return m_sec; }

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

private:
    void showBagAndMoney();

    int32_t m_shopId = 0;
    int32_t m_seconds = 0;
    bool m_observing = false;
    bool m_entered = false;
    ShopBox* m_shopBox = nullptr;
    cocos2d::CCNode* m_profilePos = nullptr;
    cocos2d::CCLabelBMFont* m_title = nullptr;
    cocos2d::CCLabelTTF* m_freeGrid = nullptr;
    cocos2d::CCSprite* m_moneyIcon = nullptr;
    cocos2d::CCLabelBMFont* m_moneyNum = nullptr;
    UDButton* m_updateGoods = nullptr;
    UDButton* m_close = nullptr;
    cocos2d::CCLabelTTF* m_hour = nullptr;
    cocos2d::CCLabelTTF* m_min = nullptr;
    cocos2d::CCLabelTTF* m_sec = nullptr;
};

class MysteryShopLoader : public ccbClassLoader<MysteryShop, MysteryShopLoader, cocos2d::extension::CCSpriteLoader> {};
