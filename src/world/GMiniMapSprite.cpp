/*
 * Shows a scaled-down picture of one map and keeps marks on it in step with the game. create()
 * picks the picture file and derives the view scale used to place marks; visit() adds the standing
 * content over the first three frames and, on each frame, moves the hero mark, redraws the path
 * and updates the team marks before the base class draws. Monsters and monster areas come in
 * through the refresh methods, which replace what they drew before. Hero, gate and NPC points are
 * only scaled, while monster, area and team record points count y downward and are flipped against
 * the map height first.
 */
#include "world/GMiniMapSprite.h"

#include <algorithm>

#include "app/Global.h"
#include "app/GlobalUI.h"
#include "app/Strings.h"
#include "core/ccMacros.h"
#include "gfx/CCFileUtils.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCSpriteFrameCache.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "resources/ResManager.h"
#include "roles/Team.h"
#include "roles/Hero.h"
#include "roles/NPC.h"
#include "roles/RoleManager.h"
#include "world/GMapLayer.h"
#include "world/MapTileThread.h"
#include "world/MiniTransferEffect.h"

USING_NS_CC;

namespace {

bool isZero(const CCPoint& p) { return p.x == 0 && p.y == 0; }

// A mark from the game's frames; null when the frame is missing, so a bad sheet shows less.
CCSprite* mark(const char* frame) {
    if (!CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame)) return nullptr;
    return CCSprite::createWithSpriteFrameName(frame);
}

CCLabelTTF* label(const std::string& text, const char* font, const ccColor3B& colour) {
    CCLabelTTF* l = CCLabelTTF::create(text.c_str(), font, GMiniMapSprite::kLabelSize);
    l->setColor(colour);
    AddStroke(l);
    return l;
}

// States outside 1 to 6 give null, which buildNpcs takes as no mark over the NPC.
const char* questMarkFor(int state) {
    switch (state) {
    case 1: return "wenhao_h_01.png";
    case 2: return "tanhao_b_01.png";
    case 3: return "tanhao_y_01.png";
    case 4: return "tanhao_h_01.png";
    case 5: return "wenhao_b_01.png";
    case 6: return "wenhao_y_01.png";
    default: return nullptr;
    }
}

// Null without a role manager, or when the role found under the name is not an NPC; the caller
// then shows the name without a quest mark.
NPC* npcOnMap(const std::string& name) {
    RoleManager* roles = RoleManager::existing();
    return roles ? dynamic_cast<NPC*>(roles->getNPC(name, true)) : nullptr;
}

}  // namespace

// The plain name check comes first because the name becomes part of a file path. m_info and
// m_pathNode are set here, before visit() can run.
GMiniMapSprite* GMiniMapSprite::create(MapConfig* config) {
    if (!config || !GMapLayer::isPlainName(config->getMapName())) {
        CCLog("gminimapsprite create false, return null!");
        return nullptr;
    }
    std::string resName = config->getMapName();
    bool flipped = false;
    // A map may use a picture filed under another name, possibly mirrored. An empty or non-plain
    // resource name leaves the map's own name in use, while the flip still applies.
    if (const sMapConfig* res = ResManager::Instance()->getMapConfig(resName)) {
        if (!res->resName.empty() && GMapLayer::isPlainName(res->resName)) resName = res->resName;
        flipped = res->flip;
    }
    const std::string path =
        kFolder + resName + "_mini" + MapTileThread::extensionFor(MapTileThread::shared()->getTileFormat());
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    auto* picture = new GMiniMapSprite();
    if (!files->isFileExist(files->fullPathForFilename(path.c_str())) || !picture->initWithFile(path.c_str())) {
        // The sprite is not in the autorelease pool yet, so it is deleted directly; after
        // autorelease() below the pool would release it a second time.
        delete picture;
        CCLog("gminimapsprite create false, return null!");
        return nullptr;
    }
    picture->autorelease();
    picture->setFlipX(flipped);
    picture->m_info = config;
    // The config's own name is kept, not the resource name that chose the file: showsCurrentMap
    // and refreshMonsterArea compare against it.
    picture->m_mapName = config->getMapName();
    picture->m_mapShowName = config->getMapTitle();
    const CCSize size = picture->getContentSize();
    const float mapSide = float(std::max(config->getMapWidth(), config->getMapHeight()));
    // Longer picture side over longer map side: a 512 by 256 picture of a 2048 by 1024 map gives
    // 0.25. A map without a size keeps the default of 0.5.
    if (mapSide > 0) picture->m_viewScale = std::max(size.width, size.height) / mapSide;
    // One shared value, so the picture created last sets it.
    Global::Instance()->setMiniScale(picture->m_viewScale);
    // Dots and the end mark get a parent of their own, so updatePath can clear them all without
    // touching other marks. It uses this node without a null check.
    picture->m_pathNode = CCNode::create();
    picture->addChild(picture->m_pathNode, kMarkZOrder);
    return picture;
}

