/*
 * Runs the hero's own stall window, with one tab for goods and one for pets, each pairing what can
 * be put up with what is on the stall. Taps and row buttons either send a take-off request at once
 * or open the price dialog, whose result returns through a callback and goes out as a put-on
 * request. The handlers do not edit the lists themselves; the init methods read them again from
 * the bag, pet and stall data managers. Lists are built on entering, and the money labels are
 * bound between onEnter and onExit.
 */
#include "features/trade/stall/Stall_self.h"

#include <algorithm>
#include <utility>

#include "app/Strings.h"
#include "features/items/BagDataManager.h"
#include "features/items/BagItemCell.h"
#include "features/items/ItemInfoView.h"
#include "features/items/MoneyLabels.h"
#include "features/pets/PetDataManager.h"
#include "features/trade/shop/shop_manager.h"
#include "features/trade/stall/StallDataManager.h"
#include "features/trade/stall/StallTexts.h"
#include "features/trade/stall/Stall_petItem.h"
#include "gfx/CCLabelTTF.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "roles/Hero.h"
#include "ui/AlertView.h"
#include "ui/TipsCenter.h"
#include "ui/widgets/ScrollIndicator.h"
#include "ui/widgets/SensitiveLabel.h"
#include "ui/widgets/UDButton.h"
#include "ui/UIHelper.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr float kTabFromTop = 120;
const CCPoint kBagBoxAt(442, 120);
const CCPoint kStallGridAt(22, 120);
// Measured in the window's own coordinates, unlike the grid positions above, which are relative to
// the bag layer. placeTip converts it.
const CCPoint kTipAt(440, 30);
const CCSize kPetTableSize(376, 490);
const CCSize kPetRow(376, 99);
const CCSize kStallPetTableSize(376, 333);
const CCSize kStallPetRow(376, 110);
const CCPoint kStallPetTableAt(21, 132);
constexpr unsigned kPetEmptyRows = 5;
constexpr unsigned kStallPetEmptyRows = 3;
constexpr int kRenameId = 0;
constexpr int kTipKind = 2;
}  // namespace

void Stall_self::registerLoader() {
    registerLayoutClass<Stall_selfLoader>(kClassName);
}

// The layout reader finds custom classes by their registered name, so the loader must be
// registered before the file is read.
Stall_self* Stall_self::createFromLayout() {
    registerLoader();
    return createFile(kClassName, kFolder);
}

// A window that is already open just gets the new title; its lists are not reloaded here. The
// title is set last so that both paths share it.
Stall_self* Stall_self::openWithTitle(const std::string& name) {
    Stall_self* view = openedView();
    if (!view) {
        view = createFromLayout();
        if (!view) return nullptr;
        UIHandle::Instance()->addChildAtCenter(view, 0, 0, -1);
    }
    view->initWiteTitle(name);
    return view;
}

// Gives back the retains taken in select and pageCellTouchedForTimes. Grids, tables and labels are
// held by the node tree and must not be released here.
Stall_self::~Stall_self() {
    CC_SAFE_RELEASE(m_selectedPet);
    CC_SAFE_RELEASE(m_selectedStallPet);
    CC_SAFE_RELEASE(m_stallTip);
}

// Callers pass the factory's result straight in, so a null message is dropped here instead of
// being tested at each call.
void Stall_self::send(Message* message) {
    if (message) NetworkLogic::send_message(message);
}

