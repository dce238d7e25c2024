// The slayer order shown when the server asks for it: the order's picture and number and a big
// seal; pressing the seal spins it away and uses the order.
#pragma once
#include <cstdint>

#include "gfx/CCSprite.h"
#include "ui/UIHandle.h"

class SlayerOrder : public cocos2d::CCSprite, public UIHandleTouchDelegate {
public:
    static constexpr int kTag = 10029;
    static constexpr int kPartTag = 12306;
    static constexpr const char* kSheet = "slayerOrder";
    static constexpr const char* kBackground = "chumoling_bg.png";
    static constexpr const char* kSeal = "chumoling_button.png";
    static constexpr const char* kClose = "close_window.png";
    static constexpr float kSealSpin = 0.25f;

    ~SlayerOrder() override;
    // Null when the background frame cannot be set.
    static SlayerOrder* createWithIID(int64_t itemId, int number);
    // The reaction to the server's request: one panel at a time, at the screen centre.
    static void openForServer(int64_t itemId, int number);
    void init_id_and_number(int64_t itemId, int number);
    // Removes the panel and uses the order.
    void close();
    void closeWithoutUse(cocos2d::CCObject* sender);

    void onEnter() override;
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchMoved(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchEnded(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

    int64_t getItemId() const { return m_itemId; }
    cocos2d::CCSprite* getSeal() const { return m_seal; }

private:
    SlayerOrder();
    bool onSeal(cocos2d::CCTouch* touch) const;
    void removePanel();

    int64_t m_itemId = 0;
    cocos2d::CCSprite* m_seal = nullptr;
    bool m_sheetLoaded = false;
};
