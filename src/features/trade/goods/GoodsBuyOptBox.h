// The buy box at the bottom of a goods tip: the chosen count, the total price in its currency, a
// number input for the count and the operate button that sends the request the tip was made for.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "app/Singleton.h"
#include "ext/CCControl.h"
#include "gfx/CCSprite.h"
#include "app/AlertMsg.h"
#include "net/messages/ShopMessages.h"
#include "ui/NumberInputView.h"
#include "ui/ccb/CcbObject.h"

struct ActivityComodity;
class UDButton;
class UDFormatText;

namespace cocos2d {
class CCLabelBMFont;
namespace extension {
class CCControlButton;
}
}  // namespace cocos2d

class GoodsBuyOptBox : public ccbClass<GoodsBuyOptBox, cocos2d::CCNode>,
                       public AlertViewDelegate,
                       public once_singleton<GoodsBuyOptBox> {
public:
    static constexpr const char* kClassName = "GoodsBuyOptBox";
    static constexpr const char* kFolder = "ccb/consumerMall/";
    static constexpr int kDefaultMaximum = 999;
    // The number input already open under the window root.
    static constexpr int kKeypadTag = 29;
    static constexpr float kTotalWidth = 110;
    // Above the tip's own touch priority, so the field and the button get their taps first.
    static constexpr int kTouchPriority = -152;
    static constexpr const char* kMaxTextKey = "GoodsBuyVeiw";
    static constexpr const char* kUnitKey = "unit_ge";
    static constexpr const char* kConfirmKey = "stall_text";
    static constexpr const char* kConfirmSubKey = "buyInfo";
    static constexpr const char* kCoinIcon = "icon_game_coin.png";
    static constexpr const char* kBoundCoinIcon = "icon_game_coin_bind.png";
    static constexpr const char* kBoundIngotIcon = "icon_rmb_bind.png";

    enum OperateType : int8_t {
        kBuyGoods = 0,
        kBuyBack = 1,
        kSell = 2,
        kBuyFromStall = 3,
        kBuyFromPlayerShop = 4,
        kBuyMallOffer = 5,
    };

    ~GoodsBuyOptBox() override;

    // Registers the loader and reads the layout; null when the file cannot be read.
    static GoodsBuyOptBox* createFromLayout();

    // The goods are copied: the shop list may drop or replace them while the tip is open.
    void setCommodityAndShop(const GameCommodity* goods, int32_t shopId, int8_t useType, int16_t shopKind);
    void setItemIdAndShop(int64_t itemId, int32_t shopId, int8_t useType, int32_t maximum);
    void initWithData(int64_t itemId, const std::string& name, int32_t shopId, int64_t unitPrice, int32_t maximum,
                      const std::string& description, int8_t currency, int8_t operateType);
    void initWithActivityComodity(const ActivityComodity& offer, int8_t listKind);
    void setOptButtonTitle(const char* text);

    void inputNumClicked(cocos2d::CCObject* sender, cocos2d::extension::CCControlEvent event);
    void keyboardCallback(_sKeyBoardData* data, int64_t value);
    void optButtonClicked();
    void alertCallBack();
    // The stall and player-shop confirmation: confirm sends, cancel closes the hidden tip.
    void alertViewCallback(AlertMsg& msg, kAlertBtnType button) override;

    const GameCommodity* getGoods() const { return m_goods ? &*m_goods : nullptr; }
    int32_t getCount() const { return m_count; }
    int32_t getMaximum() const { return m_maximum; }
    int8_t getOperateType() const { return m_operateType; }
    int64_t getItemId() const { return m_itemId; }
    int64_t getUnitPrice() const { return m_unitPrice; }
    int32_t getShopId() const { return m_shopId; }
    long long getTotal() const { return m_total; }
    cocos2d::CCLabelBMFont* getTotalLabel() const { return m_totalPrice; }
    cocos2d::CCLabelBMFont* getCountLabel() const { return m_inputNumLabel; }
    cocos2d::CCLabelBMFont* getButtonTitle() const { return m_btnTitleTop; }
    cocos2d::CCSprite* getMoneyIcon() const { return m_moneyIcon; }
    UDFormatText* getMaximumLine() const { return m_goodsNumLab; }
    cocos2d::extension::CCControlButton* getInputArea() const { return m_inputArea; }
    UDButton* getOptButton() const { return m_optBtn; }

    cocos2d::extension::SEL_CCControlHandler onResolveCCBCCControlSelector(cocos2d::CCObject* pTarget,
                                                                           const char* pSelectorName) override;
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onEnter() override;

    // The maximum line's markup; empty for a maximum of 0.
    static std::string maximumMarkup(int32_t maximum);

private:
    void showTotal(long long total);
    // The price of one piece for the current type, or none (type above 5, unknown article).
    bool unitPriceNow(long long& price) const;
    bool sendRequest();
    void closeTip();

    int32_t m_count = 1;
    std::optional<GameCommodity> m_goods;
    int32_t m_shopId = 0;
    int64_t m_itemId = -1;
    int64_t m_unitPrice = 0;
    std::string m_name;
    int8_t m_operateType = -1;
    int16_t m_shopKind = 0;
    int32_t m_maximum = kDefaultMaximum;
    int8_t m_listKind = 0;
    long long m_total = 0;

    UDFormatText* m_goodsNumLab = nullptr;
    cocos2d::CCLabelBMFont* m_inputNumLabel = nullptr;
    cocos2d::CCLabelBMFont* m_totalPrice = nullptr;
    cocos2d::extension::CCControlButton* m_inputArea = nullptr;
    cocos2d::CCSprite* m_moneyIcon = nullptr;
    cocos2d::CCLabelBMFont* m_btnTitleTop = nullptr;
    UDButton* m_optBtn = nullptr;
};

class GoodsBuyOptBoxLoader
    : public ccbClassLoader<GoodsBuyOptBox, GoodsBuyOptBoxLoader, cocos2d::extension::CCNodeLoader> {};
