/*
 * Shows another player's stall, with goods in a paged grid and pets in a table. The entries arrive
 * through initWiteData, which takes ownership of them and reloads both lists; the lists then call
 * back for their cells and read the entries at that moment. Touching an entry shows its price, and
 * goods also open a tip. Buying a pet goes through an alert, whose answer looks the pet up again
 * before the request is sent. The selected pet is remembered as a retained table cell, so each
 * reload of the table drops it first.
 */
#include "features/trade/stall/Stall_player.h"

#include <utility>

#include "core/CCDirector.h"
#include "features/items/BagItemCell.h"
#include "features/items/MoneyLabels.h"
#include "features/trade/goods/GoodsInfoView.h"
#include "features/trade/shop/shop_manager.h"
#include "features/trade/stall/StallTexts.h"
#include "features/trade/stall/Stall_petItem.h"
#include "gfx/CCLabelTTF.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "roles/Hero.h"
#include "roles/PlayerBase.h"
#include "roles/RoleManager.h"
#include "ui/AlertView.h"
#include "ui/CommonRewardWin.h"
#include "ui/RichTextSupport.h"
#include "ui/UICenter.h"
#include "ui/widgets/ScrollIndicator.h"
#include "ui/widgets/SensitiveLabel.h"
#include "ui/widgets/UDButton.h"
#include "ui/UIHelper.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr float kTabFromTop = 82;
const CCPoint kGridAt(8, -15);
const CCSize kPetTableSize(376, 333);
const CCSize kPetRow(376, 110);
const CCPoint kPetTableAt(6, 5);
constexpr unsigned kPetEmptyRows = 3;
constexpr int8_t kCoin = 0;
}  // namespace

void Stall_player::registerLoader() {
    registerLayoutClass<Stall_playerLoader>(kClassName);
}

Stall_player* Stall_player::createWithData(int ownerId, const std::string& name, Entries& goods, Entries& pets) {
    registerLoader();
    Stall_player* view = createFile(kClassName, kFolder);
    if (!view) return nullptr;
    // The view is filled only after the layout is loaded, because the title and the two layers
    // come from it.
    view->initWiteData(ownerId, name, goods, pets);
    return view;
}

Stall_player::~Stall_player() {
    // Pays back the retain from tableCellTouched when a cell is still selected at the end.
    CC_SAFE_RELEASE(m_selectedPet);
}

bool Stall_player::onAssignCCBMemberVariable(CCObject*, const char* pMemberVariableName, CCNode* pNode) {
    const std::string name = pMemberVariableName;
    // The coin label is not the named node itself: labelIn gets it from that node, so it needs its
    // own branch ahead of the plain assignments.
    if (name == "_coin") {
        m_coin = moneylabels::labelIn(pNode);
        return true;
    }
    CCB_MEMBER_ASSIGN("title", CCLabelTTF, m_title)
    CCB_MEMBER_ASSIGN("price", CCLabelTTF, m_price)
    CCB_MEMBER_ASSIGN("bag_layer", CCNode, m_bagLayer)
    CCB_MEMBER_ASSIGN("petList_layer", CCNode, m_petListLayer)
    if (name == "close" || name == "contact") {
        auto* button = dynamic_cast<UDButton*>(pNode);
        if (!button) return false;
        // Both buttons share one handler that tells them apart by tag, so the tags in the layout
        // must match kCloseTag and kContactTag.
        button->registerMenuHandler(this, menu_selector(Stall_player::menuCallBack));
        return true;
    }
    return false;
}

void Stall_player::onNodeLoaded(CCNode*, CCNodeLoader*) {
    if (m_coin) m_coin->setMaxWidth(kCoinWidth);
    m_tabs = stalltext::addTabs(this, this, kTabFromTop);
    // The layers are set directly because showTab returns early for the tab it already has.
    stalltext::showTabLayer(0, m_bagLayer, m_petListLayer);
}

