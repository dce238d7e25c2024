/*
 * Draws the exchange window and its order rows, and turns taps into requests to the server. A tab,
 * batch or pull choice sets m_mode, m_buyBatch, m_pageCursor and m_direction and then sends a page
 * request; the reply comes back through initWithData, which rebuilds m_orders and the table from
 * it. Buying and selling go through an alert: m_pending records which question was put, and
 * alertViewCallback sends the matching request once the hero confirms. The rows hold copies of
 * their orders and are refilled as the table reuses them.
 */
#include "features/trade/exchange/MoneyExchange.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "app/GlobalUI.h"
#include "app/Strings.h"
#include "app/TextFormat.h"
#include "core/CCDirector.h"
#include "core/CCArray.h"
#include "core/CCNotificationCenter.h"
#include "core/CCNumbers.h"
#include "core/CCString.h"
#include "core/CCTouchDispatcher.h"
#include "ext/CCControlButton.h"
#include "gfx/CCSpriteFrameCache.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "roles/Hero.h"
#include "ui/AlertView.h"
#include "ui/TagParser.h"
#include "ui/widgets/ScrollIndicator.h"
#include "ui/widgets/TagNode.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

// Posted with a CCInteger that says which property changed; propertyChanged compares it with the
// two codes below and ignores other values.
constexpr const char* kPropertyChanged = "propertyChanged";
constexpr int kCoinProperty = 35;
constexpr int kIngotProperty = 38;
constexpr const char* kSegmentFont = "font/font_label.fnt";
constexpr const char* kTabNormal = "cm_tab_btn_normal.png";
constexpr const char* kTabSelected = "cm_tab_btn_selected.png";
constexpr const char* kChosenFrame = "button_01_choosed.png";
constexpr const char* kUnchosenFrame = "button_01_unchoosed.png";
constexpr const char* kCoinIconFrame = "icon_rmb.png";
// Shared by the buy segment, which indexes it directly, and the sell buttons, which index it by
// tag minus kSellBatchFirst: tag 24 gives index 1, a batch of 100.
const int32_t kBatches[] = {10, 100, 500};
constexpr float kDescriptionWidth = 390;
constexpr int kDescriptionSize = 18;
const ccColor3B kDescriptionStroke = {0, 16, 64};
const ccColor3B kOwnPrice = {255, 0, 0};
const ccColor3B kOwnBuyLabel = {255, 128, 150};
// Ahead of the window, which claims every touch that begins on it.
constexpr int kFieldTouchPriority = UIHandle::kTouchPriority - 10;

// The layout members are held as plain CCNode, so the label side is found by a cast. A null node
// or one that is no label is passed over without effect.
void setText(CCNode* node, const std::string& value) {
    if (auto* label = dynamic_cast<CCLabelProtocol*>(node)) label->setString(value.c_str());
}

void setColour(CCNode* node, const ccColor3B& colour) {
    if (auto* rgba = dynamic_cast<CCRGBAProtocol*>(node)) rgba->setColor(colour);
}

// A missing key gives "", since a std::string must not be built from a null pointer.
std::string text(const char* key) {
    const char* value = Strings::shared()->strForKey(key);
    return value ? value : "";
}

// Element `index` of a string array, "" when it has none.
std::string element(const char* key, unsigned index) {
    CCArray* names = Strings::shared()->strArrayForKey(key);
    if (!names || index >= names->count()) return "";
    auto* name = dynamic_cast<CCString*>(names->objectAtIndex(index));
    return name ? name->getCString() : "";
}

// Entries that are not strings are left out, so those after them move up and positions can differ
// from the ones element() uses.
std::vector<std::string> elements(const char* key) {
    std::vector<std::string> out;
    if (CCArray* names = Strings::shared()->strArrayForKey(key)) {
        for (unsigned i = 0; i < names->count(); ++i) {
            if (auto* name = dynamic_cast<CCString*>(names->objectAtIndex(i))) out.emplace_back(name->getCString());
        }
    }
    return out;
}

