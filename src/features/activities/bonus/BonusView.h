// The bonus hub behind the HUD's red-welfare button: one icon per bonus activity the server reports
// valid (worship, accumulated recharge, golden eggs, fortune shop, super exchange), marked while an
// award waits; and the worship window, whose rewards the server rations.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/Singleton.h"
#include "core/CCLayer.h"
#include "ext/CCStandardLoaders.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/VerticalGrid.h"

class MainWindow;
class UDButton;

// The hub is also the delegate of its own grid, which asks it for the number, size and content of
// the cells. Being a once_singleton lets the message handler find the open hub.
class BonusView : public cocos2d::CCLayerColor, public once_singleton<BonusView>, public VerticalGridDelegate {
public:
    static constexpr const char* kClassName = "BonusView";
    // Lets addIcons find the box on the frame again and hang the grid into it.
    static constexpr int kFrameBoxTag = 1;
    // Shared by the marks of all cells; finding it on a cell means that cell is already marked.
    static constexpr int kNoticeTag = 101;

    static BonusView* create();
    ~BonusView() override;
    // Activity type to icon picture, filled when the first hub is made.
    static std::map<int32_t, std::string> ICON_NAMES;

    void addIcons(const std::vector<int32_t>& types);
    UDPageCell* getCellOfTag(int32_t type) const;
    void onClose(cocos2d::CCNode* sender = nullptr);
    // Opens the activity of an icon.
    void openActivity(int32_t type);
    const std::vector<int32_t>& getTypes() const { return m_types; }
    VerticalGrid* getGrid() const { return m_grid; }

    int vGridNumberOfCellsIn(VerticalGrid* grid) override { return static_cast<int>(m_types.size()); }
    // Five such cells side by side take 740 of the grid's 822 width, and two rows fill its height
    // of 320.
    cocos2d::CCSize vGridCellSize(VerticalGrid* grid) override { return cocos2d::CCSize(148, 160); }
    UDPageCell* vGridCellAtIndex(VerticalGrid* grid, int index) override;
    void vGridCellTouched(VerticalGrid* grid, UDPageCell* cell) override;

    // Takes every touch that gets this far, so that nothing beneath the open hub reacts.
    bool ccTouchBegan(cocos2d::CCTouch*, cocos2d::CCEvent*) override { return true; }
    void onEnter() override;
    void onExit() override;

private:
    bool init() override;
    UDPageCell* makeCell(int32_t type) const;
    void onActiveStateChanged(cocos2d::CCObject* object);

    // Null when the window layout could not be made; the hub then has nowhere to show icons.
    MainWindow* m_frame = nullptr;
    // Made by the first addIcons call that finds the box, and reloaded by later ones.
    VerticalGrid* m_grid = nullptr;
    // Cell index i stands for m_types[i], even when that type has no picture and thus no cell.
    std::vector<int32_t> m_types;
};

// Shows the server's description and sends the worship request. It keeps no count of its own: the
// value in each answer tells whether the button must be disabled.
class Worship : public ccbClass<Worship, cocos2d::CCSprite>, public cocos2d::CCTargetedTouchDelegate {
public:
    static constexpr const char* kClassName = "Worship";
    static constexpr const char* kFolder = "ccb/ccb/";
    static constexpr int8_t kCritical = 2;

    // Set from onEnter to onExit; answers that arrive outside that time are dropped by the
    // handlers.
    static inline Worship* openedView = nullptr;
    static void registerLoader();
    static Worship* createCCBNode();

    void showDescription(int value, const std::string& description);
    void updateAfterGain(int value, const std::string& description, int8_t kind);
    void showCriticalEffect();
    void hideCriSp();
    void doWorship();

    UDButton* getWorshipBtn() const { return _worship; }
    cocos2d::CCSprite* getCriticalSign() const { return m_critical; }
    cocos2d::CCNode* getDescription() const { return m_description; }

    bool ccTouchBegan(cocos2d::CCTouch*, cocos2d::CCEvent*) override { return true; }
    void onEnter() override;
    void onExit() override;
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;

private:
    void closeClicked();

    cocos2d::CCNode* _descNode = nullptr;
    UDButton* _worship = nullptr;
    UDButton* _close = nullptr;
    cocos2d::CCNode* m_description = nullptr;
    // Null until the first critical result. While it is visible, doWorship sends nothing.
    cocos2d::CCSprite* m_critical = nullptr;
};

class WorshipLoader : public ccbClassLoader<Worship, WorshipLoader, cocos2d::extension::CCSpriteLoader> {};
