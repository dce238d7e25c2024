/*
 * Runs a market window and its order dialog, both built from layout files whose named nodes are
 * bound to members and whose buttons are told apart by tag. Order lists enter through initWithMsg,
 * which redraws either the two price books or the hero's own rows and remembers the best prices
 * and the order ids. A buy or sell tap hands the opposite side's best price to the single shared
 * dialog. The dialog takes typed numbers back from the keypad and sends the order on confirm.
 * Static pointers track the open window and the dialog, and both destructors clear them.
 */
#include "features/trade/market/CurrencyTransaction.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>

#include "app/GlobalUI.h"
#include "app/Strings.h"
#include "core/CCDirector.h"
#include "gfx/CCLabelTTF.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "roles/Hero.h"
#include "ui/UICenter.h"
#include "ui/UIHandle.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

// Child tags inside one row node, the same in the book panels and the own-order panel. The rows
// themselves are tagged from 0 within their panel.
constexpr int kRowText = 0;
constexpr int kRowPrice = 1;
constexpr int kRowCount = 2;
constexpr float kRightShift = 60;
const ccColor3B kBestBuyColour = {255, 158, 23};
const ccColor3B kBestSellColour = {0, 255, 0};
// Above the window's buttons, like the other dialogs over a window.
constexpr int kDialogTouchPriority = -160;

// The cast goes sideways from the node to its label interface, so a null node or one that is not a
// label is silently skipped. Callers rely on this and pass layout children unchecked.
void setText(CCNode* node, const std::string& value) {
    if (auto* label = dynamic_cast<CCLabelProtocol*>(node)) label->setString(value.c_str());
}

void setColour(CCNode* node, const ccColor3B& colour) {
    if (auto* rgba = dynamic_cast<CCRGBAProtocol*>(node)) rgba->setColor(colour);
}

// Null while there is no hero, so callers must supply their own fallback number.
const PlayerBattleAgent* heroRecord() {
    Hero* hero = Hero::Instance();
    return hero ? hero->getInfo() : nullptr;
}

bool touchIn(CCNode* node, CCTouch* touch) { return node && node->isVisible() && isContainTouch(node, touch); }

void registerButton(UDButton* button, CCObject* target, SEL_MenuHandler handler) {
    if (button) button->registerMenuHandler(target, handler);
}

}  // namespace

// ---- The market window

CurrencyTransaction* CurrencyTransaction::EnterUIView() {
    // The constructor sets openedView, so a second call returns the existing window instead of
    // stacking another.
    if (openedView) return openedView;
    CurrencyTransaction* view = createFromLayout();
    if (!view) return nullptr;
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    view->setPosition(CCPoint(win.width / 2 + kRightShift, win.height / 2));
    UIHandle::Instance()->addChild(view, kTag);
    return view;
}

void CurrencyTransaction::ExitUIView() {
    if (getParent()) removeFromParentAndCleanup(true);
}

CurrencyTransaction* CurrencyTransaction::createFromLayout() {
    registerLayoutClass<CurrencyTransactionLoader>(kClassName);
    return createFile(kClassName, kFolder);
}

CurrencyTransaction::CurrencyTransaction() { openedView = this; }

CurrencyTransaction::~CurrencyTransaction() {
    if (openedView == this) openedView = nullptr;
}

bool CurrencyTransaction::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("sellPanel", CCNode, m_sellPanel)
    CCB_MEMBER_ASSIGN("buyPanel", CCNode, m_buyPanel)
    CCB_MEMBER_ASSIGN("transactionPanel", CCNode, m_ownPanel)
    CCB_MEMBER_ASSIGN("goldingot", CCNode, m_ingot)
    CCB_MEMBER_ASSIGN("goldcoin", CCNode, m_coin)
    for (const char* name : {"close", "buy", "sell", "cancel_1", "cancel_2", "cancel_3"}) {
        // These buttons are not kept in members. They share one handler, which reads the tag to
        // know which was pressed, so the tags in the layout must match the Button enum.
        if (std::strcmp(pMemberVariableName, name) == 0) {
            registerButton(dynamic_cast<UDButton*>(pNode), this, menu_selector(CurrencyTransaction::buttonClicked));
            return true;
        }
    }
    return false;
}

