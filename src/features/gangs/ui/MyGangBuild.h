// The gang window's building page: the gang building tasks (activity records of their own type)
// with progress, build points, contribution, and a button leading to where each is done.
#pragma once
#include <cstdint>

#include "app/Singleton.h"
#include "ext/CCStandardLoaders.h"
#include "ext/CCTableView.h"
#include "features/gangs/ui/MyGang.h"
#include "ui/ccb/CcbObject.h"

namespace cocos2d {
class CCLabelTTF;
class CCSprite;
}  // namespace cocos2d
class ActiveResData;
class UDButton;

// One row of the building table. It is itself a CCTableViewCell, so the table can hand a
// scrolled-out row back to be filled for another task.
class GangBuildCell : public ccbClass<GangBuildCell, cocos2d::extension::CCTableViewCell> {
public:
    static constexpr const char* kClassName = "GangBuildCell";

    // Null for a null record.
    static GangBuildCell* createWithActiveId(const ActiveResData* record);
    // May be called again on a row already in use. False only for a null record.
    bool initWithActiveId(const ActiveResData* record);
    // Leaves the row untouched when the manager has no record for its id.
    void resetButtonState();
    // The task leads somewhere: its first lead type is not negative.
    bool isFunctionBtn() const;
    // The sender is not read, so a call without one behaves like a press.
    void buttonCallBack(cocos2d::CCObject* sender = nullptr);

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onEnter() override;
    void onExit() override;

    int32_t getActiveId() const { return m_activeId; }
    UDButton* getButton() const { return m_btn; }
    cocos2d::CCNode* getFinishFlag() const { return m_finishFlag; }
    // Finds a label by its layout name; null for a name it does not know.
    cocos2d::CCNode* label(const char* member) const;

private:
    // Asks the manager anew on every call and may give null, so callers check the result before
    // using it.
    ActiveResData* record() const;
    // Writes only the labels for which an award entry exists and leaves the others alone.
    void showAwards(const ActiveResData& data);
    // The object carries the id of the task that changed; rows showing other tasks ignore it.
    void stateChangeCallBack(cocos2d::CCObject* object);
    void awardChangeCallBack(cocos2d::CCObject* object);

    // Stays -1 until initWithActiveId has run.
    int32_t m_activeId = -1;
    // This and the node pointers below are set while the layout is read and are null until then.
    cocos2d::CCLabelTTF* m_taskNameLab = nullptr;
    cocos2d::CCNode* m_progressLab = nullptr;
    cocos2d::CCNode* m_buildLab = nullptr;
    cocos2d::CCNode* m_offerLab = nullptr;
    cocos2d::CCNode* m_btnLab = nullptr;
    cocos2d::CCNode* m_finishFlag = nullptr;
    UDButton* m_btn = nullptr;
};

// The page is also the data source of its own table, which calls back for row count, row size and
// cells during reloadData.
class MyGang_build : public ccbClass<MyGang_build, MyGangSegView>,
                     public once_singleton<MyGang_build>,
                     public cocos2d::extension::CCTableViewDataSource {
public:
    using once_singleton<MyGang_build>::singleton;
    static constexpr const char* kClassName = "MyGang_build";
    // The manager files the page's records under this type; notifications that carry another type
    // are ignored.
    static constexpr int32_t kBuildType = 20016;
    static constexpr int kHelpId = 16;
    // Marks the help panel among the page's children, so that guideView can tell whether one is
    // open.
    static constexpr int kHelpTag = 11;

    static MyGang_build* createFromLayout();

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onEnter() override;
    void onExit() override;

    void guideView(cocos2d::CCObject* sender = nullptr);
    cocos2d::extension::CCTableView* getTable() const { return m_table; }

    cocos2d::CCSize cellSizeForTable(cocos2d::extension::CCTableView* table) override;
    // Null when the manager has no record at idx.
    cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableView* table,
                                                           unsigned int idx) override;
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableView* table) override;

private:
    // Does nothing once a table exists, so it may be called freely.
    void makeTable();
    // The object carries an activity type here, not a task id as it does for update.
    void activeDataChangeCallBack(cocos2d::CCObject* object);
    // "awardGained": a claimed task of this page asks for the list again.
    void update(cocos2d::CCObject* object);
    using MyGangSegView::update;

    // Built once by makeTable and then kept; null before that, or if creation failed.
    cocos2d::extension::CCTableView* m_table = nullptr;
    UDButton* m_guideBtn = nullptr;
};

class GangBuildCellLoader : public ccbClassLoader<GangBuildCell, GangBuildCellLoader, cocos2d::extension::CCNodeLoader> {};
class MyGang_buildLoader : public ccbClassLoader<MyGang_build, MyGang_buildLoader, cocos2d::extension::CCNodeLoader> {};
