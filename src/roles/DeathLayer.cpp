/*
 * Covers the screen with a revive offer while the hero is dead: a comment, a countdown and a menu
 * of revive types. initSelf rebuilds the contents for a new offer, loops counts down and
 * pop_callBack sends the chosen type to the server. The layer removes itself once the hero is
 * alive or gone; running out of time merely takes the menu away.
 */
#include "roles/DeathLayer.h"

#include <algorithm>
#include <cmath>

#include "core/CCDirector.h"
#include "core/CCString.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "roles/Hero.h"
#include "ui/widgets/SpriteBatchNumber.h"
#include "ui/widgets/StrokeLabel.h"
#include "ui/widgets/popup_menu.h"

USING_NS_CC;

namespace {
// The constant the server expects before the chosen type.
constexpr int32_t kReliveAnswer = 1;
}  // namespace

DeathLayer* DeathLayer::create() {
    auto* layer = new DeathLayer();
    if (!layer->initWithColor(ccc4(255, 16, 0, 76))) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// However the layer goes, the hero's revive time returns to kNoLayerTime, provided there still is
// a hero.
DeathLayer::~DeathLayer() {
    if (Hero* hero = Hero::Instance()) hero->get_dead_info().reviveTime = kNoLayerTime;
}

void DeathLayer::initSelf(const std::vector<std::string>& names, const std::vector<int8_t>& types, int timeLeft,
                          const std::string& comment) {
    if (timeLeft == 0) {
        leave();
        return;
    }
    // A second offer may reach a layer in use. The old children go first, and the pointers with
    // them, as they would refer to removed nodes.
    removeAllChildrenWithCleanup(true);
    m_menu = nullptr;
    m_number = nullptr;
    CCLog("hero dead state:%d", Hero::Instance() ? int(Hero::Instance()->getDead()) : 0);
    CCLog("defaultReliveLeftTime : %d", timeLeft);
    if (names.empty()) CCLog("RELIVE_OPEATE_REQ:NAME SIZE IS 0");
    for (const std::string& name : names) CCLog("name:%s", name.c_str());
    if (types.empty()) CCLog("RELIVE_OPEATE_REQ:reliveType SIZE IS 0");
    for (int8_t type : types) CCLog("reliveType:%d", int(type));
    CCLog("comment:%s", comment.c_str());

    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    StrokeLabel* label = StrokeLabel::create(comment.c_str(), kFont, kFontSize, ccc3(255, 0, 0), ccc3(0, 0, 0));
    if (label) {
        label->setPosition(CCPoint(win.width / 2, win.height * kCommentHeight));
        addChild(label);
    }
    m_number = SpriteBatchNumber::create(timeLeft, kSbRed, false, 3, 0);
    if (m_number) {
        m_number->setAnchorPoint(CCPoint(0, 0.5f));
        // The number follows the centred comment: centre 400 and width 200 put it at 500. Without
        // a label it starts at mid-screen.
        const float right = label ? label->getPositionX() + label->getContentSize().width / 2 : win.width / 2;
        m_number->setPosition(CCPoint(right, win.height * kCommentHeight));
        addChild(m_number, 0, kNumberTag);
    }
    m_shownSeconds = timeLeft;
    m_remainTime = static_cast<float>(timeLeft);
    m_types.clear();
    if (names.empty()) return;
    if (names.size() != types.size()) CCLog("DeathLayer length Error");
    // Names and types are paired by index, so the longer list is cut: three names with two types
    // give two menu rows.
    const size_t offered = std::min(names.size(), types.size());
    if (offered == 0) return;
    m_types.assign(types.begin(), types.begin() + offered);
    std::vector<std::string> titles(names.begin(), names.begin() + offered);
    m_menu = popup_menu::create();
    m_menu->set_default_bg(kMenuBackground);
    m_menu->set_default_but(kMenuButton);
    m_menu->init_with_string_vec(titles);
    m_menu->set_target(this, popup_choice_selector(DeathLayer::pop_callBack), callfunc_selector(DeathLayer::menuClosed));
    m_menu->setPosition(CCPoint(win.width / 2, win.height / 2));
    addChild(m_menu);
}

void DeathLayer::pop_callBack(int index) {
    // The menu row doubles as the index into m_types; a value outside it sends nothing.
    if (index < 0 || size_t(index) >= m_types.size()) return;
    NetworkLogic::send_message(GameMessageFactory::construct_RELIVE_OPERATE_RES(kReliveAnswer, m_types[size_t(index)]));
}

// Forgetting a closed menu keeps loops from removing it a second time.
void DeathLayer::menuClosed() { m_menu = nullptr; }

void DeathLayer::leave() {
    // Called from our own tick: stay alive until the call returns.
    retain();
    removeFromParentAndCleanup(true);
    // Gives back the reference taken above when the autorelease pool is drained, after the tick
    // has returned.
    autorelease();
}

void DeathLayer::onEnter() {
    CCLayerColor::onEnter();
    setTouchMode(kCCTouchesOneByOne);
    setTouchEnabled(true);
    // Without an interval the tick comes every frame.
    schedule(schedule_selector(DeathLayer::loops));
}

void DeathLayer::onExit() {
    unschedule(schedule_selector(DeathLayer::loops));
    setTouchEnabled(false);
    CCLayerColor::onExit();
}

void DeathLayer::loops(float dt) {
    Hero* hero = Hero::Instance();
    if (!hero || !hero->getDead()) {
        leave();
        return;
    }
    // Clamped before the conversion below, so the number stops at 0 instead of going negative. The
    // layer stays until the hero lives again.
    if (m_remainTime < 0) {
        m_remainTime = 0;
        if (m_menu) {
            CCLog("death layer close menus!");
            popup_menu* menu = m_menu;
            m_menu = nullptr;
            menu->removeFromParentAndCleanup(true);
        }
    }
    // Fractions are cut off, so 4.9 shows as 4, and the number is set only when the whole second
    // changes.
    const int seconds = static_cast<int>(m_remainTime);
    if (seconds != m_shownSeconds && m_number) m_number->setNumber(seconds);
    m_shownSeconds = seconds;
    m_remainTime -= dt;
}
