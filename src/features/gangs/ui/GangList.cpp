/*
 * Shows the gangs page by page, sends join and creation requests, and supplies helpers that other
 * gang windows share. On entry the list subscribes to GangDataManager::kGangListChange and then
 * asks for page 1. When that notification comes, the page number and page total are taken over and
 * the table reloads from the manager's gang list and the apply states that run parallel to it.
 * Rows listen for apply-state changes themselves, so a button can change without a table reload.
 * Leaving the scene clears the manager's data, which is why entry requests it again.
 */
#include "features/gangs/ui/GangList.h"

#include <cstring>

#include "app/Global.h"
#include "app/GlobalUI.h"
#include "app/Strings.h"
#include "app/TextFormat.h"
#include "core/CCNotificationCenter.h"
#include "core/CCInteger.h"
#include "core/CCString.h"
#include "features/gangs/GangDataManager.h"
#include "features/social/RankList.h"
#include "gfx/CCLabelTTF.h"
#include "hud/HudWindows.h"
#include "hud/panels/SystemHelp.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "roles/Hero.h"
#include "ui/AlertView.h"
#include "ui/CommonRewardWin.h"
#include "ui/TextInputView.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDFormatText.h"
#include "ui/widgets/UDTextView.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr int kCellTag = 1;
constexpr int kIntroductionFontSize = 18;
const ccColor3B kYellow = {255, 255, 0};
const ccColor3B kGreen = {0, 255, 0};
const ccColor3B kRed = {255, 0, 0};
const CCPoint kSegmentPosition(40, 490);
// The index of a name is also its button's tag, so this order must match kPreviousTag to
// kCreateTag (0 to 3). Swapping two names would swap what their buttons do.
const char* const kButtonNames[4] = {"previousPageBtn", "nextPageBtn", "gangRanktBtn", "createGangBtn"};

// Gives 0 for null or for an object that is not a CCInteger; listChanged then falls back to page
// 1.
int integerOf(CCObject* object) {
    auto* number = dynamic_cast<CCInteger*>(object);
    return number ? number->getValue() : 0;
}
}  // namespace

namespace ganglayout {
// Callers pass the result on without a null test, so a missing key has to become an empty string.
const char* text(const char* key) {
    const char* found = Strings::shared()->strForKey(kGangText, key);
    return found ? found : "";
}

std::string fraction(int a, int b) { return formatText("%d/%d", a, b); }

UDStackSegment* makeSegmentBar(const char* titlesKey, UDStackSegmentDelegate* delegate) {
    std::vector<std::string> titles;
    if (CCArray* names = Strings::shared()->strArrayForKey(kGangText, titlesKey)) {
        for (unsigned i = 0; i < names->count(); ++i) {
            // An entry that is not a CCString is skipped, which moves the later titles down by one
            // index. GangList relies on index 0 being the list and index 1 the introduction.
            if (auto* name = dynamic_cast<CCString*>(names->objectAtIndex(i))) titles.push_back(name->getCString());
        }
    }
    UDStackSegment* bar = UDStackSegment::create(titles, false, 1, kSegmentFont, kSegmentFont, 0, kSegmentNormal,
                                                 kSegmentSelected);
    if (bar) bar->setDelegate(delegate);
    return bar;
}

std::string arrayEntry(const char* key, int index) { return Strings::shared()->strForKey(key, index); }

// A dequeued cell still carries the children of its former row, so the caller has to clear or
// refill them. A new cell is autoreleased and lives on only if the table retains it.
CCTableViewCell* tableCell(CCTableView* table) {
    if (CCTableViewCell* reused = table->dequeueCell()) return reused;
    auto* cell = new CCTableViewCell();
    cell->autorelease();
    return cell;
}

std::string heroGangName() {
    Hero* hero = Hero::Instance();
    return hero ? hero->getInfo()->getGangName() : std::string();
}

// Membership is judged by the hero's gang name alone: an empty name, which is also the answer when
// there is no hero, lets the dialog open.
void openCreateDialog(CCNode* over) {
    if (!heroGangName().empty()) {
        AlertView::Instance()->show(text("hasGang"));
        return;
    }
    if (GangCreate::singleton || !over) return;
    GangCreate* dialog = GangCreate::createFromLayout();
    if (!dialog) return;
    const CCSize size = over->getContentSize();
    // The position is in the parent's own coordinates: over a node of 800 by 600 the dialog is
    // placed at (400, 300).
    dialog->setPosition(CCPoint(size.width / 2, size.height / 2));
    over->addChild(dialog);
}
}  // namespace ganglayout

