/*
 * Runs the pet training window: a table of pets, a tab bar that swaps the left panel, and a slot
 * for the goods that a training request spends. Touching a row or a tab updates m_selectPetId or
 * m_currentTab, refills or replaces the panel and then resets the slot through setDefaultGoods.
 * Goods reach the slot through setGoods, from the default item, the goods list or the number
 * input. confirm() may ask a question first, and sendNurture() sends the request. Pet and bag
 * notifications, observed between onEnter and onExit, bring the list and the slot up to date
 * afterwards.
 */
#include "features/pets/PetDevelopView.h"

#include <new>
#include <string>

#include "app/Global.h"
#include "app/Strings.h"
#include "app/media_manager.h"
#include "core/CCArray.h"
#include "core/CCDirector.h"
#include "core/CCInteger.h"
#include "core/CCNotificationCenter.h"
#include "core/CCString.h"
#include "features/items/BagDataManager.h"
#include "features/items/BagItemCell.h"
#include "features/items/ItemIcon.h"
#include "features/items/ItemInfoView.h"
#include "features/pets/PetDataManager.h"
#include "features/pets/PetDevelopPanels.h"
#include "features/pets/PetText.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCScale9Sprite.h"
#include "gfx/CCSpriteFrameCache.h"
#include "hud/panels/SystemHelp.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "net/messages/ForgingMessages.h"
#include "ui/AlertView.h"
#include "ui/UIHandle.h"
#include "ui/widgets/ScrollIndicator.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr const char* kPetText = "petText";
constexpr const char* kForgingText = "forgingText";
constexpr const char* kPetInfoChanged = "pet_info_upate";
constexpr const char* kBagChange = "bagChange";
constexpr float kTableWidth = 280;
constexpr float kTableHeight = 398;
constexpr float kRowHeight = 100;
// Places the table inside its host layer. The scroll indicator goes at this point plus
// kIndicatorOffset, (290, 249): 5 units right of the 280 wide table and level with the middle of
// its 398 height.
const CCPoint kTableAt(5, 50);
const CCPoint kIndicatorOffset(285, 199);
const CCPoint kSegmentAt(50, 480);
const CCPoint kPanelAt(0, 100);
const CCPoint kGoodsListAt(150, 30);
const CCPoint kTipAt(565, 30);
// openGoodsList adds the tab index, so the reset tab filters with 14 and the skill tab with 15.
// Renumbering the tabs would change the filters.
constexpr int kResetGoodsFilter = 14;  // the skill tab's is the next one
// The tab index is added here too: help page 9 for the reset tab, 10 for the skill tab.
constexpr int kHelpBase = 9;
constexpr int kTrainSound = 14;
constexpr int kGoodsListZ = 1;
constexpr int kHelpZ = 10;
const ccColor3B kWhite = {255, 255, 255};

// Gives an empty vector when the key has no array. Entries that are not strings are left out,
// which moves later titles up by one, so the array should hold strings alone for title and tab
// index to agree.
std::vector<std::string> titlesOf(const char* key) {
    std::vector<std::string> titles;
    if (CCArray* names = Strings::shared()->strArrayForKey(key)) {
        for (unsigned i = 0; i < names->count(); ++i) {
            if (auto* name = dynamic_cast<CCString*>(names->objectAtIndex(i))) titles.emplace_back(name->getCString());
        }
    }
    return titles;
}

std::string petText(const std::string& key) { return Strings::shared()->strForKey(kPetText, key); }

// "developLab_0", "developBtn_1", ... : the tab's own texts.
std::string tabText(const char* stem, int tab) { return petText(std::string(stem) + "_" + std::to_string(tab)); }

// Asked for at each use instead of being kept in a field, so the window holds no pointer to the
// manager.
BagDataManager* bag() { return BagDataManager::Instance(); }
}  // namespace

// --- pet rows

PetDevelop_petItem* PetDevelop_petItem::createWithPet(Pet* pet) {
    // The layout names its root class by string, so the loader has to be registered before
    // createFile reads the layout.
    registerLayoutClass<PetDevelop_petItemLoader>(kClassName);
    PetDevelop_petItem* row = createFile(kClassName, kFolder);
    if (!row || !row->initWithPet(pet)) return nullptr;
    return row;
}

