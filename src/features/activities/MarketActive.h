// The operational activities: server-named segments, the activity types of a segment listed on
// the left, and the activities of the chosen type on the right with their awards and a claim
// button. The server's list of segment names opens the window.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/Singleton.h"
#include "ext/CCStandardLoaders.h"
#include "ext/CCTableView.h"
#include "gfx/CCSprite.h"
#include "net/messages/ActivityMessages.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/MyTable.h"
#include "ui/widgets/UDPageViewGrid.h"
#include "ui/widgets/UDStackSegment.h"

namespace cocos2d {
class CCLabelTTF;
}  // namespace cocos2d

class OpActiveView;
class StrokeLabel;
class TagNode;
class UDButton;

// One activity row of a type: description, progress, awards, a claimed flag and a claim button.
class OpActiveNodeCell : public cocos2d::extension::CCTableViewCell, public UDPageViewGridDelegate {
public:
    static constexpr float kWidth = 570;
    static constexpr float kHeight = 90;
    static OpActiveNodeCell* create(const ActiveResData* data);
    // CCTableView hands cells that scroll out of view back for reuse, so one row object may carry
    // several activities in turn. A refill must reset the flag, button and progress, or those of
    // the earlier activity stay visible.
    void updateSelf(const ActiveResData* data);
    void reloadAwards();
    int32_t getActiveId() const { return m_activeId; }
    UDButton* getMenu() const { return m_menu; }
    cocos2d::CCSprite* getFlag() const { return m_flag; }
    StrokeLabel* getProcess() const { return m_process; }
    UDPageViewGrid* getGrid() const { return m_grid; }

    int numberOfCellsInPageView(UDPageViewGrid* grid) override;
    UDPageCell* gridCellAtIndex(UDPageViewGrid* grid, int index) override;
    void pageCellTouchedForTimes(UDPageViewGrid* grid, UDPageCell* cell, int times) override;

private:
    bool initWithData(const ActiveResData* data);
    void showState(int8_t state, const std::string& process, const std::string& text, float textX);
    void claim();

    // Starts at -1, so a row that has not stored an id yet does not look like activity 0.
    int32_t m_activeId = -1;
    TagNode* m_description = nullptr;
    cocos2d::CCSprite* m_flag = nullptr;
    UDButton* m_menu = nullptr;
    StrokeLabel* m_process = nullptr;
    UDPageViewGrid* m_grid = nullptr;
};

// The detail of one type: title, times and description, and its activity rows.
class OpActiveNode : public ccbClass<OpActiveNode, cocos2d::CCNode>,
                     public once_singleton<OpActiveNode>,
                     public cocos2d::extension::CCTableViewDataSource {
public:
    static constexpr const char* kClassName = "OpActiveNode";
    static constexpr const char* kFolder = "ccb/ccb";
    static OpActiveNode* createCCBNode();

    // Takes a type record, not a date, whatever the name says.
    void updateByDate(const ActiveResTypeData* type);
    void updateCellItemByDate(int32_t id);
    int32_t getActiveTypeId() const { return m_typeId; }
    cocos2d::extension::CCTableView* getTable() const { return m_table; }
    // The table keeps cells for the rows in view and reuses them, so use the result at once: after
    // a scroll or reload it may show another activity.
    OpActiveNodeCell* visibleRow(int32_t id) const;

    cocos2d::CCSize cellSizeForTable(cocos2d::extension::CCTableView* table) override;
    cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableView* table) override;

    void onEnter() override;
    void onExit() override;
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;

private:
    // Has the CCObject* signature that the callfuncO selectors of CCNotificationCenter need. The
    // centre does not retain its observers, so one that is registered must be removed before the
    // node is destroyed.
    void onAwardGained(cocos2d::CCObject* object);
    const ActiveResData* rowData(unsigned int idx) const;

    int32_t m_typeId = 0;
    cocos2d::CCNode* _titleContentNode = nullptr;
    TagNode* m_title = nullptr;
    TagNode* m_time = nullptr;
    cocos2d::extension::CCTableView* m_table = nullptr;
};

// The loader's base follows the node's base: CCNodeLoader for a CCNode here, CCSpriteLoader for
// the sprite-based MarketActive. Change both together.
class OpActiveNodeLoader : public ccbClassLoader<OpActiveNode, OpActiveNodeLoader, cocos2d::extension::CCNodeLoader> {};

