/*
 * Shows the gang's members and, in a separate window, the requests to join, both as paged lists.
 * Each view asks the server for a page and redraws from GangDataManager when the matching
 * notification brings the page number. Touching a row stores its id in m_selectedId, highlights it
 * and opens a menu; the menu's actions find the row again through that id, and closing the menu
 * resets it to -1. Quitting, dissolving and kicking out first go through an alert, whose callback
 * sends the request.
 */
#include "features/gangs/ui/MyGangMember.h"

#include <cstring>

#include "app/Global.h"
#include "app/GlobalUI.h"
#include "app/Strings.h"
#include "core/CCDirector.h"
#include "core/CCInteger.h"
#include "core/CCNotificationCenter.h"
#include "features/gangs/GangDataManager.h"
#include "features/gangs/ui/GangList.h"
#include "features/gangs/ui/MyGangOffer.h"
#include "features/items/player_look_detail.h"
#include "features/social/PlayerMenu.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCScale9Sprite.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "platform/WendrelSdkInterface.h"
#include "roles/Hero.h"
#include "ui/AlertView.h"
#include "ui/CommonRewardWin.h"
#include "ui/UICenter.h"
#include "ui/UIHelper.h"
#include "ui/widgets/ScrollIndicator.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/popup_menu.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr int kCellTag = 1;
constexpr int kMenuTag = 77;
// The order is binding: a button's index here is its place in m_buttons and also its tag, so it
// has to agree with kPreviousTag, kNextTag, kQuitTag and kApplyTag.
const char* const kMemberButtons[4] = {"previousPageBtn", "nextPageBtn", "quitBtn", "applyBtn"};

// Unpacks the number a notification carries. A null object or one of another class gives 0, which
// the list callbacks then take as the page number.
int integerOf(CCObject* object) {
    auto* number = dynamic_cast<CCInteger*>(object);
    return number ? number->getValue() : 0;
}

// Gives 0 while there is no hero.
int32_t heroId() {
    Hero* hero = Hero::Instance();
    return hero ? hero->getId() : 0;
}

std::string careerName(int career) { return ganglayout::arrayEntry("careerMgr", career); }

// The table reuses only the holder; the row inside is built afresh each time. The old row has to
// go first, or two rows would share kCellTag and lookups could find the stale one.
CCTableViewCell* rowHolder(CCTableView* table) {
    CCTableViewCell* cell = ganglayout::tableCell(table);
    cell->removeAllChildrenWithCleanup(true);
    return cell;
}

// The row sits inside the table's cell under kCellTag. Null for a null cell, an empty holder or a
// row of another class.
template <class Row>
Row* rowIn(CCNode* cell) {
    return cell ? dynamic_cast<Row*>(cell->getChildByTag(kCellTag)) : nullptr;
}

// Walks the cells now in the table's container. Rows scrolled out of view are not among them, so
// null can also mean that the entry is listed but not on screen.
template <class Row, class Pred>
Row* findRow(CCTableView* table, Pred pred) {
    if (!table || !table->getContainer()) return nullptr;
    CCArray* cells = table->getContainer()->getChildren();
    for (unsigned i = 0; cells && i < cells->count(); ++i) {
        Row* row = rowIn<Row>(dynamic_cast<CCNode*>(cells->objectAtIndex(i)));
        if (row && pred(row)) return row;
    }
    return nullptr;
}

CCTableView* makeTable(CCTableViewDataSource* source, CCTableViewDelegate* delegate, float height, CCPoint at,
                       CCNode* parent) {
    CCTableView* table = CCTableView::create(source, CCSize(ganglayout::kTableWidth, height));
    if (!table) return nullptr;
    table->setDelegate(delegate);
    table->setVerticalFillOrder(kCCTableViewFillTopDown);
    table->setPosition(at);
    parent->addChild(table);
    return table;
}

// Page 1 of 3 allows only next, page 3 of 3 only previous, and page 1 of 1 neither. With 0 of 0
// both are disabled as well.
void showPaging(CCLabelTTF* label, UDButton* previous, UDButton* next, int page, int count) {
    if (label) label->setString(ganglayout::fraction(page, count).c_str());
    if (previous) previous->setEnabled(page > 1, true, true);
    if (next) next->setEnabled(page < count, true, true);
}

