// The detail of one calendar entry or world boss over the activity window (or opened by a
// dungeon quest): name, description, counts, award rows, and the find-way, transfer and sign-up
// buttons. Every touch that reaches it stays with it.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "app/Singleton.h"
#include "core/CCTouchDelegateProtocol.h"
#include "ext/CCStandardLoaders.h"
#include "features/activities/ActivityDataManager.h"
#include "features/quests/guide/GuideWindows.h"
#include "gfx/CCSprite.h"
#include "net/messages/ActivityMessages.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/UDPageViewGrid.h"

namespace cocos2d {
class CCLabelTTF;
}  // namespace cocos2d

class ActivityItem;
class UDButton;
class UDFormatText;

class ActiveDetailDialog : public ccbClass<ActiveDetailDialog, cocos2d::CCSprite>,
                           public once_singleton<ActiveDetailDialog>,
                           public guide::ActiveDetailDialog,
                           public cocos2d::CCTargetedTouchDelegate,
                           public UDPageViewGridDelegate,
                           public ActivityViewListener {
public:
    static constexpr const char* kClassName = "ActiveDetailDialog";
    static constexpr const char* kFolder = "ccb/ccb";
    static constexpr const char* kItemFrame = "icon/item/001.pvr.ccz";
    static constexpr int8_t kModeEmpty = 0;
    static constexpr int8_t kModeEntry = 1;
    static constexpr int8_t kModeBoss = 2;
    static constexpr int kSignUpCaptionTag = 1;
    static constexpr int kMinAwardCells = 5;
    static constexpr int kDecorationTag = 77;
    // Activity type reached by using the slayer's order instead of walking.
    static constexpr int8_t kItemLedType = 3;

    static inline ActiveDetailDialog* openedView = nullptr;

    ActiveDetailDialog();
    static ActiveDetailDialog* createCCBNode();

    void updateByData(ActivityItem* entry);
    void updateByData(const WorldBossRuntimeData* boss);
    void updateView();
    void updateSignUpState(const std::string& instanceId, int8_t sign);
    void updateResetInfo(const std::string& instanceId, int32_t a, int32_t b);

    void findWay();
    void transfer();
    void doSignUp();
    void close();

    int8_t getMode() const { return m_mode; }
    // The entry shown, looked up again by its key; null in boss mode.
    ActivityItem* getEntry() const;
    UDButton* getBtnFindWay() const { return _btnFindWay; }
    UDButton* getBtnSignUp() const { return _btnSignUp; }
    UDButton* getCloseBtn() const { return _close; }
    UDButton* getBtnTransfer() const { return _btnTransfer; }
    cocos2d::CCNode* getInstanceLayer() const { return _InstanceLayer; }
    cocos2d::CCNode* getWorldBossLayer() const { return _worldBossLayer; }
    std::string getSignUpCaption() const;
    std::string labelText(const char* member) const;
    UDPageViewGrid* getAwardGrid() const { return m_awardGrid; }
    UDPageViewGrid* getPassAwardGrid() const { return m_passGrid; }
    // The reset information the server sent for the shown dungeon, when any.
    const std::string& getResetInfo() const { return m_resetInfo; }

    cocos2d::CCNode* getActionBtn() override;
    void refreshDetail() override { updateView(); }

    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override { return true; }
    UDPageCell* gridCellAtIndex(UDPageViewGrid* grid, int index) override;
    int numberOfCellsInPageView(UDPageViewGrid* grid) override;
    void pageCellTouchedForTimes(UDPageViewGrid* grid, UDPageCell* cell, int times) override;

    void onEnter() override;
    void onExit() override;
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;

private:
    const std::vector<int32_t>* itemsOf(const UDPageViewGrid* grid) const;
    UDPageViewGrid* makeGrid(UDPageViewGrid* old, float x, float y);
    void setLabel(cocos2d::CCLabelTTF* label, const std::string& text);
    void setSignUpCaption(const std::string& text);
    // The slayer's order used instead of a walk; false when it is not an item-led entry.
    bool useItemInstead();

    UDButton* _close = nullptr;
    UDButton* _btnFindWay = nullptr;
    UDButton* _btnSignUp = nullptr;
    UDButton* _btnTransfer = nullptr;
    cocos2d::CCNode* _desBg = nullptr;
    cocos2d::CCLabelTTF* _name = nullptr;
    UDFormatText* _infoField = nullptr;
    cocos2d::CCNode* _InstanceLayer = nullptr;
    cocos2d::CCLabelTTF* _joinCountValue = nullptr;
    cocos2d::CCLabelTTF* _powerValue = nullptr;
    cocos2d::CCLabelTTF* _passAwardValue = nullptr;
    cocos2d::CCNode* _worldBossLayer = nullptr;
    cocos2d::CCLabelTTF* _playerName = nullptr;
    cocos2d::CCNode* _bgNode = nullptr;
    cocos2d::CCNode* _starsNode = nullptr;

    int8_t m_mode = kModeEmpty;
    int32_t m_entryKey = -1;
    // A copy: a later boss list replaces the records the window showed.
    std::optional<WorldBossRuntimeData> m_boss;
    UDPageViewGrid* m_passGrid = nullptr;
    UDPageViewGrid* m_awardGrid = nullptr;
    std::string m_resetInfo;
};

class ActiveDetailDialogLoader
    : public ccbClassLoader<ActiveDetailDialog, ActiveDetailDialogLoader, cocos2d::extension::CCSpriteLoader> {};
