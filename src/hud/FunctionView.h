// The main menu's "functions" window: six large icons for money exchange, settings, mail,
// returning to role choice, suggestions and the game notice. While it is open the main page and
// the menu row are moved out of sight.
#pragma once
#include "app/Singleton.h"
#include "core/CCLayer.h"
#include "ui/widgets/VerticalGrid.h"

class MainWindow;

class FunctionView : public cocos2d::CCLayerColor, public VerticalGridDelegate, public once_singleton<FunctionView> {
public:
    static constexpr int kCellCount = 6;
    static constexpr int kColumns = 5;
    static constexpr unsigned char kDimOpacity = 150;
    static constexpr float kOutOfSight = 5000;
    static constexpr int kTouchPriority = -127;
    static constexpr int kMoneyExchangeTag = 37;
    enum Cell { kMoneyExchange = 0, kSettings, kMail, kChooseRole, kSuggestions, kGameNotice };

    FunctionView();
    ~FunctionView() override;
    static FunctionView* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override { return true; }

    int vGridNumberOfCellsIn(VerticalGrid* grid) override { return kCellCount; }
    cocos2d::CCSize vGridCellSize(VerticalGrid* grid) override { return cocos2d::CCSize(148, 152); }
    UDPageCell* vGridCellAtIndex(VerticalGrid* grid, int index) override;
    void vGridCellTouched(VerticalGrid* grid, UDPageCell* cell) override;
    // Runs the action of a cell by its index.
    void cellAction(int index);

    void onClose(cocos2d::CCNode* sender);
    static void requestGameNotice();
    MainWindow* getFrame() const { return m_frame; }
    VerticalGrid* getGrid() const { return m_grid; }

private:
    void openMoneyExchange();

    MainWindow* m_frame = nullptr;  // a child
    VerticalGrid* m_grid = nullptr; // a descendant
};
