/*
 * Runs the daily page of the welfare hub, which has three parts: a horizontal table of login
 * reward cards, the VIP gift, and the offline experience that can be claimed by the hour. onEnter
 * builds the three parts from what the managers hold and then subscribes to the activity
 * notifications; onExit undoes the subscription. Taps only send requests. The answers come back as
 * notifications for the login cards, and through vipGiftGetted and expDataReceived for the other
 * two parts, and the views are then redrawn from the managers' data. A card keeps its activity id
 * and its table index, and cardForId finds it again by either one.
 */
#include "features/activities/welfare/WelfareDaily.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "app/GlobalUI.h"
#include "core/CCDirector.h"
#include "core/CCNotificationCenter.h"
#include "core/CCNumbers.h"
#include "core/ccMacros.h"
#include "features/activities/ActiveMgr.h"
#include "features/activities/VIPManager.h"
#include "features/activities/WelfareManager.h"
#include "features/activities/welfare/WelfareCells.h"
#include "net/GameMessageFactory.h"
#include "gfx/CCSpriteFrameCache.h"
#include "net/NetworkLogic.h"
#include "net/messages/MailWelfareMessages.h"
#include "ui/TagParser.h"
#include "ui/UICenter.h"
#include "ui/UIHandle.h"
#include "ui/WaitingLayer.h"
#include "ui/widgets/ButtonSounds.h"
#include "ui/widgets/ClientTradeItemCell.h"
#include "ui/widgets/TagNode.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDSelectBox.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
using welfare::intOf;
constexpr int32_t kType = ActiveMgr::kLoginRewardType;
constexpr float kWaitSeconds = 30;
constexpr float kCardWidth = WelfareDailyItem::kWidth;
// Equal to the width of the table's view, so one arrow tap moves the cards by a full view.
constexpr int kPage = 420;
constexpr int kVipWindowType = 25;
constexpr int kOpenSound = 18;
constexpr int kVipCaptionTag = 1;
const CCSize kTableSize(420, 212);
const CCPoint kTablePosition(297, 335);
const ccColor3B kBlack{0, 0, 0};
constexpr const char* kFrame = "jineng_iconbox_01.png";
constexpr const char* kSelectedFrame = "jineng_iconbox_01_selected.png";

// A frame that is not in the cache leaves the sprite with the picture it has.
void setFrame(CCSprite* sprite, const char* name) {
    if (!sprite) return;
    if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name)) {
        sprite->setDisplayFrame(frame);
    }
}


int8_t vipLevel() { return static_cast<int8_t>(VIPManager::Instance()->getCurVipLevel()); }
}  // namespace

// One login card.

