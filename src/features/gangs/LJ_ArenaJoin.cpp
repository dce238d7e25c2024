/*
 * Shows the battlefields in a scrolling table and sends the player's sign-up or cancel to the
 * server. EnterLJ_ArenaJoin builds the window from its layout; initWithMsg then copies the records
 * of a message, and loadedData makes or reloads the table and picks the scroll position. The table
 * asks the window for cells, and each cell holds a LJ_ArenaJoinBar that initByTitleData fills. The
 * static m_instance is the shared link: the map callback and the alert callback find the window
 * through it, so both can stay installed after the window has gone.
 */
#include "features/gangs/LJ_ArenaJoin.h"
#include "features/gangs/Lj_ArenaBattleReport.h"

#include <cstdlib>
#include <cstring>

#include "app/GlobalUI.h"
#include "app/Strings.h"
#include "app/TextFormat.h"
#include "core/CCDirector.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCLabelTTF.h"
#include "core/CCLayer.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "roles/RoleLinks.h"
#include "ui/AlertView.h"
#include "ui/UIHandle.h"
#include "ui/TagParser.h"
#include "ui/widgets/ScrollIndicator.h"
#include "ui/widgets/TagNode.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
// The arena's map: entering it closes the arena's own list.
constexpr const char* kArenaMapKey = "qunXianLunJian";
// The scroll arithmetic in loadedData takes the view to be this many rows high.
constexpr int kVisibleRows = 4;
constexpr int kSignUpAction = 1;
constexpr int kCancelAction = 0;
constexpr int kCaptionTag = 1;
const ccColor3B kWhite = {255, 255, 255};
const ccColor3B kYellow = {255, 255, 0};
const ccColor3B kRed = {255, 0, 0};
const ccColor3B kSelectedTint = {102, 157, 246};
const ccColor3B kBlack = {0, 0, 0};
}  // namespace

// ---- LJ_ArenaJoinBar ----

const ccColor3B LJ_ArenaJoinBar::lableColor[3] = {{255, 255, 255}, {0, 255, 0}, {255, 0, 0}};

// The loader has to be registered under the layout's name before createFile can build the row's
// class from it.
LJ_ArenaJoinBar* LJ_ArenaJoinBar::createFromLayout() {
    registerLayoutClass<LJ_ArenaJoinBarLoader>(kLayoutName);
    return LJ_ArenaJoinBar::createFile(kLayoutName, LJ_ArenaJoin::kLayoutFolder);
}

bool LJ_ArenaJoinBar::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    if (pTarget != this) return false;
    CCB_MEMBER_ASSIGN("selectBar", CCLayerColor, m_selectBar)
    CCB_MEMBER_ASSIGN("arenaNumber", CCLabelTTF, m_arenaNumber)
    CCB_MEMBER_ASSIGN("joinTime", CCLabelTTF, m_joinTime)
    CCB_MEMBER_ASSIGN("startTime", CCLabelTTF, m_startTime)
    CCB_MEMBER_ASSIGN("endTime", CCLabelTTF, m_endTime)
    CCB_MEMBER_ASSIGN("joinState", CCLabelTTF, m_joinState)
    CCB_MEMBER_ASSIGN("joinButton", CCNode, m_joinButton)
    CCB_MEMBER_ASSIGN("_label", CCLabelTTF, m_label)
    if (std::strcmp(pMemberVariableName, "confirm") == 0) {
        // The confirm button is not kept in a member; it only gets its tap handler. A node of
        // another type under that name is left unassigned.
        if (auto* button = dynamic_cast<UDButton*>(pNode)) {
            button->registerMenuHandler(this, menu_selector(LJ_ArenaJoinBar::muneCallBack));
            return true;
        }
    }
    return false;
}

std::string LJ_ArenaJoinBar::intToTimeStr(int minutes) {
    int hours = minutes / 60;
    // 1445 minutes gives 24 hours, which is kept, so the text is "24:05"; 1510 minutes gives 25,
    // which wraps to 1, so the text is "01:10".
    if (hours > 24) hours %= 24;
    return formatText("%02d:%02d", hours, minutes % 60);
}

