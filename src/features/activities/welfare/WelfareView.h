// The welfare strip: the welfare packages of the types other than "vip", one tab per type. The strip
// unrolls between two axes, shows one package's description and items, and claims the chosen one.
#pragma once
#include <string>
#include <vector>

#include "ext/CCNodeLoader.h"
#include "gfx/CCSprite.h"
#include "ui/UIHandle.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/UDPageViewGrid.h"

namespace cocos2d {
class CCLabelTTF;
namespace extension {
class CCScale9Sprite;
}
}  // namespace cocos2d

struct Welfare;
class OutsideLight;
class TagNode;
class UDButton;
class WelfarePackage;

// A tab naming one welfare type.
class WelfareTypeButton : public cocos2d::CCSprite {
public:
    static constexpr const char* kNormalFrame = "bookmark_normal.png";
    static constexpr const char* kChosenFrame = "bookmark_selected.png";
    static constexpr float kFontSize = 26;

    static WelfareTypeButton* create(const std::string& name);

    const std::string& getName() const { return m_name; }
    void setName(const std::string& name);
    void setChoosed(bool chosen);
    bool isChoosed() const { return m_chosen; }
    cocos2d::CCLabelTTF* getLabel() const { return m_label; }

private:
    bool initWithName(const std::string& name);

    std::string m_name;
    bool m_chosen = false;
    cocos2d::CCLabelTTF* m_label = nullptr;
};

// The strip itself; layouts may hold it under the class name "WelfareScroll".
class WelfareScroll : public ccbClass<WelfareScroll, cocos2d::CCNode>,
                      public UIHandleTouchDelegate,
                      public UDPageViewGridDelegate {
public:
    static constexpr const char* kClassName = "WelfareScroll";
    static constexpr int kGridCells = 6;
    static constexpr float kUnrollSeconds = 1.0f;
    // The clip leaves this much of each axis' inner side uncovered.
    static constexpr float kAxisInset = 10;
    static constexpr int kAxisZ = 1;
    static constexpr int kGridTag = 1;

    ~WelfareScroll() override;

    // Shows the packages of one type, in name order, and picks the first claimable one.
    void deployForType(const std::string& type);
    // Redraws the packages of that name after a claim answer.
    void refresh(const std::string& name);
    void getBtnClicked();

    const std::vector<WelfarePackage*>& getPackages() const { return m_packages; }
    WelfarePackage* getSelected() const { return m_selected; }
    UDButton* getGetButton() const { return _get; }
    cocos2d::CCSprite* getLeftAxis() const { return _leftAxis; }
    cocos2d::CCSprite* getRightAxis() const { return _rightAxis; }
    cocos2d::extension::CCScale9Sprite* getPackageBg() const { return _packageBg; }
    UDPageViewGrid* getGrid() const { return m_grid; }
    TagNode* getDescription() const { return m_description; }
    OutsideLight* getHighlight() const { return m_highlight; }
    const Welfare* getGridRecord() const { return m_gridRecord; }
    // The clip of the last drawing, in world points; empty before the first.
    const cocos2d::CCRect& getLastClip() const { return m_lastClip; }

    UDPageCell* gridCellAtIndex(UDPageViewGrid* grid, int index) override;
    int numberOfCellsInPageView(UDPageViewGrid* grid) override { return kGridCells; }
    void pageCellTouchedForTimes(UDPageViewGrid* grid, UDPageCell* cell, int times) override;

    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchEnded(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void onEnter() override;
    void visit() override;
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;

private:
    void clearPackages();
    void deployPackage(WelfarePackage* package);
    void setGetEnabled(bool enabled);
    WelfarePackage* packageAt(cocos2d::CCTouch* touch) const;

    UDButton* _get = nullptr;
    cocos2d::CCSprite* _leftAxis = nullptr;
    cocos2d::CCSprite* _rightAxis = nullptr;
    cocos2d::extension::CCScale9Sprite* _packageBg = nullptr;
    std::vector<WelfarePackage*> m_packages;  // children of the package background
    WelfarePackage* m_selected = nullptr;
    WelfarePackage* m_touched = nullptr;
    OutsideLight* m_highlight = nullptr;  // retained while it exists
    TagNode* m_description = nullptr;
    UDPageViewGrid* m_grid = nullptr;
    const Welfare* m_gridRecord = nullptr;
    cocos2d::CCRect m_lastClip;
};

class WelfareScrollLoader : public ccbClassLoader<WelfareScroll, WelfareScrollLoader, cocos2d::extension::CCNodeLoader> {};

// The window around the strip, at tag 17 of the window root.
class WelfareView : public ccbClass<WelfareView, cocos2d::CCNode>, public UIHandleTouchDelegate {
public:
    static constexpr const char* kClassName = "WelfareView";
    static constexpr const char* kFolder = "ccb/ccb/";
    static constexpr int kTag = 17;
    static constexpr int kZOrder = 1;
    static constexpr int kFrameTag = 0;
    static constexpr int kCloseSound = 18;
    static constexpr float kTabGap = 4;

    static inline WelfareView* openedView = nullptr;

    // Reads the layout; null when it cannot be read.
    static WelfareView* createCCBNode();
    // Whether the welfare store holds a type the strip shows.
    static bool hasTypesToShow();
    // Opens the strip over the open windows, unless one is open already; the open or new one.
    static WelfareView* open();

    void refresh(const std::string& name);
    // The store was refilled: tabs and packages are rebuilt from it, keeping the chosen type.
    void reloadTypes();
    void close(cocos2d::CCObject* sender);
    void chooseTab(WelfareTypeButton* tab);

    WelfareScroll* getScroll() const { return _scroll; }
    UDButton* getCloseButton() const { return _close; }
    const std::vector<WelfareTypeButton*>& getTabs() const { return m_tabs; }
    WelfareTypeButton* getChosenTab() const { return m_chosen; }

    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchEnded(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void onEnter() override;
    void onExit() override;
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;

private:
    void buildTabs(const std::string& keep);
    WelfareTypeButton* tabAt(cocos2d::CCTouch* touch) const;

    WelfareScroll* _scroll = nullptr;
    UDButton* _close = nullptr;
    std::vector<WelfareTypeButton*> m_tabs;  // children of the window
    WelfareTypeButton* m_chosen = nullptr;
    WelfareTypeButton* m_touchedTab = nullptr;
    bool m_entered = false;
};

class WelfareViewLoader : public ccbClassLoader<WelfareView, WelfareViewLoader, cocos2d::extension::CCNodeLoader> {};