// Null while there is no hero; callers then show holdings of 0 and treat no order as the hero's
// own.
const PlayerBattleAgent* heroRecord() {
    Hero* hero = Hero::Instance();
    return hero ? hero->getInfo() : nullptr;
}

}  // namespace

// ---- A row

MoneyExchangeCell* MoneyExchangeCell::createFromLayout() {
    registerLayoutClass<MoneyExchangeCellLoader>(kClassName);
    return createFile(kClassName, kFolder);
}

bool MoneyExchangeCell::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("num", CCNode, m_num)
    CCB_MEMBER_ASSIGN("price", CCNode, m_price)
    CCB_MEMBER_ASSIGN("priceTip", CCNode, m_priceTip)
    CCB_MEMBER_ASSIGN("buyLabel", CCNode, m_buyLabel)
    CCB_MEMBER_ASSIGN("priceIcon", CCSprite, m_priceIcon)
    return false;
}

void MoneyExchangeCell::onNodeLoaded(CCNode*, CCNodeLoader*) {
    // The table takes the touch; the row only shows it.
    setSwallowTouch(false);
    // The highlight is off, and a press shows through the zoom and shrink amounts below instead.
    setHightlightWhenTouch(false);
    setZoomDelta(0.1f);
    setShrinkDelta(0.05f);
}

// A row can leave the stage in the middle of a press, still scaled. Resetting it here keeps a
// reused row from coming back at the wrong size.
void MoneyExchangeCell::onExit() {
    setScale(1);
    UDButton::onExit();
}

// Fills the row anew for one order. With batch 100 and value1 5000, ingot mode shows 100 with the
// ingot name as the amount and 5000 as the price; coin mode shows 5000 with the coin name as the
// amount and 100 as the price.
void MoneyExchangeCell::initSelf(const SellOrder& order, int mode, int32_t batch) {
    m_order = order;
    m_mode = mode;
    const PlayerBattleAgent* hero = heroRecord();
    const bool own = hero && order.value2 == hero->getId();
    // Both cases set a colour, because a reused row may still carry the red of the hero's own
    // order.
    setColour(m_price, own ? kOwnPrice : ccWHITE);
    setColour(m_priceTip, own ? kOwnPrice : ccWHITE);
    setColour(m_buyLabel, own ? kOwnBuyLabel : ccWHITE);
    if (mode == MoneyExchange::kIngotMode) {
        setText(m_num, std::to_string(batch) + element("titleHotIngot", 0));
        setText(m_price, std::to_string(order.value1));
    } else {
        setText(m_price, std::to_string(batch));
        setText(m_num, std::to_string(order.value1) + element("titleHotIngot", 1));
        // Only coin mode swaps the icon. Ingot mode need not swap it back, since changeView drops
        // the table and its rows when the mode changes.
        if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(kCoinIconFrame);
            frame && m_priceIcon) {
            m_priceIcon->setDisplayFrame(frame);
        }
    }
}

// ---- The window

MoneyExchange* MoneyExchange::createFromLayout() {
    registerLayoutClass<MoneyExchangeLoader>(kClassName);
    return createFile(kClassName, kFolder);
}

MoneyExchange::MoneyExchange() = default;

// An alert may still hold this window as its delegate, so its messages are withdrawn before the
// object goes. The release pairs with the retain in initWithData.
MoneyExchange::~MoneyExchange() {
    if (openedView == this) openedView = nullptr;
    if (AlertView* alerts = AlertView::existing()) alerts->removeMsgsForDelegateOrTarget(this);
    if (m_indicator) m_indicator->release();
}