bool PetDevelop_petItem::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("itemLayer", CCNode, m_itemLayer)
    CCB_MEMBER_ASSIGN("itemBg", CCScale9Sprite, m_itemBg)
    CCB_MEMBER_ASSIGN("iconLayer", CCNode, m_iconLayer)
    CCB_MEMBER_ASSIGN("nameLab", CCLabelTTF, m_nameLab)
    CCB_MEMBER_ASSIGN("growLab", CCLabelBMFont, m_growLab)
    return false;
}

// Fills a new row and refills a recycled one. It leaves the highlight alone; callers set that
// through setSelected.
bool PetDevelop_petItem::initWithPet(Pet* pet) {
    if (!pet) return false;
    m_petId = pet->getId();
    // A recycled row keeps its icon node and just changes its picture. Creating another would
    // stack a second icon in the layer on each reuse.
    if (m_icon) {
        m_icon->initPetIcon(pet, true);
    } else if (m_iconLayer && (m_icon = ItemIcon::createPetIcon(pet, true))) {
        const CCSize size = m_iconLayer->getContentSize();
        m_icon->setPosition(CCPoint(size.width / 2, size.height / 2));
        m_iconLayer->addChild(m_icon);
    }
    if (m_nameLab) m_nameLab->setString(pet->getName().c_str());
    if (m_growLab) {
        // The label reads current growth, a slash, then the upper limit, with both numbers
        // formatted by the same helper.
        const std::string grow = pettext::thousandths(pet->getGrow()) + "/" + pettext::thousandths(pet->getGrowUpperLimit());
        m_growLab->setString(grow.c_str());
    }
    return true;
}

void PetDevelop_petItem::setSelected(bool selected) {
    // Saves the frame lookup when nothing changes, which is common because callers set the state
    // of each visible row.
    if (selected == m_selected) return;
    m_selected = selected;
    if (!m_itemBg) return;
    if (CCSpriteFrame* frame =
            CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(selected ? kSelectedFrame : kNormalFrame)) {
        m_itemBg->setSpriteFrame(frame);
    }
    // Setting a new frame gives a scale-9 sprite the frame's own size, so the background has to be
    // stretched to the row again afterwards. Swapping the two steps would leave it at the size of
    // the picture.
    if (m_itemLayer) m_itemBg->setPreferredSize(m_itemLayer->getContentSize());
}

PetDevelop_petItemCell* PetDevelop_petItemCell::createWithPet(Pet* pet) {
    auto* cell = new (std::nothrow) PetDevelop_petItemCell();
    // The cell becomes autoreleased only after both init steps succeed. On failure it is deleted
    // by hand, and deleting null after a failed allocation does nothing.
    if (cell && cell->init() && cell->initWithPet(pet)) {
        cell->autorelease();
        return cell;
    }
    delete cell;
    return nullptr;
}

bool PetDevelop_petItemCell::initWithPet(Pet* pet) {
    if (!pet) return false;
    // A recycled cell already has its row, so only the contents change. The row is created and
    // added once, on first use.
    if (m_item) return m_item->initWithPet(pet);
    m_item = PetDevelop_petItem::createWithPet(pet);
    if (!m_item) return false;
    addChild(m_item);
    // The cell takes over the row's size, since a bare table cell has none of its own.
    setContentSize(m_item->getContentSize());
    return true;
}

// --- the window

PetDevelopView::~PetDevelopView() {
    // The table and the tab bar keep plain back pointers to this window, and as child nodes they
    // are released only after this body has run. Clearing the pointers prevents a late callback
    // into a half-destroyed object.
    if (m_table) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
    if (m_segMenu) m_segMenu->setDelegate(nullptr);
}

PetDevelopView* PetDevelopView::createWithData() {
    registerLayoutClass<PetDevelopViewLoader>(kClassName);
    PetDevelopView* view = createFile(kClassName, kFolder);
    if (!view || !view->initWithData()) return nullptr;
    return view;
}

