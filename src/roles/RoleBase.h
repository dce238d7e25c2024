// The node of every figure on the map: the hero, other players, monsters and NPCs. It keeps the
// figure node and the target, walks the movement traces the server sends, rushes, faces its
// target and takes touches. Subclasses supply the record, the name, the colour and the figure.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/Lifeline.h"

#include "core/CCGeometry.h"
#include "core/CCNode.h"
#include "core/CCTouchDelegateProtocol.h"
#include "core/ccTypes.h"
#include "net/messages/PresenceMessages.h"
#include "resources/CBAnimation.h"
#include "resources/CBAnimationManager.h"

namespace cocos2d {
class CCDictionary;
class CCGLProgram;
class CCRenderTexture;
class CCSpriteBatchNode;
}

class GMapLayer;
class HeadTitle;
class Floater;
class RapeEffect;

enum kRoleType { kRoleTypePlayer = 0, kRoleTypeMonster = 1, kRoleTypeNPC = 4 };

enum kRoleDirection { kDirectionUp = 0, kDirectionDown = 1, kDirectionLeft = 2, kDirectionRight = 3, kDirectionNone = 8 };

enum kRoleState {
    kRoleStateStand = 0,
    kRoleStateWalk = 1,
    kRoleStateDead = 2,
    kRoleStateAttack = 3,
    kRoleStateAttack2 = 4,
    kRoleStateStall = 5,
};

// The six control flags of a role record as the bits of the buff types.
template <class Record>
int controlFlagBits(const Record& record) {
    return (record.getDizz() ? 1 : 0) | (record.getHorde() ? 2 : 0) | (record.getSilence() ? 4 : 0) |
           (record.getAccelerate() ? 8 : 0) | (record.getDecelerate() ? 16 : 0) | (record.getIgnition() ? 32 : 0);
}