// Opens a choice menu at the middle of the given node. Null means that nothing was added and that
// neither callback will come, so the caller has to undo its own preparations.
template <class Owner>
popup_menu* openPopup(CCNode* over, const char* arrayKey, Owner* owner, SEL_PopupChoice choice, SEL_CallFunc closed) {
    CCArray* titles = Strings::shared()->strArrayForKey(ganglayout::kGangText, arrayKey);
    popup_menu* menu = popup_menu::create();
    if (!menu || !titles || !menu->init(titles)) return nullptr;
    // The menu calls back into the owner, so the owner has to live as long as the menu. The caller
    // here passes itself both as owner and as parent node.
    menu->set_target(owner, choice, closed);
    menu->setAnchorPoint(CCPoint(0, 0.5f));
    const CCSize size = over->getContentSize();
    menu->setPosition(CCPoint(size.width / 2, size.height / 2));
    over->addChild(menu, 10, kMenuTag);
    return menu;
}
}  // namespace

namespace ganglayout {
// The background is passed by reference because the sprite is replaced, not changed: the caller's
// pointer has to follow the new one, or the next call would remove a sprite that is already gone.
void showRowBackground(CCNode* holder, CCScale9Sprite*& background, bool selected) {
    if (!holder) return;
    const char* frame = selected ? kRowSelected : kRowBackground;
    if (background) background->removeFromParentAndCleanup(true);
    // A frame that is not loaded leaves the pointer null and the row without a background, while
    // its texts still show.
    background = getSpriteFrame(frame) ? CCScale9Sprite::createWithSpriteFrameName(frame) : nullptr;
    if (!background) return;
    const CCSize size = holder->getContentSize();
    // Slightly smaller than the holder, which leaves a gap between rows: a holder of 800 by 100
    // gets a background of 792 by 90.
    background->setPreferredSize(CCSize(size.width * 0.99f, size.height * 0.9f));
    background->setAnchorPoint(CCPoint(0.5f, 0.5f));
    background->setPosition(CCPoint(size.width / 2, size.height / 2));
    // The negative order draws it behind the labels.
    holder->addChild(background, -1);
}
}  // namespace ganglayout

// ---- GangMemberCell ----

GangMemberCell* GangMemberCell::createWithData(const GangMemberPojo& member) {
    registerLayoutClass<GangMemberCellLoader>(kClassName);
    auto* cell = dynamic_cast<GangMemberCell*>(ccb::readLayout(kClassName, ganglayout::kFolder));
    // A row that cannot be filled is reported as null, just like a layout that cannot be read, so
    // callers need a single check.
    if (cell && !cell->initWithData(member)) return nullptr;
    return cell;
}

bool GangMemberCell::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    if (pTarget != this) return false;
    CCB_MEMBER_ASSIGN("_nameLab", CCLabelTTF, m_nameLab)
    CCB_MEMBER_ASSIGN("_bg", CCNode, m_bg)
    CCB_MEMBER_ASSIGN("_careerLab", CCLabelTTF, m_careerLab)
    CCB_MEMBER_ASSIGN("_levelLab", CCLabelTTF, m_levelLab)
    CCB_MEMBER_ASSIGN("_buildLab", CCLabelTTF, m_buildLab)
    CCB_MEMBER_ASSIGN("_jobLab", CCLabelTTF, m_jobLab)
    CCB_MEMBER_ASSIGN("_onLineLab", CCLabelTTF, m_onLineLab)
    return false;
}

bool GangMemberCell::initWithData(const GangMemberPojo& member) {
    // All six labels are required, since the code below and showPost use them unchecked. Only m_bg
    // may be absent, in which case the row itself holds the background.
    if (!m_nameLab || !m_careerLab || !m_levelLab || !m_buildLab || !m_jobLab || !m_onLineLab) return false;
    // A copy, so the row keeps its data when the manager's list is replaced by another page.
    m_member = member;
    m_nameLab->setString(member.name.c_str());
    m_levelLab->setString(std::to_string(member.value1).c_str());
    m_careerLab->setString(careerName(member.byte1).c_str());
    m_buildLab->setString(std::to_string(member.getProsperValue()).c_str());
    // Only the value 1 counts as online; otherwise the label shows a time text made from value4.
    // The temporary string behind c_str() lives until setString returns.
    m_onLineLab->setString(member.getOnline() == 1 ? Strings::shared()->strForKey("online")
                                                   : WendrelSdkInterface::getEstimateTimeStr(member.value4).c_str());
    AddStroke(m_nameLab);
    AddStroke(m_onLineLab);
    showPost();
    ganglayout::showRowBackground(m_bg ? m_bg : this, m_background, false);
    return true;
}

