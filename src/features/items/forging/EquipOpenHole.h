// The hole window: opens a further socket in a piece of equipment for score points. The server
// keeps the score and the price; the window shows the chosen piece's holes now and after, the
// score held and needed, and warns before an unbound piece becomes bound.
#pragma once
#include <cstdint>

#include "app/Singleton.h"
#include "features/items/forging/Forging_equipList.h"
#include "gfx/CCSprite.h"
#include "ui/UIHandle.h"
#include "ui/ccb/CcbObject.h"

namespace cocos2d {
class CCLabelBMFont;
class CCLabelTTF;
}  // namespace cocos2d

class BagItemCell;
class UDButton;

// One answer of the server, and the window's numbers.
struct CEquipHoleInfo {
    int64_t equipIid = -1;
    int16_t curHoleNum = 0;
    int16_t destHoleNum = 0;
    int16_t maxHoleNum = 0;
    int32_t curScores = 0;
    int32_t needScores = 0;

    // The destination is the smaller of the next and the most holes, read as unsigned bytes.
    static CEquipHoleInfo fromAnswer(int64_t equipId, int32_t score, int32_t need, int8_t now, int8_t next, int8_t most);
};

class EquipOpenHole : public ccbClass<EquipOpenHole, cocos2d::CCSprite>,
                      public once_singleton<EquipOpenHole>,
                      public UIHandleTouchDelegate,
                      public Forging_equipListDelegate {
public:
    static constexpr const char* kClassName = "EquipOpenHole";
    static constexpr const char* kFolder = "ccb/refinery";
    static constexpr int kAllEquipmentFilter = 12;
    static constexpr float kWaitSeconds = 10;
    static constexpr int kHelpEntry = 1;
    static constexpr int kHelpTag = 11;

    ~EquipOpenHole() override;
    // Registers the layout class before the window opener reads the layout.
    static void registerLoader();

    void refreshHoleInfo(const CEquipHoleInfo* info);
    void setEquip(EquipItem* equip);
    void cleanEquip();
    void updateHoleInfo();
    void resetConfirmBtnState();
    void openHoleForEquip(cocos2d::CCObject* sender);
    void alertViewCallBack();
    void confirm();
    void openHoleGuide(cocos2d::CCObject* sender);
    void startWaitingResp();
    void stopWaitingResp();

    const CEquipHoleInfo& getHoleInfo() const { return m_info; }
    bool isWaiting() const { return m_waitSign != nullptr; }
    Forging_equipList* getEquipList() const { return m_equipList; }
    UDButton* getOpenHoleBtn() const { return m_btnOpenHole; }
    cocos2d::CCLabelBMFont* getNeedScoresLab() const { return m_lblNeedScores; }
    cocos2d::CCLabelBMFont* getDestHoleNumLab() const { return m_lblDestHoleNum; }

    void touchCellCallBack(Forging_equipItemCell* cell) override;
    void menuChangeCallBack(char menu) override;
    void equipItemInfoViewCallBack(ItemInfoView* view) override;

    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onEnter() override;
    void onExit() override;

private:
    void waitingResp(float);
    void newItem(cocos2d::CCObject* payload);
    void close(cocos2d::CCObject* sender);
    const Article* chosenTemplate() const;

    CEquipHoleInfo m_info;
    BagItemCell* m_itemCell = nullptr;
    cocos2d::CCNode* m_waitSign = nullptr;
    bool m_observing = false;
    UDButton* m_closeBtn = nullptr;
    UDButton* m_btnOpenHole = nullptr;
    UDButton* m_openHoleGuide = nullptr;
    cocos2d::CCNode* m_itemCellPos = nullptr;
    cocos2d::CCNode* m_openHoleHelp = nullptr;
    cocos2d::CCLabelBMFont* m_lblCurHoleNum = nullptr;
    cocos2d::CCLabelBMFont* m_lblDestHoleNum = nullptr;
    cocos2d::CCLabelBMFont* m_lblCurScores = nullptr;
    cocos2d::CCLabelBMFont* m_lblNeedScores = nullptr;
    cocos2d::CCLabelTTF* m_itemName = nullptr;
    Forging_equipList* m_equipList = nullptr;
    cocos2d::CCNode* m_equipIconLab = nullptr;
};

class EquipOpenHoleLoader
    : public ccbClassLoader<EquipOpenHole, EquipOpenHoleLoader, cocos2d::extension::CCSpriteLoader> {};
