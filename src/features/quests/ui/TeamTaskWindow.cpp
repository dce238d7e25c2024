/*
 * Shows a small tracker of quest rows and swaps it with a team board that shares its place. Quests
 * arrive through loadTasks when the list is first opened, and later through addTask and
 * refreshTask; rows are made in addTaskCell, which finds a place in m_showOrder, builds a row
 * tagged with the quest id, inserts it there and highlights it. m_showOrder follows the order of
 * the rows, while m_typeLists groups ids by type and can also hold quests that got no row. The
 * window takes the touches itself and forwards them to the page in front. onExit drops both pages,
 * so the next onEnter starts afresh.
 */
#include "features/quests/ui/TeamTaskWindow.h"

#include <algorithm>

#include "app/Strings.h"
#include "core/CCDirector.h"
#include "core/CCNotificationCenter.h"
#include "core/CCTouchDispatcher.h"
#include "features/quests/Task.h"
#include "features/quests/TaskManager.h"
#include "gfx/CCSprite.h"
#include "gfx/CCSpriteFrameCache.h"
#include "hud/MainUIPage.h"
#include "roles/Hero.h"
#include "ui/TagParser.h"
#include "ui/widgets/OutsideLight.h"
#include "ui/widgets/TagNode.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;

namespace {

constexpr int kStateOffered = 0;
constexpr int kStateRunning = 1;
constexpr int kStateDone = 2;
constexpr int kStateFailed = 4;
constexpr int kStateInterrupted = 5;
constexpr const char* kPropertyChanged = "propertyChanged";

// Gives 0 while there is no hero or no hero info, and 0 passes the upper level limits tested in
// onEnter and setHighlightCell.
int heroLevel() {
    Hero* hero = Hero::Instance();
    return hero && hero->getInfo() ? hero->getInfo()->getLevel() : 0;
}

// A missing key becomes an empty string, because building a std::string from a null pointer is
// undefined.
std::string text(const char* key) {
    const char* found = Strings::shared()->strForKey(key);
    return found ? found : "";
}

}  // namespace

TeamTaskWindow::~TeamTaskWindow() {
    CC_SAFE_RELEASE(m_glow);
    // init registered this window with the store. The entry is cleared only if it still points
    // here, so a window registered later keeps its place.
    if (TaskManager* tasks = TaskManager::existing(); tasks && tasks->getTaskBox() == this) tasks->setTaskBox(nullptr);
}

bool TeamTaskWindow::init() {
    if (!CCNode::init()) return false;
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(CCPoint(0, 1));
    TaskManager::Instance()->setTaskBox(this);
    return true;
}

void TeamTaskWindow::onEnter() {
    CCNode::onEnter();
    // The position must be set before the window enters the stage, because the height depends on
    // it: at y 300 it is 300 - 140 = 160, at y 400 the 260 is cut to 227. The list takes its view
    // height from this size.
    setContentSize(CCSize(kWidth, std::min(kMaxHeight, getPositionY() - kTopMargin)));
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
    if (heroLevel() <= kObserveMaxLevel) {
        CCNotificationCenter::sharedNotificationCenter()->addObserver(
            this, callfuncO_selector(TeamTaskWindow::onPropertyChanged), kPropertyChanged, nullptr);
        // Remembered because the hero can pass the level limit while the window is on stage;
        // onExit must undo what was done here, not test the level again.
        m_observing = true;
    }
    // The bar may have chosen the quest page before the panel came on stage.
    if (m_list) m_list->setViewSize(CCSize(kListWidth, getContentSize().height));
    // openTaskList returns at once when its page is already current, so the page is reset first to
    // make it run. With no page chosen yet, the team board opens.
    if (m_page == kPageList) {
        m_page = kPageNone;
        openTaskList();
    } else {
        openTeamList();
    }
}

