/*
 * Draws the plate above a role: name, gang, title, blood bar, flags, way-finding effect and chat
 * bubble. Each part is a child under a fixed tag that serves both as its slot and as its place in
 * the stack, so setters replace a part by tag and reDeployChildren then piles the visible ones
 * upwards in tag order. Before each draw, visit pulls the plate to its role through followTarget
 * and refreshes the blood bar, so the role does not have to push its moves. Plates with touch
 * enabled answer a tap on an NPC's plate by walking the hero there or starting the talk.
 */
#include "roles/HeadTitle.h"

#include <algorithm>
#include <string>

#include "app/Global.h"
#include "app/ServerNumbers.h"
#include "app/Strings.h"
#include "core/CCDirector.h"
#include "core/CCNotificationCenter.h"
#include "core/CCTouchDispatcher.h"
#include "app/player_setting_manager.h"
#include "core/CCArray.h"
#include "core/CCActionInterval.h"
#include "gfx/CCSprite.h"
#include "gfx/CCSpriteFrame.h"
#include "gfx/CCSpriteFrameCache.h"
#include "net/messages/RankInstanceMessages.h"
#include "roles/RoleLinks.h"
#include "roles/CMonster.h"
#include "roles/Hero.h"
#include "roles/RoleBase.h"
#include "roles/RoleManager.h"
#include "roles/Wing.h"
#include "ui/TagParser.h"
#include "gfx/CCScale9Sprite.h"
#include "ui/widgets/RatioBar.h"
#include "ui/widgets/StrokeLabel.h"

USING_NS_CC;
using cocos2d::extension::CCScale9Sprite;

namespace {
const ccColor3B kGangColour = {255, 185, 115};
const ccColor3B kStrokeColour = {0, 0, 0};
constexpr const char* kGangKey = "gang";

const char* teamFlagFrame(int state) {
    switch (state) {
    case 1: return "team_biaozhi_bendui_duiyuan.png";
    case 2: return "team_captain_flag.png";
    case 3: return "team_biaozhi_bendui_duizhang_man.png";
    default: return nullptr;
    }
}

// On the shared label pages, so that the plates of a crowd share one draw.
StrokeLabel* makeLabel(const std::string& text, const ccColor3B& colour) {
    StrokeLabel* label = StrokeLabel::create(text.c_str(), HeadTitle::kFont, HeadTitle::kFontSize, colour, kStrokeColour);
    if (label) label->setSharesPages(true);
    return label;
}
}  // namespace

HeadTitle::~HeadTitle() = default;

bool HeadTitle::init() {
    if (!CCNode::init()) return false;
    setAnchorPoint(CCPoint(0.5f, 0));
    return true;
}

// Empties the slot and fills it again; a null child just empties it. A child that already has a
// parent is not added, so passing the one in place merely renews the layout.
void HeadTitle::replaceChild(int tag, CCNode* child) {
    if (CCNode* old = getChildByTag(tag); old && old != child) removeChild(old, true);
    if (child && !child->getParent()) {
        child->setAnchorPoint(CCPoint(0.5f, 0));
        addChild(child, 0, tag);
    }
    reDeployChildren();
}

void HeadTitle::setName(const std::string& text) {
    if (auto* label = dynamic_cast<CCLabelTTF*>(getChildByTag(kTagName))) {
        label->setString(text.c_str());
        // A plate made before its role had a name took no stroke (an empty label takes none).
        if (auto* stroked = dynamic_cast<StrokeLabel*>(label)) stroked->addStroke();
        reDeployChildren();
        return;
    }
    // A name set before the target is known comes out white; followTarget corrects it later if the
    // colour type is normal.
    const ccColor3B colour = m_target ? m_target->get_color() : ccc3(255, 255, 255);
    replaceChild(kTagName, makeLabel(text, colour));
}

void HeadTitle::setNameColor(const ccColor3B& colour) {
    if (auto* label = dynamic_cast<CCLabelTTF*>(getChildByTag(kTagName))) label->setColor(colour);
}

ccColor3B HeadTitle::getNameColor() {
    auto* label = dynamic_cast<CCLabelTTF*>(getChildByTag(kTagName));
    return label ? label->getColor() : ccc3(255, 255, 255);
}

