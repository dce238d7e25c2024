/*
 * Shows a map's NPCs as a two-level tree in a panel that slides sideways, and sends the hero to
 * the one tapped. createWithMapConfig builds the panel and fills the tree, keeping m_groups in
 * step with the tree's roots so that a touched pair of indices leads back to its NPC. The arrow
 * button toggles open and close, which share m_open and replace whatever slide or turn is still
 * running.
 */
#include "world/NpcListView.h"

#include "app/Global.h"
#include "app/Strings.h"
#include "core/CCActionInstant.h"
#include "core/CCActionInterval.h"
#include "core/CCArray.h"
#include "core/CCString.h"
#include "gfx/CCFileUtils.h"
#include "gfx/CCSprite.h"
#include "gfx/CCSpriteFrameCache.h"
#include "ext/CCBReader.h"
#include "ext/CCNodeLoaderLibrary.h"
#include "world/MiniMapDataManager.h"

USING_NS_CC;
using namespace cocos2d::extension;

namespace {

constexpr float kDefaultWidth = 240;
constexpr float kDefaultHeight = 380;

// A frame name the cache doesn't know leaves the sprite's present picture in place.
void setFrame(CCSprite* sprite, const char* frame) {
    if (!sprite) return;
    if (CCSpriteFrame* f = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame)) sprite->setDisplayFrame(f);
}

}  // namespace

// The layout file is looked for before it is read. Without it, or when reading it yields nothing,
// a bare panel of the default size is made, which gets no arrow from a layout.
NpcListView* NpcListView::createWithMapConfig(MapConfig* config) {
    if (!CCNodeLoaderLibrary::sharedCCNodeLoaderLibrary()->getCCNodeLoader(kClassName))
        registerLayoutClass<NpcListViewLoader>(kClassName);
    NpcListView* list = nullptr;
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    const std::string path = ccb::layoutPath(kClassName, kLayoutFolder) + CCBReader::kFileSuffix;
    if (files->isFileExist(files->fullPathForFilename(path.c_str()))) list = createFile(kClassName, kLayoutFolder);
    if (!list) {
        list = create();
        if (!list) return nullptr;
        list->setContentSize(CCSize(kDefaultWidth, kDefaultHeight));
    }
    list->initWithMapConfig(config);
    return list;
}

bool NpcListView::onAssignCCBMemberVariable(CCObject* target, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("_arrowBtn", CCSprite, m_arrowBtn)
    return false;
}

SEL_MenuHandler NpcListView::onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) {
    if (std::string(name) == "menuCallBack") return menu_selector(NpcListView::menuCallBack);
    return nullptr;
}

// Can run again for another map: the old groups and tree go first. The groups hold pointers to the
// config's NPC records, not copies, so the config must outlive this list or its next filling.
void NpcListView::initWithMapConfig(MapConfig* config) {
    m_groups.clear();
    m_mapName = config ? config->getMapName() : "";
    if (m_tree) {
        m_tree->removeFromParentAndCleanup(true);
        m_tree = nullptr;
    }
    const CCSize size = getContentSize();
    // The default 240 by 380 panel gets a tree 240 wide and 360 high, with cells 220 wide.
    m_tree = CBTreeView::create(ccc4(0, 0, 0, 0), size.width, size.height - 20, true);
    m_tree->setCellSize(CCSize(size.width - 20, kCellHeight));
    m_tree->setRootBackground("panel_box_03.png");
    m_tree->setSubBackground("cm_tab_btn_normal.png");
    m_tree->setSubFocusedBackground("cm_tab_btn_selected.png");
    m_tree->setRootFont("font/font_label_bluestroke.fnt", ccc3(255, 225, 132));
    m_tree->setSubFont("font/font_label_bluestroke.fnt", ccc3(255, 255, 101));
    m_tree->setExpandButtonImage("panel_box_03_button2.png", "panel_box_03_button.png");
    m_tree->setDelegate(this);
    m_tree->setPosition(CCPoint(kInset, kInset));
    addChild(m_tree, 0, kTreeTag);
    if (!config) {
        m_tree->reloadData();
        return;
    }
    CCArray* titles = Strings::Instance()->strArrayForKey("npcTypes");
    // This order must match the "npcTypes" strings, since a kind's number also picks its title.
    const std::vector<const NpcConfig*>* lists[] = {&config->getFunctionNpcList(), &config->getCopyNpcList(),
                                                    &config->getCommonNpcList()};
    for (size_t kind = 0; kind < 3; ++kind) {
        // An empty kind gets no root, so root numbers can differ from kinds: with no function
        // NPCs, the copy NPCs become root 0 but still take title 1.
        if (lists[kind]->empty()) continue;
        std::string title;
        if (titles && kind < titles->count()) {
            if (auto* text = dynamic_cast<CCString*>(titles->objectAtIndex(unsigned(kind)))) title = text->getCString();
        }
        // Taken before the push, so it is the index of the group about to be added and of the root
        // that goes with it.
        const int root = int(m_groups.size());
        m_groups.push_back(*lists[kind]);
        m_tree->addRootData(title.c_str());
        for (const NpcConfig* npc : *lists[kind]) m_tree->addSubData(root, npc->getName().c_str());
    }
    m_tree->reloadData();
}

