/*
 * Keeps the numbers of the current dungeon and turns them into texts, warnings and a big
 * countdown. Setters store what is reported, while the time left falls only when getLeftTime is
 * called with the elapsed seconds. showAlertTips compares that time with its thresholds and must
 * therefore be called repeatedly as well. In the preparation phase it starts the countdown
 * instead, which then drives itself: each number grows for one step, and the callback shows the
 * next or ends the phase.
 */
#include "features/quests/ui/InstanceConfig.h"

#include "app/TextFormat.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/CCActionInstant.h"
#include "core/CCActionInterval.h"
#include "app/Global.h"
#include "app/Strings.h"
#include "core/CCDirector.h"
#include "core/CCScene.h"
#include "core/ccMacros.h"
#include "roles/QuestLinks.h"
#include "ui/UIHandle.h"
#include "ui/widgets/SpriteBatchNumber.h"
#include "world/GMapLayer.h"

USING_NS_CC;

namespace {
bool onArenaMap() {
    // Without a map the answer is no. The name only has to contain the arena's name, so variants
    // of it match too.
    GMapLayer* map = Global::Instance()->getMap();
    return map && map->getMapName().find(InstanceConfig::kArenaMap) != std::string::npos;
}
}  // namespace

InstanceConfig::InstanceConfig() {
    // The roles look for the tower's monsters until its floor is cleared.
    questLinks.towerPercent = [] {
        // Asking must not create the store, so only an existing one is read; -1 says there is
        // none.
        InstanceConfig* instance = existing();
        return instance ? int(instance->getCurTowerPercent()) : -1;
    };
    // The main page's dungeon block reads the store once a server message has made it.
    featureLinks.dungeon = [](bool make) -> hud::DungeonState* { return make ? Instance() : existing(); };
}

InstanceConfig::~InstanceConfig() { endCountDown(); }

// Starts a new timed scene. The counts of -1 mean that no monsters were given, and clearing the
// three flags lets each warning appear once more.
void InstanceConfig::setInstanceInfo(int& seconds) {
    m_lastTime = static_cast<float>(seconds);
    m_leftTime = m_lastTime;
    m_monsterMaxNum = -1;
    m_curMonsterNum = -1;
    m_isInInstance = true;
    m_halfAlerted = m_fiveAlerted = m_oneAlerted = false;
}

void InstanceConfig::setInstanceInfo(int& seconds, int& monsters) {
    // This has to come first, because it resets both monster counts to -1.
    setInstanceInfo(seconds);
    m_monsterMaxNum = monsters;
    m_curMonsterNum = monsters;
}

std::string InstanceConfig::getLeftTime(float dt) {
    // Stops at zero, so a late call never formats a negative time.
    m_leftTime = std::max(0.0f, m_leftTime - dt);
    const long long whole = static_cast<long long>(m_leftTime);
    char text[48];
    // 3725 seconds become "01:02:05".
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", whole / 3600, whole % 3600 / 60, whole % 60);
    m_leftTimeText = text;
    return m_leftTimeText;
}

std::string InstanceConfig::getLeftMonster() {
    m_leftMonsterText = std::to_string(m_curMonsterNum) + "/" + std::to_string(m_monsterMaxNum);
    return m_leftMonsterText;
}

std::string InstanceConfig::getTowerPercent() {
    m_towerText = std::to_string(std::min(m_towerPercent, 100)) + "%";
    return m_towerText;
}