// Returning true tells the layout reader that the name was handled. A layout node whose name
// matches none of these is reported as unhandled.
bool PetDevelopView::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("leftLayer", CCNode, m_leftLayer)
    CCB_MEMBER_ASSIGN("rightLayer", CCNode, m_rightLayer)
    CCB_MEMBER_ASSIGN("goodsIcon", CCSprite, m_goodsIcon)
    CCB_MEMBER_ASSIGN("goodsIconLayer", CCNode, m_goodsIconLayer)
    CCB_MEMBER_ASSIGN("goodsNameLab", CCLabelTTF, m_goodsNameLab)
    CCB_MEMBER_ASSIGN("goodsNumLab", CCLabelBMFont, m_goodsNumLab)
    CCB_MEMBER_ASSIGN("guideLab", CCLabelBMFont, m_guideLab)
    CCB_MEMBER_ASSIGN("confirmLab", CCLabelBMFont, m_confirmLab)
    CCB_MEMBER_ASSIGN("goodsBtn", UDButton, m_goodsBtn)
    CCB_MEMBER_ASSIGN("confirmBtn", UDButton, m_confirmBtn)
    CCB_MEMBER_ASSIGN("updataSkillBtn", UDButton, m_updataSkillBtn)
    CCB_MEMBER_ASSIGN("close", UDButton, m_closeBtn)
    if (std::string(pMemberVariableName) == "guideBtn") {
        // The help button needs no field, because nothing changes it later; its handler is
        // attached as soon as the node appears.
        if (auto* help = dynamic_cast<UDButton*>(pNode)) help->registerMenuHandler(this, menu_selector(PetDevelopView::menuCallBack));
        return true;
    }
    return false;
}

// Runs once the layout's nodes are assigned, so the fields can be wired here. Each one is still
// tested, as a layout may lack a node.
void PetDevelopView::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    for (UDButton* button : {m_goodsBtn, m_confirmBtn, m_updataSkillBtn}) {
        if (button) button->registerMenuHandler(this, menu_selector(PetDevelopView::menuCallBack));
    }
    // The close button has its own handler, which closes through UIHandle; the other buttons share
    // menuCallBack and are told apart by tag.
    if (m_closeBtn) m_closeBtn->registerMenuHandler(this, menu_selector(PetDevelopView::closeWindow));
    if (m_goodsNumLab) m_goodsNumLab->setVisible(false);
    if (m_goodsBtn) m_goodsBtn->setZoomWhenTouch(false);
    // Nothing is in the slot yet, so confirming stays off until setGoods finds both a pet and an
    // item.
    if (m_confirmBtn) m_confirmBtn->setEnabled(false, true, true);
    // The tab bar is not part of the layout. The guard keeps a second call from adding another
    // one.
    if (!m_segMenu) {
        m_segMenu = UDStackSegment::create(titlesOf("petDevelopSegment"), true, 0.8f, "font/font_label.fnt",
                                           "font/font_label.fnt", 1, "cm_tab_btn_normal.png", "cm_tab_btn_selected.png");
        if (m_segMenu) {
            m_segMenu->setDelegate(this);
            m_segMenu->setPosition(kSegmentAt);
            addChild(m_segMenu);
        }
    }
}

Pet* PetDevelopView::selectedPet() const {
    // Looks the pet up by id on each call, so a pet that has left the data manager yields whatever
    // the lookup gives instead of a stale pointer. Callers test the result for null.
    return m_selectPetId >= 1 ? PetDataManager::shared()->getPet(m_selectPetId) : nullptr;
}

// The order matters. The ids come first because the table reads them while reloading, the row
// selection comes next because it highlights cells that must already exist, and the tab comes last
// because its panel needs the selected pet.
bool PetDevelopView::initWithData() {
    m_petIds = PetDataManager::shared()->getPetIds();
    initPetList();
    selectDefaultRow();
    // On first opening m_currentTab is 255, which is neither tab, so the reset tab is used. Later
    // calls keep the tab that was open.
    const int tab = m_currentTab == kTabReset || m_currentTab == kTabSkill ? m_currentTab : kTabReset;
    // Opened again on the same tab: the panel stays as it is.
    segmentChoosedAtIndexCallback(m_segMenu, tab);
    CCLog("PetDevelopView::initWithData index: %d", tab);
    return true;
}