// Asks the manager for the post instead of reading m_member, so that a change made after the row
// was built shows up. A negative answer is drawn as post 0.
void GangMemberCell::showPost() {
    const int post = GangDataManager::Instance()->getMemberOffer(m_member.memberId);
    m_jobLab->setString(ganglayout::arrayEntry("ozMgr", post < 0 ? 0 : post).c_str());
}

void GangMemberCell::onEnter() {
    CCNode::onEnter();
    CCNotificationCenter::sharedNotificationCenter()->addObserver(
        this, callfuncO_selector(GangMemberCell::postChanged), GangDataManager::kMemberPostChange, nullptr);
}

void GangMemberCell::onExit() {
    CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    CCNode::onExit();
}

// Every row on show gets this notification; only the one whose member id it carries redraws its
// post.
void GangMemberCell::postChanged(CCObject* object) {
    if (integerOf(object) == m_member.memberId) showPost();
}

void GangMemberCell::setSlected(bool selected) {
    // Skips rebuilding the background when nothing changes. initWithData draws the unselected one,
    // so the flag and the picture agree from the start.
    if (selected == m_selected) return;
    m_selected = selected;
    ganglayout::showRowBackground(m_bg ? m_bg : this, m_background, selected);
}

// ---- GangApplyCell ----

GangApplyCell* GangApplyCell::createWithData(const JoinRequest& request) {
    registerLayoutClass<GangApplyCellLoader>(kClassName);
    auto* cell = dynamic_cast<GangApplyCell*>(ccb::readLayout(kClassName, ganglayout::kFolder));
    if (cell && !cell->initWithData(request)) return nullptr;
    return cell;
}

bool GangApplyCell::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    if (pTarget != this) return false;
    CCB_MEMBER_ASSIGN("_nameLab", CCLabelTTF, m_nameLab)
    CCB_MEMBER_ASSIGN("_bg", CCNode, m_bg)
    CCB_MEMBER_ASSIGN("_careerLab", CCLabelTTF, m_careerLab)
    CCB_MEMBER_ASSIGN("_levelLab", CCLabelTTF, m_levelLab)
    CCB_MEMBER_ASSIGN("_requestInfo", CCLabelTTF, m_requestInfo)
    return false;
}

bool GangApplyCell::initWithData(const JoinRequest& request) {
    // The four labels are required, as they are used unchecked below; m_bg is optional.
    if (!m_nameLab || !m_careerLab || !m_levelLab || !m_requestInfo) return false;
    m_request = request;
    // Kept apart from the copied request as the key by which cellOfApplicant finds this row.
    m_playerId = request.playerId;
    m_nameLab->setString(request.name.c_str());
    m_careerLab->setString(careerName(request.byte1).c_str());
    m_levelLab->setString(std::to_string(request.value1).c_str());
    m_requestInfo->setString(request.text1.c_str());
    AddStroke(m_nameLab);
    AddStroke(m_requestInfo);
    ganglayout::showRowBackground(m_bg ? m_bg : this, m_background, false);
    return true;
}

void GangApplyCell::setSlected(bool selected) {
    if (selected == m_selected) return;
    m_selected = selected;
    ganglayout::showRowBackground(m_bg ? m_bg : this, m_background, selected);
}

// ---- MyGang_member ----

MyGang_member* MyGang_member::createFromLayout() {
    registerLayoutClass<MyGang_memberLoader>(kClassName);
    return MyGang_member::createFile(kClassName, ganglayout::kFolder);
}

bool MyGang_member::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    if (pTarget != this) return false;
    CCB_MEMBER_ASSIGN("pageLab", CCLabelTTF, m_pageLab)
    CCB_MEMBER_ASSIGN("quitLab", CCLabelTTF, m_quitLab)
    for (int i = 0; i < 4; ++i) CCB_MEMBER_ASSIGN(kMemberButtons[i], UDButton, m_buttons[i])
    return false;
}