// ---- GangListCell ----

GangListCell* GangListCell::createWithData(const GangPojo& gang, int8_t applyState) {
    // The loader has to be registered before the layout is read, or the reader could not build a
    // GangListCell for the cast below.
    registerLayoutClass<GangListCellLoader>(kClassName);
    auto* cell = dynamic_cast<GangListCell*>(ccb::readLayout(kClassName, ganglayout::kFolder));
    if (cell && !cell->initWithData(gang, applyState)) return nullptr;
    return cell;
}

bool GangListCell::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    if (pTarget != this) return false;
    CCB_MEMBER_ASSIGN("_level", CCLabelTTF, m_level)
    CCB_MEMBER_ASSIGN("_gangNameLab", CCLabelTTF, m_gangNameLab)
    CCB_MEMBER_ASSIGN("_bossNameLab", CCLabelTTF, m_bossNameLab)
    CCB_MEMBER_ASSIGN("_numLab", CCLabelTTF, m_numLab)
    CCB_MEMBER_ASSIGN("_joinBtnLab", CCLabelTTF, m_joinBtnLab)
    CCB_MEMBER_ASSIGN("_joinBtn", UDButton, m_joinBtn)
    return false;
}

void GangListCell::onNodeLoaded(CCNode*, CCNodeLoader*) {
    if (m_gangNameLab) m_gangNameLab->setColor(kYellow);
    if (m_numLab) m_numLab->setColor(kGreen);
    if (m_joinBtn) m_joinBtn->registerMenuHandler(this, menu_selector(GangListCell::joinClicked));
}

bool GangListCell::initWithData(const GangPojo& gang, int8_t applyState) {
    // One missing node fails the whole row: createWithData returns null and the table cell stays
    // blank. showApplyState relies on this check, as it uses the label and button without testing
    // them.
    if (!m_level || !m_gangNameLab || !m_bossNameLab || !m_numLab || !m_joinBtnLab || !m_joinBtn) return false;
    m_gangId = gang.getId();
    m_gangName = gang.getName();
    m_gangNameLab->setString(m_gangName.c_str());
    m_level->setString(formatWithParts(ganglayout::text("level"), {std::to_string(gang.getValue1())}).c_str());
    m_bossNameLab->setString(gang.getSecondName().c_str());
    m_numLab->setString(ganglayout::fraction(gang.getMemberNum(), gang.getMaxMemberNum()).c_str());
    // Replaces the green set at load time: 29/30 stays green, 30/30 turns red.
    m_numLab->setColor(gang.getMemberNum() >= gang.getMaxMemberNum() ? kRed : kGreen);
    // The hero's own gang is recognised by name, and its row reads "inGang" instead of an apply
    // text.
    if (m_gangName == ganglayout::heroGangName()) {
        m_joinBtnLab->setString(ganglayout::text("inGang"));
        m_joinBtn->setEnabled(applyState == 0, true, true);
    } else {
        showApplyState(applyState);
    }
    return true;
}

// State 0 is the only one that leaves the button enabled. This runs both when a row is built and
// when its state changes later, so label and button are set together.
void GangListCell::showApplyState(int8_t state) {
    m_joinBtnLab->setString(ganglayout::text(state == 1 ? "join" : "un_join"));
    m_joinBtn->setEnabled(state == 0, true, true);
}

void GangListCell::onEnter() {
    CCNode::onEnter();
    // The notification centre does not retain its observers, so onExit must remove this one;
    // otherwise a later notification could reach a deleted row.
    CCNotificationCenter::sharedNotificationCenter()->addObserver(
        this, callfuncO_selector(GangListCell::applyStateChanged), GangDataManager::kApplyStatuChange, nullptr);
}

void GangListCell::onExit() {
    CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    CCNode::onExit();
}

void GangListCell::applyStateChanged(CCObject*) {
    // The notification's object is ignored. A row looks up its own gang id instead, and keeps what
    // it shows when the manager has no state for it.
    if (const int8_t* state = GangDataManager::Instance()->getApplyStatuById(m_gangId)) showApplyState(*state);
}

