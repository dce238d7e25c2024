/*
 * Draws the red packet button from what RedPacketDataManager holds and sends the request when it
 * is tapped. The view stores no packet data: both the drawing and the tap read the oldest packet
 * at that moment, so a tap uses the manager's present state. The manager calls updateByData after
 * adding or removing a packet.
 */
#include "features/activities/RedPacketView.h"

#include <string>

#include "app/Strings.h"
#include "features/activities/RedPacketDataManager.h"
#include "gfx/CCLabelTTF.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "ui/CommonRewardWin.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

RedPacketView* RedPacketView::createFromLayout() {
    registerLayoutClass<RedPacketViewLoader>(kClassName);
    return createFile(kClassName, kFolder);
}

bool RedPacketView::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCLog("pMemberVariableName = %s", pMemberVariableName);
    CCB_MEMBER_ASSIGN("_tipLabel", CCLabelTTF, _tipLabel)
    CCB_MEMBER_ASSIGN("_numLabel", CCLabelTTF, _numLabel)
    CCB_MEMBER_ASSIGN("_redPacketBtn", UDButton, _redPacketBtn)
    return false;
}

void RedPacketView::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    if (_redPacketBtn) _redPacketBtn->registerCallFunc(this, callfunc_selector(RedPacketView::redPacketBtnClicked));
}

void RedPacketView::updateByData() {
    const RedPacketData* oldest = RedPacketDataManager::Instance()->oldest();
    if (!oldest) {
        // The view is hidden, not removed, so the manager can show it again with the next packet.
        setVisible(false);
        return;
    }
    setVisible(true);
    if (_tipLabel) _tipLabel->setString(formatWithParts(Strings::shared()->strForKey("sendRedPacket"), {oldest->sender}).c_str());
    if (_numLabel) _numLabel->setString(std::to_string(RedPacketDataManager::Instance()->count()).c_str());
}

void RedPacketView::redPacketBtnClicked() {
    const RedPacketData* oldest = RedPacketDataManager::Instance()->oldest();
    if (!oldest) return;
    // The tap only sends the request; the packet stays in the list and the count does not change
    // here.
    NetworkLogic::send_message(GameMessageFactory::construct_REDPACKETS_RECEIVE_REQ(oldest->id));
}
