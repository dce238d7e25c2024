// The reward window the server's award messages open: the battle result with its awards, the
// escort cart's success, failure or robbery, and the cart-arrived notice offering a teleport.
#pragma once
#include <string>
#include <vector>

#include "ext/CCStandardLoaders.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCSprite.h"
#include "net/messages/ScenePanelMessages.h"
#include "app/AlertMsg.h"
#include "ui/ccb/CcbObject.h"
#include "net/records/ClientTradeItem.h"
#include "ui/widgets/UDPageCell.h"

class UDButton;

// Substitutes the parts for the "%s" placeholders in order ("" once they run out) and "%%" for a
// percent sign; every other character, other conversions included, is copied as it stands. Server
// texts and table strings can disagree on their number of parts without harm.
std::string formatWithParts(const char* format, const std::vector<std::string>& parts);

// How the item feature serves the window; installed at start-up. Unset, a touched reward opens nothing.
struct CommonRewardWinCompanions {
    cocos2d::CCNode* (*makeItemTip)(const ClientTradeItem* entry) = nullptr;  // the item tip of a reward entry
};

class CommonRewardWin : public ccbClass<CommonRewardWin, cocos2d::CCSprite>,
                        public UDPageCellDelegate,
                        public AlertViewDelegate {
public:
    static inline CommonRewardWinCompanions companions;

    static constexpr const char* kClassName = "CommonRewardWin";
    static constexpr const char* kFolder = "ccb/ccb/";
    static constexpr const char* kStringTable = "dartCarWinString";
    static constexpr float kCellGap = 15;
    static constexpr float kCellLeft = 30;
    static constexpr float kBattleCellY = 30;
    static constexpr float kDartCellY = 5;
    static constexpr int kTextSize = 20;
    static constexpr int kTextIndent = 80;

    // Registers the class and reads the layout; null when the layout cannot be read.
    static CommonRewardWin* createCCBNode();
    // The invisible window behind the cart-arrived alert.
    static CommonRewardWin* createAlertView(const char* text, const char* buttonTitle);
    ~CommonRewardWin() override;

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;

    // Takes the entries.
    void initWithBattleResult(signed char result, std::vector<ClientTradeItem*>& items);
    void initWithDartCarInfo(char kind, const std::string& textA, const std::string& textB, int16_t value,
                             const YunDartReward& reward);
    void initWithStr(const std::vector<std::string>& lines);
    bool initAlertView();

    void onConfirmBtnClicked();
    void cellTouchedForTimes(UDPageCell* cell, int times) override;
    void alertViewCallback(AlertMsg& msg, kAlertBtnType button) override;
    void onExit() override;

    cocos2d::CCSprite* getTitleSprite() const { return _titleSprite; }
    cocos2d::CCNode* getInfoNode() const { return _infoNode; }
    cocos2d::CCLabelTTF* getTipLabel1() const { return _tipLabel1; }
    cocos2d::CCLabelTTF* getTipLabel2() const { return _tipLabel2; }
    UDButton* getConfirmBtn() const { return _confirmBtn; }
    const std::vector<ClientTradeItem*>& getItems() const { return m_items; }

private:
    void setTitle(const char* frame);
    void addCell(int index, float y);
    void clearItems();

    cocos2d::CCSprite* _titleSprite = nullptr;
    cocos2d::CCNode* _infoNode = nullptr;
    cocos2d::CCLabelTTF* _tipLabel1 = nullptr;
    cocos2d::CCLabelTTF* _tipLabel2 = nullptr;
    UDButton* _confirmBtn = nullptr;
    std::vector<ClientTradeItem*> m_items;
};

class CommonRewardWinLoader
    : public ccbClassLoader<CommonRewardWin, CommonRewardWinLoader, cocos2d::extension::CCSpriteLoader> {};
