// The role choice screen inside the login scene: one card per role of the account, in pages of
// five, with enter, delete, back and a card that opens role creation. It stays off the stage
// until every figure has its images, then slides in.
#pragma once
#include <string>

#include "core/CCLayer.h"
#include "entry/roles/RolePanel.h"
#include "ext/CCHttpRequest.h"
#include "ext/CCStandardLoaders.h"
#include "app/AlertMsg.h"
#include "ui/ccb/CcbObject.h"

namespace cocos2d {
class CCArray;
}
class UDButton;

class GameChangeRole : public ccbClass<GameChangeRole, cocos2d::CCLayer>,
                       public RolePanelDelegate,
                       public AlertViewDelegate {
public:
    enum kMoveType {
        kMoveTypeAdd = 0,    // added straight to the login scene
        kMoveTypeLeft = 1,   // slid in from the right (LoginScene::toLeft)
        kMoveTypeRight = 2,  // slid in from the left (LoginScene::toRight)
    };
    static constexpr const char* kClassName = "GameChangeRole";
    static constexpr const char* kFolder = "ccb/ccb";
    static constexpr const char* kMenuBack = "system_menuback";
    static constexpr const char* kCreateFrame = "create_role.png";
    static constexpr int kLoginSeq = 4;
    static constexpr int kCardsPerPage = 5;
    static constexpr int kMaxRoles = 5;
    static constexpr float kImagePoll = 0.1f;
    static constexpr float kWaitSeconds = 30;
    static constexpr float kCardDrop = 100;
    static constexpr float kSwipeBand = 140;
    static constexpr float kPageSwipe = 50;
    static constexpr float kPageSpeed = 1500;
    static constexpr size_t kMaxDeleteText = 127;

    // The screen on the stage, else null.
    static inline GameChangeRole* openedView = nullptr;

    // The screen made from its layout (null when the layout cannot be read).
    static GameChangeRole* createCCBNode();
    static void showViewAfterLoaded(kMoveType moveType, int tag);
    // The screen made by showViewAfterLoaded that still waits to be shown, else null.
    static GameChangeRole* waitingView() { return s_waiting; }

    GameChangeRole();
    ~GameChangeRole() override;

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onEnter() override;
    void onExit() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;
    void ccTouchMoved(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;
    void ccTouchEnded(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;
    // A swipe taken away by the system snaps to a page like a lifted finger.
    void ccTouchCancelled(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override { ccTouchEnded(touch, event); }

    void roleChoosed(int id) override;
    void touchRoleCallBack(RolePanel* panel) override;
    void alertViewCallback(AlertMsg& msg, kAlertBtnType button) override;

    // Builds the cards again from Global's role list.
    void loadAllRoles();
    int getChoosedId() const { return choosed_id; }
    bool isAllRoleImageLoaded();
    void checkRoleImageLoading(float dt);

    void login();
    void deleteRole();
    void doDeleteRole();
    void newRole();
    void goBack();

    UDButton* getDeleteBtn() const { return deleteBtn; }
    UDButton* getGoBackBtn() const { return goBackBtn; }
    UDButton* getEnterBtn() const { return enterBtn; }
    cocos2d::CCNode* getContainer() const { return m_container; }
    cocos2d::CCArray* getCards() const { return m_cards; }
    int getPages() const { return m_pages; }
    int getChoosedTag() const { return m_choosedTag; }
    bool isWaitingForImages() const { return m_waitingImages; }
    kMoveType getMoveType() const { return m_moveType; }
    // The create button on the empty card; null when five or more roles are listed.
    UDButton* getCreateButton() const { return m_createButton; }

    // The x of card slot i among n roles on a screen w wide.
    static float slotX(int i, int n, float width);

private:
    void menuBack(cocos2d::CCObject* object);
    void stopMenuBack();
    void present();
    void releaseHeld();
    void serverListAnswer(cocos2d::extension::CCHttpClient* client, cocos2d::extension::CCHttpResponse* response);

    static inline GameChangeRole* s_waiting = nullptr;

    cocos2d::CCArray* m_cards = nullptr;  // retained
    bool m_waitingImages = false;
    bool m_observingBack = false;
    bool m_polling = false;
    bool m_heldForShow = false;
    kMoveType m_moveType = kMoveTypeAdd;
    int m_choosedTag = -1;
    int choosed_id = 0;
    int m_pages = 0;
    cocos2d::CCNode* m_container = nullptr;  // a child of the layer
    float m_touchStartX = 0;
    bool m_paging = false;
    UDButton* deleteBtn = nullptr;
    UDButton* goBackBtn = nullptr;
    UDButton* enterBtn = nullptr;
    UDButton* m_createButton = nullptr;
};

class GameChangeRoleLoader
    : public ccbClassLoader<GameChangeRole, GameChangeRoleLoader, cocos2d::extension::CCLayerLoader> {};
