// The main page's skill bar and potions, its dungeon block and its activity entrances.
#include <cstdio>
#include <cstdlib>

#include "app/Global.h"
#include "core/CCActionInstant.h"
#include "core/CCActionInterval.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCMenu.h"
#include "gfx/CCMenuItem.h"
#include "gfx/CCSprite.h"
#include "gfx/CCSpriteFrameCache.h"
#include "hud/FeatureLinks.h"
#include "hud/HudWindows.h"
#include "hud/MainUIPage.h"
#include "resources/ResManager.h"
#include "roles/Hero.h"
#include "net/records/PlayerBattleAgent.h"
#include "roles/ShortcutIcon.h"
#include "roles/SkillCenter.h"
#include "ui/UICenter.h"
#include "ui/UIHandle.h"
#include "ui/widgets/UDButton.h"

// Fills the skill slots by the hero's career, runs the dungeon readout while it is shown, flies
// new items to a corner of the page and keeps the activity entrances. showInstanceTips switches
// the dungeon labels and also starts and stops the scheduled updateInstanceInfo that refreshes
// them. Entrances live in two parallel lists, data and menu items; arrangeUEMenu writes each
// item's index into its tag, and the click callback uses that tag to find the data again.
USING_NS_CC;

namespace {
constexpr int kPassiveSkillType = 0;
constexpr int kSummonSkillType = 15;
constexpr float kMarkX = 10;
constexpr float kMarkY = -5;
constexpr float kTipFade = 0.5f;
constexpr float kTipStay = 2.0f;
constexpr ccColor3B kAlertRed = {255, 0, 0};
constexpr ccColor3B kWhite = {255, 255, 255};
// Types 0 to 2 open a window and 3 to 5 the activity view, so an entrance's number decides what
// its click does.
constexpr int kLastWindowEntrance = 2;
constexpr int kLastActivityEntrance = 5;
constexpr int kActivityInstanceSegment = 3;

// The values index m_instanceLabels, so their order has to match the order in which the page fills
// that array.
enum InstanceLabel { kTimeTitle, kTimeValue, kMonsterTitle, kMonsterValue, kPercentTitle, kPercentValue };

struct EntranceKind {
    const char* key;
    const char* picture;
};
// The row number is the entrance type. A new row needs kLastActivityEntrance raised with it, since
// both lookups check their range against that constant and not the table's length.
constexpr EntranceKind kEntranceKinds[] = {{"401", "enter_zxd.png"}, {"400", "enter_ryd.png"}, {"402", "enter_yb.png"},
                                           {"16", "enter_qxlj.png"}, {"99", "enter_lxj.png"}, {"30", "enter_ldwg.png"}};
constexpr const char* kUnknownEntrancePicture = "enter_qxlj.png";

const char* entrancePicture(int type) {
    return type >= 0 && type <= kLastActivityEntrance ? kEntranceKinds[type].picture : kUnknownEntrancePicture;
}

// Active skills are marked by their target, group or single; an id that is not an active skill
// falls back to its type. Null means the icon gets no mark.
const char* markFor(int id) {
    SkillCenter* skills = SkillCenter::Instance();
    if (const ActiveSkill* skill = skills->getActiveSkillById(id))
        return skill->isToGroup() ? "jineng_biaoji_qunti.png" : "jineng_biaoji_danti.png";
    switch (skills->getSkillType(id)) {
    case kPassiveSkillType: return "jineng_biaoji_beidong.png";
    case kSummonSkillType: return "jineng_biaoji_zhaohuan.png";
    default: return nullptr;
    }
}

void show(CCNode* node, bool visible) {
    if (node) node->setVisible(visible);
}

// Builds a fresh sequence on each call because a running action belongs to one node, and the tip
// and its background each need their own. One blink lasts 0.5 + 2 + 0.5 = 3 seconds.
CCFiniteTimeAction* blink() {
    return CCSequence::create(CCFadeIn::create(kTipFade), CCDelayTime::create(kTipStay), CCFadeOut::create(kTipFade),
                              nullptr);
}
}  // namespace

// Skill bar and potions.