bool Stall_self::onAssignCCBMemberVariable(CCObject*, const char* pMemberVariableName, CCNode* pNode) {
    const std::pair<const char*, SensitiveLabel**> money[] = {{"_goldIngot", &m_goldIngot},
                                                              {"_goldIngotBind", &m_goldIngotBind},
                                                              {"_coin", &m_coin},
                                                              {"_bill", &m_bill}};
    // Names are compared whole, so "_goldIngot" does not also catch "_goldIngotBind". A matching
    // name counts as handled whatever labelIn finds.
    for (const auto& [name, label] : money) {
        if (std::string(pMemberVariableName) != name) continue;
        *label = moneylabels::labelIn(pNode);
        return true;
    }
    CCB_MEMBER_ASSIGN("stallName", CCLabelTTF, m_stallName)
    CCB_MEMBER_ASSIGN("priceLabel", CCLabelTTF, m_priceLabel)
    CCB_MEMBER_ASSIGN("bagLayer", CCNode, m_bagLayer)
    CCB_MEMBER_ASSIGN("petListLayer", CCNode, m_petListLayer)
    const std::string name = pMemberVariableName;
    // The buttons share one handler and are not stored. menuCallBack tells them apart by tag, so
    // the tags in the layout must agree with kCloseTag, kPackUpTag and kRenameTag.
    if (name == "close" || name == "packUp" || name == "rename") {
        auto* button = dynamic_cast<UDButton*>(pNode);
        if (!button) return false;
        button->registerMenuHandler(this, menu_selector(Stall_self::menuCallBack));
        return true;
    }
    return false;
}

// The layers are assigned by now. Layer 0 is shown directly because m_tab already starts at 0 and
// showTab ignores the current tab.
void Stall_self::onNodeLoaded(CCNode*, CCNodeLoader*) {
    m_tabs = stalltext::addTabs(this, this, kTabFromTop);
    stalltext::showTabLayer(0, m_bagLayer, m_petListLayer);
}

// m_bagBox doubles as the built mark, so entering the scene again does not build a second set. If
// the box could not be created, the next onEnter tries again, and the init methods keep the grid
// and tables they already have.
void Stall_self::buildLists() {
    // Built once the window is shown: the rows read layouts of their own.
    if (m_bagBox || !m_bagLayer) return;
    m_bagBox = BagBox::create(4, BagBox::kBagCapacity, kContainerBag, false);
    if (m_bagBox) {
        m_bagBox->setDelegate(this);
        m_bagBox->setPosition(kBagBoxAt);
        m_bagLayer->addChild(m_bagBox);
    }
    initStallBagList();
    initPetList();
    initStallPetList();
}

// Gives each label the address of the hero's amount, or null to let go of it. onExit passes false
// so that the labels do not keep pointing into the hero's data while the window is off screen.
// With no hero the labels are unbound too.
void Stall_self::bindMoney(bool on) {
    Hero* hero = on ? Hero::Instance() : nullptr;
    PlayerBattleAgent* info = hero ? hero->getInfo() : nullptr;
    moneylabels::bind({{m_goldIngot, info ? &info->getGoldingot() : nullptr},
                       {m_goldIngotBind, info ? &info->getGoldingotBind() : nullptr},
                       {m_coin, info ? &info->getGoldcoin() : nullptr},
                       {m_bill, info ? &info->getGoldcoinBill() : nullptr}});
}

void Stall_self::onEnter() {
    ccbClass::onEnter();
    buildLists();
    bindMoney(true);
}

void Stall_self::onExit() {
    bindMoney(false);
    ccbClass::onExit();
}

bool Stall_self::ccTouchBegan(CCTouch* pTouch, CCEvent*) {
    return isVisible() && touchInSelf(this, pTouch);
}

// The title is kept apart from the label because the rename dialog starts from it and its result
// is compared with it, even if the layout has no name label.
void Stall_self::initWiteTitle(const std::string& name) {
    m_title = name;
    if (m_stallName) m_stallName->setString(name.c_str());
}

void Stall_self::setPrice(int64_t price) {
    if (m_priceLabel) m_priceLabel->setString(shop_manager::amountText(price).c_str());
}

// ---- tabs

void Stall_self::segmentChoosedAtIndexCallback(UDStackSegment*, int index) {
    showTab(index);
}

// Choosing the current tab again does nothing, so it neither reloads the lists nor clears the
// price. A real switch reads the lists of the new tab afresh before its layer is shown.
void Stall_self::showTab(int tab) {
    if (tab == m_tab || tab < 0 || tab > 1) return;
    m_tab = tab;
    // The price belonged to the selection on the tab being left.
    setPrice(0);
    if (tab == 0) {
        initStallBagList();
    } else {
        initPetList();
        initStallPetList();
    }
    stalltext::showTabLayer(tab, m_bagLayer, m_petListLayer);
}

