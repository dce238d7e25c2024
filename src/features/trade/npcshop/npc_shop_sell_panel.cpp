/*
 * Builds a bag grid and a buy-back list over two placeholder nodes of the layout, and opens item
 * tips over them. onEnter ties four money labels to the hero's fields and starts listening for bag
 * and item changes; onExit undoes both. Taps reach the panel through the delegate callbacks of the
 * two lists, and each accepted tap adds a GoodsInfoView as a child. These methods send no sale
 * themselves; for a sellable item they only give the tip its button title.
 */
#include "features/trade/npcshop/npc_shop_sell_panel.h"

#include <string>
#include <utility>

#include "app/Strings.h"
#include "core/CCNotificationCenter.h"
#include "features/items/BagDataManager.h"
#include "features/items/BagItemCell.h"
#include "features/items/MoneyLabels.h"
#include "features/trade/goods/GoodsInfoView.h"
#include "roles/Hero.h"
#include "ui/widgets/SensitiveLabel.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr const char* kSellOutKey = "sellOut";
constexpr float kTipDrop = 45;

CCNotificationCenter* center() {
    return CCNotificationCenter::sharedNotificationCenter();
}
}  // namespace

void npc_shop_sell_panel::registerLoader() {
    registerLayoutClass<npc_shop_sell_panelLoader>(kClassName);
}

npc_shop_sell_panel* npc_shop_sell_panel::createFromLayout() {
    registerLoader();
    return createFile(kClassName, kFolder);
}

npc_shop_sell_panel::~npc_shop_sell_panel() {
    // Reached with the flag still set only when onExit did not run; the centre would otherwise
    // keep a pointer to a destroyed panel.
    if (m_observing) center()->removeAllObservers(this);
}

bool npc_shop_sell_panel::onAssignCCBMemberVariable(CCObject*, const char* pMemberVariableName,
                                                    CCNode* pNode) {
    // The table holds the addresses of the members, so the loop can fill whichever one matches.
    const std::pair<const char*, SensitiveLabel**> money[] = {{"_goldIngot", &m_goldIngot},
                                                              {"_goldIngotBind", &m_goldIngotBind},
                                                              {"_coin", &m_coin},
                                                              {"_bill", &m_bill}};
    for (const auto& [name, label] : money) {
        // Building a string compares the characters; comparing the two pointers would only compare
        // addresses.
        if (std::string(pMemberVariableName) != name) continue;
        *label = moneylabels::labelIn(pNode);
        // The name still counts as handled, with the member left null; bindMoney skips such a
        // label.
        if (!*label) CCLog("no number label for %s", name);
        return true;
    }
    CCB_MEMBER_ASSIGN("close", UDButton, m_close)
    CCB_MEMBER_ASSIGN("_bagArea", CCNode, m_bagArea)
    CCB_MEMBER_ASSIGN("_sellArea", CCNode, m_sellArea)
    return false;
}

void npc_shop_sell_panel::onNodeLoaded(CCNode*, CCNodeLoader*) {
    if (m_close) m_close->registerCallFunc(this, callfunc_selector(npc_shop_sell_panel::closeClicked));
    m_buyBack = ShopBuyBox::create(kListHeight, 1);
    if (m_buyBack) {
        m_buyBack->setDelegate(this);
        // Without the placeholder the list is placed relative to the panel's origin.
        const CCPoint at = m_sellArea ? m_sellArea->getPosition() : CCPointZero;
        const CCSize size = m_buyBack->getViewSize();
        // Half the view size is taken off to centre the list on the placeholder, then it is
        // nudged. A 300 by 430 view gets the offset (-141, -220).
        m_buyBack->setPosition(at + CCPoint(-size.width / 2 + 9, -size.height / 2 - 5));
        addChild(m_buyBack);
    }
    m_bagBox = BagBox::create(4, BagBox::kBagCapacity, kContainerBag, false);
    if (m_bagBox) {
        m_bagBox->setDelegate(this);
        const CCPoint at = m_bagArea ? m_bagArea->getPosition() : CCPointZero;
        const CCSize size = m_bagBox->getViewSize();
        m_bagBox->setPosition(at + CCPoint(-size.width / 2 + 17, -size.height / 2 + 15));
        addChild(m_bagBox);
    }
}

