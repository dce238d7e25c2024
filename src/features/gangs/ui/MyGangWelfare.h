// The gang window's welfare page: the hero's gang contribution and two segments, the gang skills
// (a paged grid of skill cells) and the gang's lucky bags (activity records of their own type, one
// row each with its progress, one reward and a receive button).
#pragma once
#include <cstdint>

#include "app/Singleton.h"
#include "ext/CCStandardLoaders.h"
#include "ext/CCTableView.h"
#include "features/gangs/ui/MyGang.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/UDPageViewGrid.h"
#include "ui/widgets/UDStackSegment.h"

namespace cocos2d {
class CCLabelTTF;
}  // namespace cocos2d
// Pointers are all this header needs of these four types, so it declares them and leaves their own
// headers to the sources that use them.
class ActiveResData;
class ClientTradeItemCell;
class SensitiveLabel;
class UDButton;

// A row stores the id of its activity record and no record pointer; code that needs the record
// asks record() for it. The row is a touch delegate as well as a table cell, so a page cell placed
// inside it can report its touches here.
class GangFudaiCell : public ccbClass<GangFudaiCell, cocos2d::extension::CCTableViewCell>, public UDPageCellDelegate {
public:
    static constexpr const char* kClassName = "GangFudaiCell";
    static constexpr float kAwardX = 583;

    // Null when the store holds no lucky bag of that id.
    static GangFudaiCell* createWithActiveId(int32_t id);
    bool initWithActiveId(int32_t id);
    void resetButtonState();
    void resetAwardItem();
    void buttonCallBack(cocos2d::CCObject* sender = nullptr);
    void cellTouchedForTimes(UDPageCell* cell, int times) override;

    // The layout reader offers a named node here. Returning true tells it that the name was taken;
    // false lets it look for another owner.
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    // The reader calls this after the node's children are loaded, so members bound by name are
    // already set.
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onEnter() override;
    // Runs as the row leaves the running scene, paired with onEnter. CCNotificationCenter does not
    // retain its observers, so a row must not be destroyed while it is still registered.
    void onExit() override;

    int32_t getActiveId() const { return m_activeId; }
    UDButton* getReceiveButton() const { return m_receiveBtn; }
    ClientTradeItemCell* getAwardCell() const { return m_award; }
    cocos2d::CCNode* label(const char* member) const;

private:
    ActiveResData* record() const;
    // The single CCObject* parameter is the shape callfuncO_selector needs, so both handlers can
    // be bound as notification targets.
    void stateChangeCallBack(cocos2d::CCObject* object);
    void awardChangeCallBack(cocos2d::CCObject* object);

    int32_t m_activeId = -1;
    // This pointer and those below start null, so the getters above can return null until the
    // layout and the award are in place.
    ClientTradeItemCell* m_award = nullptr;
    cocos2d::CCLabelTTF* m_nameLab = nullptr;
    cocos2d::CCNode* m_progressLab = nullptr;
    cocos2d::CCNode* m_btnLab = nullptr;
    UDButton* m_receiveBtn = nullptr;
};