// ---- goods

void Stall_self::initStallBagList() {
    // The grid is created on the first call; later calls only reload it, which makes this method
    // the way to refresh the goods.
    if (!m_stallGrid && m_bagLayer) {
        m_stallGrid = UDPageViewGrid::create(4, 5, this, -1, 6, 10);
        if (m_stallGrid) {
            m_stallGrid->setPosition(kStallGridAt);
            m_bagLayer->addChild(m_stallGrid);
        }
    }
    // The tip was made from a grid cell, so it goes before the reload can replace that cell.
    dropStallTip();
    if (m_stallGrid) m_stallGrid->reloadData();
}

// The number of places is fixed and does not follow the list's length; gridCellAtIndex fills
// places beyond the list with empty cells.
int Stall_self::numberOfCellsInPageView(UDPageViewGrid*) {
    return StallDataManager::kSlotCount;
}

UDPageCell* Stall_self::defaultCellInPageView(UDPageViewGrid*) {
    return BagItemCell::create();
}

// A cell's index is also its index in the stall's item list, and pageCellTouchedForTimes relies on
// that to find the slot again. Each failure path falls back to an empty cell.
UDPageCell* Stall_self::gridCellAtIndex(UDPageViewGrid*, int index) {
    const std::vector<StallItem>& slots = StallDataManager::shared()->getItemList();
    if (index < 0 || index >= static_cast<int>(slots.size())) return BagItemCell::create();
    const StallItem& slot = slots[static_cast<size_t>(index)];
    // Goods that left the bag show as an empty place.
    if (!StallDataManager::holdsGoods(slot) || !BagDataManager::shared()->isItemInBag(slot.id)) {
        return BagItemCell::create();
    }
    BagItemCell* cell = BagItemCell::create(slot.id, true, true, false, false, false);
    return cell ? cell : BagItemCell::create();
}

void Stall_self::placeTip(CCNode* tip, const CCPoint& anchor) {
    if (!tip) return;
    // Some nodes, layers among them, ignore their anchor when positioned. Without this the anchor
    // set next would not move the tip.
    tip->ignoreAnchorPointForPosition(false);
    tip->setAnchorPoint(anchor);
    CCNode* parent = tip->getParent();
    // Going through world coordinates puts the tip at the same spot whichever parent it has. A tip
    // without a parent is added to this window, where kTipAt needs no conversion. With anchor (1,
    // 0) a bag tip ends at x 440 and extends left; with (0, 0) a stall tip starts there and
    // extends right.
    const CCPoint world = convertToWorldSpace(kTipAt);
    tip->setPosition(parent ? parent->convertToNodeSpace(world) : kTipAt);
    if (!parent) addChild(tip, 2);
}

// The extra retain keeps the pointer valid even if the tip was already taken off its parent, which
// is why the parent is checked before removing. Calling this with no tip is harmless.
void Stall_self::dropStallTip() {
    if (!m_stallTip) return;
    if (m_stallTip->getParent()) m_stallTip->removeFromParentAndCleanup(true);
    m_stallTip->release();
    m_stallTip = nullptr;
}

void Stall_self::bagCellTouchedForTimes(BagBox* box, UDPageCell* touched, const int& times) {
    auto* cell = dynamic_cast<BagItemCell*>(touched);
    if (!box || !cell || cell->getIdentifier() <= 0) return;
    Item* item = BagDataManager::shared()->getItem(cell->getIdentifier());
    if (!item) return;
    // A repeated tap skips the tip and goes to the price dialog with the stack's whole count.
    if (times >= 2) {
        // Bound items and items in use are not for sale.
        if (item->binding == 0 && item->state == 0) openTotalInputView(kKindGoods, item->itemId, item->count);
        return;
    }
    if (item->binding == 0 && !cell->getIsGray()) cell->showButton(stalltext::top("shop_add"), kButtonFont);
    box->showOutsideLight(cell);
    box->setSelectedIndex(cell->getIndex());
    // This tip comes from the bag box, so it is not retained or tracked here as m_stallTip is.
    placeTip(box->showItemInfoView(cell, false), CCPoint(1, 0));
}