void MainUIPage::initShortcutIcons() {
    Hero* hero = Hero::Instance();
    // Career falls back to 0 while there is no hero or no record, and it picks both the skill
    // sheet and the attack picture.
    const int career = hero && hero->getInfo() ? hero->getInfo()->getCareer() : 0;
    char name[48];
    std::snprintf(name, sizeof name, kSkillSheet, career);
    // A page without the bar (a bare page) needs no skill pictures.
    if (m_rightDownNode || m_attackBtn) ResManager::shared()->loadIfNotExist(name);
    if (m_rightDownNode) {
        SkillCenter* skills = SkillCenter::Instance();
        for (int tag = 1; tag <= kSkillButtons; ++tag) {
            auto* button = dynamic_cast<UDButton*>(m_rightDownNode->getChildByTag(tag));
            if (!button) continue;
            // The last button is hidden for the four-skill career and shown again for the others,
            // so a change of career needs only another call.
            if (tag == kSkillButtons) button->setVisible(career != kFourSkillCareer);
            button->setZoomDelta(kSkillButtonZoom);
            // Clearing the slot first keeps repeated calls from stacking icons; a slot whose new
            // icon cannot be made stays empty.
            button->removeAllChildrenWithCleanup(true);
            // For the four-skill career button 4 takes the skill at index 5; other buttons use
            // their own number.
            const int index = career == kFourSkillCareer && tag == 4 ? 5 : tag;
            const int id = skills->getSkillIdAtIndex(index);
            ShortcutIcon* icon = ShortcutIcon::createWithSkillId(id);
            if (!icon) continue;
            // Ahead of its slot, which only springs under the finger: the icon lets the touch on.
            icon->setTouchPriority(button->getTouchPriority() - 1);
            const CCSize size = button->getContentSize();
            icon->setPosition(CCPoint(size.width / 2, size.height / 2));
            button->addChild(icon);
            CCLOG("skillid = %d", id);
            if (const char* frame = markFor(id)) {
                if (CCSprite* mark = CCSprite::createWithSpriteFrameName(frame)) {
                    mark->setAnchorPoint(CCPoint(0.5f, 0));
                    mark->setPosition(CCPoint(kMarkX, kMarkY));
                    icon->addChild(mark);
                }
            }
        }
    }
    if (m_attackBtn) {
        std::snprintf(name, sizeof name, kAttackFrame, career);
        if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name)) {
            m_attackBtn->setDisplayFrame(frame);
            m_attackBtn->setNormalImage(frame);
        }
    }
}

MedicineShortcut* MainUIPage::getMedicineShortcut(int kind) const {
    // Kinds count from 1 and the array from 0, so kind 2 reads m_potions[1]; other kinds give
    // null, which doEatMedicine ignores.
    return kind == 1 || kind == 2 ? m_potions[kind - 1] : nullptr;
}

void MainUIPage::doEatMedicine(int kind, int articleId) {
    if (MedicineShortcut* potion = getMedicineShortcut(kind)) potion->useArticle(articleId);
}

// Dungeon block.

void MainUIPage::showInstanceTips(bool show) {
    // The percent pair is left out here because showTowerPercent turns it on separately; hiding
    // the block does hide it too.
    for (int label : {kTimeTitle, kTimeValue, kMonsterTitle, kMonsterValue}) ::show(m_instanceLabels[label], show);
    if (!show) {
        ::show(m_instanceTipsBgd, false);
        ::show(m_instanceTips, false);
        ::show(m_instanceLabels[kPercentTitle], false);
        ::show(m_instanceLabels[kPercentValue], false);
        // Without this the timer would go on refreshing labels that are hidden.
        unschedule(schedule_selector(MainUIPage::updateInstanceInfo));
        if (hud::DungeonState* instance = feature_links::dungeon(false)) instance->setIsInInstance(false);
        return;
    }
    hud::DungeonState* instance = feature_links::dungeon(true);
    if (!instance) {
        hud::notBuilt("InstanceConfig");
        return;
    }
    schedule(schedule_selector(MainUIPage::updateInstanceInfo), kInstanceUpdateSeconds);
    // With no monsters to count, the monster pair shown above is hidden again and the time is
    // written at once, with zero elapsed time, instead of waiting for the first tick.
    if (instance->getMonsterMaxNum() < 1) {
        ::show(m_instanceLabels[kMonsterTitle], false);
        ::show(m_instanceLabels[kMonsterValue], false);
        if (CCLabelBMFont* time = m_instanceLabels[kTimeValue]) time->setString(instance->getLeftTime(0).c_str());
    }
}

