/*
 * Runs the conversation window of an NPC: name and half-body picture, chat text, and a list with
 * quest rows first and option rows after them. The layout assigns the areas, onNodeLoaded fits
 * them to the screen, and initContext then fills them from the server's data. Touching a quest row
 * opens a TaskAcceptView and closes the dialog, while touching an option row sends a request. If
 * the quest's data is not stored, it is requested first and recvTaskData repeats the touch. The
 * dialog also closes on a touch that ends outside it, or when the hero has moved too far from the
 * NPC.
 */
#include "features/quests/ui/npcDialog.h"

#include <algorithm>
#include <cmath>

#include "app/Global.h"
#include "core/CCDirector.h"
#include "core/ccMacros.h"
#include "ext/CCScrollView.h"
#include "features/quests/Task.h"
#include "features/quests/TaskManager.h"
#include "features/quests/ui/TaskAcceptView.h"
#include "roles/QuestLinks.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCScale9Sprite.h"
#include "gfx/CCSprite.h"
#include "gfx/CCTexture2D.h"
#include "hud/MainUIPage.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "roles/Hero.h"
#include "roles/NPC.h"
#include "roles/RoleManager.h"
#include "ui/TagParser.h"
#include "ui/widgets/ScrollIndicator.h"
#include "ui/widgets/StrokeLabel.h"
#include "ui/widgets/TagNode.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr const char* kFont = "Arial";
constexpr const char* kWhiteText = "ffffff";
constexpr ccColor3B kLowTypeColour = {28, 181, 29};
constexpr ccColor3B kHighTypeColour = {255, 255, 38};
constexpr ccColor3B kOptionColour = {108, 239, 239};
constexpr float kButtonShrink = 0.05f;
constexpr float kButtonZoom = 0.1f;
// Negative, so the picture is drawn beneath the button's label.
constexpr int kBackgroundZ = -100;
constexpr int kMarkZ = 100;
constexpr float kMarkRise = 3;
// GET_QUEST_INFO_REQ for a quest on offer.
constexpr int8_t kAcceptableList = 0;
// kTaskState 7: the quest dialog shows the quest's own state.
constexpr int kOwnState = 7;

// Compares in the node's own space, so its position, scale and anchor need no extra handling.
// Points on the edges count as inside.
bool inside(CCNode* node, CCTouch* touch) {
    const CCPoint local = node->convertTouchToNodeSpace(touch);
    const CCSize size = node->getContentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

// The button always has the standard row size and is centred in a row that may be taller, hence
// the height argument. It gets no callback here; touches are acted on in listCellTouched.
UDButton* rowButton(float height) {
    UDButton* button = UDButton::create();
    if (!button) return nullptr;
    button->setContentSize(CCSize(npcDialog::kListWidth, npcDialog::kRowHeight));
    button->setTouchRect(CCRect(0, 0, npcDialog::kListWidth, npcDialog::kRowHeight));
    // The touch must also reach the list, which scrolls and reports the touched row.
    button->setSwallowTouch(false);
    button->setShrinkDelta(kButtonShrink);
    button->setZoomDelta(kButtonZoom);
    button->ignoreAnchorPointForPosition(false);
    button->setAnchorPoint(CCPoint(0.5f, 0.5f));
    button->setPosition(CCPoint(npcDialog::kListWidth / 2, height / 2));
    if (CCSprite* back = CCSprite::createWithSpriteFrameName(npcDialog::kRowPicture)) {
        back->setPosition(CCPoint(npcDialog::kListWidth / 2, npcDialog::kRowHeight / 2));
        button->addChild(back, kBackgroundZ);
    }
    return button;
}

// Rich text in a chat area: centred when it fits, else in a vertical scroll view from its top.
CCNode* placeChatText(CCNode* area, const std::string& text) {
    // Returns the node that was placed, or null if there is no area or a part could not be made.
    // The old content is removed before that, so after a later failure the area is empty.
    if (!area) return nullptr;
    area->removeAllChildren();
    const CCSize size = area->getContentSize();
    TagParser parser;
    TagNode* node = parser.makeTag(static_cast<int>(size.width), text, false, npcDialog::kFontSize, 0, kFont, kWhiteText);
    if (!node) return nullptr;
    node->setTextStroke(ccBLACK, ccBLACK);
    const float height = node->getContentSize().height;
    if (height > size.height) {
        CCScrollView* scroll = CCScrollView::create(size, node);
        if (!scroll) return nullptr;
        scroll->setDirection(kCCScrollViewDirectionVertical);
        scroll->setContentSize(CCSize(size.width, height));
        scroll->ignoreAnchorPointForPosition(false);
        scroll->setAnchorPoint(CCPoint(0, 1));
        scroll->setPosition(CCPoint(0, size.height));
        // The text becomes the scroll view's container, so its lower left corner has to sit at the
        // origin for the offset below to hold.
        node->ignoreAnchorPointForPosition(true);
        node->setPosition(CCPoint(0, 0));
        // With y growing upwards, offset 0 would show the end of the text. An area of 100 with
        // text of 250 gets -150, which brings the first lines into view.
        scroll->setContentOffset(CCPoint(0, size.height - height));
        area->addChild(scroll);
        if (ScrollIndicator* bar = ScrollIndicator::create(scroll)) {
            bar->setAnchorPoint(CCPoint(1, 0.5f));
            bar->setPosition(CCPoint(size.width + npcDialog::kIndicatorGap, size.height / 2));
            area->addChild(bar);
        }
        return scroll;
    }
    node->ignoreAnchorPointForPosition(false);
    node->setAnchorPoint(CCPoint(0.5f, 0.5f));
    node->setPosition(CCPoint(size.width / 2, size.height / 2));
    area->addChild(node);
    return node;
}
}  // namespace

