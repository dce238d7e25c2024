/*
 * Runs the gang window's frame and its info page. The frame wires its buttons and swaps one page
 * at a time under the segment bar. The info page asks for the gang's details on entering; the
 * reply reaches the frame, which stores the post holders, keeps its own copy of the record and
 * passes that copy to the page on show. The info page fills its labels from it and remembers the
 * numbers its level-up check needs. Changes to the gang are only requested here, and the screen
 * follows the server's answer.
 */
#include "features/gangs/ui/MyGang.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "app/Global.h"
#include "app/GlobalUI.h"
#include "app/Strings.h"
#include "app/TextFormat.h"
#include "core/CCDirector.h"
#include "features/gangs/GangDataManager.h"
#include "features/gangs/ui/GangList.h"
#include "features/gangs/ui/MyGangActive.h"
#include "features/gangs/ui/MyGangBuild.h"
#include "features/gangs/ui/MyGangMember.h"
#include "features/gangs/ui/MyGangWelfare.h"
#include "gfx/CCLabelTTF.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "roles/Hero.h"
#include "ui/AlertView.h"
#include "ui/CommonRewardWin.h"
#include "ui/TextInputView.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDFormatText.h"
#include "ui/widgets/UDTabBar.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
const CCPoint kSegmentPosition(40, 488);
const CCPoint kPagePosition(440, 30);
// The order is shared with m_labels and with the texts built in reloadView: index i means the same
// label in all three, so they must change together.
const char* const kInfoLabels[6] = {"gangName", "masterNameLab", "gangLevelLab", "gangtotalLab", "gangBuildLab",
                                    "gangMoney"};
enum InfoLabel { kName, kMaster, kLevel, kMembers, kBuild, kMoney };

int32_t heroId() {
    Hero* hero = Hero::Instance();
    return hero ? hero->getId() : 0;
}
}  // namespace

// When the window sits inside a tab bar, the bar is the outer node and is returned in its place.
// Null means that no gang window exists.
CCNode* ganglayout::gangWindowShown() {
    CCNode* gang = MyGang::singleton;
    if (gang && dynamic_cast<UDTabBar*>(gang->getParent())) return gang->getParent();
    return gang;
}

// ---- MyGang ----

MyGang* MyGang::createFromLayout() {
    registerLayoutClass<MyGangLoader>(kClassName);
    return MyGang::createFile(kClassName, ganglayout::kFolder);
}

MyGang::~MyGang() = default;

bool MyGang::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    if (pTarget != this) return false;
    CCB_MEMBER_ASSIGN("close", UDButton, m_close)
    CCB_MEMBER_ASSIGN("_tipNode", CCNode, m_tipNode)
    CCB_MEMBER_ASSIGN("_joinGangBtn", UDButton, m_joinGangBtn)
    CCB_MEMBER_ASSIGN("_createGangBtn", UDButton, m_createGangBtn)
    return false;
}

// The bar is made before the first page is chosen. Page 0 is opened by calling the callback
// directly; for a hero without a gang that call does nothing and only the tip shows.
void MyGang::onNodeLoaded(CCNode*, CCNodeLoader*) {
    if (m_close) m_close->registerMenuHandler(this, menu_selector(MyGang::closeClicked));
    if (m_joinGangBtn) m_joinGangBtn->registerMenuHandler(this, menu_selector(MyGang::joinClicked));
    if (m_createGangBtn) m_createGangBtn->registerMenuHandler(this, menu_selector(MyGang::createClicked));
    m_segmentBar = ganglayout::makeSegmentBar("myGangSeg", this);
    if (m_segmentBar) {
        m_segmentBar->setPosition(kSegmentPosition);
        addChild(m_segmentBar);
    }
    segmentChoosedAtIndexCallback(m_segmentBar, 0);
    showTip();
}

// The post holders go with the window, so the next one has to wait for a new detail reply before
// ranks can be checked.
void MyGang::onExit() {
    GangDataManager::Instance()->removeAllData();
    CCSprite::onExit();
}

bool MyGang::ccTouchBegan(CCTouch* pTouch, CCEvent*) { return isContainTouch(this, pTouch); }

void MyGang::showTip() {
    const bool noGang = ganglayout::heroGangName().empty();
    if (m_tipNode) m_tipNode->setVisible(noGang);
    if (m_segmentBar) m_segmentBar->setVisible(!noGang);
}

