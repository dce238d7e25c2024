/*
 * Runs the stove window, in which touches, tips and buttons only send requests and the bag's
 * change notification redraws the input cells. Those cells are direct children of the panel, while
 * two boxes show the bag and the stove's output. Child tags tie things together: a layout place is
 * tagged with its index, and its cell and light with that index added to their own base. A fusion
 * request locks both compound buttons until a result, a bag change, a dialog button or the timeout
 * ends the wait. The recipe window is a separate view whose rows come from a JSON config, one list
 * per tab.
 */
#include "features/items/forging/BaGuaStovePanel.h"

#include <memory>

#include "app/GlobalUI.h"
#include "app/JsonText.h"
#include "app/Strings.h"
#include "app/media_manager.h"
#include "core/CCArray.h"
#include "core/CCDirector.h"
#include "core/CCInteger.h"
#include "core/CCNotificationCenter.h"
#include "core/CCString.h"
#include "features/items/BagItemCell.h"
#include "features/items/ItemInfoView.h"
#include "gfx/CCScale9Sprite.h"
#include "hud/MainMenuPage.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "resources/ResManager.h"
#include "ui/TagParser.h"
#include "ui/widgets/TagNode.h"
#include "ui/UICenter.h"
#include "ui/widgets/LoadingSign.h"
#include "ui/widgets/OutsideLight.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
const CCPoint kBagBoxAt(464, 155);
const CCPoint kOutputBoxAt(40, -10);
constexpr int kBagRows = 4;
constexpr int kBagCapacity = 160;
constexpr int kOutputRows = 2;
constexpr int kOutputCapacity = 10;
constexpr int kLightZ = 10;
constexpr int kEffectZ = 20;
constexpr int kResultSound = 14;
// Given as the target index of every move, so a request names the target container but no cell in
// it.
constexpr int kNoSuchCell = -1;
constexpr float kTipMargin = 15;
constexpr float kTipMaxX = 385;
const char* const kEffectName = "bagualu";
const char* const kEffectFolder = "ccb/ccb";
const char* const kButtonFont = "font/font_label.fnt";

BagDataManager* bag() { return BagDataManager::Instance(); }

void send(Message* message) {
    // A null message is dropped here, so callers can pass on what the factory returns untested.
    if (message) NetworkLogic::send_message(message);
}

const char* text(const char* key) { return Strings::shared()->strForKey(key); }

// The recipe table.
const CCSize kRecipeTable(750, 445);
const CCPoint kRecipeTableAt(68, 65);
const CCSize kRecipeRow(750, 68);
const CCSize kRecipeFrame(750, 60);
// The centre of a 750 by 68 row; the frame is 60 high and leaves 4 points above and below.
const CCPoint kRecipeFrameAt(375, 34);
const CCPoint kRecipeLineAt(22, 34);
// From x = 22 the text ends at 738, 12 points short of the row's right edge.
constexpr int kRecipeLineWidth = 716;
constexpr int kRecipeLineSize = 26;
constexpr int kRecipeLineStart = 3;
// A reused row finds its old text by this tag, so nothing else in the row should carry it.
constexpr int kRecipeLineTag = 0;
}  // namespace

// The panel now on stage, or null. It is cleared only by the panel it points to, so an old panel
// leaving late does not wipe out a newer one.
BaGuaStovePanel* BaGuaStovePanel::openedView = nullptr;

BaGuaStovePanel::~BaGuaStovePanel() {
    // The centre does not retain its observers, so a destroyed panel must not stay registered.
    if (m_observing) CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    for (BagBox* box : {m_bagBox, m_outputBox}) {
        // The boxes are children and are released after this body, so they must not keep a pointer
        // to a destroyed panel.
        if (box) box->setDelegate(nullptr);
    }
    dropCellTip();
    if (openedView == this) openedView = nullptr;
}

