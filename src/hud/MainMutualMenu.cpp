/*
 * Runs a two-tab bar, task and team, and the box that shows the chosen list. The box comes from
 * the maker, which must be set before init runs; the bar retains it, and attachBox puts it into
 * the page. Choosing a tab goes through buttonCliked, which swaps the button frames and tells the
 * box which list to open. open and close slide bar and box together, while setHided moves them
 * without changing the open flag.
 */
#include "hud/MainMutualMenu.h"

#include <cmath>

#include "core/CCActionEase.h"
#include "core/CCActionInterval.h"
#include "core/CCDirector.h"
#include "gfx/CCSpriteFrameCache.h"
#include "hud/HudWindows.h"
#include "ui/widgets/ButtonSounds.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;

namespace {
void showFrame(UDButton* button, const char* name) {
    if (!button) return;
    if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name)) {
        button->setDisplayFrame(frame);
        button->setNormalImage(frame);
    }
}

// TeamTaskBox is not a node type, so this casts across to the interface. A null node, or a box
// that does not implement it, gives null, and callers then skip the box.
TeamTaskBox* boxOf(CCNode* node) { return dynamic_cast<TeamTaskBox*>(node); }
}  // namespace

MainMutualMenu::BoxMaker& MainMutualMenu::boxMaker() {
    // Created on first use, so a maker can be set during static initialisation, whatever order the
    // source files run in.
    static BoxMaker maker;
    return maker;
}

MainMutualMenu::~MainMutualMenu() { CC_SAFE_RELEASE(m_box); }

bool MainMutualMenu::init() {
    if (!CCNode::init()) return false;
    m_taskBtn = UDButton::createWithSpriteFrameName(kTaskSelectedFrame);
    m_teamBtn = UDButton::createWithSpriteFrameName(kTeamFrame);
    if (m_taskBtn) {
        m_taskBtn->setPosition(CCPoint(175, 0));
        m_taskBtn->registerMenuHandler(this, menu_selector(MainMutualMenu::buttonCliked));
        m_taskBtn->extendTouchRect(-10, 0, 30, 0);
        addChild(m_taskBtn);
    }
    if (m_teamBtn) {
        m_teamBtn->setPosition(CCPoint(95, 0));
        m_teamBtn->registerMenuHandler(this, menu_selector(MainMutualMenu::buttonCliked));
        m_teamBtn->extendTouchRect(-10, 0, 10, 0);
        addChild(m_teamBtn);
    }
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    setPosition(CCPoint(0, win.height - kBarDrop));
    if (boxMaker()) {
        m_box = boxMaker()();
        CC_SAFE_RETAIN(m_box);
        // Uses the bar's height, so it must follow the setPosition above: on a screen 640 high the
        // bar is at 640 - 210 = 430 and the box at 430 - 35 = 395.
        if (m_box) m_box->setPosition(CCPoint(0, getPositionY() - kBoxDrop));
    }
    return true;
}

void MainMutualMenu::attachBox(CCNode* page) {
    // A box that already has a parent is left alone, so repeated calls do no harm.
    if (m_box && page && !m_box->getParent()) page->addChild(m_box);
}

void MainMutualMenu::onEnter() {
    CCNode::onEnter();
    setPositionX(0);
    if (m_box) m_box->setPositionX(0);
    // Without this reset, buttonCliked would take the task tab for the current one on a second
    // entry and return before the box opened its list.
    m_current = nullptr;
    buttonCliked(m_taskBtn);
}

void MainMutualMenu::buttonCliked(CCObject* sender) {
    // Covers a button that could not be created as well as a second tap on the current tab.
    if (!sender || sender == m_current) return;
    if (sender == m_taskBtn) {
        ButtonSounds::playEffect(hud::kClickSound);
        m_current = m_taskBtn;
        showFrame(m_taskBtn, kTaskSelectedFrame);
        showFrame(m_teamBtn, kTeamFrame);
        if (TeamTaskBox* box = boxOf(m_box)) box->openTaskList();
    } else if (sender == m_teamBtn) {
        ButtonSounds::playEffect(hud::kClickSound);
        m_current = m_teamBtn;
        showFrame(m_taskBtn, kTaskFrame);
        showFrame(m_teamBtn, kTeamSelectedFrame);
        if (TeamTaskBox* box = boxOf(m_box)) box->openTeamList();
    }
}

void MainMutualMenu::switchToPage(int page) {
    if (page == kTaskPage) buttonCliked(m_taskBtn);
    if (page == kTeamPage) buttonCliked(m_teamBtn);
}

void MainMutualMenu::setTaskHighlight(int index) {
    if (TeamTaskBox* box = boxOf(m_box)) box->setTaskCellHighlight(index);
}

void MainMutualMenu::slide(CCNode* node, float x, float seconds) {
    node->runAction(CCEaseInOut::create(CCMoveTo::create(seconds, CCPoint(x, node->getPositionY())), kEaseRate));
}

void MainMutualMenu::open() {
    if (m_open) return;
    m_open = true;
    if (m_box) m_box->stopAllActions();
    stopAllActions();
    // The time follows the distance at 1000 a second: 0.3 s from -300, 0.15 s from -150.
    slide(this, 0, -getPositionX() / kSpeed);
    if (m_box) slide(m_box, 0, -m_box->getPositionX() / kSpeed);
}

void MainMutualMenu::close() {
    if (!m_open) return;
    m_open = false;
    if (m_box) m_box->stopAllActions();
    stopAllActions();
    // From x = 0 the bar takes 0.15 s and the box 0.3 s to reach -300, so the bar leaves first.
    // The max keeps a duration from going negative.
    slide(this, kHiddenX, std::max(0.0f, getPositionX() + 150) / kSpeed);
    if (m_box) slide(m_box, kHiddenX, std::max(0.0f, m_box->getPositionX() + 300) / kSpeed);
}

void MainMutualMenu::setHided(bool hide, bool animated) {
    stopAllActions();
    if (m_box) m_box->stopAllActions();
    const float x = hide ? kSetHiddenX : 0;
    for (CCNode* node : {static_cast<CCNode*>(this), m_box}) {
        if (!node) continue;
        if (animated) {
            node->runAction(CCMoveTo::create(kSetHiddenSeconds, CCPoint(x, node->getPositionY())));
        } else {
            node->setPositionX(x);
        }
    }
}
