/*
 * Lays out one offer cell and, for timed offers, counts the remaining time down on its label. init
 * copies what it needs from the offer into labels and sprites and keeps no reference to it. The
 * list kind decides the background, the title and whether the info label holds a count or a time.
 * With less than a day left, init also starts a repeating one-second action that calls
 * timeCallFunc, which lowers m_secondsLeft and has showTimeLeft redraw the label.
 */
#include "features/trade/mall/LimitShopCell.h"

#include <cstdio>

#include "app/Strings.h"
#include "core/CCActionInstant.h"
#include "core/CCActionInterval.h"
#include "core/ccMacros.h"
#include "features/items/BagDataManager.h"
#include "features/items/BagItemCell.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCScale9Sprite.h"
#include "gfx/CCSprite.h"
#include "net/messages/ActivityMessages.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

constexpr const char* kFont = "Arial";
constexpr float kFontSize = 20;
constexpr float kZoomDelta = 0.05f;
constexpr const char* kTitleFont = "font/font_label_bluestroke.fnt";
constexpr const char* kDotLine = "dotline.png";
constexpr const char* kMoneyBox = "money_box.png";
constexpr const char* kCurrencyIcon = "icon_rmb.png";
const ccColor3B kStrokeColor = {0, 0, 0};
const ccColor3B kPriceColor = {255, 255, 0};
const ccColor3B kTimeColor = {0, 255, 0};
const ccColor3B kShortTimeColor = {255, 0, 0};

CCLabelTTF* strokedLabel(const std::string& text) {
    CCLabelTTF* label = CCLabelTTF::create(text.c_str(), kFont, kFontSize);
    if (label) label->enableStroke(kStrokeColor, 1);
    return label;
}

// Shrinks a node to a width, never enlarging it.
void fitWidth(CCNode* node, float width) {
    // The content size does not include the scale, so a repeated call gives the same result. A
    // label 200 wide fitted into 150 gets the scale 0.75.
    const float w = node->getContentSize().width;
    node->setScale(w > width && w > 0 ? width / w : 1.0f);
}

// Exactly 300 seconds is still green; red begins at 299.
const ccColor3B& timeColor(int32_t seconds) { return seconds >= 300 ? kTimeColor : kShortTimeColor; }

}  // namespace

