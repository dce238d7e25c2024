// The player list pages of the social and team views: friends, the black list and the players
// asking to join the hero's team, on one base; and the nearby-players panel, which pages through
// the players the server reports around the hero. Touching a row opens the player menu.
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

namespace cocos2d {
class CCLabelTTF;
class CCSprite;
}  // namespace cocos2d
class PlayerCell;

// The one selected row of a table of wide player cells (tag 100 in each row): selecting a row
// clears the old one; a recycled row is redrawn in its state.
class PlayerRowSelection {
public:
    void select(cocos2d::extension::CCTableViewCell* row, bool on, int index);
    // A row made for an index: selected when it is the selected index (the first row at first).
    void selectIfNeed(cocos2d::extension::CCTableViewCell* row, int index);
    // A row the table takes back for reuse.
    void recycled(cocos2d::extension::CCTableViewCell* row) {
        if (row == m_row) m_row = nullptr;
    }
    void reset() {
        m_row = nullptr;
        m_index = -1;
    }
    void forgetRow() { m_row = nullptr; }
    int index() const { return m_index; }

private:
    cocos2d::extension::CCTableViewCell* m_row = nullptr;
    int m_index = -1;
};

// A "changePage" press: a negative tag pages back while above page 1, a positive one forward
// while below the page count; false when the page stays.
bool stepPage(cocos2d::CCObject* sender, uint8_t& page, uint8_t pageCount);

class PlayerListView : public cocos2d::CCNode,
                       public cocos2d::extension::CCTableViewDataSource,
                       public cocos2d::extension::CCTableViewDelegate {
public:
    static constexpr float kWidth = 880;
    static constexpr float kHeight = 603;
    static constexpr float kRowWidth = 807;
    static constexpr float kRowHeight = 100;
    static constexpr int kCellTag = 100;
    static constexpr const char* kBoxFrame = "textbox_blue.png";

    bool init() override;
    // Observe the page's list notification while shown, and redraw on entering.
    void onEnter() override;
    void onExit() override;
    virtual void listChanged(cocos2d::CCObject* object) { reload(); }

    cocos2d::CCSize cellSizeForTable(cocos2d::extension::CCTableView* table) override;
    cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableView* table,
                                                          unsigned int idx) override;
    void tableCellTouched(cocos2d::extension::CCTableView* table, cocos2d::extension::CCTableViewCell* cell) override;
    void scrollViewDidScroll(cocos2d::extension::CCScrollView* view) override {}
    void scrollViewDidZoom(cocos2d::extension::CCScrollView* view) override {}

    void selectCell(cocos2d::extension::CCTableViewCell* row, bool on, int index) { m_selection.select(row, on, index); }
    void reload();
    int getSelectedIndex() const { return m_selection.index(); }
    cocos2d::extension::CCTableView* getTable() const { return m_table; }
    // The widget of a shown row, or null.
    PlayerCell* cellAt(unsigned int index);

protected:
    // Per page: a new cell's button, a row's record, and what touching a row does.
    virtual void setUpCell(PlayerCell* cell) = 0;
    virtual void fill(PlayerCell* cell, unsigned int index) = 0;
    virtual void rowTouched(int index) {}

    cocos2d::extension::CCTableView* m_table = nullptr;
    PlayerRowSelection m_selection;
    // The store's notification the page redraws on.
    const char* m_notification = nullptr;
};

class FriendView : public PlayerListView {
public:
    CREATE_FUNC(FriendView)
    bool init() override;
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableView* table) override;
    // The row button: a private chat with that friend.
    void chatClicked(cocos2d::CCNode* cell);

protected:
    void setUpCell(PlayerCell* cell) override;
    void fill(PlayerCell* cell, unsigned int index) override;
    void rowTouched(int index) override;
};

class BlackListView : public PlayerListView {
public:
    CREATE_FUNC(BlackListView)
    bool init() override;
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableView* table) override;
    // The row button: off the black list.
    void deleteClicked(cocos2d::CCNode* cell);

protected:
    void setUpCell(PlayerCell* cell) override;
    void fill(PlayerCell* cell, unsigned int index) override;
};

class TeamApplyView : public PlayerListView {
public:
    // The team-application notice button of the main page's notice row.
    static constexpr int kNoticeButton = 3;
    CREATE_FUNC(TeamApplyView)
    bool init() override;
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableView* table) override;
    // The row button: the applicant joins the team.
    void allowClicked(cocos2d::CCNode* cell);
    // On "team": also takes the notice button away once nobody asks any more.
    void listChanged(cocos2d::CCObject* object) override;
    cocos2d::CCNode* getBackdrop() const { return m_backdrop; }

protected:
    void setUpCell(PlayerCell* cell) override;
    void fill(PlayerCell* cell, unsigned int index) override;
    void rowTouched(int index) override;

private:
    int32_t applicantAt(unsigned int index) const;
    cocos2d::CCNode* m_backdrop = nullptr;
};

class AroundPlayer : public ccbClass<AroundPlayer, cocos2d::CCNode>,
                     public MyTableDelegate,
                     public cocos2d::extension::CCTableViewDataSource,
                     public cocos2d::extension::CCTableViewDelegate {
public:
    static constexpr const char* kClassName = "AroundPlayer";
    static constexpr const char* kFolder = "ccb/player/";
    static constexpr int8_t kAroundList = -1;
    static inline AroundPlayer* openedView = nullptr;

    ~AroundPlayer() override;
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onEnter() override;
    void onExit() override;

    void changePage(cocos2d::CCObject* sender);
    void recvAroundPlayers(int8_t kind, int page, int pageCount, std::vector<std::unique_ptr<PlayerBaseInfoPojo>>& players);
    void reloadAroundPlayers();

    cocos2d::CCSize cellSizeForTable(cocos2d::extension::CCTableView* table) override;
    cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableView* table,
                                                          unsigned int idx) override;
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableView* table) override;
    void tableCellTouched(cocos2d::extension::CCTableView* table, cocos2d::extension::CCTableViewCell* cell) override;
    void myTableCellSelected(cocos2d::extension::CCTableViewCell* cell, bool selected) override;
    void scrollViewDidScroll(cocos2d::extension::CCScrollView* view) override {}
    void scrollViewDidZoom(cocos2d::extension::CCScrollView* view) override {}

    int getPage() const { return m_page; }
    int getPageCount() const { return m_pageCount; }
    const std::vector<std::unique_ptr<PlayerBaseInfoPojo>>& getPlayers() const { return m_players; }
    MyTable* getTable() const { return m_table; }
    cocos2d::CCLabelTTF* getPageLabel() const { return m_pageLabel; }

private:
    cocos2d::CCLabelTTF* m_pageLabel = nullptr;
    std::vector<cocos2d::CCNode*> m_pageButtons;
    uint8_t m_page = 1;
    uint8_t m_pageCount = 1;
    std::vector<std::unique_ptr<PlayerBaseInfoPojo>> m_players;
    MyTable* m_table = nullptr;
};

class AroundPlayerLoader : public ccbClassLoader<AroundPlayer, AroundPlayerLoader, cocos2d::extension::CCNodeLoader> {};

// "%d/%d" of a page and the page count.
std::string pageText(int page, int pageCount);
