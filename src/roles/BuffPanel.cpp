/*
 * Builds the list of active buffs when the panel first enters the stage and drops a row once its
 * time has run out. addBuffCell turns a buff's end time in milliseconds into seconds left by the
 * server clock; the icon then keeps its own end time and compares it with nowSeconds. updataTimers
 * drives the icons once a second and removes the rows whose icon reports false. Rows are found
 * again by tag, the low 32 bits of the buff's iid. Dragging relies on what ccTouchBegan noted
 * about the touch.
 */
#include "roles/BuffPanel.h"

#include <cstdio>

#include "app/Global.h"
#include "app/ServerNumbers.h"
#include "app/Strings.h"
#include "core/CCActionInstant.h"
#include "core/CCActionInterval.h"
#include "core/CCDirector.h"
#include "core/CCTouch.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCScale9Sprite.h"
#include "gfx/CCSpriteFrame.h"
#include "gfx/CCTexture2D.h"
#include "roles/SkillCenter.h"
#include "ui/UIHelper.h"
#include "ui/widgets/ListView.h"
#include "ui/widgets/StrokeLabel.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr ccColor3B kWhite = {255, 255, 255};
constexpr ccColor3B kRed = {255, 0, 0};
constexpr ccColor3B kOrange = {255, 127, 0};
constexpr ccColor3B kYellow = {255, 255, 0};
constexpr ccColor3B kGreen = {0, 255, 0};
constexpr float kListWidthShare = 0.9f;
constexpr float kListHeightShare = 0.81f;
constexpr float kListInset = 30;

// Whole seconds from a millisecond clock, the unit m_endTime is kept in.
int64_t nowSeconds() { return Global::getSystemTime() / 1000; }

}  // namespace

// The buff's picture with its time.

bool BuffIcon::init() {
    if (!CCSprite::init()) return false;
    m_time = CCLabelTTF::create("00:00", "Arial", 14);
    // Anchored at its top middle, so the text hangs below y 10 and stays centred on x 34 when
    // hours make it wider.
    m_time->setAnchorPoint(CCPoint(0.5f, 1));
    m_time->setPosition(CCPoint(34, 10));
    addChild(m_time);
    return true;
}

// Stores an end time instead of a running count, so late or skipped ticks do not make the timer
// drift. kForever is tested first, as -1 would otherwise mean an end one second ago.
void BuffIcon::setDuration(int64_t seconds) {
    if (seconds == kForever) {
        m_endTime = kForever;
        m_time->setString(Strings::shared()->strForKey("forever"));
        return;
    }
    m_endTime = nowSeconds() + seconds;
    updateTimer();
}

bool BuffIcon::updateTimer() {
    if (m_endTime == kForever) return true;
    const int64_t left = m_endTime - nowSeconds();
    // With 0 seconds left the row still shows 00:00; the end is reported from the next second on.
    if (left < 0) return false;
    char text[32];
    // 3725 seconds give 01:02:05 and 3599 give 59:59. Hours do not wrap into days, so 90000
    // seconds read 25:00:00.
    if (left >= 3600) {
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(left / 3600), static_cast<int>(left / 60 % 60),
                      static_cast<int>(left % 60));
    } else {
        std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(left / 60), static_cast<int>(left % 60));
    }
    m_time->setString(text);
    // Near the end each update turns the time red and dims the picture. recoverColor undoes both
    // half a second later, before the panel's next tick, which makes the icon blink.
    if (left <= kBlinkSeconds) {
        m_time->setColor(kRed);
        setOpacity(kBlinkOpacity);
        runAction(CCSequence::createWithTwoActions(CCDelayTime::create(kBlinkHold),
                                                   CCCallFunc::create(this, callfunc_selector(BuffIcon::recoverColor))));
    }
    return true;
}

void BuffIcon::recoverColor() {
    m_time->setColor(kWhite);
    setOpacity(255);
}

// One row.