bool BaGuaStovePanel::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("onceCompound", UDButton, m_onceCompoundBtn)
    CCB_MEMBER_ASSIGN("compoundAll", UDButton, m_compoundAllBtn)
    CCB_MEMBER_ASSIGN("getAll", UDButton, m_getAllBtn)
    CCB_MEMBER_ASSIGN("close", UDButton, m_closeBtn)
    CCB_MEMBER_ASSIGN("recipe", UDButton, m_recipeBtn)
    return false;
}

void BaGuaStovePanel::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    // Either box may be null after this, so code that uses the members tests them first.
    if ((m_bagBox = BagBox::create(kBagRows, kBagCapacity, kContainerBag, false))) {
        m_bagBox->setDelegate(this);
        m_bagBox->setPosition(kBagBoxAt);
        addChild(m_bagBox);
    }
    if ((m_outputBox = BagBox::create(kOutputRows, kOutputCapacity, kContainerStoveOutput, true))) {
        m_outputBox->setDelegate(this);
        m_outputBox->setPosition(kOutputBoxAt);
        addChild(m_outputBox);
    }
    if (m_onceCompoundBtn) m_onceCompoundBtn->registerMenuHandler(this, menu_selector(BaGuaStovePanel::compound));
    if (m_compoundAllBtn) {
        // Both compound buttons share one handler, and this tag is how it tells them apart.
        m_compoundAllBtn->setTag(kCompoundAllTag);
        m_compoundAllBtn->registerMenuHandler(this, menu_selector(BaGuaStovePanel::compound));
    }
    if (m_getAllBtn) m_getAllBtn->registerMenuHandler(this, menu_selector(BaGuaStovePanel::getAllItem));
    if (m_recipeBtn) m_recipeBtn->registerMenuHandler(this, menu_selector(BaGuaStovePanel::openRecipeView));
    if (m_closeBtn) m_closeBtn->registerMenuHandler(this, menu_selector(BaGuaStovePanel::close));
    initBaGuaData();
    resetDoMeltingBtn();
    CCNotificationCenter* centre = CCNotificationCenter::sharedNotificationCenter();
    centre->addObserver(this, callfuncO_selector(BaGuaStovePanel::containerChanged), BagDataManager::kBagChange, nullptr);
    centre->addObserver(this, callfuncO_selector(BaGuaStovePanel::sysWindowBtnClicked),
                        UICenter::kDialogClickedNotification, nullptr);
    // Tells the destructor that there are observers to remove; a panel whose layout never finished
    // loading has none.
    m_observing = true;
}

void BaGuaStovePanel::onEnter() {
    ccbClass<BaGuaStovePanel, CCSprite>::onEnter();
    openedView = this;
}

void BaGuaStovePanel::onExit() {
    if (openedView == this) openedView = nullptr;
    ccbClass<BaGuaStovePanel, CCSprite>::onExit();
}

bool BaGuaStovePanel::ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent) {
    return isVisible() && isContainTouch(this, pTouch);
}

void BaGuaStovePanel::close(CCObject* sender) { removeFromParentAndCleanup(true); }

// --- input cells

void BaGuaStovePanel::initBaGuaData() {
    // Adds cells without removing old ones, so a refresh has to clear them first or they would
    // double up.
    std::vector<long long>* ids = bag()->getItemIdsInContainer(kContainerStoveInput);
    if (!ids) return;
    // Bounded by the list and by the number of places, so a short or long list is handled alike.
    for (size_t i = 0; i < ids->size() && i < static_cast<size_t>(kInputCells); ++i) {
        const long long id = (*ids)[i];
        // An id of -1 marks an empty cell; its index is skipped, not closed up, so later items
        // keep their places.
        if (id == -1) continue;
        BagItemCell* cell = BagItemCell::create(id, true, true, false, 0, true);
        if (!cell) continue;
        const int index = static_cast<int>(i);
        cell->setIndex(index);
        cell->setDelegate(this);
        cell->setCanCold(true);
        cell->setAnchorPoint(CCPoint(0.5f, 0.5f));
        // The layout's node tagged with the same index gives the position: the item at index 3
        // sits on node 3 and is itself tagged kCellTagBase + 3.
        if (CCNode* place = getChildByTag(index)) cell->setPosition(place->getPosition());
        addChild(cell, 0, kCellTagBase + index);
    }
}

