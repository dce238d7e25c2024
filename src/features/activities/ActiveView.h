// The activity window: six tabs over one background. Tab 0 is the daily activity list, tabs 1 to
// 3 the calendar's entries as picture cells, tab 4 the world bosses, tab 5 the operational
// activities. Touching a cell opens its detail dialog; a power line sits over the calendar tabs.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/Singleton.h"
#include "ext/CCStandardLoaders.h"
#include "features/activities/ActivityDataManager.h"
#include "features/quests/guide/GuideWindows.h"
#include "gfx/CCSprite.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/UDPageCell.h"
#include "ui/widgets/UDStackSegment.h"
#include "ui/widgets/VerticalGrid.h"

namespace cocos2d {
class CCLabelTTF;
}  // namespace cocos2d

class ActivityItem;
class GraySprite;
class UDButton;
struct WorldBossRuntimeData;

// One calendar entry: its picture, name, and why it is closed or how often it is left.
class ActiveCell : public UDPageCell {
public:
    static constexpr float kWidth = 190;
    static constexpr float kHeight = 200;
    static ActiveCell* create(const ActivityItem* entry);
    const std::string& getInstanceId() const { return m_instanceId; }
    int32_t getKey() const { return m_key; }
    GraySprite* getPicture() const { return m_picture; }
    // What the cell says: the closed reasons (level, then hours, a line each), or the count left.
    const std::string& getNote() const { return m_note; }
    bool isGrey() const { return m_grey; }

private:
    bool initWithEntry(const ActivityItem& entry);
    std::string m_instanceId;
    int32_t m_key = -1;
    GraySprite* m_picture = nullptr;
    std::string m_note;
    bool m_grey = false;
};

// One world boss: picture, name, level and whether it is alive or when it comes back.
class WorldBossCell : public UDPageCell {
public:
    static constexpr float kWidth = 260;
    static constexpr float kHeight = 220;
    struct Status {
        std::string text;
        cocos2d::ccColor3B colour;
    };
    static WorldBossCell* create(const WorldBossRuntimeData* boss);
    // The status line at that time of day.
    static Status statusAt(const WorldBossRuntimeData& boss, int hour, int minute);
    const std::string& getStatusText() const { return m_status; }

private:
    bool initWithBoss(const WorldBossRuntimeData& boss);
    std::string m_status;
};

class ActiveView : public ccbClass<ActiveView, cocos2d::CCSprite>,
                   public once_singleton<ActiveView>,
                   public guide::ActiveView,
                   public VerticalGridDelegate,
                   public UDStackSegmentDelegate,
                   public ActivityViewListener {
public:
    static constexpr const char* kClassName = "ActiveView";
    static constexpr const char* kFolder = "ccb/ccb/";
    static constexpr const char* kSheet = "activity";
    static constexpr int kTabCount = 6;
    static constexpr int kDailyTab = 0;
    static constexpr int kBossTab = 4;
    static constexpr int kOperationalTab = 5;
    static constexpr uint8_t kNoTab = 255;

    static inline ActiveView* openedView = nullptr;

    ActiveView();
    ~ActiveView() override;

    // Reads the window from its layout, not yet shown; null when one is open or it cannot be read.
    static ActiveView* createView();
    // Opens the window at the screen centre over the dimming layer, unless one is open.
    static ActiveView* openView();

    // Tabs 1 to 3 only: shows the tab with that entry's detail.
    bool openInstanceSegAndSelectItem(int tab, int key);
    void openSegByIndex(int tab);
    void loadView();
    void refreshWorldBossData();
    void openPowerView(bool visible);
    // The power line again, after a purchase.
    void refreshPower();
    // The power line's button.
    void buyPower();
    void checkExclamationBySegmentIndex(int tab);
    ActivityItem* getActivityItemByKey(int32_t key) const;
    ActiveCell* getActiveCellByInstanceId(const std::string& id);
    void openLiveness();

    int getChoosedSegmentIdx() const { return m_tab; }
    UDStackSegment* getSegment() const { return m_segment; }
    VerticalGrid* getGrid() const { return m_grid; }
    UDButton* getCloseBtn() const { return _close; }
    // Tab 0's button that opens the liveness panel.
    UDButton* getLivenessBtn() const { return _livenessBtn; }
    cocos2d::CCNode* getBackground() const { return _background; }
    cocos2d::CCNode* getPowerLine() const { return m_powerLine; }
    cocos2d::CCLabelTTF* getPowerLabel() const { return m_powerLabel; }
    UDButton* getPowerButton() const { return m_powerButton; }
    const std::vector<ActivityItem*>& getShownItems() const { return m_items; }

    // The tutorial.
    cocos2d::CCNode* getPageSwitch() override;
    int getCurPageIndex() override { return m_tab; }
    cocos2d::CCNode* getCellByInstanceId(const std::string& instanceId) override;

    // The calendar.
    int shownSegment() const override { return m_tab; }
    void reloadActivityList() override { loadView(); }
    void refreshBossGrid() override { refreshWorldBossData(); }

    void segmentChoosedAtIndexCallback(UDStackSegment* segment, int index) override { openSegByIndex(index); }
    int vGridNumberOfCellsIn(VerticalGrid* grid) override;
    cocos2d::CCSize vGridCellSize(VerticalGrid* grid) override;
    UDPageCell* vGridCellAtIndex(VerticalGrid* grid, int index) override;
    void vGridCellTouched(VerticalGrid* grid, UDPageCell* cell) override;

    void onEnter() override;
    void onExit() override;
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;

private:
    void close();
    void onMarksChanged(cocos2d::CCObject* object);
    void onStateChanged(cocos2d::CCObject* object);
    void checkAllMarks();
    void makeGrid(int columns, const cocos2d::CCSize& size);
    void openDetail(UDPageCell* cell);

    cocos2d::CCSprite* _background = nullptr;
    UDButton* _close = nullptr;
    UDButton* _livenessBtn = nullptr;
    UDStackSegment* m_segment = nullptr;
    uint8_t m_tab = kNoTab;
    VerticalGrid* m_grid = nullptr;
    std::vector<ActivityItem*> m_items;
    int32_t m_pendingKey = -1;
    cocos2d::CCNode* m_powerLine = nullptr;
    cocos2d::CCLabelTTF* m_powerLabel = nullptr;
    UDButton* m_powerButton = nullptr;
    bool m_sheetLoaded = false;
};

class ActiveViewLoader : public ccbClassLoader<ActiveView, ActiveViewLoader, cocos2d::extension::CCSpriteLoader> {};

// The HUD's entrances and the scene's exit reach the activity windows through these.
void registerActivityWindows();
