// One card of the role choice screen: the role's figure standing on a cloud with its level, name
// and career. The chosen card shows the pressed frame, the dragon backdrop behind it and the
// turning mark, and its figure attacks every 2 s. Read from the "RolePanel" layout.
#pragma once
#include "ext/CCStandardLoaders.h"
#include "gfx/CCSprite.h"
#include "ui/ccb/CcbObject.h"

namespace cocos2d {
class CCLabelTTF;
}
class PlayerBaseInfoPojo;
class PlayerBase;
class RolePanel;

class RolePanelDelegate {
public:
    virtual ~RolePanelDelegate() = default;
    virtual void roleChoosed(int id) = 0;
    virtual void touchRoleCallBack(RolePanel* panel) = 0;
};

class RolePanel : public ccbClass<RolePanel, cocos2d::CCSprite>, public cocos2d::CCTargetedTouchDelegate {
public:
    static constexpr const char* kClassName = "RolePanel";
    static constexpr const char* kFolder = "ccb/ccb";
    static constexpr const char* kBackdropFrame = "dragon_back.png";
    static constexpr const char* kMarkFrame = "rolename_selected.png";
    static constexpr const char* kChosenFrame = "rolename_field_down.png";
    static constexpr const char* kFrame = "rolename_field.png";
    static constexpr int kTouchPriority = -126;
    static constexpr float kTouchHeight = 260;
    static constexpr float kFigureScale = 2.0f;
    static constexpr float kChosenFigureScale = 2.2f;
    static constexpr float kFigureLift = 8;
    static constexpr float kBackdropLift = 180;
    static constexpr float kBackdropGlide = 0.25f;
    static constexpr float kBackdropEaseRate = 2.0f;
    static constexpr float kMarkX = 23;
    static constexpr float kMarkY = 38;
    static constexpr float kMarkTurn = 3.0f;
    static constexpr float kAttackInterval = 2.0f;

    // Registers the loader and reads the card's layout; null when the layout cannot be read.
    static RolePanel* createCCBNode();

    RolePanel();
    ~RolePanel() override;

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;

    void setPlayerRole(PlayerBaseInfoPojo* role);
    void setChoosed(bool chosen);
    // The figure attacks now and again every 2 s, until the card is un-chosen.
    void doAnimation();
    bool isRoleImagesLoaded();

    cocos2d::CCLabelTTF* getLevelLabel() const { return m_levelLabel; }
    void setLevelLabel(cocos2d::CCLabelTTF* label) { m_levelLabel = label; }
    cocos2d::CCLabelTTF* getNameLabel() const { return m_nameLabel; }
    void setNameLabel(cocos2d::CCLabelTTF* label) { m_nameLabel = label; }
    cocos2d::CCLabelTTF* getCareerLabel() const { return m_careerLabel; }
    void setCareerLabel(cocos2d::CCLabelTTF* label) { m_careerLabel = label; }
    cocos2d::CCSprite* getCloud() const { return m_cloud; }
    void setCloud(cocos2d::CCSprite* cloud) { m_cloud = cloud; }
    bool getTouchEnabled() const { return m_touchEnabled; }
    void setTouchEnabled(bool enabled) { m_touchEnabled = enabled; }
    int getID() const { return m_id; }
    void setID(int id) { m_id = id; }
    RolePanelDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(RolePanelDelegate* delegate) { m_delegate = delegate; }

    PlayerBase* getFigure() const { return m_figure; }
    const cocos2d::CCRect& getTouchRect() const { return m_touchRect; }
    // The shared backdrop and turning mark; null while no card is chosen.
    static cocos2d::CCSprite* sharedBackdrop() { return s_backdrop; }
    static cocos2d::CCSprite* sharedMark() { return s_mark; }
    // Lets go of the shared sprites when they belong to the cards of this container (a screen
    // dropped before its cards ever left the stage).
    static void releaseSharedIn(cocos2d::CCNode* container);

private:
    void attackAgain();

    cocos2d::CCLabelTTF* m_levelLabel = nullptr;
    cocos2d::CCLabelTTF* m_nameLabel = nullptr;
    cocos2d::CCLabelTTF* m_careerLabel = nullptr;
    cocos2d::CCSprite* m_cloud = nullptr;
    bool m_touchEnabled = true;
    bool m_touchRegistered = false;
    int m_id = 0;
    RolePanelDelegate* m_delegate = nullptr;
    PlayerBase* m_figure = nullptr;  // a child of the cloud
    bool m_imagesAsked = false;
    cocos2d::CCRect m_touchRect;

    // Retained while a card is chosen; every card's exit lets them go.
    static inline cocos2d::CCSprite* s_backdrop = nullptr;
    static inline cocos2d::CCSprite* s_mark = nullptr;
};

class RolePanelLoader : public ccbClassLoader<RolePanel, RolePanelLoader, cocos2d::extension::CCSpriteLoader> {};