void BaGuaStovePanel::refreshBaGuaData() {
    // Cells are rebuilt from the bag's data instead of being compared with it. The lights have
    // tags of their own and survive this.
    for (int i = 0; i < kInputCells; ++i) removeChildByTag(kCellTagBase + i, true);
    initBaGuaData();
    for (int8_t index : m_newItemIdxs) {
        // A light goes out once its cell is empty; those over filled cells stay until the next
        // compounding.
        if (!getChildByTag(kCellTagBase + index)) removeOutLight(index);
    }
    // A tip of an input cell stays only while the cell it names still holds its item.
    if (m_cellTip) {
        const long long shown = bag()->getItemIdAtIndexInContainer(kContainerStoveInput, m_cellTip->getIndex());
        // An emptied or refilled cell gives a different id from the tip's, which closes the tip.
        if (shown != m_cellTip->getItemId()) dropCellTip();
    }
}

void BaGuaStovePanel::resetDoMeltingBtn() {
    // The compound buttons work only while the stove's input holds something.
    const bool filled = bag()->isHaveItemIncontainer(kContainerStoveInput);
    for (UDButton* button : {m_onceCompoundBtn, m_compoundAllBtn}) {
        if (button) button->setEnabled(filled, true, true);
    }
}

// --- compounding

void BaGuaStovePanel::compound(CCObject* sender) {
    // One request at a time. The flag also covers the case where no sign could be made and the
    // list is empty.
    if (!m_waitSigns.empty() || m_isWaiting) return;
    // The lights mark the last result, so all of them go before a new request.
    removeOutLight(-1);
    for (UDButton* button : {m_onceCompoundBtn, m_compoundAllBtn}) {
        if (!button) continue;
        CCNode* sign = LoadingSign::create();
        if (!sign) continue;
        const CCSize size = button->getContentSize();
        sign->setPosition(CCPoint(size.width / 2, size.height / 2));
        button->addChild(sign);
        // The signs are kept as plain pointers owned by their buttons, and stopWaitingResp must
        // clear the list when it removes them.
        m_waitSigns.push_back(sign);
        button->setEnabled(false, true, true);
    }
    // Without an answer the wait ends by itself after kWaitSeconds, so the buttons do not stay
    // locked.
    scheduleOnce(schedule_selector(BaGuaStovePanel::waitingResp), kWaitSeconds);
    auto* pressed = dynamic_cast<CCNode*>(sender);
    // Any sender other than the button tagged for all, a null one included, asks for a single
    // compounding.
    const int count = pressed && pressed->getTag() == kCompoundAllTag ? kAll : kOnce;
    send(GameMessageFactory::construct_NEW1_FUSION_OPERATE_REQ(static_cast<int8_t>(count)));
    m_isWaiting = true;
}

void BaGuaStovePanel::stopWaitingResp() {
    // Can be called when nothing is pending: the list is then empty and only the button state is
    // read again.
    for (CCNode* sign : m_waitSigns) sign->removeFromParentAndCleanup(true);
    m_waitSigns.clear();
    // Cancels the timeout, which would otherwise run on and cut short the wait of a later request.
    unschedule(schedule_selector(BaGuaStovePanel::waitingResp));
    // The buttons come back according to what is left in the input, so they stay disabled if it is
    // now empty.
    resetDoMeltingBtn();
    m_isWaiting = false;
}

void BaGuaStovePanel::waitingResp(float) { stopWaitingResp(); }