void MyGang_member::onNodeLoaded(CCNode*, CCNodeLoader*) {
    for (int i = 0; i < 4; ++i) {
        if (!m_buttons[i]) continue;
        // buttonClicked tells the buttons apart by this tag alone.
        m_buttons[i]->setTag(i);
        m_buttons[i]->registerMenuHandler(this, menu_selector(MyGang_member::buttonClicked));
    }
    // Sets the caption before any list has arrived; refresh sets it again, because the hero's post
    // may have changed by then.
    showQuitText();
}

void MyGang_member::onEnter() {
    MyGangSegView::onEnter();
    // Listening starts before the first page is requested, so its answer cannot be missed.
    CCNotificationCenter::sharedNotificationCenter()->addObserver(
        this, callfuncO_selector(MyGang_member::listChanged), GangDataManager::kMemberListChange, nullptr);
    // The gang menu of a member appoints and kicks out through this page while it is shown.
    PlayerMenu::setGangMemberPage({[this](int32_t id) { setOfferByMemberId(id); },
                                   [this](int32_t id) { KickOutMember(id); }});
    requestMemberListByPage(1);
}

void MyGang_member::onExit() {
    CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    // An alert still waiting names this page as its delegate and would call it after it is gone.
    AlertView::Instance()->removeMsgsForDelegateOrTarget(this);
    // The hooks set in onEnter capture this page, so they have to be cleared when it leaves.
    PlayerMenu::setGangMemberPage({});
    MyGangSegView::onExit();
}

void MyGang_member::requestMemberListByPage(int page) {
    // On page 1 a step back would ask for page 0, which is dropped here. There is no upper check;
    // refresh disables the next button on the last page.
    if (page < 1) return;
    NetworkLogic::send_message(GameMessageFactory::construct_GET_GANG1_MEMBER_LIST_REQ(page));
}

bool MyGang_member::heroIsMaster() const {
    Hero* hero = Hero::Instance();
    // The post counts only together with a gang name, so a hero without a gang is not taken for a
    // master whatever the post says.
    return hero && !hero->getInfo()->getGangName().empty() && hero->getGangPost() == kMasterPost;
}

void MyGang_member::showQuitText() {
    if (m_quitLab) m_quitLab->setString(ganglayout::text(heroIsMaster() ? "dissolveGang" : "quitGang"));
}

void MyGang_member::listChanged(CCObject* object) {
    // The page number comes from the notification and not from the last request, so the label and
    // the next step follow the list that actually arrived.
    m_page = integerOf(object);
    m_pageCount = GangDataManager::Instance()->getMemberListTotalPage();
    refresh();
}

void MyGang_member::refresh() {
    // The table is built when the first list arrives and reused for later pages.
    if (!m_table) m_table = makeTable(this, this, ganglayout::kTableHeight, CCPoint(0, 60), this);
    if (m_table) m_table->reloadData();
    showPaging(m_pageLab, m_buttons[kPreviousTag], m_buttons[kNextTag], m_page, m_pageCount);
    showQuitText();
    Hero* hero = Hero::Instance();
    // Being in a gang is not enough for the apply button: a member with post 0 sees it disabled,
    // one with post 1 or more can press it.
    const bool ranked = hero && !hero->getInfo()->getGangName().empty() && hero->getGangPost() > 0;
    if (m_buttons[kApplyTag]) m_buttons[kApplyTag]->setEnabled(ranked, true, true);
}

CCSize MyGang_member::cellSizeForTable(CCTableView*) { return CCSize(ganglayout::kTableWidth, ganglayout::kRowHeight); }

unsigned int MyGang_member::numberOfCellsInTableView(CCTableView*) {
    // Counts the members held by the manager at this moment, one page of the gang and not the
    // whole of it.
    return static_cast<unsigned>(GangDataManager::Instance()->getGangMemberList().size());
}

CCTableViewCell* MyGang_member::tableCellAtIndex(CCTableView* table, unsigned int idx) {
    CCTableViewCell* cell = rowHolder(table);
    const auto& members = GangDataManager::Instance()->getGangMemberList();
    // The list may have become shorter since the table counted it; an empty holder is returned
    // then, not null.
    if (idx >= members.size()) return cell;
    if (GangMemberCell* row = GangMemberCell::createWithData(*members[idx])) {
        // Scrolling and reloading build new rows, so the highlight is restored from m_selectedId
        // and not from the old row.
        row->setSlected(members[idx]->memberId == m_selectedId);
        row->setTag(kCellTag);
        cell->addChild(row);
    }
    return cell;
}

