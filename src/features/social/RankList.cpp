/*
 * Holds the server's rankings for the whole process and shows them in a window. The shared state
 * is the catalogue of groups, a row cache keyed by group and ranking, and a set marking the pairs
 * stored without the player's own entry. The window requests a pair in onEnter or touchedNode; the
 * answer goes through takeRankInfo and setRankInfo, which reloads the open window if it shows that
 * pair. Unless a pair is marked, its last cached row is the player's own, drawn apart from the
 * table and left out of its count.
 */
#include "features/social/RankList.h"

#include <cstring>

#include "app/GlobalUI.h"
#include "app/Strings.h"
#include "core/CCDirector.h"
#include "core/ccMacros.h"
#include "features/social/PlayerMenu.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCScale9Sprite.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "roles/Hero.h"
#include "ui/UIHandle.h"
#include "ui/UIHelper.h"
#include "ui/widgets/ScrollIndicator.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
const CCSize kTableSize(572, 394);
const CCPoint kTablePlace(275, 96);
const CCPoint kIndicatorPlace(760, 210);
const CCSize kRowSize(560, 60);
const CCPoint kOwnRowPlace(275, 30);
const CCSize kTreeSize(228, 502);
const CCSize kTreeCell(228, 50);
const CCPoint kTreePlace(28, 31);
const CCPoint kMenuCorner(760, 390);
const ccColor3B kGroupColour = {255, 225, 132};
const ccColor3B kRankingColour = {78, 245, 255};
constexpr const char* kTreeFont = "font/font_label.fnt";
constexpr const char* kRowFrame = "panel_box_02.png";
constexpr const char* kSelectedRowFrame = "panel_box_02_yellow.png";
constexpr const char* kPlaceFrames[3] = {"sign_g.png", "sign_s.png", "sign_c.png"};
constexpr const char* kRowFont = "Arial";
constexpr int kRowFontSize = 22;
constexpr float kTextY = 30;
// Group 3's ranking 1 ranks gangs: gang names and no career column.
constexpr int kGangRankGroup = 3;
constexpr int kGangRankRanking = 1;
constexpr int kColumnTagBase = 20;
constexpr int kPlaceSignTag = 30;

bool isGangRanking(int group, int ranking) { return group == kGangRankGroup && ranking == kGangRankRanking; }

int32_t heroId() {
    const Hero* hero = Hero::Instance();
    return hero && hero->getInfo() ? hero->getInfo()->getId() : -1;
}
}  // namespace

std::vector<RankList::Group>& RankList::catalogue() {
    static std::vector<Group> groups;
    return groups;
}

std::map<std::pair<int, int>, RankList::Rows>& RankList::cache() {
    static std::map<std::pair<int, int>, Rows> rows;
    return rows;
}

void RankList::setRankStruct(std::vector<std::unique_ptr<RankStructA>>& ranks) {
    std::vector<Group>& groups = catalogue();
    groups.clear();
    for (const auto& entry : ranks) {
        if (!entry) continue;
        Group group;
        group.name = entry->name;
        CCLog("RANK ROOT NAME [%s]", group.name.c_str());
        for (const std::string& full : entry->subRanks) {
            // The part before the first comma is the name and the rest is the title of the value
            // column: "Power,Score" gives Power and Score. Without a comma find returns npos, and
            // both become the whole text.
            const size_t comma = full.find(',');
            Ranking ranking;
            ranking.name = full.substr(0, comma);
            ranking.valueTitle = comma == std::string::npos ? full : full.substr(comma + 1);
            CCLog("RANK SUB NAME [%s]", ranking.name.c_str());
            group.rankings.push_back(std::move(ranking));
        }
        groups.push_back(std::move(group));
    }
}

// The pointer is good only until setRankStruct rebuilds the catalogue or reset clears it, so fetch
// it anew for each use and do not keep it.
const RankList::Group* RankList::getRankAtIndex(int group) {
    const std::vector<Group>& groups = catalogue();
    if (group < 0 || static_cast<size_t>(group) >= groups.size()) return nullptr;
    return &groups[static_cast<size_t>(group)];
}