void HeadTitle::setGangName(const std::string& name) {
    if (name.empty()) {
        replaceChild(kTagGang, nullptr);
        return;
    }
    const char* prefix = Utility::Singleton<Strings>::Instance()->strForKey(kGangKey);
    // With the prefix "Gang", the name "Wolves" reads "Gang · Wolves".
    const std::string text = std::string(prefix ? prefix : "") + " · " + name;
    if (auto* label = dynamic_cast<CCLabelTTF*>(getChildByTag(kTagGang))) {
        label->setString(text.c_str());
        reDeployChildren();
        return;
    }
    replaceChild(kTagGang, makeLabel(text, kGangColour));
}

void HeadTitle::setLabelTitle(const std::string& text, const ccColor3B& colour) {
    // Kept as setPlayerTitleByName's test for an unchanged title, so it is updated even when the
    // text is empty.
    m_titleName = text;
    if (text.empty()) {
        replaceChild(kTagTitle, nullptr);
        return;
    }
    if (auto* label = dynamic_cast<CCLabelTTF*>(getChildByTag(kTagTitle))) {
        label->setString(text.c_str());
        label->setColor(colour);
        reDeployChildren();
        return;
    }
    replaceChild(kTagTitle, makeLabel(text, colour));
}

void HeadTitle::setImageTitle(const std::string& frame) {
    CCNode* title = getChildByTag(kTagTitle);
    // A label cannot show a picture, so it goes first; an image title stays and just gets the new
    // frame below.
    if (dynamic_cast<CCLabelTTF*>(title)) replaceChild(kTagTitle, nullptr);
    // Relies on the caller having set m_titleName, as setPlayerTitleByName does before it calls.
    if (m_titleName.empty()) return;
    CCSpriteFrame* picture = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame.c_str());
    if (!picture) return;
    if (auto* sprite = dynamic_cast<CCSprite*>(getChildByTag(kTagTitle))) {
        sprite->setDisplayFrame(picture);
        reDeployChildren();
        return;
    }
    replaceChild(kTagTitle, CCSprite::createWithSpriteFrame(picture));
}

void HeadTitle::setPlayerTitle(int id) {
    if (!m_target || m_target->getRoleType() != kRoleTypePlayer || id == m_titleId) return;
    const TitleData* title = role_links::titleById(id);
    // An unknown id is kept as -1 and goes on as an empty name, so a later valid id still counts
    // as a change.
    m_titleId = title ? id : -1;
    setPlayerTitleByName(title ? title->name : std::string(),
                         title ? getColorFromStr(title->colour.c_str()) : ccc3(255, 255, 0));
}

void HeadTitle::setPlayerTitleByName(const std::string& name, const ccColor3B&) {
    // A name with a comma is ignored and the present title stays.
    if (name == m_titleName || name.find(',') != std::string::npos) return;
    m_titleName = name;
    const TitleData* title = role_links::titleByName(name);
    if (title && !title->image.empty()) {
        setImageTitle(title->image);
        return;
    }
    setLabelTitle(name, title ? getColorFromStr(title->colour.c_str()) : ccc3(255, 255, 0));
}

void HeadTitle::setBloodBar() {
    if (getChildByTag(kTagBlood)) return;
    CCSpriteFrameCache* frames = CCSpriteFrameCache::sharedSpriteFrameCache();
    CCSpriteFrame* back = frames->spriteFrameByName(kBloodBackFrame);
    if (!back || !frames->spriteFrameByName(kBloodDotFrame)) return;  // no art, no bar
    CCScale9Sprite* bar = CCScale9Sprite::createWithSpriteFrame(back);
    bar->setPreferredSize(CCSize(kBloodBackWidth, back->getOriginalSize().height));
    RatioBar* ratio = RatioBar::create(kBloodDotFrame, CCSize(60, 4), kRatioBarStyleStretch);
    if (!ratio) return;
    ratio->setAnchorPoint(CCPointZero);
    ratio->setPosition(CCPoint(1, 3));
    bar->addChild(ratio, 0, kBloodRatioTag);
    // Cleared before updateBlood, which then fills the new bar even if the monster is not on the
    // map yet.
    m_bloodFilled = false;
    replaceChild(kTagBlood, bar);
    updateBlood();
}

RatioBar* HeadTitle::getBloodRatio() {
    CCNode* bar = getChildByTag(kTagBlood);
    return bar ? dynamic_cast<RatioBar*>(bar->getChildByTag(kBloodRatioTag)) : nullptr;
}