void CurrencyTransaction::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    // Empty lists hide the layout's placeholder rows and leave both best prices at 0 until the
    // server's answers arrive.
    std::vector<std::unique_ptr<BourseBuyOrder>> noBuys;
    std::vector<std::unique_ptr<BourseSellOrder>> noSells;
    initWithMsg(kCTBook, noBuys, noSells);
    initWithMsg(kCTOwnOrders, noBuys, noSells);
    updateByMsg();
}

// Off the screen it takes no more answers, even while a release is still pending.
void CurrencyTransaction::onExit() {
    // The constructor is the one place that sets openedView, so a window taken off the scene and
    // added again would no longer be found through it.
    if (openedView == this) openedView = nullptr;
    ccbClass::onExit();
}

CCNode* CurrencyTransaction::getPanel(int which) const {
    switch (which) {
        case 0: return m_buyPanel;
        case 1: return m_sellPanel;
        case 2: return m_ownPanel;
        default: return nullptr;
    }
}

void CurrencyTransaction::updateByMsg() {
    NetworkLogic::send_message(GameMessageFactory::construct_GET_ALL_BOURSE_ORDER_REQ());
    NetworkLogic::send_message(GameMessageFactory::construct_GET_MY_ORDER_REQ());
}

void CurrencyTransaction::showHoldings() {
    const PlayerBattleAgent* record = heroRecord();
    setText(m_ingot, std::to_string(record ? record->getGoldingot() : 0));
    setText(m_coin, std::to_string(record ? record->getGoldcoin() : 0));
}

// Redraws one side of the book and returns its best price. The first non-null order counts as the
// best, so the list must arrive already sorted, as nothing is sorted here. An empty list hides all
// rows but returns previousBest, so the last known price still feeds the order dialog.
template <class Order>
int32_t CurrencyTransaction::fillBook(CCNode* panel, const std::vector<std::unique_ptr<Order>>& orders,
                                      const ccColor3B& bestColour, int32_t previousBest) {
    if (!panel) return previousBest;
    for (int row = 0; row < kBookRows; ++row) {
        CCNode* node = panel->getChildByTag(row);
        if (!node) continue;
        node->setVisible(false);
        // The top row may still carry the best-price tint from the last fill, so colours are reset
        // before any row is shown again.
        for (int label : {kRowText, kRowPrice, kRowCount}) setColour(node->getChildByTag(label), ccWHITE);
    }
    int row = 0;
    int32_t best = previousBest;
    for (const std::unique_ptr<Order>& order : orders) {
        if (row >= kBookRows) break;
        if (!order) continue;
        CCNode* node = panel->getChildByTag(row);
        // Taken before the node check, so the price is right even if the layout lacks that row.
        if (row == 0) best = order->valueA;
        if (node) {
            node->setVisible(true);
            setText(node->getChildByTag(kRowPrice), std::to_string(order->valueA));
            setText(node->getChildByTag(kRowCount), std::to_string(order->valueB));
            if (row == 0) {
                for (int label : {kRowText, kRowPrice, kRowCount}) setColour(node->getChildByTag(label), bestColour);
            }
        }
        ++row;
    }
    return best;
}

void CurrencyTransaction::initWithMsg(CT_update_type type, const std::vector<std::unique_ptr<BourseBuyOrder>>& buys,
                                      const std::vector<std::unique_ptr<BourseSellOrder>>& sells) {
    if (type == kCTBook) {
        m_bestBuy = fillBook(m_buyPanel, buys, kBestBuyColour, m_bestBuy);
        m_bestSell = fillBook(m_sellPanel, sells, kBestSellColour, m_bestSell);
        return;
    }
    // An id of -1 marks a row without an order. Clearing all rows first keeps a cancel tap from
    // sending the id of an order that is no longer listed.
    m_ownIds.fill(-1);
    m_ownKinds.fill(kCTBuy);
    if (m_ownPanel) {
        for (int row = 0; row < kOwnRows; ++row) {
            if (CCNode* node = m_ownPanel->getChildByTag(row)) node->setVisible(false);
        }
    }
    int row = 0;
    // Sells are placed first, then buys, until the three rows are full. With two sells and two
    // buys, rows 0 and 1 hold the sells, row 2 the first buy, and the second buy is not shown.
    auto fill = [&](int64_t id, int32_t price, int32_t count, int8_t kind, const char* textKey) {
        if (row >= kOwnRows) return;
        m_ownIds[row] = id;
        m_ownKinds[row] = kind;
        if (CCNode* node = m_ownPanel ? m_ownPanel->getChildByTag(row) : nullptr) {
            node->setVisible(true);
            setText(node->getChildByTag(kRowText), Strings::shared()->strForKey(textKey));
            setText(node->getChildByTag(kRowPrice), std::to_string(price));
            setText(node->getChildByTag(kRowCount), std::to_string(count));
        }
        ++row;
    };
    for (const auto& order : sells) {
        if (order) fill(order->orderId, order->valueA, order->valueB, kCTSell, "transSell");
    }
    for (const auto& order : buys) {
        if (order) fill(order->orderId, order->valueA, order->valueB, kCTBuy, "transBuy");
    }
    showHoldings();
}

