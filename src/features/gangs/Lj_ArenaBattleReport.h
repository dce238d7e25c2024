// The team battlefield's standings: each side's score and one table of players per side. At the
// end of the battle (list type 4) it becomes the end screen: a 30 s countdown, no close button,
// and the two double-score buttons, disabled for a hero who neither killed nor took a flag.
#pragma once
#include <memory>
#include <vector>

#include "ext/CCStandardLoaders.h"
#include "ext/CCTableView.h"
#include "gfx/CCSprite.h"
#include "net/messages/RankInstanceMessages.h"
#include "ui/UIHandle.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/MyTable.h"

namespace cocos2d {
class CCLabelTTF;
namespace extension {
class CCScale9Sprite;
}
}  // namespace cocos2d
class UDButton;

// One row of a side's table, built from a passport record, its row number and the list type.
// updateSelf takes the same three arguments as create and init, so a cell that already exists can
// be refilled for another record.
class Lj_ArenaBattleReportCell : public cocos2d::CCNode {
public:
    static constexpr int kLabels = 5;
    static Lj_ArenaBattleReportCell* create(const InstancePassport& record, int row, int8_t listType);
    bool init(const InstancePassport& record, int row, int8_t listType);
    void updateSelf(const InstancePassport& record, int row, int8_t listType);
    virtual cocos2d::extension::CCScale9Sprite* getBgd() { return m_bgd; }
    virtual void setBgd(cocos2d::extension::CCScale9Sprite* bgd) { m_bgd = bgd; }
    // The index is not checked: 0 to 4 are valid, and 5 would read past the array.
    cocos2d::CCLabelTTF* label(int index) const { return m_labels[index]; }
    bool isInactiveShown() const;

private:
    cocos2d::extension::CCScale9Sprite* m_bgd = nullptr;
    // Starts as five nulls, so label() returns null for a slot until a label has been stored
    // there.
    cocos2d::CCLabelTTF* m_labels[kLabels] = {};
    cocos2d::CCSprite* m_inactive = nullptr;
};

// One object is data source and delegate for both tables, so the table callbacks must use the
// table pointer they receive to tell the sides apart. The layout reader creates the view through
// the loader at the end and hands it its named nodes.
class Lj_ArenaBattleReport : public ccbClass<Lj_ArenaBattleReport, cocos2d::CCSprite>,
                             public UIHandleTouchDelegate,
                             public cocos2d::extension::CCTableViewDataSource,
                             public cocos2d::extension::CCTableViewDelegate,
                             public MyTableDelegate {
public:
    static constexpr const char* kLayoutName = "Lj_ArenaBattleReport";
    static constexpr const char* kLayoutFolder = "ccb/Arena";
    static constexpr int8_t kEndOfBattle = 4;
    static constexpr int kCountdownSeconds = 30;
    static constexpr int kRowTag = 12306;
    // A plain pointer that owns nothing. It is null while no view has been recorded, so test it
    // before use.
    static inline Lj_ArenaBattleReport* openedView = nullptr;

    static Lj_ArenaBattleReport* createFromLayout();
    ~Lj_ArenaBattleReport() override;
    void onEnter() override;
    void onExit() override;
    // The CCB reader calls this for named nodes in the layout; returning true tells it that the
    // name was taken.
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    // In cocos2d, returning true claims the touch, and the later moved and ended events then come
    // here.
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

    // Takes the records of the three lists.
    void updateByDate(std::vector<std::unique_ptr<InstancePassportGroup>>& sides,
                      std::vector<std::unique_ptr<InstancePassport>>& first,
                      std::vector<std::unique_ptr<InstancePassport>>& second, int8_t listType);
    void changeEndUI(bool inactive);
    void updateCountDown();
    // Has the float parameter a cocos2d schedule selector needs. The elapsed time is dropped, so
    // the pace of the countdown depends on how often this is called.
    void tick(float) { updateCountDown(); }
    // The sender defaults to null, so code can call this without a button press; the body must not
    // count on a sender.
    void getDoubleScoreItem(cocos2d::CCObject* sender = nullptr);
    void getDoubleScoreFree(cocos2d::CCObject* sender = nullptr);

    void tableCellTouched(cocos2d::extension::CCTableView* table, cocos2d::extension::CCTableViewCell* cell) override;
    cocos2d::CCSize cellSizeForTable(cocos2d::extension::CCTableView* table) override;
    cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableView* table,
                                                           unsigned int idx) override;
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableView* table) override;
    // The scroll delegate declares both callbacks pure virtual, so they need bodies even though
    // scrolling and zooming change nothing here.
    void scrollViewDidScroll(cocos2d::extension::CCScrollView*) override {}
    void scrollViewDidZoom(cocos2d::extension::CCScrollView*) override {}
    void myTableCellSelected(cocos2d::extension::CCTableViewCell* cell, bool selected) override;

    virtual UDButton* getItemDoubleBtn() { return m_itemDoubleBtn; }
    virtual void setItemDoubleBtn(UDButton* button) { m_itemDoubleBtn = button; }
    virtual UDButton* getFreeDoubleBtn() { return m_freeDoubleBtn; }
    virtual void setFreeDoubleBtn(UDButton* button) { m_freeDoubleBtn = button; }
    UDButton* getCloseBtn() const { return m_close; }
    MyTable* getLeftTable() const { return m_leftTable; }
    MyTable* getRightTable() const { return m_rightTable; }
    int getCountdown() const { return m_countdown; }
    // Index 0 gives the first label and every other value the second, so 1 and -1 both return
    // m_teamValue2.
    cocos2d::CCLabelTTF* teamValue(int index) const { return index == 0 ? m_teamValue1 : m_teamValue2; }

private:
    // Returns a reference to a list, not a copy; do not keep it across an update that refills the
    // lists.
    const std::vector<std::unique_ptr<InstancePassport>>& listOf(cocos2d::extension::CCTableView* table) const;
    void closeClicked(cocos2d::CCObject* sender);

    // -1 differs from kEndOfBattle, so a new view does not count as an end screen before a list
    // type is stored.
    int8_t m_listType = -1;
    // The view owns these records and the two player lists below through unique_ptr. A raw record
    // pointer taken from them dies when its entry is replaced or the view is destroyed.
    std::vector<std::unique_ptr<InstancePassportGroup>> m_sides;
    std::vector<std::unique_ptr<InstancePassport>> m_first;
    std::vector<std::unique_ptr<InstancePassport>> m_second;
    MyTable* m_leftTable = nullptr;
    MyTable* m_rightTable = nullptr;
    bool m_leftBuilt = false;
    int m_countdown = 0;
    cocos2d::CCNode* m_countdownNumber = nullptr;
    UDButton* m_close = nullptr;
    UDButton* m_itemDoubleBtn = nullptr;
    UDButton* m_freeDoubleBtn = nullptr;
    cocos2d::extension::CCScale9Sprite* m_subBg = nullptr;
    cocos2d::extension::CCScale9Sprite* m_midLine = nullptr;
    cocos2d::CCSprite* m_countDownBg = nullptr;
    cocos2d::CCLabelTTF* m_teamValue1 = nullptr;
    cocos2d::CCLabelTTF* m_teamValue2 = nullptr;
};

class Lj_ArenaBattleReportLoader
    : public ccbClassLoader<Lj_ArenaBattleReport, Lj_ArenaBattleReportLoader, cocos2d::extension::CCSpriteLoader> {};
