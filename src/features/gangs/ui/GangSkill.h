// The gang skills of the welfare page: one cell per skill (icon, name with the hero's level, the
// next level's costs or the maximum-level text, the gang level it needs, the level-up button), and
// the tip of a skill's current and next effects.
#pragma once
#include <cstdint>
#include <string>

#include "app/Singleton.h"
#include "ext/CCStandardLoaders.h"
#include "gfx/CCScale9Sprite.h"
#include "net/messages/SkillMessages.h"
#include "ui/UIHandle.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDPageCell.h"

namespace cocos2d {
class CCLabelTTF;
class CCTexture2D;
}  // namespace cocos2d
class UDFormatText;

namespace gangskill {
// Gang skill ids count on from this base.
constexpr int32_t kSkillIdBase = 50001000;
constexpr int16_t kGangKind = 1;
// The hero's level of the skill at that position, or -1 when the hero's levels do not reach it.
int heroLevelAt(int index);
// The number of the hero's gang skill levels.
int heroLevelCount();
// The skill fields by their meaning.
inline int32_t requiredGangLevel(const SkillPanelInfoBean& s) { return s.value2; }
inline const std::string& currentDescription(const SkillPanelInfoBean& s) { return s.text1; }
inline const std::string& nextDescription(const SkillPanelInfoBean& s) { return s.text2; }
inline int32_t goldCost(const SkillPanelInfoBean& s) { return s.value5; }
inline int32_t contributionCost(const SkillPanelInfoBean& s) { return s.value6; }
// The bytes are unsigned on the wire.
inline int maxLevel(const SkillPanelInfoBean& s) { return static_cast<uint8_t>(s.byte1); }
inline int recordLevel(const SkillPanelInfoBean& s) { return static_cast<uint8_t>(s.byte2); }
}  // namespace gangskill

class GangSkillIcon : public UDPageCell {
public:
    static constexpr const char* kIconFormat = "icon/petSkill/gang_skill_%d.pvr.ccz";
    static constexpr const char* kFallbackIcon = "icon/petSkill/petSkill_icon_103.pvr.ccz";

    // Null for no record.
    static GangSkillIcon* createWithData(const SkillPanelInfoBean* skill);
    // False for no record, or when neither the skill's file nor the default one gives a texture.
    bool initWithData(const SkillPanelInfoBean* skill);
    static cocos2d::CCTexture2D* iconTexture(int32_t skillId);
};

class GangSkillCell : public ccbClass<GangSkillCell, UDPageCell> {
public:
    static constexpr const char* kClassName = "GangSkillCell";
    static constexpr float kIconX = 51;
    static constexpr float kIconY = 125;

    // Null when the layout cannot be read.
    static GangSkillCell* createWithData(const SkillPanelInfoBean* skill, int index);
    bool initWithData(const SkillPanelInfoBean* skill, int index);
    void setSkillIconDelegate(UDPageCellDelegate* delegate);
    void levelUp(cocos2d::CCObject* sender = nullptr);

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onEnter() override;
    void onExit() override;

    const SkillPanelInfoBean* getSkillInfo() const { return m_skill; }
    int getIdx() const { return m_idx; }
    GangSkillIcon* getIcon() const { return m_icon; }
    UDButton* getLevelUpButton() const { return m_levelUp; }
    cocos2d::CCNode* node(const char* member) const;

private:
    void levelChangeCallBack(cocos2d::CCObject* object);
    void showName(int level);
    // The gang of the open gang window, 0 without one.
    static int gangLevel();

    const SkillPanelInfoBean* m_skill = nullptr;
    int m_idx = -1;
    GangSkillIcon* m_icon = nullptr;
    cocos2d::CCLabelTTF* m_skillNameLab = nullptr;
    cocos2d::CCNode* m_conditionLayer = nullptr;
    cocos2d::CCNode* m_offerPriceLab = nullptr;
    cocos2d::CCNode* m_moneyPriceLab = nullptr;
    cocos2d::CCLabelTTF* m_infoLab = nullptr;
    cocos2d::CCLabelTTF* m_maxLevelLab = nullptr;
    UDButton* m_levelUp = nullptr;
};

class GangSkillInfoView : public cocos2d::extension::CCScale9Sprite,
                          public UIHandleTouchDelegate,
                          public once_singleton<GangSkillInfoView> {
public:
    using once_singleton<GangSkillInfoView>::singleton;
    static constexpr const char* kPanelFrame = "tips_panel.png";
    static constexpr const char* kTextBoxFrame = "tips_panel_textbox.png";
    static constexpr const char* kCloseFrame = "tips_button_close.png";
    static constexpr float kWidth = 330;
    static constexpr float kHeight = 520;
    static constexpr int kTextSize = 22;

    static GangSkillInfoView* create();
    bool init() override;
    // Null for no record.
    static GangSkillInfoView* createWithData(const SkillPanelInfoBean* skill, int level);
    bool initWithData(const SkillPanelInfoBean* skill, int level);
    static std::string makeSkillInfoStr(const SkillPanelInfoBean& skill, int level);

    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

    cocos2d::CCLabelTTF* getNameLabel() const { return m_name; }
    UDFormatText* getInfoBox() const { return m_info; }
    UDButton* getCloseButton() const { return m_close; }

private:
    void closeClicked(cocos2d::CCObject* sender);

    cocos2d::CCLabelTTF* m_name = nullptr;
    UDFormatText* m_info = nullptr;
    UDButton* m_close = nullptr;
};

class GangSkillCellLoader : public ccbClassLoader<GangSkillCell, GangSkillCellLoader, UDButtonLoader> {};
