/*
 * Shows the bag and depot grids side by side and turns touches into exchange requests, with a
 * separate dialog for moving coins in and out of storage. A touch reaches bagCellTouchedForTimes,
 * which either sends a move at once or opens the item tip, whose buttons come back through
 * item_info_view. m_tipGrid links those two steps, since it tells which grid the tip belongs to.
 * The money labels are bound to the hero's record while the panel is on stage, whereas the dialog
 * copies the balances once when it loads. Neither class changes items or money locally.
 */
#include "features/items/DepotPanel.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "app/GlobalUI.h"
#include "app/Strings.h"
#include "features/items/BagDataManager.h"
#include "features/items/BagItemCell.h"
#include "features/items/ItemInfoView.h"
#include "features/items/MoneyLabels.h"
#include "gfx/CCLabelBMFont.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "roles/Hero.h"
#include "ui/NumberInputView.h"
#include "ui/TipsCenter.h"
#include "ui/UICenter.h"
#include "ui/widgets/SensitiveLabel.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

constexpr const char* kButtonFont = "font/font_label.fnt";
const CCPoint kBagGridPosition(472, 145);
const CCPoint kDepotGridPosition(48, 145);

std::string text(const char* key) {
    // A missing key gives null, which std::string must not be built from, so it becomes an empty
    // text.
    const char* value = Strings::shared()->strForKey(key);
    return value ? value : "";
}

// Null while there is no hero; callers then show or compare against nothing, or zero.
PlayerBattleAgent* heroRecord() {
    Hero* hero = Hero::Instance();
    return hero ? hero->getInfo() : nullptr;
}

bool touchInside(CCNode* node, CCTouch* touch) {
    // The touch is converted into the node's own space, so its position, scale and parents are
    // already accounted for and only the content size matters. The borders count as inside.
    const CCPoint local = node->convertTouchToNodeSpace(touch);
    const CCSize size = node->getContentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

}  // namespace

void DepotPanel::registerLoader() {
    registerLayoutClass<DepotPanelLoader>(kClassName);
}

DepotPanel* DepotPanel::createFromLayout() {
    registerLoader();
    return createFile(kClassName, kFolder);
}

DepotPanel::~DepotPanel() = default;

bool DepotPanel::onAssignCCBMemberVariable(CCObject*, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("close", UDButton, m_close) {
        // Each layout name is paired with the address of the pointer it fills, so one loop serves
        // all five labels. A new money label needs an entry here and one in bindMoney.
        const std::pair<const char*, SensitiveLabel**> money[] = {{"_goldIngot", &m_goldIngot},
                                                                  {"_goldIngotBind", &m_goldIngotBind},
                                                                  {"_coin", &m_coin},
                                                                  {"_bill", &m_bill},
                                                                  {"store_", &m_store}};
        for (const auto& [name, label] : money) {
            if (std::string(pMemberVariableName) != name) continue;
            // The member is ours even when no number font could be loaded for its label.
            *label = moneylabels::labelIn(pNode);
            if (!*label) CCLog("no number label for %s", name);
            return true;
        }
    }
    CCB_MEMBER_ASSIGN("ccbSaveMoney_", UDButton, m_saveMoney)
    CCB_MEMBER_ASSIGN("arrange", UDButton, m_arrange)
    return false;
}

// Runs after the layout's members have been offered, so the widgets can be wired here. Each is
// checked first because a layout may lack it. The two grids are not part of the layout and are
// built in code.
void DepotPanel::onNodeLoaded(CCNode*, CCNodeLoader*) {
    if (m_close) m_close->registerCallFunc(this, callfunc_selector(DepotPanel::closeClicked));
    if (m_saveMoney) m_saveMoney->registerCallFunc(this, callfunc_selector(DepotPanel::saveMoney));
    if (m_arrange) m_arrange->registerCallFunc(this, callfunc_selector(DepotPanel::arrange));
    for (SensitiveLabel* label : {m_goldIngot, m_goldIngotBind, m_coin, m_bill}) {
        if (label) label->setMaxWidth(kMoneyWidth);
    }
    if (m_store) m_store->setMaxWidth(kStoreWidth);
    m_bagGrid = BagBox::create(4, BagBox::kBagCapacity, kContainerBag, false);
    if (m_bagGrid) {
        // Without the delegate, cell touches would not reach bagCellTouchedForTimes.
        m_bagGrid->setDelegate(this);
        m_bagGrid->setPosition(kBagGridPosition);
        addChild(m_bagGrid);
    }
    m_depotGrid = BagBox::create(4, BagBox::kBagCapacity, kContainerDepot, true);
    if (m_depotGrid) {
        m_depotGrid->setDelegate(this);
        // A grid ignores its anchor for placement, as every layer does: (48, 145) is its corner.
        m_depotGrid->setAnchorPoint(CCPoint(1, 0));
        m_depotGrid->setPosition(kDepotGridPosition);
        addChild(m_depotGrid);
    }
}