bool BuffPanelCell::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    // Bindings meant for another target are refused. A name the layout does not supply leaves its
    // member null, which is why the users of these members test them.
    if (pTarget != this) return false;
    CCB_MEMBER_ASSIGN("icon", BuffIcon, m_icon)
    CCB_MEMBER_ASSIGN("name", StrokeLabel, m_name)
    CCB_MEMBER_ASSIGN("level", CCLabelTTF, m_level)
    CCB_MEMBER_ASSIGN("time", CCLabelTTF, m_timeLabel)
    CCB_MEMBER_ASSIGN("description", CCLabelTTF, m_description)
    CCB_MEMBER_ASSIGN("_bgd", CCScale9Sprite, m_bgd)
    return false;
}

void BuffPanelCell::setDescription(const std::string& text) {
    ListCell::setDescription(text);
    if (!m_description) return;
    m_description->setString(text.c_str());
    Global::Instance()->addStroke(m_description, ccc3(0, 0, 0), 1);
    // Read before the row is resized, since the shift below is the difference between the old and
    // the new height.
    const float before = getContentSize().height;
    const float height = std::max(kMinHeight, m_description->getContentSize().height);
    setContentSize(CCSize(getContentSize().width, height));
    if (m_bgd) m_bgd->setContentSize(getContentSize());
    const float extra = height - before;
    // Children are placed from the bottom edge. A row going from 96 to 130 moves them up by 34,
    // which keeps their distance from the top; the background is resized instead.
    if (extra == 0 || !getChildren()) return;
    CCObject* object = nullptr;
    CCARRAY_FOREACH(getChildren(), object) {
        auto* child = static_cast<CCNode*>(object);
        if (child == m_bgd || child->getTag() == kKeepTag) continue;
        child->setPositionY(child->getPositionY() + extra);
    }
}

// The panel.

bool BuffPanel::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    if (pTarget != this) return false;
    CCB_MEMBER_ASSIGN("close", CCNode, m_close)
    return false;
}

void BuffPanel::onEnter() {
    ccbClass::onEnter();
    UIHandle::Instance()->closeViews(this, false);
    schedule(schedule_selector(BuffPanel::updataTimers), kUpdateSeconds);
    // The list is filled on the first entry; a later entry reuses it with the rows it has.
    if (!m_list) {
        const CCSize size = getContentSize();
        m_list = ListView::create(CCSize(size.width * kListWidthShare, size.height * kListHeightShare), false);
        m_list->setPosition(CCPoint(kListInset, kListInset));
        addChild(m_list);
        SkillCenter* skills = SkillCenter::Instance();
        for (int64_t iid : skills->getShowingBuff()) {
            if (const Buff* buff = skills->getBuff(iid)) addBuffCell(*buff);
        }
    }
    m_list->scrollToTop(false);
}

void BuffPanel::onExit() {
    unschedule(schedule_selector(BuffPanel::updataTimers));
    ccbClass::onExit();
}

