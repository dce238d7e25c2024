/*
 * Shows one quest in the NPC dialogue, with its text, awards and a button that accepts, hands in
 * or starts it. init builds the dialog and button, then showTaskInfo picks between plain progress
 * text, an item slot for hand-in goals and an award grid that this view fills as its delegate. For
 * a hand-in the slot opens TaskBag, which passes the chosen item back through addDeliverItem, and
 * that enables the button. The view keeps the quest's id and looks the task up again on later
 * events; the button acts on the state saved at opening.
 */
#include "features/quests/ui/TaskAcceptView.h"

#include <algorithm>

#include "app/Global.h"
#include "app/Strings.h"
#include "core/CCDirector.h"
#include "core/ccMacros.h"
#include "features/items/BagDataManager.h"
#include "features/items/BagItemCell.h"
#include "features/items/ItemInfoView.h"
#include "features/quests/Task.h"
#include "features/quests/TaskManager.h"
#include "features/quests/ui/npcDialog.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCSprite.h"
#include "gfx/CCTexture2D.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "ui/TagParser.h"
#include "net/records/ClientTradeItem.h"
#include "ui/widgets/ClientTradeItemCell.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr int kGridId = -1;
constexpr int kAwardGapX = 20;
constexpr int kAwardGapY = 10;
constexpr float kAwardX = 0;
constexpr float kAwardY = 5;
constexpr int kAwardZ = 2;
constexpr float kSlotX = 370;
constexpr float kSlotY = 115;
constexpr float kBagGap = 3;
constexpr float kBagCentreMargin = 10;
constexpr int kAwardTipGap = 80;
constexpr int kAwardTipSize = 20;

// Works in the node's own coordinates, so position and scale of its parents do not matter. Points
// on the edge count as inside.
bool inside(CCNode* node, CCTouch* touch) {
    const CCPoint local = node->convertTouchToNodeSpace(touch);
    const CCSize size = node->getContentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

// Returns a key into the "task" strings. Null marks a state the window cannot be opened for, and
// init fails on it.
const char* buttonWord(int state) {
    switch (state) {
    case 0: return "accept";
    case 1:
    case 4: return "sure";
    case 2: return "commit";
    default: return nullptr;
    }
}

// Only the first goal decides, and a task without goals is no hand-in task.
bool handsIn(const Task& task) {
    const QuestCurProcess* goal = task.firstProcess();
    return goal && goal->conditionKey == TaskAcceptView::kHandInKind;
}

// Item awards are shown only when every id has its count.
int itemAwardCount(const Task& task) {
    // With three ids and two counts the result is 0. Callers can therefore index both lists by the
    // same number below this count.
    return task.getArticleIds().size() == task.getArticleCount().size() ? static_cast<int>(task.getArticleIds().size())
                                                                         : 0;
}

constexpr int kPetHeadKind = 2;

// Type 0 is a real pet; only a negative type means that there is none.
bool hasPetAward(const Task& task) { return task.getAwardPetType() >= 0; }

// The pet award's head picture over an empty slot, fitted into it; none without a picture.
UDPageCell* petHeadCell(int petType) {
    CCTexture2D* texture = Global::Instance()->getHeadTexture(kPetHeadKind, petType);
    if (!texture) return nullptr;
    UDPageCell* cell = UDPageCell::createWithSpriteFrameName(UDPageCell::kEmptyFrame);
    if (!cell) cell = UDPageCell::create();
    CCSprite* head = CCSprite::createWithTexture(texture);
    if (!cell || !head) return nullptr;
    const CCSize slot = cell->getContentSize();
    const CCSize picture = head->getContentSize();
    // The smaller ratio keeps the proportions and fits both sides: a 160 by 100 picture in an 80
    // by 80 slot gets 0.5 and becomes 80 by 50. The size tests prevent a division by zero.
    if (picture.width > 0 && picture.height > 0 && slot.width > 0 && slot.height > 0)
        head->setScale(std::min(slot.width / picture.width, slot.height / picture.height));
    head->setPosition(CCPoint(slot.width / 2, slot.height / 2));
    cell->addChild(head);
    return cell;
}

// Called from the window's own methods, so the extra reference keeps it alive until they return. A
// window already out of the tree is left alone, which makes a second call harmless.
void removeWindow(CCNode* node) {
    if (!node || !node->getParent()) return;
    node->retain();
    node->removeFromParentAndCleanup(true);
    node->autorelease();
}
}  // namespace