LimitShopCell* LimitShopCell::create(const ActivityComodity& offer, int8_t listKind) {
    auto* cell = new LimitShopCell();
    if (!cell->init(offer, listKind)) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

std::string LimitShopCell::convertTimeToStr(int32_t seconds) {
    if (seconds <= 0) return "--:--:--";
    char text[32];
    // Hours are not wrapped into days, so 90000 seconds would read 25:00:00. As an ordinary case,
    // 3725 seconds gives 01:02:05.
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

std::string LimitShopCell::timeLeftText(int32_t seconds) {
    if (seconds < kDaySeconds) return convertTimeToStr(seconds);
    // One is added to the full days, so the day under way is counted: 100000 seconds shows as 2.
    return std::to_string(seconds / kDaySeconds + 1) + Strings::shared()->strForKey("day");
}

bool LimitShopCell::init(const ActivityComodity& offer, int8_t listKind) {
    if (!UDButton::init()) return false;
    // Any value other than kTimedOffers becomes kQuantityOffers, so m_listKind holds one of two
    // values and MallPage can pick its offer list by it.
    m_listKind = listKind == kTimedOffers ? kTimedOffers : kQuantityOffers;
    setContentSize(CCSize(kWidth, kHeight));
    setZoomWhenTouch(true);
    setZoomDelta(kZoomDelta);
    setShrinkDelta(kZoomDelta);

    CCScale9Sprite* background =
        CCScale9Sprite::createWithSpriteFrameName(m_listKind == kTimedOffers ? kTimedBackground : kQuantityBackground);
    // A missing background, badge or currency icon is tolerated; a missing item cell or one of the
    // labels tested below fails the whole cell.
    if (background) {
        background->setContentSize(CCSize(264, 94));
        background->setPosition(ccp(130, 80));
        addChild(background);
    }

    m_itemCell = BagItemCell::createArticle(offer.value2, true, -1, false);
    if (!m_itemCell) return false;
    m_itemCell->setPosition(ccp(50, 46));
    m_itemCell->setEnabled(false, false, false);
    addChild(m_itemCell, 1);
    // Depends on the offer and not on the list kind, so a timed cell can carry the count and
    // quantity badge too.
    if (offer.value9 != 0) {
        m_itemCell->setCount(offer.value8);
        if ((m_badge = CCSprite::createWithSpriteFrameName(kQuantityBadge))) {
            m_badge->setPosition(ccp(242, 77));
            addChild(m_badge, 2);
        }
    }

    m_nameLabel = strokedLabel(offer.text);
    CCLabelTTF* oldTitle = strokedLabel(Strings::shared()->strForKey("oldPrice"));
    CCLabelTTF* curTitle = strokedLabel(Strings::shared()->strForKey("curPrice"));
    m_oldPrice = CCLabelBMFont::create(std::to_string(offer.value6).c_str(), kNumberFont);
    m_curPrice = CCLabelBMFont::create(std::to_string(offer.value5).c_str(), kNumberFont);
    // The labels are autoreleased and not yet added, so returning here leaks nothing; create
    // deletes the cell.
    if (!m_nameLabel || !oldTitle || !curTitle || !m_oldPrice || !m_curPrice) return false;
    m_nameLabel->setColor(BagDataManager::getTypeColor(offer.value4));
    m_nameLabel->setAnchorPoint(ccp(0, 0.5f));
    m_nameLabel->setPosition(ccp(95, 70));
    // With the anchor at the left edge, shrinking keeps the name starting at x 95.
    fitWidth(m_nameLabel, 150);
    addChild(m_nameLabel, 1);
    oldTitle->setAnchorPoint(ccp(0, 0.5f));
    oldTitle->setPosition(ccp(95, 40));
    addChild(oldTitle, 1);
    curTitle->setAnchorPoint(ccp(0, 0.5f));
    curTitle->setPosition(ccp(95, 18));
    addChild(curTitle, 1);
    m_oldPrice->setAnchorPoint(ccp(0, 0.5f));
    m_oldPrice->setPosition(ccp(163, 40));
    // Must come before the strike-through is measured, as that uses the label's scale.
    fitWidth(m_oldPrice, 68);
    addChild(m_oldPrice, 1);
    m_curPrice->setColor(kPriceColor);
    m_curPrice->setAnchorPoint(ccp(0, 0.5f));
    m_curPrice->setPosition(ccp(163, 16));
    fitWidth(m_curPrice, 68);
    addChild(m_curPrice, 1);

    // The strike-through over the old price.
    if (CCScale9Sprite* line = CCScale9Sprite::createWithSpriteFrameName(kDotLine)) {
        // The line runs from the title's left edge to the price's scaled right edge. A price 100
        // wide is scaled to 68, so right is 163 + 68 = 231 and the line is 231 - 95 = 136 long.
        const float right = m_oldPrice->getPositionX() + m_oldPrice->getContentSize().width * m_oldPrice->getScaleX();
        line->setAnchorPoint(ccp(0, 0.5f));
        line->setPosition(oldTitle->getPosition());
        line->setContentSize(CCSize(right - oldTitle->getPositionX(), 2));
        addChild(line, 2);
    }
    if ((m_currencyIcon = CCSprite::createWithSpriteFrameName(kCurrencyIcon))) {
        m_currencyIcon->setPosition(ccp(243, 28));
        addChild(m_currencyIcon, 1);
    }

    CCSprite* box = CCSprite::createWithSpriteFrameName(kMoneyBox);
    // The box is the parent of the info label, so an empty sprite takes its place when the frame
    // is missing.
    if (!box) box = CCSprite::create();
    box->setPosition(ccp(184, 15));
    addChild(box, 1);
    const bool timed = m_listKind == kTimedOffers;
    if (CCLabelBMFont* title = CCLabelBMFont::create(Strings::shared()->strForKey(timed ? "lastTime" : "salesNum"), kTitleFont)) {
        title->setAnchorPoint(ccp(1, 0.5f));
        title->setPosition(ccp(110, 15));
        addChild(title, 1);
    }
    // A timed label starts empty and gets its text below, once the seconds are known.
    m_infoLabel = strokedLabel(timed ? std::string() : std::to_string(offer.value7));
    if (!m_infoLabel) return false;
    m_infoLabel->setPosition(ccp(box->getContentSize().width / 2, box->getContentSize().height / 2));
    box->addChild(m_infoLabel);

    if (timed) {
        m_secondsLeft = offer.extraValue;
        CCLog("_lastTime = %d", m_secondsLeft);
        // Over the quantity badge when the offer is limited both ways: the time is what runs out.
        if (m_secondsLeft >= 1 && (m_timedBadge = CCSprite::createWithSpriteFrameName(kTimedBadge))) {
            m_timedBadge->setPosition(ccp(242, 77));
            addChild(m_timedBadge, 3);
        }
        m_infoLabel->setString(timeLeftText(m_secondsLeft).c_str());
        m_infoLabel->setColor(timeColor(m_secondsLeft));
        // With a day or more left no countdown runs and the text stays as set. With none left the
        // dashes stay.
        if (m_secondsLeft >= 1 && m_secondsLeft < kDaySeconds) {
            CCFiniteTimeAction* step = CCSequence::createWithTwoActions(
                CCDelayTime::create(1), CCCallFunc::create(this, callfunc_selector(LimitShopCell::timeCallFunc)));
            // The first tick comes after one second. With 3 seconds left there are four ticks: 2,
            // 1, 0, and a last one that finds the count already at zero.
            m_infoLabel->runAction(CCRepeat::create(step, static_cast<unsigned>(m_secondsLeft) + 1));
        }
    }
    return true;
}

void LimitShopCell::timeCallFunc() {
    // Stopping at zero absorbs the extra tick, and the label then shows the dashes.
    if (m_secondsLeft > 0) --m_secondsLeft;
    showTimeLeft();
}

void LimitShopCell::showTimeLeft() {
    if (!m_infoLabel) return;
    m_infoLabel->setColor(timeColor(m_secondsLeft));
    // The clock form is enough here, because the countdown is started only for less than a day.
    m_infoLabel->setString(convertTimeToStr(m_secondsLeft).c_str());
}