void Stall_player::onEnter() {
    ccbClass::onEnter();
    Hero* hero = Hero::Instance();
    // The label receives the address of the hero's coin value, not a copy. It must therefore be
    // detached in onExit, so that it does not hold on to the hero's data after the window has
    // left.
    if (m_coin) m_coin->setTargetIntValue(hero ? &hero->getInfo()->getGoldcoin() : nullptr, true);
}

void Stall_player::onExit() {
    if (m_coin) m_coin->setTargetIntValue(nullptr, true);
    // A buy question may still be up; dropping it keeps its answer from reaching a window that has
    // left the scene.
    if (AlertView* alerts = AlertView::existing()) alerts->removeMsgsForDelegateOrTarget(this);
    ccbClass::onExit();
}

bool Stall_player::ccTouchBegan(CCTouch* pTouch, CCEvent*) {
    return isVisible() && touchInSelf(this, pTouch);
}

void Stall_player::initWiteData(int ownerId, const std::string& name, Entries& goods, Entries& pets) {
    m_ownerId = ownerId;
    if (m_title) {
        m_title->setString(name.c_str());
        // The width is measured after the new text is set. A title twice as wide as kTitleWidth is
        // squeezed to a scale of 0.5, and a shorter one resets the scale to 1, which matters when
        // an open window is refilled.
        const float width = m_title->getContentSize().width;
        m_title->setScaleX(width > kTitleWidth ? kTitleWidth / width : 1.0f);
    }
    CC_SAFE_RELEASE_NULL(m_selectedPet);
    // Ownership of the entries moves into the view and the previous ones are freed, so pointers
    // from getStallItemByIid or getStallPetByIid end here.
    m_goods = std::move(goods);
    m_pets = std::move(pets);
    // A moved-from vector is valid but not guaranteed to be empty, so clearing makes sure the
    // caller keeps no entries.
    goods.clear();
    pets.clear();
    initGoodsGrid();
    initPetTable();
}

StallItem* Stall_player::getStallItemByIid(long long id) {
    for (const std::unique_ptr<StallItem>& entry : m_goods) {
        // The whole 64-bit id is compared here, unlike in alertViewCallback, which matches only
        // the low 32 bits.
        if (entry && entry->id == id) return entry.get();
    }
    return nullptr;
}

StallItem* Stall_player::getStallPetByIid(long long id) {
    for (const std::unique_ptr<StallItem>& entry : m_pets) {
        if (entry && entry->id == id) return entry.get();
    }
    return nullptr;
}

void Stall_player::setPrice(int64_t price) {
    if (m_price) m_price->setString(shop_manager::amountText(price).c_str());
}

void Stall_player::segmentChoosedAtIndexCallback(UDStackSegment*, int index) {
    showTab(index);
}

void Stall_player::showTab(int tab) {
    if (tab == m_tab || tab < 0 || tab > 1) return;
    m_tab = tab;
    // The price shown belongs to an entry of the tab being left, so it goes back to 0.
    setPrice(0);
    // The list is reloaded at each switch; for pets this also clears the selection.
    if (tab == 0) initGoodsGrid();
    else initPetTable();
    stalltext::showTabLayer(tab, m_bagLayer, m_petListLayer);
}

// ---- goods

void Stall_player::initGoodsGrid() {
    // The grid is made once, on the first call that finds the goods layer; later calls only reload
    // it.
    if (!m_grid && m_bagLayer) {
        m_grid = UDPageViewGrid::create(4, 5, this, -1, 6, 10);
        if (m_grid) {
            m_grid->setPosition(kGridAt);
            m_bagLayer->addChild(m_grid);
        }
    }
    if (m_grid) m_grid->reloadData();
}

int Stall_player::numberOfCellsInPageView(UDPageViewGrid*) {
    return static_cast<int>(m_goods.size());
}

UDPageCell* Stall_player::defaultCellInPageView(UDPageViewGrid*) {
    return BagItemCell::create();
}

