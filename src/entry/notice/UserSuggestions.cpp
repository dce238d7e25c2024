/*
 * Runs the feedback form from the loaded layout to the posted answer. All the buttons report to
 * muneCallBack, which tells them apart by tag: closing, sending, or choosing one of the four
 * categories. Closing and sending both copy the input box into m_text first, and sendSuggestion
 * posts that copy, not the box. The answer comes back in responseSuggestion, which closes the form
 * on success and otherwise leaves it open with the text still in it. Both ways of closing end in
 * exitUI.
 */
#include "entry/notice/UserSuggestions.h"

#include <json/json.h>

#include "app/Global.h"
#include "app/GlobalUI.h"
#include "app/JsonText.h"
#include "app/Strings.h"
#include "entry/notice/SettingsReturn.h"
#include "core/CCDirector.h"
#include "gfx/CCScale9Sprite.h"
#include "platform/HeroLinks.h"
#include "platform/WendrelSdkInterface.h"
#include "platform/account/BaseHttpUC.h"
#include "platform/account/HttpReq.h"
#include "ui/AlertView.h"
#include "ui/WaitingLayer.h"
#include "ui/widgets/UDSelectBox.h"
#include "ui/widgets/UDTextView.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr const char* kSourceName = "UserSuggestions.cpp";

const char* text(const char* key) { return Strings::shared()->strForKey(key); }

std::string enc(const std::string& value) { return BaseHttpUCReq::urlEncode(value); }
}  // namespace

UserSuggestions* UserSuggestions::createCCBNode() {
    registerLayoutClass<UserSuggestionsLoader>(kClassName);
    return createFile(kClassName, kFolder);
}

// The tags are the ones muneCallBack accepts between kCloseTag (0) and kSendTag (5), so a new
// category needs a case here and a tag inside that range.
const char* UserSuggestions::issueType(int tag) {
    switch (tag) {
        case 1: return "BUG";
        case 2: return "JianYi";
        case 3: return "TouShu";
        case 4: return "other";
        default: return "";
    }
}

// All nine parameters are strings, so two swapped arguments still compile and only end up under
// the wrong field. With encoding, a phone entry of "1&qq=2" travels as "1%26qq%3D2" and stays one
// value.
std::string UserSuggestions::formBody(const std::string& serverCode, const std::string& userId,
                                      const std::string& playerName, const std::string& phone, const std::string& qq,
                                      const std::string& machineType, const std::string& resolution,
                                      const std::string& issue, const std::string& content) {
    return "appCode=" + enc(kAppCode) + "&serverCode=" + enc(serverCode) + "&userid=" + enc(userId) +
           "&playerName=" + enc(playerName) + "&telphone=" + enc(phone) + "&qq=" + enc(qq) +
           "&machineType=" + enc(machineType) + "&resolutionRatio=" + enc(resolution) + "&issueType=" + enc(issue) +
           "&issueContent=" + enc(content);
}

int UserSuggestions::answerCode(const std::string& body) {
    Json::Value root;
    // The object check has to come before the lookup by name, because JsonCpp does not allow that
    // on an array or a plain value.
    if (!parseJsonText(body, root) || !root.isObject()) return -1;
    const Json::Value& code = root["errorCode"];
    // {"errorCode":0} gives 0, while {"errorCode":"0"} or a missing field gives -1, which
    // responseSuggestion treats as a failure.
    return code.isInt() ? code.asInt() : -1;
}

// The quoted names tie the layout's nodes to the members. A member that gets no node stays null,
// so the later code checks each pointer before using it.
bool UserSuggestions::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("type_1", UDSelectBox, type_1)
    CCB_MEMBER_ASSIGN("type_2", UDSelectBox, type_2)
    CCB_MEMBER_ASSIGN("type_3", UDSelectBox, type_3)
    CCB_MEMBER_ASSIGN("type_4", UDSelectBox, type_4)
    CCB_MEMBER_ASSIGN("inputFrame", CCScale9Sprite, inputFrame)
    CCB_MEMBER_ASSIGN("m_inputBox", UDTextView, m_inputBox)
    CCB_MEMBER_ASSIGN("_phoneField", UDTextView, _phoneField)
    CCB_MEMBER_ASSIGN("_qqField", UDTextView, _qqField)
    CCB_MEMBER_ASSIGN("close", UDButton, close)
    CCB_MEMBER_ASSIGN("send", UDButton, send)
    return false;
}

// A missing node is only logged, and the form goes on with the rest.
void UserSuggestions::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    const CCNode* members[] = {type_1, type_2, type_3, type_4, inputFrame, m_inputBox, _phoneField, _qqField, close, send};
    for (const CCNode* member : members) {
        if (!member) CCLog("%s function:%s line:%d", kSourceName, __FUNCTION__, __LINE__);
    }
    // The casts give the list one element type, which the braced loop needs to compile.
    for (UDButton* button : {static_cast<UDButton*>(type_1), static_cast<UDButton*>(type_2),
                             static_cast<UDButton*>(type_3), static_cast<UDButton*>(type_4), close, send}) {
        if (button) button->registerMenuHandler(this, menu_selector(UserSuggestions::muneCallBack));
    }
    // One category is preselected, so the form can be sent without touching the boxes. m_chosen
    // must name the selected box, since setType clears only that one.
    if (type_1) type_1->setSelected(true);
    for (UDSelectBox* box : {type_2, type_3, type_4}) {
        if (box) box->setSelected(false);
    }
    m_chosen = type_1;
}