bool MoneyExchange::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("goldingot", CCNode, m_goldIngot)
    CCB_MEMBER_ASSIGN("goldcoin", CCNode, m_goldCoin)
    CCB_MEMBER_ASSIGN("descripion", CCNode, m_description)
    CCB_MEMBER_ASSIGN("descripionNode", CCNode, m_descriptionNode)
    CCB_MEMBER_ASSIGN("sellBtnTitle", CCNode, m_sellBtnTitle)
    CCB_MEMBER_ASSIGN("_inputNumLabel", CCNode, m_inputNumLabel)
    CCB_MEMBER_ASSIGN("coinTipsLabel", CCNode, m_coinTipsLabel)
    CCB_MEMBER_ASSIGN("goldIngotTipsLabel", CCNode, m_goldIngotTipsLabel)
    CCB_MEMBER_ASSIGN("coinNodeArea", CCNode, m_coinNodeArea)
    CCB_MEMBER_ASSIGN("goldNodeArea", CCNode, m_goldNodeArea)
    if (std::strcmp(pMemberVariableName, "_inputArea") == 0) {
        m_inputArea = dynamic_cast<CCControlButton*>(pNode);
        // Set before the control registers, so a tap on it is its own and not the window's.
        if (m_inputArea) m_inputArea->setTouchPriority(kFieldTouchPriority);
        return m_inputArea != nullptr;
    }
    if (std::strcmp(pMemberVariableName, "close") == 0) {
        if (auto* button = dynamic_cast<UDButton*>(pNode)) {
            button->registerMenuHandler(this, menu_selector(MoneyExchange::closeClicked));
        }
        return true;
    }
    // The five buttons share one handler, which tells them apart by tag. Only the batch buttons,
    // those whose name starts with the nine letters of "goldIngot", get a larger touch area.
    for (const char* name : {"goldIngot1", "goldIngot2", "goldIngot3", "sell", "buy"}) {
        if (std::strcmp(pMemberVariableName, name) == 0) {
            if (auto* button = dynamic_cast<UDButton*>(pNode)) {
                button->registerMenuHandler(this, menu_selector(MoneyExchange::buttonClicked));
                if (std::strncmp(name, "goldIngot", 9) == 0) button->extendTouchRect(0, 5, 75, 10);
            }
            return true;
        }
    }
    return false;
}

SEL_CCControlHandler MoneyExchange::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName) {
    if (pTarget == this && std::strcmp(pSelectorName, "inputNumClicked") == 0) {
        return cccontrol_selector(MoneyExchange::inputNumClicked);
    }
    return nullptr;
}

// Runs once the layout's members are bound. The first request asks with kFromBottom, but
// m_direction stays at kFromTop, so the reply fills the list as a fresh one.
void MoneyExchange::onNodeLoaded(CCNode*, CCNodeLoader*) {
    m_segment = UDStackSegment::create(elements("me_segment"), false, 1, kSegmentFont, kSegmentFont, 1, kTabNormal,
                                       kTabSelected);
    if (m_segment) {
        m_segment->setDelegate(this);
        m_segment->setPosition(CCPoint(460, 485));
        addChild(m_segment);
    }
    showHoldings();
    for (CCNode* label : {m_goldIngot, m_goldCoin}) {
        if (label) label->setScale(0.9f);
    }
    buildDescription();
    askPage(kFromBottom);
}

// While the window is on stage, openedView points to it and the holdings follow property changes.
// onExit undoes both; the notification center does not retain its observers, so the pair must stay
// matched.
void MoneyExchange::onEnter() {
    ccbClass::onEnter();
    openedView = this;
    CCNotificationCenter::sharedNotificationCenter()->addObserver(
        this, callfuncO_selector(MoneyExchange::propertyChanged), kPropertyChanged, nullptr);
}

void MoneyExchange::onExit() {
    // Cleared only if it still points here, so that a newer window that has already entered keeps
    // its place.
    if (openedView == this) openedView = nullptr;
    CCNotificationCenter::sharedNotificationCenter()->removeObserver(this, kPropertyChanged);
    ccbClass::onExit();
}

// Claims touches that begin inside the window and lets those outside go on to others.
bool MoneyExchange::ccTouchBegan(CCTouch* pTouch, CCEvent*) { return isContainTouch(this, pTouch); }

