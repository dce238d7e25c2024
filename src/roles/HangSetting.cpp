/*
 * Lets the player choose the auto-battle options, starts the fighting and keeps a small indicator
 * on screen while it runs. The window loads the manager's options into m_working when it enters;
 * box taps change that copy, and confirm writes it back, saves it, puts up the indicator and
 * starts the auto-battle. The pick-up quality takes a shorter path and goes to the manager as soon
 * as it is picked. From the indicator the player can reopen the window or stop. Each class
 * publishes its live instance in a static openedView, which the other one checks before it makes a
 * second.
 */
#include "roles/HangSetting.h"

#include "app/Global.h"
#include "core/CCTouch.h"
#include "gfx/CCLabelTTF.h"
#include "app/Strings.h"
#include "ui/UIHelper.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDSelectBox.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr const char* kBoxMember = "ccb_select_box_";


// Null when the node is null, has no child with the label tag, or that child is no label; callers
// rely on this and test the result.
CCLabelTTF* labelOf(CCNode* node) { return node ? dynamic_cast<CCLabelTTF*>(node->getChildByTag(HangSetting::kLabelTag)) : nullptr; }

void removeWindow(int tag) { UIHandle::Instance()->removeChildByTag(tag); }
}  // namespace

// The options window.

HangSetting* HangSetting::createFromLayout() {
    registerLayoutClass<HangSettingLoader>(kClassName);
    HangSetting* window = createFile(kClassName, kFolder);
    if (window) window->setPosition(Global::Instance()->getCenter());
    return window;
}

HangSetting::~HangSetting() {
    // Compared with this first, so that a window destroyed late does not wipe the pointer of a
    // newer one.
    if (openedView == this) openedView = nullptr;
}

bool HangSetting::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    if (pTarget != this) return false;
    if (std::string(pMemberVariableName) == kBoxMember) {
        auto* box = dynamic_cast<UDSelectBox*>(pNode);
        // The boxes share one member name in the layout, so the node's tag tells which option a
        // box stands for: tag 3 fills m_boxes[3] (kHangAutoRelive), while 5, or -1 for a null
        // node, is refused.
        const int type = pNode ? pNode->getTag() : -1;
        if (!box || type < 0 || type >= HangSettingManager::kSettingCount) {
            ccb::logWrongMember(kBoxMember, "UDSelectBox", pNode, __FUNCTION__, __LINE__);
            return false;
        }
        m_boxes[type] = box;
        return true;
    }
    CCB_MEMBER_ASSIGN("qualityBtn", UDButton, m_qualityBtn)
    CCB_MEMBER_ASSIGN("qualityNode", CCNode, m_qualityNode)
    CCB_MEMBER_ASSIGN("tipLabel", CCLabelTTF, m_tipLabel)
    CCB_MEMBER_ASSIGN("_confirmBtnTitle", CCLabelTTF, m_confirmTitle)
    CCB_MEMBER_ASSIGN("confirm", UDButton, m_confirm)
    CCB_MEMBER_ASSIGN("close", UDButton, m_close)
    return false;
}

void HangSetting::onNodeLoaded(CCNode*, CCNodeLoader*) {
    for (UDSelectBox* box : m_boxes) {
        if (box) box->registerMenuHandler(this, menu_selector(HangSetting::boxTapped));
    }
    if (m_qualityBtn) m_qualityBtn->registerMenuHandler(this, menu_selector(HangSetting::qualityTapped));
    if (m_confirm) m_confirm->registerMenuHandler(this, menu_selector(HangSetting::confirm));
    if (m_close) m_close->registerMenuHandler(this, menu_selector(HangSetting::close));
    // The quality list's buttons carry their quality as tag.
    if (m_qualityNode && m_qualityNode->getChildren()) {
        CCObject* object = nullptr;
        CCARRAY_FOREACH(m_qualityNode->getChildren(), object) {
            if (auto* button = dynamic_cast<UDButton*>(object))
                button->registerMenuHandler(this, menu_selector(HangSetting::qualityMenu));
        }
    }
}

void HangSetting::onEnter() {
    ccbClass::onEnter();
    openedView = this;
    HangSettingManager* hang = HangSettingManager::Instance();
    bool any = false;
    for (int type = 0; type < HangSettingManager::kSettingCount; ++type) {
        m_working[type] = hang->getSettingByType(type);
        any = any || m_working[type];
    }
    // All options off is what counts as a first opening. The defaults go to the manager as well as
    // to m_working, but are not stored until saveSettings runs.
    if (!any) {
        // A first opening starts with potions and both pick-up kinds.
        for (int type : {kHangAutoBlood, kHangPickFirst, kHangPickSecond}) {
            m_working[type] = true;
            hang->setSettingByType(type, true);
        }
    }
    for (int type = 0; type < HangSettingManager::kSettingCount; ++type) {
        UDSelectBox* box = m_boxes[type];
        if (!box) continue;
        box->setSelected(m_working[type]);
        if (CCLabelTTF* label = labelOf(box)) {
            // Only the width grows, so the label to the right of the box answers taps too: a label
            // 100 wide adds 110.
            CCRect reach = box->getTouchRect();
            reach.size.width += label->getContentSize().width * kBoxLabelReach;
            box->setTouchRect(reach);
        }
    }
    if (m_qualityNode) m_qualityNode->setVisible(false);
    showQuality(hang->getPickQuality());
}

