// The gang war information window the server opens during or after a gang war: the players'
// scores (tab 0) and the two warring gangs side by side (tab 1).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/Singleton.h"
#include "core/CCNode.h"
#include "ext/CCStandardLoaders.h"
#include "ext/CCTableView.h"
#include "gfx/CCSprite.h"
#include "net/messages/GangMessages.h"
#include "ui/UIHandle.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/UDTabBar.h"

namespace cocos2d {
class CCLabelTTF;
}
class UDButton;

using GangWarGangs = std::vector<std::unique_ptr<GangBattlePassport>>;
using GangWarPlayers = std::vector<std::unique_ptr<PlayerGangBattleInstancePassport>>;

// One player's row: name, gang, career, both scores and their total; the hero's row all red.
class GangWarInfoScoreCell : public cocos2d::CCNode {
public:
    static GangWarInfoScoreCell* create(const PlayerGangBattleInstancePassport* player);
    bool init(const PlayerGangBattleInstancePassport* player);
    void updateSelf(const PlayerGangBattleInstancePassport* player);
    // 0 name, 1 gang, 2 career, 3 first score, 4 second score, 5 total.
    cocos2d::CCLabelTTF* getLabel(int index) const { return index >= 0 && index < 6 ? m_labels[index] : nullptr; }

private:
    cocos2d::CCLabelTTF* m_labels[6] = {};
};

// What both pages share: the layout glue, the close button that closes every window, and
// claiming touches that begin on the page.
class GangWarPage : public cocos2d::CCSprite,
                    public cocos2d::extension::CCBSelectorResolver,
                    public cocos2d::extension::CCBMemberVariableAssigner,
                    public cocos2d::extension::CCNodeLoaderListener,
                    public UIHandleTouchDelegate {
public:
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    cocos2d::SEL_MenuHandler onResolveCCBCCMenuItemSelector(cocos2d::CCObject*, const char*) override { return nullptr; }
    cocos2d::extension::SEL_CCControlHandler onResolveCCBCCControlSelector(cocos2d::CCObject*, const char*) override {
        return nullptr;
    }
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    UDButton* getCloseButton() const { return m_close; }

protected:
    UDButton* m_close = nullptr;
};

// Tab 0: one row per player, in the server's order.
class GangWarInfoScore : public GangWarPage,
                         public cocos2d::extension::CCTableViewDataSource,
                         public once_singleton<GangWarInfoScore> {
public:
    static constexpr const char* kClassName = "GangWarInfoScore";
    static constexpr int kScoreCellTag = 12306;
    CREATE_FUNC(GangWarInfoScore)
    // Reads the page from its layout file; null when that fails.
    static GangWarInfoScore* createCCBNode();
    // Keeps a copy of the list; the table comes with the first non-empty list.
    void updateByDate(const GangWarPlayers& players);

    cocos2d::CCSize cellSizeForTable(cocos2d::extension::CCTableView* table) override;
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableView* table) override;
    cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableView* table,
                                                           unsigned int idx) override;
    cocos2d::extension::CCTableView* getTable() const { return m_table; }

private:
    std::vector<PlayerGangBattleInstancePassport> m_players;
    cocos2d::extension::CCTableView* m_table = nullptr;
};

// Tab 1: the first two gangs' result, scores, players, monsters and boss.
class GangWarInfoDetail : public GangWarPage, public once_singleton<GangWarInfoDetail> {
public:
    static constexpr const char* kClassName = "GangWarInfoDetail";
    static constexpr const char* kWinMark = "sign_bangzhan_shenglibiaoshi01.png";
    static constexpr const char* kDrawMark = "sign_bangzhan_shenglibiaoshi02.png";
    static constexpr const char* kLoseMark = "sign_bangzhan_shenglibiaoshi03.png";
    CREATE_FUNC(GangWarInfoDetail)
    static GangWarInfoDetail* createCCBNode();
    void updateByDate(const GangWarGangs& gangs);

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;

    // A bound member by its layout name ("gangName1", "groupBossHpBar2", ...), null when absent.
    cocos2d::CCNode* member(const std::string& name) const;
    // The result mark's frame of a side (1 or 2), "" before a fill.
    const std::string& markShown(int side) const { return m_markFrames[side == 2 ? 1 : 0]; }

private:
    void fillSide(int side, const GangBattlePassport* gang, const std::string& result);
    std::vector<std::pair<std::string, cocos2d::CCNode*>> m_members;
    cocos2d::CCSprite* m_marks[2] = {};
    std::string m_markFrames[2];
};

class GangWarInfoView : public cocos2d::CCNode, public UDTabBarDelegate, public UIHandleTouchDelegate,
                        public once_singleton<GangWarInfoView> {
public:
    // Takes both lists over; the handler's lists are left empty.
    static GangWarInfoView* create(GangWarGangs& gangs, GangWarPlayers& players);
    bool init(GangWarGangs& gangs, GangWarPlayers& players);
    void onEnter() override;
    void onExit() override;
    cocos2d::CCNode* tabBarSelectAtIndex(UDTabBar* bar, int index) override;
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    UDTabBar* getTabBar() const { return m_bar; }

private:
    GangWarGangs m_gangs;
    GangWarPlayers m_players;
    UDTabBar* m_bar = nullptr;
};

class GangWarInfoScoreLoader
    : public ccbClassLoader<GangWarInfoScore, GangWarInfoScoreLoader, cocos2d::extension::CCSpriteLoader> {};
class GangWarInfoDetailLoader
    : public ccbClassLoader<GangWarInfoDetail, GangWarInfoDetailLoader, cocos2d::extension::CCSpriteLoader> {};
