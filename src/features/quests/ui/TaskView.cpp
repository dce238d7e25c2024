/*
 * Builds and runs the quest log from the quest store: loading sorts one page's quests into four
 * type groups, filling the tree rows and m_rootIds side by side, then picks a quest to show. Tree
 * touches come back as a group and row number, which m_rootIds turns into a quest id for
 * showTaskInfo. The chosen id, m_selectedTaskId, is shared state: the award grid's callbacks read
 * it when the grid reloads, so it must be set first. Tab changes, the map filter and store updates
 * go through loadTaskWithState, while giving up waits for an answer before a request is sent.
 */
#include "features/quests/ui/TaskView.h"

#include <algorithm>

#include "app/DataCenter.h"
#include "app/Global.h"
#include "app/Strings.h"
#include "core/CCDirector.h"
#include "features/items/BagItemCell.h"
#include "features/items/ItemInfoView.h"
#include "features/quests/Task.h"
#include "features/quests/TaskManager.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCTexture2D.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "ui/AlertView.h"
#include "ui/TagParser.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDFormatText.h"
#include "ui/widgets/UDSelectBox.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

constexpr int kStateOffered = 0;
constexpr int kStateRunning = 1;
constexpr int kStateDone = 2;
constexpr int kPetHeadKind = 2;
constexpr float kTreeWidth = 228;
constexpr float kTreeHeight = 447;
constexpr float kCellHeight = 50;
constexpr float kTreeX = 29;
constexpr float kTreeY = 79;
constexpr float kGridX = 402;
constexpr float kGridY = 67;
constexpr float kAwardTop = 8;
constexpr float kAwardRow = 25;
constexpr float kAwardRightX = 292;
constexpr float kAwardValueGap = 100;
constexpr float kTipX = 80;
constexpr float kTipY = 85;
constexpr const char* kNumberFont = "font/font_number.fnt";

// A missing entry becomes an empty string, because building a std::string from a null pointer is
// undefined behaviour.
std::string arrayText(const char* key, int index) {
    const char* text = Strings::shared()->strForKey(key, index);
    return text ? text : "";
}

// Reading the log never makes the quest store: a log read before any quest arrived is empty.
Task* storedTask(int id) {
    TaskManager* tasks = TaskManager::existing();
    return tasks ? tasks->getTaskWithId(id) : nullptr;
}

int itemAwardCount(const Task& task) {
    // Ids and counts go together; lists that disagree name no item at all.
    return task.getArticleIds().size() == task.getArticleCount().size() ? static_cast<int>(task.getArticleIds().size())
                                                                          : 0;
}

}  // namespace

void TaskView::registerLayout() { registerLayoutClass<TaskViewLoader>(kClassName); }

// The unique key as prefix keeps a separate filter setting for each value of that key.
// onNodeLoaded reads the setting and selectBoxClicked writes it, so both must build the key here.
std::string TaskView::persistedKey() { return Global::Instance()->getUniqueKey() + kCurSceneKey; }

bool TaskView::onAssignCCBMemberVariable(CCObject*, const char* pMemberVariableName, CCNode* pNode) {
    // The quoted names must match those in the layout. A name the layout lacks leaves its field
    // null, which is why the code checks these pointers before each use.
    CCB_MEMBER_ASSIGN("curSceneBtn", UDSelectBox, m_curSceneBtn)
    CCB_MEMBER_ASSIGN("_traceBtn", UDSelectBox, m_traceBtn)
    CCB_MEMBER_ASSIGN("_taskDetilView", UDFormatText, m_detail)
    CCB_MEMBER_ASSIGN("awardBg", CCNode, m_awardBg)
    CCB_MEMBER_ASSIGN("_giveupBtn", UDButton, m_giveupBtn)
    CCB_MEMBER_ASSIGN("_searchWay", UDButton, m_searchWay)
    CCB_MEMBER_ASSIGN("_titleBg", CCSprite, m_titleBg)
    CCB_MEMBER_ASSIGN("_traceLabel", CCNode, m_traceLabel)
    CCB_MEMBER_ASSIGN("close", UDButton, m_close)
    return false;
}