void GangListCell::joinClicked(CCObject*) {
    // The gang is named in the request by its name, not its id. The button is left as it is; it
    // changes when the manager posts kApplyStatuChange.
    NetworkLogic::send_message(GameMessageFactory::construct_APPLY_JOIN_GANG1_REQ(m_gangName, ""));
}

// ---- GangList ----

GangList* GangList::createFromLayout() {
    registerLayoutClass<GangListLoader>(kClassName);
    return GangList::createFile(kClassName, ganglayout::kFolder);
}

GangList::GangList() = default;

bool GangList::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    if (pTarget != this) return false;
    CCB_MEMBER_ASSIGN("close", UDButton, m_close)
    CCB_MEMBER_ASSIGN("introduceLayer", CCNode, m_introduceLayer)
    CCB_MEMBER_ASSIGN("introduceLab", UDFormatText, m_introduceLab)
    CCB_MEMBER_ASSIGN("listLayer", CCNode, m_listLayer)
    CCB_MEMBER_ASSIGN("pageLab", CCLabelTTF, m_pageLab)
    for (int i = 0; i < 4; ++i) CCB_MEMBER_ASSIGN(kButtonNames[i], UDButton, m_buttons[i])
    return false;
}

void GangList::onNodeLoaded(CCNode*, CCNodeLoader*) {
    if (m_close) m_close->registerMenuHandler(this, menu_selector(GangList::closeClicked));
    for (int i = 0; i < 4; ++i) {
        if (!m_buttons[i]) continue;
        m_buttons[i]->setTag(i);
        m_buttons[i]->registerMenuHandler(this, menu_selector(GangList::buttonClicked));
    }
    m_segmentBar = ganglayout::makeSegmentBar("gangListSeg", this);
    if (m_segmentBar) {
        m_segmentBar->setPosition(kSegmentPosition);
        addChild(m_segmentBar);
    }
}

void GangList::onEnter() {
    CCSprite::onEnter();
    // Observing starts before page 1 is requested, so the answer finds a listener.
    CCNotificationCenter::sharedNotificationCenter()->addObserver(
        this, callfuncO_selector(GangList::listChanged), GangDataManager::kGangListChange, nullptr);
    // m_segment starts at 255, so the first call passes the same-segment test and sets both
    // layers. On a later entry it returns to the list if the introduction was left open, and does
    // nothing otherwise.
    changeSegByType(0);
    requestGangListByPage(1);
}

void GangList::onExit() {
    // The manager is shared, so this clears the gang data for its other readers too, not just for
    // this window.
    GangDataManager::Instance()->removeAllData();
    CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    CCSprite::onExit();
}

bool GangList::ccTouchBegan(CCTouch* pTouch, CCEvent*) { return isContainTouch(this, pTouch); }

void GangList::requestGangListByPage(int page) {
    // Stops the request for page 0 that m_page - 1 gives on the first page. There is no upper
    // limit here; the disabled next button guards that end.
    if (page < 1) return;
    NetworkLogic::send_message(GameMessageFactory::construct_GET_GANG1_LIST_REQ(page));
}

void GangList::changeSegByType(int segment) {
    if ((segment != 0 && segment != 1) || segment == m_segment) return;
    // Stored before the bar is told. If the bar reports the choice through
    // segmentChoosedAtIndexCallback, the nested call finds the segment unchanged and returns
    // instead of recursing.
    m_segment = segment;
    if (m_segmentBar && m_segmentBar->getSelectedIndex() != segment) m_segmentBar->chooseSegmentAtIndex(segment);
    if (m_listLayer) m_listLayer->setVisible(segment == 0);
    if (m_introduceLayer) m_introduceLayer->setVisible(segment == 1);
    if (segment == 0) {
        // Coming back to the list keeps the existing table; new data reaches it through
        // listChanged, which also runs while the introduction is showing.
        if (!m_table) refresh();
    } else if (m_introduceLab && !m_introduceFilled) {
        // The help text is set once, on the first visit with a label present; later visits only
        // switch the layers.
        m_introduceFilled = true;
        m_introduceLab->setText(SystemHelp::getHelpContent(kIntroductionHelpId), false, kIntroductionFontSize);
    }
}