GangMemberCell* MyGang_member::cellOfMember(int32_t memberId) const {
    return findRow<GangMemberCell>(m_table, [memberId](GangMemberCell* row) { return row->getMemberData().memberId == memberId; });
}

void MyGang_member::tableCellTouched(CCTableView*, CCTableViewCell* cell) {
    GangMemberCell* row = rowIn<GangMemberCell>(cell);
    if (!row) return;
    const int32_t id = row->getMemberData().memberId;
    // The selected row already has its menu, and the hero gets none for himself.
    if (id == m_selectedId || id == heroId()) return;
    // One menu at a time: the one still open (a touch on another row) closes with its selection.
    if (auto* open = dynamic_cast<PlayerMenu*>(getChildByTag(kMenuTag))) open->closeView();
    // Set only after the older menu was told to close, because memberMenuClosed resets this to -1
    // and would otherwise wipe out the new selection.
    m_selectedId = id;
    row->setSlected(true);
    // The gang member menu appoints and kicks out through this page's hooks.
    PlayerMenu* menu = PlayerMenu::createGangMenu(&row->getMemberData());
    // Without a menu there is no closed callback to come, so the highlight is taken back at once.
    if (!menu) {
        memberMenuClosed();
        return;
    }
    menu->setClosedCallback([this] { memberMenuClosed(); });
    menu->setAnchorPoint(CCPoint(0.5f, 0.5f));
    const CCSize size = getContentSize();
    menu->setPosition(CCPoint(size.width / 2, size.height / 2));
    addChild(menu, kMenuZ, kMenuTag);
}

// Called from the member menu through the hook set in onEnter. It acts only while the member is
// still selected and his row is on screen, since the dialog is filled from that row.
void MyGang_member::setOfferByMemberId(int32_t memberId) {
    if (memberId != m_selectedId) return;
    GangMemberCell* row = cellOfMember(memberId);
    if (!row) return;
    MyGang_offer* open = MyGang_offer::singleton;
    // A dialog closed this frame is still alive until the frame ends.
    if (open && open->getParent()) {
        // A dialog already on screen is refilled for the new member and no second one is stacked
        // on it.
        open->initWithData(row->getMemberData());
        return;
    }
    if (MyGang_offer* dialog = MyGang_offer::createWithData(row->getMemberData())) {
        const CCSize size = getContentSize();
        dialog->setPosition(CCPoint(size.width / 2, size.height / 2));
        addChild(dialog, kOfferZ);
    }
}

void MyGang_member::memberMenuClosed() {
    // The row is looked up while the id is still set. If it has scrolled away there is nothing to
    // repaint, and with the id at -1 it comes back unselected.
    if (GangMemberCell* row = cellOfMember(m_selectedId)) row->setSlected(false);
    m_selectedId = -1;
}

// Only asks for confirmation; the request itself is sent by alertViewCallback.
void MyGang_member::KickOutMember(int32_t memberId) {
    if (memberId != m_selectedId) return;
    GangMemberCell* row = cellOfMember(memberId);
    if (!row) return;
    AlertMsg msg;
    msg.text = formatWithParts(ganglayout::text("KickOutMemberStr"), {row->getMemberData().name});
    msg.delegate = this;
    msg.callbackKind = AlertMsg::kCallbackDelegate;
    msg.msgTag = kKickAlert;
    // The alert carries the id itself, because m_selectedId may have been reset to -1 by the time
    // the player confirms.
    msg.userData = memberId;
    AlertView::Instance()->show(msg);
}

void MyGang_member::buttonClicked(CCObject* sender) {
    auto* node = dynamic_cast<CCNode*>(sender);
    if (!node) return;
    switch (node->getTag()) {
        case kPreviousTag:
            requestMemberListByPage(m_page - 1);
            break;
        case kNextTag:
            requestMemberListByPage(m_page + 1);
            break;
        case kQuitTag: {
            const bool master = heroIsMaster();
            AlertMsg msg;
            msg.text = ganglayout::text(master ? "dissolveGangInfo" : "quitGangInfo");
            if (msg.text.empty()) return;
            msg.delegate = this;
            msg.callbackKind = AlertMsg::kCallbackDelegate;
            // The tag settles at the press which request the confirmation will send, so it matches
            // the text the player was shown.
            msg.msgTag = master ? kDissolveAlert : kQuitAlert;
            AlertView::Instance()->show(msg);
            break;
        }
        case kApplyTag:
            openApplyView();
            break;
        default:
            break;
    }
}

