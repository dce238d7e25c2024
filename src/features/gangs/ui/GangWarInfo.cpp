/*
 * Shows the gang war's figures in a window with two tabs: a table of players and a comparison of
 * two gangs. The window takes over both record lists when it is created and keeps them, while a
 * selected tab gets a newly read page filled from them. The score page copies the player records
 * and serves its table from the copy. The detail page writes the gang records straight into layout
 * nodes that it finds by name. The tab bar is built when the window first enters the stage, and
 * its link back to the window is cut on exit.
 */
#include "features/gangs/ui/GangWarInfo.h"

#include "app/GlobalUI.h"
#include "app/Strings.h"
#include "core/CCDirector.h"
#include "core/CCString.h"
#include "features/gangs/ui/GangList.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCScale9Sprite.h"
#include "roles/Hero.h"
#include "ui/UIHelper.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
const ccColor3B kRed = {255, 0, 0};
const ccColor3B kWhite = {255, 255, 255};
const ccColor3B kNameColour = {255, 220, 114};
const ccColor3B kGangColour = {0, 255, 255};
// Column centres in the order of the texts and colours in updateSelf; the three arrays and
// m_labels must keep the same six places.
constexpr float kScoreRowX[6] = {120, 313, 430, 526, 626, 733};
constexpr float kScoreRowY = 34;

// Null when the layout cannot be read or when its root is not a Page, so callers test the result.
template <class Page, class Loader>
Page* readPage() {
    registerLayoutClass<Loader>(Page::kClassName);
    return dynamic_cast<Page*>(ccb::readLayout(Page::kClassName, ganglayout::kFolder));
}

// Wider sums than an int stay right instead of wrapping.
std::string total(const PlayerGangBattleInstancePassport& p) {
    // The casts come before the addition: two values of 2000000000 give 4000000000, which an
    // int32_t sum could not hold.
    return std::to_string(static_cast<int64_t>(p.value4) + static_cast<int64_t>(p.value5));
}

// A bar's share of its maximum; an empty or broken maximum gives an empty bar.
float share(int32_t value, int32_t maximum) {
    // Keeps the result between 0 and 1, as it is used for a bar's scale: 30 of 120 gives 0.25, 150
    // of 120 gives 1, and -5 gives 0.
    if (maximum <= 0 || value <= 0) return 0;
    return value >= maximum ? 1.0f : static_cast<float>(value) / static_cast<float>(maximum);
}

// Names with the side, 1 or 2, at the end; fillSide builds them again from base name and side. A
// name that is not listed here is not bound, and fillSide then passes over it without a message.
const char* const kDetailMembers[] = {
    "gangName1",        "gangName2",        "curScore1",          "curScore2",          "groupBossHp1",
    "groupBossHp2",     "groupMonsterHp1",  "groupMonsterHp2",    "groupMonsterNum1",   "groupMonsterNum2",
    "curPlayerNum1",    "curPlayerNum2",    "killTotalScore1",    "killTotalScore2",    "flagTotalScore1",
    "flagTotalScore2",  "groupBossHpBar1",  "groupBossHpBar2",    "groupMonsterHpBar1", "groupMonsterHpBar2"};
}  // namespace

// ---- score rows ----

