/*
 * Shows a static settings record in a dialog, lets the player change it, and sends it to the
 * server on confirm. The layout loader hands over the named controls first; onNodeLoaded then
 * wires the two buttons and copies the record into the boxes and slider. While the slider moves,
 * its callback rewrites only the label above the thumb. Nothing reaches the record until
 * saveFeedOption reads the boxes and that label, so closing by the other button leaves the
 * settings as they were.
 */
#include "features/pets/PetFeed.h"

#include <cstdlib>
#include <string>

#include "core/CCTouch.h"
#include "gfx/CCSprite.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "ui/widgets/StrokeLabel.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDSelectBox.h"
#include "ui/widgets/UDSlider.h"

USING_NS_CC;
USING_NS_CC_EXT;

PetFeed::PetFeed() { m_instance = this; }

// A later dialog's constructor may already have taken m_instance, so it is cleared only when it
// still points here.
PetFeed::~PetFeed() {
    if (m_instance == this) m_instance = nullptr;
}

void PetFeed::initFeedOption(int8_t carried, int8_t autoHp, int32_t percent, int8_t priority) {
    feedOption.carried = carried != 0;
    feedOption.autoHp = autoHp != 0;
    feedOption.hpPercent = percent;
    // Only exactly 1 counts as set, so a priority of 2 is stored as 0, while the two flags take
    // any non-zero value as true. The percent is stored without a range check.
    feedOption.hpPriority = priority == 1 ? 1 : 0;
}

bool PetFeed::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("auto_HP", UDSelectBox, m_autoHp)
    CCB_MEMBER_ASSIGN("HP_Priority", UDSelectBox, m_hpPriority)
    CCB_MEMBER_ASSIGN("HP_slider", UDSlider, m_slider)
    CCB_MEMBER_ASSIGN("close", UDButton, m_close)
    CCB_MEMBER_ASSIGN("_btnOk", UDButton, m_ok)
    return false;
}

void PetFeed::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    if (m_close) m_close->registerMenuHandler(this, menu_selector(PetFeed::closeMe));
    if (m_ok) m_ok->registerMenuHandler(this, menu_selector(PetFeed::saveFeedOption));
    initWithOption(feedOption);
}

void PetFeed::initWithOption(const PetFeedOption& option) {
    if (m_autoHp) m_autoHp->setSelected(option.autoHp);
    if (m_hpPriority) m_hpPriority->setSelected(option.hpPriority == 1);
    initHpSlider(static_cast<float>(option.hpPercent));
}

void PetFeed::initHpSlider(float percent) {
    if (!m_slider) return;
    m_slider->setUseProgressBar(true);
    // The slider's whole length; its track is that less the thumb.
    const float length = m_slider->getContentSize().width;
    // The scale runs from 0 to 100, while the limits set next are 10 and 90. A width of zero falls
    // back to the default length.
    m_slider->initWithValue(0, 100, percent, length > 0 ? length : UDSlider::kDefaultLength);
    m_slider->setMinimumAllowedValue(kMinAllowed);
    m_slider->setMaximumAllowedValue(kMaxAllowed);
    m_slider->setValue(percent);
    m_slider->registerValueChangeingCallBack(this, udslider_selector(PetFeed::sliderValueChanging));
    createSliderViewSprite(percent);
}

void PetFeed::createSliderViewSprite(float percent) {
    CCSprite* thumb = m_slider ? m_slider->getThumbSprite() : nullptr;
    if (!thumb) return;
    // The old label hangs below the thumb and may be freed here, so m_percent is cleared at once;
    // otherwise setHpPercent could write through a dead pointer.
    thumb->removeAllChildrenWithCleanup(true);
    m_percent = nullptr;
    CCSprite* tip = CCSprite::createWithSpriteFrameName(kTipFrame);
    // A blank sprite still carries the label when the frame is not found, so the percent can be
    // shown and read back on save.
    if (!tip) tip = CCSprite::create();
    if (!tip) return;
    m_percent = StrokeLabel::create("", "Arial", 24, ccc3(0, 252, 255), ccc3(0, 0, 0));
    if (m_percent) {
        const CCSize tipSize = tip->getContentSize();
        m_percent->setPosition(CCPoint(tipSize.width / 2, tipSize.height / 2));
        tip->addChild(m_percent);
    }
    const CCSize thumbSize = thumb->getContentSize();
    // The bottom centre of the tip sits on the middle of the thumb's top edge, and as a child it
    // travels with the thumb.
    tip->setAnchorPoint(CCPoint(0.5f, 0));
    tip->setPosition(CCPoint(thumbSize.width * 0.5f, thumbSize.height));
    thumb->addChild(tip);
    setHpPercent(static_cast<int>(percent));
}

void PetFeed::setHpPercent(int percent) {
    if (percent < 0 || percent > 100 || !m_percent) return;
    m_percent->setString((std::to_string(percent) + "%").c_str());
}

void PetFeed::sliderValueChanging(UDSlider* slider) {
    if (!slider || slider->getTag() != kSliderTag) return;
    // The cast drops the fraction: 54.9 shows "54%", and 54 is what gets saved.
    setHpPercent(static_cast<int>(slider->getValue()));
}

void PetFeed::saveFeedOption(CCObject* sender) {
    feedOption.autoHp = m_autoHp && m_autoHp->isSelected();
    feedOption.hpPriority = m_hpPriority && m_hpPriority->isSelected() ? 1 : 0;
    // The label's leading number is what the player saw; a label that shows none (the server's
    // value lay outside 0 to 100) leaves the stored threshold to go back as it came.
    const char* shown = m_percent ? m_percent->getString() : "";
    char* end = nullptr;
    // For "57%" strtol yields 57 and stops at the percent sign. An empty label leaves end equal to
    // shown, which tells it apart from a real 0.
    const long percent = std::strtol(shown, &end, 10);
    if (end != shown && percent >= 0 && percent <= 100) feedOption.hpPercent = static_cast<int32_t>(percent);
    NetworkLogic::send_message(GameMessageFactory::construct_PET_AUTOFEED_SETTING_REQ(
        static_cast<int8_t>(feedOption.carried ? 1 : 0), static_cast<int8_t>(feedOption.autoHp ? 1 : 0),
        feedOption.hpPercent, static_cast<int8_t>(feedOption.hpPriority)));
    removeFromParentAndCleanup(true);
}

void PetFeed::closeMe(CCObject* sender) { removeFromParentAndCleanup(true); }

void PetFeed::onExit() {
    // Closed: the window may open a new dialog before this one is freed.
    if (m_instance == this) m_instance = nullptr;
    ccbClass<PetFeed, CCSprite>::onExit();
}

bool PetFeed::ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent) {
    CCNode* parent = getParent();
    if (!parent || !pTouch) return false;
    // The touch is tested against the parent's rectangle, in the parent's own coordinates, not
    // against the dialog's.
    const CCPoint local = parent->convertToNodeSpace(pTouch->getLocation());
    const CCSize size = parent->getContentSize();
    return CCRect(0, 0, size.width, size.height).containsPoint(local);
}
