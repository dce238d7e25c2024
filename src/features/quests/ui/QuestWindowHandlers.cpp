// Quest and dungeon windows the server opens: the slayer order, the dungeon's award panel and the
// scene goal panel of the main page.
#include "net/handlers/MessageHandler.h"

#include "core/ccMacros.h"
#include "features/quests/ui/InstanceComplete.h"
#include "features/quests/ui/InstanceSchedule.h"
#include "features/quests/ui/SlayerOrder.h"
#include "hud/MainMenuPage.h"
#include "hud/MainUIPage.h"

USING_NS_CC;

namespace {
// Measured from the corner node's origin to the panel's upper right corner, since the panel is
// anchored at (1, 1): 20 to the left and 85 down.
const CCPoint kScenePanelPlace(-20, -85);
}  // namespace

void MessageHandler::handle_OPEN_FINDMONSTERMIRROR_REQ(int64_t orderId, int8_t value)
{
    SlayerOrder::openForServer(orderId, value);
}

void MessageHandler::handle_INSTANCE_AWARD_RES(int32_t value1, int32_t value2, int32_t value3, int32_t value4,
                                               std::vector<std::unique_ptr<AwardItem>>& awards, const std::string& text)
{
    InstanceComplete::showForServer(value1, value2, value3, value4, awards, text);
}

// Fills the open panel or builds a new one, then turns the main page to its scene layout.
// handle_UPDATE_SCENE_PANEL_INFO_REQ undoes that page change when it closes the panel.
void MessageHandler::handle_INIT_SCENE_PANEL_INFO_REQ(int8_t kind, int64_t value, std::vector<std::string>& names,
                                                      std::vector<std::string>& values)
{
    if (InstanceSchedule* open = InstanceSchedule::singleton) {
        open->initWithData(kind, value, names, values);
    } else {
        MainUIPage* page = MainUIPage::existing();
        CCNode* corner = page != nullptr ? page->getRightUpNode() : nullptr;
        // The corner is checked before the panel is built, so no panel is made that would have no
        // parent.
        if (corner == nullptr) {
            return;
        }
        InstanceSchedule* panel = InstanceSchedule::createWithData(kind, value, names, values);
        if (panel == nullptr) {
            return;
        }
        panel->ignoreAnchorPointForPosition(false);
        panel->setAnchorPoint(CCPoint(1, 1));
        panel->setPosition(kScenePanelPlace);
        corner->addChild(panel);
    }
    if (MainUIPage* page = MainUIPage::existing()) {
        // button_menuItems works as a toggle: here it is called when the items are visible, and on
        // closing when they are hidden. The test keeps a repeated message from bringing the menu
        // back.
        if (MainMenuPage::menuItemsVisible()) {
            page->button_menuItems();
        }
        page->changeToTeamList(true);
    }
}

void MessageHandler::handle_UPDATE_SCENE_PANEL_INFO_REQ(int8_t close, std::vector<std::string>& values)
{
    InstanceSchedule* panel = InstanceSchedule::singleton;
    // Zero means new values for an open panel and leaves the main page alone; any other value
    // closes the panel.
    if (close == 0) {
        if (panel != nullptr) {
            panel->updateView(values);
        }
        return;
    }
    if (panel != nullptr) {
        panel->closeView();
    }
    // The page is restored even when no panel was open, so the menu and the team list do not
    // depend on the panel having been created.
    if (MainUIPage* page = MainUIPage::existing()) {
        if (!MainMenuPage::menuItemsVisible()) {
            page->button_menuItems();
        }
        page->changeToTeamList(false);
    }
}