int LJ_ArenaJoinBar::timeStrToInt(const std::string& text) {
    std::vector<std::string> parts = clipStr(text, ":");
    if (parts.size() != 2) return 0;
    // "12:30" gives 12 * 60 + 30 = 750. A part that does not start with a number counts as 0,
    // because atoi returns 0 for it.
    return std::atoi(parts[0].c_str()) * 60 + std::atoi(parts[1].c_str());
}

// Fills a new or reused row from its record. The labels are written only when all five exist,
// while the button is handled on its own, so a layout lacking a label still gets a working
// caption.
void LJ_ArenaJoinBar::initByTitleData(const LJ_ArenaItem& item, bool isSelected) {
    // The unsigned cast turns a negative state into a large one, for example -1 into 255. The test
    // for at most 2 then also protects the index into lableColor, which has three entries.
    const auto state = static_cast<uint8_t>(item.info.value);
    if (state <= 2 && m_arenaNumber && m_joinTime && m_startTime && m_endTime && m_joinState) {
        m_arenaNumber->setColor(kWhite);
        m_joinTime->setColor(kWhite);
        m_startTime->setColor(kYellow);
        m_endTime->setColor(kRed);
        m_joinState->setColor(lableColor[state]);
        for (CCLabelTTF* label : {m_arenaNumber, m_joinTime, m_startTime, m_endTime, m_joinState}) AddStroke(label);
        m_id = item.info.text1;
        m_arenaNumber->setString(std::to_string(item.number).c_str());
        m_joinTime->setString(item.info.text2.c_str());
        m_startTime->setString(item.info.text3.c_str());
        // The end time is not in the record but worked out from the start: "12:55" is 775 minutes,
        // plus 10 is 785, shown as "13:05".
        m_endTime->setString(intToTimeStr(timeStrToInt(item.info.text3) + kBattleMinutes).c_str());
        m_joinState->setString(Strings::shared()->strForKey("arenaStatus", formatText("state_%d", state)));
    }
    if (m_joinButton && state <= 1) {
        m_joinButton->setVisible(true);
        // The tag is the action itself, not just a marker: muneCallBack sends it to the server.
        // State 0 offers sign-up and stores 1; state 1 offers cancel and stores 0.
        m_joinButton->setTag(state == 0 ? kSignUpAction : kCancelAction);
        // The caption may be a bitmap-font or a plain label.
        CCNode* caption = m_joinButton->getChildByTag(kCaptionTag);
        const char* text = Strings::shared()->strForKey(state == 0 ? "arenaJoin" : "arenaCancel");
        const ccColor3B& colour = state == 0 ? kWhite : kRed;
        if (auto* font = dynamic_cast<CCLabelBMFont*>(caption)) {
            font->setString(text);
            font->setColor(colour);
        } else if (auto* plain = dynamic_cast<CCLabelTTF*>(caption)) {
            plain->setString(text);
            plain->setColor(colour);
        }
    } else if (m_joinButton && state == 2) {
        // The button is hidden rather than removed, because the same row may later be reused for a
        // battlefield in state 0 or 1.
        m_joinButton->setVisible(false);
    }
    if (isSelected) {
        selected();
    } else {
        unSelected();
    }
}

void LJ_ArenaJoinBar::selected() {
    if (m_selectBar) m_selectBar->setColor(kSelectedTint);
}

void LJ_ArenaJoinBar::unSelected() {
    if (m_selectBar) m_selectBar->setColor(kWhite);
}

void LJ_ArenaJoinBar::muneCallBack(CCObject* sender) {
    auto* button = dynamic_cast<UDButton*>(sender);
    // The button's own tag must be 0, and the action is read from its parent. The layout therefore
    // has to keep the button directly inside the node whose tag initByTitleData sets.
    if (!button || button->getTag() != 0 || !button->getParent()) return;
    NetworkLogic::send_message(
        GameMessageFactory::construct_BATTLE_FILED_LIST_REQ(m_id, static_cast<int8_t>(button->getParent()->getTag())));
}

// ---- LJ_ArenaJoin ----

LJ_ArenaJoin* LJ_ArenaJoin::m_instance = nullptr;

