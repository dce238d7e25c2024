// The rank lists: the server's two-level catalogue of rankings and the rows of the rankings
// already fetched, kept for the whole process, and the window over them (the main page's rank
// button): the catalogue as a tree, the chosen ranking's rows and the player's own row.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ext/CCStandardLoaders.h"
#include "ext/CCTableView.h"
#include "gfx/CCSprite.h"
#include "net/messages/RankInstanceMessages.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/CBTreeView.h"

namespace cocos2d {
class CCLabelTTF;
}
class ScrollIndicator;

class RankList : public ccbClass<RankList, cocos2d::CCSprite>,
                 public cocos2d::extension::CCTableViewDataSource,
                 public cocos2d::extension::CCTableViewDelegate,
                 public CBTreeViewDelegate {
public:
    static constexpr int kGangGroup = 1;
    static constexpr int kShownPlaces = 50;
    static constexpr const char* kClassName = "RankList";
    static constexpr const char* kFolder = "ccb/ccb";
    static constexpr int kHeaderTag = 100;
    static constexpr int kBackgroundTag = 12306;
    static inline RankList* openedView = nullptr;

    struct Ranking {
        std::string name;        // before the first ","
        std::string valueTitle;  // after it; the whole name when there is no ","
    };
    struct Group {
        std::string name;
        std::vector<Ranking> rankings;
    };
    using Rows = std::vector<std::unique_ptr<RankShowInfo>>;

    // Stores the catalogue, splitting each ranking name at its first ",".
    static void setRankStruct(std::vector<std::unique_ptr<RankStructA>>& ranks);
    // The catalogue group at that index, or null past the end.
    static const Group* getRankAtIndex(int group);
    static size_t groupCount();
    // Replaces the cached rows of one ranking (taking them over); ownLast tells that the last row
    // is the player's own entry rather than a ranked row.
    static void setRankInfo(int group, int ranking, Rows& rows, bool ownLast = true);
    // Whether the cached rows of a ranking end with the own entry.
    static bool hasOwnEntry(int group, int ranking);
    // The rows of a ranking answer with the player's own entry appended as the last row, except
    // for the gang group while the hero has no gang.
    static void takeRankInfo(int group, int ranking, const RankShowInfo& own, Rows& rows, bool heroHasGang);
    // The cached rows, the own entry last, or null.
    static const Rows* getRankInfos(int group, int ranking);
    // The own place: the number up to 50, "50+" beyond.
    static std::string placeText(int32_t rankNo);
    // Drops the catalogue and the rows (tests).
    static void reset();

    // The window read from its layout; null without a group 0 or a layout.
    static RankList* createWindow();
    ~RankList() override;
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onEnter() override;
    void onExit() override;

    // The tree's choice: the ranking's titles, then its rows are asked for.
    void touchedNode(int group, int ranking) override;
    bool isTypeSuit(int group, int ranking) const { return group == m_groupType && ranking == m_rankType; }
    void setGroupName() {}
    // After new rows of the chosen ranking.
    void reload();
    void close(cocos2d::CCObject* sender = nullptr);

    int getGroupType() const { return m_groupType; }
    void setGroupType(int group) { m_groupType = group; }
    int getRankType() const { return m_rankType; }
    void setRankType(int ranking) { m_rankType = ranking; }
    int getSelectedRow() const { return m_selectedRow; }
    cocos2d::extension::CCTableView* getTable() const { return m_table; }
    CBTreeView* getTree() const { return m_tree; }
    cocos2d::CCNode* getOwnRow() const { return m_ownRow; }
    cocos2d::CCLabelTTF* getValueTitle(int column) const;
    // The texts of a row's four columns (the place picture's frame for the first three places).
    std::vector<std::string> rowTexts(cocos2d::extension::CCTableViewCell* row) const;

    cocos2d::CCSize cellSizeForTable(cocos2d::extension::CCTableView* table) override;
    cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableView* table,
                                                          unsigned int idx) override;
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableView* table) override;
    void tableCellTouched(cocos2d::extension::CCTableView* table, cocos2d::extension::CCTableViewCell* cell) override;
    void scrollViewDidScroll(cocos2d::extension::CCScrollView* view) override {}
    void scrollViewDidZoom(cocos2d::extension::CCScrollView* view) override {}

private:
    static std::vector<Group>& catalogue();
    static std::map<std::pair<int, int>, Rows>& cache();
    static std::set<std::pair<int, int>>& withoutOwnEntry();
    // The rows of the chosen ranking the table shows (all but a trailing own entry).
    size_t tableRowCount() const;
    // The four columns of a row: place, name, career or gang, value.
    std::vector<std::string> columns(const RankShowInfo& info, const std::string& place) const;
    void fillRow(cocos2d::CCNode* row, const RankShowInfo& info, int place, bool own);
    void selectRow(cocos2d::extension::CCTableViewCell* row, int index);

    cocos2d::CCLabelTTF* m_values[3] = {nullptr, nullptr, nullptr};
    cocos2d::CCNode* m_groupLabel = nullptr;
    cocos2d::CCNode* m_close = nullptr;
    float m_columnX[4] = {40, 180, 340, 480};
    int m_groupType = -1;
    int m_rankType = -1;
    int m_selectedRow = -1;
    CBTreeView* m_tree = nullptr;
    cocos2d::extension::CCTableView* m_table = nullptr;
    ScrollIndicator* m_indicator = nullptr;
    cocos2d::CCNode* m_ownRow = nullptr;
};

class RankListLoader : public ccbClassLoader<RankList, RankListLoader, cocos2d::extension::CCSpriteLoader> {};