GMiniMapSprite* GMiniMapSprite::create(const std::string& mapName) {
    return create(MiniMapDataManager::Instance()->getMapConfig(mapName));
}

GMiniMapSprite::~GMiniMapSprite() = default;

bool GMiniMapSprite::showsCurrentMap() const {
    GMapLayer* map = Global::Instance()->getMap();
    return map && map->getMapName() == m_mapName;
}

// With no areas stored for this map, they are requested and nothing is drawn yet; the labels
// appear once refreshMonsterArea is called with this map's name.
void GMiniMapSprite::onEnter() {
    CCSprite::onEnter();
    const MiniMapDataManager::MonsterAreas* areas = MiniMapDataManager::Instance()->getMonsterAreas(m_mapName);
    if (!areas) {
        CCLog("***request monstArea mapResName = %s", m_mapName.c_str());
        NetworkLogic::send_message(GameMessageFactory::construct_QUERY_MAP_MONSTERS_REQ(m_mapName));
        return;
    }
    refreshMonsterArea(m_mapName, *areas);
}

void GMiniMapSprite::visit() {
    // One kind of content per frame, so opening the window never stalls a frame.
    switch (m_buildStep) {
    case 0: buildTeleporters(); break;
    case 1: buildNpcs(); break;
    case 2: buildHeroMark(); break;
    default: break;
    }
    // Step 3 means built, so each builder runs once.
    if (m_buildStep < 3) ++m_buildStep;
    // The updates come before the base visit so that this frame already draws their result.
    updateHeroMark();
    updatePath();
    updateTeamMarks();
    CCSprite::visit();
}

void GMiniMapSprite::buildTeleporters() {
    if (!m_info) return;
    for (const TransferConfig& gate : m_info->getTransferList()) {
        MiniTransferEffect* effect = MiniTransferEffect::createWithName(gate.getName(), m_viewScale);
        if (!effect) continue;
        effect->setPosition(toPicture(CCPoint(float(gate.getX()), float(gate.getY()))));
        addChild(effect);
    }
}

void GMiniMapSprite::buildNpcs() {
    if (!m_info) return;
    const CCSize size = getContentSize();
    for (const NpcConfig& npc : m_info->getNpcList()) {
        const CCPoint at = toPicture(CCPoint(float(npc.getX()), float(npc.getY())));
        if (CCSprite* tag = mark(kNpcFrame)) {
            tag->setPosition(at);
            addChild(tag);
        }
        CCLabelTTF* name = label(npc.getName(), "Bold", ccc3(237, 237, 237));
        const CCSize nameSize = name->getContentSize();
        float wide = nameSize.width;
        float above = nameSize.height / 2;
        if (!npc.getTitle().empty()) {
            CCLabelTTF* title = label(npc.getTitle(), "Bold", ccc3(114, 255, 255));
            title->setAnchorPoint(CCPoint(0.5f, 0));
            // As a child of the name, the title moves with it; its bottom centre sits on the
            // middle of the name's top edge.
            title->setPosition(CCPoint(nameSize.width / 2, nameSize.height));
            name->addChild(title);
            wide = std::max(wide, title->getContentSize().width);
            above += title->getContentSize().height;
        }
        // Names stay inside the picture.
        const float e = wide / 2;
        // The name is placed by its centre, so it needs half the wider text on each side, half its
        // height below, and half its height plus the title above. With a 60 wide name and a 100
        // wide title, an NPC at x 30 gets its name at x 50. If the text is wider than the picture,
        // the outer max wins and the left edge is the one kept.
        CCPoint place(at.x, at.y + kNameRise);
        place.x = std::max(e, std::min(place.x, size.width - e));
        place.y = std::max(nameSize.height / 2, std::min(place.y, size.height - above));
        name->setPosition(place);
        // Names lower in the picture are drawn over higher ones. The result is at most 10000, so
        // marks at kMarkZOrder stay on top of names.
        addChild(name, int(10000 - place.y));
        m_npcLabels.push_back(name);
        if (NPC* onMap = npcOnMap(npc.getName())) {
            if (const char* frame = questMarkFor(onMap->getState())) {
                if (CCSprite* quest = mark(frame)) {
                    quest->setPosition(CCPoint(place.x, place.y + above + quest->getContentSize().height / 2));
                    addChild(quest, kMarkZOrder);
                }
            }
        }
    }
}