class RoleBase : public cocos2d::CCNode,
                 public cocos2d::CCTargetedTouchDelegate,
                 public AnimationProtocol,
                 public CBMappingObject,
                 public virtual Lifeline {  // its delayed calls end with it
public:
    static constexpr int kNoTarget = -10;
    static constexpr int kDefaultContactDistance = 80;
    static constexpr int kTouchPriority = 5;
    static constexpr uint8_t kLucentOpacity = 150;
    // A cut-scene actor walks at this speed whatever the trace's times say.
    static constexpr float kActorSpeed = 400;
    // Farther than this from a trace's first point, the role jumps there before walking.
    static constexpr float kTraceJumpDistance = 400;
    static constexpr float kRushSpeed = 1000;  // pixels per second
    static constexpr float kHeroRushStop = 80;  // the hero stops this short of a rush's end
    static constexpr float kFlashSpeed = 700;
    static constexpr float kFaceInterval = 0.1f;
    // The pull's rope leaves from this far above the role's foot; a pulled role stops this far away.
    static constexpr float kRopeRise = 50;
    static constexpr float kPullStop = 100;
    static constexpr float kPullSpeed = 2000;
    static constexpr int kPullActionTag = 0x7011;
    // Unmeasured bounds stand for a box this size around the position.
    static constexpr float kDefaultBoundsSize = 100;
    // The touch test draws only this many pixels square around the touch.
    static constexpr int kHitTestSize = 20;
    static constexpr float kShadowWidth = 80;

    RoleBase();
    ~RoleBase() override;
    bool init() override;

    virtual cocos2d::ccColor3B get_color() { return cocos2d::ccc3(255, 255, 255); }
    // Roles made before their record (and in tests) answer 0 and "".
    virtual int getId() { return 0; }
    virtual void setState(int state) {}
    virtual std::string getName() { return ""; }
    virtual int politicalCamp() { return 255; }
    virtual bool getDead() { return false; }
    virtual void moveWithDirectionID(int direction) {}
    // Turns the role to face a direction while it keeps its state (facing a target is no walk).
    // Roles without a record of their own turn as they would walk.
    virtual void faceDirection(int direction) { moveWithDirectionID(direction); }
    virtual void animationFinish(int kind) {}
    virtual void attack(char kind) {}
    virtual void doAnimation();
    // An NPC whose record asks for no shadow answers false.
    virtual bool wantsShadow() { return true; }
    virtual void levelChanged() {}
    // The observer of "aniLoaded": the loaded key as an integer object.
    virtual void imagesLoadFinished(cocos2d::CCObject* key) {}
    int getMappingFieldValue(int field) override { return -1; }
    int getMappingID() override { return -1; }
    virtual int getAnimationId() { return -1; }
    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;
    void ccTouchMoved(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override {}
    void ccTouchEnded(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;
    virtual void endOfMoveToCallback(cocos2d::CCNode* moved);
    virtual void flashMoveEnd() {}
    // The figure tells where its wing belongs.
    void anchorPositionUpdate(const cocos2d::CCPoint& position) override {}
    // The figure finished a loop of the animation played for the state.
    void animationLoopEnded(int state) override { animationFinish(state); }

    virtual bool getDoingAnimation() const { return m_doingAnimation; }
    virtual void setDoingAnimation(bool v) { m_doingAnimation = v; }
    virtual int getRoleType() const { return m_roleType; }
    virtual void setRoleType(int v) { m_roleType = v; }
    virtual cocos2d::CCNode* getProfile() const { return m_profile; }
    virtual void setProfile(cocos2d::CCNode* profile);
    virtual int getTargetId() const { return m_targetId; }
    virtual void setTargetId(int v) { m_targetId = v; }
    virtual int getTargetType() const { return m_targetType; }
    virtual void setTargetType(int v) { m_targetType = v; }
    virtual int getContactDistance() const { return m_contactDistance; }
    virtual void setContactDistance(int v) { m_contactDistance = v; }
    virtual cocos2d::CCNode* getShadow() const { return m_shadow; }
    virtual void setShadow(cocos2d::CCNode* shadow);
    virtual bool getIsActor() const { return m_isActor; }
    virtual void setIsActor(bool v) { m_isActor = v; }
    virtual char getMovieAct() const { return m_movieAct; }
    virtual void setMovieAct(char v) { m_movieAct = v; }
    virtual bool getIsPulling() const { return m_isPulling; }
    virtual void setIsPulling(bool v) { m_isPulling = v; }
    virtual bool getIsBeingPull() const { return m_isBeingPull; }
    virtual void setIsBeingPull(bool v) { m_isBeingPull = v; }
    virtual const cocos2d::CCPoint& getPullPos() const { return m_pullPos; }
    virtual void setPullPos(const cocos2d::CCPoint& v) { m_pullPos = v; }
    virtual bool getIsRushing() const { return m_isRushing; }
    virtual void setIsRushing(bool v) { m_isRushing = v; }
    virtual bool getWillRush() const { return m_willRush; }
    virtual void setWillRush(bool v) { m_willRush = v; }

    void onEnter() override;
    void onExit() override;
    void draw() override;
    void visit() override;
    // The measured bounds moved to the current position.
    cocos2d::CCRect boundingBox();

    // Map coordinates: origin top-left, y downwards; the height comes from the current map.
    cocos2d::CCPoint getSynPosition();
    void setSynPosition(float x, float y);
    void setSynPosition(const cocos2d::CCPoint& mapPoint);
    // Turns the map y into node y and joins the current map layer at z minus that y.
    void addToCurrentMap();

    // 0 up, 1 down, 2 left, 3 right from the vector's angle; a vector with no angle gives 0.
    static int fourDirOf(const cocos2d::CCPoint& vector);
    int getFourDirToTargetPoint(const cocos2d::CCPoint& point);

    // The chosen target. Held retained, and mirrored in TargetId/TargetType; null clears both
    // and, on the hero, its double-chosen flag.
    void setTarget(RoleBase* target);
    RoleBase* getTarget() const { return m_target; }
    bool isHero();
    // Players their Level, monsters theirs, NPCs their record's; -1 for others.
    virtual int getRoleLevel();

    bool isTouchEnabled() const { return m_touchEnabled; }
    void setTouchEnabled(bool on);
    void setLucency(bool lucent) { m_opacity = lucent ? kLucentOpacity : 255; }
    uint8_t getLucencyOpacity() const { return m_opacity; }

    // Walking the server's traces; the trace's y values are map coordinates.
    void setTrace(std::unique_ptr<MoveTrace4Client> trace);
    void beginMoveInTrace();
    void moveInTrace();
    void stopMoveInTrace();
    void resetTraceDestinationTime(int64_t arrivalTime);
    const MoveTrace4Client* getTrace() const { return m_trace.get(); }
    int getTraceIndex() const { return m_traceIndex; }
    float getSynSpeed() const { return m_synSpeed; }
    // The trace's start lies ahead; beginMoveInTrace is due.
    bool isTraceStartPending() const { return m_pendingStart; }

    // Straight at the point (engine coordinates), or around the map's collision lines.
    void rushToTarget(const cocos2d::CCPoint& point, RoleBase* target = nullptr, bool unused = false);
    void flashMoveTo(const cocos2d::CCPoint& point);
    // The trail of a fast move: the role is drawn once into a texture, and every frame a copy of
    // it is left where the role stands, fading out in 0.4 s. Nothing while one runs or before the
    // figure is measured.
    static constexpr float kTrailFadeSeconds = 0.4f;
    static constexpr unsigned kTrailCapacity = 29;
    void addMotionStreak();
    void stopAddMotionStreak();
    bool isMoveWithMotionStreak() const;
    cocos2d::CCSpriteBatchNode* getMotionStreakBatch() const { return m_trailBatch; }

    // Faces the target every 0.1 s while it stays on stage within the distance.
    void keepFaceToTarget(int distance);
    void faceToTarget(float dt = 0);
    void stopFaceToTarget();
    // Whether the role keeps turning toward its target.
    void setFaceToTarget(bool on);
    bool isFaceToTarget() const { return m_faceToTarget; }

    // The name plate: created on first use, beside the role on its parent.
    HeadTitle* getTitleLabel();
    // Fills a new plate with what the role shows on it.
    virtual void titleLabelCreated(HeadTitle* plate) {}
    void addTitleLabel();
    void removeTitleLabel();
    // The plate's name takes the role's colour.
    void re_color();

    // The union of the figure's sprites, relative to the position; empty before measured.
    cocos2d::CCRect getMaxBounding();
    // Floating numbers: placed over the role's top on its parent, above everything; older ones of
    // the listed kinds are pushed up so that they stay readable.
    static constexpr float kFloaterGap = 30;
    static constexpr int kFloaterZ = 1 << 20;
    void addFloater(Floater* floater);
    virtual void floaterMoveEnd(Floater* floater);
    const std::vector<Floater*>& getFloaters() const { return m_floaters; }

    // The rope of a pull, retained while it stands.
    void setRape(RapeEffect* rope);
    RapeEffect* getRape() const { return m_rape; }
    virtual void removeRape();
    // The rope of a pull thrown at the target, unless this role pulls already.
    void throwRapeToTarget(RoleBase* target);
    // The rope's target is drawn in to 100 pixels from this role; the rope goes when it arrives.
    void pullTarget();

    // Buffs that show on the role, by type: 0 stun, 1 bind, 2 silence, 3 speed-up, 4 slow-down,
    // 5 burning. Each frame the record's six control flags switch them.
    static constexpr int kBuffTypeCount = 6;
    static const char* const kBuffEffectNames[kBuffTypeCount];
    // Breaking off the hero's action as a stun or a bind begins.
    static constexpr int kStunBreakoff = 5;
    static constexpr int kBindBreakoff = 11;
    void checkBuffState(int type, bool on);
    // The effect shown for the type; null when off or when its file is missing.
    cocos2d::CCNode* getBuffEffectByType(int type) const;
    void removeAllBuffEffect();
    // The six flags of the record as bits (bit n for type n); -1 for roles without them (NPCs).
    virtual int buffControlFlags() { return -1; }

    // While set, the figure draws through the red-tint program ("node_red": red plus 0.3 where
    // a texel shows). Nothing in the game sets it: a hit's flash is a hook without effect.
    static constexpr const char* kRedTintProgram = "node_red";
    void setRedTint(bool on) { m_redTint = on; }
    bool getRedTint() const { return m_redTint; }
    static cocos2d::CCGLProgram* redTintProgram();
    virtual void flashRed() {}

    // Runs the role's selector once, 0.01 s later, on the game's own timers.
    static constexpr float kCallDelaySeconds = 0.01f;
    void callDelay(cocos2d::SEL_CallFunc selector);

    bool isDoingAnimation() const { return m_profile && m_profile->getChildrenCount() > 0; }
    int getCurrentAnimationId() const { return m_currentAnimationId; }
    void setCurrentAnimationId(int id) { m_currentAnimationId = id; }

    // Figures already built, by animation id (retained).
    CBAnimation* cachedAnimation(int id) const;
    void cacheAnimation(int id, CBAnimation* animation);
    void clearAnimationCache();
    unsigned cachedAnimationCount() const;
    // The key of the images being loaded for the figure; -1 when none.
    int getPendingKey() const { return m_pendingKey; }

protected:
    // The current map layer when this role stands on it.
    GMapLayer* mapLayer() const;
    static float mapHeight();
    // What of a trace is walkable: the three lists agree.
    bool traceConsistent() const;
    void dropTrace();
    void jumpToTraceEnd();
    void delayedBegin(float dt);
    void stopRush();
    // Draws the role alone into the texture, placed at the point for the drawing.
    void drawInto(cocos2d::CCRenderTexture* canvas, const cocos2d::CCPoint& at);
    // Whether the figure has a painted pixel within the small square around the point.
    bool hitsFigureAt(const cocos2d::CCPoint& parentPoint);
    // Waiting for "aniLoaded" with the key; -1 stops waiting.
    void waitForImages(int key);
    void stopWaitingForImages();
    // Empties the figure node and lets the next frame measure the bounds again.
    void clearFigure();
    void motionStreakTick(float dt);
    // Applies the record's control flags to the buff effects.
    void applyBuffFlags();
    // The figure's sprites take the role's opacity and the tint's program.
    void paintFigure();

    std::unique_ptr<MoveTrace4Client> m_trace;
    int m_traceIndex = 0;
    float m_synSpeed = 0;
    bool m_pendingStart = false;
    bool m_touchEnabled = true;
    bool m_touchRegistered = false;
    bool m_hitTesting = false;
    cocos2d::CCRect m_bounds;
    int m_currentAnimationId = -1;
    int m_faceDistance = 0;
    uint8_t m_opacity = 255;
    int m_pendingKey = -1;
    cocos2d::CCDictionary* m_animationCache = nullptr;

    bool m_doingAnimation = false;
    int m_roleType = kRoleTypePlayer;
    cocos2d::CCNode* m_profile = nullptr;
    int m_targetId = kNoTarget;
    int m_targetType = kNoTarget;
    int m_contactDistance = kDefaultContactDistance;
    cocos2d::CCNode* m_shadow = nullptr;
    bool m_isActor = false;
    char m_movieAct = 0;
    // Bits of what a cut-scene hid: 1 role, 2 shadow, 4 name plate.
    int m_hiddenByMovie = 0;
    bool m_isPulling = false;
    bool m_isBeingPull = false;
    cocos2d::CCPoint m_pullPos;
    bool m_isRushing = false;
    bool m_willRush = false;

private:
    cocos2d::CCNode* m_buffEffects[kBuffTypeCount] = {};  // retained
    // Switched on without a file to show: not tried again until switched off.
    bool m_buffShown[kBuffTypeCount] = {};
    cocos2d::CCRenderTexture* m_trailTexture = nullptr;  // retained
    cocos2d::CCSpriteBatchNode* m_trailBatch = nullptr;  // retained
    bool m_redTint = false;
    HeadTitle* m_titleLabel = nullptr;
    std::vector<Floater*> m_floaters;  // retained
    RapeEffect* m_rape = nullptr;
    RoleBase* m_target = nullptr;
    bool m_faceToTarget = false;
};