void TeamTaskWindow::onExit() {
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    if (m_observing) CCNotificationCenter::sharedNotificationCenter()->removeObserver(this, kPropertyChanged);
    m_observing = false;
    // This releases the list, its rows and the board, so the plain pointers to them are cleared
    // right after. The glow has its own reference and lives on for the next row that needs it.
    removeAllChildrenWithCleanup(true);
    m_list = nullptr;
    m_board = nullptr;
    m_highlighted = nullptr;
    if (m_glow) m_glow->removeFromParentAndCleanup(true);
    m_page = kPageNone;
    m_touched = false;
    m_touchOwner = 0;
    m_showOrder.clear();
    m_typeLists.clear();
    CCNode::onExit();
}

// The list is built on first use and afterwards only moved back into place, so its rows and scroll
// position survive a switch to the board.
void TeamTaskWindow::openTaskList() {
    if (m_page == kPageList) return;
    m_page = kPageList;
    // The page not in use is moved out of sight rather than removed, which keeps its state.
    if (m_board) m_board->setPositionX(kAwayX);
    if (!m_list) {
        m_list = ListView::create(CCSize(kListWidth, getContentSize().height), false);
        if (!m_list) return;
        // The window is the touch delegate and calls the list's touch methods itself, so the list
        // must not also listen on its own.
        m_list->setTouchEnabled(false);
        m_list->setAutoScroll(false);
        m_list->setListDelegate(this);
        addChild(m_list);
        // m_list has to be set by now, since isCanAddToList and addTaskCell turn quests away while
        // it is null.
        loadTasks();
    } else {
        m_list->setPositionX(0);
    }
}

// Works like openTaskList: the board is made once, then shifted in and out.
void TeamTaskWindow::openTeamList() {
    if (m_page == kPageBoard) return;
    m_page = kPageBoard;
    if (m_list) m_list->setPositionX(kAwayX);
    if (!m_board) {
        // An empty page when no board is installed.
        m_board = boardMaker() ? boardMaker()() : nullptr;
        if (!m_board) {
            m_board = CCNode::create();
            m_board->setContentSize(getContentSize());
        }
        addChild(m_board);
    }
    m_board->setPositionX(0);
}

// Null when the main page, its bar or the button does not exist yet, so callers must check.
CCNode* TeamTaskWindow::getPageSwitch() {
    MainUIPage* page = MainUIPage::existing();
    MainMutualMenu* bar = page ? page->getTeamTaskBar() : nullptr;
    return bar ? bar->getTaskBtn() : nullptr;
}

CCNode* TeamTaskWindow::getCellByTaskId(int taskId) { return m_list ? m_list->getRowByTag(taskId) : nullptr; }

// Only states below 3 get a row, so failed (4) and interrupted (5) quests are turned away here.
bool TeamTaskWindow::isSuitableTask(const Task& task) { return task.getTaskId() >= 1 && task.getTaskState() < 3; }

bool TeamTaskWindow::isSuitableTask(int taskId) {
    Task* task = TaskManager::Instance()->getTaskWithId(taskId);
    return task && isSuitableTask(*task);
}

// Decides whether a quest may take a row. The first two rows are open to any quest and an accepted
// quest is always let in; otherwise an offer is compared with the quest in the last row and
// refused when compareShowPriority gives 0.
bool TeamTaskWindow::isCanAddToList(const Task& task) {
    if (!m_list) return false;
    if (m_list->getRowCount() <= 1 || task.isAccept()) return true;
    ListCell* last = m_list->getRowAtIndex(m_list->getRowCount() - 1);
    Task* shown = last ? TaskManager::Instance()->getTaskWithId(last->getTag()) : nullptr;
    return !shown || task.compareShowPriority(*shown) != 0;
}

// Ids whose quest is no longer stored are passed over; null means that no listed quest is left.
Task* TeamTaskWindow::getDefaultTask() {
    TaskManager* tasks = TaskManager::Instance();
    for (const auto& [type, ids] : m_typeLists) {
        for (int32_t id : ids) {
            if (Task* task = tasks->getTaskWithId(id)) return task;
        }
    }
    return nullptr;
}