void TaskView::onNodeLoaded(CCNode*, CCNodeLoader*) {
    // Read before the first load below, which already filters by it. Any result other than 1
    // leaves the filter off.
    m_curSceneOnly = DataCenter::Instance()->getBoolForKey(persistedKey()) == 1;
    if (m_giveupBtn) m_giveupBtn->registerMenuHandler(this, menu_selector(TaskView::discardTask));
    if (m_searchWay) m_searchWay->registerMenuHandler(this, menu_selector(TaskView::searchWay));
    if (m_close) m_close->registerMenuHandler(this, menu_selector(TaskView::closeClicked));

    m_awards = UDPageViewGrid::create(1, 5, this, -1, 6, 10);
    if (m_awards) {
        m_awards->ignoreAnchorPointForPosition(false);
        m_awards->setAnchorPoint(CCPoint(0, 0));
        m_awards->setPosition(CCPoint(kGridX, kGridY));
        addChild(m_awards);
    }
    m_tree = CBTreeView::create(ccc4(0, 0, 0, 0), kTreeWidth, kTreeHeight, true);
    if (m_tree) {
        m_tree->setCellSize(CCSize(kTreeWidth, kCellHeight));
        m_tree->setPosition(CCPoint(kTreeX, kTreeY));
        m_tree->setRootBackground("panel_box_03.png");
        m_tree->setSubBackground("cm_tab_btn_normal.png");
        m_tree->setSubFocusedBackground("cm_tab_btn_selected.png");
        m_tree->setRootFont("font/font_label.fnt", ccc3(255, 225, 132));
        m_tree->setExpandButtonImage("panel_box_03_button2.png", "panel_box_03_button.png");
        m_tree->setSubFont("", ccc3(101, 255, 255));
        m_tree->setDelegate(this);
        addChild(m_tree);
    }
    if (m_curSceneBtn) m_curSceneBtn->setSelected(m_curSceneOnly);
    // Comes last because it fills the tree and reloads the award grid, so both must exist and have
    // this view as their delegate by now.
    loadTaskWithState(m_accepted);
}

void TaskView::onEnter() {
    ccbClass<TaskView, CCSprite>::onEnter();
    // Registered on entering and cleared in onExit, so the store holds this view only while it is
    // on screen.
    TaskManager::Instance()->setTaskView(this);
    for (UDSelectBox* box : {m_curSceneBtn, m_traceBtn}) {
        if (!box) continue;
        box->registerMenuHandler(this, menu_selector(TaskView::selectBoxClicked));
        box->extendTouchRect(0, -20, 110, 10);
    }
    // The tab bar that holds the log may have opened on the offered page.
    for (CCNode* node = getParent(); node; node = node->getParent()) {
        if (auto* bar = dynamic_cast<UDTabBar*>(node)) {
            // Reloads only if the bar's tab stands for the other page; a negative index leaves the
            // current page as it is.
            if (bar->getCurTabIndex() >= 0) tabBarSelectAtIndex(bar, bar->getCurTabIndex());
            break;
        }
    }
    showPageControls();
}

void TaskView::onExit() {
    // Cleared only if the store still points here, so a log that registered later keeps its
    // registration.
    if (TaskManager* tasks = TaskManager::existing(); tasks && tasks->getTaskView() == this) tasks->setTaskView(nullptr);
    // A give-up question still open would otherwise call back into a view that has left the
    // screen.
    if (AlertView* alerts = AlertView::existing()) alerts->removeMsgsForDelegateOrTarget(this);
    ccbClass<TaskView, CCSprite>::onExit();
}