UDPageCell* Stall_player::gridCellAtIndex(UDPageViewGrid*, int index) {
    // An index outside the list or a null entry gives an empty cell.
    if (index < 0 || index >= static_cast<int>(m_goods.size()) || !m_goods[static_cast<size_t>(index)]) {
        return BagItemCell::create();
    }
    const StallItem& entry = *m_goods[static_cast<size_t>(index)];
    BagItemCell* cell = BagItemCell::createWithData(entry.id, entry.typeValue, entry.flag, entry.count, false, true,
                                                    true, false, false);
    return cell ? cell : BagItemCell::create();
}

void Stall_player::pageCellTouchedForTimes(UDPageViewGrid* grid, UDPageCell* cell, int) {
    if (!grid || !cell) return;
    // The cell carries the item's id, which leads back to the entry in the current list. A cell
    // without a match, or with an id of 0 or less, leaves the price as it was and opens no tip.
    StallItem* entry = getStallItemByIid(cell->getIdentifier());
    if (!entry || entry->id <= 0) return;
    setPrice(entry->price);
    grid->showOutsideLight();
    GoodsInfoView* tip = GoodsInfoView::createWithData(entry->id, entry->typeValue, entry->name, m_ownerId,
                                                       entry->price, entry->count, entry->text, kCoin,
                                                       kStallTipKind);
    if (!tip) return;
    // With the anchor honoured and set to (0, 0), the position below is the tip's lower left
    // corner.
    tip->ignoreAnchorPointForPosition(false);
    tip->setAnchorPoint(CCPoint(0, 0));
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    // The point is given in screen coordinates, for example (480, 50) on a screen 960 wide, and
    // converted because the tip becomes a child of this view.
    tip->setPosition(convertToNodeSpace(CCPoint(win.width / 2, 50)));
    addChild(tip, 2);
}

// ---- pets

void Stall_player::initPetTable() {
    // The table and its scroll indicator are made once, on the first call that finds the pet
    // layer.
    if (!m_petTable && m_petListLayer) {
        m_petTable = CCTableView::create(this, kPetTableSize);
        if (m_petTable) {
            m_petTable->setVerticalFillOrder(kCCTableViewFillTopDown);
            m_petTable->setDelegate(this);
            m_petTable->setPosition(kPetTableAt);
            m_petListLayer->addChild(m_petTable);
            if (ScrollIndicator* indicator = ScrollIndicator::create(m_petTable)) {
                const CCSize box = m_petListLayer->getContentSize();
                indicator->setPosition(CCPoint(box.width + 3, box.height / 2));
                m_petListLayer->addChild(indicator);
            }
        }
    }
    // A reload may hand the selected cell to a different pet. Letting go of it first means
    // tableCellAtIndex marks no row as selected.
    CC_SAFE_RELEASE_NULL(m_selectedPet);
    if (m_petTable) m_petTable->reloadData();
}

CCSize Stall_player::cellSizeForTable(CCTableView*) {
    return kPetRow;
}

unsigned int Stall_player::numberOfCellsInTableView(CCTableView*) {
    // With no pets the table still shows 3 blank rows; with 1 pet it shows just that row.
    return m_pets.empty() ? kPetEmptyRows : static_cast<unsigned>(m_pets.size());
}

CCTableViewCell* Stall_player::tableCellAtIndex(CCTableView* table, unsigned int idx) {
    // Rows past the end of the list get a null entry, which makes them blank.
    const StallItem* entry = idx < m_pets.size() ? m_pets[idx].get() : nullptr;
    auto* cell = dynamic_cast<StallPetCell*>(table->dequeueCell());
    if (cell) {
        cell->initWithStallItem(entry, kStallPetBuy);
    } else {
        cell = StallPetCell::createWithStallItem(entry, kStallPetBuy);
        if (!cell) return CCTableViewCell::create();
    }
    if (Stall_petItem* item = cell->getItem()) {
        // A reused row keeps its earlier background, so the selection is set on each pass, and a
        // blank row is shown unselected.
        item->setSelected(cell == m_selectedPet && item->getPetId() > 0);
        // Blank rows are given no handler. One left over from an earlier pet does nothing, as
        // petButtonClicked turns away ids of 0 or less.
        if (item->getPetId() > 0 && item->getButton()) {
            item->getButton()->registerMenuHandler(this, menu_selector(Stall_player::petButtonClicked));
        }
    }
    return cell;
}

