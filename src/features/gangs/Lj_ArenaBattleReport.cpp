/*
 * Shows the two sides of a team battle in two tables, with each side's score and, once the battle
 * is over, a countdown and two double-score buttons. updateByDate is the way in: it takes over the
 * message's lists, makes or reloads the tables and, for a finished battle, calls changeEndUI. The
 * tables call back for their rows, and listOf decides which list each one reads. Rows are
 * Lj_ArenaBattleReportCell objects that are refilled on reuse. openedView is set only while the
 * window is on stage, which is how the map callback finds it.
 */
#include "features/gangs/Lj_ArenaBattleReport.h"
#include "features/gangs/LJ_ArenaJoin.h"

#include <cstring>

#include "app/GlobalUI.h"
#include "app/Strings.h"
#include "features/gangs/ui/GangList.h"
#include "features/social/PlayerMenu.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCScale9Sprite.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "roles/Hero.h"
#include "ui/AlertView.h"
#include "ui/UIHelper.h"
#include "ui/widgets/SpriteBatchNumber.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr const char* kRowFrame = "panel_box_02.png";
constexpr const char* kRowSelectedFrame = "panel_box_02_yellow.png";
constexpr const char* kInactiveFrame = "sign_wuzuowei.png";
// These are sent in the same request field as the sign-up list's cancel (0) and sign-up (1), so
// the four values have to stay different.
constexpr int8_t kDoubleWithItem = 2;
constexpr int8_t kDoubleFree = 3;
const CCSize kRowBackground(390, 58);
const float kLabelX[Lj_ArenaBattleReportCell::kLabels] = {70, 164, 227, 285, 345};
const ccColor3B kRed = {255, 0, 0};
const ccColor3B kCyan = {0, 255, 255};
const ccColor3B kWhite = {255, 255, 255};
const ccColor3B kYellow = {255, 255, 0};

// Both values must be at or below zero: 0 and 0 is inactive, 0 and 1 is not.
bool inactive(const InstancePassport& record) { return record.value2 <= 0 && record.value3 <= 0; }

std::string scoreText(const std::vector<std::unique_ptr<InstancePassportGroup>>& sides, size_t side) {
    // Fewer than two sides: the missing side's score stays empty.
    if (side >= sides.size()) return "";
    return std::string(Strings::shared()->strForKey("GetScore")) + std::to_string(sides[side]->value2);
}
}  // namespace

// ---- Lj_ArenaBattleReportCell ----

Lj_ArenaBattleReportCell* Lj_ArenaBattleReportCell::create(const InstancePassport& record, int row, int8_t listType) {
    // The cell is handed to the autorelease pool only after init succeeds, so a failed one is
    // deleted directly here.
    auto* cell = new Lj_ArenaBattleReportCell();
    if (cell->init(record, row, listType)) {
        cell->autorelease();
        return cell;
    }
    delete cell;
    return nullptr;
}

bool Lj_ArenaBattleReportCell::init(const InstancePassport& record, int row, int8_t listType) {
    if (!CCNode::init()) return false;
    // The frame is looked up first because creating the sprite from a missing name would fail. The
    // background is optional: without it the row shows only text.
    m_bgd = getSpriteFrame(kRowFrame) ? CCScale9Sprite::createWithSpriteFrameName(kRowFrame) : nullptr;
    if (m_bgd) {
        m_bgd->setPreferredSize(kRowBackground);
        m_bgd->setAnchorPoint(CCPoint(0.5f, 0.5f));
        m_bgd->setPosition(CCPoint(201, 29));
        addChild(m_bgd);
    }
    for (int i = 0; i < kLabels; ++i) {
        m_labels[i] = CCLabelTTF::create("", "Arial", 18);
        // Unlike the background, every label is required, since updateSelf writes to all five
        // without checking.
        if (!m_labels[i]) return false;
        m_labels[i]->setPosition(CCPoint(kLabelX[i], 29));
        addChild(m_labels[i]);
    }
    updateSelf(record, row, listType);
    return true;
}