GangWarInfoScoreCell* GangWarInfoScoreCell::create(const PlayerGangBattleInstancePassport* player) {
    auto* cell = new GangWarInfoScoreCell();
    if (!cell->init(player)) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

bool GangWarInfoScoreCell::init(const PlayerGangBattleInstancePassport* player) {
    if (!player || !CCNode::init()) return false;
    CCScale9Sprite* background = CCScale9Sprite::createWithSpriteFrameName("panel_box_01.png");
    if (!background) background = CCScale9Sprite::create();
    if (background) {
        background->setContentSize(CCSize(804, 60));
        background->setAnchorPoint(CCPoint(0.5f, 0.5f));
        // With a height of 60 the box reaches from 4 to 64, and with a width of 804 from 4 to 808,
        // so it is centred on the labels' line at 34.
        background->setPosition(CCPoint(406, 34));
        addChild(background);
    }
    for (int i = 0; i < 6; ++i) {
        m_labels[i] = CCLabelTTF::create("", "Arial", 26);
        m_labels[i]->setAnchorPoint(CCPoint(0.5f, 0.5f));
        m_labels[i]->setPosition(CCPoint(kScoreRowX[i], kScoreRowY));
        addChild(m_labels[i]);
    }
    // The six labels must exist by now, because updateSelf writes to all of them.
    updateSelf(player);
    for (CCLabelTTF* label : m_labels) AddStroke(label);
    return true;
}

void GangWarInfoScoreCell::updateSelf(const PlayerGangBattleInstancePassport* player) {
    // init creates the six labels together, so the first one stands for all.
    if (!player || !m_labels[0]) return;
    int careerIndex = player->value3;
    const char* career = Strings::shared()->strForKey("careerMgr", careerIndex);
    // A career without a text becomes an empty string, since a std::string must not be built from
    // a null pointer.
    const std::string texts[6] = {player->text1, player->text2, career ? career : "", std::to_string(player->value4),
                                  std::to_string(player->value5), total(*player)};
    const bool hero = Hero::Instance() && Hero::Instance()->getId() == player->value1;
    const ccColor3B colours[6] = {kNameColour, kGangColour, kWhite, kWhite, kRed, kWhite};
    for (int i = 0; i < 6; ++i) {
        m_labels[i]->setString(texts[i].c_str());
        // The colour is set on every update and not only for the hero, because a reused row may
        // have shown the hero before and would stay red.
        m_labels[i]->setColor(hero ? kRed : colours[i]);
    }
}

// ---- the pages ----

bool GangWarPage::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    if (pTarget != this) return false;
    CCB_MEMBER_ASSIGN("close", UDButton, m_close)
    return false;
}

void GangWarPage::onNodeLoaded(CCNode*, CCNodeLoader*) {
    // The click goes to UIHandle and not to the page, so closing is left to the handler that the
    // window was added to.
    if (m_close) m_close->registerMenuHandler(UIHandle::Instance(), menu_selector(UIHandle::closeViews));
}

bool GangWarPage::ccTouchBegan(CCTouch* pTouch, CCEvent*) { return isContainTouch(this, pTouch); }


GangWarInfoScore* GangWarInfoScore::createCCBNode() { return readPage<GangWarInfoScore, GangWarInfoScoreLoader>(); }

// Copies the records and drops null entries, so a row index counts in m_players and may differ
// from the place in the list passed in.
void GangWarInfoScore::updateByDate(const GangWarPlayers& players) {
    m_players.clear();
    for (const auto& player : players) {
        if (player) m_players.push_back(*player);
    }
    // An existing table is reloaded even when the new list is empty, which clears its rows.
    // Without players and without a table, none is made.
    if (m_players.empty() || m_table) {
        if (m_table) m_table->reloadData();
        return;
    }
    // The table asks its data source for the number of rows while it is being created, so
    // m_players has to be filled before.
    m_table = CCTableView::create(this, CCSize(812, 440));
    if (!m_table) return;
    m_table->setAnchorPoint(CCPoint(0, 0));
    // By default the table puts row 0 at the bottom; this puts the first player at the top.
    m_table->setVerticalFillOrder(kCCTableViewFillTopDown);
    m_table->setPosition(CCPoint(35, 37));
    addChild(m_table);
}

CCSize GangWarInfoScore::cellSizeForTable(CCTableView*) { return CCSize(812, 68); }

unsigned int GangWarInfoScore::numberOfCellsInTableView(CCTableView*) { return static_cast<unsigned>(m_players.size()); }