void HangSetting::onExit() {
    if (openedView == this) openedView = nullptr;
    ccbClass::onExit();
}

void HangSetting::showQuality(int quality) {
    // Copies text and colour from the list entry whose tag is the quality; a quality without an
    // entry leaves the button as it was.
    CCLabelTTF* shown = labelOf(m_qualityBtn);
    CCLabelTTF* listed = m_qualityNode ? labelOf(m_qualityNode->getChildByTag(quality)) : nullptr;
    if (!shown || !listed) return;
    shown->setString(listed->getString());
    shown->setColor(listed->getColor());
}

void HangSetting::boxTapped(CCObject* sender) {
    auto* box = dynamic_cast<UDSelectBox*>(sender);
    if (!box) return;
    const int type = box->getTag();
    if (type >= 0 && type < HangSettingManager::kSettingCount) m_working[type] = box->isSelected();
    if (m_qualityNode) m_qualityNode->setVisible(false);
}

void HangSetting::qualityTapped(CCObject*) {
    if (m_qualityNode) m_qualityNode->setVisible(!m_qualityNode->isVisible());
}

void HangSetting::qualityMenu(CCObject* sender) {
    auto* button = dynamic_cast<CCNode*>(sender);
    if (!button) return;
    HangSettingManager::Instance()->setPickQuality(button->getTag());
    showQuality(button->getTag());
    if (m_qualityNode) m_qualityNode->setVisible(false);
}

void HangSetting::confirm(CCObject*) {
    HangSettingManager* hang = HangSettingManager::Instance();
    for (int type = 0; type < HangSettingManager::kSettingCount; ++type) hang->setSettingByType(type, m_working[type]);
    hang->saveSettings();
    // Removing the window may drop its last reference while this method still runs, so it holds
    // one of its own until the end.
    retain();
    removeWindow(kTag);
    // When the window was opened from the indicator, that one is still up and is kept.
    if (!HangingTip::openedView) {
        if (HangingTip* tip = HangingTip::createFromLayout()) {
            const CCPoint centre = Global::Instance()->getCenter();
            tip->setPosition(CCPoint(centre.x, centre.y * HangingTip::kHeightShare));
            // Kept: it is the only stop button, so a shaded window only hides it while it is up.
            UIHandle::Instance()->addChild(tip, HangingTip::kTag, UIHandle::kChildKeep, tip->getZOrder());
        }
    }
    CCLOG("*** autoBlood = %d  autoRelive = %d  autoStop = %d", hang->getSettingByType(kHangAutoBlood),
          hang->getSettingByType(kHangAutoRelive), hang->getSettingByType(kHangAutoStop));
    // Comes after the options are written, because it reads them from the manager for the server
    // request.
    hang->startHang();
    release();
}

// The box changes in m_working are lost with the window, as confirm alone hands them to the
// manager.
void HangSetting::close(CCObject*) { removeWindow(kTag); }

bool HangSetting::ccTouchBegan(CCTouch* pTouch, CCEvent*) {
    // A touch beside the open list folds it, whether or not the window then claims that touch.
    if (m_qualityNode && m_qualityNode->isVisible() && !touchInSelf(m_qualityNode, pTouch)) m_qualityNode->setVisible(false);
    return isVisible() && touchInSelf(this, pTouch);
}

// The running indicator.

HangingTip* HangingTip::createFromLayout() {
    registerLayoutClass<HangingTipLoader>(kClassName);
    return createFile(kClassName, kFolder);
}

HangingTip::~HangingTip() {
    if (openedView == this) openedView = nullptr;
}

bool HangingTip::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    if (pTarget != this) return false;
    CCB_MEMBER_ASSIGN("changeSetting", UDButton, m_changeSetting)
    CCB_MEMBER_ASSIGN("stopHang", UDButton, m_stopHang)
    return false;
}

void HangingTip::onNodeLoaded(CCNode*, CCNodeLoader*) {
    openedView = this;
    if (m_changeSetting) m_changeSetting->registerMenuHandler(this, menu_selector(HangingTip::changeSetting));
    if (m_stopHang) m_stopHang->registerMenuHandler(this, menu_selector(HangingTip::stopHang));
}

void HangingTip::changeSetting(CCObject*) {
    if (HangSetting::openedView) return;
    HangSetting* window = HangSetting::createFromLayout();
    if (!window) return;
    if (CCLabelTTF* title = window->getConfirmTitle()) title->setString(Strings::shared()->strForKey("saveChange"));
    UIHandle::Instance()->addChild(window, HangSetting::kTag);
}

void HangingTip::stopHang(CCObject*) {
    // As in confirm, the removal may free this object before the method ends.
    retain();
    removeWindow(kTag);
    HangSettingManager::Instance()->stopHangByClient();
    release();
}
