// Another player's detail window: figure, name, level, gang, equipment score and the eleven worn
// items. The server sends the worn item ids first, then the player's information; item details
// that the bag does not know arrive later as "newItem".
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ext/CCNodeLoader.h"
#include "ui/UIHandle.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/PanelStyleOne.h"
#include "ui/widgets/UDPageCell.h"

namespace cocos2d {
class CCLabelTTF;
class CCLabelBMFont;
}  // namespace cocos2d
class UDButton;
class OutsideLight;
class BagItemCell;
struct PlayerInfoVo;

// The layer is the touch delegate: a second touch-delegate base would make the window root's
// look-up of it ambiguous, and the window would never hear a touch.
class player_look_detail : public ccbClass<player_look_detail, cocos2d::CCLayer>,
                           public UDPageCellDelegate,
                           public UIHandleDelegate {
public:
    static constexpr const char* kClassName = "player_look_detail";
    static constexpr const char* kFolder = "ccb/player";
    static constexpr const char* kMissingMember = "jni/../../Classes_build/player_look_detail";
    static constexpr int kCellCount = 11;
    // The empty-slot picture of cell i is the child tagged i + 20.
    static constexpr int kEmptySlotTagOffset = 20;
    static constexpr int64_t kEmptySlot = -1;

    // The last view made, or null.
    static inline player_look_detail* openedView = nullptr;

    // Registers the loader and reads the layout; null when that fails.
    static player_look_detail* createView();
    // Asks for the worn items of the player, remembering who was asked for.
    static void show(int playerId);
    static int getShownPlayerId() { return s_playerId; }
    ~player_look_detail() override;

    void showWithId(int playerId);
    int get_player_id() const { return m_playerId; }
    void set_player_id(int id) { m_playerId = id; }
    const std::string& get_name() const { return m_name; }
    void set_name(const std::string& name) { m_name = name; }
    // The worn item ids (one per cell, -1 empty) of GET_EQUIPTABLE_RES for that player, whom the
    // window then shows; the player's information is asked for next.
    void set_item(int playerId, const std::vector<int64_t>& itemIds);
    const std::vector<int64_t>& getItemIds() const { return m_itemIds; }
    // The player's information (VIEW_PLAYERINFO_REQ); another player's is ignored.
    void reupdate(const PlayerInfoVo& info);
    void containerChanged(cocos2d::CCObject* object);
    void cellTouchedForTimes(UDPageCell* cell, int times) override;
    BagItemCell* cellAt(int index) const;
    OutsideLight* getHighlight() const { return m_highlight; }

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onEnter() override;
    void onExit() override;
    void visit() override;
    // Touches come through the window root only (it hands them to layers that have touches on);
    // a registration of its own would hear each touch a second time.
    void registerWithTouchDispatcher() override {}
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchMoved(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchEnded(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

    cocos2d::CCLabelTTF* getNameLabel() const { return m_nameLabel; }
    cocos2d::CCLabelBMFont* getLevelLabel() const { return m_levelLabel; }
    cocos2d::CCLabelTTF* getGangLabel() const { return m_gangLabel; }
    cocos2d::CCLabelTTF* getScoreLabel() const { return m_scoreLabel; }
    cocos2d::CCNode* getRoleImageBg() const { return m_roleImageBg; }
    UDButton* getCloseButton() const { return m_close; }

private:
    void showCell(int index);
    void closeClicked();

    static inline int s_playerId = 0;
    int m_playerId = 0;
    std::string m_name;
    std::vector<int64_t> m_itemIds;
    cocos2d::CCLabelTTF* m_nameLabel = nullptr;
    cocos2d::CCLabelBMFont* m_levelLabel = nullptr;
    cocos2d::CCLabelTTF* m_gangLabel = nullptr;
    cocos2d::CCLabelTTF* m_scoreLabel = nullptr;
    cocos2d::CCNode* m_roleImageBg = nullptr;
    UDButton* m_close = nullptr;
    OutsideLight* m_highlight = nullptr;  // a child of the view once made
    PanelStyleOne m_panel;
    bool m_dragging = false;
    bool m_shown = false;
    bool m_observing = false;
    cocos2d::CCPoint m_lastTouch;
};

class player_look_detailLoader
    : public ccbClassLoader<player_look_detail, player_look_detailLoader, cocos2d::extension::CCLayerLoader> {};
