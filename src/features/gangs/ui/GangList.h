// The list of all gangs, page by page, with a join button on each row, an introduction segment,
// and the gang creation dialog that the hero's own gang window opens as well.
#pragma once
#include <string>

#include "app/Singleton.h"
#include "ext/CCStandardLoaders.h"
#include "ext/CCTableView.h"
#include "gfx/CCSprite.h"
#include "ui/UIHandle.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/UDStackSegment.h"

namespace cocos2d {
class CCLabelTTF;
}
class GangPojo;
class UDButton;
class UDFormatText;
class UDTextView;

namespace ganglayout {
constexpr const char* kFolder = "ccb/gang/";
constexpr const char* kSegmentFont = "font/font_label.fnt";
constexpr const char* kSegmentNormal = "cm_tab_btn_normal.png";
constexpr const char* kSegmentSelected = "cm_tab_btn_selected.png";
constexpr const char* kGangText = "gangText";
constexpr const char* kRowBackground = "panel_box_02.png";
constexpr const char* kRowSelected = "panel_box_02_xuanzhong.png";
// The table of a gang page: 809 by 350 at (0, 60), rows 809 by 69.
constexpr float kTableWidth = 809;
constexpr float kTableHeight = 350;
constexpr float kRowHeight = 69;
// A "gangText" entry, "" when the table lacks it.
const char* text(const char* key);
// "%d/%d" of two numbers.
std::string fraction(int a, int b);
// Opens the creation dialog at the middle of `over` (the list or the gang window), or shows
// "hasGang" when the hero already has a gang; one dialog at a time.
void openCreateDialog(cocos2d::CCNode* over);
// The segment bar of a gang window, titled from the "gangText" array of that key; null when it
// cannot be made.
UDStackSegment* makeSegmentBar(const char* titlesKey, UDStackSegmentDelegate* delegate);
// An entry of a string-table array, "" when absent.
std::string arrayEntry(const char* key, int index);
// A cell the table can reuse, or a new one.
cocos2d::extension::CCTableViewCell* tableCell(cocos2d::extension::CCTableView* table);
// The hero's gang name, "" without a hero or a gang.
std::string heroGangName();
}  // namespace ganglayout

// One gang row: name, level, master, member count and the join button.
class GangListCell : public ccbClass<GangListCell, cocos2d::CCNode> {
public:
    static constexpr const char* kClassName = "GangListCell";

    static GangListCell* createWithData(const GangPojo& gang, int8_t applyState);
    bool initWithData(const GangPojo& gang, int8_t applyState);

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onEnter() override;
    void onExit() override;

    void joinClicked(cocos2d::CCObject* sender = nullptr);
    int32_t getGangId() const { return m_gangId; }
    UDButton* getJoinButton() const { return m_joinBtn; }
    cocos2d::CCLabelTTF* getJoinLabel() const { return m_joinBtnLab; }
    cocos2d::CCLabelTTF* getCountLabel() const { return m_numLab; }

private:
    void applyStateChanged(cocos2d::CCObject* object);
    void showApplyState(int8_t state);

    int32_t m_gangId = -1;
    std::string m_gangName;
    cocos2d::CCLabelTTF* m_level = nullptr;
    cocos2d::CCLabelTTF* m_gangNameLab = nullptr;
    cocos2d::CCLabelTTF* m_bossNameLab = nullptr;
    cocos2d::CCLabelTTF* m_numLab = nullptr;
    cocos2d::CCLabelTTF* m_joinBtnLab = nullptr;
    UDButton* m_joinBtn = nullptr;
};

