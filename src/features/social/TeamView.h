// The team window (tab 0 of the main menu's team view): the hero's team on the left with its
// member menu and loot mode, and on the right the players around the hero to invite (segment 0)
// or the nearby teams the server lists to apply to (segment 1).
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/CCNode.h"
#include "ext/CCStandardLoaders.h"
#include "ext/CCTableView.h"
#include "net/messages/WorldEntryMessages.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/MyTable.h"
#include "ui/widgets/UDStackSegment.h"

namespace cocos2d {
class CCLabelTTF;
}
class PlayerBase;

class TeamView : public ccbClass<TeamView, cocos2d::CCNode>,
                 public UDStackSegmentDelegate,
                 public MyTableDelegate,
                 public cocos2d::extension::CCTableViewDataSource,
                 public cocos2d::extension::CCTableViewDelegate {
public:
    static constexpr const char* kClassName = "TeamView";
    static constexpr const char* kFolder = "ccb/team/";
    static constexpr int kMemberMenuTag = 101;
    static constexpr int kRowsPerPage = 4;
    static constexpr int kCellTag = 100;
    static constexpr int kNoMode = 255;
    static inline TeamView* openedView = nullptr;

    ~TeamView() override;
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onEnter() override;
    void onExit() override;

    void teamChanged(cocos2d::CCObject* object = nullptr);
    void segmentChoosedAtIndexCallback(UDStackSegment* segment, int index) override;
    void changePage(cocos2d::CCObject* sender);
    // The nearby teams of one page; ignored unless that segment and page are shown.
    void recvAroundPlayers(int8_t kind, int page, int pageCount, std::vector<std::unique_ptr<PlayerBaseInfoPojo>>& teams,
                           std::vector<int32_t>& counts);
    void reloadAroundPlayers();

    // -1 without a team; as captain 0 on his own row and 1 on another's; else 2 on his own row,
    // 3 on the captain's and 4 on another member's.
    int getPopMenuType(int32_t memberId) const;
    // The "teamMenu" entries of a menu type.
    static std::vector<int> menuEntries(int type);
    void teamMenuClicked(int position);
    void teamMenuClosed() {}
    void excuteTeamFunction(int entry);
    void pickModeBtnClicked(cocos2d::CCObject* sender);
    void pickModeChoosed(int index);
    void createTeam(cocos2d::CCObject* sender);
    void inviteJoinTeam(cocos2d::CCNode* cell);
    void closeClicked(cocos2d::CCObject* sender);

    cocos2d::CCSize cellSizeForTable(cocos2d::extension::CCTableView* table) override;
    cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableView* table,
                                                          unsigned int idx) override;
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableView* table) override;
    void tableCellTouched(cocos2d::extension::CCTableView* table, cocos2d::extension::CCTableViewCell* cell) override;
    void myTableCellSelected(cocos2d::extension::CCTableViewCell* cell, bool selected) override;
    void scrollViewDidScroll(cocos2d::extension::CCScrollView* view) override {}
    void scrollViewDidZoom(cocos2d::extension::CCScrollView* view) override {}

    int getSegment() const { return m_segment; }
    int getPage() const { return m_page; }
    int getPageCount() const { return m_pageCount; }
    int32_t getSelectedMember() const { return m_selectedMember; }
    int getShownMode() const { return m_shownMode; }
    MyTable* getMemberTable() const { return m_memberTable; }
    MyTable* getSideTable() const { return m_sideTable; }
    UDStackSegment* getSegmentControl() const { return m_segmentControl; }
    cocos2d::CCNode* getCreateButton() const { return m_createTeam; }
    cocos2d::CCNode* getEmptySign() const { return m_emptySign; }
    cocos2d::CCNode* getPickModeNode() const { return m_pickModeNode; }
    cocos2d::CCLabelTTF* getPickModeLabel() const { return m_pickModeLabel; }
    cocos2d::CCLabelTTF* getPageLabel() const { return m_pageLabel; }
    size_t sideCount() const;

private:
    void selectSegment(int index, bool fromControl);
    void showPageLabel();
    void closeMemberMenu();
    void openMemberMenu();
    bool isMemberTable(cocos2d::extension::CCTableView* table) const { return table == m_memberTable; }
    static PlayerBase* aroundPlayer(int32_t id);

    cocos2d::CCNode* m_emptySign = nullptr;
    cocos2d::CCLabelTTF* m_pageLabel = nullptr;
    cocos2d::CCNode* m_pickModeNode = nullptr;
    cocos2d::CCLabelTTF* m_pickModeLabel = nullptr;
    cocos2d::CCNode* m_close = nullptr;
    cocos2d::CCNode* m_createTeam = nullptr;
    cocos2d::CCNode* m_pickModeBtn = nullptr;
    std::vector<cocos2d::CCNode*> m_pageButtons;

    MyTable* m_memberTable = nullptr;
    MyTable* m_sideTable = nullptr;
    UDStackSegment* m_segmentControl = nullptr;
    std::vector<std::unique_ptr<PlayerBaseInfoPojo>> m_teams;
    std::vector<int32_t> m_counts;
    // The players around by id, looked up at each redraw: a player may leave the map meanwhile.
    std::vector<int32_t> m_around;
    int m_shownMode = kNoMode;
    int m_segment = 0;
    uint8_t m_page = 1;
    uint8_t m_pageCount = 1;
    int m_menuType = -1;
    int32_t m_selectedMember = -1;
};

class TeamViewLoader : public ccbClassLoader<TeamView, TeamViewLoader, cocos2d::extension::CCNodeLoader> {};