size_t RankList::groupCount() { return catalogue().size(); }

std::set<std::pair<int, int>>& RankList::withoutOwnEntry() {
    static std::set<std::pair<int, int>> rankings;
    return rankings;
}

// A pair that was never stored is not in the set and so counts as having an own entry; callers
// must check for missing or empty rows as well.
bool RankList::hasOwnEntry(int group, int ranking) { return withoutOwnEntry().count({group, ranking}) == 0; }

// Takes the rows over: null entries are dropped and the caller's vector ends empty. The mark has
// to be updated before reload, because the table's row count and the own row both read it to
// decide whom the last row belongs to.
void RankList::setRankInfo(int group, int ranking, Rows& rows, bool ownLast) {
    if (ownLast) {
        withoutOwnEntry().erase({group, ranking});
    } else {
        withoutOwnEntry().insert({group, ranking});
    }
    Rows& held = cache()[{group, ranking}];
    held.clear();
    for (auto& row : rows) {
        if (row) held.push_back(std::move(row));
    }
    rows.clear();
    // An answer for a pair that is no longer on show only fills the cache.
    if (openedView && openedView->isTypeSuit(group, ranking)) openedView->reload();
}

void RankList::takeRankInfo(int group, int ranking, const RankShowInfo& own, Rows& rows, bool heroHasGang) {
    // Without the own entry every row is a ranked player and the table shows them all.
    const bool ownLast = group != kGangGroup || heroHasGang;
    if (ownLast) rows.push_back(std::make_unique<RankShowInfo>(own));
    setRankInfo(group, ranking, rows, ownLast);
}

const RankList::Rows* RankList::getRankInfos(int group, int ranking) {
    auto it = cache().find({group, ranking});
    return it == cache().end() ? nullptr : &it->second;
}

std::string RankList::placeText(int32_t rankNo) {
    if (rankNo > kShownPlaces) return std::to_string(kShownPlaces) + "+";
    return std::to_string(rankNo);
}

// Clears all three stores together, since a mark left behind would outlive the rows it describes.
void RankList::reset() {
    catalogue().clear();
    cache().clear();
    withoutOwnEntry().clear();
}

// The window.

RankList* RankList::createWindow() {
    const Group* first = getRankAtIndex(0);
    if (!first) return nullptr;
    registerLayoutClass<RankListLoader>(kClassName);
    return createFile(kClassName, kFolder);
}

RankList::~RankList() {
    if (openedView == this) openedView = nullptr;
}

bool RankList::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    if (pTarget != this) return false;
    CCB_MEMBER_ASSIGN("value1", CCLabelTTF, m_values[0])
    CCB_MEMBER_ASSIGN("value2", CCLabelTTF, m_values[1])
    CCB_MEMBER_ASSIGN("value3", CCLabelTTF, m_values[2])
    if (std::strcmp(pMemberVariableName, "groupLabel") == 0) {
        m_groupLabel = pNode;
        return true;
    }
    if (std::strcmp(pMemberVariableName, "close") == 0) {
        m_close = pNode;
        return true;
    }
    return false;
}

void RankList::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    if (auto* button = dynamic_cast<UDButton*>(m_close)) button->registerMenuHandler(this, menu_selector(RankList::close));
    if (CCNode* header = getChildByTag(kHeaderTag)) {
        for (int column = 0; column < 4; ++column) {
            // fillRow puts each label at the x of the header title with the same number, so moving
            // a title in the layout moves its whole column.
            if (CCNode* title = header->getChildByTag(column)) m_columnX[column] = title->getPositionX();
        }
    }
}

CCLabelTTF* RankList::getValueTitle(int column) const { return column >= 1 && column <= 3 ? m_values[column - 1] : nullptr; }

