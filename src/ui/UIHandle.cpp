/*
 * Acts as the root node that holds the open windows, shades what lies behind them and hands
 * touches to them. Each window is added with a kind, which decides whether closeViews spares it
 * and whether it takes a half-panel slot. Removal goes through removeChild, which keeps the kind
 * lists, the slots and the shading in step with the real children. A touch is offered front to
 * back when it begins, the nodes that accept it are listed under its id, and later moves and the
 * end are played to that list. Callbacks may close windows at any point, so walks that call out
 * use retained copies and check that a node is still attached or running.
 */
#include "ui/UIHandle.h"

#include <algorithm>
#include <vector>

#include "app/Global.h"
#include "app/GlobalUI.h"
#include "app/media_manager.h"
#include "core/CCDirector.h"
#include "core/CCLayer.h"
#include "core/CCNotificationCenter.h"
#include "core/CCTouch.h"
#include "core/CCTouchDispatcher.h"
#include "ext/CCScrollView.h"
#include "ui/ShaderLayer.h"
#include "ui/UIHelper.h"
#include "ui/widgets/UDCutNode.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
// Posted when a touch finishes and also when no window took it, so listeners hear of unclaimed
// touches too.
constexpr const char* kTouchEnd = "touchEnd";
// The half-panel row sits this far below the top of the design window, and never above y 360.
constexpr float kHalfRowFromTop = 254;
constexpr float kHalfRowMaxY = 360;
constexpr float kHalfGap = 10;

// Retained copy of an array's nodes, for walks whose callbacks may change the array.
std::vector<CCNode*> snapshot(CCArray* array) {
    std::vector<CCNode*> nodes;
    if (!array) return nodes;
    for (CCObject* o : array->data()) {
        o->retain();
        nodes.push_back(static_cast<CCNode*>(o));
    }
    return nodes;
}

// Has to follow every snapshot, or its nodes leak. It may destroy a node that was removed during
// the walk, so the nodes must not be used afterwards.
void releaseAll(std::vector<CCNode*>& nodes) {
    for (CCNode* n : nodes) n->release();
    nodes.clear();
}

bool contains(CCArray* array, CCObject* o) { return array && o && array->containsObject(o); }
}  // namespace

// Answering false lets the touch go on to further nodes. By default only a scroll view does so; a
// null node counts as swallowing.
bool UIHandleDelegate::willSwallowTouchForTarget(CCNode* node) {
    return !node || !dynamic_cast<CCScrollView*>(node);
}

UIHandle::UIHandle()
    : m_keepViews(new CCArray()), m_residentViews(new CCArray()), m_secondaryViews(new CCArray()) {
    CCSize win = CCDirector::sharedDirector()->getWinSize();
    // A window 640 high gives 640 - 254 = 386, held at 360; one 480 high gives 226.
    float y = std::min(win.height - kHalfRowFromTop, kHalfRowMaxY);
    // The left panel hangs by its right edge and the right one by its left edge, so the two
    // offsets of 10 leave a gap of 20 between them.
    m_halfLeftPos = CCPoint(win.width / 2 - kHalfGap, y);
    m_halfCenterPos = CCPoint(win.width / 2, y);
    m_halfRightPos = CCPoint(win.width / 2 + kHalfGap, y);
}

UIHandle::~UIHandle() {
    // The lists were made with new in targetsFor and the map owns that one reference, as the
    // members below own theirs.
    for (auto& entry : m_touchTargets) entry.second->release();
    m_touchTargets.clear();
    m_keepViews->release();
    m_residentViews->release();
    m_secondaryViews->release();
}

void UIHandle::setVisible(bool visible) {
    CCLog("uihandle visible %d", visible ? 1 : 0);
    CCNode::setVisible(visible);
}

// ---- adding

void UIHandle::addChild(CCNode* node) {
    if (node) addChild(node, node->getTag());
}