class GangList : public ccbClass<GangList, cocos2d::CCSprite>,
                 public once_singleton<GangList>,
                 public cocos2d::extension::CCTableViewDataSource,
                 public cocos2d::extension::CCTableViewDelegate,
                 public UDStackSegmentDelegate,
                 public UIHandleTouchDelegate {
public:
    static constexpr const char* kClassName = "GangList";
    static constexpr int kPreviousTag = 0;
    static constexpr int kNextTag = 1;
    static constexpr int kRankTag = 2;
    static constexpr int kCreateTag = 3;
    static constexpr int kIntroductionHelpId = 13;
    static constexpr int kRankListZOrder = 39;
    static constexpr int kGangRankEntry = 3;

    static GangList* createFromLayout();
    GangList();

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

    static void requestGangListByPage(int page);
    // 0 the list, 1 the introduction.
    void changeSegByType(int segment);
    void segmentChoosedAtIndexCallback(UDStackSegment* segment, int index) override { changeSegByType(index); }
    void buttonClicked(cocos2d::CCObject* sender);

    cocos2d::CCSize cellSizeForTable(cocos2d::extension::CCTableView* table) override;
    cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableView* table,
                                                           unsigned int idx) override;
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableView* table) override;
    void tableCellTouched(cocos2d::extension::CCTableView*, cocos2d::extension::CCTableViewCell*) override {}
    void scrollViewDidScroll(cocos2d::extension::CCScrollView*) override {}
    void scrollViewDidZoom(cocos2d::extension::CCScrollView*) override {}

    UDButton* getCloseBtn() const { return m_close; }
    UDButton* button(int tag) const { return tag >= 0 && tag < 4 ? m_buttons[tag] : nullptr; }
    int getPage() const { return m_page; }
    int getPageCount() const { return m_pageCount; }
    int getShownSegment() const { return m_segment; }
    cocos2d::CCLabelTTF* getPageLabel() const { return m_pageLab; }
    // The row of a gang, or null when it is not built.
    GangListCell* cellOfGang(int32_t gangId) const;

private:
    void listChanged(cocos2d::CCObject* object);
    void refresh();
    void closeClicked(cocos2d::CCObject* sender);
    void openRankList();

    UDStackSegment* m_segmentBar = nullptr;
    int m_segment = 255;
    int m_page = 1;
    int m_pageCount = 1;
    cocos2d::extension::CCTableView* m_table = nullptr;
    UDButton* m_close = nullptr;
    cocos2d::CCNode* m_introduceLayer = nullptr;
    UDFormatText* m_introduceLab = nullptr;
    bool m_introduceFilled = false;
    cocos2d::CCNode* m_listLayer = nullptr;
    cocos2d::CCLabelTTF* m_pageLab = nullptr;
    UDButton* m_buttons[4] = {};
};

// The creation dialog: a name and a declaration, checked before the request goes.
class GangCreate : public ccbClass<GangCreate, cocos2d::CCSprite>,
                   public once_singleton<GangCreate>,
                   public UIHandleTouchDelegate {
public:
    static constexpr const char* kClassName = "GangCreate";
    static constexpr int kHelpId = 11;
    static constexpr int kHelpTag = 11;

    static GangCreate* createFromLayout();

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    bool ccTouchBegan(cocos2d::CCTouch*, cocos2d::CCEvent*) override { return true; }

    // The name typed, without spaces at either end.
    std::string getGangName() const;
    void closeView();
    void createClicked(cocos2d::CCObject* sender = nullptr);
    void helpClicked(cocos2d::CCObject* sender = nullptr);
    void closeClicked(cocos2d::CCObject* sender) { closeView(); }
    // The first check a name and declaration fail ("gangText" key), or "" when both pass.
    static const char* checkFailure(const std::string& name, const std::string& declaration);

    UDTextView* getNameField() const { return m_nameEdit; }
    UDTextView* getDeclarationField() const { return m_declareEdit; }

private:
    UDTextView* m_nameEdit = nullptr;
    UDTextView* m_declareEdit = nullptr;
    UDButton* m_createBtn = nullptr;
    UDButton* m_close = nullptr;
    UDButton* m_helpBtn = nullptr;
};

class GangListCellLoader : public ccbClassLoader<GangListCell, GangListCellLoader, cocos2d::extension::CCNodeLoader> {};
class GangListLoader : public ccbClassLoader<GangList, GangListLoader, cocos2d::extension::CCSpriteLoader> {};
class GangCreateLoader : public ccbClassLoader<GangCreate, GangCreateLoader, cocos2d::extension::CCSpriteLoader> {};