void GMiniMapSprite::buildHeroMark() {
    if (!showsCurrentMap() || m_heroMark) return;
    m_heroMark = mark(kHeroFrame);
    // A missing frame still leaves a node, invisible but positioned like the real mark.
    if (!m_heroMark) m_heroMark = CCNode::create();
    addChild(m_heroMark, kMarkZOrder);
}

// Does nothing on a picture of another map, where buildHeroMark made no mark.
void GMiniMapSprite::updateHeroMark() {
    Hero* hero = Hero::Instance();
    if (!m_heroMark || !hero) return;
    m_heroMark->setPosition(toPicture(hero->getPosition()));
    // Positive angles turn clockwise, so 1 is a quarter turn right, 0 a quarter turn left and 2
    // half a turn.
    switch (hero->getInfo()->getDirection()) {
    case 1: m_heroMark->setRotation(90); break;
    case 0: m_heroMark->setRotation(-90); break;
    case 2: m_heroMark->setRotation(180); break;
    default: m_heroMark->setRotation(0); break;
    }
}

void GMiniMapSprite::addDots(const CCPoint& p, const CCPoint& q) {
    for (const CCPoint& dot : visit_line_points(p, q)) {
        // The point is recorded even when the dot's frame is missing, so getPathDots does not
        // depend on the artwork.
        m_pathDots.push_back(dot);
        if (CCSprite* sprite = mark(kDotFrame)) {
            sprite->setPosition(dot);
            m_pathNode->addChild(sprite);
        }
    }
}

// Rebuilt from nothing on each frame, since the first stretch starts at the hero's current
// position.
void GMiniMapSprite::updatePath() {
    m_pathNode->removeAllChildrenWithCleanup(true);
    m_pathDots.clear();
    m_pathEnd = CCPointZero;
    Hero* hero = Hero::Instance();
    std::vector<CCPoint> points;
    if (showsCurrentMap() && hero) {
        MoveManager* move = hero->getMoveManager();
        // Waypoints take precedence; the single destination serves only when there are none. A
        // destination of exactly (0, 0) counts as unset.
        if (!move->getWayPoints().empty()) points = move->getWayPoints();
        else if (!isZero(move->getDestination())) points.push_back(move->getDestination());
        // A hero standing still on the shown map gets no end mark, even if a touched point is set.
        if (points.empty()) return;
        CCPoint from = toPicture(hero->getPosition());
        for (const CCPoint& p : points) {
            const CCPoint to = toPicture(p);
            addDots(from, to);
            from = to;
        }
        m_pathEnd = from;
    } else if (!isZero(m_touchedPos)) {
        // The touched point is used unscaled, so setTouchedPos must be given picture points.
        m_pathEnd = m_touchedPos;
    } else {
        return;
    }
    if (CCSprite* end = mark(kEndFrame)) {
        end->setAnchorPoint(CCPoint(0.5f, 0));
        end->setPosition(m_pathEnd);
        m_pathNode->addChild(end);
    }
}