// Fills the row for both new and reused cells, so everything that depends on the record, colours
// and sign included, has to be set each time or it would show the previous player's.
void Lj_ArenaBattleReportCell::updateSelf(const InstancePassport& record, int, int8_t listType) {
    // The last column shows the record's last value, on new and reused rows alike.
    const int32_t values[kLabels] = {0, record.value2, record.value4, record.value3, record.value5};
    m_labels[0]->setString(record.name.c_str());
    // Column 0 is the name, so the numbers start at 1. Their order differs from the record's:
    // value4 stands before value3.
    for (int i = 1; i < kLabels; ++i) m_labels[i]->setString(std::to_string(values[i]).c_str());
    const bool showSign = listType == Lj_ArenaBattleReport::kEndOfBattle && inactive(record);
    // The sign is made only when a row first needs it, and then kept. A missing frame leaves the
    // row without one.
    if (showSign && !m_inactive) {
        if (CCSpriteFrame* frame = getSpriteFrame(kInactiveFrame)) {
            m_inactive = CCSprite::createWithSpriteFrame(frame);
            m_inactive->setPosition(m_labels[2]->getPosition());
            addChild(m_inactive);
        }
    }
    // A reused row hides the sign when its new record does not call for it.
    if (m_inactive) m_inactive->setVisible(showSign);
    Hero* hero = Hero::Instance();
    // The hero's row is found by name here, while updateByDate and the tap handler compare ids.
    // With no hero, no row is marked.
    const bool mine = hero && record.name == hero->getName();
    const ccColor3B colours[kLabels] = {mine ? kRed : kCyan, mine ? kRed : kWhite, mine ? kRed : kWhite,
                                        mine ? kRed : kWhite, mine ? kRed : kYellow};
    for (int i = 0; i < kLabels; ++i) {
        m_labels[i]->setColor(colours[i]);
        AddStroke(m_labels[i]);
    }
}

bool Lj_ArenaBattleReportCell::isInactiveShown() const { return m_inactive && m_inactive->isVisible(); }

// ---- Lj_ArenaBattleReport ----

Lj_ArenaBattleReport* Lj_ArenaBattleReport::createFromLayout() {
    registerLayoutClass<Lj_ArenaBattleReportLoader>(kLayoutName);
    return Lj_ArenaBattleReport::createFile(kLayoutName, kLayoutFolder);
}

Lj_ArenaBattleReport::~Lj_ArenaBattleReport() {
    // onExit clears the pointer as well; the comparison leaves a newer window's pointer alone in
    // both places.
    if (openedView == this) openedView = nullptr;
}

// Installs the map callback too, so entering a map closes the report even if the sign-up list was
// never opened.
void Lj_ArenaBattleReport::onEnter() {
    CCSprite::onEnter();
    openedView = this;
    installArenaMapLink();
}

void Lj_ArenaBattleReport::onExit() {
    if (openedView == this) openedView = nullptr;
    CCSprite::onExit();
}

bool Lj_ArenaBattleReport::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    if (pTarget != this) return false;
    // The names are the keys that layout nodes are matched by, so their spelling, "_teamVlaue1"
    // included, must agree with the layout.
    CCB_MEMBER_ASSIGN("close", UDButton, m_close)
    CCB_MEMBER_ASSIGN("_itemDoubleBtn", UDButton, m_itemDoubleBtn)
    CCB_MEMBER_ASSIGN("_freeDoubleBtn", UDButton, m_freeDoubleBtn)
    CCB_MEMBER_ASSIGN("_subBg", CCScale9Sprite, m_subBg)
    CCB_MEMBER_ASSIGN("_midLine", CCScale9Sprite, m_midLine)
    CCB_MEMBER_ASSIGN("_countDownBg", CCSprite, m_countDownBg)
    CCB_MEMBER_ASSIGN("_teamVlaue1", CCLabelTTF, m_teamValue1)
    CCB_MEMBER_ASSIGN("_teamVlaue2", CCLabelTTF, m_teamValue2)
    return false;
}

bool Lj_ArenaBattleReport::ccTouchBegan(CCTouch* pTouch, CCEvent*) { return isContainTouch(this, pTouch); }

void Lj_ArenaBattleReport::closeClicked(CCObject*) { UIHandle::Instance()->closeViews(); }

