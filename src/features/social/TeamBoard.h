// The team page of the main screen's side panel: a small card per team mate (name, level, HP bar,
// state flag), the create and search buttons without a team, the leave button when alone, and a
// pair of option buttons for a moment after a card is tapped. Absent members' records are asked
// for every 10 seconds; present members' stored records follow what the scene shows.
#pragma once
#include <cstdint>

#include "core/CCNode.h"
#include "core/CCTouchDelegateProtocol.h"
#include "ext/CCStandardLoaders.h"
#include "ui/ccb/CcbObject.h"

namespace cocos2d {
class CCLabelTTF;
class CCSprite;
}  // namespace cocos2d
class PlayerBattleAgent;
class RatioBar;

class main_team_member_cell : public ccbClass<main_team_member_cell, cocos2d::CCNode> {
public:
    static constexpr const char* kClassName = "main_team_member_cell";
    static constexpr const char* kFolder = "ccb/team/";
    static constexpr const char* kBottom = "team_hp_bottom.png";
    static constexpr const char* kCaptainBottom = "team_hp_bottom_teamleaderstyle.png";
    static constexpr const char* kCaptainFlag = "team_captain_flag.png";
    static constexpr const char* kOfflineFlag = "social_player_offline_tag.png";
    static constexpr const char* kFollowFlag = "team_follow_flag.png";

    static main_team_member_cell* createCell();
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;

    void set_value(int32_t playerId);
    void refresh(const PlayerBattleAgent* record);
    void draw() override;
    int32_t getId() const { return m_id; }

    bool isCaptainStyle() const { return m_captainStyle; }
    bool isGrey() const { return m_grey; }
    bool isPresent() const { return m_present; }
    RatioBar* getBar() const { return m_bar; }
    cocos2d::CCLabelTTF* getNameLabel() const { return m_name; }
    cocos2d::CCLabelTTF* getLevelLabel() const { return m_level; }
    cocos2d::CCSprite* getFlag() const { return m_flag; }
    // The frame the flag or bottom shows (set by name), for the tests and the look.
    const char* getFlagFrame() const { return m_flagFrame; }
    const char* getBottomFrame() const { return m_bottomFrame; }

private:
    void setFlag(const char* frame);
    void setBottom(const char* frame);

    RatioBar* m_bar = nullptr;
    cocos2d::CCLabelTTF* m_name = nullptr;
    cocos2d::CCLabelTTF* m_level = nullptr;
    cocos2d::CCSprite* m_bottom = nullptr;
    cocos2d::CCSprite* m_flag = nullptr;
    const char* m_flagFrame = nullptr;
    const char* m_bottomFrame = kBottom;
    int32_t m_id = -1;
    bool m_present = true;
    bool m_captainStyle = false;
    bool m_grey = false;
    bool m_barInited = false;
};

class main_team_member_cellLoader
    : public ccbClassLoader<main_team_member_cell, main_team_member_cellLoader, cocos2d::extension::CCNodeLoader> {};

class main_team_board : public cocos2d::CCNode, public cocos2d::CCTargetedTouchDelegate {
public:
    static constexpr float kWidth = 255;
    static constexpr float kHeight = 240;
    static constexpr float kQuerySeconds = 10.0f;
    static constexpr float kOptionSeconds = 2.0f;
    static constexpr int kMaxCards = 5;
    static constexpr int kViewTeam = 6;
    static constexpr int kTouchPriority = -10;

    static main_team_board* create();
    ~main_team_board() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void reupdate(cocos2d::CCObject* object = nullptr);
    void checkTeamBtn();
    void schedule_req(float dt = 0);
    void addOptBtn();
    void hideOptBtn(float dt = 0);
    void hideOptions() { hideOptBtn(); }
    void openTeamView(cocos2d::CCObject* sender = nullptr);
    void openAroundTeam(cocos2d::CCObject* sender = nullptr);
    void createTeam(cocos2d::CCObject* sender = nullptr);
    void leaveTeam(cocos2d::CCObject* sender = nullptr);
    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;
    void ccTouchEnded(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;
    // What a tap on a card does (the touch's end on it).
    void cardTapped(main_team_member_cell* card);

    int getButtonState() const { return m_buttonState; }
    cocos2d::CCNode* getCards() const { return m_cards; }
    cocos2d::CCNode* getTeamButtons() const { return m_teamButtons; }
    cocos2d::CCNode* getOptionButtons() const { return m_optionButtons; }
    main_team_member_cell* cardAt(int tag) const;

private:
    main_team_member_cell* cardUnder(cocos2d::CCTouch* touch) const;
    cocos2d::CCNode* makeButton(const char* frame, const char* text, cocos2d::SEL_MenuHandler handler);

    cocos2d::CCSprite* m_highlight = nullptr;
    cocos2d::CCNode* m_cards = nullptr;
    cocos2d::CCNode* m_teamButtons = nullptr;
    cocos2d::CCNode* m_optionButtons = nullptr;
    int m_buttonState = 2;
};

// The board's place: the quest tracker's team page is made through this at start-up.
void registerTeamBoard();
