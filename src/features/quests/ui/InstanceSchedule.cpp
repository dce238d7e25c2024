/*
 * Shows a foldable panel with a title, a description and, when an end time lies ahead, a running
 * timer. initWithData sets up everything, joins the lines into one stored format and starts the
 * tick. After that updateView only puts new values into this format, and countdownSchedule counts
 * the stored seconds down without asking for the server time again. The button hides or shows the
 * content while the timer goes on.
 */
#include "features/quests/ui/InstanceSchedule.h"

#include <cstdio>

#include "app/Global.h"
#include "app/ServerNumbers.h"
#include "app/GlobalUI.h"
#include "app/Strings.h"
#include "core/CCArray.h"
#include "core/CCString.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCScale9Sprite.h"
#include "ui/CommonRewardWin.h"
#include "ui/TagParser.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDFormatText.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
// The handler takes off exactly one second per call, so this interval must stay at one second.
constexpr float kTick = 1;
}  // namespace

InstanceSchedule* InstanceSchedule::createWithData(int8_t type, int64_t endTime, const std::vector<std::string>& lines,
                                                   const std::vector<std::string>& values) {
    registerLayoutClass<InstanceScheduleLoader>(kClassName);
    InstanceSchedule* panel = createFile(kClassName, kFolder);
    if (panel) panel->initWithData(type, endTime, lines, values);
    return panel;
}

bool InstanceSchedule::onAssignCCBMemberVariable(CCObject*, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("_view", CCNode, m_view)
    CCB_MEMBER_ASSIGN("_bg", CCScale9Sprite, m_bg)
    CCB_MEMBER_ASSIGN("_timeLayer", CCNode, m_timeLayer)
    CCB_MEMBER_ASSIGN("_timeTitleLab", CCLabelTTF, m_timeTitleLab)
    CCB_MEMBER_ASSIGN("_timerLab", CCLabelTTF, m_timerLab)
    CCB_MEMBER_ASSIGN("_infoField", UDFormatText, m_infoField)
    CCB_MEMBER_ASSIGN("_btnLab", CCLabelTTF, m_btnLab)
    if (std::string(pMemberVariableName) == "_btn") {
        // The button needs a click handler besides the pointer, so it is bound here and not by the
        // macro.
        if (auto* button = dynamic_cast<UDButton*>(pNode)) {
            m_btn = button;
            button->registerMenuHandler(this, menu_selector(InstanceSchedule::btnClickCallBack));
            return true;
        }
        ccb::logWrongMember("_btn", "UDButton", pNode, __FUNCTION__, __LINE__);
    }
    return false;
}

void InstanceSchedule::initWithData(int8_t type, int64_t endTime, const std::vector<std::string>& lines,
                                    const std::vector<std::string>& values) {
    // Each setup opens the panel again, even if the player had folded it.
    m_unfolded = true;
    if (m_view) m_view->setVisible(true);
    if (m_btnLab) {
        std::string title;
        // The type is an index into the list of titles. A missing list, a type outside it or an
        // entry that is no string leaves the title empty.
        if (CCArray* titles = Strings::shared()->strArrayForKey("InstanceScheduleTitleArray")) {
            if (type >= 0 && static_cast<unsigned>(type) < titles->count()) {
                if (auto* text = dynamic_cast<CCString*>(titles->objectAtIndex(static_cast<unsigned>(type)))) {
                    title = text->getCString();
                }
            }
        }
        m_btnLab->setString(title.c_str());
    }
    // Cleared first, or a second setup would append its lines to the old ones.
    m_format.clear();
    for (size_t i = 0; i < lines.size(); ++i) {
        m_format += lines[i];
        // A break goes only between lines, so the text does not end with an empty one.
        if (i + 1 < lines.size()) TagParser::addChangeLine(m_format);
    }
    // Both times are in milliseconds and the division drops the rest: 90500 left gives 90 seconds.
    // Less than a full second gives 0, and the panel is then treated as having no timer.
    m_remaining = servernum::saturatingSub(endTime, Global::Instance()->getServerTime()) / 1000;
    const bool timed = m_remaining > 0;
    if (m_timeLayer) m_timeLayer->setVisible(timed);
    // Removes the tick of an earlier setup, which would otherwise go on when the new data has no
    // time limit.
    unschedule(schedule_selector(InstanceSchedule::countdownSchedule));
    if (timed) {
        if (m_timerLab) m_timerLab->setString(getTimeStr(m_remaining).c_str());
        schedule(schedule_selector(InstanceSchedule::countdownSchedule), kTick);
    }
    if (m_infoField) {
        // The text area has one of two heights, depending on whether the timer takes up room. It
        // is sized before the text is set.
        m_infoField->setContentSize(CCSize(kInfoWidth, timed ? kInfoHeightTimed : kInfoHeight));
        m_infoField->setText(getDesc(values), false, kFontSize);
    }
}

void InstanceSchedule::countdownSchedule(float) {
    // When 1 falls to 0, the label gets an empty text and the tick removes itself, so the timer
    // disappears instead of standing at zero.
    if (m_remaining > 0) --m_remaining;
    if (m_timerLab) m_timerLab->setString(getTimeStr(m_remaining).c_str());
    if (m_remaining <= 0) unschedule(schedule_selector(InstanceSchedule::countdownSchedule));
}

void InstanceSchedule::updateView(const std::vector<std::string>& values) {
    // Changes the text only; the timer and the fold state stay as they are.
    if (m_infoField) m_infoField->setText(getDesc(values), false, kFontSize);
}

std::string InstanceSchedule::getTimeStr(int64_t seconds) {
    // Zero is shown as nothing, which is what blanks the label at the end of the count.
    if (seconds == 0) return "";
    char text[64];
    const long long s = static_cast<long long>(seconds);
    // Above an hour there are three parts, otherwise two, padded with spaces and not zeros: 3725
    // gives " 1: 2: 5" and 125 gives " 2: 5".
    if (s > 3600) {
        std::snprintf(text, sizeof text, "%2lld:%2lld:%2lld", s / 3600, s % 3600 / 60, s % 60);
    } else {
        std::snprintf(text, sizeof text, "%2lld:%2lld", s / 60, s % 60);
    }
    return text;
}

std::string InstanceSchedule::getDesc(const std::vector<std::string>& values) const {
    // No values, or more than the limit, give an empty description even when the format itself has
    // text.
    if (m_format.empty() || values.empty() || values.size() > kMaxValues) return "";
    // The format is the server's: only its "%s" places take the values.
    return formatWithParts(m_format.c_str(), values);
}

void InstanceSchedule::btnClickCallBack(CCObject*) {
    m_unfolded = !m_unfolded;
    if (m_view) m_view->setVisible(m_unfolded);
}

void InstanceSchedule::closeView() {
    if (!getParent()) return;
    // Removal may drop the last reference while a method of the panel is still running; this one
    // lasts until the autorelease pool is drained.
    retain();
    removeFromParentAndCleanup(true);
    autorelease();
}

void InstanceSchedule::onEnter() {
    ccbClass::onEnter();
    AddStroke(m_timeTitleLab);
    if (m_btn) Global::Instance()->makeSpriteShine(m_btn);
}

void InstanceSchedule::onExit() {
    // Leaving the stage ends the tick for good: onEnter does not start it again, only a new
    // initWithData does.
    unschedule(schedule_selector(InstanceSchedule::countdownSchedule));
    ccbClass::onExit();
}