// Moves each mark still wanted from m_teamMarks into a new map; whatever is left behind is
// removed. Without a team or a hero nothing is moved over, so all marks go.
void GMiniMapSprite::updateTeamMarks() {
    Team* team = Team::getTeam();
    Hero* hero = Hero::Instance();
    std::map<int32_t, CCNode*> kept;
    if (team && hero) {
        const float height = m_info ? float(m_info->getMapHeight()) : 0;
        RoleManager* roles = RoleManager::existing();
        for (int32_t id : team->getMemberIds()) {
            if (id == hero->getId()) continue;
            RoleBase* role = nullptr;
            if (roles && showsCurrentMap()) {
                auto found = roles->getPlayerList().find(id);
                if (found != roles->getPlayerList().end()) role = found->second;
            }
            PlayerBattleAgent* record = team->mapFindIter(id);
            CCPoint at;
            // A member present among the map's players is placed by that role's position.
            // Otherwise the team record is used, if its map title matches this picture's; a member
            // with neither gets no mark this frame.
            if (role) {
                at = toPicture(role->getPosition());
            } else if (record && record->getMapShowName() == m_mapShowName) {
                at = CCPoint(float(record->getX()), height - float(record->getY())) * m_viewScale;
            } else {
                continue;
            }
            CCNode* member = nullptr;
            auto old = m_teamMarks.find(id);
            if (old != m_teamMarks.end()) {
                member = old->second;
                // Taken out of the old map so that the clean-up at the end spares it.
                m_teamMarks.erase(old);
            } else {
                member = CCNode::create();
                if (CCSprite* frame = mark(kMonsterFrame)) {
                    frame->setAnchorPoint(CCPoint(0.5f, 0));
                    member->addChild(frame);
                }
                const std::string name = role ? role->getName() : record ? record->getName() : "";
                CCLabelTTF* label = CCLabelTTF::create(name.c_str(), "Bold", kLabelSize);
                label->setColor(ccc3(255, 255, 153));
                AddStroke(label);
                label->setAnchorPoint(CCPoint(0.5f, 0));
                label->setPosition(CCPoint(0, kNameRise));
                member->addChild(label);
                if (team->isCaptain(id)) {
                    if (CCSprite* flag = mark(kCaptainFrame)) {
                        // Stacked on top of the name, whose bottom edge is kNameRise above the
                        // member's point.
                        flag->setPosition(CCPoint(0, kNameRise + label->getContentSize().height));
                        member->addChild(flag);
                    }
                }
                addChild(member, kMarkZOrder);
            }
            member->setPosition(at);
            kept[id] = member;
        }
    }
    // Members who left the team or the map lose their marks.
    for (auto& [id, node] : m_teamMarks) node->removeFromParentAndCleanup(true);
    m_teamMarks = std::move(kept);
}

std::vector<CCPoint> GMiniMapSprite::visit_line_points(const CCPoint& p, const CCPoint& q) {
    std::vector<CCPoint> dots;
    const float length = p.getDistance(q);
    if (length <= 0) return dots;
    // Over a length of 20 the limit is 16, giving dots at 0 and 8 from q; lengths up to 4 give
    // none. The last dot stays more than 4 from p, clear of the hero or of the dot that ends the
    // stretch before.
    for (float walked = 0; walked < length - kDotStop; walked += kDotGap) {
        dots.push_back(q + (p - q) * (walked / length));
    }
    return dots;
}

// Replaces the whole set; an empty list just clears it.
void GMiniMapSprite::refreshMonster(const std::vector<CCPoint>& points) {
    for (CCNode* old : m_monsterMarks) old->removeFromParentAndCleanup(true);
    m_monsterMarks.clear();
    const float height = m_info ? float(m_info->getMapHeight()) : 0;
    for (const CCPoint& p : points) {
        CCNode* monster = mark(kMonsterFrame);
        if (!monster) monster = CCNode::create();
        // With map height 1000 and scale 0.25, a y of 200 becomes (1000 - 200) * 0.25 = 200 in the
        // picture.
        monster->setPosition(CCPoint(p.x, height - p.y) * m_viewScale);
        addChild(monster, kMarkZOrder);
        m_monsterMarks.push_back(monster);
    }
}

void GMiniMapSprite::refreshMonsterArea(const std::string& mapName, const MiniMapDataManager::MonsterAreas& areas) {
    // Areas for another map are ignored, and the labels already shown stay.
    if (mapName != m_mapName) return;
    for (CCNode* old : m_areaLabels) old->removeFromParentAndCleanup(true);
    m_areaLabels.clear();
    const float height = m_info ? float(m_info->getMapHeight()) : 0;
    const std::string levelText = Strings::Instance()->strForKey("level");
    for (const auto& area : areas) {
        if (!area) continue;
        // value2 and value3 are the area's x and y, with y counted downward; value1 is the level
        // shown below.
        const CCPoint at = CCPoint(float(area->value2), height - float(area->value3)) * m_viewScale;
        CCLabelTTF* name = label(area->name, "Arial", ccc3(255, 255, 255));
        name->setPosition(at);
        addChild(name, kMarkZOrder);
        CCLabelTTF* level = label(std::to_string(area->value1) + levelText, "Arial", ccc3(255, 255, 255));
        // One name height lower, so the level sits right under the name.
        level->setPosition(CCPoint(at.x, at.y - name->getContentSize().height));
        addChild(level, kMarkZOrder);
        m_areaLabels.push_back(name);
        m_areaLabels.push_back(level);
    }
}
