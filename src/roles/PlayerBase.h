// What every player on the map shares, the hero included: it owns the player's record and hears
// its changes, chooses and loads the figure from the record's career, sex, riding state and
// avatar parts, wears the wing, keeps the stall state, colours the name and fills the plate.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "net/records/PlayerBattleAgent.h"
#include "roles/RoleBase.h"

class Wing;

// The board over a stalling player (the stall windows build it; the role only holds it).
class PlayerStallBoard {
public:
    virtual ~PlayerStallBoard() = default;
    virtual cocos2d::CCNode* boardNode() = 0;
    // Brings the board in line with the role's record.
    virtual void update() = 0;
};

class PlayerBase : public RoleBase, public PlayerDelegate {
public:
    // Name colours, as red, green, blue.
    static constexpr cocos2d::ccColor3B kFriendColour = {255, 255, 153};
    static constexpr cocos2d::ccColor3B kEnemyColour = {255, 76, 76};
    static constexpr cocos2d::ccColor3B kNeutralColour = {237, 237, 237};
    static constexpr const char* kLevelUpEffect = "shengji";
    // Keys of the loaded-image notice at or below this are not figures.
    static constexpr int kLowestFigureKey = 9999;
    static constexpr int kMapping = 0;

    PlayerBase();
    ~PlayerBase() override;

    virtual PlayerBattleAgent* getInfo() { return m_info.get(); }
    const PlayerBattleAgent* getInfo() const { return m_info.get(); }
    // Takes the record, dropping the one held; null keeps an empty record.
    virtual void setInfo(std::unique_ptr<PlayerBattleAgent> info);

    int getId() override { return m_info->getId(); }
    std::string getName() override { return m_info->getName(); }
    bool getDead() override { return m_info->getDead(); }
    int politicalCamp() override { return m_info->getPoliticalCamp(); }
    int getRoleLevel() override { return m_info->getLevel(); }
    int buffControlFlags() override { return controlFlagBits(*m_info); }
    // A dead player always stands dead.
    void setState(int state) override;
    // Another direction is written and walks; 8 stands.
    void moveWithDirectionID(int direction) override;
    void faceDirection(int direction) override;
    void animationFinish(int kind) override;
    void attack(char kind) override;

    // Figure fields of mapping 0: career, sex, riding state, state, direction. A player attacks
    // on foot, so asking while attacking takes the horse away.
    int getMappingFieldValue(int field) override;
    int getMappingID() override { return kMapping; }
    int getAnimationId() override;
    void doAnimation() override;
    void imagesLoadFinished(cocos2d::CCObject* key) override;
    void anchorPositionUpdate(const cocos2d::CCPoint& position) override;

    void playerValueChanged(kPlayerMem member) override;
    void playerAnimationChanged() override;

    // The plate of a player: name, gang, title, VIP star, team and brave flags.
    void addTitleLabelContent();
    void titleLabelCreated(HeadTitle* plate) override { addTitleLabelContent(); }

    void addWing();
    void removeWing();
    Wing* getWing() const { return m_wing; }

    // A player keeps a stall while the stall has a name.
    bool isStalling() const { return !m_info->getStallName().empty(); }
    void setStallName(const std::string& name) { m_info->setStallName(name); }
    virtual void updateStallState();
    bool getStallShown() const { return m_stallShown; }
    // Who makes the stall board; installed at start-up, none before.
    using StallBoardMaker = PlayerStallBoard* (*)(PlayerBase* role);
    static void setStallBoardMaker(StallBoardMaker maker) { s_stallBoardMaker = maker; }
    PlayerStallBoard* getStallBoard() const { return m_stallBoard; }
    void removeStallBoard();

    bool getReturnToStand() const { return m_returnToStand; }
    // Whether a team flag belongs on this player's plate, and the plate showing it.
    bool wantsTeamFlag();
    void updateTeamFlag();
    // The title by show id, else by the title text.
    void updateTitle();

protected:
    // What to do as the record's member changed, shared by players and the hero.
    void reactToMember(kPlayerMem member);
    // Puts a built figure into the figure node (step 4 of choosing it).
    void placeFigure(CBAnimation* figure);
    std::vector<uint8_t> avatarParts() const;
    // The figure of the current animation, built from the loaded images; null when not loaded.
    CBAnimation* buildFigure(int animationId, bool checkLoaded);

    std::unique_ptr<PlayerBattleAgent> m_info;
    bool m_returnToStand = false;
    bool m_moving = false;
    bool m_stallShown = false;
    Wing* m_wing = nullptr;  // a child of the role
    PlayerStallBoard* m_stallBoard = nullptr;  // its node is a child of the role

private:
    void updateStallBoard();
    static inline StallBoardMaker s_stallBoardMaker = nullptr;
};