CCTableViewCell* GangWarInfoScore::tableCellAtIndex(CCTableView* table, unsigned int idx) {
    CCTableViewCell* cell = ganglayout::tableCell(table);
    // The list can be shorter than the index asked for; the table still needs a cell, so it gets
    // one without new content.
    if (idx >= m_players.size()) return cell;
    // A reused table cell still carries its row under this tag, and updating that row avoids
    // stacking a second one on it. A new cell has no such child, so the cast gives null and a row
    // is made.
    if (auto* row = dynamic_cast<GangWarInfoScoreCell*>(cell->getChildByTag(kScoreCellTag))) {
        row->updateSelf(&m_players[idx]);
    } else if (GangWarInfoScoreCell* made = GangWarInfoScoreCell::create(&m_players[idx])) {
        made->setAnchorPoint(CCPoint(0, 0));
        // Raised by 4, the background reaches from 8 to 68 in a cell 68 high, which leaves a gap
        // of 8 between neighbouring rows.
        made->setPosition(CCPoint(0, 4));
        cell->addChild(made, 0, kScoreCellTag);
    }
    return cell;
}

// ---- detail page ----

GangWarInfoDetail* GangWarInfoDetail::createCCBNode() { return readPage<GangWarInfoDetail, GangWarInfoDetailLoader>(); }

bool GangWarInfoDetail::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    if (pTarget != this) return false;
    // The base class gets the name first, as it binds the close button shared by the pages.
    if (GangWarPage::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) return true;
    for (const char* name : kDetailMembers) {
        if (std::string(pMemberVariableName) == name) {
            m_members.emplace_back(name, pNode);
            return true;
        }
    }
    return false;
}

CCNode* GangWarInfoDetail::member(const std::string& name) const {
    for (const auto& [bound, node] : m_members) {
        if (bound == name) return node;
    }
    return nullptr;
}

void GangWarInfoDetail::updateByDate(const GangWarGangs& gangs) {
    // A side is missing when the list is too short or when its entry is null; both end as a null
    // pointer here.
    const GangBattlePassport* one = gangs.size() > 0 ? gangs[0].get() : nullptr;
    const GangBattlePassport* two = gangs.size() > 1 ? gangs[1].get() : nullptr;
    // A missing side counts as no score; its labels stay empty.
    const int32_t score1 = one ? one->value1 : 0;
    const int32_t score2 = two ? two->value1 : 0;
    // Scores of 120 and 80 give "win" and "lost", and equal scores give "drawGame" on both sides.
    // The marks follow the same comparison.
    const char* result1 = score1 > score2 ? "win" : score1 == score2 ? "drawGame" : "lost";
    const char* result2 = score1 > score2 ? "lost" : score1 == score2 ? "drawGame" : "win";
    const char* mark1 = score1 > score2 ? kWinMark : score1 == score2 ? kDrawMark : kLoseMark;
    const char* mark2 = score1 > score2 ? kLoseMark : score1 == score2 ? kDrawMark : kWinMark;
    const char* marks[2] = {mark1, mark2};
    const CCPoint markPlaces[2] = {CCPoint(112, 462), CCPoint(604, 462)};
    for (int i = 0; i < 2; ++i) {
        // A second update would otherwise lay the new mark over the old one. The pointer is
        // cleared at once because removal may destroy the sprite.
        if (m_marks[i]) m_marks[i]->removeFromParent();
        m_marks[i] = nullptr;
        m_markFrames[i].clear();
        // A missing side gets no mark, though its score of 0 still counts in the other side's
        // result.
        if ((i == 0 ? one : two) == nullptr) continue;
        CCSpriteFrame* frame = getSpriteFrame(marks[i]);
        m_marks[i] = frame ? CCSprite::createWithSpriteFrame(frame) : CCSprite::create();
        m_marks[i]->setPosition(markPlaces[i]);
        addChild(m_marks[i]);
        m_markFrames[i] = marks[i];
    }
    fillSide(1, one, one ? std::string(ganglayout::text(result1)) + std::to_string(score1) + ganglayout::text("score") : "");
    fillSide(2, two, two ? std::string(ganglayout::text(result2)) + std::to_string(score2) + ganglayout::text("score") : "");
}