// Redraws only the label whose property changed, reading the new amount from the hero's record, as
// the notification carries just the property code.
void MoneyExchange::propertyChanged(CCObject* value) {
    auto* member = dynamic_cast<CCInteger*>(value);
    if (!member) return;
    const PlayerBattleAgent* hero = heroRecord();
    if (member->getValue() == kCoinProperty) {
        setText(m_goldCoin, NumberInputView::groupedText(hero ? hero->getGoldcoin() : 0));
    } else if (member->getValue() == kIngotProperty) {
        setText(m_goldIngot, NumberInputView::groupedText(hero ? hero->getGoldingot() : 0));
    }
}

void MoneyExchange::showHoldings() {
    const PlayerBattleAgent* hero = heroRecord();
    setText(m_goldIngot, NumberInputView::groupedText(hero ? hero->getGoldingot() : 0));
    setText(m_goldCoin, NumberInputView::groupedText(hero ? hero->getGoldcoin() : 0));
}

// Rebuilt on each tab change, so the old block is removed first. The plain label from the layout
// is hidden because the tagged block takes its place.
void MoneyExchange::buildDescription() {
    if (!m_descriptionNode) return;
    m_descriptionNode->removeAllChildrenWithCleanup(true);
    TagParser parser;
    const std::string content = text(m_mode == kIngotMode ? "me_goldIngot_descripion" : "me_coin_descripion");
    if (TagNode* block = parser.makeTag(static_cast<int>(kDescriptionWidth), content, false, kDescriptionSize, 0, "Arial",
                                        "ffffff")) {
        block->setTextStroke(kDescriptionStroke, kDescriptionStroke);
        // Anchored at its top left corner, so a longer text grows downwards from y 260.
        block->setAnchorPoint(CCPoint(0, 1));
        block->setPosition(CCPoint(0, 260));
        m_descriptionNode->addChild(block);
    }
    if (m_description) m_description->setVisible(false);
}

void MoneyExchange::removeTable() {
    // The chosen row goes with the rows it was chosen from.
    m_selectedRow = -1;
    if (!m_table) return;
    // Taken out without cleanup and kept alive by the window's own retain, so that initWithData
    // can attach it to the next table.
    if (m_indicator) m_indicator->removeFromParentAndCleanup(false);
    m_table->removeFromParentAndCleanup(true);
    // The parent held the table, so the pointer must not be used after the removal. Null also
    // tells initWithData to build a new one.
    m_table = nullptr;
}

void MoneyExchange::resetTypedPrice() {
    m_typedPrice = 0;
    setText(m_inputNumLabel, "0");
}

// Switches the mode, then starts again from the first page. m_orders keeps the old mode's orders
// until the reply arrives, but with the table gone and no row chosen they can be neither seen nor
// bought.
void MoneyExchange::changeView(int tab) {
    if (tab != 0 && tab != 1) return;
    m_mode = tab == 0 ? kIngotMode : kCoinMode;
    resetTypedPrice();
    removeTable();
    // Modes are numbered opposite to the tabs, so 1 - m_mode gives the tab again: ingot mode 1
    // takes title 0, coin mode 0 takes title 1.
    setText(m_sellBtnTitle, element("me_Btn_Title", static_cast<unsigned>(1 - m_mode)));
    // Tip 2 goes to whichever area is placed lower, at y 92: the coin area in ingot mode, the
    // ingot area in coin mode.
    setText(m_coinTipsLabel, element("me_sellArea_Tips", m_mode == kIngotMode ? 2 : 1));
    setText(m_goldIngotTipsLabel, element("me_sellArea_Tips", m_mode == kIngotMode ? 0 : 2));
    if (m_goldNodeArea) m_goldNodeArea->setPosition(m_mode == kIngotMode ? CCPoint(35, 163) : CCPoint(35, 92));
    if (m_coinNodeArea) m_coinNodeArea->setPosition(m_mode == kIngotMode ? CCPoint(35, 92) : CCPoint(35, 170));
    buildDescription();
    m_direction = kFromTop;
    m_pageCursor = 0;
    refreshMoneyExchange();
}

