// The notice that slides in at the right edge when a good new item lands in the bag. A tap uses
// or equips it when that is the obvious action, else opens its tip; it goes when the item is
// used or leaves the bag.
#pragma once
#include <cstdint>
#include <string>

#include "ext/CCNodeLoader.h"
#include "features/items/ItemInfoView.h"
#include "ui/ccb/CcbObject.h"

class BagItemCell;
class StrokeLabel;
class UDButton;

class new_item_prompt : public ccbClass<new_item_prompt, cocos2d::CCNode>, public ItemInfoViewDelegate {
public:
    static constexpr const char* kClassName = "new_item_prompt";
    static constexpr const char* kFolder = "ccb/ccb/";
    static constexpr int kRootZOrder = -1;
    static constexpr int kRootKind = 2;
    static constexpr int kRootTag = 5;
    static constexpr float kY = 250;
    static constexpr float kSlideSeconds = 0.4f;
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kRemoveDelay = 0.1f;
    static constexpr float kTipMargin = 10;

    // Reads the prompt's layout (registering its class); null when the layout cannot be read.
    static new_item_prompt* createFromLayout();

    void init_value(long long& itemId, int& index, int& iconId, char& quality, std::string& name,
                    std::string& description);
    void iconBtnClicked();
    void use_item_call_back();
    void doThingWithItem(const int& index, const int& operation) override;
    void closeMe();
    void removeMe(float dt);

    void onEnter() override;
    void onExit() override;
    void draw() override;
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;

    long long getItemId() const { return m_itemId; }
    BagItemCell* getPendingCell() const { return _newItem; }
    StrokeLabel* getNameLabel() const { return _itemName; }
    UDButton* getCloseButton() const { return _closeButton; }

private:
    void use_item(cocos2d::CCObject* object);
    void bagChangeCallBack(cocos2d::CCObject* object);

    long long m_itemId = -1;
    StrokeLabel* _itemName = nullptr;
    BagItemCell* _newItem = nullptr;  // null once filled
    UDButton* _clickedArea = nullptr;
    UDButton* _closeButton = nullptr;
};

class new_item_promptLoader
    : public ccbClassLoader<new_item_prompt, new_item_promptLoader, cocos2d::extension::CCNodeLoader> {};