// Joins the two halves of the window: it feeds the list of types as data source, hears its touches
// as delegate, and holds the detail node and the activities received, grouped by type id.
class OpActiveView : public ccbClass<OpActiveView, cocos2d::CCNode>,
                     public cocos2d::extension::CCTableViewDataSource,
                     public cocos2d::extension::CCTableViewDelegate,
                     public MyTableDelegate {
public:
    static constexpr const char* kClassName = "OpActiveView";
    static constexpr const char* kFolder = "ccb/ccb";
    static constexpr int kFlagTag = 1234;
    // A plain pointer that does not retain the view, so test it for null before use. `inline` lets
    // the header define it once for all source files.
    static inline OpActiveView* openedView = nullptr;

    static OpActiveView* createCCBNode();
    // The types of a segment (not owned; the window holds them).
    void updateByResTypeData(const std::vector<const ActiveResTypeData*>& types);
    void showDefaultDetail();
    void selectRow(int row);
    int getSelectedRow() const { return m_selected; }
    MyTable* getTitleTable() const { return m_table; }
    OpActiveNode* getDetail() const { return m_detail; }
    // The activities of a type in their shown order; null while they have not arrived.
    const std::vector<ActiveResData*>* activitiesOf(int32_t typeId) const;
    bool titleMarked(int row) const;

    cocos2d::CCSize cellSizeForTable(cocos2d::extension::CCTableView* table) override;
    cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableView* table) override;
    void tableCellTouched(cocos2d::extension::CCTableView* table, cocos2d::extension::CCTableViewCell* cell) override;
    // CCTableViewDelegate inherits these two from CCScrollViewDelegate, where they are pure
    // virtual; without the empty bodies the class would be abstract and could not be created.
    void scrollViewDidScroll(cocos2d::extension::CCScrollView* view) override {}
    void scrollViewDidZoom(cocos2d::extension::CCScrollView* view) override {}
    void myTableCellSelected(cocos2d::extension::CCTableViewCell* cell, bool selected) override;

    void onEnter() override;
    void onExit() override;

private:
    void newDetail();
    void fillDetail(bool wait);
    void refreshMarks();
    void onTypeData(cocos2d::CCObject* object);
    void onAwardData(cocos2d::CCObject* object);
    void onStateChanged(cocos2d::CCObject* object);

    // Points at records owned by MarketActive::m_types. Replacing a segment's list there frees the
    // old records, so updateByResTypeData has to bring the new pointers before this list is read
    // again.
    std::vector<const ActiveResTypeData*> m_types;
    // Keyed by type id. activitiesOf answers null for a type whose activities have not arrived, so
    // look types up with find: operator[] would insert an empty list and make the type look
    // arrived but without activities.
    std::map<int32_t, std::vector<ActiveResData*>> m_activities;
    MyTable* m_table = nullptr;
    OpActiveNode* m_detail = nullptr;
    int m_selected = 0;
};

class OpActiveViewLoader : public ccbClassLoader<OpActiveView, OpActiveViewLoader, cocos2d::extension::CCNodeLoader> {};

// Owns the data behind the window: the segment names and, under each name, the activity types set
// for it. The nested view borrows those types to show them.
class MarketActive : public ccbClass<MarketActive, cocos2d::CCSprite>,
                     public once_singleton<MarketActive>,
                     public UDStackSegmentDelegate {
public:
    static constexpr const char* kClassName = "MarketActive";
    static constexpr const char* kFolder = "ccb/ccb/";
    // m_current is a uint8_t, so "none" takes its highest value and indexes 0 to 254 are left for
    // real segments; 256 would be stored as 0. getCurrentSegment therefore answers 255, not -1,
    // while no segment is open.
    static constexpr uint8_t kNoSegment = 255;

    // The open window, or null.
    static MarketActive* openedView();
    // Opens the window for the server's segment names unless one is open.
    static MarketActive* openWithNames(const std::vector<std::string>& names);
    static MarketActive* createWithData(const std::vector<std::string>& names);
    void initWithData(const std::vector<std::string>& names);

    void openSegByIndex(int index);
    // A unique_ptr cannot be copied, so the list comes by non-const reference and its records can
    // only be moved or swapped out. Callers should not count on its contents after the call.
    void setActiveTypesBySegName(const std::string& name, std::vector<std::unique_ptr<ActiveResTypeData>>& list);
    void checkSegExclamationMarkState(int index);

    int getCurrentSegment() const { return m_current; }
    UDStackSegment* getSegment() const { return m_segment; }
    OpActiveView* getView() const { return m_view; }
    cocos2d::CCNode* getPromptLabel() const { return _promptLab; }

    void segmentChoosedAtIndexCallback(UDStackSegment* segment, int index) override { openSegByIndex(index); }
    void onEnter() override;
    void onExit() override;
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;

private:
    void updateViewFor(const std::string& name);
    void onStateChanged(cocos2d::CCObject* object);
    void close();

    std::vector<std::string> m_names;
    // Keyed by segment name, so two segments of the same name would share one list. A record
    // behind its unique_ptr keeps its address when the vector grows, and is freed when its entry
    // is replaced or removed.
    std::map<std::string, std::vector<std::unique_ptr<ActiveResTypeData>>> m_types;
    UDStackSegment* m_segment = nullptr;
    uint8_t m_current = kNoSegment;
    OpActiveView* m_view = nullptr;
    cocos2d::CCSprite* _background = nullptr;
    cocos2d::CCLabelTTF* _promptLab = nullptr;
    UDButton* _close = nullptr;
};

class MarketActiveLoader : public ccbClassLoader<MarketActive, MarketActiveLoader, cocos2d::extension::CCSpriteLoader> {};