// The second argument is the tag here, whereas CCNode's two-argument addChild takes the z order.
void UIHandle::addChild(CCNode* node, int tag) {
    if (node) addChild(node, tag, kChildNormal, node->getZOrder());
}

// This form takes z order before tag and the four-argument form takes the tag first. All are plain
// ints, so a mix-up still compiles.
void UIHandle::addChild(CCNode* node, int zOrder, int tag) { addChild(node, tag, kChildNormal, zOrder); }

void UIHandle::addChild(CCNode* node, int tag, int kind, int zOrder) {
    if (!node) {
        CCLog("UIHandle add child faild! child is NULL!");
        return;
    }
    // Done before the node is added, so that an exclusive window does not close itself.
    if (kind == kChildExclusive) closeViews();
    CCNode::addChild(node, zOrder, tag);
    switch (kind) {
        case kChildKeep:
            m_keepViews->addObject(node);
            break;
        case kChildResident:
            m_residentViews->addObject(node);
            break;
        case kChildSecondary:
            m_secondaryViews->addObject(node);
            break;
        case kChildHalfPanel:
            // The node is already a child at this point; addHalfPanel only chooses its slot and
            // may move or remove another panel.
            addHalfPanel(node);
            break;
        default:
            break;
    }
}

void UIHandle::addChildAtCenter(CCNode* node, int tag, int kind, int zOrder) {
    if (!node) {
        CCLog("UIHandle add childAtcenter faild! chilld is NULL!");
        return;
    }
    // Layers ignore their anchor point by default in cocos2d, which would put their corner in the
    // middle of the screen.
    node->ignoreAnchorPointForPosition(false);
    node->setAnchorPoint(CCPoint(0.5f, 0.5f));
    CCSize win = CCDirector::sharedDirector()->getWinSize();
    node->setPosition(CCPoint(win.width / 2, win.height / 2));
    addChild(node, tag, kind, zOrder);
}

void UIHandle::addChildWithShader(CCNode* node) {
    if (node) addChildWithShader(node, node->getTag(), 0, true, kChildNormal, true);
}

void UIHandle::addChildWithShader(CCNode* node, int tag, int zOrder, bool animate, int kind, bool hideMain) {
    if (!node) {
        CCLog("UIHandle add child with shader faild! child is NULL!");
        return;
    }
    // Kept views are hidden, not closed; restoreAfterShading shows them again when the last shaded
    // window goes.
    for (CCObject* o : m_keepViews->data()) static_cast<CCNode*>(o)->setVisible(false);
    if (companions.showChatInput) companions.showChatInput(false);

    ShaderLayer* layer = ShaderLayer::create();
    if (!layer) return;
    // Stored before it is added: the exclusive add closes the previous layer, and that removal
    // must not take this one for the last closable child.
    m_shaderLayer = layer;
    addChild(layer, kShaderTag, kChildExclusive, kShaderZOrder);
    if (kind == kChildExclusive) {
        // An exclusive window closes everything else, but not the shading it was opened with.
        closeViews(layer, false);
        // Left exclusive, the addChild below would close all views once more and take the new
        // shading with them.
        kind = kChildNormal;
    }
    addChild(node, tag, kind, zOrder);
    if (animate) ShowWithBackOutAct(node);
    // Has to come after the adds, because closeViews inside them shows the main page and the menu
    // bar again.
    if (hideMain) showMain(false);
}

// ---- removing

void UIHandle::removeChild(CCNode* node) { removeChild(node, true); }

