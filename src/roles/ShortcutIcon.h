// The buttons that show skills and potions: the HUD's skill button (casts, shows its cool-down,
// whether the hero has learned the skill and can pay for it), the HUD's potion button of one kind,
// and the skill panels' button that shows a skill's level out of its maximum.
#pragma once
#include <string>

#include "ui/widgets/UDButton.h"

namespace cocos2d {
class CCLabelBMFont;
class CCProgressTimer;
}  // namespace cocos2d
struct SkillPanelInfoBean;

// A radial cool-down sweep over a button, shown only while it runs.
class ColdMask {
public:
    static constexpr const char* kFrame = "icon_mask.png";
    static constexpr unsigned char kOpacity = 150;
    static constexpr int kZOrder = 1;

    void build(cocos2d::CCNode* button);
    void coldFor(float seconds, cocos2d::CCObject* target = nullptr, cocos2d::SEL_CallFunc done = nullptr);
    void stop();
    bool isRunning() const;
    cocos2d::CCProgressTimer* timer() const { return m_timer; }

private:
    cocos2d::CCProgressTimer* m_timer = nullptr;  // a child of the button
};

class ShortcutIcon : public UDButton {
public:
    static constexpr unsigned char kDisabledOpacity = 100;
    static constexpr cocos2d::ccColor3B kTooDear = {100, 100, 255};

    static ShortcutIcon* createWithSkillId(int id);
    bool initWithSkillId(int id);
    void onExit() override;

    using UDButton::setEnabled;
    void setEnabled(bool enabled);
    bool IsColding() const { return m_mask.isRunning(); }
    void coldFor(float seconds) { m_mask.coldFor(seconds); }
    void stopCold() { m_mask.stop(); }
    void levelChanged(cocos2d::CCObject* object = nullptr);
    void mpChanged(cocos2d::CCObject* object = nullptr);
    void angerChanged(cocos2d::CCObject* object = nullptr);
    void skillUsed(cocos2d::CCObject* object);
    void tapped(cocos2d::CCObject* sender);

    int getSkillId() const { return m_skillId; }
    bool isLearned() const { return m_learned; }
    bool hasEnoughMp() const { return m_enoughMp; }
    bool hasEnoughAnger() const { return m_enoughAnger; }
    bool spendsMp() const { return m_spendsMp; }
    const ColdMask& mask() const { return m_mask; }

private:
    // The cost entry of the hero's current level, or -1 when the level is outside the table.
    int costNow(bool magic) const;
    void showAffordable(bool affordable);

    int m_skillId = 0;
    bool m_learned = false;
    bool m_enoughMp = false;
    bool m_enoughAnger = false;
    bool m_spendsMp = false;
    bool m_observesLevel = false;
    ColdMask m_mask;
};

class MedicineShortcut : public UDButton {
public:
    static constexpr int kHealth = 1;
    static constexpr const char* kHealthFrame = "common_btn_huixue.png";
    static constexpr const char* kManaFrame = "common_btn_huilan.png";
    static constexpr float kZoom = 0.08f;
    static constexpr int kHealthParticle = 3;
    static constexpr int kManaParticle = 4;
    static constexpr int kNoArticle = -1;

    static MedicineShortcut* create(int kind);
    bool init(int kind);
    void onEnter() override;
    void onExit() override;

    // The server used a potion of this kind: its cool-down shows from now.
    void useArticle(int articleId);
    void coldFor(float seconds);
    void coldEnd();
    void articleColdCancel(cocos2d::CCObject* object);
    void tapped(cocos2d::CCObject* sender);

    int getKind() const { return m_kind; }
    int getShownArticle() const { return m_articleId; }
    const ColdMask& mask() const { return m_mask; }

private:
    int m_kind = kHealth;
    int m_articleId = kNoArticle;
    ColdMask m_mask;
};

class SkillIcon : public UDButton {
public:
    static constexpr const char* kLoaderName = "SkillIcon";
    static constexpr const char* kLevelFont = "font/font_label.fnt";
    static constexpr float kLevelScale = 0.8f;
    static constexpr float kTouchMargin = 36;
    static constexpr cocos2d::ccColor3B kDisabledColour = {80, 80, 80};

    static SkillIcon* create();
    void onEnter() override;

    using UDButton::setEnabled;
    void setEnabled(bool enabled);
    bool getEnabled() const { return m_shownEnabled; }
    void showSkillLevel();
    SkillPanelInfoBean* getSkillInfo() const;
    cocos2d::CCLabelBMFont* getLevelLabel() const { return m_levelLabel; }

private:
    bool m_shownEnabled = true;
    cocos2d::CCLabelBMFont* m_levelLabel = nullptr;  // a child
    int m_shownLevel = -1;
};

class SkillIconLoader : public ccbClassLoader<SkillIcon, SkillIconLoader, UDButtonLoader> {};