void BaGuaStovePanel::showNewItems(const std::vector<int8_t>& indexes) {
    // An empty list leaves the remembered indexes and their lights as they are.
    if (indexes.empty()) return;
    // Only the stove's input cells are lit: other numbers would name the layout's places or the lights.
    m_newItemIdxs.clear();
    for (int8_t index : indexes) {
        if (index >= 0 && index < kInputCells) m_newItemIdxs.push_back(index);
    }
    for (int8_t index : m_newItemIdxs) {
        CCNode* cell = getChildByTag(kCellTagBase + index);
        // A light needs a cell to surround, so the cells must be drawn already; a cell that is lit
        // does not get a second light.
        if (!cell || getChildByTag(kLightTagBase + index)) continue;
        if (OutsideLight* light = OutsideLight::create(cell->getContentSize())) {
            light->setAnchorPoint(CCPoint(0.5f, 0.5f));
            light->setPosition(cell->getPosition());
            addChild(light, kLightZ, kLightTagBase + index);
        }
    }
}

void BaGuaStovePanel::playResultEffect(bool success) {
    if (success) {
        if (media_manager* media = media_manager::existing()) media->playGameMusicByType(kResultSound, -1, false);
        if (CCNode* effect = ccb::readLayout(kEffectName, kEffectFolder)) {
            // The effect plays over the layout's node tagged 0.
            if (CCNode* place = getChildByTag(0)) effect->setPosition(place->getPosition());
            // At most one effect is kept under this tag; the old one goes only after the new one
            // has been read.
            removeChildByTag(kEffectTag, true);
            addChild(effect, kEffectZ, kEffectTag);
        }
    }
    // Success or failure, the answer ends the wait.
    stopWaitingResp();
}

void BaGuaStovePanel::removeOutLight(int index) {
    // A negative index means every light, as compound asks for with -1.
    if (index >= 0) {
        removeChildByTag(kLightTagBase + index, true);
        return;
    }
    for (int i = 0; i < kInputCells; ++i) removeChildByTag(kLightTagBase + i, true);
}

void BaGuaStovePanel::containerChanged(CCObject* payload) {
    refreshBaGuaData();
    // The payload is not looked at, so each bag change ends the wait, whatever caused it. The
    // refresh comes first so that the cells already match the bag.
    stopWaitingResp();
}

void BaGuaStovePanel::sysWindowBtnClicked(CCObject* payload) {
    auto* button = dynamic_cast<CCInteger*>(payload);
    // The payload is the number of the dialog button pressed; 0, or a payload of another type,
    // leaves the wait running.
    if (button && button->getValue() != 0 && m_isWaiting) stopWaitingResp();
}

// --- moves

void BaGuaStovePanel::move(int fromContainer, int fromIndex, int toContainer) {
    send(GameMessageFactory::construct_KNAPSACK_CELL_EXCHANGE_REQ(static_cast<int8_t>(fromContainer), fromIndex,
                                                                  static_cast<int8_t>(toContainer), kNoSuchCell));
}

void BaGuaStovePanel::getAllItem(CCObject* sender) {
    std::vector<long long>* ids = bag()->getItemIdsInContainer(kContainerStoveOutput);
    if (!ids) return;
    for (size_t i = 0; i < ids->size(); ++i) {
        // One request for each filled output cell: the ids -1, 7, 7 with item 7 in the bag's data
        // send indexes 1 and 2.
        if ((*ids)[i] != -1 && bag()->getItem((*ids)[i])) move(kContainerStoveOutput, static_cast<int>(i), kContainerBag);
    }
}

void BaGuaStovePanel::getAllBaGuaStoveItems() {
    // Tags 100 to 108: the stove's last input cell is never emptied by the tutorial.
    for (int i = 0; i < kInputCells - 1; ++i) {
        // Goes by the cells drawn in the panel, not by the bag's data, so the input must have been
        // refreshed first.
        if (dynamic_cast<BagItemCell*>(getChildByTag(kCellTagBase + i))) move(kContainerStoveInput, i, kContainerBag);
    }
}

