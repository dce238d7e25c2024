/*
 * Lets the player choose a count for one item, shows the resulting total and sends the matching
 * trade request. A setup method stores the operate type, the ids, the price source and the
 * maximum, and must run before the box enters the stage, because onEnter draws the maximum line.
 * The keypad result then changes m_count, and unitPriceNow supplies the price for the new total.
 * The button either sends at once or, for stall and player-shop purchases, hides the tip and waits
 * for the answer to an alert. Closing removes the parent tip and may destroy this box with it, so
 * the closing paths hold a reference of their own.
 */
#include "features/trade/goods/GoodsBuyOptBox.h"

#include <cstdio>
#include <string>

#include "app/Strings.h"
#include "core/CCDirector.h"
#include "core/CCTouchDispatcher.h"
#include "ext/CCControlButton.h"
#include "features/items/BagDataManager.h"
#include "features/trade/shop/shop_manager.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCSpriteFrame.h"
#include "gfx/CCSpriteFrameCache.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "net/messages/ActivityMessages.h"
#include "net/messages/ShopMessages.h"
#include "ui/AlertView.h"
#include "ui/UIHandle.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDFormatText.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr int8_t kStallBuyOption = 1;
constexpr int kMaximumTextSize = 20;
constexpr int kMaximumBaseSize = 18;

// A missing text becomes an empty string, since building a std::string from null is undefined.
const char* text(const char* key) {
    const char* value = Strings::shared()->strForKey(key);
    return value ? value : "";
}

std::string decimal(long long value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%lld", value);
    return buffer;
}

// When the cache has no such frame, the sprite keeps the picture it has.
void showFrame(CCSprite* sprite, const char* name) {
    if (!sprite) return;
    if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name)) sprite->setDisplayFrame(frame);
}

// Counts go out within the wire field; the box never lets more than its maximum through anyway.
int16_t asInt16(int32_t count) {
    // No lower bound is needed: m_count starts at 1 and keyboardCallback drops zero and negative
    // values. A count of 40000 goes out as 32767.
    return count > INT16_MAX ? INT16_MAX : static_cast<int16_t>(count);
}

// Clamps instead of wrapping: 3000000000 becomes 2147483647, where a plain cast would turn it into
// -1294967296.
int32_t asInt32(int64_t value) {
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(value);
}
}  // namespace

GoodsBuyOptBox::~GoodsBuyOptBox() {
    // A confirmation still queued must not call back into a box that is gone.
    if (AlertView* alerts = AlertView::existing()) alerts->removeMsgsForDelegateOrTarget(this);
}

GoodsBuyOptBox* GoodsBuyOptBox::createFromLayout() {
    registerLayoutClass<GoodsBuyOptBoxLoader>(kClassName);
    return createFile(kClassName, kFolder);
}

// The name must match the selector in the layout; other names get null.
SEL_CCControlHandler GoodsBuyOptBox::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName) {
    if (pTarget == this && std::string(pSelectorName) == "inputNumClicked") return cccontrol_selector(GoodsBuyOptBox::inputNumClicked);
    return nullptr;
}

bool GoodsBuyOptBox::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("_goodsNumLab", UDFormatText, m_goodsNumLab)
    CCB_MEMBER_ASSIGN("_inputNumLabel", CCLabelBMFont, m_inputNumLabel)
    CCB_MEMBER_ASSIGN("_totalPrice", CCLabelBMFont, m_totalPrice)
    if (pTarget == this && std::string(pMemberVariableName) == "_inputArea") {
        m_inputArea = dynamic_cast<CCControlButton*>(pNode);
        // Ahead of the tip, which swallows every touch on itself; set before the field registers.
        if (m_inputArea) m_inputArea->setTouchPriority(kTouchPriority);
        return m_inputArea != nullptr;
    }
    CCB_MEMBER_ASSIGN("_moneyIcon", CCSprite, m_moneyIcon)
    CCB_MEMBER_ASSIGN("_btnTitleTop", CCLabelBMFont, m_btnTitleTop)
    if (pTarget == this && std::string(pMemberVariableName) == "optBtn") {
        // Written out instead of using the macro because the button also gets its priority and
        // callback here. A node of another type leaves the member null and reports the name as not
        // assigned.
        m_optBtn = dynamic_cast<UDButton*>(pNode);
        if (m_optBtn) {
            m_optBtn->setTouchPriority(kTouchPriority);
            m_optBtn->registerCallFunc(this, callfunc_selector(GoodsBuyOptBox::optButtonClicked));
        }
        return m_optBtn != nullptr;
    }
    return false;
}

