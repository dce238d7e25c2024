/*
 * Builds a button from a function record, hangs it on the main page and sends its function id to
 * the server when tapped. The manager keeps at most one button per id, since adding first deletes
 * the old one. It holds its own reference to each node beside the parent's, so leaving the list
 * must be paired with a release. The light is added later to a button found through that list.
 */
#include "features/gangs/GangDynamicMenuManager.h"

#include <algorithm>
#include <string>

#include "app/Global.h"
#include "hud/MainUIPage.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "net/messages/RechargeVipMessages.h"
#include "ui/widgets/OutsideLight.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;

namespace {

// Cuts spaces at both ends and keeps inner ones: "  a b " gives "a b". Text of spaces alone gives
// an empty string.
std::string trimSpaces(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return std::string();
    const size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

}  // namespace

// A node that fails init has no other owner yet and is deleted at once; a good one is
// autoreleased, so the caller must add or retain it.
GangDynamicMenu* GangDynamicMenu::create(const DynamicMenuFunction& function) {
    GangDynamicMenu* node = new GangDynamicMenu();
    if (node->init(function)) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

bool GangDynamicMenu::init(const DynamicMenuFunction& function) {
    if (!CCNode::init()) return false;
    m_funcId = function.functionId;
    std::string frame = kDefaultFrame;
    if (!function.name.empty()) {
        CCLOG("iconName: [%s]", function.name.c_str());
        frame = trimSpaces(function.name);
    }
    UDButton* button = UDButton::createWithSpriteFrameName(frame.c_str());
    if (!button) return false;
    button->setAnchorPoint(CCPoint(0.5f, 0.5f));
    // Only both values at -1 select the default place; a single -1 is used as a real coordinate.
    if (function.value1 == -1 && function.value2 == -1) {
        setPosition(CCPoint(kDefaultX, kDefaultY));
    } else {
        setPosition(CCPoint(function.value1, function.value2));
    }
    // The node takes the button's size, while the button stays at the node's origin, centred on it
    // by its anchor.
    setContentSize(button->getContentSize());
    button->registerCallFunc(this, callfunc_selector(GangDynamicMenu::onTap));
    addChild(button);
    m_menu = button;
    CCLOG("init over!");
    return true;
}

void GangDynamicMenu::onTap() {
    NetworkLogic::send_message(GameMessageFactory::construct_SELECT_DYNAMIC_FUNCTION_REQ(m_funcId));
}

GangDynamicMenuManager::~GangDynamicMenuManager() {
    for (GangDynamicMenu* menu : m_menus) menu->release();
}

void GangDynamicMenuManager::addMenu(const DynamicMenuFunction* function) {
    if (!function) return;
    // The old button goes before the new one is built, so a failed build leaves no button for this
    // id.
    deleteMenu(function->functionId);
    GangDynamicMenu* menu = GangDynamicMenu::create(*function);
    if (!menu) {
        CCLOG("GangDynamicMenuManager add failed");
        return;
    }
    // No page (an entry screen): the button waits in the list and leaves with it.
    if (MainUIPage* page = MainUIPage::existing()) page->getRightUpNode()->addChild(menu);
    // This reference is what keeps a button without a page alive once the autorelease pool drains.
    menu->retain();
    m_menus.push_back(menu);
}

void GangDynamicMenuManager::deleteMenu(int32_t functionId) {
    auto found = std::find_if(m_menus.begin(), m_menus.end(),
                              [functionId](GangDynamicMenu* menu) { return menu->getFuncId() == functionId; });
    if (found == m_menus.end()) return;
    GangDynamicMenu* menu = *found;
    // The entry leaves the list before the node is detached, and the release comes last because it
    // may destroy the node.
    m_menus.erase(found);
    menu->removeFromParentAndCleanup(true);
    menu->release();
}

GangDynamicMenu* GangDynamicMenuManager::getMenuByFuncId(int32_t functionId) const {
    for (GangDynamicMenu* menu : m_menus) {
        if (menu->getFuncId() == functionId) return menu;
    }
    return nullptr;
}

void GangDynamicMenuManager::clearAllBtns() {
    // Swapping empties the member list first, so nothing that runs during cleanup can find a
    // half-removed button or disturb the loop.
    std::vector<GangDynamicMenu*> menus;
    menus.swap(m_menus);
    for (GangDynamicMenu* menu : menus) {
        menu->removeFromParentAndCleanup(true);
        menu->release();
    }
}

void GangDynamicMenuManager::addOutsideLightForBtn(int32_t functionId) {
    if (functionId < 0 || functionId > GDM_FUNCID_3) return;
    GangDynamicMenu* menu = getMenuByFuncId(functionId);
    // The tag marks a button that is already lit, so repeated notices do not stack lights.
    if (!menu || menu->getChildByTag(kLightTag)) return;
    UDButton* button = menu->getMenu();
    if (!button) return;
    Global::Instance()->makeSpriteShine(button);
    const float radius = button->getContentSize().width / 2;
    RotateLight* light = RotateLight::create(radius);
    if (!light) return;
    light->setPosition(button->getPosition());
    // The light is a sibling of the button with the same position and z-order; being added later,
    // it is drawn on top. It goes away together with the node.
    menu->addChild(light, 0, kLightTag);
}
