// The trade window between the hero and one other player: five slots of each side's offer and
// each side's coins, the hero's unbound bag items and pets to offer from, and the lock, confirm
// and cancel steps. Nothing here changes without the server: a slot, a coin amount or a state
// shows only once the server's message for it has arrived, and each step is asked once.
// player_transaction::openedView points at the one open trade.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/CCTouchDelegateProtocol.h"
#include "ext/CCStandardLoaders.h"
#include "gfx/CCSprite.h"
#include "ui/NumberInputView.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/UDPageViewGrid.h"

namespace cocos2d {
class CCLabelTTF;
}  // namespace cocos2d

class BagItemCell;
class OutsideLight;
class Pet;
class SensitiveLabel;
class UDButton;

class player_transaction : public ccbClass<player_transaction, cocos2d::CCSprite>,
                           public UDPageViewGridDelegate,
                           public UDPageCellDelegate,
                           public cocos2d::CCTargetedTouchDelegate {
public:
    static constexpr const char* kClassName = "player_transaction";
    static constexpr const char* kFolder = "ccb/player/";
    static constexpr int kSlots = 5;
    static constexpr int kHeroSlotTagBase = 10;
    static constexpr int kBagGridId = 0;
    static constexpr int kPetGridId = 4;
    static constexpr int kBagRows = 4;
    static constexpr int kBagColumns = 5;
    static constexpr float kCellSide = 68;
    static constexpr int kTag = 44;

    // Kinds of an offer.
    static constexpr int8_t kKindCoins = 0;
    static constexpr int8_t kKindGoods = 3;
    static constexpr int8_t kKindPet = 4;
    static constexpr int8_t kCoinSlot = 4;

    // A side's state.
    enum State : int8_t { kOpen = 0, kLocked = 1, kConfirmed = 2, kCancelled = 3 };

    // One offered slot; every field is "empty" until the server fills it.
    struct _transaction_type {
        int32_t type = -1;
        int64_t iid = -1;
        int32_t num = 0;
        int16_t LocationID = -1;
        int32_t articleId = -1;
        int32_t iconId = -1;
        int16_t index = 0;
    };

    static inline player_transaction* openedView = nullptr;

    // Registers the loader and reads the layout; null when the file cannot be read.
    static player_transaction* createFromLayout();
    player_transaction();
    ~player_transaction() override;

    void init_target(int64_t tradeId, int32_t partnerId);

    // The main button: lock, then confirm; asked once per step.
    void transaction();
    void cancelClicked();
    void closeClicked();
    bool isSelfLockOrConfirm() const { return m_heroState == kLocked || m_heroState == kConfirmed; }
    // Whether the main button may ask for the next step now.
    bool canStepOn() const;

    // The offer steps a player reaches by the "transaction" button of a bag or pet cell.
    void offerBagItem(int64_t itemId);
    void offerPet(int64_t petId, int16_t gridIndex);
    // The coin area was tapped: opens the keypad, or tips that the hero has no coins.
    void coinAreaTouched();
    void offerCoins(int64_t amount);
    void keyboardFinished(_sKeyBoardData* data, int64_t value);
    // Takes back what one of the hero's slots holds.
    void withdrawSlot(int slot);

    void updateTargerPetInfo(Pet* pet);

    // The server's messages for this trade.
    void message_add_transaction_res(int32_t playerId, const std::string& playerName, int64_t tradeId, int8_t slot,
                                     int8_t kind, int32_t count, int16_t position, int64_t id, int32_t articleId,
                                     int32_t iconId);
    void message_remove_transaction_goods(int32_t playerId, int64_t tradeId, int8_t slot);
    void message_update_state(int32_t playerId, int64_t tradeId, int8_t state);
    void message_transaction_reslut(int64_t tradeId, int8_t result, const std::string& text);

    // UDPageViewGridDelegate: the hero's bag and pet grids.
    UDPageCell* gridCellAtIndex(UDPageViewGrid* grid, int index) override;
    int numberOfCellsInPageView(UDPageViewGrid* grid) override;
    cocos2d::CCSize cellSizeInPageView(UDPageViewGrid* grid) override { return cocos2d::CCSize(kCellSide, kCellSide); }
    void pageCellTouchedForTimes(UDPageViewGrid* grid, UDPageCell* cell, int times) override;
    // UDPageCellDelegate: the ten slot cells.
    void cellTouchedForTimes(UDPageCell* cell, int times) override;

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchEnded(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

    int64_t getTradeId() const { return m_tradeId; }
    int32_t getPartnerId() const { return m_partnerId; }
    int8_t getHeroState() const { return m_heroState; }
    int8_t getPartnerState() const { return m_partnerState; }
    const _transaction_type& heroSlot(int slot) const { return m_slots[kSlots + slot]; }
    const _transaction_type& partnerSlot(int slot) const { return m_slots[slot]; }
    // The slot cell with that tag (0–4 the partner's, 10–14 the hero's), or null.
    BagItemCell* slotCell(int tag) const;
    UDPageViewGrid* getBagGrid() const { return m_bagGrid; }
    UDPageViewGrid* getPetGrid() const { return m_petGrid; }
    UDButton* getMainButton() const { return m_mainButton; }
    cocos2d::CCNode* getMainButtonTitle() const { return m_mainTitle; }
    cocos2d::CCNode* getHeroLock() const { return m_heroLock; }
    cocos2d::CCNode* getPartnerLock() const { return m_partnerLock; }
    cocos2d::CCNode* getPartnerBarLock() const { return m_partnerBarLock; }
    cocos2d::CCLabelTTF* getHeroCoinLabel() const { return m_heroCoins; }
    cocos2d::CCLabelTTF* getPartnerCoinLabel() const { return m_partnerCoins; }
    cocos2d::CCNode* getCoinArea() const { return m_coinArea; }
    const std::vector<long long>& getBagItemIds() const { return m_bagItemIds; }
    const std::vector<int>& getPetIds() const { return m_petIds; }
    bool isCancelSent() const { return m_cancelSent; }

private:
    _transaction_type& slotRecord(bool hero, int slot) { return m_slots[(hero ? kSlots : 0) + slot]; }
    // The first of the hero's slots neither held nor asked for, or -1.
    int freeHeroSlot() const;
    bool isOffered(int64_t id) const;
    bool mayOffer() const;
    void sendOffer(int slot, int8_t kind, int32_t count, int16_t position, int64_t id);
    void sendCancel();
    // The server's answers end the waits; silence ends them after a while.
    void waitForAnswer();
    bool isWaiting() const;
    void answerTimedOut(float dt);
    void answerArrived();
    void showStates();
    void showNameLine(const std::string& name, int level, const cocos2d::CCPoint& at);
    void moveLight(OutsideLight*& light, cocos2d::CCNode* cell);
    void hideLight(OutsideLight* light);
    void showTip(cocos2d::CCNode* tip, cocos2d::CCNode* cell);
    void fillSlotCell(BagItemCell* cell, const _transaction_type& record, bool hero);
    void removeSelf();

    int64_t m_tradeId = 0;
    int32_t m_partnerId = 0;
    int8_t m_heroState = kOpen;
    int8_t m_partnerState = kOpen;
    // The step the hero asked for and the server has not answered yet; kOpen for none.
    int8_t m_askedState = kOpen;
    bool m_cancelSent = false;
    bool m_finished = false;
    std::array<_transaction_type, 2 * kSlots> m_slots{};
    // What the hero asked to put in each slot and the server has not answered yet; -1 for none.
    std::array<int64_t, kSlots> m_askedSlots{};
    std::vector<long long> m_bagItemIds;
    std::vector<int> m_petIds;
    std::array<BagItemCell*, 2 * kSlots> m_cells{};
    OutsideLight* m_gridLight = nullptr;
    OutsideLight* m_heroLight = nullptr;
    OutsideLight* m_partnerLight = nullptr;
    UDPageCell* m_lastHeroCell = nullptr;
    UDPageCell* m_lastPartnerCell = nullptr;
    UDPageCell* m_lastGridCell = nullptr;

    UDPageViewGrid* m_bagGrid = nullptr;
    UDPageViewGrid* m_petGrid = nullptr;
    cocos2d::CCLabelTTF* m_title = nullptr;
    cocos2d::CCLabelTTF* m_partnerCoins = nullptr;
    cocos2d::CCLabelTTF* m_heroCoins = nullptr;
    cocos2d::CCLabelTTF* m_partnerName = nullptr;
    cocos2d::CCLabelTTF* m_heroName = nullptr;
    cocos2d::CCNode* m_mainTitle = nullptr;
    cocos2d::CCNode* m_coinArea = nullptr;
    cocos2d::CCNode* m_heroLock = nullptr;
    cocos2d::CCNode* m_partnerLock = nullptr;
    cocos2d::CCNode* m_partnerBarLock = nullptr;
    cocos2d::CCNode* m_coinHolder = nullptr;
    SensitiveLabel* m_heroHolding = nullptr;
    UDButton* m_close = nullptr;
    UDButton* m_mainButton = nullptr;
    UDButton* m_cancelButton = nullptr;
    cocos2d::CCNode* m_tip = nullptr;  // retained
    bool m_touchRegistered = false;
};

class player_transactionLoader
    : public ccbClassLoader<player_transaction, player_transactionLoader, cocos2d::extension::CCSpriteLoader> {};