void GangWarInfoDetail::fillSide(int side, const GangBattlePassport* gang, const std::string& result) {
    const std::string n = std::to_string(side);
    auto setText = [&](const char* name, const std::string& text) {
        // For side 2, "curScore" becomes "curScore2". The cast gives null for an unbound name or a
        // node that is no label, and the text is then skipped.
        if (auto* label = dynamic_cast<CCLabelTTF*>(member(name + n))) label->setString(text.c_str());
    };
    // The gang is tested here and again at each call, because the argument is read before the
    // lambda runs. A missing gang gives an empty label, while a present gang with value 0 gives
    // "0".
    auto number = [&](int32_t value) { return gang ? std::to_string(value) : std::string(); };
    setText("gangName", gang ? gang->gangName : "");
    setText("curScore", result);
    setText("groupBossHp", number(gang ? gang->value2 : 0));
    setText("groupMonsterHp", number(gang ? gang->value4 : 0));
    setText("groupMonsterNum", number(gang ? gang->value6 : 0));
    setText("curPlayerNum", number(gang ? gang->value7 : 0));
    setText("killTotalScore", number(gang ? gang->value8 : 0));
    setText("flagTotalScore", number(gang ? gang->value9 : 0));
    if (CCNode* bar = member("groupBossHpBar" + n)) bar->setScaleX(gang ? share(gang->value2, gang->value3) : 0);
    if (CCNode* bar = member("groupMonsterHpBar" + n)) bar->setScaleX(gang ? share(gang->value4, gang->value5) : 0);
    for (const char* name : {"gangName", "curScore"}) {
        if (CCNode* label = member(name + n)) AddStroke(label);
    }
}

// ---- the window ----

GangWarInfoView* GangWarInfoView::create(GangWarGangs& gangs, GangWarPlayers& players) {
    auto* view = new GangWarInfoView();
    if (!view->init(gangs, players)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool GangWarInfoView::init(GangWarGangs& gangs, GangWarPlayers& players) {
    if (!CCNode::init()) return false;
    m_gangs = std::move(gangs);
    m_players = std::move(players);
    // A moved-from vector is valid but its content is not specified; clearing makes sure that the
    // caller's lists end up empty.
    gangs.clear();
    players.clear();
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    setContentSize(win);
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(CCPoint(0.5f, 0.5f));
    setPosition(CCPoint(win.width / 2, win.height / 2));
    return true;
}

void GangWarInfoView::onEnter() {
    CCNode::onEnter();
    if (m_bar) return;
    GangWarInfoScore* page = GangWarInfoScore::createCCBNode();
    CCArray* titles = Strings::shared()->strArrayForKey(ganglayout::kGangText, "gangWarInfo");
    // The bar needs two titles, one for each index that tabBarSelectAtIndex answers, so a missing
    // or shorter list is replaced by the two single entries.
    if (!titles || titles->count() < 2) {
        titles = CCArray::create();
        titles->addObject(CCString::create(ganglayout::arrayEntry("gangWarInfo", 0)));
        titles->addObject(CCString::create(ganglayout::arrayEntry("gangWarInfo", 1)));
    }
    m_bar = UDTabBar::create(titles);
    if (!m_bar) return;
    m_bar->setDelegate(this);
    if (page) {
        page->updateByDate(m_players);
        m_bar->defaultViewAtIndex(page, 0);
    }
    addChild(m_bar);
}

void GangWarInfoView::onExit() {
    // The bar holds this window as its delegate, and cutting that link keeps it from calling a
    // window that has left the stage.
    if (m_bar) m_bar->setDelegate(nullptr);
    CCNode::onExit();
}

// Builds a new page at each selection and fills it from the window's lists, so these must stay
// intact while the window lives. Null means an unreadable layout or an index other than 0 and 1.
CCNode* GangWarInfoView::tabBarSelectAtIndex(UDTabBar*, int index) {
    if (index == 0) {
        GangWarInfoScore* page = GangWarInfoScore::createCCBNode();
        if (page) page->updateByDate(m_players);
        return page;
    }
    if (index == 1) {
        GangWarInfoDetail* page = GangWarInfoDetail::createCCBNode();
        if (page) page->updateByDate(m_gangs);
        return page;
    }
    return nullptr;
}

bool GangWarInfoView::ccTouchBegan(CCTouch* pTouch, CCEvent*) { return isContainTouch(this, pTouch); }