void PetDevelopView::initPetList() {
    // The table and its indicator are built once; later calls go straight to the reload.
    if (!m_table) {
        m_table = CCTableView::create(this, CCSize(kTableWidth, kTableHeight));
        if (!m_table) return;
        // Puts index 0 at the top. Without it the table would fill from the bottom.
        m_table->setVerticalFillOrder(kCCTableViewFillTopDown);
        m_table->setDelegate(this);
        m_table->setPosition(kTableAt);
        CCNode* host = m_rightLayer ? m_rightLayer : this;
        host->addChild(m_table);
        if (ScrollIndicator* indicator = ScrollIndicator::create(m_table)) {
            indicator->setPosition(kTableAt + kIndicatorOffset);
            host->addChild(indicator);
        }
    }
    m_table->reloadData();
}

void PetDevelopView::selectDefaultRow() {
    if (m_petIds.empty()) {
        m_selectedRow = -1;
        m_selectPetId = -1;
        return;
    }
    // Keeps the earlier row while it still exists and otherwise falls back to the first. With row
    // 4 remembered and three pets left, row 0 is chosen.
    if (m_selectedRow < 0 || static_cast<size_t>(m_selectedRow) >= m_petIds.size()) m_selectedRow = 0;
    m_selectPetId = m_petIds[static_cast<size_t>(m_selectedRow)];
    if (!m_table) return;
    // The cells were built before the selection was settled, so their highlight is corrected here.
    // Rows without a cell are skipped; tableCellAtIndex sets their state when they scroll into
    // view.
    for (unsigned idx = 0; idx < m_petIds.size(); ++idx) {
        auto* cell = dynamic_cast<PetDevelop_petItemCell*>(m_table->cellAtIndex(idx));
        if (cell && cell->getItem()) cell->getItem()->setSelected(static_cast<int>(idx) == m_selectedRow);
    }
}

CCSize PetDevelopView::cellSizeForTable(CCTableView* table) { return CCSize(kTableWidth, kRowHeight); }

unsigned int PetDevelopView::numberOfCellsInTableView(CCTableView* table) {
    return static_cast<unsigned>(m_petIds.size());
}

CCTableViewCell* PetDevelopView::tableCellAtIndex(CCTableView* table, unsigned int idx) {
    Pet* pet = idx < m_petIds.size() ? PetDataManager::shared()->getPet(m_petIds[idx]) : nullptr;
    if (!pet) return nullptr;
    // Reuses a cell that has scrolled out of view when there is one. Such a cell still carries
    // another row's state, so both its highlight and its contents are set again.
    auto* cell = dynamic_cast<PetDevelop_petItemCell*>(table->dequeueCell());
    if (cell) {
        if (cell->getItem()) cell->getItem()->setSelected(pet->getId() == m_selectPetId);
        cell->initWithPet(pet);
        return cell;
    }
    cell = PetDevelop_petItemCell::createWithPet(pet);
    if (cell && cell->getItem()) cell->getItem()->setSelected(pet->getId() == m_selectPetId);
    return cell;
}

void PetDevelopView::tableCellTouched(CCTableView* table, CCTableViewCell* cell) {
    auto* row = dynamic_cast<PetDevelop_petItemCell*>(cell);
    if (!row || !row->getItem()) return;
    const int index = static_cast<int>(cell->getIdx());
    // Touching the selected row again does nothing, so goods already chosen for that pet stay in
    // the slot.
    if (index == m_selectedRow) return;
    if (m_table && m_selectedRow >= 0) {
        auto* old = dynamic_cast<PetDevelop_petItemCell*>(m_table->cellAtIndex(static_cast<unsigned>(m_selectedRow)));
        // The previous row may have scrolled away and have no cell; then there is nothing to
        // unhighlight now, and it is drawn unselected when it comes back.
        if (old && old->getItem()) old->getItem()->setSelected(false);
    }
    row->getItem()->setSelected(true);
    // Row and pet id are always changed together, and before the panel and the slot are refreshed,
    // because both of those work from the new pet.
    m_selectedRow = index;
    m_selectPetId = row->getItem()->getPetId();
    if (m_panel) {
        if (Pet* pet = selectedPet()) m_panel->initWithPet(pet);
    }
    // The default item depends on the pet, so the slot is worked out again for each newly selected
    // one.
    setDefaultGoods();
}

