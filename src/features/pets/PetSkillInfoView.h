// The tip of one pet skill: name, level limits, type, this level's effect and, below the max
// level, what the next level needs and does. A touch that begins outside closes it.
#pragma once
#include <string>

#include "app/Singleton.h"
#include "net/records/Pet.h"
#include "gfx/CCScale9Sprite.h"
#include "ui/UIHandle.h"

class UDFormatText;

class PetSkillInfoView : public cocos2d::extension::CCScale9Sprite,
                         public UIHandleTouchDelegate,
                         public once_singleton<PetSkillInfoView> {
public:
    static constexpr const char* kPanelFrame = "tips_panel.png";
    static constexpr int kTextSize = 20;
    static constexpr int kShownSize = 18;

    // A tip of that size anchored at its lower left, or null when the record gives no text.
    static PetSkillInfoView* createWithPetSkill(PetSkillPojo* skill, const cocos2d::CCSize& size);
    // Refills the tip; false (the old text stays) when the record gives no text.
    bool initWithPetSkill(PetSkillPojo* skill, const cocos2d::CCSize& size);
    // The tip's markup; empty for a null record or an empty slot.
    static std::string createInfoStr(PetSkillPojo* skill);

    UDFormatText* getInfoArea() const { return m_infoArea; }

    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

private:
    UDFormatText* m_infoArea = nullptr;
};