// One object answers for two different scrolling widgets: the paged grid asks it for skill cells
// through the grid delegate, and the table asks it for lucky-bag rows as its data source. The
// segment control reports its choice here too.
class MyGang_welfare : public ccbClass<MyGang_welfare, MyGangSegView>,
                       public once_singleton<MyGang_welfare>,
                       public UDStackSegmentDelegate,
                       public UDPageViewGridDelegate,
                       public UDPageCellDelegate,
                       public cocos2d::extension::CCTableViewDataSource {
public:
    using once_singleton<MyGang_welfare>::singleton;
    static constexpr const char* kClassName = "MyGang_welfare";
    static constexpr int32_t kFudaiType = 20017;
    static constexpr int kSkillHelpId = 14;
    static constexpr int kFudaiHelpId = 15;
    static constexpr int kHelpTag = 11;
    // Segment indexes run from 0 to 1, which leaves the starting value of m_curSeg, -1, outside
    // the range.
    static constexpr int kSegmentCount = 2;
    static constexpr float kOfferWidth = 141;

    static MyGang_welfare* createFromLayout();

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onEnter() override;
    void onExit() override;
    // The gang record changes nothing here.
    void reloadView(void*) override {}

    void changeSegByIdx(int index);
    void segmentChoosedAtIndexCallback(UDStackSegment* segment, int index) override;
    void initSkillView();
    void initFudaiView();
    void guideView(cocos2d::CCObject* sender = nullptr);

    // The skill grid.
    int numberOfCellsInPageView(UDPageViewGrid* grid) override;
    // The index counts through the whole grid, across its pages, and stays below what
    // numberOfCellsInPageView returns.
    UDPageCell* gridCellAtIndex(UDPageViewGrid* grid, int index) override;
    cocos2d::CCSize cellSizeInPageView(UDPageViewGrid* grid) override;
    UDPageCell* defaultCellInPageView(UDPageViewGrid* grid) override;
    // A touch on a skill icon opens (or refills) the skill tip.
    void cellTouchedForTimes(UDPageCell* cell, int times) override;

    // The lucky-bag table.
    cocos2d::CCSize cellSizeForTable(cocos2d::extension::CCTableView* table) override;
    // CCTableView asks for rows as they scroll into view, so the same idx can be requested again.
    // What a row shows has to come from its record, not from an earlier cell.
    cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableView* table,
                                                           unsigned int idx) override;
    // Bounds the idx passed to tableCellAtIndex: with 3 rows the table asks for 0, 1 and 2. After
    // the count changes the table needs a reload.
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableView* table) override;

    int getCurSeg() const { return m_curSeg; }
    UDStackSegment* getSegment() const { return m_segment; }
    UDPageViewGrid* getSkillGrid() const { return m_skillGrid; }
    cocos2d::extension::CCTableView* getFudaiTable() const { return m_fudaiTable; }
    cocos2d::CCNode* getSkillLayer() const { return m_skillLayer; }
    cocos2d::CCNode* getFudaiLayer() const { return m_fudaiLayer; }
    cocos2d::CCNode* getGuideLabel() const { return m_guideBtnLab; }
    SensitiveLabel* getOfferLabel() const { return m_offerLabel; }

private:
    void makeSkillGrid();
    void makeFudaiTable(float height);
    // Like the handler below, this takes a CCObject* so that it can be registered with the
    // notification center.
    void skillDataCallBack(cocos2d::CCObject* object);
    void activeDataChangeCallBack(cocos2d::CCObject* object);
    // "awardGained": a received lucky bag asks for the list again.
    void update(cocos2d::CCObject* object);
    using MyGangSegView::update;

    // -1 means that no segment has been chosen yet, so the first choice, even of index 0, differs
    // from the stored value.
    int m_curSeg = -1;
    UDStackSegment* m_segment = nullptr;
    UDPageViewGrid* m_skillGrid = nullptr;
    cocos2d::extension::CCTableView* m_fudaiTable = nullptr;
    cocos2d::CCNode* m_offer = nullptr;
    SensitiveLabel* m_offerLabel = nullptr;
    cocos2d::CCNode* m_skillLayer = nullptr;
    cocos2d::CCNode* m_fudaiLayer = nullptr;
    cocos2d::CCNode* m_guideBtnLab = nullptr;
    UDButton* m_fudaiGuide = nullptr;
};

// The layout reader creates custom classes through a node loader registered under the class name,
// so both node types here need a loader of their own.
class GangFudaiCellLoader : public ccbClassLoader<GangFudaiCell, GangFudaiCellLoader, cocos2d::extension::CCNodeLoader> {};
class MyGang_welfareLoader : public ccbClassLoader<MyGang_welfare, MyGang_welfareLoader, cocos2d::extension::CCNodeLoader> {};
