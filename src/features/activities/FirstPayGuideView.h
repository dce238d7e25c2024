// The first-pay guide the server raises when the hero obtains a notable item before the first
// recharge: that item, the career's reward item and a common one, the hero as now and in the reward
// outfit with a wing, and buttons to use the item or to go to the first-recharge window.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/Singleton.h"
#include "ext/CCNodeLoader.h"
#include "ui/UIHandle.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/UDPageCell.h"

namespace cocos2d {
class CCLabelTTF;
}

class AvatarAniNode;
class BagItemCell;
class UDButton;
class Wing;

class FirstPayGuideView : public ccbClass<FirstPayGuideView, cocos2d::CCNode>,
                          public once_singleton<FirstPayGuideView>,
                          public UIHandleTouchDelegate,
                          public UDPageCellDelegate {
public:
    static constexpr const char* kClassName = "FirstPayGuideView";
    static constexpr const char* kFolder = "ccb/ccb/";
    static constexpr int32_t kCommonArticle = 10610001;
    static constexpr int kRootKind = 2;
    static constexpr int kRootZ = 5;
    static constexpr int kRewardWing = 1;
    static constexpr float kFigureScale = 1.5f;
    static constexpr float kTipDrop = 50;

    // The reward article of a career, -1 for a career the table does not know.
    static int32_t careerArticle(int career);
    // The outfit value the reward preview wears in the second avatar slot, -1 when unknown.
    static int rewardOutfit(int career);
    // The hero's avatar parts with the reward outfit in the second slot.
    static std::vector<uint8_t> rewardParts(int career, const std::vector<uint8_t>& parts);

    // Loads the layout and fills it; null when that fails.
    static FirstPayGuideView* creaetWithDate(long long& identifyId, int& index, int& iconId, char& colorType,
                                             std::string& name, std::string& desc);
    // The new-item message of kind 2: refreshes the open guide or opens one, unless the first
    // recharge is done already (HUD icon 20009 in state 1). True when the guide took it.
    static bool showForServer(long long identifyId, int index, int iconId, int colorType, const std::string& name,
                              const std::string& desc);

    void initWithDate(long long& identifyId, int& index, int& iconId, char& colorType, std::string& name,
                      std::string& desc);
    void useItem();
    void openFirstRechargeView();
    // Closes the guide: removes it from its parent.
    void onExitView();
    void cellTouchedForTimes(UDPageCell* cell, int times) override;

    long long getItemId() const { return m_itemId; }
    int getIndex() const { return m_index; }
    const std::string& getDescription() const { return m_description; }
    BagItemCell* getGiftCell() const { return m_giftCell; }
    BagItemCell* getCareerCell() const { return m_careerCell; }
    BagItemCell* getCommonCell() const { return m_commonCell; }
    cocos2d::CCLabelTTF* getNameLabel(int i) const { return i == 1 ? _itemName_1 : i == 2 ? _itemName_2 : i == 3 ? _itemName_3 : nullptr; }
    AvatarAniNode* getHeroFigure() const { return m_hero; }
    AvatarAniNode* getRewardFigure() const { return m_reward; }
    Wing* getWing() const { return m_wing; }
    UDButton* getUseButton() const { return _useBtn; }
    UDButton* getPayButton() const { return _payBtn; }
    UDButton* getCloseButton() const { return _closeBtn; }

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

private:
    void initRightView();
    void showArticleName(cocos2d::CCLabelTTF* label, int32_t articleId);
    void addPlayer1();
    void addPlayer2();
    void useItemCallBack(cocos2d::CCObject* object);
    void bagChangeCallBack(cocos2d::CCObject* object);
    void newArticleCallBack(cocos2d::CCObject* object);
    void closeClicked();

    long long m_itemId = -1;
    int m_index = -1;
    int m_iconId = -1;
    int m_colorType = 0;
    std::string m_description;
    int32_t m_careerArticle = -1;
    BagItemCell* m_giftCell = nullptr;
    BagItemCell* m_careerCell = nullptr;
    BagItemCell* m_commonCell = nullptr;
    AvatarAniNode* m_hero = nullptr;
    AvatarAniNode* m_reward = nullptr;
    Wing* m_wing = nullptr;
    cocos2d::CCLabelTTF* _itemName_1 = nullptr;
    cocos2d::CCLabelTTF* _itemName_2 = nullptr;
    cocos2d::CCLabelTTF* _itemName_3 = nullptr;
    UDButton* _useBtn = nullptr;
    UDButton* _payBtn = nullptr;
    UDButton* _closeBtn = nullptr;
    bool m_observing = false;
};

class FirstPayGuideViewLoader
    : public ccbClassLoader<FirstPayGuideView, FirstPayGuideViewLoader, cocos2d::extension::CCNodeLoader> {};