CCNode* BaGuaStovePanel::getCellAndShowInPage(int articleId, int minCount) {
    return m_bagBox ? m_bagBox->getCellAndShowInPage(articleId, minCount) : nullptr;
}

CCNode* BaGuaStovePanel::getOnceCompoundBtn() { return m_onceCompoundBtn; }
CCNode* BaGuaStovePanel::getCompoundAllBtn() { return m_compoundAllBtn; }
CCNode* BaGuaStovePanel::getGetAllBtn() { return m_getAllBtn; }
CCNode* BaGuaStovePanel::getRecipeBtn() { return m_recipeBtn; }
CCNode* BaGuaStovePanel::getCloseBtn() { return m_closeBtn; }

// --- touches

void BaGuaStovePanel::bagCellTouchedForTimes(BagBox* box, UDPageCell* cell, const int& times) {
    // The item may have gone since the cell was drawn, and such a cell ignores touches.
    if (!box || !cell || !bag()->getItem(cell->getIdentifier())) return;
    // A cell without double-touch mode treats a second touch like a single one.
    if (times == 2 && cell->isDoubleTouchMode()) {
        doubleCell(box, cell);
        return;
    }
    auto* item = dynamic_cast<BagItemCell*>(cell);
    // A single touch on a gray bag cell brings up neither tip nor button.
    if (box == m_bagBox && item && item->getIsGray()) return;
    clickCell(box, cell);
    // The label names the move on offer: into the stove from the bag box, back to the bag from the
    // output box.
    cell->showButton(text(box == m_bagBox ? "PutInStove" : "depotGet"), kButtonFont);
}

void BaGuaStovePanel::doubleCell(BagBox* box, UDPageCell* cell) {
    Item* item = bag()->getItem(cell->getIdentifier());
    // Both the item and its article must be known, or nothing is sent.
    if (!item || !bag()->getArticleById(item->articleId, false)) return;
    if (box == m_bagBox) {
        move(kContainerBag, cell->getIndex(), kContainerStoveInput);
    } else if (box == m_outputBox) {
        move(kContainerStoveOutput, cell->getIndex(), kContainerBag);
    }
}

void BaGuaStovePanel::clickCell(BagBox* box, UDPageCell* cell) {
    Item* item = bag()->getItem(cell->getIdentifier());
    if (!item || !bag()->getArticleById(item->articleId, false)) return;
    box->showOutsideLight(cell);
    box->setSelectedIndex(cell->getIndex());
    if (ItemInfoView* tip = box->showItemInfoView(cell, true)) {
        tip->set_target(this, iteminfo_selector(BaGuaStovePanel::item_info_view));
        // The box travels with the tip, so that item_info_view can tell which container the index
        // belongs to.
        tip->setUserData(box);
        tip->set_op_type(2, box == m_bagBox ? 7 : 4);
    }
}

void BaGuaStovePanel::cellTouchedForTimes(UDPageCell* cell, int times) {
    if (!cell) return;
    // Input cells report straight to the panel, with no box between, and a double touch takes the
    // item back to the bag.
    if (times == 2 && cell->isDoubleTouchMode()) {
        move(kContainerStoveInput, cell->getIndex(), kContainerBag);
        return;
    }
    showInputTip(cell);
    cell->showButton(text("depotGet"), kButtonFont);
}

void BaGuaStovePanel::dropCellTip() {
    if (!m_cellTip) return;
    m_cellTip->removeFromParentAndCleanup(true);
    // The panel holds its own reference, so the pointer stays valid here even if the tip has
    // already left the screen.
    m_cellTip->release();
    m_cellTip = nullptr;
}

