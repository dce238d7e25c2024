// The daily liveness score: on the left the scoring activities (award type 20004) with their
// progress and points, on the right the threshold awards (type 20005) with a claim button each.
// Touching a scoring activity offers the ways to go there.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/Singleton.h"
#include "ext/CCStandardLoaders.h"
#include "net/records/ClientTradeItem.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/UDPageCell.h"
#include "ui/widgets/VerticalGrid.h"

class ClientTradeItemCell;
class UDButton;

struct LivenessItemData {
    int32_t id = 0;
    std::string name;
    std::string process;
    int32_t score = 0;
    int8_t state = 0;
    std::vector<int32_t> leadTypes;
    std::vector<std::string> leads;
    // Score starts at 0, so the number alone can't tell a real zero from one still awaited; this
    // flag keeps the two apart.
    bool scoreKnown = false;
};

struct LivenessAwardData {
    int32_t id = 0;
    std::string threshold;
    int8_t state = 0;
    std::vector<ClientTradeItem> awards;
    // An empty awards list is ambiguous in the same way: with this flag false it means not
    // received yet, with it true it means there are none.
    bool awardsKnown = false;
};

class LivenessActiveCell : public UDPageCell {
public:
    static constexpr float kWidth = 485;
    static constexpr float kHeight = 70;
    static LivenessActiveCell* create(const LivenessItemData& item);
    // Refers to the cell's own copy, so the reference is valid only while the cell lives, and it
    // doesn't follow later changes to the view's m_items.
    const LivenessItemData& getData() const { return m_data; }
    void setSelect(bool selected);
    void onEnter() override;
    void onExit() override;

private:
    void redraw();
    void onChanged(cocos2d::CCObject* object);
    LivenessItemData m_data;
    bool m_selected = false;
};

// Being a UDPageCellDelegate as well as a cell, it can receive the touches of a cell nested in it
// through cellTouchedForTimes.
class LivenessAwardCell : public UDPageCell, public UDPageCellDelegate {
public:
    static constexpr float kWidth = 286;
    static constexpr float kHeight = 80;
    static LivenessAwardCell* create(const LivenessAwardData& award);
    const LivenessAwardData& getData() const { return m_data; }
    // Can be null, as m_award starts out null; the same goes for getClaimButton.
    ClientTradeItemCell* getAwardCell() const { return m_award; }
    UDButton* getClaimButton() const { return m_button; }
    std::string getCaption() const;
    void cellTouchedForTimes(UDPageCell* cell, int times) override;
    void onEnter() override;
    void onExit() override;

private:
    void redraw();
    void claim();
    void onChanged(cocos2d::CCObject* object);
    LivenessAwardData m_data;
    ClientTradeItemCell* m_award = nullptr;
    UDButton* m_button = nullptr;
};

// One object is the delegate of both grids, so the vGrid callbacks have to compare their grid
// argument with m_activeGrid and m_awardGrid to know which list is meant.
class LivenessView : public ccbClass<LivenessView, cocos2d::CCNode>,
                     public once_singleton<LivenessView>,
                     public VerticalGridDelegate {
public:
    static constexpr const char* kClassName = "LivenessView";
    static constexpr const char* kFolder = "ccb/ccb/";
    static constexpr int32_t kScoringType = 20004;
    static constexpr int32_t kAwardType = 20005;

    static LivenessView* createWithData();
    void initWithData();

    void setLivenessItems(std::vector<LivenessItemData> items);
    void setLivenessAwards(std::vector<LivenessAwardData> awards);
    void setScore(int32_t id, int32_t points);
    // The entries stay with the caller: unique_ptrs in a const vector can't be moved from, so the
    // items have to be copied into LivenessAwardData::awards, which holds them by value.
    void setAward(int32_t id, const std::vector<std::unique_ptr<ClientTradeItem>>& entries);
    void initActiveList();
    void initAwardList();
    bool isLivenessActive(int32_t id) const;
    bool isLivenessAward(int32_t id) const;
    bool isRequestAllActive() const;
    bool isRequestAllAward() const;
    // Needs both halves; while the scoring half reports false, the award half isn't asked at all.
    bool isRequestAllData() const { return isRequestAllActive() && isRequestAllAward(); }
    void popMenu(LivenessActiveCell* cell);
    void popupMenuClicked(int index);

    // These getters refer to the view's own lists, so pointers and iterators taken from them don't
    // survive a replacement of the list.
    const std::vector<LivenessItemData>& getItems() const { return m_items; }
    const std::vector<LivenessAwardData>& getAwards() const { return m_awards; }
    VerticalGrid* getActiveGrid() const { return m_activeGrid; }
    VerticalGrid* getAwardGrid() const { return m_awardGrid; }
    std::string getScoreText() const;
    // The entries of the menu shown last: the lead type and instruction each stands for.
    const std::vector<std::pair<int32_t, std::string>>& getMenuLeads() const { return m_menuLeads; }

    int vGridNumberOfCellsIn(VerticalGrid* grid) override;
    cocos2d::CCSize vGridCellSize(VerticalGrid* grid) override;
    UDPageCell* vGridCellAtIndex(VerticalGrid* grid, int index) override;
    void vGridCellTouched(VerticalGrid* grid, UDPageCell* cell) override;

    ~LivenessView() override;
    void onEnter() override;
    void onExit() override;
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;

private:
    // The CCObject parameter gives this method and onAwardData the signature that a
    // CCNotificationCenter observer needs.
    void onTypeData(cocos2d::CCObject* object);
    void onAwardData(cocos2d::CCObject* object);
    // The award details of one id, from the award manager's record.
    void takeAwardData(int32_t id);
    // Does nothing, so m_menuLeads still describes the last menu after it runs.
    void menuClosed() {}

    cocos2d::CCNode* _num = nullptr;
    std::vector<LivenessItemData> m_items;
    std::vector<LivenessAwardData> m_awards;
    VerticalGrid* m_activeGrid = nullptr;
    VerticalGrid* m_awardGrid = nullptr;
    // The extra reference keeps the cell alive if the grid drops it; whoever replaces or clears
    // the pointer has to release it, or the cell leaks.
    LivenessActiveCell* m_selected = nullptr;  // retained
    std::vector<std::pair<int32_t, std::string>> m_menuLeads;
};

class LivenessViewLoader : public ccbClassLoader<LivenessView, LivenessViewLoader, cocos2d::extension::CCNodeLoader> {};