void Stall_player::tableCellTouched(CCTableView*, CCTableViewCell* touched) {
    auto* cell = dynamic_cast<StallPetCell*>(touched);
    if (!cell || !cell->getItem() || cell->getPetId() <= 0) return;
    // The price is written before the check for the same cell, so touching the selected row again
    // still shows its price.
    setPrice(cell->getItem()->getPrice());
    if (cell == m_selectedPet) return;
    if (m_selectedPet) {
        if (m_selectedPet->getItem()) m_selectedPet->getItem()->setSelected(false);
        m_selectedPet->release();
    }
    m_selectedPet = cell;
    // The table may let go of a cell while it is still selected here, so the view holds its own
    // reference.
    m_selectedPet->retain();
    cell->getItem()->setSelected(true);
}

void Stall_player::petButtonClicked(CCObject* sender) {
    Stall_petItem* item = Stall_petItem::fromButton(sender);
    // An emptied row has type kStallPetEmpty and id -1, so a click on it stops here.
    if (!item || item->getPetId() <= 0 || item->getItemType() != kStallPetBuy) return;
    // The pet's name is another player's text: it goes into the alert's markup as plain text.
    const std::string text = formatWithParts(stalltext::text("buyInfo").c_str(),
                                             {richtext::neutraliseMarkup(item->getName()),
                                              shop_manager::amountText(item->getPrice())});
    AlertMsg msg;
    msg.text = text;
    msg.hasCancel = true;
    msg.delegate = this;
    msg.callbackKind = AlertMsg::kCallbackDelegate;
    msg.msgTag = kBuyPetAlertTag;
    // The alert carries the pet's id rather than a pointer, because a new answer from the server
    // can replace the entries while the question is open.
    msg.userData = item->getPetId();
    AlertView::Instance()->show(msg);
}

void Stall_player::alertViewCallback(AlertMsg& msg, kAlertBtnType button) {
    if (button != kAlertBtnSure || msg.msgTag != kBuyPetAlertTag) return;
    // The pet may have left the stall while the question was up.
    StallItem* pet = nullptr;
    for (const std::unique_ptr<StallItem>& entry : m_pets) {
        // The alert knows only the 32-bit pet id, so each entry id is cut down before comparing:
        // 4294967303, which is 2^32 + 7, matches pet 7.
        if (entry && static_cast<int32_t>(static_cast<uint64_t>(entry->id) & 0xFFFFFFFFu) == msg.userData) {
            pet = entry.get();
        }
    }
    if (!pet) return;
    // The request names the entry by its full id, not by the shortened pet id used for the search.
    NetworkLogic::send_message(
        GameMessageFactory::construct_BUY_ITEM_FROM_STALL_REQ(kKindPet, m_ownerId, pet->id, 1, pet->price));
}

void Stall_player::menuCallBack(CCObject* sender) {
    auto* node = dynamic_cast<CCNode*>(sender);
    if (!node) return;
    if (node->getTag() == kCloseTag) {
        close();
    } else if (node->getTag() == kContactTag) {
        RoleManager* roles = RoleManager::existing();
        auto* owner = roles ? dynamic_cast<PlayerBase*>(roles->getRole(m_ownerId, 0)) : nullptr;
        // Name and career are read from the owner's role, so the button does nothing while the
        // role manager has no such player.
        if (owner) UICenter::shared()->openMessage(m_ownerId, owner->getInfo()->getName(), owner->getInfo()->getCareer());
    }
}

void Stall_player::close() {
    if (!getParent()) return;
    // The close button that leads here belongs to this view, so the extra reference keeps the view
    // alive until its handler has returned.
    retain();
    removeFromParentAndCleanup(true);
    autorelease();
}

void Stall_player::ownerStoppedStalling(int ownerId) {
    Stall_player* view = openedView();
    // Only a window showing this owner's stall closes; one open on another player's stall stays.
    if (view && view->m_ownerId == ownerId) view->close();
}