// Null for a pair outside the groups, which touchedNode then ignores.
const NpcConfig* NpcListView::npcAt(int root, int index) const {
    if (root < 0 || root >= int(m_groups.size())) return nullptr;
    const auto& group = m_groups[size_t(root)];
    return index >= 0 && index < int(group.size()) ? group[size_t(index)] : nullptr;
}

void NpcListView::touchedNode(int rootIndex, int subIndex) {
    const NpcConfig* npc = npcAt(rootIndex, subIndex);
    if (!npc) return;
    MiniMapDataManager::Instance()->moveToNpc(m_mapName, npc->getName(), CCPoint(0, 0));
    if (m_open) close();
}

void NpcListView::menuCallBack(CCObject*) {
    if (m_open) close();
    else open();
}

void NpcListView::open() {
    if (!isRunning()) return;
    stopAllActions();
    // Set as the slide starts, not when it ends, so a tap midway turns the panel back from where
    // it is.
    m_open = true;
    if (m_arrowBtn) {
        m_arrowBtn->stopAllActions();
        m_arrowBtn->setOpacity(255);
        setFrame(m_arrowBtn, kOpenArrowFrame);
        // The open frame starts half a turn round and swings to upright; close turns it back to
        // 180 before the frame changes.
        m_arrowBtn->setRotation(180);
        m_arrowBtn->runAction(CCRotateTo::create(kTurnSeconds, 0));
    }
    // Open rests at x equal to the panel's width, 240 by default, and closed at 0; y stays as it
    // was.
    runAction(CCSequence::create(CCMoveTo::create(kSlideSeconds, CCPoint(getContentSize().width, getPositionY())),
                                 CCCallFunc::create(this, callfunc_selector(NpcListView::shine)), nullptr));
}

void NpcListView::close() {
    stopAllActions();
    m_open = false;
    if (m_arrowBtn) {
        m_arrowBtn->stopAllActions();
        m_arrowBtn->runAction(CCSequence::create(CCRotateTo::create(kTurnSeconds, 180),
                                                 CCCallFunc::create(this, callfunc_selector(NpcListView::arrowTurned)),
                                                 nullptr));
    }
    runAction(CCSequence::create(CCMoveTo::create(kSlideSeconds, CCPoint(0, getPositionY())),
                                 CCCallFunc::create(this, callfunc_selector(NpcListView::shine)), nullptr));
}

// Runs after the closing turn. Frame and rotation change together, so the closed frame stands
// upright and the next open can start from 180 again. It is queued only when there is an arrow.
void NpcListView::arrowTurned() {
    setFrame(m_arrowBtn, kClosedArrowFrame);
    m_arrowBtn->setRotation(0);
}

void NpcListView::shine() {
    if (m_arrowBtn) Global::Instance()->makeSpriteShine(m_arrowBtn);
}

void NpcListView::onEnter() {
    CCNode::onEnter();
    shine();
}