void TeamTaskWindow::addTask(Task& task) {
    CCLOG("%s, taskId: %d, taskName: %s", "TeamTaskWindow::addTask", task.getTaskId(), task.getTaskName().c_str());
    if (!isSuitableTask(task)) return;
    std::vector<int32_t>& ids = m_typeLists[task.getTaskType()];
    // The id is recorded once per type, even if isCanAddToList then refuses a row.
    if (std::find(ids.begin(), ids.end(), task.getTaskId()) == ids.end()) ids.push_back(task.getTaskId());
    CCLOG("show order: %ld, traced: %d", static_cast<long>(m_showOrder.size()), task.isTraced() ? 1 : 0);
    if (isCanAddToList(task)) addTaskCell(task);
}

// Does nothing before the list exists, since loadTasks reads the whole store when it is made. A
// quest that has left the store gives null here and is removed like one in a later state.
void TeamTaskWindow::refreshTask(int taskId) {
    if (!m_list) return;
    Task* task = TaskManager::Instance()->getTaskWithId(taskId);
    if (task && task->getTaskState() >= kStateOffered && task->getTaskState() <= kStateDone) {
        addTaskCell(*task);
    } else {
        removeTask(taskId);
    }
    // Losing the last row would leave the tracker blank, so the store's default offer fills it.
    if (m_list->getRowCount() == 0) addDefaultUnAcceptedTask(TaskManager::Instance()->getDefaultUnAcceptedTask());
}

// Takes the id out of every type list, then drops its row and its entry in the show order.
void TeamTaskWindow::removeTask(int taskId) {
    for (auto& [type, ids] : m_typeLists) ids.erase(std::remove(ids.begin(), ids.end(), taskId), ids.end());
    removeTaskCell(taskId, false);
}

int TeamTaskWindow::getTaskIdAtIndex(int index) {
    ListCell* row = m_list ? m_list->getRowAtIndex(index) : nullptr;
    return row ? row->getTag() : -1;
}

void TeamTaskWindow::removeTaskCell(int taskId, bool keepPlace) {
    if (!m_list) return;
    if (!keepPlace) {
        m_showOrder.erase(std::remove_if(m_showOrder.begin(), m_showOrder.end(),
                                         [taskId](const ShowEntry& e) { return e.id == taskId; }),
                          m_showOrder.end());
    }
    ListCell* row = m_list->getRowByTag(taskId);
    if (!row) return;
    // The glow is a child of the highlighted row. It is detached before the row goes, and the
    // pointer is cleared so that paintRow never reaches a removed row.
    if (row == m_highlighted) {
        if (m_glow) m_glow->removeFromParentAndCleanup(true);
        m_highlighted = nullptr;
    }
    m_list->removeRow(row);
}

// Returns the index for the quest's row, or -1 for an unsuitable quest. An entry with the same
// state keeps its index; one whose state changed is erased and placed anew.
int TeamTaskWindow::addShowId(const Task& task) {
    if (!isSuitableTask(task)) return -1;
    const int32_t id = task.getTaskId();
    // Runs backwards so that erasing an entry does not shift those still to be checked.
    for (int i = static_cast<int>(m_showOrder.size()) - 1; i >= 0; --i) {
        if (m_showOrder[i].id != id) continue;
        if (m_showOrder[i].state == task.getTaskState()) return i;
        m_showOrder.erase(m_showOrder.begin() + i);
    }
    TaskManager* tasks = TaskManager::Instance();
    int place = 0;
    // Looks for the last entry that compares as 0 with the quest and places it right behind. If
    // entries 0 and 1 both match, the result is 2; if none matches, place stays 0 and the quest
    // goes on top.
    for (int i = static_cast<int>(m_showOrder.size()) - 1; i >= 0; --i) {
        Task* other = tasks->getTaskWithId(m_showOrder[i].id);
        if (other && task.compareShowPriority(*other) == 0) {
            place = i + 1;
            break;
        }
    }
    CCLOG("idx: %d", place);
    m_showOrder.insert(m_showOrder.begin() + place, ShowEntry{id, task.getTaskType(), task.getTaskState()});
    return place;
}

