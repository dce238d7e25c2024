// The title page of the character panel: the titles of one category in a table, the selected
// title's look, description and way to obtain it, and the two boxes that show the title over the
// hero's head and apply its effect. `RoleTitleBar` is one row.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "app/Singleton.h"
#include "core/CCTouchDelegateProtocol.h"
#include "ext/CCStandardLoaders.h"
#include "ext/CCTableView.h"
#include "core/CCLayer.h"
#include "gfx/CCSprite.h"
#include "net/messages/RankInstanceMessages.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/MyTable.h"
#include "ui/widgets/UDStackSegment.h"

namespace cocos2d {
class CCLabelTTF;
namespace extension {
class CCScale9Sprite;
class CCScrollView;
}  // namespace extension
}  // namespace cocos2d
class UDSelectBox;

// One row, reused by the table for different titles in turn, so its id and flags describe
// whichever title initByTitleData was last given. Rows are made with createBar, which registers
// the loader before the layout is read.
class RoleTitleBar : public ccbClass<RoleTitleBar, cocos2d::CCLayer> {
public:
    static constexpr const char* kClassName = "RoleTitleBar";
    static constexpr const char* kFolder = "ccb/person/";
    // Lets a refill find the mark left by an earlier title, so it is added once and taken away
    // when the hero owns the new title.
    static constexpr int kIncompleteTag = 12306;
    static constexpr const char* kIncompleteFrame = "tips_not_completed.png";

    static RoleTitleBar* createBar();
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;

    // Fills the row from a title and the ids the hero owns.
    void initByTitleData(const std::vector<int32_t>& owned, const TitleData* title);
    // This and unSelected swap the bar's picture only; neither touches the page's m_selectedBar.
    void selected();
    void unSelected();

    int32_t getID() const { return m_id; }
    void setID(int32_t id) { m_id = id; }
    cocos2d::extension::CCScale9Sprite* getTitleBar() const { return m_titleBar; }
    cocos2d::CCLabelTTF* getTitleName() const { return m_titleName; }
    UDSelectBox* getTitleShow() const { return m_titleShow; }
    UDSelectBox* getTitleAtt() const { return m_titleAtt; }
    // Tells whether the id was among the owned ones at the last fill; a later change of ownership
    // needs another fill to show.
    bool getCanUse() const { return m_canUse; }
    bool getIsTitleShow() const { return m_isTitleShow; }
    // Sets the flag alone; the select box in the row is not redrawn.
    void setIsTitleShow(bool on) { m_isTitleShow = on; }
    bool getIsTitleAtt() const { return m_isTitleAtt; }
    void setIsTitleAtt(bool on) { m_isTitleAtt = on; }

private:
    // Stays -1 until the first fill, a value the store's getTitleById answers with null.
    int32_t m_id = -1;
    cocos2d::extension::CCScale9Sprite* m_titleBar = nullptr;
    cocos2d::CCLabelTTF* m_titleName = nullptr;
    UDSelectBox* m_titleShow = nullptr;
    UDSelectBox* m_titleAtt = nullptr;
    bool m_canUse = false;
    bool m_isTitleShow = false;
    bool m_isTitleAtt = false;
};