void CurrencyTransaction::buttonClicked(CCObject* sender) {
    auto* node = dynamic_cast<CCNode*>(sender);
    if (!node) return;
    const int tag = node->getTag();
    if (tag == kClose) {
        ExitUIView();
    } else if (tag >= kCancelFirst && tag < kCancelFirst + kOwnRows) {
        // The cancel buttons carry consecutive tags from kCancelFirst, so tag 12 means row 2. The
        // row stays on screen until a new own-order list redraws it.
        const int row = tag - kCancelFirst;
        if (m_ownIds[row] < 0) return;
        NetworkLogic::send_message(GameMessageFactory::construct_CANCEL_MY_ORDER_REQ(m_ownIds[row], m_ownKinds[row]));
    } else if (tag == kBuy) {
        openOrderView(kCTBuy);
    } else if (tag == kSell) {
        openOrderView(kCTSell);
    }
}

void CurrencyTransaction::openOrderView(CT_bourseType kind) {
    CurrencyTransactionAddOrder* dialog = CurrencyTransactionAddOrder::shared();
    if (!dialog) return;
    // A buyer is matched with the cheapest seller and a seller with the highest bidder, so each
    // starts from the other side's best. With m_bestSell at 120, Buy opens at price 120 and count
    // 1. With no price known both start at 0, which confirm refuses.
    const int32_t price = kind == kCTBuy ? m_bestSell : m_bestBuy;
    dialog->initCurrencyTransactionAddOrder(kind == kCTBuy ? kCTAddBuy : kCTAddSell, price, price > 0 ? 1 : 0);
    // A dialog already on screen has just been given the new kind and values. Adding it again
    // would break the rule that a node has one parent.
    if (dialog->getParent()) return;
    CCNode* holder = getChildByTag(kDialogHolderTag);
    (holder ? holder : this)->addChild(dialog);
}

// ---- The order dialog

CurrencyTransactionAddOrder* CurrencyTransactionAddOrder::shared() {
    if (!s_shared) {
        registerLayoutClass<CurrencyTransactionAddOrderLoader>(kClassName);
        s_shared = createFile(kClassName, kFolder);
    }
    return s_shared;
}

CurrencyTransactionAddOrder::~CurrencyTransactionAddOrder() {
    if (s_shared == this) s_shared = nullptr;
}

bool CurrencyTransactionAddOrder::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                            CCNode* pNode) {
    CCB_MEMBER_ASSIGN("priceLabel", CCNode, m_priceCaption)
    CCB_MEMBER_ASSIGN("numLabel", CCNode, m_countCaption)
    CCB_MEMBER_ASSIGN("price", CCNode, m_priceLabel)
    CCB_MEMBER_ASSIGN("num", CCNode, m_countLabel)
    CCB_MEMBER_ASSIGN("priceField", CCNode, m_priceField)
    CCB_MEMBER_ASSIGN("numField", CCNode, m_countField)
    CCB_MEMBER_ASSIGN("close", UDButton, m_close)
    CCB_MEMBER_ASSIGN("confirm", UDButton, m_confirm)
    return false;
}

void CurrencyTransactionAddOrder::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    registerButton(m_close, this, menu_selector(CurrencyTransactionAddOrder::buttonClicked));
    registerButton(m_confirm, this, menu_selector(CurrencyTransactionAddOrder::buttonClicked));
    setTouchMode(kCCTouchesOneByOne);
    // Gives -159. Lower numbers are asked first in cocos2d, so a handler at -160 gets the touch
    // before this layer.
    setTouchPriority(kDialogTouchPriority + 1);
    setTouchEnabled(true);
}