WelfareDailyItem* WelfareDailyItem::create(const ActiveResData* data, int8_t state, WelfareDaily* page) {
    // The node is handed to the autorelease pool only after its setup succeeds; a failed one is
    // deleted here. The caller gets an autoreleased node and has to add or retain it to keep it.
    auto* item = new WelfareDailyItem();
    if (item->initWithData(data, state, page)) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

// The order matters: the badge and the award icon are placed on m_bg, and applyState works on
// m_button and m_caption, so these must exist before the last four calls. Missing data makes the
// whole setup fail.
bool WelfareDailyItem::initWithData(const ActiveResData* data, int8_t state, WelfareDaily* page) {
    if (!CCNode::init() || !data) return false;
    m_page = page;
    setContentSize(CCSize(kWidth, kHeight));
    setActiveId(data->getActiveId());
    CCLOG("%s activeId %d", "init", m_activeId);
    m_bg = CCSprite::createWithSpriteFrameName(kFrame);
    // A blank sprite replaces a missing frame, because later code uses m_bg without a null check.
    if (!m_bg) m_bg = CCSprite::create();
    m_bg->setPosition(CCPoint(70, 117));
    addChild(m_bg);
    if (CCSprite* inner = CCSprite::createWithSpriteFrameName("jineng_iconbox_neikuang.png")) {
        inner->setPosition(CCPoint(m_bg->getContentSize().width / 2, m_bg->getContentSize().height / 2));
        m_bg->addChild(inner);
    }
    m_button = UDButton::createWithSpriteFrameName("button_short_red.png");
    // As with the background, an empty button keeps m_button non-null for applyState.
    if (!m_button) m_button = UDButton::create();
    m_button->setPosition(CCPoint(70, 26));
    m_button->registerCallFunc(this, callfunc_selector(WelfareDailyItem::getAwardCallBack));
    if ((m_caption = welfare::fontLabel(welfare::text("get"), "font/font_button.fnt"))) {
        m_caption->setPosition(CCPoint(m_button->getContentSize().width / 2, m_button->getContentSize().height * 0.48f));
        m_button->addChild(m_caption);
    }
    addChild(m_button);
    buildTitle(data);
    setVipFlag(data->getVipLevel(), data->getTimes());
    applyState(state);
    updateItem(data);
    return true;
}

// Runs again whenever the card is given new data, so the old title is taken off first. The
// activity's name is filled into the table text before the tags are parsed, so tags within the
// name would be parsed too.
void WelfareDailyItem::buildTitle(const ActiveResData* data) {
    if (m_title) m_title->removeFromParentAndCleanup(true);
    TagParser parser;
    const std::string title = welfare::fillFormat(welfare::text("welfareDailyLoginTitle"), {data->getName()});
    if ((m_title = parser.makeTag(100, title, true, 0, 3, "Arial", "ffffff"))) {
        m_title->setAnchorPoint(CCPoint(0.5f, 0.5f));
        m_title->setPosition(CCPoint(70, 196));
        if (auto* tag = dynamic_cast<TagNode*>(m_title)) tag->setTextStroke(kBlack, kBlack);
        addChild(m_title);
    }
}

// Both disabled states look alike except for the caption, which tells an award not yet earned from
// one already taken. A state outside the three leaves the button and its caption as they were.
void WelfareDailyItem::applyState(int8_t state) {
    switch (state) {
        case ActiveMgr::kStateNotEarned:
            m_button->setEnabled(false, false, true);
            welfare::setLabelText(m_caption, welfare::text("get"));
            break;
        case ActiveMgr::kStateClaimable:
            m_button->setEnabled(true, false, true);
            welfare::setLabelText(m_caption, welfare::text("get"));
            break;
        case ActiveMgr::kStateClaimed:
            m_button->setEnabled(false, false, true);
            welfare::setLabelText(m_caption, welfare::text("gained"));
            break;
        default:
            break;
    }
}

// Chooses the badge by times: 1 and 2 each have a picture, and any other value means no badge.
// With times 2 and level 3, for example, the second picture is shown with the number 3 on it.
void WelfareDailyItem::setVipFlag(int level, int times) {
    const char* picture = times == 1 ? "text_meirilingqu_shuangbei.png" : times == 2 ? "text_meirilingqu_sanbei.png" : nullptr;
    if (picture && level >= 0) {
        // The badge is created the first time it is needed and then kept, since a card is reused
        // for other activities as the table scrolls.
        if (!m_badge && (m_badge = CCSprite::createWithSpriteFrameName(picture))) {
            m_badge->setAnchorPoint(CCPoint(0.5f, 0));
            m_badge->setPosition(CCPoint(m_bg->getContentSize().width / 2, 5));
            m_bg->addChild(m_badge);
        }
        if (m_badge) {
            // A kept badge may still show the picture of the previous activity, so the frame is
            // set each time.
            setFrame(m_badge, picture);
            if (m_badgeNumber) m_badgeNumber->removeFromParentAndCleanup(true);
            if ((m_badgeNumber = welfare::charMapLabel(std::to_string(level), "font/num_charmap_green.png", 19, 24))) {
                m_badgeNumber->setAnchorPoint(CCPoint(0.5f, 0.5f));
                m_badgeNumber->setPosition(CCPoint(m_badge->getContentSize().width / 2, m_badge->getContentSize().height / 2));
                m_badge->addChild(m_badgeNumber);
            }
        }
    }
    // Hides the badge left from an earlier activity when the present one has none.
    if (m_badge) m_badge->setVisible(picture != nullptr);
}

// Only the background frame marks the selected card; the page itself keeps the selected index.
void WelfareDailyItem::setCurLoginDay(bool on) { setFrame(m_bg, on ? kSelectedFrame : kFrame); }

void WelfareDailyItem::updateItem(const ActiveResData* data) {
    if (m_item) m_item->removeFromParentAndCleanup(true);
    // Cleared at once, because the two early returns below would otherwise leave a pointer to a
    // removed node, and the next call would try to remove it again.
    m_item = nullptr;
    if (!data) return;
    // Awards are fetched only when a card needs them. The icon stays empty until the answer
    // reaches onRecvActData, which calls updateSelf and so comes back here with the list filled.
    if (data->getFirstAwards().empty()) {
        NetworkLogic::send_message(GameMessageFactory::construct_GET_ACTIVE_AWARD_DATA_REQ(data->getActiveId()));
        return;
    }
    // The card has room for one icon, so just the first award is shown.
    if ((m_item = ClientTradeItemCell::create(0, data->getFirstAwards().front().get(), true, false))) {
        m_item->setDelegate(this);
        // The icon does not keep the touch to itself, so nodes beneath it, such as the scrolling
        // table, can receive it as well.
        m_item->setSwallowTouch(false);
        m_item->setZoomWhenTouch(true);
        m_item->setHightlightWhenTouch(false);
        m_item->setPosition(CCPoint(m_bg->getContentSize().width / 2, m_bg->getContentSize().height / 2));
        m_bg->addChild(m_item);
    }
}

// Turns an existing card into the card of another activity, or refreshes it for the same one. The
// id has to change along with the looks, since the button claims whatever m_activeId holds. The
// index and the selected frame are not touched here; tableCellAtIndex sets them.
void WelfareDailyItem::updateSelf(const ActiveResData* data, int8_t state) {
    if (!data) return;
    setActiveId(data->getActiveId());
    CCLOG("%s activeId %d", "updateSelf", m_activeId);
    applyState(state);
    buildTitle(data);
    setVipFlag(data->getVipLevel(), data->getTimes());
    updateItem(data);
}

void WelfareDailyItem::getAwardCallBack() {
    // Sending the request does not change the card. The button and its caption follow once a
    // notification reports the new state.
    NetworkLogic::send_message(GameMessageFactory::construct_GAIN_ACTIVE_AWARD_REQ(m_activeId, ""));
}

// Opens the tip of the first award, if the awards have arrived, and moves the selection to this
// card in either case.
void WelfareDailyItem::cellTouchedForTimes(UDPageCell* cell, int) {
    if (!m_page) return;
    if (const ActiveResData* data = ActiveMgr::Instance()->getActiveDataForId(m_activeId); data && !data->getFirstAwards().empty()) {
        welfare::openAwardTip(m_page, cell, data->getFirstAwards().front().get(), 0);
    }
    CCLOG("CurSelectCellIdx = %d", m_page->getCurSelectCellIdx());
    // The lookup by index uses negative ids: for selected index 3 it passes -4, and cardForId
    // turns that back into 3. This must run before the index is overwritten. A selected card that
    // has scrolled out of view is not found and needs no change, as its frame is set again when
    // its cell is next built.
    if (WelfareDailyItem* old = m_page->cardForId(-1 - m_page->getCurSelectCellIdx())) old->setCurLoginDay(false);
    CCLOG("index = %d", m_index);
    m_page->setCurSelectCellIdx(m_index);
    setCurLoginDay(true);
}

// The page.

WelfareDaily* WelfareDaily::createCCBNode() {
    // The loader has to be registered before the file is read, because the reader needs it to
    // create this class from its name in the layout.
    registerLayoutClass<WelfareDailyLoader>(kClassName);
    return createFile(kClassName, kFolder);
}

// Picks the card to select and the scroll position that shows it. The last claimable card wins;
// without one, the card before the first unearned one is selected. If neither exists, selected
// keeps its value and the table starts at 0.
float WelfareDaily::startOffset(int count, const int8_t* states, int& selected) {
    if (count <= 0 || !states) return 0;
    for (int i = count - 1; i >= 0; --i) {
        if (states[i] != ActiveMgr::kStateClaimable) continue;
        CCLOG("%s %d", "calculateTableOffset", i);
        selected = i;
        // The card before the claimable one goes to the left edge: for i = 4 the offset is three
        // card widths, so card 3 comes first and card 4 second. Cards 0 and 1 are in view without
        // scrolling.
        return i >= 2 ? -kCardWidth * static_cast<float>(i - 1) : 0;
    }
    for (int i = 0; i < count; ++i) {
        if (states[i] != ActiveMgr::kStateNotEarned) continue;
        CCLOG("%s %d", "calculateTableOffset", i);
        // Here the selected card itself lands on the left edge: with the first unearned card at 5,
        // card 4 is selected and the offset is four card widths.
        selected = i > 1 ? i - 1 : 0;
        return i >= 2 ? -kCardWidth * static_cast<float>(i - 1) : 0;
    }
    return 0;
}

// Rounds a scroll offset of zero or less to the nearest card edge. With a card width of 100, -130
// has r = 30 and becomes -100, while -170 has r = 70 and becomes -200. An exact half is settled by
// the direction: -150 becomes -100 going right and -200 going left, so the full view added
// afterwards never carries the table further than that view.
int WelfareDaily::snapOffset(int offset, bool right) {
    const int card = static_cast<int>(kCardWidth);
    const int r = std::abs(offset % card);
    const int limit = right ? card / 2 : card / 2 - 1;
    return offset + (r <= limit ? r : r - card);
}

// Links the named nodes of the layout to the members. A name that is not listed returns false, and
// the code using these members checks them for null.
bool WelfareDaily::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("_box1", UDSelectBox, _box1)
    CCB_MEMBER_ASSIGN("_box2", UDSelectBox, _box2)
    CCB_MEMBER_ASSIGN("_box3", UDSelectBox, _box3)
    CCB_MEMBER_ASSIGN("_inputBtn", UDButton, _inputBtn)
    CCB_MEMBER_ASSIGN("_vipRewardBtn", UDButton, _vipRewardBtn)
    CCB_MEMBER_ASSIGN("_offlineExpBtn", UDButton, _offlineExpBtn)
    CCB_MEMBER_ASSIGN("_leftArrow", UDButton, _leftArrow)
    CCB_MEMBER_ASSIGN("_rightArrow", UDButton, _rightArrow)
    CCB_MEMBER_ASSIGN("_getExpDes", CCNode, _getExpDes)
    CCB_MEMBER_ASSIGN("_Exp", CCNode, _Exp)
    CCB_MEMBER_ASSIGN("_expHours", CCNode, _expHours)
    CCB_MEMBER_ASSIGN("_inputLabel", CCNode, _inputLabel)
    return false;
}