// The post holders must be stored before the page reloads, because reloadView asks GangDataManager
// for the hero's rank. The page receives a pointer to m_gang, a member, not to the message's own
// record.
void MyGang::setGangInfo(const GangPojo& gang, const std::vector<int32_t>& postHolders) {
    GangDataManager::Instance()->setPostMemberId(postHolders);
    m_gang = gang;
    if (auto* page = dynamic_cast<MyGangSegView*>(m_page)) {
        page->reloadView(&m_gang);
    } else if (!m_page) {
        // No page is up, as when the hero had no gang while the window loaded. The page opened
        // here isn't filled from this record: its onEnter sends a new request, and that reply
        // fills it.
        openSegByIndex(0);
    }
    showTip();
}

// An index above 100 carries a page and a sub-page: 402 is page 4, sub-page 2. The bar is given
// the bare page, while the callback gets the full index so that the sub-page isn't lost. An index
// for the page already open changes nothing.
void MyGang::openSegByIndex(int index) {
    const int page = index > 100 ? index / 100 : index;
    if (page < 0 || page >= kPageCount || page == m_pageIndex) return;
    if (m_segmentBar && m_segmentBar->getSelectedIndex() != page) m_segmentBar->chooseSegmentAtIndex(page);
    segmentChoosedAtIndexCallback(m_segmentBar, index);
}

void MyGang::segmentChoosedAtIndexCallback(UDStackSegment*, int index) {
    if (ganglayout::heroGangName().empty()) return;
    const int page = index >= 101 ? index / 100 : index;
    // -1 stands for no sub-page, so a plain 4 gives -1 while 400 gives sub-page 0.
    const int subPage = index >= 101 ? index % 100 : -1;
    if (page < 0 || page >= kPageCount || page == m_pageIndex) return;
    // The new page is loaded before the old one is removed. If loading fails, the old page still
    // goes and m_page becomes null, which setGangInfo tests for.
    CCNode* shown = loadPage(page, subPage);
    if (m_page) m_page->removeFromParentAndCleanup(true);
    m_page = shown;
    m_pageIndex = page;
    if (!shown) return;
    // The page is pinned by the middle of its bottom edge, so kPagePosition holds whatever the
    // page's width.
    shown->ignoreAnchorPointForPosition(false);
    shown->setAnchorPoint(CCPoint(0.5f, 0));
    shown->setPosition(kPagePosition);
    addChild(shown);
}

CCNode* MyGang::loadPage(int page, int subPage) {
    switch (page) {
        case 0:
            return MyGang_info::createFromLayout();
        case 1:
            return MyGang_member::createFromLayout();
        case 2:
            return MyGang_welfare::createFromLayout();
        case 3:
            return MyGang_build::createFromLayout();
        case 4:
            if (MyGang_active* active = MyGang_active::createFromLayout()) {
                // Page 4 is the only one that takes a sub-page; for the others it is ignored.
                if (subPage >= 0) active->changeSeqFromOutSide(subPage);
                return active;
            }
            return nullptr;
        default:
            // The segment has kPageCount pages; any other index is no page at all.
            return nullptr;
    }
}

void MyGang::joinClicked(CCObject*) {
    auto* bar = dynamic_cast<UDTabBar*>(getParent());
    if (!bar) return;
    // The bar puts the list in this window's place.
    retain();
    bar->setTabAtIndexSelected(kGangListTab);
    release();
}

void MyGang::createClicked(CCObject*) { ganglayout::openCreateDialog(this); }

void MyGang::closeClicked(CCObject*) { UIHandle::Instance()->closeViews(); }

// ---- MyGang_info ----

MyGang_info* MyGang_info::createFromLayout() {
    registerLayoutClass<MyGang_infoLoader>(kClassName);
    return MyGang_info::createFile(kClassName, ganglayout::kFolder);
}

bool MyGang_info::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    if (pTarget != this) return false;
    for (int i = 0; i < 6; ++i) CCB_MEMBER_ASSIGN(kInfoLabels[i], CCLabelTTF, m_labels[i])
    CCB_MEMBER_ASSIGN("noticeBox", UDFormatText, m_noticeBox)
    CCB_MEMBER_ASSIGN("noticeBtn", UDButton, m_noticeBtn)
    CCB_MEMBER_ASSIGN("levelUpBtn", UDButton, m_levelUpBtn)
    CCB_MEMBER_ASSIGN("donationBtn", UDButton, m_donationBtn)
    return false;
}