void UIHandle::removeChild(CCNode* node, bool cleanup) {
    if (!node) return;
    // When the shading itself is removed there is nothing left to restore, so the check at the end
    // must not find it.
    if (node == m_shaderLayer) m_shaderLayer = nullptr;
    // The slots are plain pointers and the node may be destroyed by the base call, so all
    // bookkeeping by pointer is done first.
    setSlotsFree(node);
    m_secondaryViews->removeObject(node);
    m_keepViews->removeObject(node);
    m_residentViews->removeObject(node);

    CCNode::removeChild(node, cleanup);

    // Counts the children that closeViews could close. With four children, one kept and two
    // resident, 4 - 1 - 2 = 1, and that one is the shading alone. The casts keep the subtraction
    // signed.
    int closable = static_cast<int>(getChildrenCount()) - static_cast<int>(m_keepViews->count()) -
                   static_cast<int>(m_residentViews->count());
    // While a new shaded window replaces an old one, m_shaderLayer is already the new layer but
    // not yet running, so the main page is not restored in between.
    if (closable == 1 && m_shaderLayer && m_shaderLayer->isRunning()) restoreAfterShading();
}

void UIHandle::restoreAfterShading() {
    CCNode* layer = m_shaderLayer;
    // The pointer is cleared and the base class's removeChild is called, so the removal does not
    // come back through the check that led here.
    m_shaderLayer = nullptr;
    CCNode::removeChild(layer, true);
    showMain(true);
    for (CCObject* o : m_keepViews->data()) static_cast<CCNode*>(o)->setVisible(true);
    if (companions.showChatInput) companions.showChatInput(true);
}

void UIHandle::removeChildByTag(int tag) { removeChildByTag(tag, true); }

