// The forging window: six operations on six tabs (enhance, refine, rebuild, bore, inlay, resolve)
// on one piece of equipment with one material. The server describes the piece now and after the
// operation and decides the outcome; the window only picks the piece and the material (preselected
// from the condition tables on the first three tabs), asks where a confirmation is wanted and sends
// the update. Tab 5 hands the work area to the resolve page.
#pragma once
#include <cstdint>
#include <string>

#include "app/Singleton.h"
#include "features/items/forging/Forging_equipList.h"
#include "features/items/forging/Forging_goodsList.h"
#include "features/quests/guide/GuideWindows.h"
#include "gfx/CCSprite.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/CertainNumKeyboard.h"
#include "ui/widgets/UDPageCell.h"
#include "ui/widgets/UDStackSegment.h"

namespace cocos2d {
class CCLabelBMFont;
// Only pointers to the forward-declared types appear in this header, so naming them is enough
// here. An inline body that calls into one of them, or a member held by value, would need its full
// header, as getCurPageIndex does for Forging_equipList.
class CCLabelTTF;
}  // namespace cocos2d

class BagItemCell;
class ItemIcon;
class UDButton;
class UDFormatText;
struct Item;

// The values double as tab indices: openSegByIndex receives them as plain ints. Their order
// matters too, because isAutoSetGoodsType tests a range, so a new tab placed before kForgingBore
// would count as one whose material is preselected.
enum ForgingType : int {
    kForgingEnhance = 0,
    kForgingRefine = 1,
    kForgingRebuild = 2,
    kForgingBore = 3,
    kForgingInlay = 4,
    kForgingResolve = 5,
};

