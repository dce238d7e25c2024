// The icon cell of one pet skill: the skill's icon, a lock flag when locked and the level in a box
// at the lower left. Empty slots show the empty bag frame and take no touches.
#pragma once
#include <cstdint>

#include "net/records/Pet.h"
#include "ui/widgets/UDPageCell.h"

namespace cocos2d {
class CCLabelBMFont;
class CCSprite;
class CCTexture2D;
}  // namespace cocos2d

class PetSkillCell : public UDPageCell {
public:
    static constexpr const char* kIconFormat = "icon/petSkill/petSkill_icon_%d.pvr.ccz";
    static constexpr const char* kFallbackIcon = "icon/petSkill/petSkill_icon_101.pvr.ccz";
    static constexpr const char* kLockFrame = "item_locked_flag.png";
    static constexpr const char* kLevelBoxFrame = "num_box.png";
    static constexpr const char* kLevelFont = "font/font_number.fnt";
    static constexpr float kLockInset = 4;
    static constexpr float kLockScale = 1.5f;
    static constexpr float kLevelScale = 0.8f;

    // An empty cell.
    static PetSkillCell* create();
    // A filled cell, or null when the fill fails.
    static PetSkillCell* create(PetSkillPojo* skill, bool doubleTouch);

    // A null record or an id of 0 or less empties the cell and succeeds.
    bool initWithSkillInfo(PetSkillPojo* skill, bool doubleTouch);
    void cleanCell();
    // The icon's texture, the fallback icon's when that one cannot be loaded (null when neither can).
    cocos2d::CCTexture2D* getIconTexture(int16_t iconId);

    virtual int32_t getSkillId() const { return m_skillId; }
    virtual int8_t getSkillLevel() const { return m_skillLevel; }
    virtual int16_t getSkillIconId() const { return m_iconId; }
    virtual int8_t getIsLock() const { return m_lock; }

    cocos2d::CCSprite* getLockFlag() const { return m_lockFlag; }
    cocos2d::CCSprite* getLevelBox() const { return m_levelBox; }
    cocos2d::CCLabelBMFont* getLevelLabel() const { return m_levelLabel; }

private:
    bool makeDecorations();

    int32_t m_skillId = -1;
    int8_t m_skillLevel = 0;
    int16_t m_iconId = -1;
    int8_t m_lock = 0;
    cocos2d::CCSprite* m_lockFlag = nullptr;
    cocos2d::CCSprite* m_levelBox = nullptr;
    cocos2d::CCLabelBMFont* m_levelLabel = nullptr;
};