PetDevelop_petItemCell* PetDevelopView::getCellByPetId(int petId) {
    if (petId < 1 || !m_table) return nullptr;
    for (unsigned idx = 0;; ++idx) {
        auto* cell = dynamic_cast<PetDevelop_petItemCell*>(m_table->cellAtIndex(idx));
        if (!cell) return nullptr;
        if (cell->getItem() && cell->getItem()->getPetId() == petId) return cell;
    }
}

void PetDevelopView::segmentChoosedAtIndexCallback(UDStackSegment* segment, int index) {
    // Makes a repeated choice of the same tab harmless: neither the panel nor the chosen goods are
    // touched.
    if (index == m_currentTab) return;
    m_currentTab = index;
    CCLog("----- PetDevelopView::initLeftWinByType -----");
    CCLog("menuType: %d", index);
    if (index > kTabSkill || index < 0) return;
    // Must follow the change of m_currentTab, which decides both the default item and the hint
    // shown in an empty slot.
    setDefaultGoods();
    if (m_confirmLab) m_confirmLab->setString(tabText("developBtn", index).c_str());
    // The guide text is the tab's own name followed by a phrase common to both tabs.
    if (m_guideLab) m_guideLab->setString((tabText("developLab", index) + petText("guideLab")).c_str());
    if (m_updataSkillBtn) m_updataSkillBtn->setVisible(index == kTabSkill);
    CCLog("_selectPetId: %d", m_selectPetId);
    Pet* pet = selectedPet();
    if (!pet) {
        CCLog("pet is null!");
        return;
    }
    // The old panel can already be of the right kind. If tab 0 is showing and the skill panel
    // could not be made, m_panel is still the reset panel; going back to tab 0 then refills it. A
    // null m_panel fails both casts and leads to a new panel.
    const bool sameKind = index == kTabReset ? dynamic_cast<PetDevelop_reset*>(m_panel) != nullptr
                                             : dynamic_cast<PetDevelop_skill*>(m_panel) != nullptr;
    if (sameKind) {
        m_panel->initWithPet(pet);
        return;
    }
    // The casts give both branches the common base type, which the conditional operator needs as
    // the two panel classes are unrelated to each other.
    petDevelopSegmentView* panel = index == kTabReset ? static_cast<petDevelopSegmentView*>(PetDevelop_reset::createWithPet(pet))
                                                      : static_cast<petDevelopSegmentView*>(PetDevelop_skill::createWithPet(pet));
    if (!panel) return;
    // The old panel goes only once the new one exists, so a failed creation does not leave the
    // window blank. Removing it from its parent also drops the parent's reference.
    if (m_panel) m_panel->removeFromParentAndCleanup(true);
    m_panel = panel;
    panel->setPosition(kPanelAt);
    (m_leftLayer ? m_leftLayer : this)->addChild(panel);
}

// Only the reset tab has a default item, offered as a single piece. On the skill tab, without a
// pet, or when the bag does not hold that item, the slot is emptied.
void PetDevelopView::setDefaultGoods() {
    if (m_currentTab == kTabReset && m_selectPetId >= 1) {
        const int64_t itemId = PetDataManager::shared()->getDevelopItemIdByPetId(m_selectPetId);
        if (Item* item = bag()->getItem(itemId)) {
            setGoods(item, 1);
            return;
        }
    }
    clearGoods();
}

