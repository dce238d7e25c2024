// The prompt for a notable new item, near the lower right of the screen: the item's cell and its
// name in its quality colour. Touching the prompt uses the item at once, touching the cell opens
// its tip; the prompt goes when the item is used or leaves the bag.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "app/Singleton.h"
#include "ext/CCNodeLoader.h"
#include "ui/UIHandle.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/UDPageCell.h"

namespace cocos2d {
class CCLabelTTF;
}

class BagItemCell;

class NewGoodThingPrompt : public ccbClass<NewGoodThingPrompt, cocos2d::CCNode>,
                           public once_singleton<NewGoodThingPrompt>,
                           public UIHandleTouchDelegate,
                           public UDPageCellDelegate {
public:
    static constexpr const char* kClassName = "NewGoodThingPrompt";
    static constexpr const char* kFolder = "ccb/ccb/";
    static constexpr float kRightInset = 200;
    static constexpr float kBottom = 90;
    static constexpr float kCellRise = 40;
    static constexpr float kTipDrop = 50;
    static constexpr int kRootKind = 2;
    // The kinds of the new-item message: the plain prompt, this one, the first-recharge guide.
    static constexpr int kKindPlain = 0;
    static constexpr int kKindNotable = 1;
    static constexpr int kKindFirstPay = 2;

    // The open prompt, or null.
    static inline NewGoodThingPrompt* openedView = nullptr;

    // Loads the layout and fills it; null when that fails.
    static NewGoodThingPrompt* creaetWithDate(long long itemId, int index, int iconId, int colorType,
                                              const std::string& name, const std::string& description);
    // Offered the new-item message of kind 2 first; true when it took it. The first-pay guide
    // installs itself here at start-up.
    using FirstPayGuide = std::function<bool(long long itemId, int index, int iconId, int colorType,
                                             const std::string& name, const std::string& description)>;
    static void setFirstPayGuide(FirstPayGuide guide);
    // The reaction to the server's new-item message: picks the prompt by kind.
    static void showForServer(long long itemId, int index, int iconId, int colorType, const std::string& name,
                              const std::string& description, int kind);
    ~NewGoodThingPrompt() override;

    void initWithDate(long long itemId, int index, int iconId, int colorType, const std::string& name,
                      const std::string& description);
    // Removes the prompt.
    void onExitView();
    void cellTouchedForTimes(UDPageCell* cell, int times) override;
    void useItemCallBack(cocos2d::CCObject* object);
    void bagChangeCallBack(cocos2d::CCObject* object);

    long long getItemId() const { return m_itemId; }
    int getIndex() const { return m_index; }
    BagItemCell* getCell() const { return m_cell; }
    cocos2d::CCLabelTTF* getNameLabel() const { return m_name; }

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchEnded(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

private:
    long long m_itemId = -1;
    int m_index = -1;
    int m_iconId = -1;
    int m_colorType = 0;
    std::string m_description;
    BagItemCell* m_cell = nullptr;
    cocos2d::CCLabelTTF* m_name = nullptr;
    bool m_observing = false;
};

class NewGoodThingPromptLoader
    : public ccbClassLoader<NewGoodThingPrompt, NewGoodThingPromptLoader, cocos2d::extension::CCNodeLoader> {
};