// Segments 0, 1 and 2 choose 10, 100 and 500. The table goes at once because rows are drawn with
// m_buyBatch, and the orders still held belong to the former batch.
void MoneyExchange::segmentChoosedAtIndexCallback(UDStackSegment*, int index) {
    if (index < 0 || index > 2) return;
    m_buyBatch = kBatches[index];
    removeTable();
    m_direction = kFromTop;
    m_pageCursor = 0;
    refreshMoneyExchange();
}

// The direction given here goes to the server; how the reply is merged depends on m_direction.
// From here until initWithData runs, pulls on the table are ignored.
void MoneyExchange::askPage(int direction) {
    NetworkLogic::send_message(GameMessageFactory::construct_GET_SELL_ORDER_REQ(
        static_cast<int8_t>(m_mode), m_pageCursor, static_cast<int8_t>(direction), m_buyBatch));
    m_loading = true;
}

void MoneyExchange::refreshMoneyExchange() { askPage(m_direction); }

// A pull at the top starts over: cursor 0, and the reply replaces the list.
void MoneyExchange::updateFromTop(CBTableView*) {
    if (m_loading) return;
    m_direction = kFromTop;
    m_pageCursor = 0;
    refreshMoneyExchange();
}

// A pull at the bottom keeps the cursor the last page brought, and the reply is added to the
// orders already shown.
void MoneyExchange::updateFromBottom(CBTableView*) {
    if (m_loading) return;
    m_direction = kFromBottom;
    refreshMoneyExchange();
}

// Merges a page into the list and shows it. The merge depends on m_direction, so that field is
// read before it is put back to kFromTop on both ways out.
void MoneyExchange::initWithData(int16_t pageCursor, std::vector<std::unique_ptr<SellOrder>>& orders) {
    m_loading = false;
    m_pageCursor = pageCursor;
    if (m_direction == kFromTop) {
        m_orders.clear();
        m_selectedRow = -1;
    }
    for (std::unique_ptr<SellOrder>& order : orders) {
        if (!order) continue;
        // A repeated order moves to the end instead of showing twice.
        const int64_t id = order->orderId;
        // With 7, 8, 9 shown, a page of 8 and 10 gives 7, 9, 8, 10. The order being added is not
        // yet in the list, so it cannot be erased itself.
        std::erase_if(m_orders, [id](const std::unique_ptr<SellOrder>& shown) { return shown->orderId == id; });
        m_orders.push_back(std::move(order));
    }
    // The moved entries are null by now; the caller gets back an empty list.
    orders.clear();
    if (m_selectedRow >= static_cast<int>(m_orders.size())) m_selectedRow = -1;
    if (m_table) {
        m_table->reloadData();
        if (m_direction == kFromBottom) {
            const float count = static_cast<float>(m_orders.size());
            // Offset 0 shows the bottom of the content. Fewer than five rows do not fill the
            // table, so they are lifted to its top: 3 rows take 288 of 400, which gives an offset
            // of 112.
            m_table->setContentOffset(m_orders.size() < 5 ? CCPoint(0, kTableHeight - kRowHeight * count) : CCPoint(0, 0));
        }
        m_table->refreshOver();
        // Back to the default, so that the reply to updateByData, which leaves m_direction alone,
        // replaces the list.
        m_direction = kFromTop;
        return;
    }
    m_direction = kFromTop;
    m_table = CBTableView::create(this, CCSize(kTableWidth, kTableHeight));
    if (!m_table) return;
    m_table->setDirection(kCCScrollViewDirectionVertical);
    m_table->setVerticalFillOrder(kCCTableViewFillTopDown);
    m_table->setPosition(CCPoint(462, 82));
    m_table->setSupportDropRefresh(true);
    m_table->setSupportDropRefreshBottom(true);
    m_table->setDelegate(this);
    addChild(m_table);
    m_table->reloadData();
    // Made once, with the first table, and reused for later ones. The retain lets it outlive the
    // tables that removeTable takes away.
    if (!m_indicator) {
        m_indicator = ScrollIndicator::create(m_table);
        if (m_indicator) {
            m_indicator->retain();
            m_indicator->setAnchorPoint(CCPoint(0.5f, 1));
            m_indicator->setPosition(CCPoint(843, 482));
        }
    }
    if (m_indicator) {
        // A reused indicator was last tied to a table that is gone, so it is pointed at the new
        // one before it is shown.
        m_indicator->setTarget(m_table);
        addChild(m_indicator);
    }
}