void RankList::onEnter() {
    ccbClass<RankList, CCSprite>::onEnter();
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    setPosition(CCPoint(win.width / 2, win.height / 2));
    openedView = this;
    const Group* first = getRankAtIndex(0);
    // A group of -1 means nothing has been chosen yet, so the first ranking is requested once; a
    // window that enters again keeps its choice. openedView is set above so that the answer finds
    // this window. Until it comes, reload shows cached rows or an empty table.
    if (m_groupType == -1 && first && !first->rankings.empty()) {
        m_groupType = 0;
        m_rankType = 0;
        if (m_values[1]) m_values[1]->setString(first->rankings[0].valueTitle.c_str());
        NetworkLogic::send_message(GameMessageFactory::construct_RANK_INFO_REQ(0, 0));
    }
    reload();
}

void RankList::onExit() {
    if (openedView == this) openedView = nullptr;
    ccbClass<RankList, CCSprite>::onExit();
}

void RankList::touchedNode(int group, int ranking) {
    m_groupType = group;
    m_rankType = ranking;
    const Group* chosen = getRankAtIndex(group);
    if (!chosen || ranking < 0 || static_cast<size_t>(ranking) >= chosen->rankings.size()) {
        CCLog("rank type size error");
        return;
    }
    Strings* strings = Strings::shared();
    // The last group has the gang title instead of the career one, matching the third value that
    // columns returns. The gang ranking hides the title because its third value is blank.
    const bool lastGroup = static_cast<size_t>(group) + 1 == groupCount();
    if (m_values[0]) {
        m_values[0]->setString(strings->strForKey(lastGroup ? "gang" : "career"));
        m_values[0]->setVisible(!isGangRanking(group, ranking));
    }
    if (m_values[1]) m_values[1]->setString(chosen->rankings[static_cast<size_t>(ranking)].valueTitle.c_str());
    if (m_values[2]) m_values[2]->setString(strings->strForKey(isGangRanking(group, ranking) ? "gangNameTitle" : "roleTitle"));
    // Rebuilt with the answer.
    if (m_table) m_table->removeFromParentAndCleanup(true);
    if (m_indicator) m_indicator->removeFromParentAndCleanup(true);
    if (m_ownRow) m_ownRow->removeFromParentAndCleanup(true);
    // The pointers must be nulled along with the removal, since reload takes a non-null m_table as
    // one still in use. The answer gets to reload through setRankInfo, and a fresh table is made
    // there.
    m_table = nullptr;
    m_indicator = nullptr;
    m_ownRow = nullptr;
    NetworkLogic::send_message(
        GameMessageFactory::construct_RANK_INFO_REQ(static_cast<int16_t>(group), static_cast<int16_t>(ranking)));
}

