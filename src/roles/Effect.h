// An animated effect from a layout under "effectRes/effectFile/": it plays on a role or on the map,
// and a flying one goes start -> fly -> end from a caster's point to a target. Children tagged 0,
// 1 and 2 are moved onto ground, back and front layers so that roles draw between them.
#pragma once
#include <string>

#include "core/CCNode.h"
#include "ext/CCBAnimationManager.h"
#include "ext/CCNodeLoader.h"
#include "ui/ccb/CcbObject.h"

class Effect : public ccbClass<Effect, cocos2d::CCNode>,
               public CCBAnimationManagerAssigner,
               public cocos2d::extension::CCBAnimationManagerDelegate {
public:
    static constexpr const char* kClassName = "Effect";
    static constexpr const char* kFolder = "effectRes/effectFile";
    static constexpr char kNoDirection = char(255);
    enum Direction : char { kUp = 0, kDown = 1, kLeft = 2, kRight = 3 };
    enum LayerTag { kTagGround = 0, kTagBack = 1, kTagFront = 2 };
    static constexpr int kParticleTag = 10;
    static constexpr int kFlyActionTag = 200;
    static constexpr float kFlySpeed = 1000;  // pixels per second

    ~Effect() override;

    using ccbClass<Effect, cocos2d::CCNode>::create;
    // Null for an empty or unsafe name or a missing layout.
    static Effect* create(const std::string& name);
    // The flying form: picks the direction variant of the layout when the plain one is missing.
    static Effect* create(const std::string& name, const cocos2d::CCPoint& origin, const cocos2d::CCPoint& target);

    // Degrees of the angle from origin to target, and the direction it falls in.
    static float angleOf(const cocos2d::CCPoint& origin, const cocos2d::CCPoint& target);
    static char directionOf(float angle);
    // Names reach us from the server; only plain names may become a path.
    static bool isSafeName(const std::string& name);

    void addToMap(cocos2d::CCNode* map, const cocos2d::CCPoint& point, int zOrder);
    void addToMap(cocos2d::CCNode* map, cocos2d::CCNode* role);
    void addToRole(cocos2d::CCNode* role);
    void flyTo(const cocos2d::CCPoint& point);
    void flyEnd();
    bool isAnimationExist(const std::string& name) const;
    static bool hasPrefix(const std::string& text, const std::string& prefix);
    void flipChildrenFrame();
    void handleParticleChildren(cocos2d::CCArray* children);
    void clearRelativeData();
    void removeEffectFromParent();

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void draw() override;
    void visit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    bool onAssignCCBCustomProperty(cocos2d::CCObject* target, const char* name,
                                   cocos2d::extension::CCBValue* value) override;

    cocos2d::extension::CCBAnimationManager* getAniMger() const { return m_pAnimationManager; }
    const std::string& getName() const { return m_name; }
    const cocos2d::CCPoint& getOriginPos() const { return m_originPos; }
    const cocos2d::CCPoint& getTargetPos() const { return m_targetPos; }
    void setTargetPos(const cocos2d::CCPoint& v) { m_targetPos = v; }
    bool getCanFly() const { return m_canFly; }
    char getDirection() const { return m_direction; }
    float getAngle() const { return m_angle; }
    bool getDivided() const { return m_divided; }
    cocos2d::CCNode* getFollowedTarget() const { return m_followedTarget; }
    void setFollowedTarget(cocos2d::CCNode* node);
    cocos2d::CCNode* getAttackTarget() const { return m_attackTarget; }
    void setAttackTarget(cocos2d::CCNode* node);
    const cocos2d::CCPoint& getTargetPosDelta() const { return m_targetPosDelta; }
    void setTargetPosDelta(const cocos2d::CCPoint& v) { m_targetPosDelta = v; }
    cocos2d::CCNode* getCarrier() { return m_carrier ? m_carrier : this; }
    cocos2d::CCNode* getLayer(int tag) const { return tag >= 0 && tag < 3 ? m_layers[tag] : nullptr; }
    int getRepeat() const { return m_repeat; }
    int getOffset() const { return m_offset; }
    bool isRemovalPending() const { return m_removePending; }

private:
    // The "_right" form of a timeline when the right direction has one.
    std::string directed(const std::string& timeline) const;
    void play(const std::string& timeline);
    cocos2d::CCNode* layerFor(int tag, cocos2d::CCNode* parent, int zOrder, const cocos2d::CCPoint& at);
    void moveTaggedChildren(cocos2d::CCNode* parentOfLayers, const cocos2d::CCPoint& at, int groundZ, int backZ, int frontZ);
    cocos2d::CCPoint pulledBack(const cocos2d::CCPoint& point) const;

    std::string m_name;
    cocos2d::CCPoint m_originPos;
    cocos2d::CCPoint m_targetPos;
    bool m_canFly = false;
    char m_direction = kNoDirection;
    float m_angle = 0;
    bool m_divided = false;
    cocos2d::CCNode* m_followedTarget = nullptr;
    cocos2d::CCNode* m_attackTarget = nullptr;
    cocos2d::CCPoint m_targetPosDelta;
    // Owned by the map; it holds us as its child. Null when the effect carries itself.
    cocos2d::CCNode* m_carrier = nullptr;
    cocos2d::CCNode* m_layers[3] = {nullptr, nullptr, nullptr};  // retained
    bool m_removePending = false;
    bool m_attached = false;
    bool m_flying = false;
    int m_played = 0;  // plays of the first timeline so far; -1 once it is over
    int m_repeat = 0;
    int m_offset = 0;
    bool m_rotate = false;
    bool m_flip = false;
    bool m_freedir = false;
};

class EffectLoader : public ccbClassLoader<Effect, EffectLoader, cocos2d::extension::CCNodeLoader> {};
