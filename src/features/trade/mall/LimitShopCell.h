// One mall offer in the offer grids: the item, its old and new price, and either the sold count
// (offers limited in quantity) or the time left with a live countdown (offers limited in time).
#pragma once
#include <cstdint>
#include <string>

#include "ui/widgets/UDPageCell.h"

struct ActivityComodity;
class BagItemCell;

namespace cocos2d {
class CCLabelBMFont;
class CCLabelTTF;
class CCSprite;
}  // namespace cocos2d

class LimitShopCell : public UDPageCell {
public:
    enum ListKind : int8_t { kQuantityOffers = 0, kTimedOffers = 1 };

    static constexpr float kWidth = 270;
    static constexpr float kHeight = 130;
    static constexpr int32_t kDaySeconds = 86400;
    static constexpr int32_t kWarnSeconds = 300;
    static constexpr const char* kQuantityBackground = "panel_box_04.png";
    static constexpr const char* kTimedBackground = "panel_box_02.png";
    static constexpr const char* kQuantityBadge = "sign_shangcheng_xiangou.png";
    static constexpr const char* kTimedBadge = "sign_shangcheng_xianshi.png";

    static LimitShopCell* create(const ActivityComodity& offer, int8_t listKind);

    // hh:mm:ss with two digits each; "--:--:--" for no time left.
    static std::string convertTimeToStr(int32_t seconds);
    // The time-left text: the clock form under a day, else whole days plus the "day" text.
    static std::string timeLeftText(int32_t seconds);

    void timeCallFunc();

    int8_t getListKind() const { return m_listKind; }
    int32_t getSecondsLeft() const { return m_secondsLeft; }
    BagItemCell* getItemCell() const { return m_itemCell; }
    cocos2d::CCLabelTTF* getNameLabel() const { return m_nameLabel; }
    cocos2d::CCLabelBMFont* getOldPriceLabel() const { return m_oldPrice; }
    cocos2d::CCLabelBMFont* getCurPriceLabel() const { return m_curPrice; }
    cocos2d::CCSprite* getCurrencyIcon() const { return m_currencyIcon; }
    // The sold count or the time left.
    cocos2d::CCLabelTTF* getInfoLabel() const { return m_infoLabel; }
    cocos2d::CCSprite* getBadge() const { return m_badge; }
    cocos2d::CCSprite* getTimedBadge() const { return m_timedBadge; }

private:
    bool init(const ActivityComodity& offer, int8_t listKind);
    void showTimeLeft();

    int8_t m_listKind = kQuantityOffers;
    int32_t m_secondsLeft = 0;
    BagItemCell* m_itemCell = nullptr;
    cocos2d::CCLabelTTF* m_nameLabel = nullptr;
    cocos2d::CCLabelBMFont* m_oldPrice = nullptr;
    cocos2d::CCLabelBMFont* m_curPrice = nullptr;
    cocos2d::CCSprite* m_currencyIcon = nullptr;
    cocos2d::CCLabelTTF* m_infoLabel = nullptr;
    cocos2d::CCSprite* m_badge = nullptr;
    cocos2d::CCSprite* m_timedBadge = nullptr;
};
