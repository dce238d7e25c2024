/*
 * Collects pieces of equipment to resolve as a list of item ids and shows them in one grid, with
 * the expected yield in a second. Each change to the ids is followed by a preview request carrying
 * the whole list, and updatePreviewData receives the answer. Confirming sends the same ids for the
 * real operation, and an empty answer is then read as completion. The equipment list belongs to
 * the open ForgingView, so its selection marks have to be kept in step with the ids held here.
 */
#include "features/items/forging/Forging_break_Node.h"

#include <algorithm>
#include <map>

#include "app/Strings.h"
#include "core/CCNotificationCenter.h"
#include "features/items/BagItemCell.h"
#include "features/items/ItemInfoView.h"
#include "features/items/forging/ForgingView.h"
#include "gfx/CCSpriteFrameCache.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "ui/AlertView.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
const CCPoint kPutInAt(65, 300);
const CCPoint kPreviewAt(65, 5);
const CCPoint kTipAt(660, 250);
constexpr int kGridGap = 15;
constexpr int kPutInGridId = 1;
constexpr int kPreviewGridId = 2;
constexpr int kTipZ = 5;

BagDataManager* bag() { return BagDataManager::Instance(); }

void send(Message* message) {
    if (message) NetworkLogic::send_message(message);
}
}  // namespace

Forging_break_Node* Forging_break_Node::openedView = nullptr;

// The loader has to be registered before the layout is read, because the reader needs it to create
// this class.
Forging_break_Node* Forging_break_Node::createPage() {
    registerLayoutClass<Forging_break_NodeLoader>(kClassName);
    return createFile(kClassName, kFolder);
}

// Repeats part of the onExit cleanup for a page destroyed while still observing, since the
// notification centre keeps a raw pointer. The comparison leaves openedView alone if it already
// points to another page.
Forging_break_Node::~Forging_break_Node() {
    if (openedView == this) openedView = nullptr;
    if (m_observing) CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
}

bool Forging_break_Node::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("_putInBtn", UDButton, m_putInBtn)
    CCB_MEMBER_ASSIGN("_breakBtn", UDButton, m_breakBtn)
    return false;
}

void Forging_break_Node::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    if (m_putInBtn) m_putInBtn->registerMenuHandler(this, menu_selector(Forging_break_Node::putInBtnClicked));
    if (m_breakBtn) m_breakBtn->registerMenuHandler(this, menu_selector(Forging_break_Node::breakBtnClicked));
}

void Forging_break_Node::onEnter() {
    ccbClass<Forging_break_Node, CCNode>::onEnter();
    openedView = this;
    // The grid is built on the first entry and kept, so entering again adds no second one. If
    // creation fails the member stays null and the next entry tries again.
    if (!m_putInGrid && (m_putInGrid = UDPageViewGrid::create(1, kPutInCells, this, kPutInGridId, kGridGap, kGridGap))) {
        m_putInGrid->setAnchorPoint(CCPoint(0, 0));
        m_putInGrid->setPosition(kPutInAt);
        // Double taps must be reported here because they take a piece out again; the preview grid
        // has no such action.
        m_putInGrid->setTouchEventTimes(2);
        addChild(m_putInGrid);
    }
    if (!m_previewGrid &&
        (m_previewGrid = UDPageViewGrid::create(2, kPutInCells, this, kPreviewGridId, kGridGap, kGridGap))) {
        m_previewGrid->setAnchorPoint(CCPoint(0, 0));
        m_previewGrid->setPosition(kPreviewAt);
        addChild(m_previewGrid);
    }
    if (!m_observing) {
        CCNotificationCenter::sharedNotificationCenter()->addObserver(
            this, callfuncO_selector(Forging_break_Node::bagChanged), BagDataManager::kBagChange, nullptr);
        m_observing = true;
    }
}

void Forging_break_Node::onExit() {
    if (m_observing) {
        CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
        m_observing = false;
    }
    // A warning still waiting for its answer refers to this page as its delegate, so it is
    // withdrawn before the page leaves the stage.
    if (AlertView* alerts = AlertView::existing()) alerts->removeMsgsForDelegateOrTarget(this);
    if (openedView == this) openedView = nullptr;
    ccbClass<Forging_break_Node, CCNode>::onExit();
}

// Null when no forging window is open, for which reason each caller tests the result.
Forging_equipList* Forging_break_Node::equipList() const {
    ForgingView* forging = ForgingView::openedView;
    return forging ? forging->getEquipListCCB() : nullptr;
}

bool Forging_break_Node::isPutIn(long long itemId) const {
    return std::find(m_putInIds.begin(), m_putInIds.end(), itemId) != m_putInIds.end();
}

// Sends the complete current list and not the single change, so call it after m_putInIds has been
// edited.
void Forging_break_Node::askPreview() { send(GameMessageFactory::construct_EQUIP_RESOLVE_REQ(m_putInIds)); }

// --- putting pieces in

void Forging_break_Node::addItemToPutIn(EquipItem* equip) {
    if (!equip || refusesPieces() || isPutIn(equip->itemId)) return;
    m_putInIds.push_back(equip->itemId);
    if (m_putInGrid) m_putInGrid->reloadData();
    askPreview();
}

