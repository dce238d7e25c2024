// The main screen's small panel of the shown pet: head, health and experience bars, level and
// action mode. A tap on the head summons the pet; a button toggles the fighting pet between its
// two action modes, then rests for 5 s. Only changed parts are redrawn.
#pragma once
#include <cstdint>

#include "core/CCTouchDelegateProtocol.h"
#include "ext/CCStandardLoaders.h"
#include "net/records/Pet.h"
#include "gfx/CCSprite.h"
#include "hud/FeatureLinks.h"
#include "ui/ccb/CcbObject.h"

namespace cocos2d {
class CCLabelBMFont;
}  // namespace cocos2d

class RatioBar;
class UDButton;

class PetBar : public ccbClass<PetBar, cocos2d::CCSprite>, public cocos2d::CCTargetedTouchDelegate, public hud::PetBarView {
public:
    static constexpr const char* kClassName = "PetBar";
    static constexpr const char* kMissingMember = "jni/../../Classes_build/PetBar";
    static constexpr const char* kWarTypeFrame = "main_panel_lingshou_zhuangtai_0%d.png";
    static constexpr float kFightTypeDelay = 5.0f;
    // Below the HUD's buttons, which the dispatcher asks first.
    static constexpr int kTouchPriority = 0;
    static constexpr char kSummon = 1;

    void initWithPet(Pet* pet) override;
    void setWarType(signed char mode) override;
    void updata(cocos2d::CCObject* payload);
    void requestChangePetState(char operation);
    void addFightTypeCahangeDelay();
    void fightTypeCahangeDelayCallBack(float dt);

    void onHeadTouched();
    void onFightTypeBtn();

    int32_t getPetId() const { return m_petId; }
    signed char getShownWarType() const { return m_warType; }
    UDButton* getHeadProfile() const { return m_headProfile; }
    RatioBar* getBloodBar() const { return m_bloodBar; }
    RatioBar* getExpBar() const { return m_expBar; }
    cocos2d::CCSprite* getWarTypeSprite() const { return m_warTypeSprite; }
    cocos2d::CCLabelBMFont* getLevelLabel() const { return m_level; }
    UDButton* getFightTypeBtn() const { return m_fightTypeBtn; }

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;

private:
    int32_t m_petId = 0;
    int16_t m_monsterType = 255;
    int16_t m_levelValue = 0;
    int32_t m_hp = 0;
    int32_t m_totalHp = 0;
    int32_t m_curExp = 0;
    int32_t m_nextLevelExp = 0;
    signed char m_warType = -1;

    UDButton* m_headProfile = nullptr;
    RatioBar* m_bloodBar = nullptr;
    RatioBar* m_expBar = nullptr;
    cocos2d::CCSprite* m_warTypeSprite = nullptr;
    cocos2d::CCLabelBMFont* m_level = nullptr;
    UDButton* m_fightTypeBtn = nullptr;
};

class PetBarLoader : public ccbClassLoader<PetBar, PetBarLoader, cocos2d::extension::CCSpriteLoader> {};