TaskAcceptView* TaskAcceptView::create(const int& questId, const std::string& npcName, int mode) {
    auto* view = new TaskAcceptView();
    if (view->init(questId, npcName, mode)) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

// init may have failed before the dialog existed, hence the test. The owner is cleared first
// because the dialog can outlive this view and would keep a dangling pointer.
TaskAcceptView::~TaskAcceptView() {
    if (m_dialog) {
        m_dialog->setOwner(nullptr);
        m_dialog->release();
    }
}

// Looked up each time instead of keeping a pointer, since the task can leave TaskManager while the
// window is open. Callers must handle null.
const Task* TaskAcceptView::storedTask() const { return TaskManager::Instance()->getTaskWithId(m_taskId); }

bool TaskAcceptView::init(int questId, const std::string& npcName, int mode) {
    if (!CCNode::init()) return false;
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    setContentSize(win);
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(CCPoint(0.5f, 0.5f));
    setPosition(CCPoint(win.width / 2, win.height / 2));

    const Task* task = TaskManager::Instance()->getTaskWithId(questId);
    if (!m_dialog) {
        m_dialog = npcDialog::createFromLayout();
        if (!m_dialog) return false;
        m_dialog->retain();
        m_dialog->setOwner(this);
        m_dialog->ignoreAnchorPointForPosition(false);
        m_dialog->setAnchorPoint(CCPoint(0.5f, 0));
        m_dialog->setPosition(CCPoint(win.width / 2, 0));
        addChild(m_dialog);
    }
    const QuestCurProcess* goal = task ? task->firstProcess() : nullptr;
    // The slayer look needs all of these together: no NPC name, task type 2 and a first goal of
    // the slayer kind.
    const bool slayer = npcName.empty() && task && task->getTaskType() == 2 && goal && goal->conditionKey == kSlayerKind;
    m_dialog->showNpcInfo(npcName, slayer);

    // Must be set before showTaskInfo, because the grid's cell count goes through storedTask and
    // this id.
    m_taskId = questId;
    if (!task) return false;
    // A caller may force a mode, but the button's word and action still follow the task's real
    // state.
    m_mode = mode == kOwnState ? task->getTaskState() : mode;
    CCLOG(" accept view id = %d,qyestName = %s state = 0x%08x", questId, task->getTaskName().c_str(),
          static_cast<unsigned>(task->getTaskState()));
    const char* word = buttonWord(task->getTaskState());
    if (!word) {
        CCLOG("TaskAcceptView create faild, task state error!");
        return false;
    }

    CCNode* area = m_dialog->getListArea();
    // A missing picture still leaves a working button over the list area.
    m_button = UDButton::createWithSpriteFrameName(kButtonPicture);
    if (!m_button) m_button = UDButton::create();
    if (!m_button || !area) return false;
    const CCSize areaSize = area->getContentSize();
    const CCSize buttonSize = m_button->getContentSize();
    // The position is the button's centre, so half its size is added to the insets from the area's
    // right and bottom edges.
    m_button->setPosition(CCPoint(areaSize.width - buttonSize.width / 2 - kButtonRightInset,
                                  buttonSize.height / 2 + kButtonBottom));
    // The whole list area presses the button.
    const CCPoint origin = m_button->getPosition() - CCPoint(buttonSize.width / 2, buttonSize.height / 2);
    // The amounts are measured from the button's edges to the area's. For a 600 by 200 area and a
    // 100 by 40 button with its corner at (480, 10) they are -480, -10, 20 and 150.
    m_button->extendTouchRect(-origin.x, -origin.y, areaSize.width - origin.x - buttonSize.width,
                              areaSize.height - origin.y - buttonSize.height);
    m_button->registerMenuHandler(this, menu_selector(TaskAcceptView::call_back_buttom));
    const char* text = Strings::shared()->strForKey("task", word);
    if (CCLabelBMFont* label = CCLabelBMFont::create(text, kButtonFont)) {
        label->setPosition(CCPoint(buttonSize.width / 2, buttonSize.height / 2));
        // The tag lets showTaskInfo find this label again and change its word for a hand-in.
        m_button->addChild(label, 0, kButtonLabelTag);
    }
    area->addChild(m_button, kAwardZ + 1);
    CCLOG("task state name:%s", text);

    // call_back_buttom acts on this saved state, so the request matches the word on the button
    // even if the task moves on meanwhile.
    m_taskState = task->getTaskState();
    showTaskInfo(*task);
    return true;
}

void TaskAcceptView::showTaskInfo(const Task& task) {
    const int state = task.getTaskState();
    // An unfinished task without a hand-in shows only its progress text, with no awards. A mode
    // forced to something other than 1 skips this and goes on to the awards.
    if (state == 1 && !handsIn(task) && m_mode == 1) {
        m_dialog->showChatText(task.getUnCompleteStr());
        return;
    }
    CCNode* area = m_dialog->getListArea();
    if (state != 0 && handsIn(task)) {
        // There is nothing to deliver yet, so the button stays disabled until addDeliverItem
        // receives an item.
        m_button->setEnabled(false, true, true);
        m_itemSlot = UDButton::createWithSpriteFrameName(kSlotPicture);
        if (m_itemSlot) {
            m_itemSlot->setZoomWhenTouch(false);
            m_itemSlot->ignoreAnchorPointForPosition(false);
            m_itemSlot->setAnchorPoint(CCPoint(0, 0.5f));
            m_itemSlot->setPosition(CCPoint(kSlotX, kSlotY));
            m_itemSlot->registerMenuHandler(this, menu_selector(TaskAcceptView::openBagForTask));
            // A child of the view and not of the dialog, so the slot's place is in this view's
            // coordinates, which span the screen.
            addChild(m_itemSlot, kAwardZ + 1);
            m_marker = CCSprite::createWithSpriteFrameName(kSlotMarker);
            if (m_marker) {
                const CCSize size = m_itemSlot->getContentSize();
                m_marker->setPosition(CCPoint(size.width / 2, size.height / 2));
                m_itemSlot->addChild(m_marker, 1);
            }
        }
        // The cast gives null if the label could not be created, and the button then simply stays
        // without a word.
        if (auto* label = dynamic_cast<CCLabelBMFont*>(m_button->getChildByTag(kButtonLabelTag))) {
            label->setString(Strings::shared()->strForKey("task", "deliver"));
        }
    } else if (area && numberOfCellsInPageView(nullptr) > 0) {
        const int count = numberOfCellsInPageView(nullptr);
        // One row with a column for each award. The count is taken before the grid exists, which
        // works because numberOfCellsInPageView ignores its argument.
        m_awards = UDPageViewGrid::create(1, count, this, kGridId, kAwardGapX, kAwardGapY);
        if (m_awards) {
            m_awards->setTouchEnabled(true);
            m_awards->setScale(kAwardScale);
            m_awards->setPosition(CCPoint(kAwardX, kAwardY));
            area->addChild(m_awards, kAwardZ);
            m_awards->reloadData();
        }
    }
    // State 2 shows the completion text; the other states that get here, including an unfinished
    // hand-in, show the text from before accepting.
    m_dialog->showChatText(state == 2 ? task.getCompleteStr() : task.getAcceptPreStr());
}

void TaskAcceptView::onEnter() {
    CCNode::onEnter();
    // init has already run when the view enters the scene, so the marker exists by now if the task
    // needs one.
    if (m_marker) Global::Instance()->makeSpriteShine(m_marker);
}

// The order of the sum is the order of the cells: pet, items, other awards. One pet, two items and
// three others give 6. gridCellAtIndex and pageCellTouchedForTimes must number them the same way.
int TaskAcceptView::numberOfCellsInPageView(UDPageViewGrid*) {
    const Task* task = storedTask();
    if (!task) return 0;
    return (hasPetAward(*task) ? 1 : 0) + itemAwardCount(*task) + static_cast<int>(task->getAwardTypes().size());
}

UDPageCell* TaskAcceptView::gridCellAtIndex(UDPageViewGrid*, int at) {
    const Task* task = storedTask();
    if (!task || at < 0) return nullptr;
    // The pet comes first; the other awards follow, shifted by one.
    if (hasPetAward(*task) && at == 0) return petHeadCell(task->getAwardPetType());
    // With a pet and two items, cell 0 is the pet and cells 1 and 2 are the items. Cell 4 becomes
    // index 3 and so the second of the other awards.
    const int index = at - (hasPetAward(*task) ? 1 : 0);
    const int items = itemAwardCount(*task);
    if (index < items) {
        BagItemCell* cell = BagItemCell::createArticle(task->getArticleIds()[index], true, -1, false);
        if (cell) cell->setCount(task->getArticleCount()[index]);
        return cell;
    }
    const size_t other = static_cast<size_t>(index - items);
    if (other >= task->getAwardTypes().size()) return nullptr;
    const ClientTradeItem entry(task->getAwardTypes()[other]);
    return ClientTradeItemCell::create(at, &entry, true, false);
}

void TaskAcceptView::pageCellTouchedForTimes(UDPageViewGrid*, UDPageCell* cell, int) {
    const Task* task = storedTask();
    if (!task || !cell) return;
    // A touch on the pet gives -1 here, which fits neither branch below, so the pet shows no tip.
    const int index = cell->getIndex() - (hasPetAward(*task) ? 1 : 0);
    const int items = itemAwardCount(*task);
    ItemInfoView* tip = nullptr;
    float x = getContentSize().width - 200;
    if (index >= 0 && index < items) {
        tip = ItemInfoView::create(task->getArticleIds()[index]);
    } else if (index >= items && static_cast<size_t>(index - items) < task->getAwardTypes().size()) {
        const size_t other = static_cast<size_t>(index - items);
        // Names and values are lists of their own and may be shorter than the types; a missing
        // entry becomes an empty text.
        const std::string name = other < task->getAwardNames().size() ? task->getAwardNames()[other] : "";
        const std::string value = other < task->getAwardVals().size() ? task->getAwardVals()[other] : "";
        ClientTradeItem entry(task->getAwardTypes()[other]);
        TagParser::addEmptyWidth(entry.text, kAwardTipGap);
        TagParser::addText(entry.text, ccWHITE, kAwardTipSize, name + ": " + value);
        tip = ItemInfoView::create(&entry);
        x = getContentSize().width - 210;
    }
    if (!tip) return;
    tip->ignoreAnchorPointForPosition(false);
    // The tip is anchored at its lower right corner, so x is its right edge. In a view 960 wide
    // that is 760 for an item and 750 for another award.
    tip->setAnchorPoint(CCPoint(1, 0));
    tip->setPosition(CCPoint(x, 30));
    addChild(tip, kAwardZ + 2);
}

void TaskAcceptView::call_back_buttom(CCObject*) {
    // If the task has gone since the window opened, no request is sent and the press only closes
    // the window.
    if (storedTask()) {
        switch (m_taskState) {
        case 0:
            NetworkLogic::send_message(GameMessageFactory::construct_ACCEPT_QUEST_REQ(m_taskId));
            break;
        case 1:
            // An index of 0 or more means an item was put in the slot, and one piece from that bag
            // position is submitted. Otherwise the press may start the task, if the flag allows
            // it.
            if (m_articleIdx >= 0) {
                CCLOG("m_nTaskId %d, m_nArticleIdx %d", m_taskId, m_articleIdx);
                NetworkLogic::send_message(GameMessageFactory::construct_SUBMIT_ITEM_REQ(m_taskId, m_articleIdx, 1));
            } else if (m_beginTaskWhenClickSureBtn) {
                TaskManager::Instance()->beginTask(m_taskId, true);
            }
            break;
        case 2:
            NetworkLogic::send_message(GameMessageFactory::construct_DELIVER_QUEST_REQ(m_taskId));
            break;
        default:
            // Of the states init lets through, only 4 ends up here.
            if (m_beginTaskWhenClickSureBtn) TaskManager::Instance()->beginTask(m_taskId, true);
            break;
        }
    }
    closeView();
}

void TaskAcceptView::closeView() { removeWindow(this); }

void TaskAcceptView::openBagForTask(CCObject*) {
    const Task* task = storedTask();
    // Everything is checked again at the press, because the task may have changed since the slot
    // was made. The singleton test keeps a second bag from opening over the first.
    if (!task || task->getTaskState() != 1 || !handsIn(*task) || TaskBag::singleton) return;
    TaskBag* bag = TaskBag::create();
    if (!bag) return;
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    const CCSize dialog = m_dialog->getContentSize();
    bag->ignoreAnchorPointForPosition(false);
    bag->setAnchorPoint(CCPoint(0.5f, 0));
    float y = dialog.height + kBagGap;
    // Kept below the screen's middle, so the dialog's text stays readable.
    const float top = m_dialog->convertToWorldSpace(CCPoint(0, y + bag->getContentSize().height)).y;
    if (top > win.height / 2) {
        // Example with a screen 640 high, a dialog of 200, a bag of 300, a gap of 3 and no
        // scaling: y starts at 203 and the top at 503, above the middle at 320. The bag then moves
        // to 320 - 300 - 10 = 10.
        y = m_dialog->convertToNodeSpace(CCPoint(0, win.height / 2)).y - bag->getContentSize().height - kBagCentreMargin;
    }
    bag->setPosition(CCPoint(dialog.width / 2, y));
    m_dialog->addChild(bag, kAwardZ + 3);
}

// Null empties the slot and clears the choice. An item gets its icon in the slot, and its place in
// the bag is kept for the submit request.
void TaskAcceptView::addDeliverItem(Item* item) {
    if (!m_itemSlot) return;
    // The tag is shared with the button's label, but that label has a different parent, so only an
    // earlier item icon is removed here.
    m_itemSlot->removeChildByTag(kButtonLabelTag, true);
    if (!item) {
        m_articleIdx = -1;
        return;
    }
    BagDataManager* bag = BagDataManager::Instance();
    if (!bag->getArticleById(item->articleId, false)) return;
    if (BagItemCell* icon = BagItemCell::create(item->itemId, false, false, false, false, true)) {
        const CCSize size = m_itemSlot->getContentSize();
        icon->ignoreAnchorPointForPosition(false);
        icon->setAnchorPoint(CCPoint(0.5f, 0.5f));
        icon->setPosition(CCPoint(size.width / 2, size.height / 2));
        m_itemSlot->addChild(icon, 2, kButtonLabelTag);
    }
    // A position in the bag, not the item's id; -1 is the mark for no choice that call_back_buttom
    // tests.
    m_articleIdx = bag->getItemIndexInbag(item->itemId);
    m_button->setEnabled(true, true, true);
    // The marker only invites the player to fill the slot. The pointer is cleared with it, so a
    // second item or a later onEnter does not touch a removed sprite.
    if (m_marker) {
        m_marker->removeFromParentAndCleanup(true);
        m_marker = nullptr;
    }
}

TaskBag* TaskBag::create() {
    auto* bag = new TaskBag();
    if (bag->initPanel()) {
        bag->autorelease();
        return bag;
    }
    delete bag;
    return nullptr;
}

bool TaskBag::initPanel() {
    if (!initWithSpriteFrameName(kPanelPicture)) return false;
    // Setting the sprite frame also sets the content size, so the panel's own size must be applied
    // after it.
    setContentSize(CCSize(kWidth, kHeight));
    m_box = BagBox::create(4, 160, kContainerBag, false);
    if (!m_box) return false;
    m_box->setDelegate(this);
    // Centred across the panel and then moved 2 to the right: a box 360 wide in a panel of 400
    // would start at 22.
    m_box->setPosition(CCPoint((kWidth - m_box->getContentSize().width) / 2 + 2, kBoxBottom));
    addChild(m_box);
    return true;
}

// Claims touches outside the panel too; without that their end would not arrive and a tap beside
// the bag could not close it.
bool TaskBag::ccTouchBegan(CCTouch*, CCEvent*) { return true; }

void TaskBag::ccTouchEnded(CCTouch* pTouch, CCEvent*) {
    if (!inside(this, pTouch)) closeMe();
}

void TaskBag::closeMe() { removeWindow(this); }

// Choosing takes two steps. The first tap arms a cell, showing its button and the item's details;
// a repeated tap on the same cell hands the item to the task view and closes the bag.
void TaskBag::bagCellTouchedForTimes(BagBox* box, UDPageCell* cell, const int& times) {
    if (!box || !cell) return;
    BagDataManager* store = BagDataManager::Instance();
    const long long id = store->getItemIdAtIndexInContainer(kContainerBag, cell->getIndex());
    // A negative id means the cell holds no item. Item and article then stay null, and the touch
    // ends without arming anything.
    Item* item = id >= 0 ? store->getItem(id) : nullptr;
    const Article* article = item ? store->getArticleById(item->articleId, false) : nullptr;
    TaskAcceptView* view = TaskAcceptView::singleton;
    // The view can be closed while the bag handles a touch, so its presence in the tree is checked
    // before it is given an item.
    if (m_armed == cell && times >= 2 && view && view->getParent() && item && article) {
        // Only equipment can be delivered this way; other items fall through and merely show their
        // details again.
        if (article->isEquipable()) {
            CCLOG(" // 加入到递交物品");
            view->addDeliverItem(item);
            closeMe();
            return;
        }
    }
    if (!item || !article) return;
    if (m_armed != cell) {
        // One cell is armed at a time, so the button of the previous one is hidden before the new
        // one appears.
        if (m_armed) m_armed->hideButton();
        cell->showButton(Strings::shared()->strForKey("task_delip"), kCellButtonFont);
        m_armed = cell;
    }
    box->setSelectedIndex(cell->getIndex());
    box->showItemInfoView(cell, false);
}