npcDialog* npcDialog::createFromLayout() {
    // Captures nothing and looks the dialog up by tag on each call, so the hook can outlive any
    // one dialog. It closes the quest window along with the dialog.
    questLinks.heroMoved = [] {
        UIHandle* windows = UIHandle::existing();
        auto* dialog = windows ? dynamic_cast<npcDialog*>(windows->getChildByTag(kTag)) : nullptr;
        if (!dialog || dialog->canSeeTheNpc()) return;
        dialog->closeMe();
        if (CCNode* quest = windows->getChildByTag(TaskAcceptView::kTag)) quest->removeFromParentAndCleanup(true);
    };
    // The loader must be registered before the file is read, because the reader creates the root
    // node through it.
    registerLayoutClass<npcDialogLoader>(kClassName);
    return createFile(kClassName, kFolder);
}

npcDialog::~npcDialog() = default;

// Matches node names in the layout to members. A node absent from the layout leaves its member
// null, which is why the other methods test these pointers.
bool npcDialog::onAssignCCBMemberVariable(CCObject*, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("_bg", CCScale9Sprite, m_bg)
    CCB_MEMBER_ASSIGN("npcHalfBodyPos", CCNode, m_halfBodyPos)
    CCB_MEMBER_ASSIGN("npcName", CCLabelTTF, m_name)
    CCB_MEMBER_ASSIGN("npcChatPos", CCNode, m_chatPos)
    CCB_MEMBER_ASSIGN("npcOptionsPos", CCNode, m_optionsPos)
    return false;
}

// Widens the dialog to the window and gives each area the width left of it from its own x; the
// chat area also keeps a right inset. At width 960, an options area at x 600 becomes 360 wide.
// This has to precede initContext, which reads these sizes.
void npcDialog::onNodeLoaded(CCNode*, CCNodeLoader*) {
    const float width = CCDirector::sharedDirector()->getWinSize().width;
    setContentSize(CCSize(width, getContentSize().height));
    if (m_bg) m_bg->setContentSize(getContentSize());
    if (m_chatPos) {
        m_chatPos->setContentSize(
            CCSize(width - kChatRightInset - m_chatPos->getPositionX(), m_chatPos->getContentSize().height));
    }
    if (m_optionsPos) {
        m_optionsPos->setContentSize(CCSize(width - m_optionsPos->getPositionX(), m_optionsPos->getContentSize().height));
    }
}

void npcDialog::onEnter() {
    ccbClass::onEnter();
    if (MainUIPage* page = MainUIPage::existing()) page->changeNpcViewMode(true);
}

// Undoes the view mode set in onEnter, so the main page returns to normal however the dialog is
// removed.
void npcDialog::onExit() {
    if (MainUIPage* page = MainUIPage::existing()) page->changeNpcViewMode(false);
    ccbClass::onExit();
}