// Puts one callback into the shared slot. It captures nothing and looks up both windows when it
// runs, so installing it again is harmless and it may outlive them.
void installArenaMapLink() {
    roleLinks.mapShowNameCame = [](const std::string& showName) {
        // The map is recognised by its displayed name, not by an id, so the text under
        // kArenaMapKey has to equal the name that comes in exactly.
        if (showName == std::string(Strings::shared()->strForKey(kArenaMapKey)) && LJ_ArenaJoin::m_instance != nullptr) {
            LJ_ArenaJoin::m_instance->removeFromParent();
        }
        if (Lj_ArenaBattleReport::openedView != nullptr) {
            CCLOG("Lj_ArenaBattleReport::should close");
            UIHandle::Instance()->closeViews();
        }
    };
}

// The pointer is set in the constructor, so the window counts as open while its layout is still
// loading.
LJ_ArenaJoin::LJ_ArenaJoin() {
    m_instance = this;
    installArenaMapLink();
    // The callback reads m_instance again when it fires, so it does nothing once the list has
    // gone.
    AlertView::companions.timedQuestionShown = [] {
        if (m_instance) m_instance->removeFromParentAndCleanup(true);
    };
}

LJ_ArenaJoin::~LJ_ArenaJoin() {
    // The comparison keeps a late destructor from clearing the pointer of a newer window.
    if (m_instance == this) m_instance = nullptr;
    CCLog("~LJ_ArenaJoin");
}

void LJ_ArenaJoin::EnterLJ_ArenaJoin() {
    if (m_instance) return;
    registerLayoutClass<LJ_ArenaJoinLoader>(kLayoutName);
    LJ_ArenaJoin* list = LJ_ArenaJoin::createFile(kLayoutName, kLayoutFolder);
    if (!list) return;
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    list->setPosition(CCPoint(win.width / 2, win.height / 2));
    UIHandle::Instance()->addChildWithShader(list);
}

void LJ_ArenaJoin::ExitLJ_ArenaJoin() {
    if (m_instance) m_instance->removeFromParentAndCleanup(true);
}

void LJ_ArenaJoin::muneCallBack(CCObject* sender) {
    auto* button = dynamic_cast<UDButton*>(sender);
    // Only the button with tag 1 closes the window; other senders are ignored.
    if (button && button->getTag() == 1) ExitLJ_ArenaJoin();
}

bool LJ_ArenaJoin::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    if (pTarget != this) return false;
    CCB_MEMBER_ASSIGN("arenaListPanel", CCLayer, m_panel)
    if (std::strcmp(pMemberVariableName, "close") == 0) {
        if (auto* button = dynamic_cast<UDButton*>(pNode)) {
            button->registerMenuHandler(this, menu_selector(LJ_ArenaJoin::muneCallBack));
            return true;
        }
    }
    return false;
}

// Adds the description once the layout has been read. The text goes through the tag parser because
// it may hold markup, and if no node comes back the window simply opens without it.
void LJ_ArenaJoin::onNodeLoaded(CCNode*, CCNodeLoader*) {
    TagParser parser;
    TagNode* text = parser.makeTag(1000, Strings::shared()->strForKey("arenaDescripion"), false, 0, 3, "Arial", "ffffff");
    if (!text) return;
    text->setTextStroke(kBlack, kBlack);
    text->setAnchorPoint(CCPoint(0, 0));
    text->setPosition(CCPoint(41, 41));
    addChild(text);
}

bool LJ_ArenaJoin::ccTouchBegan(CCTouch* pTouch, CCEvent*) { return isContainTouch(this, pTouch); }

// Replaces all rows with copies of the message's records, so the message can be freed afterwards.
// Numbers follow the message order from 1, and the entries must not be null.
void LJ_ArenaJoin::initWithMsg(const std::vector<std::unique_ptr<BattleInfo>>& battles) {
    m_items.clear();
    for (size_t i = 0; i < battles.size(); ++i) m_items.push_back({static_cast<int32_t>(i + 1), *battles[i]});
    loadedData();
}