void UserSuggestions::onExit() {
    // The close question holds this form as its delegate; taking it out here keeps a later button
    // press from calling a form that has left the stage.
    if (AlertView* alerts = AlertView::existing()) alerts->removeMsgsForDelegateOrTarget(this);
    CCSprite::onExit();
}

bool UserSuggestions::ccTouchBegan(CCTouch* touch, CCEvent* event) { return isContainTouch(this, touch); }

std::string UserSuggestions::fieldText(UDTextView* field) { return field ? field->getString() : std::string(); }

void UserSuggestions::muneCallBack(CCObject* sender) {
    auto* button = dynamic_cast<UDButton*>(sender);
    if (!button) return;
    const int tag = button->getTag();
    // Outside tags stop here, so the last branch sees only 1 to 4.
    if (tag < kCloseTag || tag > kSendTag) return;
    if (tag == kCloseTag) {
        m_text = fieldText(m_inputBox);
        // An empty form closes at once; with text in it the player is asked first, and
        // alertViewCallback does the closing.
        if (m_text.empty()) {
            exitUI();
        } else {
            AlertView::Instance()->show(text("SuggestionsCancelView"), static_cast<AlertViewDelegate*>(this), true);
        }
    } else if (tag == kSendTag) {
        m_text = fieldText(m_inputBox);
        if (m_text.empty()) {
            AlertView::Instance()->show(text("SuggestionsSubmitNone"));
        } else {
            sendSuggestion();
        }
    } else {
        setType(dynamic_cast<UDSelectBox*>(button));
    }
}

void UserSuggestions::setType(UDSelectBox* box) {
    // A button that is not a select box arrives here as null. Tapping the chosen box again changes
    // nothing, so one category stays chosen.
    if (!box || box == m_chosen) return;
    if (m_chosen) m_chosen->setSelected(false);
    box->setSelected(true);
    m_chosen = box;
}

void UserSuggestions::alertViewCallback(AlertMsg& msg, kAlertBtnType button) {
    // Only the close question passes this form as delegate, so the confirm button here means
    // giving up the text.
    if (button == kAlertBtnSure) exitUI();
}

// Expects m_text to be filled already, as muneCallBack does before calling.
void UserSuggestions::sendSuggestion() {
    WaitingLayer::instance()->show(text("SuggestionsSubmiting"), kWaitSeconds);
    Global* global = Global::Instance();
    // Without a hero record the player name is sent empty.
    const PlayerBattleAgent* hero = hero_links::record();
    const std::string phone = fieldText(_phoneField);
    const std::string qq = fieldText(_qqField);
    const _DeviceParam device = WendrelSdkInterface::GetDeviceParam();
    const std::string body =
        formBody(global->getCurServId(), global->getCuruserName(), hero ? hero->getName() : "", phone, qq,
                 device.deviceModel, device.screenSizeToStr(), issueType(m_chosen ? m_chosen->getTag() : 1), m_text);
    // The phone and messenger numbers are the player's own: only their lengths go to the log.
    CCLog("msg = %zu bytes (telphone %zu, qq %zu, issueContent %zu)", body.size(), phone.size(), qq.size(),
          m_text.size());
    // The form names the player and their numbers: it goes out only over https (or to this machine).
    HttpReq::sendSecretPostReq(global->getSuggestionUrl(), body, this,
                               httpresponse_selector(UserSuggestions::responseSuggestion));
}

void UserSuggestions::responseSuggestion(CCHttpClient* client, CCHttpResponse* response) {
    if (WaitingLayer* waiting = WaitingLayer::existing()) waiting->hide();
    std::string body;
    if (!HttpReq::getHttpRes(response, body)) {
        AlertView::Instance()->show(text("SuggestionsSubmitError"));
        return;
    }
    if (answerCode(body) == 0) {
        // The alert after this passes no delegate, so it does not depend on the form that has just
        // closed.
        exitUI();
        AlertView::Instance()->show(text("SuggestionsSubmit"));
    } else {
        AlertView::Instance()->show(text("SuggestionsSubmitError"));
    }
}

void UserSuggestions::exitUI() {
    // Removal can drop the last reference while a button or answer callback of this form is still
    // running. The extra reference lasts until the autorelease pool is drained.
    retain();
    autorelease();
    // An open settings window goes back to its game settings page; the form, a window of its
    // own over it, still closes, or it could never be closed while the settings are open.
    settingsreturn::showGameSettings();
    if (getParent()) removeFromParentAndCleanup(true);
}