void Forging_break_Node::addItemToPutInByBagIdx(int bagIndex) {
    if (refusesPieces()) return;
    // The dynamic_cast covers two cases at once: a null item and an item that is not equipment
    // both give null.
    auto* equip = dynamic_cast<EquipItem*>(bag()->getItem(bag()->getItemIdAtIndexInContainer(kContainerBag, bagIndex)));
    if (!equip) return;
    if (Forging_equipList* list = equipList()) list->setSelectedInBreak(equip->itemId);
    addItemToPutIn(equip);
}

void Forging_break_Node::touchCellCallBack(Forging_equipItemCell* cell) {
    if (!cell || !cell->getItem() || refusesPieces()) return;
    auto* equip = dynamic_cast<EquipItem*>(bag()->getItem(cell->getItem()->getIdentity()));
    // The duplicate test is made here as well as in addItemToPutIn, because the cell is marked
    // before that call and a repeated tap must not mark it again.
    if (!equip || isPutIn(equip->itemId)) return;
    if (Forging_equipList* list = equipList()) list->setSelectedInBreak(cell);
    addItemToPutIn(equip);
}

void Forging_break_Node::putInBtnClicked(CCObject* sender) {
    Forging_equipList* list = equipList();
    if (refusesPieces() || !list) return;
    const std::vector<long long> ids = list->getEquipItemIdList();
    for (long long id : ids) {
        // Pieces are taken in list order until the limit is reached: with two places free and five
        // usable ids, the first two go in. Combined with equipListSort this favours low colour
        // types.
        if (m_putInIds.size() >= kMaxPieces) break;
        if (isPutIn(id) || !dynamic_cast<EquipItem*>(bag()->getItem(id))) continue;
        m_putInIds.push_back(id);
        list->setSelectedInBreak(id);
    }
    if (m_putInIds.empty()) return;
    list->reloadListView(false);
    if (m_putInGrid) m_putInGrid->reloadData();
    // Stays disabled until updatePreviewData handles an answer and enables it again.
    if (m_putInBtn) m_putInBtn->setEnabled(false, true, true);
    askPreview();
}

// Orders the list by ascending colour type with an exchange sort: 3, 1, 2 becomes 1, 3, 2 after
// the first pass and 1, 2, 3 after the second. An id without a template is never swapped and keeps
// its position while the others sort around it.
void Forging_break_Node::equipListSort(Forging_equipList* list) {
    if (!list) return;
    std::vector<long long> ids = list->getEquipItemIdList();
    std::map<long long, Article*> templates;
    // Remembers each template, including a null result, so the quadratic number of comparisons
    // costs one lookup per id.
    auto templateOf = [&](long long id) -> Article* {
        auto known = templates.find(id);
        if (known != templates.end()) return known->second;
        Item* item = bag()->getItem(id);
        Article* article = item ? bag()->getArticleById(item->articleId, false) : nullptr;
        templates[id] = article;
        return article;
    };
    for (size_t i = 0; i + 1 < ids.size(); ++i) {
        for (size_t j = i + 1; j < ids.size(); ++j) {
            Article* first = templateOf(ids[i]);
            Article* later = templateOf(ids[j]);
            if (first && later && later->getColorType() < first->getColorType()) std::swap(ids[i], ids[j]);
        }
    }
    list->setEquipItemIdList(ids);
}

// --- resolving

void Forging_break_Node::breakBtnClicked(CCObject* sender) {
    if (m_putInIds.empty() || m_isWaiting) return;
    // One piece above kPlainQuality is enough to ask. Nothing is sent at that point;
    // alertViewCallback continues with the resolve if the player agrees.
    for (long long id : m_putInIds) {
        Item* item = bag()->getItem(id);
        Article* article = item ? bag()->getArticleById(item->articleId, false) : nullptr;
        if (article && article->getColorType() > kPlainQuality) {
            const char* warning = Strings::shared()->strForKey(ForgingView::kText, "breakAlert");
            AlertView::shared()->show(warning, static_cast<AlertViewDelegate*>(this), true);
            return;
        }
    }
    resolve();
}

void Forging_break_Node::alertViewCallback(AlertMsg& msg, kAlertBtnType button) {
    // The conditions are tested again because the pieces or the waiting state may have changed
    // while the question was on screen.
    if (button == kAlertBtnSure && !m_putInIds.empty() && !m_isWaiting) resolve();
}

void Forging_break_Node::resolve() {
    // While this is set, neither a second resolve nor taking out a piece is possible, so the ids
    // shown remain those that were sent.
    m_isWaiting = true;
    if (m_putInBtn) m_putInBtn->setEnabled(false, true, true);
    send(GameMessageFactory::construct_EQUIP_RESOLVE_PROCESS_REQ(m_putInIds));
}

