// One recharge card of the goods grid: amount, bonus or description, price, corner mark, the
// double-gift sign and the recommended ribbon. While on screen it drops its double sign when the
// server says the double gift of its price is used up ("rechargeItemChange").
#pragma once
#include <cstdint>

#include "cocos2d.h"
#include "net/messages/RechargeVipMessages.h"
#include "ui/widgets/UDPageCell.h"

class recharge_item_cell : public UDPageCell {
public:
    static constexpr float kWidth = 190.f;
    static constexpr float kHeight = 176.f;
    static constexpr float kPriceWidth = 65.f;
    static constexpr const char* kBackground = "recharge_item_bgd.png";
    static constexpr const char* kBackgroundSelected = "recharge_item_bgd_select.png";
    static constexpr const char* kItemChange = "rechargeItemChange";

    static recharge_item_cell* create(RechargeItem* item, int index);
    bool init(RechargeItem* item, int index);

    void onEnter() override;
    void onExit() override;
    void itemChangeNotify(cocos2d::CCObject* object);

    cocos2d::CCSprite* getBgd() const { return m_bgd; }
    // Swaps the background picture; a missing frame keeps the old one.
    void setBgd(const char* frameName);
    cocos2d::CCSprite* getDoubleSign() const { return m_doubleSign; }
    cocos2d::CCNode* getPriceLabel() const { return m_priceLabel; }
    cocos2d::CCNode* getDescLabel() const { return m_descLabel; }
    cocos2d::CCNode* getBonusLabel() const { return m_bonusLabel; }
    cocos2d::CCSprite* getRibbon() const { return m_ribbon; }
    cocos2d::CCSprite* getCornerMark() const { return m_cornerMark; }
    int getPrice() const { return m_price; }

private:
    cocos2d::CCSprite* m_bgd = nullptr;
    cocos2d::CCSprite* m_doubleSign = nullptr;
    cocos2d::CCSprite* m_ribbon = nullptr;
    cocos2d::CCSprite* m_cornerMark = nullptr;
    cocos2d::CCNode* m_priceLabel = nullptr;
    cocos2d::CCNode* m_descLabel = nullptr;
    cocos2d::CCNode* m_bonusLabel = nullptr;
    int m_price = 0;
};
