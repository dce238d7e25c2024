// Opening a stall: asks for the stall's name, tells the map's tax, and on the player's word asks
// the server to open the stall. The stall opens only when the server answers.
#pragma once
#include <string>

#include "app/AlertMsg.h"
#include "app/Singleton.h"
#include "core/CCNode.h"
#include "ui/InputView.h"

class Stall_create : public cocos2d::CCNode,
                     public once_singleton<Stall_create>,
                     public InputViewDelegate,
                     public AlertViewDelegate {
public:
    static constexpr int kNameDialogTag = 111;
    static constexpr int8_t kOpenState = 0;

    static Stall_create* create();
    bool init() override;
    static Stall_create* openedView() {
        Stall_create* view = once_singleton<Stall_create>::singleton;
        return view && view->getParent() ? view : nullptr;
    }

    void inputViewResultCallBack(cocos2d::CCObject* result) override;
    void alertViewCallback(AlertMsg& msg, kAlertBtnType button) override;
    void onExit() override;

    const std::string& getName() const { return m_name; }
    InputView* getNameDialog();
    // The confirmation text: the map's name and its stall tax in percent.
    static std::string explainText();

private:
    void close();
    std::string m_name;
};