// The table calls back into this class for the row count, size and cells, so m_shown and m_rowSize
// must be ready before it is created or reloaded. Touched rows arrive through tableCellTouched,
// highlight changes through myTableCellSelected and tab changes through
// segmentChoosedAtIndexCallback.
class RoleTitle : public ccbClass<RoleTitle, cocos2d::CCSprite>,
                  public once_singleton<RoleTitle>,
                  public cocos2d::CCTargetedTouchDelegate,
                  public cocos2d::extension::CCTableViewDataSource,
                  public cocos2d::extension::CCTableViewDelegate,
                  public MyTableDelegate,
                  public UDStackSegmentDelegate {
public:
    static constexpr const char* kClassName = "RoleTitle";
    static constexpr const char* kFolder = "ccb/person/";
    // Finds the bar inside its table cell, which is itself a plain CCTableViewCell with no link to
    // the title.
    static constexpr int kBarTag = 555;
    // The dispatcher serves lower numbers first, so the page is asked about a touch before
    // delegates at 0.
    static constexpr int kTouchPriority = -128;
    // Operations of UPDATE_CUR_TITLE_REQ.
    static constexpr int8_t kShow = 0;
    // The values pair up as 0 and 2 for showing and hiding the title, and 1 and 3 for applying and
    // removing its effect.
    static constexpr int8_t kApply = 1;
    static constexpr int8_t kHide = 2;
    static constexpr int8_t kUnapply = 3;

    static RoleTitle* createPage();
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;

    // The server's answers while the page is open.
    void setSelfTitleList(std::vector<std::unique_ptr<PlayerTitle>>& titles);
    // Reloads the whole table and goes back to the first row; repaintTitleList is the one that
    // keeps the current selection.
    void loadedData();
    void repaintTitleList();
    void showTitleDetail(int32_t id);

    // The category counts from 1, whereas the tab index counts from 0.
    void resetShowTitleList(int category);
    void selectTitleBarCallBack(RoleTitleBar* bar);
    void setBoxStatus();
    void setDefaultSelect();
    void selectShowNameBoxCallBack(cocos2d::CCObject* sender);
    void selectApplyEffectBoxCallBack(cocos2d::CCObject* sender);
    void segmentChoosedAtIndexCallback(UDStackSegment* segment, int index) override;
    void close(cocos2d::CCObject* sender);

    cocos2d::CCSize cellSizeForTable(cocos2d::extension::CCTableView* table) override;
    cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableView* table,
                                                          unsigned int idx) override;
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableView* table) override;
    void tableCellTouched(cocos2d::extension::CCTableView* table, cocos2d::extension::CCTableViewCell* cell) override;
    void myTableCellSelected(cocos2d::extension::CCTableViewCell* cell, bool selected) override;
    void scrollViewDidScroll(cocos2d::extension::CCScrollView* view) override {}
    void scrollViewDidZoom(cocos2d::extension::CCScrollView* view) override {}

    const std::vector<int32_t>& getSelfTitleList() const { return m_owned; }
    const std::vector<TitleData*>& getTitleList() const { return m_shown; }
    cocos2d::CCNode* getTitleAtt() const { return m_titleAtt; }
    cocos2d::CCNode* getObtainWay() const { return m_obtainWay; }
    UDSelectBox* getShowBox() const { return m_showBox; }
    UDSelectBox* getApplyBox() const { return m_applyBox; }
    RoleTitleBar* getSelectedBar() const { return m_selectedBar; }
    MyTable* getTable() const { return m_table; }
    // The obtain text shown (empty when cleared).
    std::string getObtainText() const;

private:
    void setAttributeDesc(const TitleData& title);
    void setRiptionDesc(const std::string& description, const std::string& rule);
    void clearDetail();
    RoleTitleBar* barAt(unsigned int row) const;

    cocos2d::CCNode* m_titleList = nullptr;
    cocos2d::CCNode* m_titleAtt = nullptr;
    cocos2d::CCNode* m_obtainWay = nullptr;
    UDSelectBox* m_showBox = nullptr;
    UDSelectBox* m_applyBox = nullptr;
    cocos2d::CCNode* m_close = nullptr;
    std::vector<int32_t> m_owned;
    // Borrowed from RoleTitleManager, whose setTitleList destroys the titles it held; after that
    // call this list must be fetched again before it is read.
    std::vector<TitleData*> m_shown;
    // The chosen tab, counted from 0. Choosing the same tab again is ignored by comparing with it.
    int m_category = 0;
    // Points into a row the table may reuse, so it is cleared on exit, before each reload and when
    // tableCellAtIndex takes that bar for another title.
    RoleTitleBar* m_selectedBar = nullptr;
    UDStackSegment* m_segment = nullptr;
    MyTable* m_table = nullptr;
    cocos2d::extension::CCScrollView* m_obtainView = nullptr;
    // Belongs to the container of m_obtainView and is replaced with each new description.
    cocos2d::CCLabelTTF* m_obtainText = nullptr;
    // Bar size plus the gap between rows, worked out once when the table is built.
    cocos2d::CCSize m_rowSize;
};

class RoleTitleLoader : public ccbClassLoader<RoleTitle, RoleTitleLoader, cocos2d::extension::CCSpriteLoader> {};
class RoleTitleBarLoader : public ccbClassLoader<RoleTitleBar, RoleTitleBarLoader, cocos2d::extension::CCLayerLoader> {};