void BuffPanel::addBuffCell(const Buff& buff) {
    // Before the first onEnter there is no list and the buff is ignored; onEnter reads the showing
    // list itself.
    if (!m_list) return;
    // The loaders have to be registered before createFile reads the layout.
    registerLayoutClass<BuffIconLoader>("BuffIcon");
    registerLayoutClass<BuffPanelCellLoader>(BuffPanelCell::kClassName);
    BuffPanelCell* cell = BuffPanelCell::createFile(BuffPanelCell::kClassName, BuffPanelCell::kFolder);
    if (!cell || !cell->getIcon()) {
        CCLOG("BuffPanelCell error!!");
        return;
    }
    const BuffDescription* description = SkillCenter::Instance()->getBuffDes(buff.getDescriptionId());
    if (description && cell->getName()) cell->getName()->setString(description->name.c_str());
    const int64_t end = buff.getTime();
    const int64_t now = Global::Instance()->getServerTime();
    CCLOG("add buff, time: %lld, %lld, %lld", static_cast<long long>(end), static_cast<long long>(now),
          static_cast<long long>(servernum::saturatingSub(end, now)));
    CCLOG("BUFF ID = %d , Iid = %lld ,", buff.getDescriptionId(), static_cast<long long>(buff.getIid()));
    // An end already past adds no row, while a negative end means a buff without one and becomes
    // kForever below.
    if (end > 0 && end < now) return;
    cell->getIcon()->setBuffId(buff.getDescriptionId());
    // With end 95500 and now 5000, the 90500 ms left become 90 seconds. The icon gets just this
    // difference, so the server clock and the one behind nowSeconds need not agree.
    cell->getIcon()->setDuration(end >= 0 ? (end - now) / 1000 : BuffIcon::kForever);
    cell->setDescription(buff.getText());
    if (CCLabelTTF* level = cell->getLevel()) {
        char text[64];
        std::snprintf(text, sizeof text, "(%d%s)", buff.getByte(), Strings::shared()->strForKey("level"));
        level->setString(text);
        // The level starts at the name's right edge: x 100, width 80 and anchor 0.5 put it at 140.
        if (StrokeLabel* name = cell->getName()) {
            level->setAnchorPoint(CCPoint(0, name->getAnchorPoint().y));
            level->setPosition(CCPoint(name->getPositionX() + name->getContentSize().width * (1 - name->getAnchorPoint().x),
                                       name->getPositionY()));
        }
    }
    // A non-zero byte1 marks a harmful buff. One without a description gets the colours of a
    // harmless one.
    const bool harmful = description && description->byte1 != 0;
    if (StrokeLabel* name = cell->getName()) name->setColor(harmful ? kRed : kYellow);
    if (CCLabelTTF* text = cell->getDescriptionLabel()) text->setColor(harmful ? kOrange : kGreen);
    if (description) {
        if (CCTexture2D* picture = SkillCenter::getBuffImg(description->icon)) {
            const CCSize size = picture->getContentSize();
            cell->getIcon()->setDisplayFrame(CCSpriteFrame::createWithTexture(picture, CCRect(0, 0, size.width, size.height)));
        }
    }
    // A tag is an int, so the 64-bit iid is cut to its low 32 bits: 4294967301 gets tag 5.
    // removeBuffWithIid has to be given the same cut value.
    cell->setTag(static_cast<int>(static_cast<uint32_t>(buff.getIid() & 0xffffffff)));
    m_list->appendRow(cell);
}

void BuffPanel::removeBuffWithIid(int iid) {
    if (!m_list) return;
    if (ListCell* row = m_list->getRowByTag(iid)) m_list->removeRow(row);
}

void BuffPanel::updataTimers(float) {
    if (!m_list) return;
    // Ended rows are gathered first, because removing them inside the loop would change the array
    // being walked.
    std::vector<ListCell*> over;
    CCObject* object = nullptr;
    CCARRAY_FOREACH(m_list->getRows(), object) {
        auto* cell = dynamic_cast<BuffPanelCell*>(object);
        if (cell && cell->getIcon() && !cell->getIcon()->updateTimer()) over.push_back(cell);
    }
    for (ListCell* cell : over) m_list->removeRow(cell);
}

bool BuffPanel::ccTouchBegan(CCTouch* pTouch, CCEvent*) {
    if (!isVisible() || !touchInSelf(this, pTouch)) return false;
    // A touch anywhere on the panel is claimed, but one that began outside the head and close
    // parts will not drag it.
    m_frame.checkTouchInHeadOrClose(pTouch, this);
    m_lastTouch = pTouch->getLocation();
    return true;
}

void BuffPanel::ccTouchMoved(CCTouch* pTouch, CCEvent*) {
    if (!m_frame.isTouchInHeadOrClose()) return;
    const CCPoint at = pTouch->getLocation();
    // Moves by the step since the last event, so the panel keeps its offset to the finger instead
    // of jumping to it.
    setPosition(getPosition() + (at - m_lastTouch));
    m_lastTouch = at;
}

void BuffPanel::ccTouchEnded(CCTouch* pTouch, CCEvent*) {
    // The touch is converted into the panel's space to match the close node's box. Removal comes
    // last, as it may free the panel.
    if (m_close && m_close->boundingBox().containsPoint(convertTouchToNodeSpace(pTouch))) removeFromParentAndCleanup(true);
}