void RankList::reload() {
    const Rows* rows = getRankInfos(m_groupType, m_rankType);
    if (!m_table) {
        m_table = CCTableView::create(this, kTableSize);
        if (m_table) {
            m_table->setDelegate(this);
            m_table->setVerticalFillOrder(kCCTableViewFillTopDown);
            m_table->setPosition(kTablePlace);
            addChild(m_table);
            if ((m_indicator = ScrollIndicator::create(m_table))) {
                m_indicator->setPosition(kIndicatorPlace);
                addChild(m_indicator);
            }
        }
    }
    if (m_ownRow) m_ownRow->removeFromParentAndCleanup(true);
    m_ownRow = nullptr;
    // The own row needs both the unmarked pair and the hero's id on the last row. Its place is
    // read from value3, because its position at the end of the rows says nothing about its rank.
    if (m_table && rows && !rows->empty() && hasOwnEntry(m_groupType, m_rankType) && rows->back()->value1 == heroId()) {
        m_ownRow = CCNode::create();
        m_ownRow->setContentSize(kRowSize);
        m_ownRow->setPosition(kOwnRowPlace);
        fillRow(m_ownRow, *rows->back(), rows->back()->value3, true);
        addChild(m_ownRow);
    }
    if (m_table) {
        // Set before reloadData, because tableCellAtIndex compares each index with it to pick the
        // frame.
        m_selectedRow = 0;
        m_table->reloadData();
    }
    // The tree is built on the first reload and left alone by later ones. Groups and rankings go
    // in by catalogue order, so that a position in the tree equals the index used for the
    // catalogue and the cache.
    if (!m_tree) {
        m_tree = CBTreeView::create(ccc4(200, 128, 50, 0), kTreeSize.width, kTreeSize.height, true);
        if (!m_tree) return;
        m_tree->setCellSize(kTreeCell);
        m_tree->setRootBackground("panel_box_03.png");
        m_tree->setSubBackground("cm_tab_btn_normal.png");
        m_tree->setSubFocusedBackground("cm_tab_btn_selected.png");
        m_tree->setRootFont(kTreeFont, kGroupColour);
        m_tree->setSubFont(kTreeFont, kRankingColour);
        m_tree->setExpandButtonImage("panel_box_03_button2.png", "panel_box_03_button.png");
        for (size_t g = 0; g < groupCount(); ++g) {
            const Group* group = getRankAtIndex(static_cast<int>(g));
            CCLog("add root rank %s", group->name.c_str());
            m_tree->addRootData(group->name.c_str());
            for (const Ranking& ranking : group->rankings) {
                CCLog("--- add sub rank %s", ranking.name.c_str());
                m_tree->addSubData(static_cast<int>(g), ranking.name.c_str());
            }
        }
        m_tree->setDefExpanedRoot(0);
        m_tree->setDelegate(this);
        m_tree->setPosition(kTreePlace);
        addChild(m_tree);
        m_tree->reloadData();
    }
}

void RankList::close(CCObject* sender) {
    retain();
    removeFromParentAndCleanup(true);
    release();
}

// The third text depends on the group. With four groups, group 0 gives the career text for value2,
// group 3 ranking 0 gives text1, and group 3 ranking 1 leaves it blank and puts text1 where the
// player's name would stand.
std::vector<std::string> RankList::columns(const RankShowInfo& info, const std::string& place) const {
    const bool gangs = isGangRanking(m_groupType, m_rankType);
    const bool lastGroup = m_groupType >= 0 && static_cast<size_t>(m_groupType) + 1 == groupCount();
    int career = info.value2;
    std::string third = gangs ? "" : lastGroup ? info.text1 : Strings::shared()->strForKey("careerMgr", career);
    return {place, gangs ? info.text1 : info.name, third, info.text2};
}

void RankList::fillRow(CCNode* row, const RankShowInfo& info, int place, bool own) {
    const std::string placeText = own ? RankList::placeText(place) : std::to_string(place);
    const std::vector<std::string> texts = columns(info, placeText);
    if (!row->getChildByTag(kBackgroundTag) && getSpriteFrame(kRowFrame)) {
        CCScale9Sprite* background = CCScale9Sprite::createWithSpriteFrameName(kRowFrame);
        background->setPreferredSize(kRowSize);
        background->setAnchorPoint(CCPoint(0, 0));
        row->addChild(background, -1, kBackgroundTag);
    }
    // A recycled cell keeps its children, found again by tag. One that last showed place 2 may now
    // show place 12, so the old sign goes first and the loop makes the number visible again.
    row->removeChildByTag(kPlaceSignTag, true);
    for (int column = 0; column < 4; ++column) {
        auto* label = dynamic_cast<CCLabelTTF*>(row->getChildByTag(kColumnTagBase + column));
        if (!label) {
            label = CCLabelTTF::create("", kRowFont, kRowFontSize);
            label->setPosition(CCPoint(m_columnX[column], kTextY));
            AddStroke(label);
            row->addChild(label, 0, kColumnTagBase + column);
        }
        label->setString(texts[static_cast<size_t>(column)].c_str());
        label->setVisible(true);
    }
    // The first three places show a picture instead of the number.
    if (!own && place >= 1 && place <= 3 && getSpriteFrame(kPlaceFrames[place - 1])) {
        CCSprite* sign = CCSprite::createWithSpriteFrameName(kPlaceFrames[place - 1]);
        sign->setPosition(CCPoint(m_columnX[0], kTextY));
        row->addChild(sign, 1, kPlaceSignTag);
        row->getChildByTag(kColumnTagBase)->setVisible(false);
    }
}