void npcDialog::showChatText(const std::string& text) {
    m_chatContent = placeChatText(m_chatPos, text);
}

// Fills the dialog from one server message. The quests are reordered in place, and the options are
// moved out of the caller's vector once a list has been built.
void npcDialog::initContext(int npcId, const ServerWindowTemplate& window,
                            std::vector<std::unique_ptr<NpcQuestInfo>>& quests,
                            std::vector<std::unique_ptr<Option>>& options) {
    // Also stores the name that listCellTouched and canSeeTheNpc rely on later.
    showNpcInfo(window.firstText, false);
    // The chat text is the server's; only its length goes to the log.
    CCLOG("npc chat content : %zu bytes", window.secondText.size());
    showChatText(window.secondText);
    // Without quests or options no list is made, and the methods that use m_list return early on
    // null.
    if (quests.empty() && options.empty()) {
        CCLOG("  [npc %s] no any task or function options", window.firstText.c_str());
        return;
    }
    if (!m_optionsPos) return;
    m_list = ListView::create(CCSize(kListWidth, m_optionsPos->getContentSize().height), false);
    if (!m_list) return;
    m_list->setListDelegate(this);
    m_optionsPos->addChild(m_list);
    reorderTasks(quests);
    m_taskCount = static_cast<int>(quests.size());
    TaskManager* store = TaskManager::Instance();
    for (const std::unique_ptr<NpcQuestInfo>& entry : quests) {
        const Task* task = store->getTaskWithId(entry->questId);
        if (!task) continue;
        if (ListCell* row = questRow(*task, *entry)) {
            m_list->appendRow(row);
            // Counts rows actually built. With three entries of which one is not stored,
            // m_questRows is 2 and the first option has row index 2.
            ++m_questRows;
        }
    }
    for (size_t i = 0; i < options.size(); ++i) {
        if (ListCell* row = optionRow(*options[i], static_cast<int>(i))) m_list->appendRow(row);
    }
    m_list->scrollToTop(false);
    // Moved only after the rows are built, since optionRow reads from the vector. The order must
    // not change, because each option row's tag is its index here.
    m_options = std::move(options);
    (void)npcId;
}

// Builds a row from both sources: the name and id from the server's entry, the prefix, colour and
// state mark from the stored quest. Returns null if the label, row or button cannot be made.
ListCell* npcDialog::questRow(const Task& task, const NpcQuestInfo& entry) {
    const std::string text = TaskManager::typePre(task) + entry.questName;
    const ccColor3B colour = task.getTaskType() <= 1 ? kLowTypeColour : kHighTypeColour;
    StrokeLabel* label = StrokeLabel::create(text.c_str(), kFont, kFontSize, colour, ccBLACK);
    if (!label) return nullptr;
    // A label that needs more than the standard height makes the row grow, while the button keeps
    // its size and stays centred.
    const float height = std::max(kRowHeight, label->getContentSize().height + kRowMargin);
    ListCell* row = ListCell::create();
    UDButton* button = rowButton(height);
    if (!row || !button) return nullptr;
    row->setContentSize(CCSize(kListWidth, height));
    row->setTag(entry.questId);
    row->addChild(button);
    label->setPosition(CCPoint(kListWidth / 2, kRowHeight / 2));
    button->addChild(label);
    if (CCSprite* mark = CCSprite::createWithSpriteFrameName(TaskManager::type_state_pic_name(task).c_str())) {
        const float markHeight = mark->getContentSize().height;
        // Marks are only ever shrunk: one twice as tall as the row gets scale 0.5, a smaller one
        // keeps its size.
        if (markHeight > kRowHeight) mark->setScale(kRowHeight / markHeight);
        mark->setPosition(CCPoint(kMarkX, height / 2 + kMarkRise));
        row->addChild(mark);
    }
    return row;
}