void UIHandle::removeChildByTag(int tag, bool cleanup) {
    // Untagged nodes carry this tag, so a search for it would remove whichever of them came first.
    if (tag == kCCNodeTagInvalid) return;
    if (CCNode* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void UIHandle::removeAllChildren() {
    // Unlike closeViews this also takes the kept and resident views, and it does not bring back
    // the main page.
    clear();
    CCNode::removeAllChildren();
}

// Empties the bookkeeping only; the child nodes stay attached until the caller removes them.
void UIHandle::clear() {
    m_keepViews->removeAllObjects();
    m_residentViews->removeAllObjects();
    m_secondaryViews->removeAllObjects();
    for (auto& entry : m_touchTargets) entry.second->release();
    m_touchTargets.clear();
    m_halfLeft = m_halfCenter = m_halfRight = nullptr;
    m_shaderLayer = nullptr;
}

void UIHandle::setSlotsFree(CCNode* node) {
    if (m_halfLeft == node) m_halfLeft = nullptr;
    if (m_halfCenter == node) m_halfCenter = nullptr;
    if (m_halfRight == node) m_halfRight = nullptr;
}

// The HUD is only shown or hidden when it exists: closing a window on an entry screen must not
// build the whole HUD as a side effect.
void UIHandle::showMain(bool visible) {
    if (companions.showMainPage) companions.showMainPage(visible);
    if (companions.showMenuBar) companions.showMenuBar(visible);
}

// ---- closing

void UIHandle::closeViews() { closeViews(nullptr, false); }

void UIHandle::closeViewsWithSoundEffect() {
    media_manager::Instance()->playGameMusicByType(kMusicOpenUi, -1, false);
    closeViews();
}

void UIHandle::closeViews(bool onlySecondary) { closeViews(nullptr, onlySecondary); }

void UIHandle::closeViews(CCNode* keep, bool onlySecondary) {
    // The main page returns only while this root is visible, but the menu bar is shown in either
    // case.
    if (isVisible() && companions.showMainPage) companions.showMainPage(true);
    if (companions.showMenuBar) companions.showMenuBar(true);

    std::vector<CCNode*> children = snapshot(getChildren());
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        CCNode* child = *it;
        // Closing one view may have removed another from the copy, for instance the shading once
        // it was the last closable child.
        if (child->getParent() != this) continue;
        if (onlySecondary && !contains(m_secondaryViews, child)) continue;
        if (child == keep || contains(m_keepViews, child) || contains(m_residentViews, child)) continue;
        // In cocos2d this calls the parent's removeChild, so the lists, slots and shading are
        // updated for each closed view.
        child->removeFromParent();
    }
    releaseAll(children);
}

// ---- half panels

void UIHandle::placeHalf(CCNode* node, int side) {
    // Sides are 0 for the centre, 1 for left and 2 for right. The slot is filled after placing,
    // and a slot the panel leaves must be emptied by the caller.
    putHalfPanelOn(node, side);
    if (side == 0) m_halfCenter = node;
    if (side == 1) m_halfLeft = node;
    if (side == 2) m_halfRight = node;
}

void UIHandle::putHalfPanelOn(CCNode* node, int side) {
    if (!node) return;
    switch (side) {
        case 0:
            // A single centred panel closes the secondary views; panels placed at the sides leave
            // them open.
            closeViews(true);
            node->setAnchorPoint(CCPoint(0.5f, 0.5f));
            node->setPosition(m_halfCenterPos);
            break;
        case 1:
            node->setAnchorPoint(CCPoint(1, 0.5f));
            node->setPosition(m_halfLeftPos);
            break;
        case 2:
            node->setAnchorPoint(CCPoint(0, 0.5f));
            node->setPosition(m_halfRightPos);
            break;
        default:
            break;
    }
}

void UIHandle::addHalfPanel(CCNode* node) {
    if (!node) return;
    node->ignoreAnchorPointForPosition(false);
    // The first panel goes to the centre. A second one moves it to the left and takes the right
    // itself. If one side has been closed since, the next panel fills that side.
    if (!m_halfLeft && !m_halfCenter && !m_halfRight) {
        placeHalf(node, 0);
    } else if (m_halfCenter && !m_halfLeft && !m_halfRight) {
        CCNode* center = m_halfCenter;
        m_halfCenter = nullptr;
        placeHalf(center, 1);
        placeHalf(node, 2);
    } else if (!m_halfLeft && m_halfRight) {
        placeHalf(node, 1);
        // The flag names the side to give up next. The left was just filled, so the older panel on
        // the right goes first.
        m_replaceRightNext = true;
    } else if (m_halfLeft && !m_halfRight) {
        placeHalf(node, 2);
        m_replaceRightNext = false;
    } else {
        // Both sides are taken here, so one is replaced and the flag flips. Repeated opening
        // therefore alternates the sides and the newest panel stays.
        int side = m_replaceRightNext ? 2 : 1;
        CCNode* old = m_replaceRightNext ? m_halfRight : m_halfLeft;
        if (old && old != node) old->removeFromParent();
        placeHalf(node, side);
        m_replaceRightNext = !m_replaceRightNext;
    }
}

// ---- touches

void UIHandle::onEnter() {
    CCNode::onEnter();
    // The last argument makes the dispatcher swallow a touch that ccTouchBegan claims, so
    // delegates behind this one do not get it.
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

void UIHandle::onExit() {
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    CCNode::onExit();
}

// The map keeps the only lasting reference to a list, so a caller that runs callbacks must retain
// it. A null touch shares id 0.
CCArray* UIHandle::targetsFor(CCTouch* touch, bool create) {
    int id = touch ? touch->getID() : 0;
    auto it = m_touchTargets.find(id);
    if (it != m_touchTargets.end()) return it->second;
    if (!create) return nullptr;
    CCArray* targets = new CCArray();
    m_touchTargets[id] = targets;
    return targets;
}

CCArray* UIHandle::getTouchTargets(CCTouch* touch) { return targetsFor(touch, false); }

void UIHandle::dropTargets(CCTouch* touch) {
    auto it = m_touchTargets.find(touch ? touch->getID() : 0);
    if (it == m_touchTargets.end()) return;
    CCArray* targets = it->second;
    m_touchTargets.erase(it);
    targets->release();
}

// While a guide runs, moves would drag windows away from the control the finger points at.
bool UIHandle::isGuideRunning() {
    Global* global = Global::existing();
    // Without an existing Global no guide can be running, and asking does not go further.
    return global && global->isGuideing();
}

CCNode* UIHandle::topLevelWindowOf(CCNode* node) {
    // Climbs to the direct child of this root. The result is null when the chain ends elsewhere,
    // as for a window removed by a touch callback.
    CCNode* window = node;
    while (window && window->getParent() != this) window = window->getParent();
    return window;
}

void UIHandle::closeChatInput() {
    if (companions.closeChatInput) companions.closeChatInput();
}

bool UIHandle::ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent) {
    // Touch ids are reused, so a list left from an earlier touch would send this one to the wrong
    // nodes.
    dropTargets(pTouch);
    // Hidden (a story dialogue is up): the windows under it must not take touches either.
    if (!isVisible()) {
        CCNotificationCenter::sharedNotificationCenter()->postNotification(kTouchEnd);
        return false;
    }
    CCArray* targets = targetsFor(pTouch, true);
    targets->retain();  // a callback may close every window and clear the lists
    std::vector<CCNode*> children = snapshot(getChildren());
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if ((*it)->getParent() != this) continue;
        if (checkTouchForChildren(*it, pTouch, pEvent)) {
            CCLog("UIHandle touch accepted by window %p", static_cast<void*>(*it));
            break;
        }
    }
    releaseAll(children);

    std::vector<CCNode*> taken = snapshot(targets);
    // Setting the same z order again puts a window in front of its equals. Walking backwards
    // raises the first node that took the touch last, so its window ends on top.
    for (auto it = taken.rbegin(); it != taken.rend(); ++it) {
        CCNode* window = topLevelWindowOf(*it);
        if (window) reorderChild(window, window->getZOrder());
    }
    releaseAll(taken);

    // The list decides, not the result of the walk: a node may take the touch and still let it
    // pass on, which ends the walk with false.
    bool claimed = targets->count() > 0;
    targets->release();
    if (!claimed) {
        dropTargets(pTouch);
        CCNotificationCenter::sharedNotificationCenter()->postNotification(kTouchEnd);
    }
    return claimed;
}

