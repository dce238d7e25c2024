// The mall's page: one currency at a time, a segment bar of that currency's shops over the goods
// grid, and on the first ingot shop the two lists of limited offers the server sends apart.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "app/Singleton.h"
#include "core/CCTouchDelegateProtocol.h"
#include "features/quests/guide/GuideWindows.h"
#include "features/trade/npcshop/ShopBox.h"
#include "gfx/CCSprite.h"
#include "net/messages/ActivityMessages.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/UDStackSegment.h"
#include "ui/widgets/VerticalGrid.h"

namespace cocos2d {
class CCLabelBMFont;
}  // namespace cocos2d

class MallPage : public ccbClass<MallPage, cocos2d::CCSprite>,
                 public once_singleton<MallPage>,
                 public UDStackSegmentDelegate,
                 public ShopBoxProtocol,
                 public cocos2d::CCTargetedTouchDelegate,
                 public VerticalGridDelegate,
                 public guide::MallPage {
public:
    using OfferList = std::vector<std::unique_ptr<ActivityComodity>>;

    static constexpr const char* kClassName = "MallPage";
    static constexpr const char* kFolder = "ccb/consumerMall";
    enum PayType : int8_t { kPayIngot = 10, kPayBoundIngot = 20, kPayCoin = 30, kPayCoinBill = 40 };
    static constexpr uint8_t kColumns = 3;
    static constexpr float kTableHeight = 373;

    // The page while it is in the scene; null otherwise.
    static MallPage* openedView;

    ~MallPage() override;
    // Registers the loader and reads the layout; null when the file cannot be read.
    static MallPage* createCCBNode();

    void changeShop(int8_t payType, int32_t segment);
    int32_t getShopId() const;
    // The goods cell at a row and column of the goods grid, or null.
    ShopCell* getShopCellByIdx(int row, int column) override;
    bool hasFirstShopRow() override;
    // Takes the offers over; only the first ingot shop shows them.
    void updateLimitCommodity(OfferList& quantityOffers, OfferList& timedOffers);

    int getCurShopPayType() const override { return m_payType; }
    int32_t getSegment() const { return m_segment; }
    ShopBox* getShopBox() const { return m_shopBox; }
    UDStackSegment* getSegmentBar() const { return m_segmentBar; }
    UDButton* getColseBtn() const { return m_close; }
    UDButton* getCloseBtn() override { return m_close; }
    UDButton* getRechargeBtn() const { return m_rechargeBtn; }
    UDButton* getMarketBtn() const { return m_marketBtn; }
    cocos2d::CCLabelBMFont* getMoneyLabel() const { return m_moneyLabel; }
    cocos2d::CCLabelBMFont* getBindMoneyLabel() const { return m_bindMoneyLabel; }
    cocos2d::CCSprite* getMoneyIcon() const { return m_moneyIcon; }
    VerticalGrid* getQuantityGrid() const { return m_quantityGrid; }
    VerticalGrid* getTimedGrid() const { return m_timedGrid; }
    const OfferList& getQuantityOffers() const { return m_quantityOffers; }
    const OfferList& getTimedOffers() const { return m_timedOffers; }

    void closeClicked();
    void rechargeButtonClicked();
    void marketButtonClicked();
    void propertyChanged(cocos2d::CCObject* object);

    void segmentChoosedAtIndexCallback(UDStackSegment* segment, int index) override;
    void shopCellSelected(ShopBox* box, ShopCell* cell) override;
    int vGridNumberOfCellsIn(VerticalGrid* grid) override;
    cocos2d::CCSize vGridCellSize(VerticalGrid* grid) override;
    UDPageCell* vGridCellAtIndex(VerticalGrid* grid, int index) override;
    void vGridCellTouched(VerticalGrid* grid, UDPageCell* cell) override;

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

    // The shop of a pay type's segment: the ingot shops start at 9, the others at the pay type.
    static int32_t shopIdFor(int8_t payType, int32_t segment);

private:
    void rebuildSegmentBar(int8_t payType);
    void showCurrency(int8_t payType);
    void removeOfferGrids();
    bool isTimedGrid(VerticalGrid* grid) const;
    VerticalGrid* showGrid(VerticalGrid* grid, bool timed, int columns, const cocos2d::CCSize& size, float x);
    // Puts a tip at a page point, taken to world space, under the window root.
    void showTip(cocos2d::CCNode* tip, const cocos2d::CCPoint& anchor, const cocos2d::CCPoint& pagePoint);

    int8_t m_payType = kPayIngot;
    int32_t m_segment = 0;
    UDStackSegment* m_segmentBar = nullptr;
    ShopBox* m_shopBox = nullptr;
    OfferList m_quantityOffers;
    OfferList m_timedOffers;
    VerticalGrid* m_quantityGrid = nullptr;
    VerticalGrid* m_timedGrid = nullptr;
    cocos2d::CCLabelBMFont* m_moneyLabel = nullptr;
    cocos2d::CCSprite* m_moneyIcon = nullptr;
    cocos2d::CCLabelBMFont* m_bindMoneyLabel = nullptr;
    cocos2d::CCSprite* m_bindMoneyBox = nullptr;
    UDButton* m_close = nullptr;
    UDButton* m_rechargeBtn = nullptr;
    UDButton* m_marketBtn = nullptr;
    bool m_makingTimedGrid = false;
    bool m_observing = false;
};

class MallPageLoader : public ccbClassLoader<MallPage, MallPageLoader, cocos2d::extension::CCSpriteLoader> {};
