// Ground drops: the server's drop containers scattered round their point on the map, each drop a
// name plate with its icon hanging below it, picked up by a touch or when the hero walks close,
// gone when the server removes it or its clear time passes. Team-roll drops go to the roll tips.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "app/Singleton.h"
#include "core/CCNode.h"
#include "core/CCTouchDelegateProtocol.h"
#include "net/messages/ItemMessages.h"

namespace cocos2d {
class CCLayerColor;
class CCSprite;
}  // namespace cocos2d

class StrokeLabel;
class UDMoveTo;

// One drop on the map. The record part is the server's drop record (the protocol's DropItem),
// which this node extends with its plate, its icon and its pick-up state.
class DropItemNode : public cocos2d::CCNode, public cocos2d::CCTargetedTouchDelegate, public DropItem {
public:
    static constexpr int kCoinIcon = 1000000;
    static constexpr int kBoundCoinIcon = 1000001;
    static constexpr const char* kCoinFrame = "icon_game_coin.png";
    static constexpr const char* kBoundCoinFrame = "icon_game_coin_bind.png";
    static constexpr int kTouchPriority = 3;
    static constexpr float kPlatePadding = 8;
    static constexpr unsigned char kBackOpacity = 50;
    static constexpr float kIconScale = 0.5f;
    static constexpr float kTouchHop = 100;
    static constexpr float kTouchHopSeconds = 0.25f;
    static constexpr float kHeroReach = 100;
    static constexpr float kFlySpeed = 30;
    static constexpr float kCatchDistance = 20;
    static constexpr float kHeroChestRise = 70;
    enum PickupMode : int8_t { kAnyone = 0, kCaptainOnly = 1, kTeamRoll = 2 };

    static DropItemNode* create(const DropItem& record);
    ~DropItemNode() override;

    // The name plate in its quality colour; called by the scatter.
    bool init() override;
    void setPosition(const cocos2d::CCPoint& point) override;
    cocos2d::ccColor3B getColor() const;
    // Plate colour for a quality and a shade (0: the quality's plain colour).
    static cocos2d::ccColor3B colorFor(int quality, int shade);
    bool isCoins() const { return getIcon() == kCoinIcon || getIcon() == kBoundCoinIcon; }

    void doJumpAction();
    void itemJumpEnd();
    void itemMoveEnd();
    void itemPickuped();

    bool isReady() const { return m_ready; }
    void setReady(bool ready) { m_ready = ready; }
    bool isFlying() const { return m_flying; }
    bool isJumping() const { return m_jumping; }
    cocos2d::CCSprite* getIconSprite() const { return m_iconSprite; }
    cocos2d::CCLayerColor* getBack() const { return m_back; }
    StrokeLabel* getNameLabel() const { return m_label; }
    int32_t getCaptainId() const { return m_captainId; }

    void onEnter() override;
    void onExit() override;
    void visit() override;
    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;
    void ccTouchEnded(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;

private:
    void highlight(bool on);
    void autoPickup();
    bool heroMayTake() const;
    void flyToHero(const cocos2d::CCPoint& heroPoint);

    bool m_ready = false;
    bool m_flying = false;
    bool m_jumping = false;
    int32_t m_captainId = -1;
    StrokeLabel* m_label = nullptr;
    cocos2d::CCLayerColor* m_back = nullptr;
    cocos2d::CCSprite* m_iconSprite = nullptr;  // retained: it lives on the map layer, not under this node
    UDMoveTo* m_flight = nullptr;               // retained while flying
};

class DroppingManager : public cocos2d::CCObject, public Utility::Singleton<DroppingManager> {
public:
    // Offsets from the container's point in the order the drops are visited; y is stretched.
    static constexpr int kPatternSize = 20;
    static constexpr float kPatternYScale = 1.2f;
    // Further rounds of the pattern for containers with more drops, each this much lower.
    static constexpr float kNextRoundDrop = 120;
    static constexpr float kJumpHeight = 200;
    static constexpr float kJumpSeconds = 0.3f;
    static constexpr float kEaseRate = 2;
    static constexpr float kNearestReach = 512;

    ~DroppingManager() override;

    // The reactions to the server's drop messages. The map layer's height turns the server's
    // point into layer coordinates.
    static void onContainerAdded(int64_t containerId, int64_t x, int64_t y, int8_t copyright,
                                 std::vector<std::unique_ptr<DropItem>>& items);
    static void onItemRemoved(int64_t containerId, int8_t index);

    // Takes the drops (retained) under the container id; a container already held is replaced.
    void addContainer(const std::map<int8_t, DropItemNode*>& drops, int64_t containerId);
    void explodeOut(int64_t containerId, const cocos2d::CCPoint& point);
    const std::map<int8_t, DropItemNode*>* getContainer(int64_t containerId) const;
    DropItemNode* getItem(int64_t containerId, int8_t index) const;
    void removeItemData(int64_t containerId, int8_t index);
    void removeItemFromScene(DropItemNode* drop);
    void removeItemFromScene(int64_t containerId, int8_t index);
    void removeContainer(int64_t containerId);
    void removeAllFromScene();
    void update(float dt) override;
    void checkItemClearTime();
    void checkItemRollPointTime();
    // The nearest drop auto-battle may pick up by its options as they stand now.
    DropItemNode* getNearstCanPickUpItem();

    static cocos2d::CCPoint patternOffset(int i);
    size_t containerCount() const { return m_containers.size(); }
    bool isScheduled() const { return m_scheduled; }
    bool isWatchingClear() const { return m_watchClear; }
    bool isWatchingRoll() const { return m_watchRoll; }

private:
    void scheduleIfWatching();
    std::vector<DropItemNode*> allDrops() const;

    std::map<int64_t, std::map<int8_t, DropItemNode*>> m_containers;  // drops retained
    bool m_scheduled = false;
    bool m_watchClear = false;
    bool m_watchRoll = false;
};