bool UIHandle::handleUDCutNode(CCNode* node, CCTouch* touch) {
    UDCutNode* cut = dynamic_cast<UDCutNode*>(node);
    if (!cut) return true;
    // The visible rectangle is in the parent's space, so the touch is compared there.
    CCPoint p = touch->getLocation();
    if (CCNode* parent = node->getParent()) p = parent->convertToNodeSpace(p);
    return cut->getVisibleRect().containsPoint(p);
}

bool UIHandle::handleLayer(CCNode* node) {
    CCLayer* layer = dynamic_cast<CCLayer*>(node);
    // Applies to the layer itself only; its children have been offered the touch before this is
    // asked.
    return !layer || layer->isTouchEnabled();
}

bool UIHandle::handleScrollView(CCNode* node, CCTouch* touch) {
    CCScrollView* view = dynamic_cast<CCScrollView*>(node);
    if (!view) return true;
    // The touch has to hit both the visible view and its content container.
    return touchInSelf(view, touch) && touchInSelf(view->getContainer(), touch);
}

bool UIHandle::askAncestors(CCNode* node) {
    CCNode* window = topLevelWindowOf(node);
    // A node with children needs the consent of each ancestor up to its window, and one refusal
    // lets the touch go on. A childless node asks the window alone.
    if (node->getChildrenCount() > 0) {
        for (CCNode* a = node->getParent(); a && a != this; a = a->getParent()) {
            if (auto* d = dynamic_cast<UIHandleDelegate*>(a)) {
                if (!d->willSwallowTouchForTarget(node)) return false;
            }
            if (a == window) break;
        }
        return true;
    }
    if (auto* d = dynamic_cast<UIHandleDelegate*>(window)) return d->willSwallowTouchForTarget(node);
    return true;
}