void GangList::listChanged(CCObject* object) {
    const int page = integerOf(object);
    m_page = page > 0 ? page : 1;
    const int stored = GangDataManager::Instance()->getGangListTotalPage();
    // Keeps the total from falling below the current page: page 1 with a stored total of 0 shows
    // 1/1, and page 3 with a stored total of 2 shows 3/3.
    m_pageCount = stored < m_page ? m_page : stored;
    refresh();
}

void GangList::refresh() {
    // The table is built on the first refresh and kept, so later refreshes only reload it.
    if (!m_table) {
        m_table = CCTableView::create(this, CCSize(ganglayout::kTableWidth, ganglayout::kTableHeight));
        if (!m_table) return;
        m_table->setDelegate(this);
        m_table->setVerticalFillOrder(kCCTableViewFillTopDown);
        m_table->setPosition(CCPoint(0, 60));
        (m_listLayer ? m_listLayer : static_cast<CCNode*>(this))->addChild(m_table);
    }
    m_table->reloadData();
    if (m_pageLab) m_pageLab->setString(ganglayout::fraction(m_page, m_pageCount).c_str());
    // On page 1 of 3 only next is enabled, on page 3 of 3 only previous, and on 1/1 neither.
    if (m_buttons[kPreviousTag]) m_buttons[kPreviousTag]->setEnabled(m_page > 1, true, true);
    if (m_buttons[kNextTag]) m_buttons[kNextTag]->setEnabled(m_page < m_pageCount, true, true);
}

CCSize GangList::cellSizeForTable(CCTableView*) { return CCSize(ganglayout::kTableWidth, ganglayout::kRowHeight); }

unsigned int GangList::numberOfCellsInTableView(CCTableView*) {
    return static_cast<unsigned>(GangDataManager::Instance()->getGangList().size());
}

CCTableViewCell* GangList::tableCellAtIndex(CCTableView* table, unsigned int idx) {
    CCTableViewCell* cell = ganglayout::tableCell(table);
    // A reused cell is emptied and given a fresh row, so no text or button state of its former
    // gang remains.
    cell->removeAllChildrenWithCleanup(true);
    GangDataManager* store = GangDataManager::Instance();
    // The count is read live from the manager, so the list may have shrunk since the last reload;
    // such an index gets a blank cell.
    if (idx >= store->getGangList().size()) return cell;
    const std::vector<int8_t>& states = store->getApplyStatus();
    // States match gangs by index. With 10 gangs and 8 states, rows 8 and 9 take state 0, which
    // leaves their buttons enabled.
    const int8_t state = idx < states.size() ? states[idx] : 0;
    if (GangListCell* row = GangListCell::createWithData(*store->getGangList()[idx], state)) {
        row->setTag(kCellTag);
        cell->addChild(row);
    }
    return cell;
}

// Searches the cells now in the table's container, so a gang on the current page can still give
// null while it is scrolled out of view.
GangListCell* GangList::cellOfGang(int32_t gangId) const {
    if (!m_table || !m_table->getContainer()) return nullptr;
    CCArray* cells = m_table->getContainer()->getChildren();
    for (unsigned i = 0; cells && i < cells->count(); ++i) {
        auto* cell = dynamic_cast<CCNode*>(cells->objectAtIndex(i));
        auto* row = cell ? dynamic_cast<GangListCell*>(cell->getChildByTag(kCellTag)) : nullptr;
        if (row && row->getGangId() == gangId) return row;
    }
    return nullptr;
}

void GangList::buttonClicked(CCObject* sender) {
    auto* node = dynamic_cast<CCNode*>(sender);
    if (!node) return;
    switch (node->getTag()) {
        case kPreviousTag:
            requestGangListByPage(m_page - 1);
            break;
        case kNextTag:
            requestGangListByPage(m_page + 1);
            break;
        case kRankTag:
            openRankList();
            break;
        case kCreateTag:
            ganglayout::openCreateDialog(this);
            break;
        default:
            break;
    }
}

