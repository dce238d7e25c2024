// The merit shop: the fixed shop 95, whose goods are paid in the merit the arena earns. A small
// window with the hero's merit, the free bag cells and the goods grid; the arena window and the
// person panel open it.
#pragma once
#include <cstdint>

#include "features/trade/npcshop/ShopBox.h"
#include "gfx/CCSprite.h"
#include "ui/ccb/CcbObject.h"

namespace cocos2d {
class CCLabelBMFont;
}  // namespace cocos2d

class GongXunShop : public ccbClass<GongXunShop, cocos2d::CCSprite>, public ShopBoxProtocol {
public:
    static constexpr const char* kClassName = "GongXunShop";
    static constexpr const char* kFolder = "ccb/shop";
    static constexpr int32_t kShopId = 95;
    static constexpr int kMeritProperty = 47;
    static constexpr uint8_t kColumns = 3;
    static constexpr float kTableHeight = 400;
    static constexpr float kTableBottom = 120;

    ~GongXunShop() override;
    static void registerLoader();
    // Reads the layout; null when it cannot be read.
    static GongXunShop* createFromLayout();

    void closeCallBack();
    void bagChanged(cocos2d::CCObject* object);
    void propertyChanged(cocos2d::CCObject* object);
    void shopCellSelected(ShopBox* box, ShopCell* cell) override;

    int32_t getShopId() const { return m_shopId; }
    ShopBox* getShopBox() const { return m_shopBox; }
    cocos2d::CCLabelBMFont* getBagLeftLabel() const { return m_bagLeft; }
    cocos2d::CCLabelBMFont* getMeritLabel() const { return m_merit; }

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onEnter() override;
    void onExit() override;

private:
    void showMerit();

    int32_t m_shopId = kShopId;
    bool m_observing = false;
    ShopBox* m_shopBox = nullptr;
    UDButton* m_close = nullptr;
    cocos2d::CCLabelBMFont* m_bagLeft = nullptr;
    cocos2d::CCLabelBMFont* m_merit = nullptr;
};

class GongXunShopLoader : public ccbClassLoader<GongXunShop, GongXunShopLoader, cocos2d::extension::CCSpriteLoader> {};
