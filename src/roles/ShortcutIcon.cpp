/*
 * Holds the HUD's skill and potion buttons, the skill panels' icon, and the radial mask that shows
 * cooling. The skill button follows level, magic and skill-use notifications to keep its colour
 * and mask current, and a tap either passes the skill to SkillCenter for use or marks it as the
 * next one. The potion button only asks the server when tapped; its cooling begins when useArticle
 * is called. The panel icon takes its skill id from its node tag.
 */
#include "roles/ShortcutIcon.h"

#include <cstdio>

#include "app/Global.h"
#include "core/CCActionInstant.h"
#include "core/CCActionInterval.h"
#include "core/CCInteger.h"
#include "core/CCNotificationCenter.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCProgressTimer.h"
#include "gfx/CCSprite.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "net/messages/ItemMessages.h"
#include "roles/RoleLinks.h"
#include "roles/Hero.h"
#include "net/records/PlayerBattleAgent.h"
#include "roles/SkillCenter.h"
#include "ui/TipsCenter.h"
#include "ui/widgets/ButtonSounds.h"
#include "ui/widgets/Particles.h"

USING_NS_CC;

namespace {
constexpr int kTipKind = 2;
constexpr int kClickSound = 18;
constexpr cocos2d::ccColor3B kWhite = {255, 255, 255};

void tip(const char* key) {
    TipsCenter* tips = TipsCenter::Instance();
    tips->addMessage(tips->getTipString(key), kTipKind);
}

CCNotificationCenter* notifications() { return CCNotificationCenter::sharedNotificationCenter(); }

// The frame when the sheet holds it; a button without its picture still works.
template <class T>
bool initFrame(T* button, const std::string& frame) {
    return button->initWithSpriteFrameName(frame.c_str()) || button->UDButton::init();
}
}  // namespace

// The cool-down mask.

void ColdMask::build(CCNode* button) {
    CCSprite* shade = CCSprite::createWithSpriteFrameName(kFrame);
    // An empty sprite replaces a missing frame, so the timer still exists and still reports the
    // end of the cooling.
    if (!shade) shade = CCSprite::create();
    m_timer = CCProgressTimer::create(shade);
    m_timer->setType(kCCProgressTimerTypeRadial);
    m_timer->setReverseProgress(true);
    m_timer->setOpacity(kOpacity);
    const CCSize size = button->getContentSize();
    m_timer->setPosition(CCPoint(size.width / 2, size.height / 2));
    button->addChild(m_timer, kZOrder);
}

// Runs the mask from full to empty, then calls done if one is given. A new sweep replaces the
// running one, whose done call is lost with it; zero or negative seconds leave a running sweep
// alone.
void ColdMask::coldFor(float seconds, CCObject* target, SEL_CallFunc done) {
    if (!m_timer || seconds <= 0) return;
    m_timer->stopAllActions();
    CCFiniteTimeAction* sweep = CCProgressFromTo::create(seconds, 100, 0);
    if (target && done) sweep = CCSequence::createWithTwoActions(sweep, CCCallFunc::create(target, done));
    m_timer->runAction(sweep);
}

// Stopping also drops the pending done call, so the caller must do that work itself, as
// articleColdCancel does.
void ColdMask::stop() {
    if (!m_timer) return;
    m_timer->stopAllActions();
    m_timer->setPercentage(0);
}

bool ColdMask::isRunning() const { return m_timer && m_timer->numberOfRunningActions() > 0; }

// The HUD's skill button.

ShortcutIcon* ShortcutIcon::createWithSkillId(int id) {
    auto* icon = new ShortcutIcon();
    if (!icon->initWithSkillId(id)) {
        delete icon;
        return nullptr;
    }
    icon->autorelease();
    return icon;
}

bool ShortcutIcon::initWithSkillId(int id) {
    SkillCenter* skills = SkillCenter::Instance();
    if (!initFrame(this, skills->getIconNameBySkillId(id))) return false;
    m_skillId = id;
    setZoomWhenTouch(false);
    setSwallowTouch(false);
    setHightlightWhenTouch(false);
    registerMenuHandler(this, menu_selector(ShortcutIcon::tapped));
    const ActiveSkill* skill = skills->getActiveSkillById(id);
    // A skill with no active record counts as an anger skill; costNow then gives -1 and the button
    // stays unaffordable.
    m_spendsMp = skill && skill->isSpendMagic();
    m_mask.build(this);
    // Must follow the setting of m_skillId and m_spendsMp, which it uses to read the level and
    // weigh the cost.
    levelChanged();
    // Only a skill not yet learned needs to watch for level changes; levelChanged drops the
    // observer once it is learned.
    if (!m_learned) {
        setEnabled(false);
        notifications()->addObserver(this, callfuncO_selector(ShortcutIcon::levelChanged), Hero::kSkillLevelChanged,
                                     nullptr);
        m_observesLevel = true;
    }
    angerChanged();
    notifications()->addObserver(this, callfuncO_selector(ShortcutIcon::mpChanged), Hero::kMpChanged, nullptr);
    notifications()->addObserver(this, callfuncO_selector(ShortcutIcon::skillUsed), SkillCenter::kUseSkillNotification,
                                 nullptr);
    return true;
}