void GangList::openRankList() {
    if (CCNode* ranks = hud::readWindow("RankList", "ccb/ccb/")) {
        // The gang rankings are the fourth entry; a catalogue without one opens at its first.
        if (auto* list = dynamic_cast<RankList*>(ranks)) {
            const int entry = RankList::getRankAtIndex(kGangRankEntry) ? kGangRankEntry : 0;
            // touchedNode is asked for ranking 0 of the group, so the group must hold at least
            // one. Without one the window still opens, with no ranking chosen here.
            const RankList::Group* group = RankList::getRankAtIndex(entry);
            if (group && !group->rankings.empty()) list->touchedNode(entry, 0);
        }
        UIHandle::Instance()->addChildWithShader(ranks, 0, kRankListZOrder, true, UIHandle::kChildNormal, false);
    }
}

void GangList::closeClicked(CCObject*) { UIHandle::Instance()->closeViews(); }

// ---- GangCreate ----

GangCreate* GangCreate::createFromLayout() {
    registerLayoutClass<GangCreateLoader>(kClassName);
    return GangCreate::createFile(kClassName, ganglayout::kFolder);
}

bool GangCreate::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    if (pTarget != this) return false;
    CCB_MEMBER_ASSIGN("_gangNameEdit", UDTextView, m_nameEdit)
    CCB_MEMBER_ASSIGN("_gangDeclareEdit", UDTextView, m_declareEdit)
    CCB_MEMBER_ASSIGN("createBtn", UDButton, m_createBtn)
    CCB_MEMBER_ASSIGN("close", UDButton, m_close)
    CCB_MEMBER_ASSIGN("helpBtn", UDButton, m_helpBtn)
    return false;
}

void GangCreate::onNodeLoaded(CCNode*, CCNodeLoader*) {
    if (m_createBtn) m_createBtn->registerMenuHandler(this, menu_selector(GangCreate::createClicked));
    if (m_close) m_close->registerMenuHandler(this, menu_selector(GangCreate::closeClicked));
    if (m_helpBtn) m_helpBtn->registerMenuHandler(this, menu_selector(GangCreate::helpClicked));
}

std::string GangCreate::getGangName() const {
    return m_nameEdit ? TextInputView::trimmed(m_nameEdit->getString()) : std::string();
}

void GangCreate::closeView() { removeFromParentAndCleanup(true); }

// Returns the first failure only, so an empty name with an empty declaration gives
// "nameLengthLess". The lower limit on the name counts bytes: two ASCII letters fail it, while one
// three-byte UTF-8 character passes.
const char* GangCreate::checkFailure(const std::string& name, const std::string& declaration) {
    // Widths count 1 per single-byte and 2 per multi-byte character: at most 14 for the name and
    // 100 for the declaration.
    if (name.size() <= 2) return "nameLengthLess";
    if (!Global::validateChineseName(name.c_str(), 7, false)) return "nameLengthMore";
    if (declaration.empty()) return "decLengthLess";
    if (!Global::validateChineseName(declaration.c_str(), 50, false)) return "decLengthMore";
    return "";
}

void GangCreate::createClicked(CCObject*) {
    const std::string name = getGangName();
    // The trimmed texts are both checked and sent, so spaces at the ends cannot make up a missing
    // length.
    const std::string declaration = m_declareEdit ? TextInputView::trimmed(m_declareEdit->getString()) : "";
    const char* failure = checkFailure(name, declaration);
    // checkFailure signals success with an empty string, not null, so the first character is
    // tested.
    if (*failure) {
        AlertView::Instance()->show(ganglayout::text(failure));
        return;
    }
    // The dialog stays open after sending; this method neither closes it nor waits for an answer.
    NetworkLogic::send_message(GameMessageFactory::construct_CREATE_GANG1_REQ(name, declaration));
}

void GangCreate::helpClicked(CCObject*) {
    // The guard is the help panel's own singleton, so a panel opened from elsewhere also blocks
    // this one.
    if (SystemHelp::singleton) return;
    registerLayoutClass<SystemHelpLoader>(SystemHelp::kClassName);
    SystemHelp* help = SystemHelp::createFile(SystemHelp::kClassName, SystemHelp::kFolder);
    if (!help) return;
    help->showHelpId(kHelpId);
    const CCSize size = getContentSize();
    help->setPosition(CCPoint(size.width / 2, size.height / 2));
    addChild(help, 0, kHelpTag);
}