void Stall_self::pageCellTouchedForTimes(UDPageViewGrid* grid, UDPageCell* touched, int times) {
    auto* cell = dynamic_cast<BagItemCell*>(touched);
    if (!grid || !cell || !cell->hasItem()) return;
    const std::vector<StallItem>& slots = StallDataManager::shared()->getItemList();
    const int index = cell->getIndex();
    if (index < 0 || index >= static_cast<int>(slots.size())) return;
    const StallItem& slot = slots[static_cast<size_t>(index)];
    // Goods on the stall are still looked up in the bag by id, and the take-off request uses the
    // bag's count. An item that has left the bag cannot be acted on.
    Item* item = BagDataManager::shared()->getItem(slot.id);
    if (!StallDataManager::holdsGoods(slot) || !item) return;
    if (times >= 2) {
        send(GameMessageFactory::construct_PLAYER_MOVE_ITEM_OFF_STALL_REQ(kKindGoods, slot.id, item->count));
        return;
    }
    // The cell tapped before loses its button before this one gets its own. Tapping the same place
    // again skips this.
    if (m_lastStallIndex != index) {
        if (auto* last = dynamic_cast<UDPageCell*>(grid->getCellAtIndex(m_lastStallIndex))) last->hideButton();
    }
    m_lastStallIndex = index;
    setPrice(slot.price);
    cell->showButton(stalltext::top("depotGet"), kButtonFont);
    if (m_bagBox) m_bagBox->showOutsideLight(cell);
    // Must come before m_stallTip is overwritten, or the old tip would stay on screen and its
    // retain would be lost.
    dropStallTip();
    if (ItemInfoView* tip = ItemInfoView::create(cell, slot.id, index, false)) {
        m_stallTip = tip;
        m_stallTip->retain();
        placeTip(tip, CCPoint(0, 0));
    }
}

// ---- pets

void Stall_self::initPetList() {
    // The table callbacks read m_offIds, so the ids are refreshed before the table is created or
    // reloaded.
    m_offIds = PetDataManager::shared()->getPetIdsByStallState(false);
    if (!m_petTable && m_petListLayer) {
        m_petTable = CCTableView::create(this, kPetTableSize);
        if (m_petTable) {
            m_petTable->setVerticalFillOrder(kCCTableViewFillTopDown);
            m_petTable->setDelegate(this);
            const CCSize box = m_petListLayer->getContentSize();
            m_petTable->setPosition(CCPoint(box.width / 2 + 20, 18));
            m_petListLayer->addChild(m_petTable);
            if (ScrollIndicator* indicator = ScrollIndicator::create(m_petTable)) {
                indicator->setPosition(CCPoint(m_petTable->getPositionX() + kPetTableSize.width + 10, box.height / 2));
                m_petListLayer->addChild(indicator);
            }
        }
    }
    // After a reload a reused cell may stand for another pet, so the selection is let go first.
    // With no held cell, tableCellAtIndex draws the rows unselected.
    CC_SAFE_RELEASE_NULL(m_selectedPet);
    if (m_petTable) m_petTable->reloadData();
}

void Stall_self::initStallPetList() {
    m_onIds = PetDataManager::shared()->getPetIdsByStallState(true);
    if (!m_stallPetTable && m_petListLayer) {
        // m_stallPetTable is still null while create runs, so a data source call made inside it
        // would be answered for the other table. The reloadData at the end asks again with the
        // member set.
        m_stallPetTable = CCTableView::create(this, kStallPetTableSize);
        if (m_stallPetTable) {
            m_stallPetTable->setVerticalFillOrder(kCCTableViewFillTopDown);
            m_stallPetTable->setDelegate(this);
            m_stallPetTable->setPosition(kStallPetTableAt);
            m_petListLayer->addChild(m_stallPetTable);
            if (ScrollIndicator* indicator = ScrollIndicator::create(m_stallPetTable)) {
                // Placed 10 to the right of the table at half its height: x is 21 + 376 + 10 = 407
                // and y is 132 + 333 / 2 = 298.5.
                indicator->setPosition(kStallPetTableAt + CCPoint(kStallPetTableSize.width + 10,
                                                                  kStallPetTableSize.height / 2));
                m_petListLayer->addChild(indicator);
            }
        }
    }
    CC_SAFE_RELEASE_NULL(m_selectedStallPet);
    if (m_stallPetTable) m_stallPetTable->reloadData();
}