// Until a gang record arrives the labels are blank, and the notice and level-up buttons are
// disabled because the hero's rank isn't known yet. Donating has no rank condition, so its button
// isn't disabled.
void MyGang_info::onNodeLoaded(CCNode*, CCNodeLoader*) {
    for (CCLabelTTF* label : m_labels) {
        if (label) label->setString("");
    }
    if (m_noticeBox) m_noticeBox->setText("", false, kNoticeFontSize);
    if (m_noticeBtn) {
        m_noticeBtn->registerMenuHandler(this, menu_selector(MyGang_info::noticeClicked));
        m_noticeBtn->setEnabled(false, true, true);
    }
    if (m_levelUpBtn) {
        m_levelUpBtn->registerMenuHandler(this, menu_selector(MyGang_info::levelUpClicked));
        m_levelUpBtn->setEnabled(false, true, true);
    }
    if (m_donationBtn) m_donationBtn->registerMenuHandler(this, menu_selector(MyGang_info::donationClicked));
}

void MyGang_info::onEnter() {
    MyGangSegView::onEnter();
    NetworkLogic::send_message(GameMessageFactory::construct_GET_GANG1_DETAIL_INFO_REQ(ganglayout::heroGangName()));
}

// A level-up question may still be open with this page as its delegate. It is withdrawn here so
// that a late answer can't call a page that has left.
void MyGang_info::onExit() {
    AlertView::Instance()->removeMsgsForDelegateOrTarget(this);
    MyGangSegView::onExit();
}

CCLabelTTF* MyGang_info::label(const char* member) const {
    for (int i = 0; i < 6; ++i) {
        if (std::strcmp(member, kInfoLabels[i]) == 0) return m_labels[i];
    }
    return nullptr;
}

// The record arrives untyped and the static_cast can't check it, so callers must pass a GangPojo,
// as setGangInfo does. The numbers are copied into members because the level-up question and its
// answer come later, without the record.
void MyGang_info::reloadView(void* record) {
    auto* gang = static_cast<GangPojo*>(record);
    if (!gang) return;
    m_gangId = gang->getId();
    m_level = gang->getValue1();
    m_prosper = gang->getProsperValue();
    m_prosperNeed = gang->getNextLevelNeedProsperValue();
    m_funds = gang->getGoldCoin();
    m_fundsNeed = gang->getNextLevelNeedGoldcoin();
    const std::string texts[6] = {gang->getName(),
                                  gang->getSecondName(),
                                  // The player menu fills the same format with a number.
                                  fillParts(ganglayout::text("levelFormat"), {std::to_string(m_level)}),
                                  ganglayout::fraction(gang->getMemberNum(), gang->getMaxMemberNum()),
                                  ganglayout::fraction(m_prosper, m_prosperNeed),
                                  ganglayout::fraction(m_funds, m_fundsNeed)};
    for (int i = 0; i < 6; ++i) {
        if (m_labels[i]) m_labels[i]->setString(texts[i].c_str());
    }
    setNotice(gang->getSecondGangText());
    if (MyGang::singleton) {
        // The rank comes from the post holders set just before this reload, not from the gang
        // record.
        const bool elder = GangDataManager::Instance()->moreThanElder(GangDataManager::kHeroId);
        if (m_noticeBtn) m_noticeBtn->setEnabled(elder, true, true);
        if (m_levelUpBtn) m_levelUpBtn->setEnabled(elder, true, true);
    }
}

// The text is kept besides being shown: it prefills the input dialog and lets noticeInputFinished
// recognise an unchanged notice.
void MyGang_info::setNotice(const std::string& text) {
    m_notice = text;
    if (m_noticeBox) m_noticeBox->setText(text, false, kNoticeFontSize);
}

void MyGang_info::noticeClicked(CCObject*) {
    TextInputView* input = TextInputView::createFromLayout();
    if (!input) return;
    input->setMaxLenght(kNoticeLimit);
    input->setTitle(Strings::shared()->strForKey("gangNote"));
    input->setText(m_notice);
    input->setTextInputCallFunc(this, textinput_selector(MyGang_info::noticeInputFinished));
    UIHandle::Instance()->addChildAtCenter(input, 0, UIHandle::kChildNormal, 0);
}