// The labels receive addresses of values inside the hero's record, not copies. Turning the binding
// off, or having no hero, passes null for each one, so no label keeps an address into a record
// that may go away.
void DepotPanel::bindMoney(bool on) {
    PlayerBattleAgent* info = on ? heroRecord() : nullptr;
    moneylabels::bind({{m_goldIngot, info ? &info->getGoldingot() : nullptr},
                       {m_goldIngotBind, info ? &info->getGoldingotBind() : nullptr},
                       {m_coin, info ? &info->getGoldcoin() : nullptr},
                       {m_bill, info ? &info->getGoldcoinBill() : nullptr},
                       {m_store, info ? &info->getGoldcoinStorage() : nullptr}});
}

void DepotPanel::onEnter() {
    ccbClass::onEnter();
    bindMoney(true);
}

void DepotPanel::onExit() {
    // Unbound before the base class leaves the stage, mirroring onEnter, where the binding comes
    // last.
    bindMoney(false);
    ccbClass::onExit();
}

bool DepotPanel::ccTouchBegan(CCTouch* pTouch, CCEvent*) {
    // A hidden panel must not claim touches, and a touch beside it is left for others.
    return isVisible() && touchInside(this, pTouch);
}

void DepotPanel::closeClicked() {
    // Removal can drop the last reference while this method and the button's callback are still
    // running. The extra retain keeps the object alive, and autorelease gives it back later, once
    // the pool is drained.
    retain();
    removeFromParentAndCleanup(true);
    autorelease();
}

void DepotPanel::arrange() {
    NetworkLogic::send_message(GameMessageFactory::construct_QUERY_KNAPSACK_REQ(1, 1));
}

// Handles both grids, but with different conditions. In the bag a greyed cell is refused before
// clickCell runs, so it gets neither tip nor button. In the depot clickCell runs first, so the tip
// can open even for a cell outside double-touch mode, and only the button is withheld. Empty cells
// are dropped at the top.
void DepotPanel::bagCellTouchedForTimes(BagBox* box, UDPageCell* touched, const int& times) {
    auto* cell = dynamic_cast<BagItemCell*>(touched);
    if (!box || !cell || !cell->hasItem()) return;
    if (box == m_bagGrid) {
        if (times == 2 && cell->isDoubleTouchMode()) {
            move(kContainerBag, cell->getIndex(), kContainerDepot);
        } else if (!cell->getIsGray() && clickCell(box, cell)) {
            cell->showButton(text("depotPut"), kButtonFont);
        }
    } else if (box == m_depotGrid) {
        if (times == 2 && cell->isDoubleTouchMode()) {
            move(kContainerDepot, cell->getIndex(), kContainerBag);
        } else if (clickCell(box, cell) && cell->isDoubleTouchMode()) {
            cell->showButton(text("depotGet"), kButtonFont);
        }
    }
}

// True only when the cell's identifier leads to a known item and that item's article data can be
// found. An empty or stale cell therefore sends no move.
bool DepotPanel::doubleCell(UDPageCell* cell) {
    BagDataManager* bag = BagDataManager::Instance();
    Item* item = cell ? bag->getItem(cell->getIdentifier()) : nullptr;
    return item && bag->getArticleById(item->articleId, false);
}

// The source container alone picks the grid that is searched, and that grid must exist. The
// callers guarantee this, as they have just matched a non-null box against it.
void DepotPanel::move(int8_t from, int index, int8_t to) {
    UDPageCell* cell = (from == kContainerBag ? m_bagGrid : m_depotGrid)->getCellAtIndex(index);
    if (!doubleCell(cell)) return;
    NetworkLogic::send_message(GameMessageFactory::construct_KNAPSACK_CELL_EXCHANGE_REQ(from, index, to, -1));
}