// Makes the table on the first call and reloads it on later ones, then sets the scroll position.
// m_items must be filled before, because the table asks for its row count and sizes while it is
// being created.
void LJ_ArenaJoin::loadedData() {
    // The indicator is optional (its frames may be missing): the table alone decides.
    if (m_table) {
        // Read before reloadData, which moves the view back to its starting position.
        m_savedOffset = static_cast<int32_t>(m_table->getContentOffset().y);
        m_table->reloadData();
    } else if (m_panel) {
        const CCSize size = m_panel->getContentSize();
        m_table = CCTableView::create(this, CCSize(size.width, size.height - 10));
        if (!m_table) return;
        m_table->setPosition(CCPoint(2, 5));
        m_panel->addChild(m_table);
        m_indicator = ScrollIndicator::create(m_table);
        if (m_indicator) {
            m_indicator->setPosition(CCPoint(size.width - 5, size.height / 2));
            m_panel->addChild(m_indicator);
        }
        m_table->reloadData();
    }
    if (!m_table || m_items.empty()) return;
    const int count = static_cast<int>(m_items.size());
    int first = 0;
    // Finds the first battlefield that can still be signed up for or cancelled. Numbers start at
    // 1, so 0 is left to mean that there is none.
    for (const LJ_ArenaItem& item : m_items) {
        if (item.info.value == 0 || item.info.value == 1) {
            first = item.number;
            break;
        }
    }
    const float row = kRowHeight;
    // A refresh keeps the player's place. Zero stands for no saved position, so in that case the
    // place is chosen from the rows again.
    if (m_savedOffset != 0) {
        m_table->setContentOffset(CCPoint(0, static_cast<float>(m_savedOffset)), false);
        // At offset 0 the view rests on the end of the list. With 10 rows this is taken from row 7
        // on, since fewer than four rows would follow a later one.
        m_savedOffset = 0;
    } else if (count >= kVisibleRows && first > count - kVisibleRows) {
        m_table->setContentOffset(CCPoint(0, 0), false);
    } else if (first == 0) {
        // The top of the list: with 10 rows the offset is 98 * 4 - 98 * 10 = -588.
        m_table->setContentOffset(CCPoint(0, row * kVisibleRows - row * count), false);
    } else {
        // Puts row first at the top of the view. With 10 rows and first 3 the offset is 98 * 3 +
        // 98 * (3 - 10) = -392, two rows further down than the top at -588.
        m_table->setContentOffset(CCPoint(0, row * (kVisibleRows - 1) + row * (first - count)), false);
    }
}

CCSize LJ_ArenaJoin::cellSizeForTable(CCTableView*) { return CCSize(kRowWidth, kRowHeight); }

unsigned int LJ_ArenaJoin::numberOfCellsInTableView(CCTableView*) { return static_cast<unsigned>(m_items.size()); }

CCTableViewCell* LJ_ArenaJoin::tableCellAtIndex(CCTableView* table, unsigned int idx) {
    if (idx >= m_items.size()) {
        CCLog("LJ_ArenaJoin::tableCellAtIndex idx error");
        return nullptr;
    }
    // The table fills from the bottom up by default, so the items are taken in reverse to put
    // number 1 at the top. With 5 items, index 0 gives item 5 and index 4 gives item 1.
    const LJ_ArenaItem& item = m_items[m_items.size() - 1 - idx];
    CCTableViewCell* cell = table->dequeueCell();
    // A reused cell already carries its row under kRowTag, so the layout is read only for cells
    // that have none.
    LJ_ArenaJoinBar* bar = cell ? dynamic_cast<LJ_ArenaJoinBar*>(cell->getChildByTag(kRowTag)) : nullptr;
    if (!cell) {
        cell = new CCTableViewCell();
        cell->autorelease();
    }
    if (!bar) {
        bar = LJ_ArenaJoinBar::createFromLayout();
        // A cell without a row is still returned, because the table expects a cell for a valid
        // index.
        if (!bar) return cell;
        bar->setPosition(CCPoint(0, 0));
        cell->addChild(bar, 0, kRowTag);
    }
    bar->initByTitleData(item, false);
    return cell;
}