// True ends the search, while false lets siblings, parents and windows further back be asked, even
// if this node took the touch.
bool UIHandle::checkTouchForChildren(CCNode* node, CCTouch* touch, CCEvent* event) {
    if (!node || !node->isVisible()) return false;
    // Checked before the children, so content that is scrolled or cut out of sight gets no
    // touches.
    if (!handleScrollView(node, touch) || !handleUDCutNode(node, touch)) return false;

    if (node->getChildrenCount() > 0) {
        std::vector<CCNode*> children = snapshot(node->getChildren());
        bool taken = false;
        // Children come before their parent and the front ones first, so the innermost control has
        // the first chance.
        for (auto it = children.rbegin(); it != children.rend() && !taken; ++it) {
            if ((*it)->getParent() == node) taken = checkTouchForChildren(*it, touch, event);
        }
        releaseAll(children);
        if (taken) return true;
    }

    CCTouchDelegate* delegate = dynamic_cast<CCTouchDelegate*>(node);
    if (!delegate || !handleLayer(node)) return false;
    if (!delegate->ccTouchBegan(touch, event)) return false;

    CCArray* targets = targetsFor(touch, true);
    // Recorded before anyone is asked about swallowing, so a node that lets the touch pass still
    // receives its moves and its end.
    targets->addObject(node);
    if (auto* d = dynamic_cast<UIHandleDelegate*>(node)) {
        if (!d->willSwallowTouchForTarget(node)) return false;
    }
    return askAncestors(node);
}

void UIHandle::ccTouchMoved(CCTouch* pTouch, CCEvent* pEvent) {
    if (isGuideRunning()) return;
    CCArray* targets = targetsFor(pTouch, false);
    if (!targets) return;
    targets->retain();
    std::vector<CCNode*> nodes = snapshot(targets);
    for (CCNode* node : nodes) {
        // A node that has left the screen since the touch began is dropped; the loop runs over a
        // copy, so the list can shrink.
        if (!node->isRunning()) {
            targets->removeObject(node);
            continue;
        }
        CCTouchDelegate* delegate = dynamic_cast<CCTouchDelegate*>(node);
        if (!delegate) continue;
        delegate->ccTouchMoved(pTouch, pEvent);
        if (auto* d = dynamic_cast<UIHandleDelegate*>(node)) {
            // Nodes are visited in the order they accepted, and the first that swallows keeps the
            // move from the rest. Nodes without this interface never stop it.
            if (d->willSwallowTouchForTarget(node)) break;
        }
    }
    releaseAll(nodes);
    targets->release();
}

void UIHandle::ccTouchEnded(CCTouch* pTouch, CCEvent* pEvent) {
    finishTouch(pTouch, pEvent, false);
}

void UIHandle::ccTouchCancelled(CCTouch* pTouch, CCEvent* pEvent) {
    finishTouch(pTouch, pEvent, true);
}

void UIHandle::finishTouch(CCTouch* pTouch, CCEvent* pEvent, bool cancelled) {
    CCArray* targets = targetsFor(pTouch, false);
    if (targets) {
        targets->retain();
        // The entry goes before the callbacks run, so nothing they do can meet a list that is
        // already finished. The copy keeps the nodes alive.
        dropTargets(pTouch);
        std::vector<CCNode*> nodes = snapshot(targets);
        targets->release();
        for (CCNode* node : nodes) {
            // Unlike a move, the end reaches every listed node that is still running, whether or
            // not an earlier one swallows.
            if (!node->isRunning()) continue;
            CCTouchDelegate* delegate = dynamic_cast<CCTouchDelegate*>(node);
            if (!delegate) continue;
            if (cancelled) {
                delegate->ccTouchCancelled(pTouch, pEvent);
            } else {
                delegate->ccTouchEnded(pTouch, pEvent);
            }
        }
        releaseAll(nodes);
    }
    CCNotificationCenter::sharedNotificationCenter()->postNotification(kTouchEnd);
}
