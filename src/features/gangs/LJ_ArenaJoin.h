// The team battlefield sign-up list: one row per battlefield with its sign-up, start and end times,
// its state and a sign-up or cancel button. The server opens and refreshes it; the countdown alert
// and the battlefield map entry take it away.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ext/CCStandardLoaders.h"
#include "ext/CCTableView.h"
#include "gfx/CCSprite.h"
#include "net/messages/RankInstanceMessages.h"
#include "ui/UIHandle.h"
#include "ui/ccb/CcbObject.h"

namespace cocos2d {
class CCLabelTTF;
class CCLayer;
class CCLayerColor;
}  // namespace cocos2d
class ScrollIndicator;

// A row's data: the battlefield's 1-based place in the message and its record.
struct LJ_ArenaItem {
    int32_t number = 0;
    BattleInfo info;
};

class LJ_ArenaJoinBar : public ccbClass<LJ_ArenaJoinBar, cocos2d::CCLayer> {
public:
    static constexpr const char* kLayoutName = "LJ_ArenaJoinBar";
    static constexpr int kBattleMinutes = 10;
    static const cocos2d::ccColor3B lableColor[3];

    static LJ_ArenaJoinBar* createFromLayout();
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void initByTitleData(const LJ_ArenaItem& item, bool selected);
    void selected();
    void unSelected();
    void muneCallBack(cocos2d::CCObject* sender);

    virtual const std::string& getID() const { return m_id; }
    virtual void setID(const std::string& id) { m_id = id; }
    cocos2d::CCLabelTTF* getEndTime() const { return m_endTime; }
    cocos2d::CCLabelTTF* getJoinState() const { return m_joinState; }
    cocos2d::CCNode* getJoinButton() const { return m_joinButton; }

    // Hours and minutes, each two digits; hours above 24 wrap (24 itself stays).
    static std::string intToTimeStr(int minutes);
    // "hh:mm" as minutes, 0 unless the text has exactly two parts.
    static int timeStrToInt(const std::string& text);

private:
    std::string m_id;
    cocos2d::CCLayerColor* m_selectBar = nullptr;
    cocos2d::CCLabelTTF* m_arenaNumber = nullptr;
    cocos2d::CCLabelTTF* m_joinTime = nullptr;
    cocos2d::CCLabelTTF* m_startTime = nullptr;
    cocos2d::CCLabelTTF* m_endTime = nullptr;
    cocos2d::CCLabelTTF* m_joinState = nullptr;
    cocos2d::CCNode* m_joinButton = nullptr;
    cocos2d::CCLabelTTF* m_label = nullptr;
};

class LJ_ArenaJoin : public ccbClass<LJ_ArenaJoin, cocos2d::CCSprite>,
                     public UIHandleTouchDelegate,
                     public cocos2d::extension::CCTableViewDataSource {
public:
    static constexpr const char* kLayoutName = "LJ_ArenaJoin";
    static constexpr const char* kLayoutFolder = "ccb/Arena/";
    static constexpr float kRowWidth = 804;
    static constexpr float kRowHeight = 98;
    static constexpr int kRowTag = 555;

    // The open list, from construction to destruction; null otherwise.
    static LJ_ArenaJoin* m_instance;

    LJ_ArenaJoin();
    ~LJ_ArenaJoin() override;

    // Opens the list over the shade unless it is open.
    static void EnterLJ_ArenaJoin();
    static void ExitLJ_ArenaJoin();
    void initWithMsg(const std::vector<std::unique_ptr<BattleInfo>>& battles);
    void muneCallBack(cocos2d::CCObject* sender);

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    cocos2d::CCSize cellSizeForTable(cocos2d::extension::CCTableView* table) override;
    cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableView* table,
                                                           unsigned int idx) override;
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableView* table) override;

    virtual const std::vector<LJ_ArenaItem>& getArenaList() const { return m_items; }
    virtual void setArenaList(const std::vector<LJ_ArenaItem>& items) { m_items = items; }
    virtual cocos2d::CCLayer* getArenaListPanel() const { return m_panel; }
    virtual void setArenaListPanel(cocos2d::CCLayer* panel) { m_panel = panel; }
    cocos2d::extension::CCTableView* getTable() const { return m_table; }

private:
    void loadedData();

    std::vector<LJ_ArenaItem> m_items;
    cocos2d::CCLayer* m_panel = nullptr;
    cocos2d::extension::CCTableView* m_table = nullptr;
    ScrollIndicator* m_indicator = nullptr;
    int32_t m_savedOffset = 0;
};

class LJ_ArenaJoinLoader
    : public ccbClassLoader<LJ_ArenaJoin, LJ_ArenaJoinLoader, cocos2d::extension::CCSpriteLoader> {};
class LJ_ArenaJoinBarLoader
    : public ccbClassLoader<LJ_ArenaJoinBar, LJ_ArenaJoinBarLoader, cocos2d::extension::CCLayerLoader> {};

// Entering a map closes the arena's windows: the list on the arena's own map, the battle report on
// any. The list and the report install it when made.
void installArenaMapLink();