void MainUIPage::updateInstanceInfo(float dt) {
    hud::DungeonState* instance = feature_links::dungeon(true);
    if (!instance) return;
    // The elapsed time is handed over first, so the colour and the alert below are read after the
    // clock call.
    const std::string left = instance->getLeftTime(dt);
    if (CCLabelBMFont* time = m_instanceLabels[kTimeValue]) {
        time->setString(left.c_str());
        // White is set again on ordinary ticks because a label keeps its last colour.
        time->setColor(instance->isAlertTime() ? kAlertRed : kWhite);
    }
    if (CCLabelBMFont* monsters = m_instanceLabels[kMonsterValue]) monsters->setString(instance->getLeftMonster().c_str());
    if (CCLabelBMFont* percent = m_instanceLabels[kPercentValue]) percent->setString(instance->getTowerPercent().c_str());
    const std::string alert = instance->showAlertTips();
    // An empty alert leaves a blink that is already running to finish.
    if (alert.empty()) return;
    if (m_instanceTips) {
        m_instanceTips->setVisible(true);
        m_instanceTips->setString(alert.c_str());
        // A blink still under way is dropped first, or two sequences would drive the same opacity.
        m_instanceTips->stopAllActions();
        m_instanceTips->runAction(blink());
    }
    if (m_instanceTipsBgd) {
        m_instanceTipsBgd->setVisible(true);
        m_instanceTipsBgd->stopAllActions();
        m_instanceTipsBgd->runAction(blink());
    }
}

void MainUIPage::showTowerPercent(bool show) {
    ::show(m_instanceLabels[kPercentTitle], show);
    ::show(m_instanceLabels[kPercentValue], show);
}

// New-item flight.

void MainUIPage::showNewItemsAni(const std::vector<int64_t>& itemIds) {
    if (itemIds.empty() || !m_newItemPosition) return;
    if (!featureLinks.makeItemCell) {
        hud::notBuilt("BagItemCell");
        return;
    }
    const CCPoint start = m_newItemPosition->getPosition();
    // Three items give a total of three steps plus the wait. Their stays are then two steps, one
    // step and none, each plus the wait, so they gather together and leave one by one, the last in
    // the row first.
    const float total = static_cast<float>(itemIds.size()) * kFlightStep + kFlightWait;
    const CCPoint bag(kBagCorner, getContentSize().height - kBagCorner);
    int k = 0;
    for (int64_t id : itemIds) {
        CCNode* cell = featureLinks.makeItemCell(id);
        // A skipped id does not advance k, so the row closes up without a hole.
        if (!cell) continue;
        cell->setAnchorPoint(CCPoint(0.5f, 0.5f));
        cell->setScale(kFlightCellScale);
        cell->setPosition(start - CCPoint(kFlightGap * static_cast<float>(k), 0));
        UIHandle::Instance()->addChild(cell, -1, UIHandle::kChildResident, k + 8);
        const float stay = total - static_cast<float>(k + 1) * kFlightStep;
        cell->runAction(CCSequence::create(CCDelayTime::create(kFlightWait), CCMoveTo::create(kFlightGather, start),
                                           CCDelayTime::create(stay), CCMoveTo::create(kFlightLeave, bag),
                                           CCRemoveSelf::create(), nullptr));
        ++k;
    }
}

// Activity entrances.

std::string MainUIPage::getUEMenuFuncKey(int type) {
    return type >= 0 && type <= kLastActivityEntrance ? kEntranceKinds[type].key : "";
}

void MainUIPage::updateUnityEnterance(bool open, int type) {
    const std::string key = getUEMenuFuncKey(type);
    if (open) {
        addUEMenu(type, key);
    } else {
        removeUEMenu(type, key);
    }
    // addUEMenu does not place its item, so a new entrance gets its position and tag here.
    arrangeUEMenu();
}

