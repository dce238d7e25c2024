/*
 * Fills two gang battle windows, one listing gangs and one ranking them with medals, from vectors
 * of gangs. createWithData reads the window's layout and hands the vector to the shared base,
 * which takes ownership and loads a table. The table then asks the window for cells, and a
 * recycled cell has its row refilled instead of rebuilt. While such a window is on stage the gang
 * window behind it is hidden; leaving shows it again and frees the gangs.
 */
#include "features/gangs/ui/GangPvP.h"

#include "app/GlobalUI.h"
#include "features/gangs/ui/GangList.h"
#include "features/gangs/ui/MyGang.h"
#include "gfx/CCLabelTTF.h"
#include "ui/CommonRewardWin.h"
#include "ui/UIHelper.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
const ccColor3B kYellow = {255, 255, 0};
const ccColor3B kGreen = {0, 255, 0};
const ccColor3B kRed = {255, 0, 0};
// Indexed by rank minus 1, so the order is first, second, third.
const char* const kMedals[3] = {"sign_g.png", "sign_s.png", "sign_c.png"};

std::string levelText(const GangPojo& gang) {
    return formatWithParts(ganglayout::text("level"), {std::to_string(gang.getValue1())});
}

// Gives null when the layout cannot be read or its root is another class. The Row's loader must
// already be registered, as both row createWithData methods make sure.
template <class Row>
Row* readRow() {
    return dynamic_cast<Row*>(ccb::readLayout(Row::kClassName, ganglayout::kFolder));
}

// On success the window has taken the gangs and the caller's vector is empty. If the layout fails,
// null is returned and the vector is left untouched.
template <class Window, class Loader>
Window* openOrRefill(std::vector<std::unique_ptr<GangPojo>>& gangs) {
    registerLayoutClass<Loader>(Window::kClassName);
    auto* window = dynamic_cast<Window*>(ccb::readLayout(Window::kClassName, ganglayout::kFolder));
    if (!window) return nullptr;
    window->initWithData(gangs);
    return window;
}
}  // namespace

// ---- rows ----

GangPvPListCell* GangPvPListCell::createWithData(const GangPojo* gang) {
    registerLayoutClass<GangPvPListCellLoader>(kClassName);
    GangPvPListCell* cell = readRow<GangPvPListCell>();
    // A row with no gang or a missing label is given up as null, and the table then leaves its
    // cell without a row.
    return cell && cell->initWithData(gang) ? cell : nullptr;
}

bool GangPvPListCell::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    if (pTarget != this) return false;
    CCB_MEMBER_ASSIGN("_gangNameLab", CCLabelTTF, m_gangNameLab)
    CCB_MEMBER_ASSIGN("_level", CCLabelTTF, m_level)
    CCB_MEMBER_ASSIGN("_bossNameLab", CCLabelTTF, m_bossNameLab)
    CCB_MEMBER_ASSIGN("_numLab", CCLabelTTF, m_numLab)
    return false;
}

void GangPvPListCell::onNodeLoaded(CCNode*, CCNodeLoader*) {
    // Labels may still be null at this point; only initWithData insists on having them.
    for (CCLabelTTF* label : {m_gangNameLab, m_level, m_bossNameLab, m_numLab}) {
        if (label) AddStroke(label);
    }
    if (m_gangNameLab) m_gangNameLab->setColor(kYellow);
    if (m_numLab) m_numLab->setColor(kGreen);
}

bool GangPvPListCell::initWithData(const GangPojo* gang) {
    if (!gang || !m_gangNameLab || !m_level || !m_bossNameLab || !m_numLab) return false;
    m_gangNameLab->setString(gang->getName().c_str());
    m_level->setString(levelText(*gang).c_str());
    // The sign-up message carries the master's name last.
    m_bossNameLab->setString(gang->getSecondGangText().c_str());
    m_numLab->setString(ganglayout::fraction(gang->getMemberNum(), gang->getMaxMemberNum()).c_str());
    // Sets the colour both ways because a recycled row may still be red from a full gang: 29/30 is
    // green, 30/30 red.
    m_numLab->setColor(gang->getMemberNum() < gang->getMaxMemberNum() ? kGreen : kRed);
    return true;
}

