// Tab 0 of the activity window: one row per daily activity (award type 20015) with its name,
// progress, award and one button that claims the award, leads to the activity, or shows it is
// under way.
#pragma once
#include <cstdint>

#include "app/Singleton.h"
#include "ext/CCStandardLoaders.h"
#include "ext/CCTableView.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/UDPageCell.h"

namespace cocos2d {
class CCLabelTTF;
}  // namespace cocos2d

class ActiveResData;
class ClientTradeItemCell;
class UDButton;

class DailyActiveCell : public ccbClass<DailyActiveCell, cocos2d::extension::CCTableViewCell>, public UDPageCellDelegate {
public:
    static constexpr const char* kClassName = "DailyActiveCell";
    static constexpr const char* kFolder = "ccb/ccb/";

    // Null when the award manager holds no daily record of that id.
    static DailyActiveCell* createWithActiveId(int32_t id);
    bool initWithActiveId(int32_t id);
    void resetButtonState();
    void resetAwardItem();
    // The record leads somewhere: its first lead type is not negative.
    bool isFunctionBtn() const;

    int32_t getActiveId() const { return m_activeId; }
    UDButton* getButton() const { return _btn; }
    std::string getCaption() const;
    ClientTradeItemCell* getAwardCell() const { return m_award; }
    void buttonCallBack();

    void cellTouchedForTimes(UDPageCell* cell, int times) override;
    void onEnter() override;
    void onExit() override;
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;

private:
    ActiveResData* record() const;
    void onStateChanged(cocos2d::CCObject* object);
    void onAwardData(cocos2d::CCObject* object);

    int32_t m_activeId = -1;
    ClientTradeItemCell* m_award = nullptr;
    cocos2d::CCLabelTTF* _nameLab = nullptr;
    cocos2d::CCLabelTTF* _progressLab = nullptr;
    cocos2d::CCNode* _btnLab = nullptr;
    UDButton* _btn = nullptr;
};

class DailyActiveCellLoader
    : public ccbClassLoader<DailyActiveCell, DailyActiveCellLoader, cocos2d::extension::CCNodeLoader> {};

class DailyActiveView : public cocos2d::CCNode,
                        public once_singleton<DailyActiveView>,
                        public cocos2d::extension::CCTableViewDataSource {
public:
    static constexpr int32_t kDailyType = 20015;
    static constexpr float kWidth = 818;
    static constexpr float kHeight = 426;
    static constexpr float kRowHeight = 75;

    static DailyActiveView* create();
    bool init() override;

    cocos2d::extension::CCTableView* getTable() const { return m_table; }

    cocos2d::CCSize cellSizeForTable(cocos2d::extension::CCTableView* table) override;
    cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableView* table) override;

    void onEnter() override;
    void onExit() override;

private:
    void makeTable();
    void onTypeData(cocos2d::CCObject* object);
    void onAwardGained(cocos2d::CCObject* object);

    cocos2d::extension::CCTableView* m_table = nullptr;
};