void ShortcutIcon::onExit() {
    notifications()->removeAllObservers(this);
    m_observesLevel = false;
    UDButton::onExit();
}

void ShortcutIcon::setEnabled(bool enabled) {
    m_enabled = enabled;
    setOpacity(enabled ? 255 : kDisabledOpacity);
}

// Acts once, when the level first rises above 0. Later level rises need nothing here, since
// costNow reads the level afresh each time.
void ShortcutIcon::levelChanged(CCObject*) {
    if (m_learned || SkillCenter::Instance()->getSkillLevelBySkillId(m_skillId, true) <= 0) return;
    m_learned = true;
    setEnabled(true);
    mpChanged();
    // An anger skill learned after the bar was made would keep the cost of level 0.
    angerChanged();
    if (m_observesLevel) {
        notifications()->removeObserver(this, Hero::kSkillLevelChanged);
        m_observesLevel = false;
    }
}

// The cost at the present level, or -1 when the skill, level or table entry does not exist. Tables
// start at level 1: with costs 10, 15, 20, level 2 gives 15 and level 4 gives -1. Callers must
// test for the negative value, or it would pass as affordable.
int ShortcutIcon::costNow(bool magic) const {
    const ActiveSkill* skill = SkillCenter::Instance()->getActiveSkillById(m_skillId);
    if (!skill) return -1;
    const std::vector<int32_t>& table = magic ? skill->getMpSpend() : skill->getAngerSpend();
    const int level = SkillCenter::Instance()->getSkillLevelBySkillId(m_skillId, true);
    if (level < 1 || static_cast<size_t>(level) > table.size()) return -1;
    return table[static_cast<size_t>(level) - 1];
}

void ShortcutIcon::showAffordable(bool affordable) { setColor(affordable ? kWhite : kTooDear); }

void ShortcutIcon::mpChanged(CCObject*) {
    if (!m_learned || !m_spendsMp) return;
    Hero* hero = Hero::Instance();
    const int cost = costNow(true);
    m_enoughMp = hero && cost >= 0 && hero->getInfo()->getMp() >= cost;
    showAffordable(m_enoughMp);
}

void ShortcutIcon::angerChanged(CCObject*) {
    if (m_spendsMp) return;
    Hero* hero = Hero::Instance();
    const int cost = costNow(false);
    m_enoughAnger = hero && cost >= 0 && hero->getInfo()->getCurAnger() >= cost;
    // The amount is weighed even before the skill is learned, but the colour is left alone until
    // then.
    if (m_learned) showAffordable(m_enoughAnger);
}

// The mask starts from the notification and not from the tap, so a use begun elsewhere shows its
// cooling here too.
void ShortcutIcon::skillUsed(CCObject* object) {
    auto* id = dynamic_cast<CCInteger*>(object);
    if (!id || id->getValue() != m_skillId) return;
    coldFor(SkillCenter::Instance()->getColdDuration(m_skillId));
}

void ShortcutIcon::tapped(CCObject*) {
    SkillCenter* skills = SkillCenter::Instance();
    // Anger changes are not announced: weigh it again when the finger lifts.
    angerChanged();
    // The magic answer is the one mpChanged last stored; the anger answer was renewed just above.
    if (m_spendsMp ? !m_enoughMp : !m_enoughAnger) {
        tip(m_spendsMp ? "noEnoughMagic" : "noEnoughAnger");
        skills->setSkillUseNext(m_skillId);
        return;
    }
    const int state = Global::checkAction(kActionTypeSkill);
    // The last three digits of the id: 12500 gives 500, which gets no silence tip. These tips do
    // not end the tap; it goes on to the cooling test.
    const int family = m_skillId % 1000;
    if (state == kActionRefusedDizzy) {
        tip("skill_dizz");
    } else if (state == kActionRefusedSilenced && family != 500 && family != 600) {
        tip("skill_silence");
    }
    // Either the skill's own cooling or the one shared under the global key holds the skill back,
    // and it is kept as the next to use.
    if (skills->isSkillColding(m_skillId) || skills->isSkillColding(SkillCenter::kGlobalCoolDownKey)) {
        skills->setSkillUseNext(m_skillId);
        return;
    }
    skills->useSkill(m_skillId, true);
}

// The HUD's potion button.

MedicineShortcut* MedicineShortcut::create(int kind) {
    auto* button = new MedicineShortcut();
    if (!button->init(kind)) {
        delete button;
        return nullptr;
    }
    button->autorelease();
    return button;
}