GangPvPResultCell* GangPvPResultCell::createWithData(const GangPojo* gang, int rank) {
    registerLayoutClass<GangPvPResultCellLoader>(kClassName);
    GangPvPResultCell* cell = readRow<GangPvPResultCell>();
    return cell && cell->initWithData(gang, rank) ? cell : nullptr;
}

bool GangPvPResultCell::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    if (pTarget != this) return false;
    CCB_MEMBER_ASSIGN("_rank", CCLabelTTF, m_rank)
    CCB_MEMBER_ASSIGN("_gangNameLab", CCLabelTTF, m_gangNameLab)
    CCB_MEMBER_ASSIGN("_level", CCLabelTTF, m_level)
    CCB_MEMBER_ASSIGN("_numLab", CCLabelTTF, m_numLab)
    CCB_MEMBER_ASSIGN("_score", CCLabelTTF, m_score)
    CCB_MEMBER_ASSIGN("_fightPower", CCLabelTTF, m_fightPower)
    return false;
}

void GangPvPResultCell::onNodeLoaded(CCNode*, CCNodeLoader*) {
    for (CCLabelTTF* label : {m_rank, m_gangNameLab, m_level, m_numLab, m_score, m_fightPower}) {
        if (label) AddStroke(label);
    }
}

bool GangPvPResultCell::initWithData(const GangPojo* gang, int rank) {
    if (!gang || !m_rank || !m_gangNameLab || !m_level || !m_numLab || !m_score || !m_fightPower) return false;
    // Ranks 1 to 3 use a medal picture, so rank 1 reads kMedals[0] and rank 3 reads kMedals[2].
    // Rank 4 takes the other branch and is written as "4".
    if (rank >= 1 && rank <= 3) {
        CCSpriteFrame* frame = getSpriteFrame(kMedals[rank - 1]);
        // The medal sprite is made when first needed and then kept, so a row recycled from rank 1
        // to rank 2 only swaps its frame. It is made visible again because a plain rank may have
        // hidden it.
        if (m_medal && frame) {
            m_medal->setDisplayFrame(frame);
            m_medal->setVisible(true);
        } else if (frame) {
            m_medal = CCSprite::createWithSpriteFrame(frame);
            m_medal->setPosition(m_rank->getPosition());
            addChild(m_medal);
        }
        m_medalFrame = frame ? kMedals[rank - 1] : "";
    } else {
        m_rank->setString(std::to_string(rank).c_str());
        // Without this, a row recycled from a medal rank would keep its medal over the number.
        if (m_medal) m_medal->setVisible(false);
        m_medalFrame.clear();
    }
    m_gangNameLab->setString(gang->getName().c_str());
    m_level->setString(levelText(*gang).c_str());
    m_numLab->setString(ganglayout::fraction(gang->getMemberNum(), gang->getMaxMemberNum()).c_str());
    m_score->setString(std::to_string(gang->getWeekScore()).c_str());
    m_fightPower->setString(std::to_string(gang->getFightPower()).c_str());
    return true;
}

// Gives the frame name only while the medal is visible, and "" for a row with a plain number.
std::string GangPvPResultCell::medalShown() const { return m_medal && m_medal->isVisible() ? m_medalFrame : ""; }

// ---- the windows ----

bool GangBattleListBase::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    if (pTarget != this) return false;
    CCB_MEMBER_ASSIGN("close", UDButton, m_close)
    return false;
}

void GangBattleListBase::onNodeLoaded(CCNode*, CCNodeLoader*) {
    if (m_close) m_close->registerMenuHandler(this, menu_selector(GangBattleListBase::closeClicked));
}

