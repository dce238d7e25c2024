// The card of actions on another player, opened from a name link in chat, a rank row or a
// player's head: view his equipment, invite to the team, trade, private chat, write a mail,
// befriend or unfriend, block, and invite to or ask about the gang. A touch that begins outside
// the card closes it.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "core/CCNode.h"
#include "core/CCTouchDelegateProtocol.h"
#include "ext/CCStandardLoaders.h"
#include "ui/ccb/CcbObject.h"

namespace cocos2d {
class CCLabelTTF;
}
struct GangMemberPojo;

class PlayerMenu : public ccbClass<PlayerMenu, cocos2d::CCNode>, public cocos2d::CCTargetedTouchDelegate {
public:
    static constexpr const char* kClassName = "PlayerMenu";
    static constexpr const char* kFolder = "ccb/player";
    static constexpr int kButtonCount = 8;
    static constexpr int kButtonLabelTag = 10;
    static constexpr int kFriendButton = 5;
    static constexpr int kGangButton = 7;
    static constexpr int kTouchPriority = -150;
    static constexpr int kNormalMenu = 0;
    static constexpr int kGangMenu = 2;
    static constexpr int kGangFriendButton = 6;

    // What the gang member page does for two of the gang menu's entries; the gang windows install
    // them while that page is open and clear them when it closes.
    struct GangMemberPage {
        std::function<void(int32_t memberId)> setOfferByMemberId;
        std::function<void(int32_t memberId)> KickOutMember;
    };
    static void setGangMemberPage(GangMemberPage page) { gangMemberPage() = std::move(page); }
    // Told once when the menu closes itself (a button, the close button, a touch outside).
    void setClosedCallback(std::function<void()> closed) { m_closed = std::move(closed); }

    // The menu of a player (level -1 hides the level); null when the layout cannot be read.
    static PlayerMenu* createMenu(int32_t playerId, const std::string& name, int career, int level);
    // The menu of a player, centred at the middle of the screen on the window root (the lists' and
    // heads' way of opening it); null when it cannot be made.
    static PlayerMenu* openAtCentre(int32_t playerId, const std::string& name, int career, int level);
    // The gang menu on a member of the hero's gang; null for the hero himself, no member, a
    // "gang_member_menu" array of another size than eight, or no layout.
    static PlayerMenu* createGangMenu(const GangMemberPojo* member);

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    cocos2d::SEL_MenuHandler onResolveCCBCCMenuItemSelector(cocos2d::CCObject* pTarget,
                                                            const char* pSelectorName) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;

    void initMenu(int32_t playerId, const std::string& name, int career, int level);
    bool initGangMenu(const GangMemberPojo* member);
    void setGangShowType(int state);
    // Friend state 1 or 0: the friend button's label follows.
    void setShowType(int state);
    void setNormalMenu_gangType();
    void buttonClicked(cocos2d::CCObject* sender);
    void closeView(cocos2d::CCObject* sender = nullptr);
    void touchAllEnded(cocos2d::CCObject* object);

    int32_t getPlayerId() const { return m_playerId; }
    void setPlayerId(int32_t id) { m_playerId = id; }
    const std::string& getPlayerName() const { return m_playerName; }
    void setPlayerName(const std::string& name) { m_playerName = name; }
    int getPlayerCareer() const { return m_career; }
    void setPlayerCareer(int career) { m_career = career; }
    int getPlayerMenuType() const { return m_menuType; }
    void setPlayerMenuType(int type) { m_menuType = type; }
    int getFriendState() const { return m_friendState; }
    int getGangState() const { return m_gangState; }
    cocos2d::CCLabelTTF* getNameLabel() const { return m_nameLabel; }
    cocos2d::CCLabelTTF* getLevelLabel() const { return m_levelLabel; }
    cocos2d::CCLabelTTF* getCareerLabel() const { return m_careerLabel; }
    cocos2d::CCNode* getButton(int tag);

    int32_t getGangMemberId() const { return m_gangMemberId; }

private:
    static GangMemberPage& gangMemberPage() {
        static GangMemberPage page;
        return page;
    }
    void setButtonText(int tag, const char* arrayKey, int element);
    void squeezeName();
    void normalAction(int tag);
    void gangAction(int tag);

    cocos2d::CCLabelTTF* m_nameLabel = nullptr;
    cocos2d::CCLabelTTF* m_levelLabel = nullptr;
    cocos2d::CCLabelTTF* m_careerLabel = nullptr;
    cocos2d::CCNode* m_close = nullptr;
    int32_t m_playerId = -1;
    std::string m_playerName;
    int m_career = 0;
    int m_menuType = kNormalMenu;
    int m_friendState = 0;
    int m_gangState = 0;
    int32_t m_gangMemberId = -1;
    bool m_touchInside = true;
    std::function<void()> m_closed;
};

class PlayerMenuLoader : public ccbClassLoader<PlayerMenu, PlayerMenuLoader, cocos2d::extension::CCNodeLoader> {};