void WelfareDaily::onNodeLoaded(CCNode*, CCNodeLoader*) {
    // The three boxes share one handler, which tells them apart by their tags.
    for (UDSelectBox* box : {_box1, _box2, _box3}) {
        if (box) box->registerMenuHandler(this, menu_selector(WelfareDaily::selectBoxCallBack));
    }
    if (_inputBtn) _inputBtn->registerCallFunc(this, callfunc_selector(WelfareDaily::inputBtnClicked));
    if (_vipRewardBtn) _vipRewardBtn->registerCallFunc(this, callfunc_selector(WelfareDaily::vipBtnClicked));
    if (_offlineExpBtn) _offlineExpBtn->registerCallFunc(this, callfunc_selector(WelfareDaily::offlineBtnClicked));
    if (_leftArrow) _leftArrow->registerCallFunc(this, callfunc_selector(WelfareDaily::leftArrowClicked));
    if (_rightArrow) _rightArrow->registerCallFunc(this, callfunc_selector(WelfareDaily::rightArrowClicked));
}

void WelfareDaily::onEnter() {
    ccbClass::onEnter();
    openedView = this;
    buildVip();
    buildOfflineExp();
    buildLoginRewards();
    // Observers are added on every entry and all removed in onExit, so entering again does not
    // register them twice.
    CCNotificationCenter* centre = CCNotificationCenter::sharedNotificationCenter();
    centre->addObserver(this, callfuncO_selector(WelfareDaily::onRecvActTypeData), ActiveMgr::kRecvActTypeData, nullptr);
    centre->addObserver(this, callfuncO_selector(WelfareDaily::onRecvActData), ActiveMgr::kRecvActData, nullptr);
    centre->addObserver(this, callfuncO_selector(WelfareDaily::onActStateChg), ActiveMgr::kActStateChg, nullptr);
    centre->addObserver(this, callfuncO_selector(WelfareDaily::onAwardGained), ActiveMgr::kAwardGained, nullptr);
}

