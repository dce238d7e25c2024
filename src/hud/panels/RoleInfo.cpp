/*
 * Turns touches on the hero's head into windows and supplies the pages of the tabbed role window.
 * A touch has to end inside the rectangle stored when it began; it then opens the buff panel if it
 * lies on the buff row, and the role window otherwise. The tab bar gets its first page directly
 * and asks this object, as its delegate, for pages by index.
 */
#include "hud/panels/RoleInfo.h"

#include "app/Strings.h"
#include "app/media_manager.h"
#include "core/CCDirector.h"
#include "core/CCNotificationCenter.h"
#include "core/CCTouch.h"
#include "ext/CCStandardLoaders.h"
#include "hud/HudWindows.h"
#include "hud/panels/PropertyPanel.h"
#include "hud/panels/PropertyPerson.h"
#include "hud/panels/ResistancePages.h"
#include "ui/UIHandle.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr const char* kBuffPanelLayout = "BuffPanel";
constexpr const char* kBuffPanelFolder = "ccb/ccb";
// The position is the tab index. tabBarSelectAtIndex also tests 0, 1 and 3 by number, so a new
// order has to be made in both places.
const char* const kTabLayouts[] = {"PropertyPanel", "PropertyPerson", "RoleTitle", "ResistanceElement"};

void playClick() { media_manager::shared()->playGameMusicByType(hud::kClickSound, -1, false); }
}  // namespace

const char* RoleInfo::tabLayout(int index) {
    if (index < 0 || index >= static_cast<int>(sizeof kTabLayouts / sizeof kTabLayouts[0])) return nullptr;
    return kTabLayouts[index];
}

void RoleInfo::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) { checkMembers(); }

void RoleInfo::onEnter() {
    RoleInfoBase::onEnter();
    CCNotificationCenter::sharedNotificationCenter()->addObserver(this, callfuncO_selector(RoleInfo::canUpgrade), "canUpgrade", nullptr);
}

void RoleInfo::onExit() {
    CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    if (getChildByTag(kLightTag)) removeChildByTag(kLightTag, true);
    RoleInfoBase::onExit();
}

void RoleInfo::ccTouchEnded(CCTouch* touch, CCEvent* event) {
    // Uses the rectangle saved by ccTouchBegan, so sliding off the head before lifting the finger
    // cancels the tap.
    if (!touchInRect(touch)) return;
    CCNode* buffs = getBuffArea();
    // boundingBox is in the parent's coordinates while the touch is converted to this node's, so
    // the test relies on the buff area being a direct child.
    if (buffs && buffs->boundingBox().containsPoint(convertTouchToNodeSpace(touch))) {
        openBuffPanel();
    } else {
        openRoleWindow();
    }
}

void RoleInfo::openRoleWindow() {
    playClick();
    UDTabBar* bar = UDTabBar::create(Strings::shared()->strArrayForKey(kTabTitles));
    if (!bar) return;
    bar->setDelegate(this);
    if (CCNode* attributes = PropertyPanel::createCCBNode()) bar->defaultViewAtIndex(attributes, 0);
    UIHandle::Instance()->addChildWithShader(bar, kRoleWindowTag, 0, true, UIHandle::kChildNormal, true);
}

void RoleInfo::openBuffPanel() {
    UIHandle* root = UIHandle::Instance();
    // The tag serves as the guard against a second panel while one is open.
    if (root->getChildByTag(kBuffPanelTag)) return;
    CCNode* panel = hud::readWindow(kBuffPanelLayout, kBuffPanelFolder);
    if (!panel) return;
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    // In a 960 x 640 window this is (288, 332.8).
    panel->setPosition(CCPoint(win.width * 0.3f, win.height * 0.52f));
    root->addChild(panel, kBuffPanelTag);
}

CCNode* RoleInfo::tabBarSelectAtIndex(UDTabBar* bar, int index) {
    playClick();
    if (index == 0) return PropertyPanel::createCCBNode();
    if (index == 1) {
        registerLayoutClass<PropertyPersonLoader>(PropertyPerson::kClassName);
        return PropertyPerson::createFile(PropertyPerson::kClassName, kPanelFolder);
    }
    if (index == 3) {
        registerLayoutClass<ResistanceElementLoader>(ResistanceElement::kClassName);
        return ResistanceElement::createFile(ResistanceElement::kClassName, kPanelFolder);
    }
    // Reached by index 2, whose layout is read without registering a class here, and by indices
    // outside the table, which give null.
    const char* layout = tabLayout(index);
    return layout ? hud::readWindow(layout, kPanelFolder) : nullptr;
}