bool TaskView::ccTouchBegan(CCTouch* pTouch, CCEvent*) {
    const CCPoint local = convertTouchToNodeSpace(pTouch);
    const CCSize size = getContentSize();
    // The test uses the view's own coordinates with the edges included, so touches outside the log
    // are not claimed.
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

CCNode* TaskView::tabBarSelectAtIndex(UDTabBar*, int index) {
    // Tab 0 is the accepted page and any other index is the offered one.
    const bool accepted = index == 0;
    if (accepted != m_accepted) {
        // The old choice belongs to the page being left; clearing it lets the load pick a quest
        // from the new page. Selecting the same tab again keeps the choice.
        m_selectedTaskId = -1;
        loadTaskWithState(accepted);
    }
    showPageControls();
    return nullptr;
}

void TaskView::showPageControls() {
    if (m_traceBtn) m_traceBtn->setVisible(m_accepted);
    if (m_traceLabel) m_traceLabel->setVisible(m_accepted);
    if (m_giveupBtn) m_giveupBtn->setVisible(m_accepted);
    // With the give-up button hidden on the offered page, the walk button moves from x 743 to 560.
    if (m_searchWay) m_searchWay->setPositionX(m_accepted ? kSearchXAccepted : kSearchXOffered);
}

int TaskView::converTaskType(int type) {
    switch (type) {
    case 0: return 0;
    case 1: return 1;
    case 2: return 2;
    case 5: return 3;
    // kNoRoot equals kRootCount, so a type without a group fails the "less than kRootCount" tests
    // and its quest is not listed.
    default: return kNoRoot;
    }
}

bool TaskView::isTaskSuitCurTab(const Task& task, int tab, bool accepted) const {
    // The range test is needed as well as the comparison: loadTaskWithState passes the converted
    // type itself as the tab, so a type without a group would otherwise match as 4 == 4.
    if (converTaskType(task.getTaskType()) != tab || tab >= kRootCount) return false;
    return isTaskSuitCurPage(task, accepted);
}

bool TaskView::isTaskSuitCurPage(const Task& task, bool accepted) const {
    const int state = task.getTaskState();
    // Finished quests stay on the accepted page beside the running ones until their state changes.
    // A state other than these three puts the quest on neither page.
    const bool onPage = accepted ? (state == kStateRunning || state == kStateDone) : state == kStateOffered;
    return onPage && (!m_curSceneOnly || task.isCurScene());
}

int TaskView::indexOfValueInVector(const std::vector<int>& list, int value) {
    auto found = std::find(list.begin(), list.end(), value);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

void TaskView::loadTaskWithState(bool accepted) {
    m_curRootIdx = 0;
    m_accepted = accepted;
    m_rootIds.clear();
    // Indexing creates an empty list for each group, so later lookups of groups 0 to 3 find an
    // entry even when no quest falls in them.
    for (int root = 0; root < kRootCount; ++root) m_rootIds[root];
    if (m_tree) {
        m_tree->clear();
        for (int root = 0; root < kRootCount; ++root) m_tree->addRootData(arrayText("taskTree", root).c_str());
    }
    if (TaskManager* tasks = TaskManager::existing()) {
        for (auto& [id, task] : tasks->getAllTasks()) {
            const int root = converTaskType(task.getTaskType());
            if (!isTaskSuitCurTab(task, root, accepted)) continue;
            std::string row = task.getTaskName();
            if (accepted) row += arrayText("taskState", task.getTaskState() == kStateDone ? 0 : 1);
            // The row and the id are added in the same step and must stay in the same order,
            // because touchedNode uses the tree's row number as an index into m_rootIds.
            if (m_tree) m_tree->addSubData(root, row.c_str());
            m_rootIds[root].push_back(id);
        }
    }
    // Group 0 opens by default; if it is empty, the first group with quests opens instead. With
    // group sizes 0, 0, 3 and 1, group 2 opens. With no quests at all the index stays at kNoRoot.
    if (m_rootIds[0].empty()) {
        m_curRootIdx = kNoRoot;
        for (int root = 0; root < kRootCount; ++root) {
            if (!m_rootIds[root].empty()) {
                m_curRootIdx = root;
                break;
            }
        }
    }
    if (m_tree) m_tree->setDefExpanedRoot(m_curRootIdx);
    // The range is tested before indexing, since m_rootIds[4] would insert a fifth list into the
    // map.
    const int index = m_curRootIdx < kRootCount ? indexOfValueInVector(m_rootIds[m_curRootIdx], m_selectedTaskId) : -1;
    if (index >= 0) {
        if (m_tree) {
            m_tree->setRootIdxOfSelectedSubCell(m_curRootIdx);
            m_tree->setSubIdxOfSelectedSubCell(index);
        }
    } else if (Task* selected = storedTask(m_selectedTaskId)) {
        // The selected quest is not in the group opened by default, so its own group is opened
        // instead. For example, a selected quest of type 5 opens group 3 even when group 0 has
        // rows. If it no longer suits the page or the filter, no group matches and the default
        // stays.
        for (int root = 0; root < kRootCount; ++root) {
            if (!isTaskSuitCurTab(*selected, root, accepted)) continue;
            m_curRootIdx = root;
            if (m_tree) m_tree->setDefExpanedRoot(root);
            const int at = indexOfValueInVector(m_rootIds[root], m_selectedTaskId);
            if (at >= 0 && m_tree) {
                m_tree->setRootIdxOfSelectedSubCell(root);
                m_tree->setSubIdxOfSelectedSubCell(at);
            }
            break;
        }
    }
    // The open group and selected row are set before this, so that the rebuilt tree shows them.
    if (m_tree) m_tree->reloadData();
    showDefaultTaskInfo();
}

// The whole page is rebuilt whatever the id, because a change of state can alter a row's text or
// move the quest to the other page.
void TaskView::refreshTaskWithId(int) { loadTaskWithState(m_accepted); }

void TaskView::removeTaskWithId(int id) {
    // Forgotten before the reload, so the quest is not chosen again even if the store still holds
    // it at this moment.
    if (id == m_selectedTaskId) m_selectedTaskId = -1;
    loadTaskWithState(m_accepted);
}

void TaskView::mapChanged() {
    if (m_curSceneOnly) loadTaskWithState(m_accepted);
}

void TaskView::showDefaultTaskInfo() {
    Task* selected = storedTask(m_selectedTaskId);
    // A selected quest that still suits the page and filter stays shown; otherwise the first quest
    // of the open group is taken, and with none there the panel is blanked.
    if (selected && isTaskSuitCurPage(*selected, m_accepted)) {
        showTaskInfo(m_selectedTaskId);
        return;
    }
    auto root = m_rootIds.find(m_curRootIdx);
    if (root != m_rootIds.end() && !root->second.empty()) {
        const bool listed = indexOfValueInVector(root->second, m_selectedTaskId) >= 0;
        showTaskInfo(listed ? m_selectedTaskId : root->second.front());
        return;
    }
    showTaskInfo(-1);
}

void TaskView::showTaskInfo(int id) {
    if (id == -1) {
        // Set before the grid reloads below, because numberOfCellsInPageView looks the quest up by
        // this id.
        m_selectedTaskId = -1;
        m_detailText.clear();
        if (m_detail) m_detail->setText("", true, kFontSize);
        for (CCNode* label : m_awardLabels) label->removeFromParentAndCleanup(true);
        m_awardLabels.clear();
        if (m_awards) m_awards->reloadData();
        if (auto* title = dynamic_cast<CCLabelTTF*>(m_titleBg ? m_titleBg->getChildByTag(kTitleTag) : nullptr)) {
            title->setString("");
        }
        return;
    }
    Task* task = storedTask(id);
    // An id the store does not know leaves the previous quest selected and displayed.
    if (!task) return;
    m_selectedTaskId = id;

    if (m_titleBg) {
        // The title label is made once, under kTitleTag, and afterwards only its text changes, so
        // labels do not pile up.
        if (auto* title = dynamic_cast<CCLabelTTF*>(m_titleBg->getChildByTag(kTitleTag))) {
            title->setString(task->getTaskName().c_str());
        } else if (CCLabelTTF* made = CCLabelTTF::create(task->getTaskName().c_str(), "Arial", kFontSize)) {
            const CCSize size = m_titleBg->getContentSize();
            made->setPosition(CCPoint(size.width / 2, size.height / 2));
            made->setColor(ccc3(255, 255, 0));
            made->enableStroke(ccc3(0, 0, 0), 1);
            m_titleBg->addChild(made, 0, kTitleTag);
        }
    }

    std::string text;
    TagParser::addBMFontText(text, ccc3(255, 255, 255), 24, arrayText("taskInfo", 0), 0);
    if (const QuestCurProcess* goal = task->firstProcess()) {
        TagParser::addText(text, ccc3(255, 255, 255), kFontSize, processDesc(*goal));
        // Progress appears only for a nonzero total that the current count has not passed: 3 of 5
        // adds "(3/5)", while 6 of 5 or a total of 0 adds nothing.
        if (goal->totalNum != 0 && goal->totalNum >= goal->curNum) {
            TagParser::addText(text, ccc3(101, 255, 255), kFontSize,
                               "(" + std::to_string(goal->curNum) + "/" + std::to_string(goal->totalNum) + ")");
        }
    }
    TagParser::addChangeLine(text);
    TagParser::addBMFontText(text, ccc3(255, 255, 255), 24, arrayText("taskInfo", 1), 0);
    TagParser::addText(text, ccc3(255, 255, 255), kFontSize, task->getDescription());
    TagParser::addChangeLine(text);
    TagParser::addBlankLineByRow(text, 1);
    if (!task->getCurCycleInfo().empty()) {
        TagParser::addBlankLineByRow(text, 2);
        TagParser::addText(text, ccc3(246, 213, 14), kFontSize, task->getCurCycleInfo());
    }
    m_detailText = text;
    if (m_detail) m_detail->setText(text, true, kFontSize);

    showAwards(*task);
    if (m_awards) m_awards->reloadData();
    // The box is hidden on the offered page, so its state is set only where it can be seen.
    if (m_traceBtn && m_traceBtn->isVisible()) m_traceBtn->setSelected(task->isTraced());
}

void TaskView::showAwards(const Task& task) {
    // Old labels go before the checks below, so a quest without usable awards shows none rather
    // than the previous quest's. The list holds plain pointers to children of the background, so
    // it is emptied as soon as they are removed.
    for (CCNode* label : m_awardLabels) label->removeFromParentAndCleanup(true);
    m_awardLabels.clear();
    const auto& names = task.getAwardNames();
    const auto& values = task.getAwardVals();
    // Names and values are paired by position; lists of different length show nothing.
    if (!m_awardBg || names.empty() || names.size() != values.size()) return;
    const float height = m_awardBg->getContentSize().height;
    for (size_t i = 0; i < names.size(); ++i) {
        // Awards fill two columns row by row, each label hung from its top left corner. Award 3
        // goes right in the second row, at x 292 and y height - 8 - 25, with its value 100 further
        // right at 392.
        const float x = i % 2 == 0 ? 2 : kAwardRightX;
        const float y = height - kAwardTop - static_cast<float>(i / 2) * kAwardRow;
        if (CCLabelTTF* name = CCLabelTTF::create((names[i] + ": ").c_str(), "Arial", kFontSize)) {
            name->enableStroke(ccc3(0, 0, 0), 1);
            name->setAnchorPoint(CCPoint(0, 1));
            name->setPosition(CCPoint(x, y));
            m_awardBg->addChild(name);
            m_awardLabels.push_back(name);
        }
        if (CCLabelBMFont* value = CCLabelBMFont::create(values[i].c_str(), kNumberFont)) {
            value->setAnchorPoint(CCPoint(0, 1));
            value->setPosition(CCPoint(x + kAwardValueGap, y));
            value->setColor(ccc3(101, 255, 255));
            m_awardBg->addChild(value);
            m_awardLabels.push_back(value);
        }
    }
}

void TaskView::touchedNode(int rootIndex, int subIndex) {
    CCLOG("tree touch : root %d, sub %d", rootIndex, subIndex);
    // Negative indexes name no quest row, so both the selection and the open group stay unchanged.
    if (subIndex < 0 || rootIndex == -1) return;
    m_curRootIdx = rootIndex;
    auto root = m_rootIds.find(rootIndex);
    // find is used rather than indexing so that an unknown group adds no entry, and the row is
    // checked against the list before it is used.
    if (root == m_rootIds.end() || subIndex >= static_cast<int>(root->second.size())) return;
    const int id = root->second[static_cast<size_t>(subIndex)];
    if (id != m_selectedTaskId) showTaskInfo(id);
}

void TaskView::discardTask(CCObject*) {
    if (m_selectedTaskId == -1) return;
    m_giveUpTaskId = m_selectedTaskId;
    AlertView::shared()->show(Strings::shared()->strForKey("giveupTask"), this, true);
}

void TaskView::alertViewCallback(AlertMsg&, kAlertBtnType button) {
    // The id is taken and cleared at once, so each question can send at most one request and a
    // refusal leaves nothing pending.
    const int id = m_giveUpTaskId;
    m_giveUpTaskId = -1;
    if (button != kAlertBtnSure || id == -1) return;
    // A quest that ended while the question was up is not given up, nor any other in its place.
    const Task* task = storedTask(id);
    if (!task || (task->getTaskState() != kStateRunning && task->getTaskState() != kStateDone)) return;
    // Only the request goes out here; the log's rows and selection are not touched.
    NetworkLogic::send_message(GameMessageFactory::construct_GIVEUP_QUEST_REQ(id));
}

void TaskView::searchWay(CCObject*) {
    if (m_selectedTaskId != -1) TaskManager::Instance()->beginTask(m_selectedTaskId, true);
}

void TaskView::selectBoxClicked(CCObject* sender) {
    if (sender == m_curSceneBtn && m_curSceneBtn) {
        m_curSceneOnly = m_curSceneBtn->isSelected();
        // Saved first under the key that onNodeLoaded reads, so the next log opens with the same
        // filter.
        DataCenter::Instance()->setBoolForKey(m_curSceneOnly, persistedKey());
        loadTaskWithState(m_accepted);
    } else if (sender == m_traceBtn && m_traceBtn && m_selectedTaskId != -1) {
        // The flag passed is the box's ticked state, which showTaskInfo sets from isTraced, so
        // true goes with a traced quest despite the method's name.
        TaskManager::Instance()->saveUntracedTaskIds(m_selectedTaskId, m_traceBtn->isSelected());
    }
}

void TaskView::closeClicked(CCObject*) { UIHandle::Instance()->closeViewsWithSoundEffect(); }

int TaskView::numberOfCellsInPageView(UDPageViewGrid*) {
    Task* task = storedTask(m_selectedTaskId);
    if (!task) return 0;
    // A pet type of 0 or more adds one cell. A pet and three items make four cells.
    return itemAwardCount(*task) + (task->getAwardPetType() >= 0 ? 1 : 0);
}

UDPageCell* TaskView::gridCellAtIndex(UDPageViewGrid* grid, int index) {
    Task* task = storedTask(m_selectedTaskId);
    if (!task || index < 0) return nullptr;
    const bool pet = task->getAwardPetType() >= 0;
    if (pet && index == 0) {
        CCTexture2D* head = Global::Instance()->getHeadTexture(kPetHeadKind, task->getAwardPetType());
        // The head texture may be missing; then no picture and no cell are made, and the grid gets
        // null.
        CCSprite* picture = head ? CCSprite::createWithTexture(head) : nullptr;
        UDPageCell* cell = picture ? UDPageCell::create() : nullptr;
        if (!cell) return nullptr;
        const CCSize cellSize = grid ? cellSizeInPageView(grid) : CCSize(70, 70);
        const CCSize size = picture->getContentSize();
        if (size.width > 0 && size.height > 0) {
            // The smaller ratio fits the picture inside the cell without distorting it: 140 by 100
            // in a 70 by 70 cell scales by 0.5 to 70 by 50. The size check above avoids dividing
            // by zero.
            picture->setScale(std::min(cellSize.width / size.width, cellSize.height / size.height));
        }
        cell->setContentSize(cellSize);
        picture->setPosition(CCPoint(cellSize.width / 2, cellSize.height / 2));
        cell->addChild(picture);
        return cell;
    }
    // The pet takes cell 0, so items shift by one: with a pet, cell 1 is item 0, and without one,
    // cell 0 is.
    const int item = index - (pet ? 1 : 0);
    // Also covers id and count lists that disagree, since their item count is 0 and neither list
    // is then indexed.
    if (item >= itemAwardCount(*task)) return nullptr;
    BagItemCell* cell = BagItemCell::createArticle(task->getArticleIds()[static_cast<size_t>(item)], true, -1, false);
    if (cell) cell->setCount(task->getArticleCount()[static_cast<size_t>(item)]);
    return cell;
}

void TaskView::pageCellTouchedForTimes(UDPageViewGrid*, UDPageCell* cell, int) {
    // The pet's cell is a plain UDPageCell, so the cast fails and touching it opens no tip.
    auto* article = dynamic_cast<BagItemCell*>(cell);
    if (!article) return;
    ItemInfoView* tip = ItemInfoView::create(article->getArticleId());
    if (!tip) return;
    tip->ignoreAnchorPointForPosition(false);
    tip->setAnchorPoint(CCPoint(0, 0));
    tip->setPosition(CCPoint(kTipX, kTipY));
    // The z-order of 10 draws the tip above the tree and the award grid, which were added with the
    // default order.
    addChild(tip, 10);
}