std::string InstanceConfig::showAlertTips() {
    if (m_preparing) {
        // With 5.4 seconds left the count starts at 5. Later calls pass here again while it runs,
        // but a running count ignores them. On the arena map it is shown without the modal
        // shading.
        if (m_leftTime < kCountdownStart) showNumberCountDown(static_cast<int>(m_leftTime), !onArenaMap());
        return "";
    }
    Strings* strings = Strings::shared();
    const char* minutes = strings->strForKey("ins_alert_msg");
    // Only one warning is returned per call. In a scene of 600 seconds the half time and the
    // five-minute mark both fall at 300: the half-time text goes out first and the other on the
    // next call.
    if (m_leftTime <= m_lastTime / 2 && !m_halfAlerted && m_lastTime > kHalfTimeMinimum) {
        // Dividing the whole time in seconds by 120 gives half of it in full minutes: 600 gives 5,
        // and 900 gives 7.
        const long long half = static_cast<long long>(m_lastTime / kHalfTimeMinimum);
        CCLOG("*** _leftTime = %f", m_leftTime);
        m_halfAlerted = true;
        if (half % 60 != 0) {
            return fillNumbers(strings->strForKey("ins_alert_msg_sec"), {half, static_cast<long long>(m_leftTime) % 60});
        }
        return fillNumbers(minutes, {half});
    }
    // A scene that lasts five minutes or less starts below this mark, so it gets no such warning;
    // the one-minute mark works alike.
    if (m_lastTime > kAlertSeconds && m_leftTime <= kAlertSeconds && !m_fiveAlerted) {
        m_fiveAlerted = true;
        return fillNumbers(minutes, {5});
    }
    if (m_lastTime > kOneMinute && m_leftTime <= kOneMinute && !m_oneAlerted) {
        m_oneAlerted = true;
        return fillNumbers(minutes, {1});
    }
    return "";
}

void InstanceConfig::showNumberCountDown(int n, bool modal) {
    CCLOG("*** _leftPrepareTime = %d, _countDownNumber = %d, _leftTime = %f", m_leftPrepareTime, m_countDownNumber,
          m_leftTime);
    // The node doubles as the sign that a count is running, so a second start changes nothing.
    if (m_countDownNode) return;
    // The count runs on a plain node, so a missing digit sheet still ends the phase on time.
    m_countDownNode = CCNode::create();
    if (!m_countDownNode) return;
    // The store's own reference keeps the pointer valid even if a parent drops the node;
    // endCountDown gives it back.
    m_countDownNode->retain();
    m_countDownNumber = n;
    m_countDownModal = modal;
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    m_countDownNode->setPosition(CCPoint(win.width / 2, win.height * kCountdownHeight));
    showDigits();
    if (modal) {
        UIHandle::Instance()->addChildWithShader(m_countDownNode, kCountdownTag, 0, false, 0, false);
    } else if (CCScene* scene = CCDirector::sharedDirector()->getRunningScene()) {
        scene->addChild(m_countDownNode);
    }
    stepCountDown();
}

void InstanceConfig::showDigits() {
    m_countDownNode->removeAllChildren();
    if (SpriteBatchNumber* digits = SpriteBatchNumber::create(m_countDownNumber, kSbRed)) {
        digits->ignoreAnchorPointForPosition(false);
        digits->setAnchorPoint(CCPoint(0.5f, 0.5f));
        m_countDownNode->addChild(digits);
    }
}

void InstanceConfig::stepCountDown() {
    if (!m_countDownNode) return;
    m_countDownNode->runAction(CCSequence::create(CCScaleTo::create(kCountdownStep, kCountdownScale),
                                                  CCCallFunc::create(this, callfunc_selector(InstanceConfig::countDownCallBack)),
                                                  nullptr));
}

void InstanceConfig::countDownCallBack() {
    if (!m_countDownNode) return;
    const int before = m_countDownNumber;
    --m_countDownNumber;
    // A start at 3 shows 3, 2 and 1, one step each, and ends after the step of the 1; a start at 0
    // or below ends after a single step.
    if (before < 2) {
        endCountDown();
        m_preparing = false;
        return;
    }
    // The last step left the node enlarged, so the next number has to start from normal size
    // again.
    m_countDownNode->setScale(1);
    showDigits();
    stepCountDown();
}

void InstanceConfig::endCountDown() {
    if (!m_countDownNode) return;
    CCNode* node = m_countDownNode;
    // Cleared before the removal, so a nested call finds no countdown and returns at once.
    m_countDownNode = nullptr;
    node->stopAllActions();
    UIHandle* root = UIHandle::existing();
    // The window root takes its shading away with the tagged window.
    if (m_countDownModal && root && node->getParent() == root) {
        root->removeChildByTag(kCountdownTag, true);
    } else {
        node->removeFromParentAndCleanup(true);
    }
    // Released last, since the node is still used up to here and this may be its final reference.
    node->release();
}