// Shows one report message and may be called again on the same window. The three lists are taken
// over, so the caller gets them back empty.
void Lj_ArenaBattleReport::updateByDate(std::vector<std::unique_ptr<InstancePassportGroup>>& sides,
                                        std::vector<std::unique_ptr<InstancePassport>>& first,
                                        std::vector<std::unique_ptr<InstancePassport>>& second, int8_t listType) {
    if (m_close) m_close->registerMenuHandler(this, menu_selector(Lj_ArenaBattleReport::closeClicked));
    if (m_itemDoubleBtn) m_itemDoubleBtn->registerMenuHandler(this, menu_selector(Lj_ArenaBattleReport::getDoubleScoreItem));
    if (m_freeDoubleBtn) m_freeDoubleBtn->registerMenuHandler(this, menu_selector(Lj_ArenaBattleReport::getDoubleScoreFree));
    // The size counts only for tables made in this call; those that exist are reloaded and keep
    // theirs.
    CCSize tableSize(460, 400);
    m_listType = listType;
    CCLog("Lj_ArenaBattleReport::updateByDate _listType: %d", listType);
    const bool end = listType == kEndOfBattle;
    if (m_itemDoubleBtn) m_itemDoubleBtn->setVisible(end);
    if (m_freeDoubleBtn) m_freeDoubleBtn->setVisible(end);
    if (end) {
        AlertView::Instance()->closeViewAndClearAllData();
        Hero* hero = Hero::Instance();
        const int32_t heroId = hero ? hero->getId() : 0;
        const InstancePassport* mine = nullptr;
        // Looks for the hero in the first list and goes on to the second only if he is not there.
        for (const auto* list : {&first, &second}) {
            for (const auto& record : *list) {
                if (record->id == heroId) mine = record.get();
            }
            if (mine) break;
            if (list == &first) CCLog("Lj_ArenaBattleReport::updateByDate not find hero data");
        }
        // A hero found in neither list counts as not inactive, so the double-score buttons stay
        // enabled.
        changeEndUI(mine && inactive(*mine));
        tableSize = CCSize(460, 365);
    }
    // The members must hold the new lists before the tables are made or reloaded, because listOf
    // reads from them. The old records are freed here.
    m_sides = std::move(sides);
    m_first = std::move(first);
    m_second = std::move(second);
    sides.clear();
    first.clear();
    second.clear();
    // The left table has to come first: listOf depends on this order while a table is being made.
    for (MyTable** table : {&m_leftTable, &m_rightTable}) {
        if (*table) {
            (*table)->reloadData();
            continue;
        }
        // The table asks for its row count during create, before its pointer is stored in the
        // member; listOf covers that moment with m_leftBuilt.
        MyTable* made = MyTable::create(this, tableSize);
        // The member stays null, so the next update tries again.
        if (!made) continue;
        made->ignoreAnchorPointForPosition(false);
        made->setAnchorPoint(CCPoint(0, 1));
        made->setMyTableDelegate(this);
        made->setDelegate(this);
        // Rows run from the top in list order, so the index needs no reversing as it does in the
        // sign-up list.
        made->setVerticalFillOrder(kCCTableViewFillTopDown);
        made->setPosition(table == &m_leftTable ? CCPoint(35, 450) : CCPoint(446, 450));
        *table = made;
        addChild(made);
        // From here on a table that listOf does not know must be the right one.
        if (table == &m_leftTable) m_leftBuilt = true;
        made->reloadData();
    }
    if (m_teamValue1) {
        // The scores are crossed like the lists: the first label takes side 1 and the second takes
        // side 0, just as the left table reads m_second.
        m_teamValue1->setString(scoreText(m_sides, 1).c_str());
        AddStroke(m_teamValue1);
    }
    if (m_teamValue2) {
        m_teamValue2->setString(scoreText(m_sides, 0).c_str());
        AddStroke(m_teamValue2);
    }
}

// Turns the window into its end-of-battle form. The close button goes, the panels take the size
// for the shorter tables, and the countdown starts from the full time on each call.
void Lj_ArenaBattleReport::changeEndUI(bool isInactive) {
    if (m_itemDoubleBtn) m_itemDoubleBtn->setEnabled(!isInactive, true, true);
    if (m_freeDoubleBtn) m_freeDoubleBtn->setEnabled(!isInactive, true, true);
    if (m_close) m_close->setVisible(false);
    if (m_subBg) m_subBg->setPreferredSize(CCSize(820, 400));
    if (m_midLine) m_midLine->setPreferredSize(CCSize(4, 364));
    if (m_countDownBg) m_countDownBg->setVisible(true);
    m_countdown = kCountdownSeconds;
    if (!m_countdownNumber) {
        if (SpriteBatchNumber* digits = SpriteBatchNumber::create(m_countdown, kSbRed)) {
            digits->setAnchorPoint(CCPoint(0.5f, 0.5f));
            // Without the countdown background the digits are centred on the window itself.
            CCNode* holder = m_countDownBg ? static_cast<CCNode*>(m_countDownBg) : this;
            const CCSize size = holder->getContentSize();
            digits->setPosition(CCPoint(size.width / 2, size.height / 2));
            holder->addChild(digits);
            m_countdownNumber = digits;
        }
    }
    // Scheduling a selector that is already scheduled only updates its interval, so a repeated end
    // message does not make the countdown run twice as fast.
    schedule(schedule_selector(Lj_ArenaBattleReport::tick), 1.0f);
}

