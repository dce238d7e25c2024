/*
 * Shows one box per post, lets the player tick a single one and sends the appointment. The layout
 * reader first hands over boxes, labels and buttons, then onNodeLoaded attaches the handlers, and
 * initWithData fills in the member last, so it can also run again on an open dialog. Each click
 * updates the chosen box and post, and comparing that post with the current one decides whether
 * the offer button works. The master's post goes through an alert, whose answer is handled apart
 * from the dialog.
 */
#include "features/gangs/ui/MyGangOffer.h"

#include <cstring>

#include "app/AlertMsg.h"
#include "app/Strings.h"
#include "features/gangs/GangDataManager.h"
#include "features/gangs/ui/GangList.h"
#include "gfx/CCLabelTTF.h"
#include "hud/panels/SystemHelp.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "ui/AlertView.h"
#include "ui/CommonRewardWin.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDSelectBox.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr int kHelpZ = 10;

// Answers the master's confirmation; lives with the process, so the answer still acts after the
// dialog that asked has closed.
class MasterConfirmation : public AlertViewDelegate {
public:
    void alertViewCallback(AlertMsg& msg, kAlertBtnType button) override {
        // The member id travels in the message as userData, since the dialog that knew it closes
        // right after asking. A negative id names no member, so nothing is sent.
        if (button != kAlertBtnSure || msg.userData < 0) return;
        NetworkLogic::send_message(GameMessageFactory::construct_GANG1_POST_REQ(msg.userData, MyGang_offer::kMasterPost));
    }
};

MasterConfirmation& masterConfirmation() {
    static MasterConfirmation confirmation;
    return confirmation;
}
}  // namespace

MyGang_offer* MyGang_offer::createWithData(const GangMemberPojo& member) {
    // The loader must be registered before createFile, which looks the class name up to know what
    // node to build.
    registerLayoutClass<MyGang_offerLoader>(kClassName);
    MyGang_offer* dialog = MyGang_offer::createFile(kClassName, ganglayout::kFolder);
    if (dialog) dialog->initWithData(member);
    return dialog;
}

bool MyGang_offer::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    if (pTarget != this) return false;
    // Many boxes share this one name, so each is appended to the list, where the single-pointer
    // macro below would keep only one. True is returned even for a node of another type, which
    // ends the search for this name.
    if (std::strcmp(pMemberVariableName, "_selectBox") == 0) {
        // One box per post, its post as tag.
        if (auto* box = dynamic_cast<UDSelectBox*>(pNode)) m_boxes.push_back(box);
        return true;
    }
    CCB_MEMBER_ASSIGN("playerNameLab", CCLabelTTF, m_nameLab)
    CCB_MEMBER_ASSIGN("offerBtn", UDButton, m_offerBtn)
    CCB_MEMBER_ASSIGN("infoBtn", UDButton, m_infoBtn)
    CCB_MEMBER_ASSIGN("close", UDButton, m_close)
    return false;
}

void MyGang_offer::onNodeLoaded(CCNode*, CCNodeLoader*) {
    for (UDSelectBox* box : m_boxes) {
        box->setSelected(false);
        box->registerMenuHandler(this, menu_selector(MyGang_offer::selectBoxClicked));
    }
    if (m_offerBtn) m_offerBtn->registerMenuHandler(this, menu_selector(MyGang_offer::offerClicked));
    if (m_infoBtn) m_infoBtn->registerMenuHandler(this, menu_selector(MyGang_offer::infoClicked));
    if (m_close) m_close->registerMenuHandler(this, menu_selector(MyGang_offer::closeClicked));
}

bool MyGang_offer::initWithData(const GangMemberPojo& member) {
    m_memberId = member.memberId;
    m_memberName = member.name;
    if (m_nameLab) m_nameLab->setString(member.name.c_str());
    // On a second fill the boxes still show the previous member's post, so ticks and choice are
    // cleared before the new post is looked up.
    for (UDSelectBox* box : m_boxes) box->setSelected(false);
    m_chosen = nullptr;
    m_chosenPost = -1;
    m_currentPost = GangDataManager::Instance()->getMemberOffer(member.memberId);
    // A post of 0 or less ticks no box and leaves the choice at -1. For post 2, box 2 is ticked
    // and both chosen and current post are 2.
    if (m_currentPost > 0) {
        if (UDSelectBox* box = boxOfPost(m_currentPost)) {
            box->setSelected(true);
            m_chosen = box;
            m_chosenPost = m_currentPost;
        }
    }
    if (m_offerBtn) m_offerBtn->setEnabled(false, true, true);
    return true;
}

UDSelectBox* MyGang_offer::boxOfPost(int post) const {
    for (UDSelectBox* box : m_boxes) {
        if (box->getTag() == post) return box;
    }
    return nullptr;
}

void MyGang_offer::selectBoxClicked(CCObject* sender) {
    auto* box = dynamic_cast<UDSelectBox*>(sender);
    if (!box) return;
    // The handler reads the state after the click: a ticked box becomes the choice, and unticking
    // the chosen box leaves no choice.
    if (box->isSelected()) {
        choose(box);
    } else if (box == m_chosen) {
        m_chosen = nullptr;
        m_chosenPost = -1;
    }
    showOfferButton();
}

void MyGang_offer::choose(UDSelectBox* box) {
    if (m_chosen && m_chosen != box) m_chosen->setSelected(false);
    m_chosen = box;
    m_chosenPost = box->getTag();
}

void MyGang_offer::showOfferButton() {
    // With current post 2, choosing 3 enables the button; choosing 2 again, or nothing (-1),
    // disables it.
    if (m_offerBtn) m_offerBtn->setEnabled(m_chosenPost >= 1 && m_chosenPost != m_currentPost, true, true);
}

void MyGang_offer::offerClicked(CCObject*) {
    if (m_memberId < 0) return;
    // Post 4 asks first, posts 1 to 3 are sent at once, and other values send nothing. The dialog
    // closes in all these cases without waiting for an answer.
    if (m_chosenPost == kMasterPost) {
        AlertMsg msg;
        msg.text = formatWithParts(ganglayout::text("offerGangMasterStr"), {m_memberName});
        msg.delegate = &masterConfirmation();
        msg.callbackKind = AlertMsg::kCallbackDelegate;
        msg.userData = m_memberId;
        AlertView::Instance()->show(msg);
    } else if (m_chosenPost >= 1 && m_chosenPost < kMasterPost) {
        NetworkLogic::send_message(GameMessageFactory::construct_GANG1_POST_REQ(m_memberId, m_chosenPost));
    }
    closeClicked();
}

void MyGang_offer::infoClicked(CCObject*) {
    if (getChildByTag(kHelpTag)) return;
    registerLayoutClass<SystemHelpLoader>(SystemHelp::kClassName);
    if (SystemHelp* help = SystemHelp::createFile(SystemHelp::kClassName, SystemHelp::kFolder)) {
        help->showHelpId(kHelpId);
        const CCSize size = getContentSize();
        help->setPosition(CCPoint(size.width / 2, size.height / 2));
        addChild(help, kHelpZ, kHelpTag);
    }
}

// Removal may release the last reference to the dialog, so callers make this their final step and
// touch no member afterwards.
void MyGang_offer::closeClicked(CCObject*) { removeFromParentAndCleanup(true); }