void CurrencyTransactionAddOrder::initCurrencyTransactionAddOrder(CTadd_bourseType kind, int64_t price, int64_t count) {
    if (kind > kCTAddSell) return;
    m_kind = kind;
    // Clamping here and in keyboardFinished keeps both values within 32 bits, so the casts on
    // confirm lose nothing. A price of 3000000000 becomes 2147483647.
    m_price = std::clamp<int64_t>(price, 0, kMostTyped);
    m_count = std::clamp<int64_t>(count, 0, kMostTyped);
    Strings* strings = Strings::shared();
    setText(m_priceCaption, strings->strForKey(kind == kCTAddBuy ? "buyPrice" : "sellPrice"));
    setText(m_countCaption, strings->strForKey(kind == kCTAddBuy ? "buyCount" : "sellCount"));
    showValues();
}

void CurrencyTransactionAddOrder::showValues() {
    setText(m_priceLabel, std::to_string(m_price));
    setText(m_countLabel, std::to_string(m_count));
}

bool CurrencyTransactionAddOrder::ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent) {
    if (!isVisible() || !getParent()) return false;
    // The fields are tested on their own as well, since they may reach beyond the layer's own
    // bounds. A touch outside all three is not claimed.
    return touchIn(this, pTouch) || touchIn(m_priceField, pTouch) || touchIn(m_countField, pTouch);
}

void CurrencyTransactionAddOrder::ccTouchEnded(CCTouch* pTouch, CCEvent* pEvent) {
    // The release point decides, so a finger that slides off a field before lifting opens no
    // keypad.
    if (touchIn(m_priceField, pTouch)) {
        fieldTouched(kCTInputPrice);
    } else if (touchIn(m_countField, pTouch)) {
        fieldTouched(kCTInputCount);
    }
}

void CurrencyTransactionAddOrder::fieldTouched(CTadd_inputType input) {
    int64_t most = kMostTyped;
    if (input == kCTInputPrice && m_kind == kCTAddBuy) {
        // A buyer cannot offer more coins than he holds.
        const PlayerBattleAgent* record = heroRecord();
        // With 5000 coins the keypad accepts a price from 0 to 5000. Without a hero record the
        // limit is 0. Sell prices and all counts use the general limit.
        most = std::max<int64_t>(0, record ? record->getGoldcoin() : 0);
    }
    openKeyBoard(input, 0, most);
}

void CurrencyTransactionAddOrder::openKeyBoard(CTadd_inputType input, int64_t min, int64_t max) {
    NumberInputView* keypad = UICenter::Instance()->openDepotKeyBoard(min, max);
    if (!keypad) return;
    keypad->setDefaultValue(input == kCTInputPrice ? m_price : m_count);
    auto* data = new _sKeyBoardData;
    // The keypad serves both fields, so data1 records which one was tapped and keyboardFinished
    // reads it to store the number in the right place.
    data->data1 = input;
    data->data2 = -1;
    keypad->setUserData(data);
    keypad->setTarget(this, numberinput_selector(CurrencyTransactionAddOrder::keyboardFinished));
}

void CurrencyTransactionAddOrder::keyboardFinished(_sKeyBoardData* data, int64_t value) {
    if (!data) return;
    const int64_t typed = std::clamp<int64_t>(value, 0, kMostTyped);
    if (data->data1 == kCTInputPrice) {
        m_price = typed;
    } else {
        m_count = typed;
    }
    showValues();
}

void CurrencyTransactionAddOrder::buttonClicked(CCObject* sender) {
    auto* node = dynamic_cast<CCNode*>(sender);
    if (!node) return;
    if (node->getTag() == kConfirm) {
        // A zero price or count leaves the dialog open and sends nothing, so the player can
        // correct it. Any button other than confirm goes straight to closing.
        if (m_price < 1 || m_count < 1) return;
        NetworkLogic::send_message(GameMessageFactory::construct_ADD_ORDER_REQ(
            static_cast<int8_t>(m_kind), static_cast<int32_t>(m_price), static_cast<int32_t>(m_count), 0));
    }
    // Kept for the next order: the shared dialog outlives its removal.
    retain();
    removeFromParentAndCleanup(true);
    autorelease();
}