void HeadTitle::updateBlood() {
    RatioBar* ratio = getBloodRatio();
    auto* monster = dynamic_cast<CMonster*>(m_target);
    if (!ratio || !monster || !monster->getInfo()) return;
    // Made before the role reaches the map, the bar is still filled once.
    if (m_bloodFilled && !monster->isRunning()) return;
    const Monster* record = monster->getInfo();
    const float whole = static_cast<float>(record->getTotalHP());
    // 30 of 120 points gives 0.25; a total of zero gives an empty bar instead of a division by
    // zero.
    const float share = whole > 0 ? static_cast<float>(record->getHp()) / whole : 0;
    ratio->setRatio(share, m_bloodFilled);
    m_bloodFilled = true;
}

void HeadTitle::hideBloodBar() {
    if (CCNode* bar = getChildByTag(kTagBlood); bar && bar->isVisible()) {
        // A hidden part takes no height, so those above it have to move down.
        bar->setVisible(false);
        reDeployChildren();
    }
}

void HeadTitle::showBloodBar() {
    if (CCNode* bar = getChildByTag(kTagBlood); bar && !bar->isVisible()) {
        bar->setVisible(true);
        reDeployChildren();
    }
}

void HeadTitle::setNPCTitle(const std::string& frame) {
    if (!m_target || m_target->getRoleType() != kRoleTypeNPC) return;
    if (NPCTitleImage* title = NPCTitleImage::create(frame)) replaceChild(kTagTitle, title);
}

void HeadTitle::setVipStar() {
    auto* name = dynamic_cast<CCLabelTTF*>(getChildByTag(kTagName));
    // The star is a child of the name label and follows it; without a label there is nothing to
    // hang it on, and a second call adds no second star.
    if (!name || name->getChildByTag(kVipStarTag)) return;
    CCSprite* star = CCSprite::createWithSpriteFrameName(kVipStarFrame);
    if (!star) return;
    star->setAnchorPoint(CCPoint(1, 0.5f));
    star->setPosition(CCPoint(0, name->getContentSize().height / 2));
    name->addChild(star, 0, kVipStarTag);
    // Half the star's width to the right centres star and name together: a star 20 wide shifts the
    // name by 10. The shift lasts, because reDeployChildren sets only the vertical position.
    name->setPositionX(name->getPositionX() + star->getContentSize().width / 2);
}

// Flags share one row, made at the first flag, with the type as tag: one flag per type, and a new
// one replaces the old.
void HeadTitle::addFlag(CCNode* flag, int type) {
    if (!flag) return;
    CCNode* row = getChildByTag(kTagFlags);
    if (!row) {
        row = CCNode::create();
        row->setAnchorPoint(CCPoint(0.5f, 0));
        addChild(row, 0, kTagFlags);
    }
    if (CCNode* old = row->getChildByTag(type); old && old != flag) row->removeChild(old, true);
    if (!flag->getParent()) row->addChild(flag, 0, type);
    sortFlagRow();
    // After the sort, which anchors flags at their lower left corner and would undo the centring.
    if (dynamic_cast<TaskFlag*>(flag)) {
        flag->setAnchorPoint(CCPoint(0.5f, 0));
        flag->setPosition(CCPoint(row->getContentSize().width / 2, 0));
    }
}

void HeadTitle::removeFlag(int type) {
    CCNode* row = getChildByTag(kTagFlags);
    if (!row) return;
    if (CCNode* flag = row->getChildByTag(type)) row->removeChild(flag, true);
    // An empty row is removed whole, and addFlag makes a new one when needed.
    if (row->getChildrenCount() == 0) {
        removeChild(row, true);
        reDeployChildren();
        return;
    }
    sortFlagRow();
}

// Lays the flags out left to right and sizes the row to fit: flags 30 and 20 wide stand at 0 and
// 30 in a row 50 wide, which its anchor centres over the role.
void HeadTitle::sortFlagRow() {
    CCNode* row = getChildByTag(kTagFlags);
    if (!row) return;
    float width = 0, height = 0;
    CCArray* flags = row->getChildren();
    for (unsigned i = 0; flags && i < flags->count(); ++i) {
        auto* flag = static_cast<CCNode*>(flags->objectAtIndex(i));
        flag->setAnchorPoint(CCPointZero);
        flag->setPosition(CCPoint(width, 0));
        const CCSize size = flag->getContentSize() * std::max(flag->getScale(), 0.f);
        width += size.width;
        height = std::max(height, size.height);
    }
    row->setContentSize(CCSize(width, height));
    row->setAnchorPoint(CCPoint(0.5f, 0));
    reDeployChildren();
}