void TeamTaskWindow::addTaskCell(Task& task) {
    if (!m_list || !isSuitableTask(task)) return;
    // Only the old row goes. Its show entry stays, so addShowId can return the same index and a
    // progress update does not move the quest.
    removeTaskCell(task.getTaskId(), true);
    const int place = addShowId(task);
    ListCell* row = createTaskCell(task);
    if (!row) return;
    m_list->insertRow(row, place);
    setHighlightCell(row);
    // This can take out the row just inserted if it is last and not accepted, hence the parent
    // test before scrolling to it.
    if (m_list->getRowCount() > static_cast<int>(kMaxRows)) dynamicRemoveCell();
    // Until the player has picked a row, the list returns to its top on each change; afterwards it
    // only moves far enough to show the changed row.
    if (!m_touched) {
        m_list->scrollToTop(false);
    } else if (row->getParent()) {
        scrollToShow(row);
    }
}

// Drops the last row only when its quest is not accepted, so accepted quests can push the list
// past kMaxRows.
void TeamTaskWindow::dynamicRemoveCell() {
    ListCell* last = m_list->getRowAtIndex(m_list->getRowCount() - 1);
    Task* task = last ? TaskManager::Instance()->getTaskWithId(last->getTag()) : nullptr;
    if (task && !task->isAccept()) removeTaskCell(task->getTaskId(), false);
}

// Collects marked-up text by state, then lets TagParser turn it into the row. The small lambdas
// append to the same markup string, so the order of their calls is the order on screen. A null
// result means there is no row to insert.
ListCell* TeamTaskWindow::createTaskCell(Task& task) {
    std::string markup;
    auto typeName = [&] { TagParser::addText(markup, TaskManager::typeColor(task), kFontSize, TaskManager::typePre(task) + task.getTaskName()); };
    auto cycle = [&] {
        if (task.getCurCycleInfo().empty()) return;
        TagParser::addChangeLine(markup);
        TagParser::addText(markup, ccc3(255, 255, 255), kFontSize, task.getCurCycleInfo());
    };
    const QuestCurProcess* goal = task.firstProcess();
    auto objective = [&] {
        // The line break is added even without a goal. The count follows only for a non-zero
        // total, so 3 of 10 reads "(3/10)" and a goal with total 0 shows just its description.
        TagParser::addChangeLine(markup);
        if (!goal) return;
        TagParser::addText(markup, ccc3(255, 255, 255), kFontSize, processDesc(*goal));
        if (goal->totalNum != 0) {
            TagParser::addText(markup, TaskManager::stateColor(task), kFontSize,
                               "(" + std::to_string(goal->curNum) + "/" + std::to_string(goal->totalNum) + ")");
        }
    };
    switch (task.getTaskState()) {
    case kStateOffered:
        typeName();
        TagParser::addText(markup, ccc3(255, 255, 255), kFontSize, text("unAccept"));
        cycle();
        break;
    case kStateRunning:
        typeName();
        cycle();
        objective();
        break;
    case kStateDone:
        typeName();
        TagParser::addText(markup, ccc3(0, 255, 0), kFontSize, text("complete"));
        cycle();
        objective();
        break;
    case kStateFailed:
        typeName();
        cycle();
        TagParser::addChangeLine(markup);
        if (goal) TagParser::addText(markup, ccc3(255, 255, 255), kFontSize, processDesc(*goal));
        TagParser::addText(markup, ccc3(255, 255, 0), kFontSize, text("fail"));
        break;
    case kStateInterrupted:
        removeTask(task.getTaskId());
        return nullptr;
    default:
        CCLOG("task state unexpect: %d, %d", task.getTaskId(), task.getTaskState());
        break;
    }
    TagParser parser;
    TagNode* row = parser.makeTag(kRowWidth, markup, false, kFontSize, 0, "Arial", "ffffff");
    if (!row) return nullptr;
    row->setTextStroke(ccc3(0, 0, 0), ccc3(0, 0, 0));
    // The tag is how getRowByTag, getTaskIdAtIndex and listCellTouched get from a row back to its
    // quest.
    row->setTag(task.getTaskId());
    const float textHeight = row->getContentSize().height;
    CCSprite* background = nullptr;
    if (CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(kRowPicture)) {
        background = CCSprite::createWithSpriteFrameName(kRowPicture);
    }
    if (background) {
        const float pictureHeight = background->getContentSize().height;
        // Short text is padded to fit the picture: with a picture of 60 and text of 40, the
        // interval is (60 - 2 - 40) / 2 = 9. Taller text stretches the picture instead: text of 78
        // over a picture of 40 gives a scale of 80 / 40 = 2.
        if (textHeight < pictureHeight) {
            row->setIntervalY((pictureHeight - 2 - textHeight) / 2);
        } else if (pictureHeight > 0) {
            background->setScaleY((textHeight + 2) / pictureHeight);
        }
        background->setAnchorPoint(CCPoint(0, 0.5f));
        background->setPosition(CCPoint(0, row->getContentSize().height / 2));
        row->addChild(background, -1, kRowBackgroundTag);
    }
    return row;
}

