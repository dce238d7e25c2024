// The start-up table of layout classes. Classes are registered in this order; a class joins the
// table, at its own place, when it is built:
//   RoleInfo, TargetInfo, StrokeLabel, SkillIcon, BuffIcon, StrokeShaowLabel, CellNodeIter,
//   SliderBar, SystemMenuChildern, Effect, WelfareScroll, PrintShowLabel, UDButton, GraySprite,
//   SensitiveLabel, UDMenuItemImage, UDSelectBox, UDRadioBox, LJ_ArenaFact, BagItemCell,
//   ChatInputBox, keyboard_number, switch_menu, UDSlider, UDTouchStyleButton, UDButtonClose,
//   WorldMapItem, VIPDetailNode, UDEditBox, UDFormatText, RatioBar, ScrewRatioBar, PetBar,
//   PetPropertyBar, UDTextView, Forging_equipList, UDCutNode, NewSkillViewCell, Wing,
//   CompetitionCell, MovieFragmentLayer, MainWindow (the menu's frame, read by the main menu's
//   social page, the team window and the player menu as well as the welfare and bonus pages).
#include "startup/CcbClassRegistry.h"

#include "ext/CCNodeLoaderLibrary.h"
#include "features/activities/vip/VIPView.h"
#include "features/activities/welfare/WelfareView.h"
#include "features/gangs/ui/Competition.h"
#include "features/items/BagItemCell.h"
#include "features/items/DepotPanel.h"
#include "features/items/forging/Forging_equipList.h"
#include "features/pets/PetBar.h"
#include "features/pets/PetPropertyBar.h"
#include "features/quests/movie/MovieLayer.h"
#include "hud/panels/RoleInfo.h"
#include "hud/panels/SystemMenuChildern.h"
#include "hud/panels/TargetInfo.h"
#include "features/social/ChatInputBox.h"
#include "features/trade/MallView.h"
#include "features/trade/TradeWindows.h"
#include "features/trade/exchange/MoneyExchange.h"
#include "features/trade/npcshop/npc_shop_sell_panel.h"
#include "features/trade/stall/Stall_title.h"
#include "hud/MainUIPage.h"
#include "resources/ResManager.h"
#include "ui/UICenter.h"
#include "world/MiniMap.h"
#include "ui/MainWindow.h"
#include "ui/UIHandle.h"
#include "roles/BuffPanel.h"
#include "roles/Effect.h"
#include "roles/Wing.h"
#include "roles/NewSkillView.h"
#include "roles/ShortcutIcon.h"
#include "world/WorldMap.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/CellNodeIter.h"
#include "ui/widgets/GraySprite.h"
#include "ui/widgets/PrintShowLabel.h"
#include "ui/widgets/RatioBar.h"
#include "ui/widgets/SensitiveLabel.h"
#include "ui/widgets/SliderBar.h"
#include "ui/widgets/StrokeLabel.h"
#include "ui/widgets/StrokeShaowLabel.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDButtonClose.h"
#include "ui/widgets/UDCutNode.h"
#include "ui/widgets/UDEditBox.h"
#include "ui/widgets/UDFormatText.h"
#include "ui/widgets/UDMenuItemImage.h"
#include "ui/widgets/UDRadioBox.h"
#include "ui/widgets/UDSelectBox.h"
#include "ui/widgets/UDSlider.h"
#include "ui/widgets/UDTextView.h"
#include "ui/widgets/UDTouchStyleButton.h"
#include "ui/widgets/keyboard_number.h"
#include "ui/widgets/switch_menu.h"

USING_NS_CC_EXT;