void BaGuaStovePanel::showInputTip(UDPageCell* cell) {
    const long long id = bag()->getItemIdAtIndexInContainer(kContainerStoveInput, cell->getIndex());
    // An empty input cell has no tip, and one already open stays.
    if (id == -1) return;
    ItemInfoView* tip = ItemInfoView::create(cell, id, cell->getIndex(), true);
    if (!tip) return;
    // The old tip is dropped only once the new one exists, so a failed creation leaves it in
    // place.
    dropCellTip();
    m_cellTip = tip;
    m_cellTip->retain();
    tip->set_target(this, iteminfo_selector(BaGuaStovePanel::item_info_view));
    // The cell matches neither box, so item_info_view falls through to its m_cellTip test. The
    // pointer is only compared there, and the cell may be rebuilt meanwhile.
    tip->setUserData(cell);
    tip->set_op_type(2, 4);
    tip->setAnchorPoint(CCPoint(0, 0.5f));
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    // The left edge that puts the tip 15 points from the right of the window: 960 wide with a tip
    // of 300 gives 645.
    const float screenX = win.width - kTipMargin - tip->getContentSize().width;
    float x = convertToNodeSpace(CCPoint(screenX, 0)).x;
    // The limit is in the panel's own coordinates, so x is converted there, capped at 385 and
    // converted back; the tip is added to UIHandle, outside the panel.
    if (x > kTipMaxX) x = kTipMaxX;
    tip->setPosition(CCPoint(convertToWorldSpace(CCPoint(x, 0)).x, win.height / 2));
    UIHandle::Instance()->addChild(tip);
}

void BaGuaStovePanel::item_info_view(ItemInfoView* tip, int action) {
    if (!tip) return;
    CCLog("item_info_view use index:%d", tip->getIndex());
    void* owner = tip->getUserData();
    if (owner == m_bagBox) {
        // Action 1 on a bag tip moves nothing; for the other two containers the action is not
        // looked at.
        if (action != 1) move(kContainerBag, tip->getIndex(), kContainerStoveInput);
    } else if (owner == m_outputBox) {
        move(kContainerStoveOutput, tip->getIndex(), kContainerBag);
    } else if (tip == m_cellTip) {
        move(kContainerStoveInput, tip->getIndex(), kContainerBag);
    }
}

// --- recipes

void BaGuaStovePanel::openRecipeView(CCObject* sender) {
    // The loader has to be registered before the layout is read, or the reader could not make this
    // class for it.
    registerLayoutClass<MeltingItemsViewLoader>(MeltingItemsView::kClassName);
    auto* view = dynamic_cast<MeltingItemsView*>(ccb::readLayout(MeltingItemsView::kClassName, MeltingItemsView::kFolder));
    if (!view) return;
    // The windows' form of the bar (titles from the string array): bookmarks at the right, the page beside them.
    UDTabBar* bar = UDTabBar::create(Strings::shared()->strArrayForKey("meltingItemsSegment"));
    if (!bar) return;
    // The same view is both the delegate and page 0, so changing tabs swaps its rows, not the
    // page.
    bar->setDelegate(view);
    bar->defaultViewAtIndex(view, 0);
    UIHandle::Instance()->addChildWithShader(bar);
}

MeltingItemsView::~MeltingItemsView() {
    if (m_table) {
        // The table is a child and is released after this body, so it must not go on asking a
        // destroyed view for rows.
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
}

bool MeltingItemsView::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    if (std::string(pMemberVariableName) == "close") {
        if ((m_closeBtn = dynamic_cast<UDButton*>(pNode))) {
            m_closeBtn->registerMenuHandler(this, menu_selector(MeltingItemsView::close));
        }
        // The name is claimed even when the node is not a UDButton; the member is then null.
        return true;
    }
    return false;
}

void MeltingItemsView::visit() {
    ccbClass<MeltingItemsView, CCSprite>::visit();
    // Frames passed while hidden do not count, and stopping at 2 keeps the table from being asked
    // for again on each draw.
    if (!isVisible() || m_drawnFrames >= 2) return;
    // The table is made once the window has been drawn twice, after its opening.
    if (++m_drawnFrames == 2) viewDidOpened();
}