// Swaps the background picture of a row. A null row, a row without background or an unloaded frame
// is left alone, so setHighlightCell can pass a null m_highlighted.
void TeamTaskWindow::paintRow(ListCell* row, const char* picture) {
    auto* background = dynamic_cast<CCSprite*>(row ? row->getChildByTag(kRowBackgroundTag) : nullptr);
    CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(picture);
    if (!background || !frame) return;
    // Saved and put back so that the stretch set in createTaskCell for tall text outlasts the
    // change of frame.
    const float scaleY = background->getScaleY();
    background->setDisplayFrame(frame);
    background->setScaleY(scaleY);
}

// Moves the highlight to the given row. One glow node serves all rows and is retained, as it must
// survive being taken off a row that is about to go.
void TeamTaskWindow::setHighlightCell(ListCell* row) {
    if (!row) return;
    if (heroLevel() <= kGlowMaxLevel) {
        if (!m_glow) {
            m_glow = OutsideLightBig::create(row->getContentSize());
            CC_SAFE_RETAIN(m_glow);
        }
        if (m_glow) {
            // A node can have only one parent, so the glow leaves its old row before it is resized
            // and added to the new one.
            m_glow->removeFromParentAndCleanup(true);
            m_glow->setContentSize(row->getContentSize());
            m_glow->reSet();
            row->addChild(m_glow);
        }
    }
    if (row != m_highlighted) {
        paintRow(m_highlighted, kRowPicture);
        paintRow(row, kSelectedRowPicture);
        m_highlighted = row;
    }
}

void TeamTaskWindow::setTaskCellHighlight(int taskId) {
    ListCell* row = m_list ? m_list->getRowByTag(taskId) : nullptr;
    if (!row) return;
    // Counts as a pick by the player, so later row changes stop sending the list back to its top.
    m_touched = true;
    setHighlightCell(row);
}

// Works in content coordinates, where the visible part runs from -offset.y to viewHeight -
// offset.y. With content 300, view 227 and offset -73, that is 73 to 300; a row from 0 to 60 lies
// below it, so the offset becomes 0.
void TeamTaskWindow::scrollToShow(ListCell* row) {
    const float viewHeight = m_list->getViewSize().height;
    const float contentHeight = m_list->getContentSize().height;
    const float top = contentHeight + row->getPositionY();
    const float bottom = top - row->getContentSize().height * row->getScaleY();
    CCPoint offset = m_list->getContentOffset();
    if (bottom < -offset.y) offset.y = -bottom;
    // Tested after the bottom edge, so a row taller than the view ends with its top showing.
    if (top > viewHeight - offset.y) offset.y = viewHeight - top;
    // The minimum is applied last and wins when it is above 0, as with content shorter than the
    // view, which then stays at the top.
    offset.y = std::max(m_list->minContainerOffset().y, std::min(0.0f, offset.y));
    m_list->setContentOffset(offset);
}

void TeamTaskWindow::showTaskGuide(const int& taskId) {
    if (!isRunning() || !isVisible()) return;
    // The page is switched before m_list is read, so a list created by the switch is found.
    if (MainUIPage* page = MainUIPage::existing()) page->changeToTeamList(false);
    if (ListCell* row = m_list ? m_list->getRowByTag(taskId) : nullptr) scrollToShow(row);
}