void WelfareDaily::onExit() {
    // Cleared only if it still points here, so that a page opened in the meantime keeps its entry.
    if (openedView == this) openedView = nullptr;
    // The offline experience request may still be unanswered, and its waiting layer must not stay
    // on screen after the page has gone.
    if (WaitingLayer* waiting = WaitingLayer::existing()) waiting->hide();
    // The notification centre does not retain its observers, so a page left registered could be
    // called after its destruction.
    CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    ccbClass::onExit();
}

// VIP gift.

void WelfareDaily::buildVip() {
    if (m_vipGrid) return;  // built once; entering again keeps it
    // May be null without harm, since setLabelText ignores a node that is not a label.
    CCNode* caption = _vipRewardBtn ? _vipRewardBtn->getChildByTag(kVipCaptionTag) : nullptr;
    const int8_t level = vipLevel();
    // Without a VIP level there is no gift to list: a description takes the place of the grid, and
    // the button, captioned accordingly, leads to the VIP window instead.
    if (level <= 0) {
        TagParser parser;
        if (TagNode* text = parser.makeTag(270, welfare::text("welfareDailyVipDes"), false, 0, 3, "Arial", "ffffff")) {
            text->setTextStroke(kBlack, kBlack);
            text->setAnchorPoint(CCPoint(0, 1));
            text->setHeightLimit(150);
            text->setPosition(CCPoint(580, 435));
            addChild(text);
        }
        welfare::setLabelText(caption, welfare::text("becomeVip"));
        return;
    }
    welfare::setLabelText(caption, welfare::text("getVipGift"));
    if ((m_vipGrid = UDPageViewGrid::create(2, 2, this, -1, 8, 10))) {
        m_vipGrid->ignoreAnchorPointForPosition(false);
        m_vipGrid->setAnchorPoint(CCPoint(0.5f, 0.5f));
        m_vipGrid->setPosition(CCPoint(714, 340));
        m_vipGrid->setTouchEnabled(false);
        addChild(m_vipGrid);
    }
    // Fills the new grid and sets the button, the same way as after a claim.
    vipGiftGetted();
}