// The result says whether the cell may go on to show its button, not whether a tip opened: an
// empty cell or a tip that could not be shown still returns true. False means that the item or its
// article data is unknown.
bool DepotPanel::clickCell(BagBox* box, UDPageCell* cell) {
    if (!cell || cell->getIdentifier() == BagItemCell::kEmptyId) return true;
    BagDataManager* bag = BagDataManager::Instance();
    Item* item = bag->getItem(cell->getIdentifier());
    if (!item || !bag->getArticleById(item->articleId, false)) return false;
    box->showOutsideLight(cell);
    box->setSelectedIndex(cell->getIndex());
    ItemInfoView* tip = box->showItemInfoView(cell, true);
    if (!tip) return true;
    // Set only once a tip exists, so a failed attempt leaves the previous grid in place.
    // item_info_view depends on this to know the direction of the move.
    m_tipGrid = box;
    tip->set_target(this, iteminfo_selector(DepotPanel::item_info_view));
    tip->set_op_type(ItemInfoView::kLeft, box == m_bagGrid ? kPutButton : kGetButton);
    // Splitting is offered only for a stack of at least two that is not equipment, judged both by
    // the tip and by the equipment data. A stack of 1 gets just the move button.
    if (!tip->getIsEquip() && !bag->getEquipArticle(item->articleId, false) && item->count > 1) {
        tip->set_op_type(ItemInfoView::kRight, kSplitButton);
    }
    return true;
}

void DepotPanel::item_info_view(ItemInfoView* tip, int button) {
    if (!tip) return;
    const int index = tip->getIndex();
    CCLog("item_info_view use index:%d", index);
    // The direction comes from the remembered grid, not from the button number. Anything other
    // than the depot grid counts as the bag.
    const bool fromBag = m_tipGrid != m_depotGrid;
    BagBox* grid = fromBag ? m_bagGrid : m_depotGrid;
    if (button == 1) {
        if (grid) grid->splitItem(index);
    } else if (button == 0) {
        // The source and target containers swap with fromBag, so one request form covers both
        // putting in and taking out.
        NetworkLogic::send_message(GameMessageFactory::construct_KNAPSACK_CELL_EXCHANGE_REQ(
            fromBag ? kContainerBag : kContainerDepot, index, fromBag ? kContainerDepot : kContainerBag, -1));
    }
}

void DepotPanel::saveMoney() {
    // When the layout cannot be read there is no dialog and the click has no effect.
    if (MoneyDialog* dialog = MoneyDialog::createFromLayout())
        UIHandle::Instance()->addChildAtCenter(dialog, 0, 0, 0);
}

// ---- MoneyDialog ----

MoneyDialog* MoneyDialog::createFromLayout() {
    registerLayoutClass<MoneyDialogLoader>(kClassName);
    return createFile(kClassName, kFolder);
}

std::string MoneyDialog::groupedAmount(long long value) {
    const bool negative = value < 0;
    // Unsigned, so the lowest value has a magnitude too.
    unsigned long long magnitude =
        negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    std::string digits = std::to_string(magnitude);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the digits still to come, this one included, form whole groups
        // of three. For 12345 that is at i = 2, where 3 remain, giving 12,345. The test i > 0
        // stops a leading comma for lengths such as 6.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return negative ? "- " + out : out;
}

bool MoneyDialog::onAssignCCBMemberVariable(CCObject*, const char* pMemberVariableName, CCNode* pNode) {
    // Both action buttons carry one member name; their tags tell them apart.
    if (std::string(pMemberVariableName) == "button") {
        auto* button = dynamic_cast<UDButton*>(pNode);
        // The tag becomes the index into the two-element m_buttons, so a value outside 0 to 1 must
        // be refused before it is stored.
        if (!button || button->getTag() < kDeposit || button->getTag() > kWithdraw) {
            ccb::logWrongMember("button", "UDButton", pNode, __FUNCTION__, __LINE__);
            return false;
        }
        m_buttons[button->getTag()] = button;
        return true;
    }
    CCB_MEMBER_ASSIGN("_window", CCSprite, m_window)
    CCB_MEMBER_ASSIGN("_inputNum", CCLabelBMFont, m_inputNum)
    CCB_MEMBER_ASSIGN("_moneyInBag", CCLabelBMFont, m_moneyInBag)
    CCB_MEMBER_ASSIGN("_moneyInStorage", CCLabelBMFont, m_moneyInStorage)
    CCB_MEMBER_ASSIGN("inputBg", UDButton, m_inputBg)
    CCB_MEMBER_ASSIGN("close", UDButton, m_close)
    return false;
}