CCSize MoneyExchange::cellSizeForTable(CCTableView*) { return CCSize(kRowWidth, kRowHeight); }

unsigned int MoneyExchange::numberOfCellsInTableView(CCTableView*) { return static_cast<unsigned>(m_orders.size()); }

// A reused cell usually has its row already under kCellTag, so only the contents are refilled. A
// new cell gets a row placed at its middle, and autorelease leaves the table to hold it.
CCTableViewCell* MoneyExchange::tableCellAtIndex(CCTableView* table, unsigned int idx) {
    CCTableViewCell* cell = table->dequeueCell();
    if (!cell) {
        cell = new CBTableViewCell();
        cell->autorelease();
    }
    if (idx >= m_orders.size()) return cell;
    auto* row = dynamic_cast<MoneyExchangeCell*>(cell->getChildByTag(kCellTag));
    if (!row) {
        row = MoneyExchangeCell::createFromLayout();
        if (!row) return cell;
        row->setPosition(CCPoint(kRowWidth / 2, kRowHeight / 2));
        cell->addChild(row, 0, kCellTag);
    }
    row->initSelf(*m_orders[idx], m_mode, m_buyBatch);
    return cell;
}

// A tap on a row both chooses it and puts the purchase question; no separate press on the buy
// button is needed.
void MoneyExchange::tableCellTouched(CCTableView*, CCTableViewCell* cell) {
    if (!cell) return;
    const unsigned idx = cell->getIdx();
    if (idx >= m_orders.size()) return;
    m_selectedRow = static_cast<int>(idx);
    buySelected();
}

// Nothing happens without a valid choice. The order's id is copied, so the confirmed purchase
// still names the order in the question even if a new page has replaced the list meanwhile.
void MoneyExchange::buySelected() {
    if (m_selectedRow < 0 || m_selectedRow >= static_cast<int>(m_orders.size())) return;
    const SellOrder& order = *m_orders[m_selectedRow];
    m_pending = kPendingBuy;
    m_buyingId = order.orderId;
    m_buyingPrice = order.value1;
    const std::string ingots = element("titleHotIngot", 0);
    const std::string coins = element("titleHotIngot", 1);
    const std::string price = std::to_string(order.value1);
    const std::string batch = std::to_string(m_buyBatch);
    // What the hero pays comes first. For a price of 5000 and a batch of 100, ingot mode fills in
    // 5000 coins and 100 ingots; coin mode fills in 100 ingots and 5000 coins.
    const std::string question = m_mode == kIngotMode ? fillParts(text("me_addbuy_tips").c_str(), {price, coins, batch, ingots})
                                                      : fillParts(text("me_addbuy_tips").c_str(), {batch, ingots, price, coins});
    AlertView::Instance()->show(question.c_str(), this, true);
}