void Forging_break_Node::updatePreviewData(std::vector<std::unique_ptr<EquipResolveData>>& records) {
    // A late preview of pieces all taken out again shows nothing.
    if (m_putInIds.empty()) return;
    // Has to be read before the move below empties the vector. Three records mean a preview that
    // fills three cells; no records mean the pieces are gone, so the ids are cleared and the
    // equipment list reloaded.
    const bool resolved = records.empty();
    m_previewDatas = std::move(records);
    records.clear();
    if (m_previewGrid) m_previewGrid->reloadData();
    m_isWaiting = false;
    if (resolved) {
        m_putInIds.clear();
        if (m_putInGrid) m_putInGrid->reloadData();
        if (Forging_equipList* list = equipList()) list->reloadListView(true);
    }
    if (m_putInBtn) m_putInBtn->setEnabled(true, true, true);
}

// --- grids

int Forging_break_Node::numberOfCellsInPageView(UDPageViewGrid* grid) {
    return grid == m_previewGrid ? kPreviewCells : kPutInCells;
}

UDPageCell* Forging_break_Node::defaultCellInPageView(UDPageViewGrid* grid) { return BagItemCell::create(); }

// Slots beyond the available data get an empty cell, so the grid keeps its full number of frames.
// The same empty cell stands in when a filled one cannot be created.
UDPageCell* Forging_break_Node::gridCellAtIndex(UDPageViewGrid* grid, int index) {
    if (index < 0) return BagItemCell::create();
    const auto slot = static_cast<size_t>(index);
    if (grid == m_previewGrid) {
        if (slot >= m_previewDatas.size()) return BagItemCell::create();
        const EquipResolveData& record = *m_previewDatas[slot];
        // In a record, value1 is the article id, value2 the count and value4 selects the frame
        // picture. If that picture is not in the cache, the cell keeps the one it was created
        // with.
        BagItemCell* cell = BagItemCell::createArticle(record.value1, false, record.value3, false);
        if (!cell) return BagItemCell::create();
        cell->setCount(record.value2);
        if (CCSpriteFrame* frame =
                CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(cell->getImageName(record.value4))) {
            cell->setDisplayFrame(frame);
        }
        return cell;
    }
    if (slot >= m_putInIds.size()) return BagItemCell::create();
    BagItemCell* cell = BagItemCell::create(m_putInIds[slot], true, true, false, 0, true);
    return cell ? cell : BagItemCell::create();
}

void Forging_break_Node::showTip(ItemInfoView* tip) {
    if (!tip) return;
    tip->setPosition(kTipAt);
    addChild(tip, kTipZ);
}

void Forging_break_Node::pageCellTouchedForTimes(UDPageViewGrid* grid, UDPageCell* cell, int times) {
    auto* item = dynamic_cast<BagItemCell*>(cell);
    if (!item) return;
    const int index = item->getIndex();
    if (grid == m_previewGrid) {
        if (index >= 0 && static_cast<size_t>(index) < m_previewDatas.size()) {
            showTip(ItemInfoView::create(m_previewDatas[static_cast<size_t>(index)]->value1));
        }
        return;
    }
    if (index < 0 || static_cast<size_t>(index) >= m_putInIds.size()) return;
    // Copied before the erase, since afterwards the index refers to the next piece: removing index
    // 1 from a, b, c leaves c there.
    const long long id = m_putInIds[static_cast<size_t>(index)];
    if (times == 2 && item->isDoubleTouchMode()) {
        if (m_isWaiting) return;
        m_putInIds.erase(m_putInIds.begin() + index);
        if (Forging_equipList* list = equipList()) list->unSelectedInBreak(id);
        if (m_putInGrid) m_putInGrid->reloadData();
        // With no pieces left there is nothing to ask the server, so the preview is emptied
        // locally.
        if (m_putInIds.empty()) {
            m_previewDatas.clear();
            if (m_previewGrid) m_previewGrid->reloadData();
        } else {
            askPreview();
        }
        return;
    }
    // The button is offered only for a piece that is not grey and is still found as equipment in
    // the bag; the tip below is requested in either case.
    if (item->isDoubleTouchMode() && !item->getIsGray() && dynamic_cast<EquipItem*>(bag()->getItem(id))) {
        item->showButton(Strings::shared()->strForKey("depotGet"), "font/font_label.fnt");
    }
    showTip(ItemInfoView::create(nullptr, id, -1, false));
}

void Forging_break_Node::equipItemInfoViewCallBack(ItemInfoView* view) {
    if (!view) return;
    // Anchored at its bottom right corner, so the view extends to the left and upwards from the
    // point, whatever its size.
    view->setAnchorPoint(CCPoint(1, 0));
    view->setPosition(CCPoint(565, 30));
    addChild(view, kTipZ);
}

void Forging_break_Node::bagChanged(CCObject* payload) {
    auto* event = dynamic_cast<BagEventObject*>(payload);
    if (!event || event->getContainerType() != kContainerBag) return;
    // Falls back to the original id when the event carries no positive item id.
    const long long id = event->getItemId() > 0 ? event->getItemId() : event->getOrigItemId();
    // Changes to other kinds of item do not affect the equipment list, so they cause no rebuild.
    if (!dynamic_cast<EquipItem*>(bag()->getItem(id))) return;
    if (Forging_equipList* list = equipList()) list->initEquipListByType(kContainerBag, kResolveFilter);
}