void TeamTaskWindow::listCellTouched(ListCell* row) {
    if (!row) return;
    m_touched = true;
    setHighlightCell(row);
    // Kept last: should running the quest lead to refreshTask, the row is replaced and the pointer
    // must not be used again.
    TaskManager::Instance()->beginTask(row->getTag(), true);
}

void TeamTaskWindow::loadTasks() {
    if (!m_list) return;
    m_list->clean();
    m_showOrder.clear();
    m_typeLists.clear();
    m_highlighted = nullptr;
    if (m_glow) m_glow->removeFromParentAndCleanup(true);
    std::map<int, Task>& all = TaskManager::Instance()->getAllTasks();
    CCLOG("allTasks size: %ld", static_cast<long>(all.size()));
    for (auto& [id, task] : all) {
        CCLOG("%s, taskId: %d", "TeamTaskWindow::loadTasks", id);
        CCLOG("type: %d, state: %d", task.getTaskType(), task.getTaskState());
        // Tested here as well as in addTask, so that a quest refused a row stays out of
        // m_typeLists too.
        if (isCanAddToList(task)) addTask(task);
    }
    if (m_list->getRowCount() == 0) addDefaultUnAcceptedTask(TaskManager::Instance()->getDefaultUnAcceptedTask());
    m_list->scrollToTop(false);
}

// Shows an offered quest, replacing at most one offer already shown: the first in the show order.
void TeamTaskWindow::addDefaultUnAcceptedTask(Task* task) {
    if (!task || task->getTaskState() != kStateOffered) return;
    TaskManager* tasks = TaskManager::Instance();
    for (const ShowEntry& entry : m_showOrder) {
        if (entry.state != kStateOffered) continue;
        Task* shown = tasks->getTaskWithId(entry.id);
        // The new offer wins with a lower type, or when it is in the current scene and the shown
        // one is not. Type 1 replaces type 2; an equal type in the same situation leaves the shown
        // offer in place.
        if (shown && !(task->getTaskType() < shown->getTaskType() || (!shown->isCurScene() && task->isCurScene()))) {
            return;
        }
        removeTask(entry.id);
        // removeTask erases from m_showOrder, which makes the loop's iterators invalid, so the
        // loop has to end here.
        break;
    }
    addTaskCell(*task);
}

bool TeamTaskWindow::ccTouchBegan(CCTouch* touch, CCEvent* event) {
    m_touchOwner = 0;
    // A hidden parent does not change this node's own flag, so the whole chain is checked before a
    // touch is claimed.
    for (CCNode* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    if (m_page == kPageList && m_list) {
        // The list lies below the panel's top edge, as high as the list.
        const CCPoint local = convertTouchToNodeSpace(touch);
        const float top = getContentSize().height;
        if (local.y > top || local.y < top - m_list->getViewSize().height || local.x < 0 ||
            local.x > m_list->getViewSize().width) {
            return false;
        }
        if (!m_list->ccTouchBegan(touch, event)) return false;
        m_touchOwner = 1;
        return true;
    }
    if (m_page == kPageBoard && m_board) {
        auto* board = dynamic_cast<CCTargetedTouchDelegate*>(m_board);
        if (!board || !board->ccTouchBegan(touch, event)) return false;
        m_touchOwner = 2;
        return true;
    }
    return false;
}

// Follows m_touchOwner rather than m_page, so a gesture stays with the part that claimed it even
// if the page changes meanwhile.
void TeamTaskWindow::ccTouchMoved(CCTouch* touch, CCEvent* event) {
    if (m_touchOwner == 1 && m_list) m_list->ccTouchMoved(touch, event);
    if (m_touchOwner == 2) {
        if (auto* board = dynamic_cast<CCTargetedTouchDelegate*>(m_board)) board->ccTouchMoved(touch, event);
    }
}

void TeamTaskWindow::ccTouchEnded(CCTouch* touch, CCEvent* event) {
    if (m_touchOwner == 1 && m_list) m_list->ccTouchEnded(touch, event);
    if (m_touchOwner == 2) {
        if (auto* board = dynamic_cast<CCTargetedTouchDelegate*>(m_board)) board->ccTouchEnded(touch, event);
    }
    m_touchOwner = 0;
}