std::vector<std::string> RankList::rowTexts(CCTableViewCell* row) const {
    std::vector<std::string> out;
    for (int column = 0; row && column < 4; ++column) {
        auto* label = dynamic_cast<CCLabelTTF*>(row->getChildByTag(kColumnTagBase + column));
        out.emplace_back(label ? label->getString() : "");
    }
    return out;
}

CCSize RankList::cellSizeForTable(CCTableView* table) { return kRowSize; }

size_t RankList::tableRowCount() const {
    const Rows* rows = getRankInfos(m_groupType, m_rankType);
    // The empty test must come before the subtraction: the size is unsigned, so 0 - 1 would wrap
    // to a huge count. Six rows including the own one give five.
    if (!rows || rows->empty()) return 0;
    return hasOwnEntry(m_groupType, m_rankType) ? rows->size() - 1 : rows->size();
}

unsigned int RankList::numberOfCellsInTableView(CCTableView* table) { return static_cast<unsigned int>(tableRowCount()); }

CCTableViewCell* RankList::tableCellAtIndex(CCTableView* table, unsigned int idx) {
    CCTableViewCell* row = table->dequeueCell();
    if (!row) {
        row = new CCTableViewCell();
        row->autorelease();
    }
    const Rows* rows = getRankInfos(m_groupType, m_rankType);
    if (rows && idx < rows->size()) fillRow(row, *(*rows)[idx], static_cast<int>(idx) + 1, false);
    auto* background = dynamic_cast<CCScale9Sprite*>(row->getChildByTag(kBackgroundTag));
    const char* frame = static_cast<int>(idx) == m_selectedRow ? kSelectedRowFrame : kRowFrame;
    if (background) {
        if (CCSpriteFrame* picture = getSpriteFrame(frame)) background->setSpriteFrame(picture);
        // The size is set again after the frame change, so the row stays 560 by 60 whatever the
        // new picture measures.
        background->setPreferredSize(kRowSize);
    }
    return row;
}

void RankList::selectRow(CCTableViewCell* row, int index) {
    const int before = m_selectedRow;
    // Must change before the updates, because each of them goes back through tableCellAtIndex,
    // which picks the frame by it. Touching row 4 after row 0 redraws row 0 with the plain frame
    // and row 4 with the selected one.
    m_selectedRow = index;
    if (before >= 0 && before != index && m_table) m_table->updateCellAtIndex(static_cast<unsigned int>(before));
    if (m_table) m_table->updateCellAtIndex(static_cast<unsigned int>(index));
}

void RankList::tableCellTouched(CCTableView* table, CCTableViewCell* row) {
    // Read before selectRow, whose updates may recycle this cell and reset its index.
    const int index = static_cast<int>(row->getIdx());
    selectRow(row, index);
    const Rows* rows = getRankInfos(m_groupType, m_rankType);
    if (!rows || index < 0 || static_cast<size_t>(index) >= tableRowCount()) return;
    const RankShowInfo& info = *(*rows)[static_cast<size_t>(index)];
    // The hero's own row is highlighted like the others but opens no card.
    if (info.value1 == heroId()) return;
    PlayerMenu* menu = PlayerMenu::createMenu(info.value1, info.name, info.value2, -1);
    if (!menu) return;
    menu->setAnchorPoint(CCPoint(1, 1));
    menu->setPosition(kMenuCorner);
    addChild(menu, 20);
}