void MoneyDialog::onNodeLoaded(CCNode*, CCNodeLoader*) {
    // A snapshot: unlike the panel's bound labels, these two texts do not follow later changes of
    // the balances.
    if (PlayerBattleAgent* info = heroRecord()) {
        if (m_moneyInStorage) m_moneyInStorage->setString(std::to_string(info->getGoldcoinStorage()).c_str());
        if (m_moneyInBag) m_moneyInBag->setString(std::to_string(info->getGoldcoin()).c_str());
    }
    if (m_inputNum) m_inputNum->setString(groupedAmount(m_amount).c_str());
    if (m_inputBg) m_inputBg->registerCallFunc(this, callfunc_selector(MoneyDialog::input));
    for (UDButton* button : m_buttons) {
        // A menu handler receives the sender, which buttonClicked needs to read the tag. The plain
        // callbacks used for the other buttons carry no argument.
        if (button) button->registerMenuHandler(this, menu_selector(MoneyDialog::buttonClicked));
    }
    if (m_close) m_close->registerCallFunc(this, callfunc_selector(MoneyDialog::closeClicked));
}

void MoneyDialog::onEnter() {
    ccbClass::onEnter();
    if (m_window) ShowWithBackOutAct(m_window);
}

UDButton* MoneyDialog::getActionButton(int tag) const {
    // The tag is checked before it is used as an index, so an unknown one gives null.
    return tag == kDeposit || tag == kWithdraw ? m_buttons[tag] : nullptr;
}

void MoneyDialog::input() {
    PlayerBattleAgent* info = heroRecord();
    const int64_t coins = info ? info->getGoldcoin() : 0;
    const int64_t stored = info ? info->getGoldcoinStorage() : 0;
    // Deposit or withdrawal is not chosen yet, so the keypad allows the larger of the two
    // balances. With 500 carried and 2000 stored, 2000 can be typed, and buttonClicked then
    // refuses it as a deposit but accepts it as a withdrawal.
    NumberInputView* keypad =
        UICenter::Instance()->openDepotKeyBoard(0, std::max<int64_t>(0, std::max(coins, stored)));
    if (keypad) keypad->setTarget(this, numberinput_selector(MoneyDialog::keyBoardCallBack));
}

void MoneyDialog::keyBoardCallBack(_sKeyBoardData*, int64_t value) {
    // The keypad's bounds are the hero's 32-bit holdings; anything outside is held to them.
    m_amount = static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
    if (m_inputNum) m_inputNum->setString(groupedAmount(m_amount).c_str());
}

// The balances are read afresh rather than taken from the labels, as they may have changed while
// the dialog was open. The amount is compared with the side it leaves, and an amount equal to that
// balance passes. A refusal keeps the dialog open so another amount can be typed.
void MoneyDialog::buttonClicked(CCObject* sender) {
    auto* node = dynamic_cast<CCNode*>(sender);
    if (!node) return;
    const int tag = node->getTag();
    if (tag != kDeposit && tag != kWithdraw) return;
    PlayerBattleAgent* info = heroRecord();
    const int64_t coins = info ? info->getGoldcoin() : 0;
    const int64_t stored = info ? info->getGoldcoinStorage() : 0;
    if (tag == kDeposit && m_amount > coins) {
        TipsCenter::Instance()->addMessage(text("storgeSaveTooMuch"), TipsCenter::kInstant);
        return;
    }
    if (tag == kWithdraw && m_amount > stored) {
        TipsCenter::Instance()->addMessage(text("storgeGetTooMuch"), TipsCenter::kInstant);
        return;
    }
    NetworkLogic::send_message(
        GameMessageFactory::construct_OP_GOLDCOIN_STORAGE_REQ(static_cast<int8_t>(tag), m_amount));
    // Closes as soon as the request is sent, without waiting for an answer.
    closeClicked();
}

void MoneyDialog::closeClicked() {
    // As in the panel, the retain keeps the dialog alive until its own callback has returned.
    retain();
    removeFromParentAndCleanup(true);
    autorelease();
}