bool MedicineShortcut::init(int kind) {
    // Any kind other than kHealth gets the mana picture.
    if (!initFrame(this, kind == kHealth ? kHealthFrame : kManaFrame)) return false;
    m_kind = kind;
    setZoomDelta(kZoom);
    registerMenuHandler(this, menu_selector(MedicineShortcut::tapped));
    m_mask.build(this);
    return true;
}

void MedicineShortcut::onEnter() {
    UDButton::onEnter();
    // Added on entering, to pair with the removal in onExit, so a button put back on stage hears
    // cancellations again.
    notifications()->addObserver(this, callfuncO_selector(MedicineShortcut::articleColdCancel),
                                 kArticleColdCancelNotification, nullptr);
}

void MedicineShortcut::onExit() {
    notifications()->removeAllObservers(this);
    UDButton::onExit();
}

// Sends only the kind and leaves the choice of article to the server. No mask starts here, so
// repeated taps send repeated requests until useArticle has set a cooling article.
void MedicineShortcut::tapped(CCObject*) {
    ButtonSounds::playEffect(kClickSound);
    if (m_articleId >= 1) {
        if (role_links::articleCooling(m_articleId)) return;
    }
    NetworkLogic::send_message(GameMessageFactory::construct_PLAYER_AUTO_EAT_MEDICINE_REQ(static_cast<int8_t>(m_kind)));
}

void MedicineShortcut::useArticle(int articleId) {
    if (role_links::articleCooling(articleId)) {
        CCLOG("ARTICLE IS COLDING !");
        return;
    }
    UseableArticle* article = role_links::usableArticle(articleId);
    if (!article) {
        CCLOG("ARTICLE NOT FOUND !");
        return;
    }
    // Set before coldFor, which clears it again at once when the cooldown is 0. The cooldown is in
    // milliseconds: 30000 gives a 30 s mask.
    m_articleId = articleId;
    role_links::call(roleLinks.startArticleCooling, articleId);
    coldFor(static_cast<float>(article->getCoolDown()) / 1000.0f);
    if (Hero* hero = Hero::Instance()) {
        if (Particles* glow = Particles::create(m_kind == kHealth ? kHealthParticle : kManaParticle)) hero->addChild(glow);
    }
}

void MedicineShortcut::coldFor(float seconds) {
    if (seconds <= 0) {
        coldEnd();
        return;
    }
    m_mask.coldFor(seconds, this, callfunc_selector(MedicineShortcut::coldEnd));
}

void MedicineShortcut::coldEnd() { m_articleId = kNoArticle; }

// A cancellation for another article is ignored. Stopping the mask drops its coldEnd call, so the
// id is cleared here by hand.
void MedicineShortcut::articleColdCancel(CCObject* object) {
    auto* id = dynamic_cast<CCInteger*>(object);
    if (!id || id->getValue() != m_articleId) return;
    m_mask.stop();
    m_articleId = kNoArticle;
}

// The skill panels' button.

SkillIcon* SkillIcon::create() {
    auto* icon = new SkillIcon();
    if (!icon->init()) {
        delete icon;
        return nullptr;
    }
    icon->autorelease();
    return icon;
}

void SkillIcon::onEnter() {
    UDButton::onEnter();
    const CCSize size = getContentSize();
    // Widens the touch area on all four sides; the doubled margin makes up for the origin moved
    // left and down.
    setTouchRect(CCRect(-kTouchMargin, -kTouchMargin, size.width + 2 * kTouchMargin, size.height + 2 * kTouchMargin));
}

// Changes only the tint and the remembered state; m_enabled is not touched here.
void SkillIcon::setEnabled(bool enabled) {
    m_shownEnabled = enabled;
    setColor(enabled ? kWhite : kDisabledColour);
}

SkillPanelInfoBean* SkillIcon::getSkillInfo() const { return SkillCenter::Instance()->getSkillInfo(getTag()); }

// The tag must hold the skill id before this is called. Level 0 or an unchanged level leaves the
// label as it is. Level 3 with a byte1 of 10 shows 3/10, and the pet-catching skill always counts
// as level 1.
void SkillIcon::showSkillLevel() {
    const SkillPanelInfoBean* info = getSkillInfo();
    if (!info) return;
    const int id = getTag();
    const int level = id == SkillCenter::kPetCatchSkill ? 1 : SkillCenter::Instance()->getSkillLevelBySkillId(id, true);
    if (level == 0 || level == m_shownLevel) return;
    m_shownLevel = level;
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", level, static_cast<int>(info->byte1));
    if (!m_levelLabel) {
        m_levelLabel = CCLabelBMFont::create(text, kLevelFont);
        if (!m_levelLabel) return;
        // Anchored at its lower right corner, so longer text grows to the left and stays inside
        // the icon's right edge.
        m_levelLabel->setAnchorPoint(CCPoint(1, 0));
        m_levelLabel->setPosition(CCPoint(getContentSize().width, 0));
        m_levelLabel->setScale(kLevelScale);
        addChild(m_levelLabel);
        return;
    }
    m_levelLabel->setString(text);
}