// Labels receive the address of the hero's field rather than a number. With on false, or with no
// hero or info, each gets null instead, so no address into the hero's data stays bound while the
// panel is off stage.
void npc_shop_sell_panel::bindMoney(bool on) {
    Hero* hero = on ? Hero::Instance() : nullptr;
    PlayerBattleAgent* info = hero ? hero->getInfo() : nullptr;
    const std::pair<SensitiveLabel*, const int32_t*> bindings[] = {
        {m_goldIngot, info ? &info->getGoldingot() : nullptr},
        {m_goldIngotBind, info ? &info->getGoldingotBind() : nullptr},
        {m_coin, info ? &info->getGoldcoin() : nullptr},
        {m_bill, info ? &info->getGoldcoinBill() : nullptr}};
    for (const auto& [label, value] : bindings) {
        if (label) label->setTargetIntValue(value, true);
    }
}

void npc_shop_sell_panel::onEnter() {
    ccbClass::onEnter();
    bindMoney(true);
    if (!m_observing) {
        // Both notifications lead to the same handler; m_observing keeps a repeated onEnter from
        // registering them twice.
        center()->addObserver(this, callfuncO_selector(npc_shop_sell_panel::listChanged),
                              BagDataManager::kBagChange, nullptr);
        center()->addObserver(this, callfuncO_selector(npc_shop_sell_panel::listChanged),
                              BagDataManager::kItemChange, nullptr);
        m_observing = true;
    }
}

void npc_shop_sell_panel::onExit() {
    // Undone before the base class leaves the stage, mirroring onEnter, where the base call comes
    // first.
    bindMoney(false);
    if (m_observing) {
        center()->removeAllObservers(this);
        m_observing = false;
    }
    ccbClass::onExit();
}

bool npc_shop_sell_panel::ccTouchBegan(CCTouch* pTouch, CCEvent*) {
    if (!isVisible()) return false;
    const CCPoint local = convertTouchToNodeSpace(pTouch);
    return CCRect(0, 0, getContentSize().width, getContentSize().height).containsPoint(local);
}

void npc_shop_sell_panel::listChanged(CCObject*) {
    if (m_buyBack) m_buyBack->refreshList();
}

void npc_shop_sell_panel::bagCellTouchedForTimes(BagBox*, UDPageCell* cell, const int&) {
    // The identifier is used as an item id; zero or less stands for a cell with nothing to show.
    if (!cell || cell->getIdentifier() <= 0) return;
    BagDataManager* bag = BagDataManager::shared();
    Item* item = bag->getItem(cell->getIdentifier());
    // An item may be known to the manager yet lie in another container, so being in the bag is
    // tested separately.
    if (!item || !bag->isItemInBag(item->itemId)) return;
    // The tip is given the count of the whole stack.
    GoodsInfoView* tip = GoodsInfoView::createWithItemId(item->itemId, -1, kSellUseType, item->count);
    if (!tip) return;
    tip->ignoreAnchorPointForPosition(false);
    tip->setAnchorPoint(CCPoint(1, 0.5f));
    // The anchor is the middle of the right edge, so the tip fills the left side of the centre
    // line. In an 800 by 600 panel that point is (400, 255).
    tip->setPosition(CCPoint(getContentSize().width / 2, getContentSize().height / 2 - kTipDrop));
    // Order 2 draws the tip above both lists, which were added at the default order.
    addChild(tip, 2);
    auto* itemCell = dynamic_cast<BagItemCell*>(cell);
    // A grey cell still opens its tip, but the sell title is not set on it.
    if (itemCell && !itemCell->getIsGray()) {
        const char* title = Strings::shared()->strForKey(kSellOutKey);
        tip->setOptButtonTitle(title ? title : "");
    }
}

void npc_shop_sell_panel::shopCellSelected(ShopBuyBox* box, ShopBuyCell*) {
    GoodsInfoView* tip = box ? box->getSelectedCellInfoView() : nullptr;
    if (!tip) return;
    tip->ignoreAnchorPointForPosition(false);
    tip->setAnchorPoint(CCPoint(0, 0.5f));
    // Here the left edge is fixed at 300 and the tip extends to the right, the opposite way from a
    // bag tip.
    tip->setPosition(CCPoint(300, getContentSize().height / 2));
    addChild(tip, 2);
}

void npc_shop_sell_panel::closeClicked() {
    // The parent may hold the last reference, and the close button is a child still inside its own
    // callback. The extra reference keeps the panel alive through the removal, and autorelease
    // gives it up later.
    retain();
    removeFromParentAndCleanup(true);
    autorelease();
}