void PetDevelopView::clearGoods() {
    // -1 marks the slot as empty. m_goodsCount keeps its old value, which is not used while no
    // item is set.
    m_selectedGoodsIid = -1;
    if (m_goodsIcon) m_goodsIcon->setVisible(true);
    if (m_goodsIconLayer) m_goodsIconLayer->removeAllChildrenWithCleanup(true);
    // With no item cell to touch, the button underneath is the way to open the goods list.
    if (m_goodsBtn) m_goodsBtn->setEnabled(true, true, true);
    if (m_goodsNameLab) {
        m_goodsNameLab->setColor(kWhite);
        // An empty slot shows a hint in place of an item name, built from a template filled with
        // the name of the current tab.
        const std::string text =
            pettext::fill(Strings::shared()->strForKey(kForgingText, "goodsView"), {tabText("developLab", m_currentTab)});
        m_goodsNameLab->setString(text.c_str());
    }
    if (m_goodsNumLab) m_goodsNumLab->setVisible(false);
    if (m_confirmBtn) m_confirmBtn->setEnabled(false, true, true);
}

void PetDevelopView::setGoods(Item* item, int count) {
    // Rebuilds the slot just for a real item that is not already in it. A null item or a count of
    // 0 leaves the contents as they are and updates the two buttons below.
    if (item && item->itemId != m_selectedGoodsIid && count > 0) {
        if (m_goodsIconLayer) m_goodsIconLayer->removeAllChildrenWithCleanup(true);
        if (m_goodsIcon) m_goodsIcon->setVisible(true);
        if (Article* article = bag()->getArticleById(item->articleId, false)) {
            BagItemCell* cell = BagItemCell::createWithData(item->itemId, article->getIcon(), article->getColorType(),
                                                            count, item->binding != 0, true, true, true, true);
            // The id and count are stored even if the cell could not be created, since the request
            // depends on them and not on the picture.
            m_selectedGoodsIid = item->itemId;
            m_goodsCount = count;
            if (cell) {
                // Touches on the item come back to cellTouchedForTimes, which takes over from the
                // goods button.
                cell->setDelegate(this);
                if (m_goodsIconLayer) m_goodsIconLayer->addChild(cell);
            }
            if (m_goodsIcon) m_goodsIcon->setVisible(false);
            if (m_goodsNameLab) {
                m_goodsNameLab->setColor(BagDataManager::getTypeColor(article->getColorType()));
                m_goodsNameLab->setString(article->getName().c_str());
            }
        }
    }
    // A filled slot turns its button off so that the item cell receives the touches; an invalid
    // item or count turns it on.
    if (m_goodsBtn) m_goodsBtn->setEnabled(!item || count <= 0, true, true);
    // Confirming needs a pet and an item together, so choosing goods with no pet selected still
    // leaves it disabled.
    if (m_confirmBtn) m_confirmBtn->setEnabled(m_selectPetId >= 1 && m_selectedGoodsIid > 0, true, true);
}

void PetDevelopView::openGoodsList(int tab) {
    const std::string title = tabText("developLab", tab) + Strings::shared()->strForKey(kForgingText, "material");
    Forging_goodsList* list = Forging_goodsList::createWithData(title, kResetGoodsFilter + tab);
    if (!list) return;
    // The list reports through this window's selectGoodsCallBack and goodsItemInfoViewCallBack.
    list->setDelegate(this);
    list->setAnchorPoint(CCPoint(0, 0));
    list->setPosition(kGoodsListAt);
    addChild(list, kGoodsListZ);
}

void PetDevelopView::goodsItemInfoViewCallBack(ItemInfoView* view) {
    if (!view) return;
    // The anchor is the tip's bottom right corner, so it grows up and to the left from (565, 30)
    // whatever its size.
    view->setAnchorPoint(CCPoint(1, 0));
    view->setPosition(kTipAt);
    addChild(view, kGoodsListZ);
}

void PetDevelopView::selectGoodsCallBack(long long itemId) {
    // A positive count fills the slot at once. Otherwise the slot stays unchanged, and a number
    // entered later comes in through certainNumSelected.
    const int count = Forging_goodsList::countOfChosenGoods(itemId, this, this, kHelpZ);
    if (count > 0) setGoods(bag()->getItem(itemId), count);
}