namespace {
class ChatInputBoxLoader : public ccbClassLoader<ChatInputBox, ChatInputBoxLoader, CCNodeLoader> {};

struct Row {
    const char* className;
    CCNodeLoader* (*load)();
};

template <class L>
CCNodeLoader* loadOf() {
    return L::load();
}

const Row kStartUpClasses[] = {
    {"RoleInfo", &loadOf<RoleInfoLoader>},
    {"TargetInfo", &loadOf<TargetInfoLoader>},
    {"StrokeLabel", &loadOf<StrokeLabelLoader>},
    {"SkillIcon", &loadOf<SkillIconLoader>},
    {"BuffIcon", &loadOf<BuffIconLoader>},
    {"StrokeShaowLabel", &loadOf<StrokeShaowLabelLoader>},
    {"CellNodeIter", &loadOf<CellNodeIterLoader>},
    {"SliderBar", &loadOf<SliderBarLoader>},
    {"SystemMenuChildern", &loadOf<SystemMenuChildernLoader>},
    {"Effect", &loadOf<EffectLoader>},
    {"WelfareScroll", &loadOf<WelfareScrollLoader>},
    {"PrintShowLabel", &loadOf<PrintShowLabelLoader>},
    {"UDButton", &loadOf<UDButtonLoader>},
    {"GraySprite", &loadOf<GraySpriteLoader>},
    {"SensitiveLabel", &loadOf<SensitiveLabelLoader>},
    {"UDMenuItemImage", &loadOf<UDMenuItemImageLoader>},
    {"UDSelectBox", &loadOf<UDSelectBoxLoader>},
    {"UDRadioBox", &loadOf<UDRadioBoxLoader>},
    {"BagItemCell", &loadOf<BagItemCellLoader>},
    {"ChatInputBox", &loadOf<ChatInputBoxLoader>},
    {"keyboard_number", &loadOf<keyboard_numberLoader>},
    {"switch_menu", &loadOf<switch_menuLoader>},
    {"UDSlider", &loadOf<UDSliderLoader>},
    {"UDTouchStyleButton", &loadOf<UDTouchStyleButtonLoader>},
    {"UDButtonClose", &loadOf<UDButtonCloseLoader>},
    {"WorldMapItem", &loadOf<WorldMapItemLoader>},
    {"VIPDetailNode", &loadOf<VIPDetailNodeLoader>},
    {"UDEditBox", &loadOf<UDEditBoxLoader>},
    {"UDFormatText", &loadOf<UDFormatTextLoader>},
    {"RatioBar", &loadOf<RatioBarLoader>},
    {"ScrewRatioBar", &loadOf<ScrewRatioBarLoader>},
    {"PetBar", &loadOf<PetBarLoader>},
    {"PetPropertyBar", &loadOf<PetPropertyBarLoader>},
    {"UDTextView", &loadOf<UDTextViewLoader>},
    {"Forging_equipList", &loadOf<Forging_equipListLoader>},
    {"UDCutNode", &loadOf<UDCutNodeLoader>},
    {"NewSkillViewCell", &loadOf<NewSkillViewCellLoader>},
    {"Wing", &loadOf<WingLoader>},
    {"CompetitionCell", &loadOf<CompetitionCellLoader>},
    {"MovieFragmentLayer", &loadOf<MovieFragmentLayerLoader>},
    {"MainWindow", &loadOf<MainWindowLoader>},
};

// Window type 23, the mall.
void openMall(int) {
    if (MallView* mall = MallView::create()) {
        UIHandle::Instance()->addChildWithShader(mall, MallView::kTag, 0, true, UIHandle::kChildNormal, true);
    }
}

// Window types 24 and 25, the main page's money-exchange and VIP tab bars.
void openMoneyExchange(int) {
    UICenter::Instance()->openPageTabBar(MainUIPage::kViewTypeMoneyExchange, "me_tag", MainUIPage::kMoneyExchangeTag);
}

void openVip(int) { UICenter::Instance()->openPageTabBar(MainUIPage::kViewTypeVip, "vipTag", MainUIPage::kVipTag); }

// Window type 26, the minimap on its world picture.
void openWorldMap(int) {
    if (MiniMap* map = MiniMap::create()) {
        map->setSelectTag(MiniMap::kWorldTab, nullptr);
        map->show();
    }
}

// Window types 29 and 30, the main page's store and competition buttons.
void openStore(int) {
    if (MainUIPage* page = MainUIPage::existing()) page->button_store(nullptr);
}

void openCompetition(int) {
    if (MainUIPage* page = MainUIPage::existing()) page->button_competition(nullptr);
}

// The feature windows UICenter opens by type.
void registerWindowsByType() {
    UICenter::registerWindowLoader("DepotPanel", &DepotPanel::registerLoader);
    UICenter::registerWindowLoader("npc_shop_sell_panel", &npc_shop_sell_panel::registerLoader);
    UICenter::registerWindow(23, &openMall);
    registerTradeWindows();
    UICenter::registerWindow(24, &openMoneyExchange);
    hud::registerWindow(MoneyExchange::kClassName, []() -> cocos2d::CCNode* { return MoneyExchange::createFromLayout(); });
    UICenter::registerWindow(25, &openVip);
    UICenter::registerWindow(26, &openWorldMap);
    UICenter::registerWindow(29, &openStore);
    UICenter::registerWindow(30, &openCompetition);
    // Stalling players wear the stall board.
    PlayerBase::setStallBoardMaker(&Stall_title::makeBoard);
}
}  // namespace

std::vector<std::string> ccbStartUpClassNames() {
    std::vector<std::string> names;
    for (const Row& row : kStartUpClasses) names.emplace_back(row.className);
    return names;
}

void ResManager::registerCCBClass() {
    CCNodeLoaderLibrary* library = CCNodeLoaderLibrary::sharedCCNodeLoaderLibrary();
    for (const Row& row : kStartUpClasses) library->registerCCNodeLoader(row.className, row.load());
    registerWindowsByType();
}