// Takes one second off and shows the rest. From 1 it shows 0; the step after that reaches -1,
// stops the timer and puts the count back to 0.
void Lj_ArenaBattleReport::updateCountDown() {
    --m_countdown;
    if (m_countdown >= 0) {
        if (auto* digits = dynamic_cast<SpriteBatchNumber*>(m_countdownNumber)) digits->setNumber(m_countdown);
    } else {
        unschedule(schedule_selector(Lj_ArenaBattleReport::tick));
        m_countdown = 0;
    }
}

void Lj_ArenaBattleReport::getDoubleScoreItem(CCObject*) {
    NetworkLogic::send_message(GameMessageFactory::construct_BATTLE_FILED_LIST_REQ("", kDoubleWithItem));
}

void Lj_ArenaBattleReport::getDoubleScoreFree(CCObject*) {
    NetworkLogic::send_message(GameMessageFactory::construct_BATTLE_FILED_LIST_REQ("", kDoubleFree));
}

// Gives the left table the second list and the right table the first. A table still being created
// matches neither pointer, so m_leftBuilt tells which it is: false means the left one, giving
// m_second.
const std::vector<std::unique_ptr<InstancePassport>>& Lj_ArenaBattleReport::listOf(CCTableView* table) const {
    if (table == m_leftTable) return m_second;
    if (table == m_rightTable) return m_first;
    // While the tables are being made: the left one first.
    return m_leftBuilt ? m_first : m_second;
}

CCSize Lj_ArenaBattleReport::cellSizeForTable(CCTableView*) { return CCSize(390, 70); }

unsigned int Lj_ArenaBattleReport::numberOfCellsInTableView(CCTableView* table) {
    return static_cast<unsigned>(listOf(table).size());
}

CCTableViewCell* Lj_ArenaBattleReport::tableCellAtIndex(CCTableView* table, unsigned int idx) {
    const auto& list = listOf(table);
    CCTableViewCell* cell = ganglayout::tableCell(table);
    // An index past the end gets the cell without a refill, which avoids reading beyond the list.
    if (idx >= list.size()) return cell;
    if (auto* row = dynamic_cast<Lj_ArenaBattleReportCell*>(cell->getChildByTag(kRowTag))) {
        row->updateSelf(*list[idx], static_cast<int>(idx), m_listType);
    } else if (Lj_ArenaBattleReportCell* made = Lj_ArenaBattleReportCell::create(*list[idx], static_cast<int>(idx), m_listType)) {
        made->setAnchorPoint(CCPoint(0, 0));
        // The background is 58 high and centred on y 29, so it spans 0 to 58 in the row. Raised by
        // 4 it covers 4 to 62 of the 70 high cell, which leaves a gap between rows.
        made->setPosition(CCPoint(0, 4));
        cell->addChild(made, 0, kRowTag);
    }
    return cell;
}

// Opens the player menu for the tapped record. The cell's index is looked up in the list behind
// that table, so it is checked against the list's current length first.
void Lj_ArenaBattleReport::tableCellTouched(CCTableView* table, CCTableViewCell* cell) {
    const auto& list = listOf(table);
    const unsigned index = cell ? cell->getIdx() : 0;
    if (!cell || index >= list.size()) return;
    const InstancePassport& record = *list[index];
    Hero* hero = Hero::Instance();
    // Tapping the hero's own row opens nothing.
    if (hero && record.id == hero->getId()) return;
    PlayerMenu* menu = PlayerMenu::createMenu(record.id, record.name, record.value1, -1);
    if (!menu) return;
    menu->setAnchorPoint(CCPoint(1, 1));
    // The anchor is the menu's top right corner, so these points are where that corner lands, one
    // for each table.
    menu->setPosition(table == m_leftTable ? CCPoint(360, 390) : CCPoint(760, 390));
    addChild(menu);
}

// Switches the row's background between the plain and the yellow frame. A row without a background
// cannot show the selection.
void Lj_ArenaBattleReport::myTableCellSelected(CCTableViewCell* cell, bool selected) {
    auto* row = cell ? dynamic_cast<Lj_ArenaBattleReportCell*>(cell->getChildByTag(kRowTag)) : nullptr;
    if (!row || !row->getBgd()) return;
    if (CCSpriteFrame* frame = getSpriteFrame(selected ? kRowSelectedFrame : kRowFrame)) {
        row->getBgd()->setSpriteFrame(frame);
        // A new frame brings its own natural size with it, so the row's size has to be set again
        // afterwards.
        row->getBgd()->setPreferredSize(kRowBackground);
    }
}