void MeltingItemsView::viewDidOpened() {
    if (m_table) return;
    m_table = CCTableView::create(this, kRecipeTable);
    if (!m_table) return;
    m_table->setVerticalFillOrder(kCCTableViewFillTopDown);
    m_table->setDelegate(this);
    m_table->setPosition(kRecipeTableAt);
    addChild(m_table);
    // Read after the table is made, so that the reload at the end of readJsonFile reaches it.
    if (!m_lines.isArray() || m_lines.empty()) readJsonFile();
}

void MeltingItemsView::readJsonFile() {
    const std::string data = ResManager::shared()->readConfigData(kConfigEntry);
    Json::Value root;
    // The config must be an array with one object per tab; otherwise the lines held so far are
    // kept and the table still reloads.
    if (!data.empty() && parseJsonText(data, root) && root.isArray()) {
        m_root = root;
        // The first tab is shown: [{"items": ["a", "b"]}] gives two rows, and an empty array gives
        // none.
        m_lines = root.empty() || !root[0].isObject() ? Json::Value() : root[0].get("items", Json::Value());
    } else {
        CCLog("[ERROR] failed to read meltingDesc.json");
    }
    if (m_table) m_table->reloadData();
}

CCNode* MeltingItemsView::tabBarSelectAtIndex(UDTabBar* bar, int index) {
    // Before the config is read, or for an index past its end, the rows stay as they are.
    if (index >= 0 && m_root.isArray() && static_cast<unsigned>(index) < m_root.size()) {
        const Json::Value& tab = m_root[index];
        // A tab without "items" gives a null value, which counts as no rows.
        m_lines = tab.isObject() ? tab.get("items", Json::Value()) : Json::Value();
        if (m_table) m_table->reloadData();
    }
    // No other page is handed to the bar, since only the rows change.
    return nullptr;
}

void MeltingItemsView::close(CCObject* sender) {
    // While the menu exists, closing is left to it: it is asked for the stove view and nothing is
    // removed here.
    if (MainMenuPage* menu = MainMenuPage::openedView) {
        menu->openViewForType(kViewStove, 1);
        return;
    }
    // Without the menu the recipes simply close.
    if (CCNode* bar = getParent()) bar->removeFromParentAndCleanup(true);
}

CCSize MeltingItemsView::cellSizeForTable(CCTableView* table) { return kRecipeRow; }

unsigned int MeltingItemsView::numberOfCellsInTableView(CCTableView* table) {
    return m_lines.isArray() ? m_lines.size() : 0;
}

CCTableViewCell* MeltingItemsView::tableCellAtIndex(CCTableView* table, unsigned int idx) {
    CCTableViewCell* cell = table->dequeueCell();
    if (cell) {
        // A reused row keeps its frame and loses only its text, so the frame is added just once,
        // when the row is made.
        cell->removeChildByTag(kRecipeLineTag, true);
    } else {
        cell = CCTableViewCell::create();
        if (!cell) return nullptr;
        if (CCScale9Sprite* frame = CCScale9Sprite::createWithSpriteFrameName("panel_box_02.png")) {
            frame->setPreferredSize(kRecipeFrame);
            frame->setPosition(kRecipeFrameAt);
            cell->addChild(frame, -1);
        }
    }
    // An index outside the list gives a null value, and the row is drawn as an empty frame; so is
    // a line that is not a string.
    const Json::Value& line = m_lines.isArray() && idx < m_lines.size() ? m_lines[idx] : Json::Value();
    if (line.isString()) {
        TagParser parser;
        if (CCNode* tag = parser.makeTag(kRecipeLineWidth, line.asString(), true, kRecipeLineSize, kRecipeLineStart,
                                         "Arial", "ff8247")) {
            // Anchored at its left middle, the text starts at x = 22 and stays centred in the row
            // whatever its height.
            tag->setAnchorPoint(CCPoint(0, 0.5f));
            tag->setPosition(kRecipeLineAt);
            cell->addChild(tag, 0, kRecipeLineTag);
        }
    }
    return cell;
}
