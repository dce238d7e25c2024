/*
 * Leads the player through two questions before a stall is requested. The name dialog answers
 * first; a name that passes the checks is stored and an alert with the map's tax asks for
 * confirmation. Agreeing sends the request with the stored name, so the node has to stay in the
 * scene until the alert is answered.
 */
#include "features/trade/stall/Stall_create.h"

#include <cstdio>
#include <cstdlib>
#include <new>

#include "app/Global.h"
#include "app/GlobalUI.h"
#include "features/items/BagView.h"
#include "features/trade/stall/StallTexts.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "ui/AlertView.h"
#include "ui/CommonRewardWin.h"
#include "ui/UIHandle.h"
#include "world/GMapLayer.h"

USING_NS_CC;
USING_NS_CC_EXT;

Stall_create* Stall_create::create() {
    auto* node = new (std::nothrow) Stall_create();
    if (node && node->init()) {
        node->autorelease();
        return node;
    }
    // A node whose init failed never reached the autorelease pool, so it is deleted directly.
    delete node;
    return nullptr;
}

bool Stall_create::init() {
    if (!CCNode::init()) return false;
    InputView* dialog = InputView::createWithData(stalltext::text("stallCreate"), kEditBoxInputModeAny,
                                                  stalltext::kNameMaxChars, "", stalltext::text("stallNameExplain"));
    if (!dialog) return false;
    dialog->setTag(kNameDialogTag);
    // The tag lets getNameDialog find the child, while the id comes back in the result and is
    // compared there.
    dialog->setId(kNameDialogTag);
    dialog->setDelegate(this);
    addChild(dialog);
    // The parent holds the dialog now, so the creating reference is given up.
    dialog->release();
    return true;
}

InputView* Stall_create::getNameDialog() {
    return dynamic_cast<InputView*>(getChildByTag(kNameDialogTag));
}

void Stall_create::onExit() {
    // Pending messages are dropped so that no answer is delivered to a node that has left the
    // scene.
    if (AlertView* alerts = AlertView::existing()) alerts->removeMsgsForDelegateOrTarget(this);
    CCNode::onExit();
}

std::string Stall_create::explainText() {
    GMapLayer* map = Global::shared()->getMap();
    const std::string mapName = map ? map->getShowName() : "";
    // The tax is a fraction written as text; a text that reads as no number is no tax.
    const double tax = map ? std::strtod(map->getStallTax().c_str(), nullptr) : 0.0;
    char percent[64];
    // A tax text of "0.05" becomes "5.0". Without a map the name is empty and the tax reads "0.0".
    std::snprintf(percent, sizeof percent, "%.1f", tax * 100);
    const std::string format = stalltext::text("createStallExplain");
    return formatWithParts(format.c_str(), {mapName, percent});
}

void Stall_create::inputViewResultCallBack(CCObject* object) {
    auto* result = dynamic_cast<InputViewResult*>(object);
    if (!result) return;
    if (!result->confirmed || result->id != kNameDialogTag) {
        // Cancelled: back to the bag, which the stall button came from.
        if (!BagView::openedView) {
            if (BagView* bag = BagView::createFromLayout()) {
                bag->setPosition(ScreenCenter());
                UIHandle::Instance()->addChildWithShader(bag);
            }
        }
        close();
        return;
    }
    const std::string name = stalltext::trimmed(result->text);
    // The check runs on the trimmed name, so outer spaces do not count towards the limit.
    if (!stalltext::nameFits(name)) {
        AlertView::Instance()->show(stalltext::text("nameLengthInvalid").c_str());
        close();
        return;
    }
    if (name.empty()) {
        AlertView::Instance()->show(stalltext::text("createShopView").c_str());
        close();
        return;
    }
    // The alert answers later through alertViewCallback, which reads the name from here.
    m_name = name;
    AlertView::Instance()->show(explainText().c_str(), this, true);
}

void Stall_create::alertViewCallback(AlertMsg&, kAlertBtnType button) {
    if (button == kAlertBtnSure && !m_name.empty()) {
        NetworkLogic::send_message(GameMessageFactory::construct_PLAYER_STALL_STATE_NOTIFY_REQ(m_name, kOpenState));
    }
    close();
}

void Stall_create::close() {
    if (!getParent()) return;
    // The dialog that calls back into this code is a child of this node, so the extra reference
    // keeps both alive until the callback has returned.
    retain();
    removeFromParentAndCleanup(true);
    autorelease();
}