// Empty or unchanged text ends quietly without a message. A valid text is sent but not shown yet;
// m_notice changes when the server's reply calls setNotice.
void MyGang_info::noticeInputFinished(const std::string& text, int32_t) {
    if (text.empty() || text == m_notice) return;
    if (Global::validateChineseName(text.c_str(), kNoticeLimit, false)) {
        NetworkLogic::send_message(GameMessageFactory::construct_GANG1_INTO_MODIFY_REQ(text));
    } else {
        AlertView::Instance()->show(Strings::shared()->strForKey("gangNoteTooLong"));
    }
}

// Only asks the question, naming the next level and both costs. Whether the gang can pay is
// checked in alertViewCallback, once the hero confirms; the tag lets that method recognise this
// alert.
void MyGang_info::levelUpClicked(CCObject*) {
    AlertMsg msg;
    msg.text = formatWithParts(ganglayout::text("levelUpInfo"),
                               {std::to_string(m_level + 1), std::to_string(m_prosperNeed), std::to_string(m_fundsNeed)});
    msg.hasCancel = true;
    msg.delegate = this;
    msg.callbackKind = AlertMsg::kCallbackDelegate;
    msg.msgTag = kLevelUpAlertTag;
    AlertView::Instance()->show(msg);
}

void MyGang_info::alertViewCallback(AlertMsg& msg, kAlertBtnType button) {
    if (button != kAlertBtnSure || msg.msgTag != kLevelUpAlertTag) return;
    const std::string next = std::to_string(m_level + 1);
    // Prosperity is tested before funds, so a gang short of both is told about prosperity only.
    // With 320 of 500 at level 3 the parts are 4, 180 and 320. Having exactly the needed amount
    // passes.
    if (m_prosper < m_prosperNeed) {
        AlertView::Instance()->show(formatWithParts(ganglayout::text("buildLessInfo"),
                                                    {next, std::to_string(m_prosperNeed - m_prosper), std::to_string(m_prosper)})
                                        .c_str());
    } else if (m_funds < m_fundsNeed) {
        AlertView::Instance()->show(formatWithParts(ganglayout::text("moneyLessInfo"),
                                                    {next, std::to_string(m_fundsNeed - m_funds), std::to_string(m_funds)})
                                        .c_str());
    } else {
        NetworkLogic::send_message(GameMessageFactory::construct_GANG1_BUTTON_REQ(kLevelUpOperation, heroId()));
    }
}

void MyGang_info::donationClicked(CCObject*) {
    InputView* input = InputView::createWithData(Strings::shared()->strForKey("playerShopText", "donation"),
                                                 kEditBoxInputModeNumeric, 12, "", "");
    if (!input) return;
    input->setId(kDonationTag);
    input->setDelegate(this);
    const CCSize size = getContentSize();
    input->setPosition(CCPoint(size.width / 2, size.height / 2 + 20));
    addChild(input);
    // addChild took its own reference, so this release leaves the page as the dialog's owner.
    input->release();
}

// Returns 0 for anything that isn't a usable amount: blank text, no leading number, zero, a
// negative or too large a value. " 250 " gives 250, "3000000000" gives 0, and "12abc" gives 12
// because parsing stops at the first character that isn't a digit.
int32_t MyGang_info::donationAmount(const std::string& text) {
    const std::string trimmed = TextInputView::trimmed(text);
    if (trimmed.empty()) return 0;
    // strtoll sets errno on overflow but doesn't clear it on success, so a leftover ERANGE would
    // make a good number look too large.
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(trimmed.c_str(), &end, 10);
    // The amount travels as an int32: more than that holds is no amount at all.
    if (end == trimmed.c_str() || errno == ERANGE || value <= 0 || value > INT32_MAX) return 0;
    return static_cast<int32_t>(value);
}

// The id ties the result to the donation dialog. A cancelled dialog or an amount of 0 sends
// nothing and shows no alert.
void MyGang_info::inputViewResultCallBack(CCObject* object) {
    auto* result = dynamic_cast<InputViewResult*>(object);
    if (!result || result->id != kDonationTag || !result->confirmed) return;
    if (const int32_t amount = donationAmount(result->text); amount > 0) {
        NetworkLogic::send_message(GameMessageFactory::construct_GANG1_DONATION_REQ(amount));
    }
}