// Brings the button and the grid in line with the gift's state. The button works only while the
// gift is claimable, and the reload makes gridCellAtIndex run again, which adds the "got" mark
// once the gift has been claimed.
void WelfareDaily::vipGiftGetted() {
    const Welfare* gift = WelfareManager::Instance()->getVipWelfare(vipLevel());
    if (!gift) return;
    if (_vipRewardBtn) _vipRewardBtn->setEnabled(gift->getState() == WelfareManager::kClaimable, false, true);
    if (m_vipGrid) {
        m_vipGrid->reloadData();
        m_vipGrid->setTouchEnabled(false);  // a reload turns it back on
    }
}

void WelfareDaily::vipBtnClicked() {
    const int8_t level = vipLevel();
    if (level > 0) {
        if (const Welfare* gift = WelfareManager::Instance()->getVipWelfare(level)) {
            NetworkLogic::send_message(GameMessageFactory::construct_GET_WELFARE_AWARD_REQ(gift->name));
        }
        // Returns even when no gift was found, so a hero with a VIP level is not sent to the VIP
        // window from here.
        return;
    }
    ButtonSounds::playEffect(kOpenSound);
    UICenter::Instance()->openWindows(kVipWindowType, 0);
}

int WelfareDaily::numberOfCellsInPageView(UDPageViewGrid*) {
    const Welfare* gift = VIPManager::Instance()->getCurLevelVipWelfare();
    return gift ? static_cast<int>(gift->itemIds.size()) : 0;
}

UDPageCell* WelfareDaily::gridCellAtIndex(UDPageViewGrid*, int index) {
    const Welfare* gift = VIPManager::Instance()->getCurLevelVipWelfare();
    if (!gift || index < 0 || index >= static_cast<int>(gift->itemIds.size())) return nullptr;
    const size_t i = static_cast<size_t>(index);
    // The ids decide how many cells there are; an id without a matching count is shown with 0.
    UDPageCell* cell = welfare::articleCell(gift->itemIds[i], i < gift->itemCounts.size() ? gift->itemCounts[i] : 0);
    if (cell && gift->getState() == WelfareManager::kClaimed) {
        if (CCSprite* got = CCSprite::createWithSpriteFrameName("gift_got.png")) {
            got->setPosition(CCPoint(cell->getContentSize().width / 2, cell->getContentSize().height / 2));
            cell->addChild(got, 2);
        }
    }
    return cell;
}