void HeadTitle::setFlagPicture(int type, const char* frame) {
    CCNode* row = getChildByTag(kTagFlags);
    auto* existing = row ? dynamic_cast<CCSprite*>(row->getChildByTag(type)) : nullptr;
    CCSprite* picture = CCSprite::createWithSpriteFrameName(frame);
    if (!picture) return;  // a missing frame shows no flag
    if (existing) row->removeChild(existing, true);
    addFlag(picture, type);
}

void HeadTitle::setTaskFlag(int state) {
    if (state == m_taskState) return;
    m_taskState = state;
    // A state without an animation sequence means no flag.
    if (!TaskFlag::sequenceFor(state)) {
        removeFlag(kTitleFlagTask);
        return;
    }
    CCNode* row = getChildByTag(kTagFlags);
    auto* flag = row ? dynamic_cast<TaskFlag*>(row->getChildByTag(kTitleFlagTask)) : nullptr;
    if (!flag) {
        flag = TaskFlag::createFlag();
        if (!flag) return;
        addFlag(flag, kTitleFlagTask);
    }
    flag->setState(state);
}

void HeadTitle::setTeamFlag(int state) {
    if (state == m_teamState) return;
    m_teamState = state;
    if (const char* frame = teamFlagFrame(state))
        setFlagPicture(kTitleFlagTeam, frame);
    else
        removeFlag(kTitleFlagTeam);
}

void HeadTitle::setChuMoFlag() { setFlagPicture(kTitleFlagTeam, kChuMoFlagFrame); }

void HeadTitle::setXiaoYongFlag(bool on) {
    if (!on) {
        removeFlag(kTitleFlagBrave);
        return;
    }
    CCNode* row = getChildByTag(kTagFlags);
    if (!row || !row->getChildByTag(kTitleFlagBrave)) setFlagPicture(kTitleFlagBrave, kBraveFlagFrame);
}

void HeadTitle::setDartCarFlag(int grade) {
    const std::string frame = "biaoche_bianqi_" + std::to_string(grade) + ".png";
    setFlagPicture(kTitleFlagDartCar, frame.c_str());
}

void HeadTitle::setAutoFindingWay(bool on) {
    if (!on) {
        replaceChild(kTagAutoFind, nullptr);
        return;
    }
    // An effect already running is left alone, so it does not start over.
    if (getChildByTag(kTagAutoFind)) return;
    if (AutoFindWayEffect* effect = AutoFindWayEffect::createEffect()) replaceChild(kTagAutoFind, effect);
}

// Null takes the bubble away; a new bubble pushes out the old one.
void HeadTitle::setChatBubble(CCNode* bubble) { replaceChild(kTagBubble, bubble); }

void HeadTitle::setHeight() {
    // Measured once: zero means not yet known, and a height already set, by career too, is kept.
    if (m_height != 0 || !m_target) return;
    m_height = static_cast<int>(m_target->getMaxBounding().size.height);
}

// Distance from the role's position up to the plate: career 3 on foot gives 128, and riding state
// 4 shares the row of state 2, so careers 0 to 3 get 160 there. A career outside that range or an
// unknown state gives 0.
int HeadTitle::heightFor(int career, int ridingState) {
    static constexpr int kHeights[4][4] = {
        {125, 117, 118, 128},  // on foot
        {140, 140, 140, 140},  // riding state 1
        {160, 160, 160, 160},  // riding states 2 and 4
        {180, 170, 170, 180},  // riding state 3
    };
    if (career < 0 || career > 3) return 0;
    switch (ridingState) {
    case 0: return kHeights[0][career];
    case 1: return kHeights[1][career];
    case 2:
    case 4: return kHeights[2][career];
    case 3: return kHeights[3][career];
    default: return 0;
    }
}

void HeadTitle::setHeight(int career, int ridingState) {
    // A role not yet on the map keeps the old height, so this has to be called after it is added.
    if (!m_target || !m_target->getParent()) return;
    m_height = heightFor(career, ridingState);
}

// Stacks upwards from zero in tag order: visible parts 20 and 16 high stand at 0 and 20, and the
// next at 36. Hidden parts leave no gap. It has to run after anything that changes a part's height
// or visibility.
void HeadTitle::reDeployChildren() {
    float y = 0;
    for (int tag = 0; tag < kTagCount; ++tag) {
        CCNode* child = getChildByTag(tag);
        if (!child || !child->isVisible()) continue;
        child->setAnchorPoint(CCPoint(0.5f, 0));
        child->setPositionY(y);
        y += child->getContentSize().height * child->getScaleY();
    }
}