ListCell* npcDialog::optionRow(const Option& option, int index) {
    ListCell* row = ListCell::create();
    UDButton* button = rowButton(kRowHeight);
    StrokeLabel* label = StrokeLabel::create(option.text.c_str(), kFont, kFontSize, kOptionColour, ccBLACK);
    if (!row || !button || !label) return nullptr;
    row->setContentSize(CCSize(kListWidth, kRowHeight));
    // Here the tag is an index into m_options, not a quest id, so a tag alone does not tell which
    // kind of row it belongs to.
    row->setTag(index);
    row->addChild(button);
    label->setHorizontalAlignment(kCCTextAlignmentLeft);
    label->setVerticalAlignment(kCCVerticalTextAlignmentCenter);
    label->setPosition(CCPoint(kListWidth / 2, kRowHeight / 2));
    // Added to the row itself, not to the button as in questRow, so the label can be found on the
    // row by its tag.
    row->addChild(label, 0, kOptionLabelTag);
    if (CCSprite* mark = CCSprite::createWithSpriteFrameName(kOptionMark)) {
        mark->setPosition(CCPoint(kMarkX, kRowHeight / 2));
        row->addChild(mark, kMarkZ);
    }
    return row;
}

NPC* npcDialog::findNpc(const std::string& name, bool firstName) {
    return dynamic_cast<NPC*>(RoleManager::Instance()->getNPC(name, firstName));
}

// Sets the name and the picture. With slayer set, a fixed picture is used and no NPC is looked up.
void npcDialog::showNpcInfo(const std::string& name, bool slayer) {
    m_npcName = name;
    if (m_name) m_name->setString(name.c_str());
    if (!m_halfBodyPos) return;
    m_halfBodyPos->removeAllChildren();
    if (slayer) {
        if (CCSprite* body = CCSprite::create(kSlayerHalfBody)) {
            body->setAnchorPoint(CCPoint(0.5f, 0));
            body->setPositionX(kSlayerHalfBodyX);
            m_halfBodyPos->addChild(body);
        }
        return;
    }
    NPC* npc = findNpc(name, true);
    // The name is tried as a first name, then the other way, before falling back to the default
    // picture.
    if (!npc) npc = findNpc(name, false);
    int number = kDefaultHalfBody;
    if (npc && npc->getInfo()) {
        number = npc->getInfo()->secondNumber;
    } else {
        CCLOG("can't find npc half body [%s]", name.c_str());
    }
    CCTexture2D* texture = Global::Instance()->getHalfBodyTexture(kHalfBodyKind, number);
    // A second fallback for an NPC whose own picture has no texture; it is skipped when the
    // default was what just failed.
    if (!texture && number != kDefaultHalfBody) texture = Global::Instance()->getHalfBodyTexture(kHalfBodyKind, kDefaultHalfBody);
    if (!texture) return;
    if (CCSprite* body = CCSprite::createWithTexture(texture)) {
        // Anchored at the middle of the lower edge, so pictures of different heights all stand on
        // the same point.
        body->setAnchorPoint(CCPoint(0.5f, 0));
        m_halfBodyPos->addChild(body);
    }
}

// Sorts the quest entries in two passes, first by the state the server sent and then by the type
// of the stored quest.
void npcDialog::reorderTasks(std::vector<std::unique_ptr<NpcQuestInfo>>& entries) {
    const size_t n = entries.size();
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 1; j < n; ++j) {
            const int si = entries[i]->questState;
            const int sj = entries[j]->questState;
            // Puts state 2 first, then 0 ahead of 1. States 1, 0, 2 become 0, 1, 2, then 2, 1, 0
            // and finally 2, 0, 1.
            if ((sj == 2 && si != 2) || (sj == 0 && si == 1)) std::swap(entries[i], entries[j]);
        }
    }
    CCLOG("questInfo size: %ld", static_cast<long>(n));
    TaskManager* store = TaskManager::Instance();
    for (size_t j = 0; j < n; ++j) {
        for (size_t k = j + 1; k < n; ++k) {
            // Both quests are fetched again for each pair, because a swap changes which entry
            // stands at j.
            const Task* a = store->getTaskWithId(entries[j]->questId);
            const Task* b = store->getTaskWithId(entries[k]->questId);
            if (!a || !b) {
                CCLOG("[WARING] task data not received");
                continue;
            }
            // Only quests with equal stored states trade places, so this pass leaves the sequence
            // of stored states as it was.
            if (a->getTaskState() != b->getTaskState()) continue;
            const int ta = a->getTaskType();
            const int tb = b->getTaskType();
            // Within a state, type 0 goes first and type 1 goes ahead of type 2: types 2, 1, 0 end
            // as 0, 1, 2.
            if ((tb == 0 && ta != 0) || (tb == 1 && ta == 2)) std::swap(entries[j], entries[k]);
        }
    }
}