void WelfareDaily::pageCellTouchedForTimes(UDPageViewGrid*, UDPageCell* cell, int) {
    const Welfare* gift = VIPManager::Instance()->getCurLevelVipWelfare();
    // The grid's cells follow the order of itemIds, so the cell's index is checked against the
    // present gift before it is used to read the id.
    if (!cell || !gift || cell->getIndex() < 0 || cell->getIndex() >= static_cast<int>(gift->itemIds.size())) return;
    welfare::openArticleTip(this, cell, gift->itemIds[static_cast<size_t>(cell->getIndex())], 0);
}

// Offline experience.

void WelfareDaily::buildOfflineExp() {
    // m_exp is filled by the server's answer, so the request goes out again on each entry until an
    // answer has come.
    if (m_exp) return;
    for (CCNode* label : {_getExpDes, _Exp, _expHours, _inputLabel}) {
        if (label) AddStroke(label);
    }
    if (_box1) _box1->setSelected(true);
    if (_box2) _box2->setSelected(false);
    if (_box3) _box3->setSelected(false);
    NetworkLogic::send_message(GameMessageFactory::construct_GET_AMASS_EXP_REQ());
    // The layer is hidden by expDataReceived or, if the page closes first, by onExit.
    WaitingLayer::instance()->show(welfare::text("wait"), kWaitSeconds);
}

// The offered hours are the upper limit for the keypad, and the choice starts at that maximum.
void WelfareDaily::expDataReceived(const AmassExpData& data, int32_t hours) {
    if (WaitingLayer* waiting = WaitingLayer::existing()) waiting->hide();
    m_exp = data;
    m_offeredHours = hours;
    m_chosenHours = hours;
    redraw();
}

// Rewrites all the labels from m_exp, m_way and m_chosenHours, so each change to one of them ends
// with a call to this. Before the data has arrived it does nothing.
void WelfareDaily::redraw() {
    if (!m_exp) return;
    welfare::setLabelText(_expHours, welfare::fillFormat(welfare::text("expHours"), {std::to_string(m_offeredHours)}));
    welfare::setLabelText(_inputLabel, std::to_string(m_chosenHours));
    int64_t perHour = 0;
    switch (m_way) {
        case kFree:
            welfare::setLabelText(_getExpDes, welfare::text("getFree"));
            perHour = m_exp->value1;
            break;
        case kSilver:
            // value4 is the price of one hour. At 50 for each of 8 hours, the text gets 400 and
            // then 50. The price is widened to 64 bits before the multiplication so that the
            // product cannot overflow 32 bits. The gold case does the same with value5.
            welfare::setLabelText(_getExpDes, welfare::fillFormat(welfare::text("getBySilver"),
                                                                   {std::to_string(int64_t{m_exp->value4} * m_chosenHours),
                                                                    std::to_string(m_exp->value4)}));
            perHour = m_exp->value2;
            break;
        case kGold:
            welfare::setLabelText(_getExpDes, welfare::fillFormat(welfare::text("getByGlod"),
                                                                   {std::to_string(int64_t{m_exp->value5} * m_chosenHours),
                                                                    std::to_string(m_exp->value5)}));
            perHour = m_exp->value3;
            break;
        default:
            break;
    }
    // The experience follows the chosen hours: 1000 an hour for 8 hours shows 8000. A way outside
    // the three cases shows 0.
    welfare::setLabelText(_Exp, std::to_string(perHour * m_chosenHours));
}

void WelfareDaily::selectBoxCallBack(CCObject* sender) {
    auto* box = dynamic_cast<UDSelectBox*>(sender);
    if (!box) return;
    // The box tags 11, 12 and 13 become the ways 1, 2 and 3.
    m_way = static_cast<int16_t>(box->getTag() - 10);
    box->setSelected(true);
    redraw();
    for (UDSelectBox* other : {_box1, _box2, _box3}) {
        // The boxes act as a radio group: choosing one clears the other two.
        if (other && other != box && other->getTag() >= 11 && other->getTag() <= 13) other->setSelected(false);
    }
}