// Builds three coloured segments in a row: the label in ff0000, the number in 00ff00 and the unit
// in ff0000, all at size 20. A maximum of 99 puts "99" in the middle one.
std::string GoodsBuyOptBox::maximumMarkup(int32_t maximum) {
    if (maximum == 0) return "";
    const std::string size = decimal(kMaximumTextSize);
    return "<|t|ff0000|" + size + "|" + text(kMaxTextKey) + "><|t|00ff00|" + size + "|" + decimal(maximum) +
           "><|t|ff0000|" + size + "|" + text(kUnitKey) + ">";
}

void GoodsBuyOptBox::onEnter() {
    CCNode::onEnter();
    // The line is drawn from m_maximum at this moment; a maximum set later does not appear until
    // the box enters again.
    if (m_goodsNumLab) m_goodsNumLab->setText(maximumMarkup(m_maximum), false, kMaximumBaseSize);
}

void GoodsBuyOptBox::setCommodityAndShop(const GameCommodity* goods, int32_t shopId, int8_t useType, int16_t shopKind) {
    if (!goods) return;
    m_shopKind = shopKind;
    m_goods = *goods;
    m_shopId = shopId;
    m_operateType = useType;
    // A num of 5 limits the count to 5. Zero, a negative number or anything above 999 leaves
    // m_maximum as it was, which is 999 in a new box.
    if (goods->num >= 1 && goods->num <= kDefaultMaximum) m_maximum = goods->num;
    shop_manager::shared()->setCurrencyIcon(m_moneyIcon, static_cast<uint8_t>(goods->currencyType));
    showTotal(shop_manager::totalAmount(goods->realPrice, m_count));
}

// The maximum is taken as given. A 0 hides the maximum line and also switches off the clamp in
// keyboardCallback.
void GoodsBuyOptBox::setItemIdAndShop(int64_t itemId, int32_t shopId, int8_t useType, int32_t maximum) {
    m_itemId = itemId;
    m_shopId = shopId;
    m_operateType = useType;
    m_maximum = maximum;
    showFrame(m_moneyIcon, kCoinIcon);
    long long price = 0;
    // The price depends on the type and item id stored above, so they have to be set first. If no
    // price is found, the total stays untouched.
    if (unitPriceNow(price)) showTotal(shop_manager::totalAmount(m_count, price));
}

// The caller's unit price is what later recalculations use for the stall, player-shop and mall
// types; the others look their price up elsewhere. The name is kept for the confirmation text.
void GoodsBuyOptBox::initWithData(int64_t itemId, const std::string& name, int32_t shopId, int64_t unitPrice,
                                  int32_t maximum, const std::string& description, int8_t currency, int8_t operateType) {
    m_itemId = itemId;
    m_name = name;
    m_shopId = shopId;
    m_unitPrice = unitPrice;
    m_maximum = maximum;
    m_operateType = operateType;
    // A currency other than these three leaves the icon unchanged.
    if (currency == shop_manager::kCurrencyCoinBill) showFrame(m_moneyIcon, kBoundCoinIcon);
    else if (currency == shop_manager::kCurrencyCoin) showFrame(m_moneyIcon, kCoinIcon);
    else if (currency == shop_manager::kCurrencyBoundIngot) showFrame(m_moneyIcon, kBoundIngotIcon);
    showTotal(shop_manager::totalAmount(m_count, m_unitPrice));
}

void GoodsBuyOptBox::initWithActivityComodity(const ActivityComodity& offer, int8_t listKind) {
    m_operateType = kBuyMallOffer;
    m_unitPrice = offer.value5;  // the current price
    showTotal(shop_manager::totalAmount(m_unitPrice, m_count));
    // A nonzero list kind ignores the offer's own limit and allows up to 999.
    m_maximum = listKind != 0 ? kDefaultMaximum : offer.value8;  // the limit count
    m_listKind = listKind;
    m_itemId = offer.value1;
}