// Handles a touch on a row and is also called by recvTaskData to repeat one. The row's index
// decides whether its tag is read as a quest id or as an option index.
void npcDialog::listCellTouched(ListCell* row) {
    CCLOG("npc dialog %s", "listCellTouched");
    if (!row || !m_list) return;
    const int index = m_list->getIndexOfRow(row);
    if (index < 0) return;
    // Entries whose quest is not stored have no row, so the rows built decide, not the entries.
    if (index < m_questRows) {
        const int id = row->getTag();
        TaskManager* store = TaskManager::Instance();
        const Task* task = store->getTaskWithId(id);
        if (!task) {
            CCLOG("npc dialog pannel request for task data");
            NetworkLogic::send_message(GameMessageFactory::construct_GET_QUEST_INFO_REQ(kAcceptableList, id));
            // Notes which quest is awaited. The dialog stays open, so the row is still there when
            // the data arrives.
            store->setWaitingId(id);
            return;
        }
        const int state = task->getTaskState();
        CCLOG("enum=%d,%d", id, state);
        if (state != 0 && state != 1 && state != 2 && state != 4) return;
        const std::string name = m_npcName;
        // Holds the dialog until closeMe has finished, in case adding the new window takes this
        // one off the stage.
        retain();
        if (TaskAcceptView* view = TaskAcceptView::create(id, name, kOwnState)) {
            UIHandle::Instance()->addChild(view, TaskAcceptView::kTag, TaskAcceptView::kKind, 0);
        }
        closeMe();
        release();
        return;
    }
    const int option = row->getTag();
    // The tag is checked against the options kept by initContext before it is used as an index.
    // Sending an option does not close the dialog here.
    if (option >= 0 && option < static_cast<int>(m_options.size())) {
        NetworkLogic::send_message(GameMessageFactory::construct_OPTION_OPERATE_REQ(m_options[option]->value1));
    }
}

// Repeats the touch once a quest's data has come in. The quest must be in the store by then, or
// listCellTouched would only ask for it again.
void npcDialog::recvTaskData(const Task& task) {
    if (!m_list) return;
    if (ListCell* row = m_list->getRowByTag(task.getTaskId())) {
        // Quest ids and option indexes share the tag space, so this keeps quest 2 from being
        // mistaken for the option row with tag 2.
        if (m_list->getIndexOfRow(row) < m_questRows) listCellTouched(row);
    }
}

// True while the straight distance between hero and NPC is at most kSightRange. A missing hero or
// NPC counts as out of sight, which makes the heroMoved hook close the dialog.
bool npcDialog::canSeeTheNpc() {
    Hero* hero = Hero::Instance();
    NPC* npc = findNpc(m_npcName, true);
    if (!hero || !npc) return false;
    const CCPoint a = hero->getPosition();
    const CCPoint b = npc->getPosition();
    return std::hypot(a.x - b.x, a.y - b.y) <= kSightRange;
}

void npcDialog::closeMe() {
    if (Hero* hero = Hero::Instance()) hero->setIsDoubleChoosedTarget(false);
    // When the dialog sits inside an owner window, that window is what has to leave the stage.
    CCNode* window = m_owner ? static_cast<CCNode*>(m_owner) : static_cast<CCNode*>(this);
    if (window && window->getParent()) {
        // Callers such as listCellTouched and the heroMoved hook are still running. The extra
        // reference, handed to the autorelease pool, keeps the window alive until they have
        // returned.
        window->retain();
        window->removeFromParentAndCleanup(true);
        window->autorelease();
    }
}

// Claims touches anywhere on the screen while visible; otherwise ccTouchEnded would not hear of
// those outside the dialog.
bool npcDialog::ccTouchBegan(CCTouch*, CCEvent*) {
    return isVisible();
}

void npcDialog::ccTouchEnded(CCTouch* pTouch, CCEvent*) {
    // The point of release counts, not the start: a touch that begins outside and ends inside
    // leaves the dialog open.
    if (!inside(this, pTouch)) closeMe();
}