void MainUIPage::addUEMenu(int type, const std::string& key) {
    // The same type and key is added only once, so repeated open notices are harmless.
    for (const Entrance& entrance : m_entrances) {
        if (entrance.type == type && entrance.key == key) return;
    }
    if (!m_unityEnteranceMenu) return;
    const char* picture = entrancePicture(type);
    CCSprite* normal = CCSprite::createWithSpriteFrameName(picture);
    CCSprite* selected = CCSprite::createWithSpriteFrameName(picture);
    // A missing picture is replaced by an empty sprite, so the menu item can still be built.
    if (!normal) normal = CCSprite::create();
    if (!selected) selected = CCSprite::create();
    CCMenuItemSprite* item = CCMenuItemSprite::create(normal, selected, this,
                                                      menu_selector(MainUIPage::unityEnteranceMenuCallBack));
    if (!item) return;
    // Both lists grow together, and only once the item exists; the index of one must stay valid in
    // the other.
    m_entrances.push_back({type, key});
    m_unityEnteranceMenu->addChild(item);
    m_entranceItems.push_back(item);
}

void MainUIPage::removeUEMenu(int type, const std::string& key) {
    for (size_t i = 0; i < m_entrances.size(); ++i) {
        if (m_entrances[i].type != type || m_entrances[i].key != key) continue;
        m_entrances.erase(m_entrances.begin() + static_cast<std::ptrdiff_t>(i));
        if (i < m_entranceItems.size()) {
            m_entranceItems[i]->removeFromParentAndCleanup(true);
            m_entranceItems.erase(m_entranceItems.begin() + static_cast<std::ptrdiff_t>(i));
        }
        // Erasing shifts the later entries, so the loop ends at the first match.
        break;
    }
    arrangeUEMenu();
}

void MainUIPage::arrangeUEMenu() {
    if (!m_unityEnteranceNode) return;
    const CCSize frame = m_unityEnteranceNode->getContentSize();
    const float x = 0.3f * frame.width;
    const float y = 0.22f * frame.height;
    // Places fill right column first, upper then lower, then the left. A 200 by 100 frame gives
    // (60, 22), (60, -28), (-60, 22) and (-60, -28).
    const CCPoint places[kShownEntrances] = {CCPoint(x, y), CCPoint(x, -y - 6), CCPoint(-x, y), CCPoint(-x, -y - 6)};
    for (size_t i = 0; i < m_entranceItems.size(); ++i) {
        CCMenuItem* item = m_entranceItems[i];
        // Tags are rewritten on every pass because a removal moves later entries down: with entry
        // 0 gone, entry 1 must answer as 0.
        item->setTag(static_cast<int>(i));
        // Entrances beyond the shown count stay in the lists but hidden, and move into view when
        // an earlier one is removed.
        const bool shown = i < kShownEntrances;
        item->setVisible(shown);
        if (shown) item->setPosition(places[i]);
        // Stopping the tagged shine before starting another keeps repeated passes from piling them
        // up.
        item->stopActionByTag(Global::kShineActionTag);
        Global::Instance()->makeSpriteShine(item);
    }
}

void MainUIPage::unityEnteranceMenuCallBack(CCObject* sender) {
    auto* item = dynamic_cast<CCNode*>(sender);
    // A sender that is not a node becomes -1 and is turned away by the range check.
    const int index = item ? item->getTag() : -1;
    if (index < 0 || static_cast<size_t>(index) >= m_entrances.size()) {
        CCLOG("unityEntranceDatas size error!");
        return;
    }
    const Entrance& entrance = m_entrances[static_cast<size_t>(index)];
    // The key's number is the parameter: type 0 opens the entrance window with 401, type 3 the
    // activity view with 16.
    const int parameter = std::atoi(entrance.key.c_str());
    if (entrance.type <= kLastWindowEntrance) {
        UICenter::Instance()->openWindows(kEntranceWindow, parameter);
    } else if (entrance.type <= kLastActivityEntrance) {
        // The activity view opens on its dungeon segment with this item chosen.
        CCLOG("activity entrance %d, segment %d", parameter, kActivityInstanceSegment);
        hud::openActivityEntrance(kActivityInstanceSegment, parameter);
    }
}