void PetDevelopView::certainNumSelected(const int32_t& number, int64_t identity) {
    // The identity is the item id. It is looked up again because the bag can change before the
    // number is given.
    Item* item = bag()->getItem(identity);
    if (item && number > 0) setGoods(item, number);
}

void PetDevelopView::cellTouchedForTimes(UDPageCell* cell, int times) {
    auto* goods = dynamic_cast<BagItemCell*>(cell);
    // Ignores other kinds of cell and an item that has already left the bag.
    if (!goods || !bag()->getItem(goods->getIdentifier())) return;
    // A double touch goes straight to the goods list; any other count shows the replace button and
    // the item's tip.
    if (times == 2) {
        openGoodsList(m_currentTab);
        return;
    }
    goods->showButton(Strings::shared()->strForKey(kForgingText, "replace"), "font/font_label_bluestroke.fnt");
    if (ItemInfoView* tip = ItemInfoView::create(nullptr, goods->getIdentifier(), -1, false)) {
        tip->setAnchorPoint(CCPoint(1, 0));
        tip->setPosition(kTipAt);
        addChild(tip, kGoodsListZ);
    }
}

void PetDevelopView::menuCallBack(CCObject* sender) {
    auto* button = dynamic_cast<CCNode*>(sender);
    if (!button) return;
    switch (button->getTag()) {
        case kTagClose:
            // Removal may release this window, so nothing after it in this call may use a member.
            removeFromParentAndCleanup(true);
            break;
        case kTagHelp:
            // The tag lookup allows one help page at a time; a second press while it is open does
            // nothing.
            if (!getChildByTag(kHelpTag)) {
                registerLayoutClass<SystemHelpLoader>(SystemHelp::kClassName);
                if (SystemHelp* help = SystemHelp::createFile(SystemHelp::kClassName, SystemHelp::kFolder)) {
                    help->showHelpId(kHelpBase + m_currentTab);
                    const CCSize size = getContentSize();
                    help->setPosition(CCPoint(size.width / 2, size.height / 2));
                    addChild(help, kHelpZ, kHelpTag);
                }
            }
            break;
        case kTagGoods:
            openGoodsList(m_currentTab);
            break;
        case kTagConfirm:
            confirm();
            // While the tutorial is unfinished it is told of the press, after the request or the
            // question has been started.
            if (!Global::shared()->isFinishAllGuide()) Global::shared()->sendGuideTargetClickNotify(this);
            break;
        case kTagLevelUp:
            if (Pet* pet = selectedPet()) {
                if (PetDevelop_skillLevelUp* levelUp = PetDevelop_skillLevelUp::createWithPet(pet)) {
                    const CCSize win = CCDirector::sharedDirector()->getWinSize();
                    levelUp->setPosition(CCPoint(win.width / 2, win.height / 2));
                    // The level-up window is added to UIHandle and not to this window, because the
                    // parent is hidden next and everything below it would vanish too.
                    UIHandle::Instance()->addChild(levelUp);
                    if (getParent()) getParent()->setVisible(false);
                }
            }
            break;
        default:
            break;
    }
}

void PetDevelopView::closeWindow(CCObject* sender) { UIHandle::Instance()->closeViewsWithSoundEffect(); }

void PetDevelopView::confirm() {
    Pet* pet = selectedPet();
    if (!pet) return;
    if (m_currentTab == kTabReset) {
        int skills = 0;
        // Counts filled skill entries; an id of 0 or less is an empty place.
        for (const PetSkillPojo& skill : pet->skills) skills += skill.skillId > 0 ? 1 : 0;
        // Any one limit is enough to ask. A level 69 pet with perception 0 and three skills is
        // reset at once; level 70, perception 1 or a fourth skill brings up the question.
        if (pet->getLevel() > kPlainResetMaxLevel || pet->getPerception() >= 1 || skills > kPlainResetMaxSkills) {
            const std::string text = pettext::fill(petText("washView").c_str(), {pet->getName()});
            AlertView::shared()->show(text.c_str(), this, callfunc_selector(PetDevelopView::sendNurture), true);
            return;
        }
    }
    // The skill tab, and a reset within the limits, sends without asking.
    sendNurture();
}