CCSize Stall_self::cellSizeForTable(CCTableView* table) {
    return table == m_stallPetTable ? kStallPetRow : kPetRow;
}

// An empty list still gets blank rows so that the area does not look bare: 5 rows of 99 make 495
// for a view of 490, and 3 rows of 110 make 330 for one of 333. One pet gives one row, with no
// padding.
unsigned int Stall_self::numberOfCellsInTableView(CCTableView* table) {
    if (table == m_stallPetTable) return m_onIds.empty() ? kStallPetEmptyRows : static_cast<unsigned>(m_onIds.size());
    return m_offIds.empty() ? kPetEmptyRows : static_cast<unsigned>(m_offIds.size());
}

CCTableViewCell* Stall_self::tableCellAtIndex(CCTableView* table, unsigned int idx) {
    const bool onStall = table == m_stallPetTable;
    const std::vector<int>& ids = onStall ? m_onIds : m_offIds;
    // Blank rows lie past the end of the ids and get a null pet.
    const Pet* pet = idx < ids.size() ? PetDataManager::shared()->getPet(ids[idx]) : nullptr;
    const Stall_petItemType type = onStall ? kStallPetRemove : kStallPetAdd;
    auto* cell = dynamic_cast<StallPetCell*>(table->dequeueCell());
    // A dequeued cell still carries its former pet, so it is filled again, and the selection mark
    // and button handler below are set for new and reused cells alike.
    if (cell) {
        cell->initWithPet(pet, type);
    } else {
        cell = StallPetCell::createWithPet(pet, type);
        if (!cell) return CCTableViewCell::create();
    }
    if (Stall_petItem* item = cell->getItem()) {
        StallPetCell* held = onStall ? m_selectedStallPet : m_selectedPet;
        item->setSelected(held == cell && item->getPetId() > 0);
        if (item->getPetId() > 0 && item->getButton()) {
            item->getButton()->registerMenuHandler(this, menu_selector(Stall_self::petButtonClicked));
        }
    }
    return cell;
}

// held is a reference to one of the two selection members, so both tables share this code. cell
// must not be null. The early return matters: releasing and then retaining the same cell could
// free it in between.
void Stall_self::select(StallPetCell*& held, StallPetCell* cell) {
    if (held == cell) return;
    if (held) {
        if (held->getItem()) held->getItem()->setSelected(false);
        held->release();
    }
    held = cell;
    held->retain();
    if (held->getItem()) held->getItem()->setSelected(true);
}

void Stall_self::tableCellTouched(CCTableView* table, CCTableViewCell* touched) {
    auto* cell = dynamic_cast<StallPetCell*>(touched);
    if (!cell || cell->getPetId() <= 0) return;
    if (table == m_stallPetTable) {
        if (cell == m_selectedStallPet) return;
        // Pets on the stall have a price to show; selecting one in the other table leaves the
        // price label as it is.
        if (const Pet* pet = PetDataManager::shared()->getPet(cell->getPetId())) setPrice(pet->getStallPrice());
        select(m_selectedStallPet, cell);
    } else {
        select(m_selectedPet, cell);
    }
}

void Stall_self::petButtonClicked(CCObject* sender) {
    Stall_petItem* item = Stall_petItem::fromButton(sender);
    if (!item || item->getPetId() <= 0) return;
    // Both tables use this handler, so the item's type decides the direction: asking for a price
    // to put the pet up, or taking it off at once. A pet always counts as 1.
    if (item->getItemType() == kStallPetAdd) {
        openTotalInputView(kKindPet, item->getPetId(), 1);
    } else if (item->getItemType() == kStallPetRemove) {
        send(GameMessageFactory::construct_PLAYER_MOVE_ITEM_OFF_STALL_REQ(kKindPet, item->getPetId(), 1));
    }
}