void GoodsBuyOptBox::setOptButtonTitle(const char* title) {
    if (title && m_btnTitleTop) m_btnTitleTop->setString(title);
}

// On false the price argument is left unwritten, so callers test the result before using it. The
// buy-back and sell price is looked up on each call and can fail once the item is no longer found.
bool GoodsBuyOptBox::unitPriceNow(long long& price) const {
    switch (m_operateType) {
    case kBuyGoods:
        if (!m_goods) return false;
        price = m_goods->realPrice;
        return true;
    case kBuyBack:
    case kSell: {
        // -1 is the initial value of m_itemId and means that no item was set.
        if (m_itemId == -1) return false;
        BagDataManager* bag = BagDataManager::shared();
        Item* item = bag->getItem(m_itemId);
        Article* article = item ? bag->getArticleById(item->articleId, false) : nullptr;
        if (!article) return false;
        price = article->getSellPrice();
        return true;
    }
    case kBuyFromStall:
    case kBuyFromPlayerShop:
    case kBuyMallOffer:
        price = m_unitPrice;
        return true;
    default:
        return false;
    }
}

void GoodsBuyOptBox::showTotal(long long total) {
    // Stored before the label check because the confirmation text needs the total even without a
    // label.
    m_total = total;
    if (!m_totalPrice) return;
    m_totalPrice->setString(shop_manager::amountText(total).c_str());
    m_totalPrice->setScaleX(1);
    const float width = m_totalPrice->getContentSize().width;
    // Long amounts are squeezed horizontally to fit: a width of 220 gives a scale of 110 / 220 =
    // 0.5, while a width of 80 stays at 1.
    m_totalPrice->setScaleX(width > kTotalWidth ? kTotalWidth / width : 1);
}

void GoodsBuyOptBox::inputNumClicked(CCObject* sender, CCControlEvent event) {
    UIHandle* root = UIHandle::Instance();
    if (root->getChildByTag(kKeypadTag)) return;
    NumberInputView* keypad = NumberInputView::createFromLayout();
    if (!keypad) return;
    keypad->setInputLimit(m_maximum, 0);
    keypad->setDefaultValue(0);
    keypad->setTarget(this, numberinput_selector(GoodsBuyOptBox::keyboardCallback));
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    // The keypad is a child of this box, so the window's center has to be converted into the box's
    // coordinates.
    keypad->setPosition(convertToNodeSpace(CCPoint(win.width / 2, win.height / 2)));
    addChild(keypad, 10);
}

// Zero and an unchanged count are ignored, so the labels keep their values.
void GoodsBuyOptBox::keyboardCallback(_sKeyBoardData* data, int64_t value) {
    if (value == 0 || value == m_count) return;
    // The keypad holds its own bounds; a stale one still cannot push the count past the maximum.
    if (value < 0) return;
    // With a maximum of 20, an entry of 35 becomes 20. A maximum of 0 means no limit here, and
    // asInt32 then bounds the value.
    if (m_maximum > 0 && value > m_maximum) value = m_maximum;
    m_count = asInt32(value);
    if (m_inputNumLabel) m_inputNumLabel->setString(decimal(m_count).c_str());
    long long price = 0;
    if (unitPriceNow(price)) showTotal(shop_manager::totalAmount(m_count, price));
}