void MyGang_member::alertViewCallback(AlertMsg& msg, kAlertBtnType button) {
    // Every answer except the confirming button leaves things as they are.
    if (button != kAlertBtnSure) return;
    switch (msg.msgTag) {
        case kDissolveAlert:
            NetworkLogic::send_message(GameMessageFactory::construct_GANG1_BUTTON_REQ(kDissolve, heroId()));
            break;
        case kQuitAlert:
            NetworkLogic::send_message(GameMessageFactory::construct_GANG1_BUTTON_REQ(kQuit, heroId()));
            break;
        case kKickAlert:
            // The page may have changed meanwhile: only a member still listed is kicked.
            if (cellOfMember(msg.userData)) {
                NetworkLogic::send_message(GameMessageFactory::construct_GANG1_BUTTON_REQ(kKickOut, msg.userData));
            }
            break;
        default:
            break;
    }
}

void MyGang_member::openApplyView() {
    // The window counts as open while its singleton is set, so further presses do not open a
    // second one.
    if (MyGang_applyList::singleton) return;
    MyGang_applyList* window = MyGang_applyList::createFromLayout();
    if (window) UIHandle::Instance()->addChildAtCenter(window, 0, UIHandle::kChildNormal, 0);
}

// ---- MyGang_applyList ----

MyGang_applyList* MyGang_applyList::createFromLayout() {
    registerLayoutClass<MyGang_applyListLoader>(kClassName);
    return MyGang_applyList::createFile(kClassName, ganglayout::kFolder);
}

bool MyGang_applyList::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    if (pTarget != this) return false;
    CCB_MEMBER_ASSIGN("close", UDButton, m_close)
    CCB_MEMBER_ASSIGN("pageLab", CCLabelTTF, m_pageLab)
    CCB_MEMBER_ASSIGN("previousPageBtn", UDButton, m_buttons[kPreviousTag])
    CCB_MEMBER_ASSIGN("nextPageBtn", UDButton, m_buttons[kNextTag])
    return false;
}

void MyGang_applyList::onNodeLoaded(CCNode*, CCNodeLoader*) {
    if (m_close) m_close->registerMenuHandler(this, menu_selector(MyGang_applyList::closeClicked));
    for (int i = 0; i < 2; ++i) {
        if (!m_buttons[i]) continue;
        m_buttons[i]->setTag(i);
        m_buttons[i]->registerMenuHandler(this, menu_selector(MyGang_applyList::buttonClicked));
    }
}

void MyGang_applyList::onEnter() {
    CCSprite::onEnter();
    // The gang window is only hidden, not removed, so it is still there for onExit to show again.
    if (CCNode* gang = ganglayout::gangWindowShown()) gang->setVisible(false);
    CCNotificationCenter::sharedNotificationCenter()->addObserver(
        this, callfuncO_selector(MyGang_applyList::listChanged), GangDataManager::kApplyListChange, nullptr);
    requestApplyListByPage(1);
}

void MyGang_applyList::onExit() {
    if (CCNode* gang = ganglayout::gangWindowShown()) gang->setVisible(true);
    CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    CCSprite::onExit();
}

// Claims only touches that fall on the window itself.
bool MyGang_applyList::ccTouchBegan(CCTouch* pTouch, CCEvent*) { return isContainTouch(this, pTouch); }

void MyGang_applyList::requestApplyListByPage(int page) {
    if (page < 1) return;
    NetworkLogic::send_message(GameMessageFactory::construct_GET_GANG1_APPLY_LIST_REQ(page));
}

void MyGang_applyList::listChanged(CCObject* object) {
    // As on the member page, the number that arrives is taken over; an object without an integer
    // gives page 0, from which next leads to page 1.
    m_page = integerOf(object);
    m_pageCount = GangDataManager::Instance()->getApplyListTotalPage();
    refresh();
}