// ---- dialogs

void Stall_self::openTotalInputView(int8_t kind, int64_t id, int count) {
    if (count < 1) return;
    // The dialog keeps the count fixed and takes the unit price on its keypad.
    TotalInputView* dialog = TotalInputView::createWithData(count, stalltext::text("price"),
                                                            stalltext::text("total"), 0, kTotalInputCurrencyCoin);
    if (!dialog) return;
    // Kind and id travel with the dialog and come back in its result, so the window need not
    // remember what is being priced.
    dialog->setType(static_cast<char>(kind));
    dialog->setId(id);
    dialog->setDelegate(this);
    dialog->setPosition(CCPoint(getContentSize().width / 2, getContentSize().height / 2));
    addChild(dialog, 10);
    // addChild holds the dialog now, so the reference received from createWithData is given up.
    // Without this the dialog would outlive its removal.
    dialog->release();
}

void Stall_self::totalInputViewResultCallBack(CCObject* object) {
    auto* result = dynamic_cast<TotalInputViewResult*>(object);
    if (!result || !result->confirmed) return;
    // The keypad's value is the unit price; the count is the one the dialog was opened with.
    const int64_t price = result->count;
    const int64_t count = result->unitPrice;
    // Checked in 64 bits before the casts to int32_t below. Pricing a stack of 20 at 50 each
    // arrives as count 50 and unitPrice 20, and is sent as price 50, count 20.
    if (price < 1 || price > TotalInputView::kMaxCount || count < 1) return;
    send(GameMessageFactory::construct_PLAYER_MOVE_ITEM_ON_STALL_REQ(result->type, result->id, static_cast<int32_t>(price),
                                                                     static_cast<int32_t>(count)));
}

void Stall_self::menuCallBack(CCObject* sender) {
    auto* node = dynamic_cast<CCNode*>(sender);
    if (!node) return;
    switch (node->getTag()) {
    case kCloseTag:
        // The call comes from a button inside this window, so the window must survive its own
        // removal. The retain is handed to the autorelease pool, which frees it after the callback
        // has returned.
        retain();
        removeFromParentAndCleanup(true);
        autorelease();
        break;
    case kPackUpTag:
        // The window is not closed here; this only sends the request.
        send(GameMessageFactory::construct_PLAYER_STALL_STATE_NOTIFY_REQ("", kPackUpState));
        break;
    case kRenameTag:
        if (InputView* dialog = InputView::createWithData(stalltext::text("stallCreate"), kEditBoxInputModeAny,
                                                          stalltext::kNameMaxChars, m_title,
                                                          stalltext::text("stallNameExplain"))) {
            dialog->setId(kRenameId);
            dialog->setDelegate(this);
            dialog->setPosition(CCPoint(getContentSize().width / 2, getContentSize().height / 2));
            addChild(dialog, 10);
            dialog->release();
        }
        break;
    default:
        break;
    }
}

// The checks and the request use the trimmed text, and the first check that fails gives its
// message and sends nothing. m_title is left alone, since it changes through initWiteTitle.
void Stall_self::inputViewResultCallBack(CCObject* object) {
    auto* result = dynamic_cast<InputViewResult*>(object);
    if (!result || !result->confirmed || result->id != kRenameId) return;
    const std::string name = stalltext::trimmed(result->text);
    if (!stalltext::nameFits(name)) {
        AlertView::Instance()->show(stalltext::text("nameLengthInvalid").c_str());
    } else if (name.empty()) {
        TipsCenter::Instance()->addMessage(stalltext::top("modifyName_empty"), kTipKind);
    } else if (name == m_title) {
        TipsCenter::Instance()->addMessage(stalltext::top("modifyName_same"), kTipKind);
    } else {
        send(GameMessageFactory::construct_UPDATE_STALL_NAME_REQ(name));
    }
}
