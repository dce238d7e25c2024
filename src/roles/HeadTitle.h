// The name plate over every role. The role adds it to its parent (the map layer) beside itself;
// each frame it follows the role and stacks its visible parts upwards: blood bar, name, gang
// name, title, a row of flags, the path-finding effect and the chat bubble.
#pragma once
#include <string>

#include "core/CCNode.h"
#include "core/CCTouchDelegateProtocol.h"
#include "core/ccTypes.h"
#include "gfx/CCSprite.h"

class RatioBar;
class RoleBase;

enum kNameColorType { kNameColorNormal = 0, kNameColorRedName = 1 };

enum kTitleFlagType { kTitleFlagTask = 0, kTitleFlagTeam = 1, kTitleFlagBrave = 2, kTitleFlagDartCar = 4 };

class HeadTitle : public cocos2d::CCNode, public cocos2d::CCTargetedTouchDelegate {
public:
    // Children by tag, stacked upwards in this order.
    enum Tag { kTagBlood = 0, kTagName = 1, kTagGang = 2, kTagTitle = 3, kTagFlags = 4, kTagAutoFind = 5, kTagBubble = 6 };
    static constexpr int kTagCount = 7;
    static constexpr const char* kFont = "Bold";
    static constexpr int kFontSize = 20;
    // Display switches of the player settings that hide titles and gang names.
    static constexpr int kDenyTitleSetting = 1;
    static constexpr int kDenyGangSetting = 12;
    static constexpr const char* kBraveFlagFrame = "sign_xiaoyong.png";
    static constexpr const char* kChuMoFlagFrame = "sign_chumo.png";
    static constexpr const char* kVipStarFrame = "vip_flag_star.png";
    static constexpr int kVipStarTag = 10;
    static constexpr const char* kBloodBackFrame = "monster_bar_bg.png";
    static constexpr const char* kBloodDotFrame = "monster_bar_dot.png";
    static constexpr float kBloodBackWidth = 62;
    static constexpr int kBloodRatioTag = 100;

    CREATE_FUNC(HeadTitle)
    ~HeadTitle() override;
    bool init() override;

    // The role is not retained: it owns the plate.
    void setTarget(RoleBase* target) { m_target = target; }
    RoleBase* getTarget() const { return m_target; }
    void setNameColorType(int type) { m_nameColorType = type; }
    int getNameColorType() const { return m_nameColorType; }

    void setName(const std::string& text);
    void setNameColor(const cocos2d::ccColor3B& colour);
    cocos2d::ccColor3B getNameColor();
    // An empty name removes the gang label.
    void setGangName(const std::string& name);
    // A text title in the colour; none when the text is empty.
    void setLabelTitle(const std::string& text, const cocos2d::ccColor3B& colour);
    // A picture title (sprite frame) for the stored title name; a text title goes.
    void setImageTitle(const std::string& frame);
    // Players only, and only when the id changes: the title of that id in the title store, in
    // its colour; an id without title shows none.
    void setPlayerTitle(int id);
    int getPlayerTitleId() const { return m_titleId; }
    // Nothing for the stored name or a name with a comma; otherwise the stored title of that
    // name as its picture or as text in its colour, and a name without title as yellow text.
    void setPlayerTitleByName(const std::string& name, const cocos2d::ccColor3B& colour);
    const std::string& getTitleName() const { return m_titleName; }
    // NPCs only: a pulsing picture title.
    void setNPCTitle(const std::string& frame);
    // The VIP star at the name's left edge, once.
    void setVipStar();

    // Flags stand side by side in a row centred over the plate, one per type.
    void addFlag(cocos2d::CCNode* flag, int type);
    void removeFlag(int type);
    void sortFlagRow();
    // States 1 to 6 show the quest mark's timeline; others remove it.
    void setTaskFlag(int state);
    // Team states: 1 member of the hero's team, 2 captain, 3 the hero's own captain; others remove it.
    void setTeamFlag(int state);
    int getTeamState() const { return m_teamState; }
    void setChuMoFlag();
    void setXiaoYongFlag(bool on);
    // The escort cart's flag by the cart's grade.
    void setDartCarFlag(int grade);

    // Shows or removes the path-finding effect.
    void setAutoFindingWay(bool on);

    // Replaces the bubble; null removes it.
    void setChatBubble(cocos2d::CCNode* bubble);
    void removeChatBubble() { setChatBubble(nullptr); }

    // The plate's height above the role: the role's bounds, measured once.
    void setHeight();
    // From the career and riding state table; only while the role has a parent.
    void setHeight(int career, int ridingState);
    static int heightFor(int career, int ridingState);
    int getHeight() const { return m_height; }
    void hide() { setVisible(false); }
    // The blood bar (child 0): made once, filled at once and then followed every frame.
    void setBloodBar();
    // Monsters only, while the role is on stage: the bar moves to the record's Hp / TotalHP.
    void updateBlood();
    RatioBar* getBloodRatio();
    // The blood bar, when the plate has one.
    void hideBloodBar();
    void showBloodBar();

    // An NPC's plate takes touches (priority 4, swallowing): a tap walks the hero to the NPC, or
    // starts the talk when the hero stands within reach.
    static constexpr int kTouchPriority = 4;
    static constexpr float kTalkReach = 80;
    void enabeTouch();
    bool isTouchEnabled() const { return m_touchEnabled; }
    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;
    void ccTouchEnded(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;
    void onEnter() override;
    void onExit() override;

    // Stacks the visible tagged children upwards from y 0.
    void reDeployChildren();
    void visit() override;

    // The chat store's finder and bubble sink: players on the map by id and their plates.
    static void installChatHooks();

private:
    void replaceChild(int tag, cocos2d::CCNode* child);
    void setFlagPicture(int type, const char* frame);
    void followTarget();

    RoleBase* m_target = nullptr;
    int m_nameColorType = kNameColorNormal;
    int m_height = 0;
    int m_teamState = 0;
    int m_taskState = 0;
    int m_titleId = -1;
    bool m_touchEnabled = false;
    bool m_touchRegistered = false;
    bool m_bloodFilled = false;
    std::string m_titleName;
};

// An NPC's title picture: once on stage it grows to 1.05 and back in 0.8 s each, for ever.
class NPCTitleImage : public cocos2d::CCSprite {
public:
    static constexpr float kPulseScale = 1.05f;
    static constexpr float kPulseSeconds = 0.8f;
    // Null when the frame is missing.
    static NPCTitleImage* create(const std::string& frame);
    void onEnter() override;
};
