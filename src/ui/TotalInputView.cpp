/*
 * A dialog that multiplies a chosen count by a fixed unit price, shows the total, and reports the
 * outcome to a delegate. createWithData reads the layout, which binds the labels and buttons by
 * name, and only then fills them in. All three buttons lead to menuCallBack: the input field opens
 * a keypad whose answer updates the count and the total, while confirm and cancel send the result
 * and close the dialog.
 */
#include "ui/TotalInputView.h"

#include <limits>

#include "app/Strings.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCSpriteFrameCache.h"
#include "ui/NumberInputView.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

TotalInputView* TotalInputView::createWithData(int64_t unitPrice, std::string firstTitle, std::string secTitle,
                                               int32_t unused, TotalInputViewCurrencyType currency) {
    registerLayoutClass<TotalInputViewLoader>(kClassName);
    TotalInputView* view = createFile(kClassName, kFolder);
    if (!view || !view->initWithData(unitPrice, firstTitle, secTitle, unused, currency)) return nullptr;
    view->retain();
    view->setAnchorPoint(CCPoint(0.5f, 0.5f));
    return view;
}

const char* TotalInputView::iconFrameOf(int currency) {
    switch (currency) {
        case kTotalInputCurrencyCoin: return "icon_game_coin.png";
        case kTotalInputCurrencyBindCoin: return "icon_game_coin_bind.png";
        case kTotalInputCurrencyRmb: return "icon_rmb.png";
        case kTotalInputCurrencyBindRmb: return "icon_rmb_bind.png";
        default: return nullptr;
    }
}

// Saturates instead of wrapping when the product doesn't fit: 5000000000000000000 times 2 gives
// the largest int64_t, and with one negative factor the smallest. Comparing signs is enough, as a
// product with a zero factor can't overflow.
int64_t TotalInputView::totalOf(int64_t count, int64_t unitPrice) {
    int64_t total = 0;
    if (__builtin_mul_overflow(count, unitPrice, &total)) {
        const bool negative = (count < 0) != (unitPrice < 0);
        return negative ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    }
    return total;
}

// An empty title keeps the text from the layout, and parts the layout didn't bind are skipped.
// `unused` has no effect.
bool TotalInputView::initWithData(int64_t unitPrice, std::string firstTitle, std::string secTitle, int32_t unused,
                                  TotalInputViewCurrencyType currency) {
    if (m_firstTitle && !firstTitle.empty()) m_firstTitle->setString(firstTitle.c_str());
    if (m_secTitle && !secTitle.empty()) m_secTitle->setString(secTitle.c_str());
    m_currency = currency;
    if (m_icon) {
        const char* frameName = iconFrameOf(currency);
        CCSpriteFrame* frame =
            frameName ? CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName) : nullptr;
        // A known currency whose frame isn't cached keeps the layout's picture; an unknown
        // currency hides the icon.
        if (frame) m_icon->setDisplayFrame(frame);
        m_icon->setVisible(frameName != nullptr);
    }
    // The count starts at 1, so the first total is simply the unit price.
    m_count = 1;
    m_unitPrice = unitPrice;
    if (m_price) m_price->setString("1");
    if (m_total) m_total->setString(NumberInputView::groupedText(m_unitPrice).c_str());
    fitTotal();
    return true;
}

// Squeezes the total horizontally when it is too wide: at twice kTotalMaxWidth the scale is 0.5.
// The content size leaves the node's own scale out, so repeated calls don't add up, and a shorter
// number goes back to 1.
void TotalInputView::fitTotal() {
    if (!m_total) return;
    const float width = m_total->getContentSize().width;
    m_total->setScaleX(width > kTotalMaxWidth ? kTotalMaxWidth / width : 1.0f);
}

void TotalInputView::openKeyBoard() {
    NumberInputView* keypad = NumberInputView::createFromLayout();
    if (!keypad) return;
    keypad->setTitle(Strings::shared()->strForKey("sellPrice"));
    keypad->setInputLimit(kMaxCount, 1);
    keypad->setTarget(this, numberinput_selector(TotalInputView::inputNumCallBack));
    keypad->setPosition(CCPoint(getContentSize().width / 2, getContentSize().height / 2));
    addChild(keypad);
}

// Ignores zero, negative and unchanged input, so m_count stays at least 1 and the labels always
// match it.
void TotalInputView::inputNumCallBack(_sKeyBoardData* userData, int64_t n) {
    if (n <= 0 || n == m_count) return;
    m_count = n;
    if (m_price) m_price->setString(NumberInputView::groupedText(n).c_str());
    if (m_total) m_total->setString(NumberInputView::groupedText(totalOf(n, m_unitPrice)).c_str());
    fitTotal();
}

void TotalInputView::menuCallBack(CCObject* sender) {
    CCNode* node = dynamic_cast<CCNode*>(sender);
    if (!node) return;
    const int tag = node->getTag();
    if (tag == kCancelTag || tag == kConfirmTag) {
        // The delegate or the removal below may drop the last outside reference, so the view holds
        // itself until the method is done.
        retain();
        if (TotalInputViewDelegate* delegate = m_delegate.get()) {
            // Cancel reports too, with `confirmed` false. The result lives on the stack, so the
            // delegate must copy what it wants to keep. Without a delegate the dialog just closes.
            TotalInputViewResult result;
            result.type = m_type;
            result.id = m_id;
            result.confirmed = tag == kConfirmTag;
            result.count = m_count;
            result.unitPrice = m_unitPrice;
            delegate->totalInputViewResultCallBack(&result);
        }
        removeFromParentAndCleanup(true);
        release();
    } else if (tag == kInputFieldTag) {
        openKeyBoard();
    }
}

bool TotalInputView::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("firstTitle", CCLabelTTF, m_firstTitle)
    CCB_MEMBER_ASSIGN("secTitle", CCLabelTTF, m_secTitle)
    CCB_MEMBER_ASSIGN("total", CCLabelBMFont, m_total)
    CCB_MEMBER_ASSIGN("price", CCLabelBMFont, m_price)
    CCB_MEMBER_ASSIGN("_icon", CCSprite, m_icon)
    const std::string name = pMemberVariableName;
    // These buttons aren't stored in members. They share one handler, which tells them apart by
    // tag, so the tags in the layout must match kInputFieldTag, kConfirmTag and kCancelTag.
    if (name == "inputField" || name == "confirm" || name == "cancel") {
        UDButton* button = dynamic_cast<UDButton*>(pNode);
        if (!button) {
            ccb::logWrongMember(pMemberVariableName, "UDButton", pNode, __FUNCTION__, __LINE__);
            return false;
        }
        button->registerMenuHandler(this, menu_selector(TotalInputView::menuCallBack));
        return true;
    }
    return false;
}