void HeadTitle::followTarget() {
    RoleBase* role = m_target;
    if (!role || !role->getParent() || !role->isVisible()) return;
    bool changed = false;
    // Read each frame, so a changed player setting takes effect at the next draw; the layout is
    // renewed only when something really changed.
    for (auto [tag, setting] : {std::pair{int(kTagTitle), kDenyTitleSetting}, std::pair{int(kTagGang), kDenyGangSetting}}) {
        CCNode* child = getChildByTag(tag);
        if (!child) continue;
        const bool show = !Utility::Singleton<player_setting_manager>::Instance()->is_deny(setting);
        if (child->isVisible() != show) {
            child->setVisible(show);
            changed = true;
        }
    }
    if (changed) reDeployChildren();
    // Other colour types keep what setNameColor gave them; in the normal type the role's own
    // colour wins.
    if (m_nameColorType == kNameColorNormal) {
        const ccColor3B want = role->get_color();
        const ccColor3B have = getNameColor();
        if (want.r != have.r || want.g != have.g || want.b != have.b) setNameColor(want);
    }
    setPosition(CCPoint(role->getPositionX(), role->getPositionY() + m_height));
    if (CCNode* parent = getParent()) {
        // Plates of roles lower on the map are drawn over those higher up: in a parent 1000 high,
        // a role at y 300 gets z 700 and one at 600 gets 400.
        const int z = servernum::clampTo<int>(parent->getContentSize().height - role->getPositionY());
        if (getZOrder() != z) parent->reorderChild(this, z);
    }
}

void HeadTitle::visit() {
    if (isVisible()) {
        followTarget();
        updateBlood();
    }
    CCNode::visit();
}

void HeadTitle::enabeTouch() {
    m_touchEnabled = true;
    // Off the running scene the wish is only noted, and onEnter registers. The second flag
    // prevents a double registration with the dispatcher.
    if (isRunning() && !m_touchRegistered) {
        CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
        m_touchRegistered = true;
    }
}

void HeadTitle::onEnter() {
    CCNode::onEnter();
    if (m_touchEnabled) enabeTouch();
}

void HeadTitle::onExit() {
    // The dispatcher retains its delegates, so a plate left registered would stay alive and go on
    // receiving touches. m_touchEnabled stays set, so a plate that enters again registers again.
    if (m_touchRegistered) {
        CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
        m_touchRegistered = false;
    }
    CCNode::onExit();
}

bool HeadTitle::ccTouchBegan(CCTouch* touch, CCEvent*) {
    if (!m_touchEnabled || !isVisible() || !m_target) return false;
    return Global::Instance()->getMaxRect(this).containsPoint(convertTouchToNodeSpace(touch));
}

void HeadTitle::ccTouchEnded(CCTouch*, CCEvent*) {
    Hero* hero = Hero::Instance();
    if (!m_target || m_target->getRoleType() != kRoleTypeNPC || !hero) return;
    MoveManager* move = hero->getMoveManager();
    // An automatic walk under way must end first, or it would compete with the one to the NPC.
    move->autoFindingWayBreakoff();
    move->stopMove();
    // Chosen as a tap chooses it: the ring and the target head, which the talk checks.
    RoleManager::Instance()->setRoleChoosed(m_target);
    hero->setIsDoubleChoosedTarget(true);
    if (hero->getPosition().getDistance(m_target->getPosition()) > kTalkReach) {
        move->moveTo(m_target->getPosition(), MoveManager::kStyleNone);
        return;
    }
    // Already there: the walk counts as arrived, which starts the talk.
    CCNotificationCenter::sharedNotificationCenter()->postNotification(MoveManager::kContactNotification);
}

NPCTitleImage* NPCTitleImage::create(const std::string& frame) {
    // new gives one reference; on failure the object is deleted directly, on success the
    // autorelease leaves it to whoever adds it.
    auto* image = new NPCTitleImage();
    if (!image->initWithSpriteFrameName(frame.c_str())) {
        delete image;
        return nullptr;
    }
    image->autorelease();
    return image;
}

void NPCTitleImage::onEnter() {
    CCSprite::onEnter();
    // One pulse lasts twice kPulseSeconds, to kPulseScale and back to full size, and repeats
    // without end.
    runAction(CCRepeatForever::create(CCSequence::createWithTwoActions(CCScaleTo::create(kPulseSeconds, kPulseScale),
                                                                      CCScaleTo::create(kPulseSeconds, 1))));
}