void PetDevelopView::sendNurture() {
    // The pet or the goods may have gone while the question was open.
    if (!selectedPet() || m_selectedGoodsIid <= 0 || !bag()->getItem(m_selectedGoodsIid)) return;
    // The request names the item by its position in the bag, looked up at the moment of sending
    // because positions can shift after the item was chosen.
    NetworkLogic::send_message(GameMessageFactory::construct_PET_NURTURE_REQ(
        m_selectPetId, bag()->getItemIndexInbag(m_selectedGoodsIid), m_goodsCount));
    // Plays the sound only if the sound manager already exists, so it is not created just for
    // this.
    if (media_manager* media = media_manager::existing()) media->playGameMusicByType(kTrainSound, -1, false);
}

void PetDevelopView::petInfoChanged(CCObject* payload) {
    // Redraws the visible rows with the pets' new values, and tableCellAtIndex restores the
    // highlight from m_selectPetId. The list of ids is not read again here; initWithData does
    // that.
    if (m_table) m_table->reloadData();
}

void PetDevelopView::bagChanged(CCObject* payload) {
    auto* event = dynamic_cast<BagEventObject*>(payload);
    // Changes in other containers, and payloads of another type, do not concern the slot.
    if (!event || event->getContainerType() != kContainerBag) return;
    // Resets the slot for an event without a definite position or item, and for an item that is no
    // longer in the bag, for example when training used up the last one. An event about an item
    // still present leaves the choice alone.
    if (event->getIndex() == -1 || event->getItemId() == -1 || !bag()->getItem(event->getItemId())) setDefaultGoods();
}

void PetDevelopView::onEnter() {
    ccbClass<PetDevelopView, CCSprite>::onEnter();
    // onEnter runs each time the window joins the running scene, and registering twice would
    // deliver each notification twice.
    if (!m_observing) {
        CCNotificationCenter* centre = CCNotificationCenter::sharedNotificationCenter();
        centre->addObserver(this, callfuncO_selector(PetDevelopView::petInfoChanged), kPetInfoChanged, nullptr);
        centre->addObserver(this, callfuncO_selector(PetDevelopView::bagChanged), kBagChange, nullptr);
        m_observing = true;
    }
    if (m_goodsIcon) Global::shared()->makeSpriteShine(m_goodsIcon);
}

void PetDevelopView::onExit() {
    if (m_observing) {
        // Removes both observers in one call; it has to match onEnter, since the centre would
        // otherwise go on calling a window that has left the scene.
        CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
        m_observing = false;
    }
    // An open question calls back into this window through a plain target pointer, so it is
    // withdrawn before the window can go away.
    if (AlertView* alerts = AlertView::existing()) alerts->removeMsgsForDelegateOrTarget(this);
    ccbClass<PetDevelopView, CCSprite>::onExit();
}

// --- the tutorial's view

CCNode* PetDevelopView::getWashBtn() { return m_currentTab == kTabReset ? m_confirmBtn : nullptr; }

CCNode* PetDevelopView::getSkillPageControl(int order) {
    // Step 0 is the skill tab's own button, found in the tab bar by its index as the tag. Step 1
    // is the goods button, given only once that tab is open.
    if (order == 0) return m_segMenu ? m_segMenu->getChildByTag(kTabSkill) : nullptr;
    if (order == 1) return m_currentTab == kTabSkill ? m_goodsBtn : nullptr;
    return nullptr;
}

CCNode* PetDevelopView::getGoodsCellByArticleId(int articleId) {
    Forging_goodsList* list = once_singleton<Forging_goodsList>::singleton;
    // There is one shared goods list, and another window may be its parent. Only a list opened
    // from here is searched.
    return list && list->getParent() == this ? list->getCellByArticleId(articleId) : nullptr;
}

CCNode* PetDevelopView::getCloseBtn() { return m_closeBtn; }