void MoneyExchange::buttonClicked(CCObject* sender) {
    auto* node = dynamic_cast<CCNode*>(sender);
    if (!node) return;
    const int tag = node->getTag();
    if (tag == kBuy) {
        buySelected();
    } else if (tag == kSell) {
        // A price of 0 means none has been entered, so no question is put.
        if (m_typedPrice == 0) return;
        m_pending = kPendingSell;
        const std::string ingots = element("titleHotIngot", 0);
        const std::string coins = element("titleHotIngot", 1);
        const std::string price = std::to_string(m_typedPrice);
        const std::string batch = std::to_string(m_sellBatch);
        // What the hero gives comes first here too, so the order of the parts is the reverse of
        // buySelected: in ingot mode he gives the batch and receives the price in coins.
        const std::string question = m_mode == kIngotMode
                                         ? fillParts(text("me_addsell_tips").c_str(), {batch, ingots, price, coins})
                                         : fillParts(text("me_addsell_tips").c_str(), {price, coins, batch, ingots});
        AlertView::Instance()->show(question.c_str(), this, true);
    } else if (tag >= kSellBatchFirst && tag < kSellBatchFirst + 3) {
        chooseSellBatch(tag);
    }
}

// The tag must be one of the three batch tags, as buttonClicked has checked, because it indexes
// kBatches directly.
void MoneyExchange::chooseSellBatch(int tag) {
    m_sellBatch = kBatches[tag - kSellBatchFirst];
    if (m_goldNodeArea) {
        // All three buttons are repainted, so the one chosen earlier loses its mark.
        for (int other = kSellBatchFirst; other < kSellBatchFirst + 3; ++other) {
            auto* button = dynamic_cast<UDButton*>(m_goldNodeArea->getChildByTag(other));
            CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(
                other == tag ? kChosenFrame : kUnchosenFrame);
            if (button && frame) button->setNormalImage(frame);
        }
    }
    // A price typed for one batch size is not carried over to another.
    resetTypedPrice();
}

// One callback serves both questions, and m_pending tells which was asked. Any button other than
// the confirming one sends nothing.
void MoneyExchange::alertViewCallback(AlertMsg&, kAlertBtnType button) {
    if (button != kAlertBtnSure) return;
    if (m_pending == kPendingBuy) {
        NetworkLogic::send_message(
            GameMessageFactory::construct_BUY_SELL_ORDER_REQ(static_cast<int8_t>(m_mode), m_buyingId));
    } else if (m_pending == kPendingSell) {
        NetworkLogic::send_message(
            GameMessageFactory::construct_ADD_SELL_ORDER_REQ(static_cast<int8_t>(m_mode), m_typedPrice, m_sellBatch));
    }
}

void MoneyExchange::inputNumClicked(CCObject*, CCControlEvent) {
    UIHandle* root = UIHandle::Instance();
    // One keypad at a time: a further tap while it is open does nothing.
    if (root->getChildByTag(kKeypadTag)) return;
    NumberInputView* keypad = NumberInputView::createFromLayout();
    if (!keypad) return;
    keypad->setDefaultValue(0);
    keypad->setTarget(this, numberinput_selector(MoneyExchange::keyboardFinished));
    root->addChildAtCenter(keypad, kKeypadTag, UIHandle::kChildNormal, 0);
}

// Limits the value before narrowing it: -5 becomes 0, and anything above the bound becomes the
// bound. The label shows the limited price, which is the one that will be sent.
void MoneyExchange::keyboardFinished(_sKeyBoardData*, int64_t value) {
    // The wire carries a 32-bit price.
    m_typedPrice = static_cast<int32_t>(std::clamp<int64_t>(value, 0, NumberInputView::kDefaultUpperBound));
    setText(m_inputNumLabel, NumberInputView::groupedText(m_typedPrice));
}

// Clears the used price and asks for the orders again. It sends the request itself rather than
// through askPage, so m_loading is not set and pulls stay possible.
void MoneyExchange::updateByData() {
    resetTypedPrice();
    NetworkLogic::send_message(GameMessageFactory::construct_GET_SELL_ORDER_REQ(
        static_cast<int8_t>(m_mode), m_pageCursor, static_cast<int8_t>(kFromTop), m_buyBatch));
}

// Removes whatever UIHandle holds under kRootTag, not this node by itself.
void MoneyExchange::closeClicked(CCObject*) { UIHandle::Instance()->removeChildByTag(kRootTag); }