void GangBattleListBase::closeClicked(CCObject*) { removeFromParentAndCleanup(true); }

void GangBattleListBase::onEnter() {
    CCSprite::onEnter();
    if (CCNode* gang = ganglayout::gangWindowShown()) gang->setVisible(false);
}

void GangBattleListBase::onExit() {
    // The gang window is looked up again instead of being remembered from onEnter, since it may
    // have gone in the meantime.
    if (CCNode* gang = ganglayout::gangWindowShown()) gang->setVisible(true);
    // The table counts its rows from this vector, so a window put back on stage has none until
    // initWithData runs again.
    m_gangs.clear();
    CCSprite::onExit();
}

bool GangBattleListBase::ccTouchBegan(CCTouch* pTouch, CCEvent*) { return isContainTouch(this, pTouch); }

void GangBattleListBase::initWithData(std::vector<std::unique_ptr<GangPojo>>& gangs) {
    // Must come before the table is created or reloaded, because both rely on m_gangs for the row
    // count. The former gangs are destroyed here; rows keep no pointer to them, only label texts.
    // Clearing the source leaves the caller a vector that is certainly empty.
    m_gangs = std::move(gangs);
    gangs.clear();
    if (!m_table) {
        // At 69 a row, a height of 430 shows six whole rows (414) and part of a seventh.
        m_table = CCTableView::create(this, CCSize(ganglayout::kTableWidth, 430));
        if (!m_table) return;
        m_table->setVerticalFillOrder(kCCTableViewFillTopDown);
        m_table->setPosition(CCPoint(36, 40));
        addChild(m_table);
    }
    m_table->reloadData();
}

CCSize GangBattleListBase::cellSizeForTable(CCTableView*) { return CCSize(ganglayout::kTableWidth, ganglayout::kRowHeight); }

unsigned int GangBattleListBase::numberOfCellsInTableView(CCTableView*) { return static_cast<unsigned>(m_gangs.size()); }

GangPvPList* GangPvPList::createWithData(std::vector<std::unique_ptr<GangPojo>>& gangs) {
    return openOrRefill<GangPvPList, GangPvPListLoader>(gangs);
}

CCTableViewCell* GangPvPList::tableCellAtIndex(CCTableView* table, unsigned int idx) {
    CCTableViewCell* cell = ganglayout::tableCell(table);
    if (idx >= m_gangs.size()) return cell;
    // kRowTag finds the row left in a recycled cell, so its labels are rewritten for the new gang.
    // Only a cell without such a row gets a new one.
    if (auto* row = dynamic_cast<GangPvPListCell*>(cell->getChildByTag(kRowTag))) {
        row->initWithData(m_gangs[idx].get());
    } else if (GangPvPListCell* made = GangPvPListCell::createWithData(m_gangs[idx].get())) {
        cell->addChild(made, 0, kRowTag);
    }
    return cell;
}

GangPvPResult* GangPvPResult::createWithData(std::vector<std::unique_ptr<GangPojo>>& gangs) {
    return openOrRefill<GangPvPResult, GangPvPResultLoader>(gangs);
}

CCTableViewCell* GangPvPResult::tableCellAtIndex(CCTableView* table, unsigned int idx) {
    CCTableViewCell* cell = ganglayout::tableCell(table);
    if (idx >= m_gangs.size()) return cell;
    // The rank is simply the place in the received vector, counted from 1, so the gangs must
    // arrive already sorted: index 0 gets the first medal and index 3 the number 4.
    const int rank = static_cast<int>(idx) + 1;
    if (auto* row = dynamic_cast<GangPvPResultCell*>(cell->getChildByTag(kRowTag))) {
        row->initWithData(m_gangs[idx].get(), rank);
    } else if (GangPvPResultCell* made = GangPvPResultCell::createWithData(m_gangs[idx].get(), rank)) {
        cell->addChild(made, 0, kRowTag);
    }
    return cell;
}
