// The dungeon team list: the dungeon teams the server lists, each with its leader, floor and an
// apply button, refreshed by pulling the list down. The first list answer opens it.
#pragma once
#include <memory>
#include <vector>

#include "app/Singleton.h"
#include "core/CCNode.h"
#include "core/CCTouchDelegateProtocol.h"
#include "ext/CCStandardLoaders.h"
#include "features/social/PlayerLists.h"
#include "net/messages/RankInstanceMessages.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/CBTableView.h"

namespace cocos2d {
class CCLabelTTF;
}

// Acts as the table's data source and delegate and as a touch delegate at once. The network side
// hands it teams through set_new_value, and the table asks back for row count, size and cells. The
// panel owns the team records; the cells are given plain pointers to them, so the list may only be
// replaced together with a reload of the table.
class temp_team_panel : public ccbClass<temp_team_panel, cocos2d::CCNode>,
                        public once_singleton<temp_team_panel>,
                        public CBTableViewDelegate,
                        public cocos2d::extension::CCTableViewDataSource,
                        public cocos2d::CCTargetedTouchDelegate {
public:
    static constexpr const char* kClassName = "temp_team_panel";
    static constexpr const char* kFolder = "ccb/team/";
    static constexpr int kTag = 28;
    static constexpr int kChildKind = 6;
    // Tag of the PlayerCell inside a table row; the lookup in a reused row depends on it, so no
    // other child of the row may use it.
    static constexpr int kCellTag = 100;
    static constexpr int kTouchPriority = -128;

    // The panel read from its layout, or null.
    static temp_team_panel* createPanel();

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;

    // Takes the teams over (the message keeps none).
    void set_new_value(std::vector<std::unique_ptr<InstanceTeamInfo>>& teams);
    // Sends the list request only; the rows stay as they are until set_new_value is called.
    void in_team();
    // Called on a pull of the list. The refresh it starts is ended by set_new_value, through the
    // table's refreshOver.
    void updateFromTop(CBTableView* table) override;
    void lazy_init_surface_view();
    void selectCell(cocos2d::extension::CCTableViewCell* row, bool on, int index) { m_selection.select(row, on, index); }
    // Expects the PlayerCell whose button was pressed, not the table row around it.
    void buttonClicked(cocos2d::CCNode* cell);
    void close(cocos2d::CCObject* sender = nullptr);

    cocos2d::CCSize cellSizeForTable(cocos2d::extension::CCTableView* table) override;
    cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableView* table,
                                                          unsigned int idx) override;
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableView* table) override;
    void tableCellTouched(cocos2d::extension::CCTableView* table, cocos2d::extension::CCTableViewCell* cell) override;
    void scrollViewDidScroll(cocos2d::extension::CCScrollView* view) override {}
    void scrollViewDidZoom(cocos2d::extension::CCScrollView* view) override {}

    const std::vector<std::unique_ptr<InstanceTeamInfo>>& getTeams() const { return m_teams; }
    CBTableView* getTable() const { return m_table; }
    cocos2d::CCNode* getNoTeamTip() const { return m_noTeamTip; }
    // Reads the selection's index, which set_new_value resets with each new list.
    int getSelectedIndex() const { return m_selection.index(); }

private:
    cocos2d::CCNode* m_close = nullptr;
    cocos2d::CCNode* m_scrollContainer = nullptr;
    cocos2d::CCNode* m_cellNode = nullptr;
    cocos2d::CCNode* m_noTeamTip = nullptr;
    // Owned here and indexed by table row: row 0 is the first team of the last answer.
    std::vector<std::unique_ptr<InstanceTeamInfo>> m_teams;
    // Null until lazy_init_surface_view has run with a container, so users must check it.
    CBTableView* m_table = nullptr;
    // Keeps the chosen row apart from the cells, because the table reuses these for other teams
    // while scrolling.
    PlayerRowSelection m_selection;
};

class temp_team_panelLoader : public ccbClassLoader<temp_team_panel, temp_team_panelLoader, cocos2d::extension::CCNodeLoader> {};