void WelfareDaily::inputBtnClicked() {
    CCLOG("%s", "inputBtnClicked");
    if (UIHandle::Instance()->getChildByTag(kKeypadTag)) return;
    NumberInputView* keypad = NumberInputView::createFromLayout();
    if (!keypad) return;
    // The keypad is bounded by the offered hours, not by the present choice, so a smaller choice
    // can be raised again.
    keypad->setInputLimit(m_offeredHours, 0);
    keypad->setDefaultValue(m_offeredHours);
    keypad->setTarget(this, numberinput_selector(WelfareDaily::keyboardCallback));
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    // The screen centre is a world position, while the keypad becomes a child of this page, so the
    // point is converted to the page's own space.
    keypad->setPosition(convertToNodeSpace(CCPoint(win.width / 2, win.height / 2)));
    addChild(keypad, 10);
}

void WelfareDaily::keyboardCallback(_sKeyBoardData*, int64_t value) {
    // With 8 hours offered, 0 and 9 are ignored and 5 is taken; the present choice is ignored too,
    // as nothing would change. The upper bound also ensures that the 64-bit value fits the cast
    // below.
    if (value <= 0 || value == m_chosenHours || value > m_offeredHours) return;
    m_chosenHours = static_cast<int32_t>(value);
    redraw();
}

void WelfareDaily::offlineBtnClicked() {
    // Zero hours means that no data has come or nothing was offered, so there is nothing to claim.
    if (m_chosenHours == 0) return;
    NetworkLogic::send_message(
        GameMessageFactory::construct_OPERATE_GET_AMASS_EXP_REQ(static_cast<int8_t>(m_way - 1), m_chosenHours));
}

// Login rewards.

void WelfareDaily::buildLoginRewards() {
    if (m_table) return;
    for (UDButton* arrow : {_leftArrow, _rightArrow}) {
        if (!arrow) continue;
        arrow->setZoomWhenTouch(false);
        arrow->setHightlightWhenTouch(true);
    }
    // The table is built at once from whatever the manager already holds; when the requested list
    // arrives, onRecvActTypeData loads it again.
    ActiveMgr::Instance()->requestTypeDataIfNeed(kType, false, true);
    m_table = CCTableView::create(this, kTableSize);
    if (!m_table) return;
    m_table->setDirection(kCCScrollViewDirectionHorizontal);
    m_table->setDelegate(this);
    m_table->ignoreAnchorPointForPosition(false);
    m_table->setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_table->setPosition(kTablePosition);
    addChild(m_table);
    // Computed before the reload, because it also sets the selected index that tableCellAtIndex
    // reads to mark the card. The offset itself is applied once the table holds the current cards.
    const float offset = computeStartOffset();
    m_table->reloadData();
    m_table->setContentOffset(CCPoint(offset, 0), false);
}

float WelfareDaily::computeStartOffset() {
    ActiveMgr* awards = ActiveMgr::Instance();
    const int count = awards->getActiveCountForType(kType);
    std::vector<int8_t> states;
    for (int i = 0; i < count; ++i) {
        const ActiveResData* data = awards->getActiveDataForTypeAtIdx(kType, i);
        // An entry without data still takes a place, so that positions in states stay equal to the
        // table's indices.
        states.push_back(data ? data->getState() : int8_t{-1});
    }
    return startOffset(count, states.data(), m_curSelectCellIdx);
}

CCSize WelfareDaily::cellSizeForTable(CCTableView*) { return CCSize(WelfareDailyItem::kWidth, WelfareDailyItem::kHeight); }

unsigned int WelfareDaily::numberOfCellsInTableView(CCTableView*) {
    // A negative count would turn into a huge unsigned number, so it is raised to 0 first.
    return static_cast<unsigned>(std::max(0, ActiveMgr::Instance()->getActiveCountForType(kType)));
}