// The base guide::ForgingView is a separate type that happens to share the name; inside this body
// the bare name means this class. The delegate bases let the segment, the two lists, the page
// cells and the number keyboard report back to the window directly.
class ForgingView : public ccbClass<ForgingView, cocos2d::CCSprite>,
                    public once_singleton<ForgingView>,
                    public guide::ForgingView,
                    public UDStackSegmentDelegate,
                    public Forging_equipListDelegate,
                    public Forging_goodsListDelegate,
                    public UDPageCellDelegate,
                    public CertainNumKeyboardDelegate {
public:
    static constexpr const char* kClassName = "ForgingView";
    static constexpr const char* kFolder = "ccb/forging/";
    static constexpr const char* kText = "forgingText";
    // Button tags of the layout.
    static constexpr int kTagClose = 0;
    static constexpr int kTagHelp = 1;
    static constexpr int kTagEquip = 2;
    static constexpr int kTagGoods = 3;
    static constexpr int kTagConfirm = 10;
    static constexpr int kHelpTag = 11;
    static constexpr int kEffectTag = 1000;
    static constexpr float kConfirmPause = 3;
    // Possible values of m_goodsSource, which is stored in a uint8_t; any further source must fit
    // 0 to 255.
    static constexpr int kSourceNone = 0;
    static constexpr int kSourceItem = 1;
    static constexpr int kSourceArticle = 2;

    // The quick-buy service lives above this folder; start-up hands it in. The result comes back
    // through buyResultCallBack.
    using QuickBuy = void (*)(int32_t articleId, int32_t count);
    using ForgetQuickBuy = void (*)();
    // Both parameters are plain function pointers, so free functions, static methods and lambdas
    // without captures fit, while a lambda that captures state does not.
    static void setQuickBuy(QuickBuy buy, ForgetQuickBuy forget);

    // The window while it is on stage.
    static ForgingView* openedView;

    ForgingView();
    ~ForgingView() override;
    // Null when the layout cannot be read.
    static ForgingView* createWithData();

    // The operation code of a tab (-1 for none).
    static int operationOf(int tab);
    // The window opener calls this on an already open window as well as on one it has just created
    // and added to the stage, so it has to work from any current tab, including the initial -1.
    bool openSegByIndex(int index);
    void setForgingDetil(int64_t equipId, int operation, const std::string& text, int64_t goodsId,
                         const std::string& confirmText);
    void forgingResult(bool success);
    void buyResultCallBack(int articleId, int count, int result);

    // The chosen piece is remembered as an id in m_selectedEquipIid, and no field keeps an
    // EquipItem pointer. Code that needs the object later has to look it up again.
    void setEquip(EquipItem* equip);
    void setGoods(Item* item, int count);
    void cleanEquip();
    void cleanGoods();
    void makeEnhanceInfo();
    void forgingConfirm();

    // State, for the tutorial and the resolve page.
    int64_t getSelectedEquipIid() override { return m_selectedEquipIid; }
    // Gives -1 until a tab has been chosen; otherwise compare it with the ForgingType values.
    int getCurType() const { return m_curType; }
    int64_t getGoodsId() const { return m_goodsId; }
    int getGoodsNum() const { return m_goodsNum; }
    int getGoodsSource() const { return m_goodsSource; }
    const std::string& getConfirmMsg() const { return m_confirmMsg; }
    bool getCanConfirm() const { return m_canConfirm; }
    UDStackSegment* getSegment() const { return m_segment; }
    BagItemCell* getGoodsCell() const { return m_goodsCell; }
    cocos2d::CCNode* getResolvePage() const { return m_resolvePage; }

    // The resolve page reaches the equipment list through this getter to mark, unmark and reload
    // pieces. The result is null as long as no list exists, so callers test it first.
    Forging_equipList* getEquipListCCB() override { return m_equipListCCB; }
    // Returns -1 without a list, which lets a caller tell "no list yet" from a real menu index.
    int getCurPageIndex() override { return m_equipListCCB ? m_equipListCCB->getCurSelectMenu() : -1; }
    cocos2d::CCNode* getConfirmBtn() override;
    cocos2d::CCNode* getCloseBtn() override;
    cocos2d::CCNode* getLayer_1() const { return m_layer1; }
    cocos2d::CCNode* getLayer_2() const { return m_layer2; }
    UDFormatText* getEquipDetil() const { return m_equipDetil; }
    UDFormatText* getEquipDetil_2() const { return m_equipDetil2; }
    cocos2d::CCLabelTTF* getEquipNameLab() const { return m_equipNameLab; }
    cocos2d::CCLabelTTF* getGoodsNameLab() const { return m_goodsNameLab; }
    cocos2d::CCLabelBMFont* getGoodsNumLab() const { return m_goodsNumLab; }
    cocos2d::CCLabelBMFont* getconfirmLab() const { return m_confirmLab; }
    cocos2d::CCLabelBMFont* getGuideLab() const { return m_guideLab; }
    UDButton* getGoodsBtn() const { return m_goodsBtn; }
    UDButton* getConfirmButton() const { return m_confirmBtn; }

    // Delegates.
    void segmentChoosedAtIndexCallback(UDStackSegment* segment, int index) override;
    void touchCellCallBack(Forging_equipItemCell* cell) override;
    void menuChangeCallBack(char menu) override;
    void equipItemInfoViewCallBack(ItemInfoView* view) override;
    void goodsItemInfoViewCallBack(ItemInfoView* view) override;
    // The id is long long here although the fields use int64_t. On platforms where int64_t is long
    // these are different types, and since an override must repeat the delegate's signature
    // exactly, swapping one for the other can stop it compiling.
    void selectGoodsCallBack(long long itemId) override;
    void cellTouchedForTimes(UDPageCell* cell, int times) override;
    void certainNumSelected(const int32_t& number, int64_t identity) override;

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onEnter() override;
    void onExit() override;

private:
    void initLeftWinByType(int tab);
    // True for tabs 0, 1 and 2, the ones whose material is preselected. The lower bound keeps out
    // the initial -1, and the strict upper bound keeps out bore (3), inlay (4) and resolve (5).
    bool isAutoSetGoodsType() const { return m_curType >= kForgingEnhance && m_curType < kForgingBore; }
    std::string tabText(const char* stem, int number) const;
    void refreshConfirmBtn();
    void showGoodsCount(int needed, int held);
    void openGoodsList();
    void showTip(ItemInfoView* tip);
    void sendPreview();
    Item* materialItem() const;
    void alertCallBack();
    void confirmMsgCallBack();
    void confirmOrAsk();
    void sendUpdate();
    // The unnamed float gives this the signature of a cocos2d scheduler callback, which is handed
    // the elapsed time.
    void enableConfirm(float);
    void menuCallBack(cocos2d::CCObject* sender);
    void bagChangeCallBack(cocos2d::CCObject* payload);
    void itemChangeCallBack(cocos2d::CCObject* payload);
    void enhanceConditionsCallBack(cocos2d::CCObject* payload);

    // -1 stands for no piece, and likewise for no tab and no material in m_curType and m_goodsId,
    // so zero must not be used as the empty value for these three.
    int64_t m_selectedEquipIid = -1;
    int m_curType = -1;
    int64_t m_goodsId = -1;
    int m_goodsNum = 0;
    uint8_t m_goodsSource = kSourceNone;
    std::string m_confirmMsg;
    bool m_canConfirm = true;
    bool m_observing = false;
    UDStackSegment* m_segment = nullptr;
    ItemIcon* m_equipIcon = nullptr;
    ItemIcon* m_equipIcon2 = nullptr;
    BagItemCell* m_goodsCell = nullptr;
    // Held as a bare CCNode, so this header does not depend on the resolve page's class; that page
    // includes this header instead.
    cocos2d::CCNode* m_resolvePage = nullptr;

    // This and the pointers below start as null, so a node the layout does not supply reads as
    // null instead of garbage and can be tested for.
    Forging_equipList* m_equipListCCB = nullptr;
    cocos2d::CCNode* m_layer1 = nullptr;
    cocos2d::CCNode* m_layer2 = nullptr;
    cocos2d::CCNode* m_layer1Lab = nullptr;
    cocos2d::CCNode* m_equipIconLayer = nullptr;
    cocos2d::CCNode* m_equipIconLayer2 = nullptr;
    cocos2d::CCNode* m_goodsIconLayer = nullptr;
    cocos2d::CCNode* m_goodsIcon = nullptr;
    UDFormatText* m_equipDetil = nullptr;
    UDFormatText* m_equipDetil2 = nullptr;
    cocos2d::CCLabelTTF* m_equipNameLab = nullptr;
    cocos2d::CCLabelTTF* m_equipNameLab2 = nullptr;
    cocos2d::CCLabelTTF* m_goodsNameLab = nullptr;
    cocos2d::CCLabelBMFont* m_goodsNumLab = nullptr;
    cocos2d::CCLabelBMFont* m_confirmLab = nullptr;
    cocos2d::CCLabelBMFont* m_guideLab = nullptr;
    cocos2d::CCNode* m_arrowSp = nullptr;
    UDButton* m_closeBtn = nullptr;
    UDButton* m_guideBtn = nullptr;
    UDButton* m_equipBtn = nullptr;
    UDButton* m_equipBtn2 = nullptr;
    UDButton* m_goodsBtn = nullptr;
    UDButton* m_confirmBtn = nullptr;
};

// The CCSpriteLoader base has to go with the CCSprite base of ForgingView, since it applies sprite
// properties to the node it creates. Changing one means changing the other.
class ForgingViewLoader : public ccbClassLoader<ForgingView, ForgingViewLoader, cocos2d::extension::CCSpriteLoader> {};
