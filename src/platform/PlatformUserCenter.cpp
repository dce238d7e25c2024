#include "platform/PlatformUserCenter.h"

#include "app/GlobalUI.h"
#include "platform/AccessPlatform.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

PlatformUserCenter* PlatformUserCenter::s_instance = nullptr;

namespace {
constexpr int kPopupZ = -1;
constexpr int kPopupKind = 0;
}  // namespace

void PlatformUserCenter::EnterPlatformUserCenter() {
    if (s_instance) return;
    registerLayoutClass<PlatformUserCenterLoader>(kClassName);
    PlatformUserCenter* popup = createFile(kClassName, kFolder);
    if (!popup) return;
    UIHandle::Instance()->addChildAtCenter(popup, kCCNodeTagInvalid, kPopupKind, kPopupZ);
}

PlatformUserCenter::PlatformUserCenter() {
    s_instance = this;
}

PlatformUserCenter::~PlatformUserCenter() {
    CCLog("~PlatformUserCenter");
    if (s_instance == this) s_instance = nullptr;
}

bool PlatformUserCenter::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                   CCNode* pNode) {
    CCB_MEMBER_ASSIGN("center", UDButton, m_center)
    CCB_MEMBER_ASSIGN("proposal", UDButton, m_proposal)
    CCB_MEMBER_ASSIGN("bbs", UDButton, m_bbs)
    if (std::string(pMemberVariableName) == "close") {
        if (auto* close = dynamic_cast<UDButton*>(pNode)) {
            close->registerMenuHandler(this, menu_selector(PlatformUserCenter::menuClicked));
            return true;
        }
        ccb::logWrongMember("close", "UDButton", pNode, __FUNCTION__, __LINE__);
        return false;
    }
    return false;
}

void PlatformUserCenter::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    for (UDButton* button : {m_center, m_proposal, m_bbs}) {
        if (button) button->registerMenuHandler(this, menu_selector(PlatformUserCenter::menuClicked));
    }
    if (m_proposal) m_proposal->setVisible(false);
    if (m_bbs) m_bbs->setVisible(false);
}

void PlatformUserCenter::menuClicked(CCObject* sender) {
    auto* button = dynamic_cast<UDButton*>(sender);
    if (!button) return;
    if (button->getTag() == kCenterTag) AccessPlatform::share()->EnterCenter();
    ExitUI();
}

void PlatformUserCenter::ExitUI() {
    // Closed from a button's own click: the popup stays alive until the frame ends.
    retain();
    autorelease();
    removeFromParentAndCleanup(true);
}

bool PlatformUserCenter::ccTouchBegan(CCTouch* touch, CCEvent* event) {
    return isContainTouch(this, touch);
}
