// Another player's pet: the pet tab of that player's detail window asks the server for the pet and
// shows it in an attribute panel, or a note when the player has none. The answer reaches the open
// tab through `openedView`.
#pragma once
#include <cstdint>

#include "ext/CCStandardLoaders.h"
#include "net/records/Pet.h"
#include "ui/ccb/CcbObject.h"

namespace cocos2d {
class CCLabelTTF;
}  // namespace cocos2d

class PetAttribute;
class UDButton;

class pet_look_detail : public ccbClass<pet_look_detail, cocos2d::CCNode> {
public:
    static constexpr const char* kClassName = "pet_look_detail";
    static constexpr const char* kFolder = "ccb/player";
    static constexpr const char* kMissingMember = "jni/../../Classes_build/pet_look_detail";
    static constexpr float kPanelX = 30;
    static constexpr float kPanelY = 50;

    static inline pet_look_detail* openedView = nullptr;

    pet_look_detail();
    ~pet_look_detail() override;
    // Registers the layout class and reads the layout; null on failure.
    static pet_look_detail* createFromLayout();

    int32_t get_player_id() const { return m_playerId; }
    void set_player_id(int32_t id) { m_playerId = id; }
    // The player has no pet.
    void show();
    void show(Pet pet);

    cocos2d::CCLabelTTF* getNoPetLabel() const { return m_noPetLabel; }
    PetAttribute* getPanel() const { return m_panel; }

    void onEnter() override;
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;

private:
    void closeWindows(cocos2d::CCObject* sender);

    int32_t m_playerId = 0;
    cocos2d::CCLabelTTF* m_noPetLabel = nullptr;
    UDButton* m_close = nullptr;
    PetAttribute* m_panel = nullptr;  // a child
};

class pet_look_detailLoader
    : public ccbClassLoader<pet_look_detail, pet_look_detailLoader, cocos2d::extension::CCNodeLoader> {};