// Cells are recycled while scrolling. A reused cell usually carries a card, which is refilled by
// updateSelf; otherwise a new card is made and tagged so that it can be found later.
CCTableViewCell* WelfareDaily::tableCellAtIndex(CCTableView* table, unsigned int idx) {
    const ActiveResData* data = ActiveMgr::Instance()->getActiveDataForTypeAtIdx(kType, static_cast<int>(idx));
    CCTableViewCell* cell = table->dequeueCell();
    if (!cell) {
        cell = new CCTableViewCell();
        cell->autorelease();
    }
    if (!data) {
        // Removes the card of the cell's previous index, which would otherwise show up at this
        // one.
        cell->removeAllChildrenWithCleanup(true);
        return cell;
    }
    auto* card = dynamic_cast<WelfareDailyItem*>(cell->getChildByTag(kCardTag));
    if (card) {
        card->updateSelf(data, data->getState());
    } else if ((card = WelfareDailyItem::create(data, data->getState(), this))) {
        card->ignoreAnchorPointForPosition(false);
        card->setAnchorPoint(CCPoint(0.5f, 0.5f));
        card->setPosition(CCPoint(70, 107));
        cell->addChild(card, 0, kCardTag);
    }
    if (card) {
        // A reused card still has the index and frame of its former place, so both are set on each
        // pass.
        card->setIndex(static_cast<int>(idx));
        CCLOG("*** %s _curLoginDay = %d idx = %u ***", "tableCellAtIndex", m_curSelectCellIdx, idx);
        card->setCurLoginDay(static_cast<int>(idx) == m_curSelectCellIdx);
    }
    return cell;
}

// Searches only the cells now in view, so null is a normal result. Callers may skip such a card,
// because it reads its data afresh when it scrolls back in.
WelfareDailyItem* WelfareDaily::cardForId(int32_t id) const {
    if (!m_table) return nullptr;
    for (unsigned index : m_table->visibleIndices()) {
        CCTableViewCell* cell = m_table->cellAtIndex(index);
        auto* card = cell ? dynamic_cast<WelfareDailyItem*>(cell->getChildByTag(kCardTag)) : nullptr;
        if (!card) continue;
        // A negative id stands for the card at index −1 − id.
        if (id >= 0 ? card->getActiveId() == id : card->getIndex() == -1 - id) return card;
    }
    return nullptr;
}

// Moves by one view from the nearest card edge and stops at the ends. With content 980 wide in the
// 420 view, the lowest offset is -560. Going right from 0 leads to -420, and from there to -560
// instead of -840. Going left from -560 leads to -140 and then to the start.
void WelfareDaily::moveTable(bool right) {
    if (!m_table) return;
    const int snapped = snapOffset(static_cast<int>(m_table->getContentOffset().x), right);
    CCPoint target;
    if (right) {
        const CCPoint lowest = m_table->minContainerOffset();
        target = snapped <= lowest.x + kPage ? lowest : CCPoint(static_cast<float>(snapped - kPage), 0);
    } else {
        target = snapped < -(kPage - 1) ? CCPoint(static_cast<float>(snapped + kPage), 0) : m_table->maxContainerOffset();
    }
    m_table->setContentOffsetInDuration(target, 0.5f);
}

void WelfareDaily::leftArrowClicked() { moveTable(false); }
void WelfareDaily::rightArrowClicked() { moveTable(true); }

void WelfareDaily::onRecvActTypeData(CCObject* object) {
    // The notification is sent for other activity types as well; those are ignored. For this type,
    // the selection and the scroll position are worked out anew from the new states.
    if (intOf(object) != kType || !m_table) return;
    const float offset = computeStartOffset();
    m_table->reloadData();
    m_table->setContentOffset(CCPoint(offset, 0), false);
}

void WelfareDaily::onActStateChg(CCObject* object) {
    const int32_t id = intOf(object);
    // The notification carries just the id, so the state is read from the manager. Only the button
    // and its caption need to change.
    if (WelfareDailyItem* card = cardForId(id)) card->applyState(ActiveMgr::Instance()->getActiveState(id));
}

void WelfareDaily::onAwardGained(CCObject* object) {
    const int32_t id = intOf(object);
    if (ActiveMgr::Instance()->getActiveTypeByActiveId(id) != kType) return;
    if (WelfareDailyItem* card = cardForId(id)) card->applyState(ActiveMgr::Instance()->getActiveState(id));
}

void WelfareDaily::onRecvActData(CCObject* object) {
    const int32_t id = intOf(object);
    ActiveMgr* awards = ActiveMgr::Instance();
    if (awards->getActiveTypeByActiveId(id) != kType) return;
    const ActiveResData* data = awards->getActiveDataForId(id);
    // An answer without awards must stop here: updateSelf would reach updateItem, which asks the
    // server again for an empty list, and the two could go on in a loop.
    if (!data || data->getFirstAwards().empty()) return;
    if (WelfareDailyItem* card = cardForId(id)) card->updateSelf(data, data->getState());
}