void MyGang_applyList::refresh() {
    if (!m_table) {
        m_table = makeTable(this, this, 380, CCPoint(36, 85), this);
        // The indicator belongs to the table and is created once along with it. With the table at
        // (36, 85) it stands at (851, 435); if it cannot be created, the list works without it.
        if (m_table && (m_indicator = ScrollIndicator::create(m_table))) {
            m_indicator->setPosition(m_table->getPosition() + CCPoint(815, 350));
            addChild(m_indicator);
        }
    }
    if (m_table) m_table->reloadData();
    showPaging(m_pageLab, m_buttons[kPreviousTag], m_buttons[kNextTag], m_page, m_pageCount);
}

void MyGang_applyList::buttonClicked(CCObject* sender) {
    auto* node = dynamic_cast<CCNode*>(sender);
    if (!node) return;
    // Only two buttons share this handler, so a tag other than previous means next. Steps below
    // page 1 are dropped by the request method.
    requestApplyListByPage(node->getTag() == kPreviousTag ? m_page - 1 : m_page + 1);
}

void MyGang_applyList::closeClicked(CCObject*) { removeFromParentAndCleanup(true); }

CCSize MyGang_applyList::cellSizeForTable(CCTableView*) {
    return CCSize(ganglayout::kTableWidth, ganglayout::kRowHeight);
}

unsigned int MyGang_applyList::numberOfCellsInTableView(CCTableView*) {
    return static_cast<unsigned>(GangDataManager::Instance()->getGangApplyList().size());
}

CCTableViewCell* MyGang_applyList::tableCellAtIndex(CCTableView* table, unsigned int idx) {
    CCTableViewCell* cell = rowHolder(table);
    const auto& requests = GangDataManager::Instance()->getGangApplyList();
    if (idx >= requests.size()) return cell;
    if (GangApplyCell* row = GangApplyCell::createWithData(*requests[idx])) {
        // A rebuilt row gets its highlight back from the stored id.
        row->setSlected(requests[idx]->playerId == m_selectedId);
        row->setTag(kCellTag);
        cell->addChild(row);
    }
    return cell;
}

// Searches the rows the table currently holds, so an applicant scrolled out of view gives null.
GangApplyCell* MyGang_applyList::cellOfApplicant(int32_t playerId) const {
    return findRow<GangApplyCell>(m_table, [playerId](GangApplyCell* row) { return row->getPlayerId() == playerId; });
}

void MyGang_applyList::tableCellTouched(CCTableView*, CCTableViewCell* cell) {
    GangApplyCell* row = rowIn<GangApplyCell>(cell);
    // Negative ids are refused because -1 stands for no selection, and a row already selected has
    // its menu open.
    if (!row || row->getPlayerId() < 0 || row->getPlayerId() == m_selectedId) return;
    m_selectedId = row->getPlayerId();
    row->setSlected(true);
    if (!openPopup(this, "applyMenus", this, (SEL_PopupChoice)(&MyGang_applyList::menuChosen),
                   callfunc_selector(MyGang_applyList::menuClosed))) {
        // No menu opened, so no closing call will follow; the selection made above is undone here.
        menuClosed();
    }
}

// Relies on the selection still being set when the choice arrives: after menuClosed the id is -1,
// which the touch handler never selects, and no applicant would be found.
void MyGang_applyList::menuChosen(int choice) {
    GangApplyCell* row = cellOfApplicant(m_selectedId);
    if (!row) return;
    const JoinRequest& request = row->getApplyInfo();
    switch (choice) {
        case kViewDetails:
            // The detail window asks for the player's data by the id this remembers.
            player_look_detail::show(request.playerId);
            break;
        case kFirstAnswer:
        // Both answers share one request, and the menu's choice number goes into it unchanged as
        // the button code, so the menu's numbering cannot be altered on its own.
        case kSecondAnswer:
            NetworkLogic::send_message(GameMessageFactory::construct_GANG1_BUTTON_REQ(
                static_cast<int8_t>(choice), request.playerId));
            break;
        case kPrivateChat:
            UICenter::Instance()->openMessage(request.playerId, request.name, request.byte1);
            break;
        default:
            break;
    }
}

// Also called directly when the menu could not be opened. The highlight has to be removed before
// the id is reset, since the id is what finds the row.
void MyGang_applyList::menuClosed() {
    if (GangApplyCell* row = cellOfApplicant(m_selectedId)) row->setSlected(false);
    m_selectedId = -1;
}
