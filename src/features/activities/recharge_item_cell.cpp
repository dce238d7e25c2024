/*
 * Builds a recharge card from one goods record and keeps its double-gift sign up to date. init
 * creates the child nodes once, from the background up, and stores the price as a number but not
 * the record. Between onEnter and onExit the card listens for kItemChange; when the price in it
 * matches, the sign is hidden and the flag in recharge_data_manager is lowered too, so a card
 * built later from that record starts without the sign.
 */
#include "features/activities/recharge_item_cell.h"

#include <string>

#include "app/GlobalUI.h"
#include "app/NumberText.h"
#include "app/Strings.h"
#include "features/activities/recharge_data_manager.h"

USING_NS_CC;

namespace {

constexpr ccColor3B kYellowText{255, 255, 77};

// Building a std::string from a null pointer is undefined, so a missing text becomes an empty one.
std::string text(const char* s) { return s ? s : ""; }

// The goods id as a number; digits past the 64-bit range are not read.
int64_t identifierOf(const std::string& id) {
    int64_t value = 0;
    for (char c : id) {
        // Reading stops at the first character that isn't a digit: "12ab" gives 12, and an empty
        // id gives 0.
        if (c < '0' || c > '9') break;
        // Tested before the multiplication, because signed overflow is undefined. With
        // 922337203685477580 read so far, a next digit of 7 still fits and gives INT64_MAX, while
        // an 8 ends the reading.
        if (value > (INT64_MAX - (c - '0')) / 10) break;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

recharge_item_cell* recharge_item_cell::create(RechargeItem* item, int index) {
    if (!item) return nullptr;
    auto* cell = new (std::nothrow) recharge_item_cell();
    if (cell && cell->init(item, index)) {
        cell->autorelease();
        return cell;
    }
    delete cell;
    return nullptr;
}

bool recharge_item_cell::init(RechargeItem* item, int index) {
    if (!item || !UDPageCell::init()) return false;
    m_price = leadingIntOf(item->text3);
    setIndex(index);
    setContentSize(CCSize(kWidth, kHeight));
    setClipToBound(false);  // the double sign hangs below the card

    m_bgd = CCSprite::createWithSpriteFrameName(kBackground);
    if (m_bgd) {
        m_bgd->setPosition(ccp(kWidth / 2, kHeight / 2));
        addChild(m_bgd);
    }
    setIdentifier(identifierOf(item->text1));

    // The mark's name comes from the server: only a plain name picks a frame.
    if (!item->text5.empty() && item->text5.find_first_of("/\\.") == std::string::npos) {
        std::string frame = "recharge_flag_" + item->text5 + ".png";
        // createWithSpriteFrameName asserts on an unknown frame in debug builds, so the cache is
        // asked first; a mark without a picture is left out.
        if (CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame.c_str())) {
            m_cornerMark = CCSprite::createWithSpriteFrameName(frame.c_str());
            if (m_cornerMark) {
                m_cornerMark->setPosition(ccp(97, 80));
                addChild(m_cornerMark);
            }
        }
    }

    CCLabelAtlas* digits = CCLabelAtlas::create(std::to_string(item->value1).c_str(), "font/num_charmap_blue.png", 14, 18, '0');
    CCSprite* unit = CCSprite::createWithSpriteFrameName("chongzhi_text_zi_blue.png");
    // Number and unit are centred as one group, so each is shifted by half the other's width.
    // Three digits are 42 wide; with a unit of 20 the number is centred at 85 (64 to 106) and the
    // unit at 116 (106 to 126), which puts the middle at 95. A missing node counts as 0.
    float digitsWidth = digits ? digits->getContentSize().width : 0.f;
    float unitWidth = unit ? unit->getContentSize().width : 0.f;
    if (digits) {
        digits->setAnchorPoint(ccp(0.5f, 0.5f));
        digits->setPosition(ccp(kWidth / 2 - unitWidth / 2, 145));
        addChild(digits);
    }
    if (unit) {
        unit->setAnchorPoint(ccp(0.5f, 0.5f));
        unit->setPosition(ccp(kWidth / 2 + digitsWidth / 2, 145));
        addChild(unit);
    }

    // The description wins: with value4 set, a bonus in value2 isn't shown.
    if (item->value4 != 0) {
        m_descLabel = CCLabelBMFont::create(ChangeStringToMultiLine(item->text4, 9).c_str(), "font/font_label.fnt");
        if (auto* label = static_cast<CCLabelBMFont*>(m_descLabel)) {
            label->setAlignment(kCCTextAlignmentCenter);
            label->setScale(0.7f);
            label->setPosition(ccp(kWidth / 2, 50));
            label->setColor(kYellowText);
            addChild(label);
        }
    } else if (item->value2 > 0) {
        std::string bonus = text(Strings::Instance()->strForKey("giveFree")) + std::to_string(item->value2) +
                            text(Strings::Instance()->strForKey("moneyType", "type_2"));
        m_bonusLabel = CCLabelBMFont::create(bonus.c_str(), "font/font_label.fnt");
        if (auto* label = static_cast<CCLabelBMFont*>(m_bonusLabel)) {
            label->setScale(0.8f);
            label->setPosition(ccp(kWidth / 2, 120));
            label->setColor(kYellowText);
            addChild(label);
        }
    }

    std::string price = item->text3 + text(Strings::Instance()->strForKey("recharge_unit_yuan"));
    CCLabelTTF* priceLabel = CCLabelTTF::create(price.c_str(), "Bold", 18);
    if (priceLabel) {
        AddStroke(priceLabel);
        float width = priceLabel->getContentSize().width;
        // Only the width is squeezed: a label 100 wide is scaled by 0.65, one within kPriceWidth
        // is left alone.
        if (width > kPriceWidth) priceLabel->setScaleX(kPriceWidth / width);
        priceLabel->setAnchorPoint(ccp(1, 0.5f));
        priceLabel->setPosition(ccp(kWidth - 10, 20));
        addChild(priceLabel);
        m_priceLabel = priceLabel;
    }

    int flag = item->value3;
    if (flag == 1 || flag == 3) {
        m_doubleSign = CCSprite::createWithSpriteFrameName("sign_duosong.png");
        if (m_doubleSign) {
            m_doubleSign->setAnchorPoint(ccp(0, 0));
            m_doubleSign->setPosition(ccp(0, -5));
            addChild(m_doubleSign);
        }
    }
    if (flag == 2 || flag == 3) {
        m_ribbon = CCSprite::createWithSpriteFrameName("recharge_item_tuijian.png");
        if (m_ribbon) {
            m_ribbon->setAnchorPoint(ccp(0, 1));
            m_ribbon->setPosition(ccp(0, kHeight));
            addChild(m_ribbon);
        }
    }
    return true;
}

void recharge_item_cell::onEnter() {
    UDPageCell::onEnter();
    // The center doesn't retain its observers, so the removal in onExit is needed before the card
    // can be destroyed.
    CCNotificationCenter::sharedNotificationCenter()->addObserver(
        this, callfuncO_selector(recharge_item_cell::itemChangeNotify), kItemChange, nullptr);
}

void recharge_item_cell::onExit() {
    CCNotificationCenter::sharedNotificationCenter()->removeObserver(this, kItemChange);
    UDPageCell::onExit();
}

void recharge_item_cell::itemChangeNotify(CCObject* object) {
    auto* value = dynamic_cast<CCInteger*>(object);
    // The visibility test also makes the handling happen once per card: a second notice would
    // otherwise turn the record's flag from 2 to 0 and take the ribbon with it.
    if (!value || !m_doubleSign || !m_doubleSign->isVisible() || value->getValue() != m_price) return;
    recharge_data_manager::Instance()->setDoubleSignhideByItemPrice(std::to_string(static_cast<long long>(m_price)));
    m_doubleSign->setVisible(false);
}

void recharge_item_cell::setBgd(const char* frameName) {
    CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName);
    if (m_bgd && frame) m_bgd->setDisplayFrame(frame);
}