// Returns false when nothing was sent, because the goods or item are missing or the type is
// unknown.
bool GoodsBuyOptBox::sendRequest() {
    switch (m_operateType) {
    case kBuyGoods:
        if (!m_goods) return false;
        // Shop kind 1 uses the player-shop request, whose count is narrowed to 16 bits; the
        // ordinary shop request takes m_count as it is.
        if (m_shopKind == 1) {
            NetworkLogic::send_message(
                GameMessageFactory::construct_PLAYER_SHOP_BUY_GOODS_REQ(m_shopId, m_goods->commodityId, asInt16(m_count)));
        } else {
            NetworkLogic::send_message(GameMessageFactory::construct_SHOP_BUY_GOODS_REQ(m_shopId, m_goods->commodityId, m_count));
        }
        return true;
    case kBuyBack:
        if (m_itemId == -1) return false;
        // Buying back shares the ordinary purchase request, with the item id in the place of the
        // commodity id.
        NetworkLogic::send_message(GameMessageFactory::construct_SHOP_BUY_GOODS_REQ(m_shopId, m_itemId, m_count));
        return true;
    case kSell: {
        if (m_itemId == -1) return false;
        // The sell request names a bag index, not an item id, so the index is looked up at the
        // moment of sending.
        const int16_t index = BagDataManager::shared()->getItemIndexInbag(m_itemId);
        if (index < 0) return false;  // sold or moved away while the tip was open
        NetworkLogic::send_message(GameMessageFactory::construct_SHOP_SEND_MYGOODS_REQ(index, m_count));
        return true;
    }
    case kBuyFromStall:
        NetworkLogic::send_message(GameMessageFactory::construct_BUY_ITEM_FROM_STALL_REQ(
            kStallBuyOption, m_shopId, m_itemId, m_count, asInt32(m_unitPrice)));
        return true;
    case kBuyFromPlayerShop:
        NetworkLogic::send_message(GameMessageFactory::construct_PLAYER_SHOP_BUY_GOODS_REQ(m_shopId, m_itemId, asInt16(m_count)));
        return true;
    case kBuyMallOffer:
        NetworkLogic::send_message(GameMessageFactory::construct_SHOP_BUY_ACTIVITY_REQ(asInt32(m_itemId), m_count, m_listKind));
        return true;
    default:
        return false;
    }
}

void GoodsBuyOptBox::closeTip() {
    // Queued alerts are dropped before the tip goes. Removing the tip can release the last
    // reference to this box, so callers retain it around this call.
    AlertView::shared()->removeMsgsForDelegateOrTarget(this);
    if (CCNode* tip = getParent()) tip->removeFromParentAndCleanup(true);
}

void GoodsBuyOptBox::optButtonClicked() {
    if (m_operateType == kBuyFromStall || m_operateType == kBuyFromPlayerShop) {
        // The tip is hidden and not removed, because this box must stay alive to receive the
        // answer.
        if (CCNode* tip = getParent()) tip->setVisible(false);
        const char* format = Strings::shared()->strForKey(kConfirmKey, kConfirmSubKey);
        std::string shown = format ? format : "";
        // The format takes the count, the name and the total, in that order, as %d, %s and %s.
        char buffer[512];
        std::snprintf(buffer, sizeof buffer, "%d", m_count);
        const std::string count = buffer;
        const std::string total = shop_manager::amountText(m_total);
        std::string out;
        int field = 0;
        // Fields are filled by hand, so the name may have any length and a percent sign inside it
        // is copied as it is. "Buy %d %s for %s" with 3, "Ore" and a total text of "600" becomes
        // "Buy 3 Ore for 600". A field after the third repeats the total.
        for (size_t i = 0; i < shown.size(); ++i) {
            if (shown[i] == '%' && i + 1 < shown.size() && (shown[i + 1] == 'd' || shown[i + 1] == 's')) {
                out += field == 0 ? count : field == 1 ? m_name : total;
                ++field;
                ++i;
            } else {
                out += shown[i];
            }
        }
        // Answered as a delegate, so a cancel can take the hidden tip away too.
        AlertView::shared()->show(out.c_str(), static_cast<AlertViewDelegate*>(this), true);
        return;
    }
    // The tip lives through the send; removing it releases this box.
    retain();
    // The result is not used: the tip closes whether or not a request went out.
    sendRequest();
    closeTip();
    release();
}

void GoodsBuyOptBox::alertCallBack() {
    retain();
    sendRequest();
    closeTip();
    release();
}

void GoodsBuyOptBox::alertViewCallback(AlertMsg& msg, kAlertBtnType button) {
    if (button == kAlertBtnSure) {
        alertCallBack();
        return;
    }
    // An answer other than confirm sends nothing but still removes the tip, which would otherwise
    // stay attached and invisible.
    retain();
    closeTip();
    release();
}
