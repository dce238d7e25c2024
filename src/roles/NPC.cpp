/*
 * Builds a map NPC from its record and keeps its figure and quest flag in step with that record.
 * doAnimation resolves the figure's id, then either places the cached figure at once or waits for
 * its images, in which case imagesLoadFinished places it later. The title plate is filled from the
 * same record when it is created, and later state changes reach it through setState.
 */
#include "roles/NPC.h"

#include "core/CCInteger.h"
#include "resources/CBAnimationManager.h"
#include "resources/ResManager.h"
#include "roles/HeadTitle.h"

USING_NS_CC;

namespace {
bool showsQuestFlag(int state) { return state >= 1 && state <= 5; }
}  // namespace

NPC* NPC::create(std::unique_ptr<ClientNPC> record) {
    if (!record) return nullptr;
    auto* npc = new NPC();
    if (!npc->init()) {
        delete npc;
        return nullptr;
    }
    npc->setRoleType(kRoleTypeNPC);
    // The position is read before the record is moved away; after setInfo this pointer is null.
    npc->setPosition(CCPoint(float(record->x), float(record->y)));
    npc->setInfo(std::move(record));
    npc->autorelease();
    return npc;
}

void NPC::setInfo(std::unique_ptr<ClientNPC> record) { m_info = std::move(record); }

void NPC::setState(int state) {
    // An unchanged state returns here without touching the plate, which is why doAnimation has to
    // alter the stored state to force a redraw.
    if (!m_info || state == m_info->questState) return;
    m_info->questState = static_cast<int8_t>(state);
    if (m_info->hideQuestMark == 0) getTitleLabel()->setTaskFlag(state);
}

int NPC::getAnimationId() {
    CBMapping* mapping = CBAnimationManager::sharedCBAnimationMgr()->getMapping(kMapping);
    return mapping ? mapping->getAnimationId(this) : -1;
}

void NPC::doAnimation() {
    if (!m_info) return;
    RoleBase::doAnimation();
    if (m_currentAnimationId == -1 && cachedAnimationCount() == 0) {
        // Back in view: the plate may have been rebuilt, so the quest flag is shown again.
        const int state = m_info->questState;
        // As an int8_t 254 becomes -2, so a state of 3 no longer equals the stored one and
        // setState(3) gets past its equality check.
        m_info->questState = static_cast<int8_t>(kRefreshState);
        setState(state);
    }
    const int id = getAnimationId();
    m_currentAnimationId = id;
    if (id < 0) return;
    CBAnimation* figure = cachedAnimation(id);
    if (!figure) {
        figure = ResManager::shared()->getNormalAnimation(id);
        if (!figure) return;
        cacheAnimation(id, figure);
    }
    ResManager* res = ResManager::shared();
    if (res->isFilesAllLoadedForAnimation(figure)) {
        placeFigure(figure);
        return;
    }
    waitForImages(id);
    res->loadFilesForNormalAnimation(figure);
}

void NPC::placeFigure(CBAnimation* figure) {
    clearFigure();
    figure->setDelegate(this);
    figure->runAnimaiton(m_profile);
    getTitleLabel()->setHeight();
}

void NPC::imagesLoadFinished(CCObject* key) {
    auto* value = dynamic_cast<CCInteger*>(key);
    if (m_pendingKey == -1) {
        stopWaitingForImages();
        return;
    }
    if (!value || value->getValue() != m_pendingKey) return;
    // Copied before the wait ends, so the lookup below does not depend on what that call does to
    // m_pendingKey.
    const int id = m_pendingKey;
    stopWaitingForImages();
    if (CBAnimation* figure = cachedAnimation(id)) placeFigure(figure);
}

void NPC::titleLabelCreated(HeadTitle* plate) {
    if (!m_info) return;
    plate->enabeTouch();
    plate->setName(m_info->headName);
    if (!m_info->titleImageName.empty()) plate->setNPCTitle("npc_title_" + m_info->titleImageName + ".png");
    if (m_info->hideQuestMark == 0 && showsQuestFlag(m_info->questState)) plate->setTaskFlag(m_info->questState);
}

bool NPC::ccTouchBegan(CCTouch* touch, CCEvent* event) {
    if (getState() == kUntouchableState) return false;
    return RoleBase::ccTouchBegan(touch, event);
}

void NPC::ccTouchEnded(CCTouch*, CCEvent*) { CCLOG("touch on npc, state: %d", getState()); }

void NPC::onEnter() {
    if (m_info && (m_info->x < 0 || m_info->y < 0))
        CCLOG("[WARNING] npc position error:(%s) %g,%g", m_info->name.c_str(), double(m_info->x), double(m_info->y));
    RoleBase::onEnter();
}
