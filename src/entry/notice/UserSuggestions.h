// The feedback form: a category, the player's text, a phone and a messenger number, posted with
// the account, server, role and device facts to the maker's feedback service. Read from the
// "UserSuggestions" layout; the function menu opens it as a modal window.
#pragma once
#include <string>

#include "app/Singleton.h"
#include "ext/CCHttpRequest.h"
#include "ext/CCStandardLoaders.h"
#include "gfx/CCSprite.h"
#include "app/AlertMsg.h"
#include "ui/UIHandle.h"
#include "ui/ccb/CcbObject.h"

namespace cocos2d::extension {
class CCScale9Sprite;
}
class UDButton;
class UDSelectBox;
class UDTextView;

class UserSuggestions : public ccbClass<UserSuggestions, cocos2d::CCSprite>,
                        public UIHandleTouchDelegate,
                        public AlertViewDelegate,
                        public once_singleton<UserSuggestions> {
public:
    static constexpr const char* kClassName = "UserSuggestions";
    static constexpr const char* kFolder = "ccb/ccb/";
    static constexpr const char* kAppCode = "3vamo";
    static constexpr int kCloseTag = 0;
    static constexpr int kSendTag = 5;
    static constexpr float kWaitSeconds = 30;

    // Registers the loader and reads the form's layout; null when it cannot be read.
    static UserSuggestions* createCCBNode();
    // The issue type sent for a category tag (1 to 4); "" for any other tag.
    static const char* issueType(int tag);
    // The form body: every value percent-encoded, so the player's text cannot add or replace fields.
    static std::string formBody(const std::string& serverCode, const std::string& userId, const std::string& playerName,
                                const std::string& phone, const std::string& qq, const std::string& machineType,
                                const std::string& resolution, const std::string& issue, const std::string& content);
    // The answer's "errorCode" when it is an integer, else -1 (also for a body that is not JSON).
    static int answerCode(const std::string& body);

    void muneCallBack(cocos2d::CCObject* sender);
    void setType(UDSelectBox* box);
    void sendSuggestion();
    void responseSuggestion(cocos2d::extension::CCHttpClient* client, cocos2d::extension::CCHttpResponse* response);
    void exitUI();
    void alertViewCallback(AlertMsg& msg, kAlertBtnType button) override;

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onExit() override;
    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;

    UDSelectBox* getType_1() const { return type_1; }
    UDSelectBox* getType_2() const { return type_2; }
    UDSelectBox* getType_3() const { return type_3; }
    UDSelectBox* getType_4() const { return type_4; }
    cocos2d::extension::CCScale9Sprite* getInputFrame() const { return inputFrame; }
    UDTextView* getInputBox() const { return m_inputBox; }
    UDTextView* getPhoneField() const { return _phoneField; }
    UDTextView* getQqField() const { return _qqField; }
    UDButton* getClose() const { return close; }
    UDButton* getSend() const { return send; }
    UDSelectBox* getChosenType() const { return m_chosen; }

private:
    std::string fieldText(UDTextView* field);

    UDSelectBox* type_1 = nullptr;
    UDSelectBox* type_2 = nullptr;
    UDSelectBox* type_3 = nullptr;
    UDSelectBox* type_4 = nullptr;
    cocos2d::extension::CCScale9Sprite* inputFrame = nullptr;
    UDTextView* m_inputBox = nullptr;
    UDTextView* _phoneField = nullptr;
    UDTextView* _qqField = nullptr;
    UDButton* close = nullptr;
    UDButton* send = nullptr;
    UDSelectBox* m_chosen = nullptr;
    std::string m_text;
};

class UserSuggestionsLoader
    : public ccbClassLoader<UserSuggestions, UserSuggestionsLoader, cocos2d::extension::CCSpriteLoader> {};
