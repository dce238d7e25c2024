/*
 * Reads the shipped layouts under res/ccb and res/effectRes with the game's window classes
 * registered, and fails with a list of every problem the reader's lint reports. The one test works
 * in a fixed order: first the loaders, then the nested layouts, sprite frames and fonts that the
 * layouts refer to, and only then the lint. Anything not in place by that point would be reported
 * as a problem of a layout. At the end it clears the reader's log and the shared instances that
 * the windows created, since both would outlive the test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "UiFrames.h"
#include "ui/widgets/InputBar.h"
#include "ui/AlertView.h"
#include "app/player_setting_manager.h"
#include "app/media_manager.h"
#include "app/DataCenter.h"
#include "app/Global.h"
#include "app/Strings.h"
#include "ShippedWorld.h"
#include "ext/CCBReader.h"
#include "ext/CCNodeLoaderLibrary.h"
#include "ext/CCStandardLoaders.h"
#include "entry/LoadingResProgress.h"
#include "features/items/BagView.h"
#include "features/items/DepotPanel.h"
#include "features/items/NewGoodThingPrompt.h"
#include "features/items/RandomPickupTip.h"
#include "features/items/OpenBagGrid.h"
#include "features/quests/WelcomeView.h"
#include "features/quests/ui/DoTaskPromptView.h"
#include "features/quests/ui/TaskView.h"
#include "features/quests/ui/InstanceComplete.h"
#include "features/quests/ui/InstanceSchedule.h"
#include "features/quests/ui/npcDialog.h"
#include "features/trade/npcshop/npc_shop_sell_panel.h"
#include "features/trade/playershop/PlayerShop_maintain.h"
#include "features/trade/playershop/PlayerShop_player.h"
#include "features/trade/playershop/PlayerShop_self.h"
#include "features/trade/stall/Stall_petItem.h"
#include "features/trade/stall/Stall_player.h"
#include "features/trade/stall/Stall_self.h"
#include "features/trade/stall/Stall_title.h"
#include "features/activities/GetMultiExp.h"
#include "features/activities/bonus/BonusView.h"
#include "features/activities/bonus/VipZaDan.h"
#include "features/activities/recharge/FirstRecharge.h"
#include "features/activities/recharge/RechargeAwards.h"
#include "features/activities/RechargeCenter.h"
#include "features/activities/RechargeRecord.h"
#include "features/activities/vip/VIPView.h"
#include "features/activities/welfare/GetGiftBag.h"
#include "features/activities/welfare/SignInView.h"
#include "features/activities/welfare/WelfareDaily.h"
#include "features/activities/welfare/WelfareView.h"
#include "features/activities/FirstPayGuideView.h"
#include "features/activities/ActiveDetailDialog.h"
#include "features/activities/ActiveView.h"
#include "features/activities/DailyActiveView.h"
#include "features/activities/LivenessView.h"
#include "features/activities/MarketActive.h"
#include "features/activities/RedPacketView.h"
#include "features/pets/AttachedInfoView.h"
#include "features/pets/PetAptitude.h"
#include "features/pets/PetAttribute.h"
#include "features/pets/PetBase.h"
#include "features/pets/PetSkill.h"
#include "features/pets/PetFeed.h"
#include "features/pets/PetItem.h"
#include "features/pets/PetPotential.h"
#include "features/pets/PetDevelopPanels.h"
#include "features/items/forging/BaGuaStovePanel.h"
#include "features/items/forging/EquipOpenHole.h"
#include "features/items/forging/ForgingView.h"
#include "features/items/forging/Forging_break_Node.h"
#include "features/pets/PetView.h"
#include "features/pets/pet_look_detail.h"
#include "features/items/player_look_detail.h"
#include "features/quests/movie/DialogScene.h"
#include "features/social/ChatPrivate.h"
#include "features/social/MailBox.h"
#include "features/social/MailWrite.h"
#include "features/social/DungeonTeamPanel.h"
#include "features/social/ExileStudent.h"
#include "features/social/PlayerCells.h"
#include "features/social/PlayerLists.h"
#include "features/social/PlayerMenu.h"
#include "features/social/RankList.h"
#include "features/social/RoleTitle.h"
#include "hud/panels/PropertyPanel.h"
#include "hud/panels/PropertyPerson.h"
#include "hud/panels/ResistancePages.h"
#include "hud/panels/system_game_setting.h"
#include "features/social/TeamBoard.h"
#include "features/social/TeamView.h"
#include "features/social/ChatView.h"
#include "features/trade/goods/GoodsBuyOptBox.h"
#include "features/trade/mall/MallPage.h"
#include "features/trade/npcshop/npc_shop_buy_panel.h"
#include "features/trade/exchange/MoneyExchange.h"
#include "features/trade/exchange/SuperExchangeView.h"
#include "features/trade/rareshops/GongXunShop.h"
#include "features/trade/rareshops/HongYun.h"
#include "features/trade/rareshops/MysteryShop.h"
#include "features/trade/market/CurrencyTransaction.h"
#include "features/trade/transaction/player_transaction.h"
#include "gfx/CCImage.h"
#include "gfx/CCSprite.h"
#include "entry/CheckVersionLayer.h"
#include "resources/ResManager.h"
#include "startup/CcbClassRegistry.h"
#include "roles/BuffPanel.h"
#include "roles/RoleWindows.h"
#include "world/WorldMap.h"
#include "world/GTelepoter.h"
#include "world/MiniTransferEffect.h"
#include "world/NpcListView.h"
#include "roles/Wing.h"
#include "ui/CommonRewardWin.h"
#include "ui/FullMsgDialog.h"
#include "ui/InputView.h"
#include "ui/NumberInputView.h"
#include "ui/TextInputView.h"
#include "ui/TotalInputView.h"
#include "features/items/new_item_prompt.h"
#include "ui/player_status_prompt.h"
#include "ui/ccb/CcbObject.h"
#include "entry/login/GameLogin.h"
#include "hud/panels/SystemHelp.h"
#include "hud/MainMenuPage.h"
#include "hud/MainUIPage.h"
#include "ui/MainWindow.h"
#include "entry/notice/NoticeView.h"
#include "entry/notice/UserSuggestions.h"
#include "entry/roles/GameChangeRole.h"
#include "entry/roles/GameCreateRole.h"
#include "entry/roles/RolePanel.h"
#include "entry/login/LoginScene.h"
#include "entry/login/LoginView.h"
#include "entry/login/ServerList.h"
#include "platform/PlatformUserCenter.h"
#include "world/TouchEffect.h"
#include "world/LoadingLayer.h"
#include "features/gangs/LJ_ArenaJoin.h"
#include "features/gangs/Lj_ArenaBattleReport.h"
#include "features/gangs/ui/Competition.h"
#include "features/gangs/ui/GangList.h"
#include "features/gangs/ui/GangPvP.h"
#include "features/gangs/ui/GangWarInfo.h"
#include "features/gangs/ui/MyGang.h"
#include "features/gangs/ui/MyGangActive.h"
#include "features/gangs/ui/MyGangBuild.h"
#include "features/gangs/ui/MyGangMember.h"
#include "features/gangs/ui/MyGangOffer.h"
#include "features/gangs/ui/MyGangWelfare.h"
#include "features/gangs/ui/GangSkill.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

// The shipped layouts bind cleanly with the game's start-up classes registered (a name that drifts
// between a class and its layout shows only as a reader-log line and a null member).
// The shipped layouts are read as the program reads them: with its placeholder art and fonts.
class ShippedLayoutsTest : public uitest::ShippedWorld {};

TEST_F(ShippedLayoutsTest, ShippedLayoutsBindWithTheStartUpClasses) {
    // Registers the start-up classes in the shared loader library, the same one handed to the lint
    // below. The calls that follow add windows that the start-up registry does not cover, so that
    // their layouts too are read with their real classes.
    ResManager::registerCCBClass();
    // Windows that register their own class just before reading their layout.
    registerLayoutClass<NumberInputViewLoader>(NumberInputView::kClassName);
    // The loader type says what gets built, the string is the class name looked up in the library.
    // A renamed loader stops the build, but a string that differs from the layout's shows only
    // when the layout is read. A new window class with a layout in the linted folders needs its
    // line in this list.
    registerLayoutClass<InputViewLoader>(InputView::kClassName);
    registerLayoutClass<TextInputViewLoader>(TextInputView::kClassName);
    registerLayoutClass<TotalInputViewLoader>(TotalInputView::kClassName);
    registerLayoutClass<player_status_promptLoader>(player_status_prompt::kClassName);
    registerLayoutClass<new_item_promptLoader>(new_item_prompt::kClassName);
    // Given as a literal, so nothing but this test ties it to the name in the layout; change both
    // together.
    registerLayoutClass<FullMsgDialogLoader>("FullMsgDialog");
    registerLayoutClass<CommonRewardWinLoader>(CommonRewardWin::kClassName);
    registerLayoutClass<SystemHelpLoader>(SystemHelp::kClassName);
    // kLayoutName goes to the same parameter as kClassName does elsewhere: both must be the class
    // name that the layout stores.
    registerLayoutClass<TouchEffectLoader>(TouchEffect::kLayoutName);
    registerLayoutClass<ChatPrivateLoader>(ChatPrivate::kLayoutName);
    registerLayoutClass<ChatViewLoader>(ChatView::kLayoutName);
    registerLayoutClass<MailBoxLoader>(MailBox::kClassName);
    registerLayoutClass<MailWriteLoader>(MailWrite::kClassName);
    registerLayoutClass<PlayerMenuLoader>(PlayerMenu::kClassName);
    // Cells are registered beside the windows that show them, because the library is asked for
    // each custom class by its own name; a registered window does not bring its cells along.
    registerLayoutClass<PlayerCellLoader>(PlayerCell::kClassName);
    registerLayoutClass<PlayerNarrowCellLoader>(PlayerNarrowCell::kClassName);
    registerLayoutClass<AroundPlayerLoader>(AroundPlayer::kClassName);
    registerLayoutClass<TeamViewLoader>(TeamView::kClassName);
    // Names are matched as exact strings, so the lower case and underscores have to stay just as
    // the layout has them.
    registerLayoutClass<main_team_member_cellLoader>(main_team_member_cell::kClassName);
    registerLayoutClass<temp_team_panelLoader>(temp_team_panel::kClassName);
    registerLayoutClass<RankListLoader>(RankList::kClassName);
    registerLayoutClass<ExileStudentLoader>(ExileStudent::kClassName);
    registerLayoutClass<RoleTitleLoader>(RoleTitle::kClassName);
    registerLayoutClass<RoleTitleBarLoader>(RoleTitleBar::kClassName);
    registerLayoutClass<PropertyPanelLoader>(PropertyPanel::kClassName);
    registerLayoutClass<PropertyPersonLoader>(PropertyPerson::kClassName);
    registerLayoutClass<ResistanceElementLoader>(ResistanceElement::kClassName);
    registerLayoutClass<ResistancePanelLoader>(ResistancePanel::kClassName);
    registerLayoutClass<system_game_settingLoader>(system_game_setting::kClassName);
    registerLayoutClass<CheckVersionLayerLoader>(CheckVersionLayer::kClassName);
    registerLayoutClass<LoadingLayerLoader>(LoadingLayer::kClassName);
    registerLayoutClass<LoadingResProgressLoader>(LoadingResProgress::kClassName);
    registerLayoutClass<PetSkillLoader>(PetSkill::kClassName);
    registerLayoutClass<PetAttributeLoader>(PetAttribute::kClassName);
    registerLayoutClass<PetBaseLoader>(PetBase::kClassName);
    registerLayoutClass<PetAptitudeLoader>(PetAptitude::kClassName);
    registerLayoutClass<PetItemLoader>(PetItem::kClassName);
    registerLayoutClass<PetPotentialLoader>(PetPotential::kClassName);
    registerLayoutClass<PetViewLoader>(PetView::kClassName);
    registerLayoutClass<PetDevelopViewLoader>(PetDevelopView::kClassName);
    // Registering PetDevelopView does not cover the PetDevelop_ classes: a common prefix means
    // nothing to the lookup, so each part has a line of its own.
    registerLayoutClass<PetDevelop_petItemLoader>(PetDevelop_petItem::kClassName);
    registerLayoutClass<PetDevelop_resetLoader>(PetDevelop_reset::kClassName);
    registerLayoutClass<PetDevelop_skillLoader>(PetDevelop_skill::kClassName);
    registerLayoutClass<PetDevelop_skillLevelUpLoader>(PetDevelop_skillLevelUp::kClassName);
    registerLayoutClass<Forging_goodsListLoader>(Forging_goodsList::kClassName);
    registerLayoutClass<Forging_goodsItemLoader>(Forging_goodsItem::kClassName);
    registerLayoutClass<ForgingViewLoader>(ForgingView::kClassName);
    registerLayoutClass<Forging_equipItemLoader>(Forging_equipItem::kClassName);
    registerLayoutClass<Forging_break_NodeLoader>(Forging_break_Node::kClassName);
    registerLayoutClass<BaGuaStovePanelLoader>(BaGuaStovePanel::kClassName);
    registerLayoutClass<MeltingItemsViewLoader>(MeltingItemsView::kClassName);
    registerLayoutClass<EquipOpenHoleLoader>(EquipOpenHole::kClassName);
    registerLayoutClass<PetFeedLoader>(PetFeed::kClassName);
    registerLayoutClass<pet_look_detailLoader>(pet_look_detail::kClassName);
    registerLayoutClass<player_look_detailLoader>(player_look_detail::kClassName);
    registerLayoutClass<AttachedInfoViewLoader>(AttachedInfoView::kClassName);
    registerLayoutClass<GoodsBuyOptBoxLoader>(GoodsBuyOptBox::kClassName);
    registerLayoutClass<MallPageLoader>(MallPage::kClassName);
    registerLayoutClass<npc_shop_buy_panelLoader>(npc_shop_buy_panel::kClassName);
    registerLayoutClass<player_transactionLoader>(player_transaction::kClassName);
    registerLayoutClass<CurrencyTransactionLoader>(CurrencyTransaction::kClassName);
    registerLayoutClass<CurrencyTransactionAddOrderLoader>(CurrencyTransactionAddOrder::kClassName);
    registerLayoutClass<MoneyExchangeLoader>(MoneyExchange::kClassName);
    registerLayoutClass<MoneyExchangeCellLoader>(MoneyExchangeCell::kClassName);
    registerLayoutClass<BagViewLoader>(BagView::kClassName);
    registerLayoutClass<DepotPanelLoader>(DepotPanel::kClassName);
    registerLayoutClass<MoneyDialogLoader>(MoneyDialog::kClassName);
    registerLayoutClass<OpenBagGridLoader>(OpenBagGrid::kClassName);
    registerLayoutClass<NewGoodThingPromptLoader>(NewGoodThingPrompt::kClassName);
    registerLayoutClass<RandomPickupTipLoader>(RandomPickupTip::kClassName);
    registerLayoutClass<npc_shop_sell_panelLoader>(npc_shop_sell_panel::kClassName);
    // These classes offer a static registerLoader(), so the test calls the same function and does
    // not repeat the loader and name. A change made inside that function is then picked up here.
    MysteryShop::registerLoader();
    GongXunShop::registerLoader();
    HongYun::registerLoader();
    SuperExchangeView::registerLoader();
    Stall_self::registerLoader();
    Stall_player::registerLoader();
    Stall_petItem::registerLoader();
    Stall_title::registerLoader();
    PlayerShop_player::registerLoader();
    // Registered directly, amid neighbours that do it through registerLoader(). The order among
    // these lines does not matter, as long as all of them come before the lint.
    registerLayoutClass<PlayerShop_shopItemLoader>(PlayerShop_shopItem::kClassName);
    PlayerShop_maintain::registerLoader();
    registerLayoutClass<PlayerShop_itemLoader>(PlayerShop_item::kClassName);
    PlayerShop_create::registerLoader();
    PlayerShop_guide::registerLoader();
    ChooseShopType::registerLoader();
    PlayerShop_self::registerLoader();
    PlayerShop_MoneyAction::registerLoader();
    PlayerShop_detail::registerLoader();
    PlayerShop_retype::registerLoader();
    registerLayoutClass<LoginSceneLoader>(LoginScene::kClassName);
    registerLayoutClass<LoginViewLoader>(LoginView::kClassName);
    registerLayoutClass<ServerListLoader>(ServerList::kClassName);
    registerLayoutClass<GameLoginLoader>(GameLogin::kClassName);
    registerLayoutClass<GameCreateAccountLoader>(GameCreateAccount::kClassName);
    registerLayoutClass<PlatformUserCenterLoader>(PlatformUserCenter::kClassName);
    registerLayoutClass<DialogSceneLoader>(DialogScene::kClassName);
    registerLayoutClass<RedPacketViewLoader>(RedPacketView::kClassName);
    registerLayoutClass<GetMultiExpLoader>(GetMultiExp::kClassName);
    registerLayoutClass<SignInViewLoader>(SignInView::kClassName);
    registerLayoutClass<GetGiftBagLoader>(GetGiftBag::kClassName);
    registerLayoutClass<WelfareDailyLoader>(WelfareDaily::kClassName);
    ActiveCode::registerLoader();
    registerLayoutClass<VIPViewLoader>(VIPView::kClassName);
    // CcbGlueTest requires this name among the start-up classes as well, so by now
    // registerCCBClass() has already dealt with it. The same holds for MainWindow and
    // CompetitionCell further down.
    registerLayoutClass<VIPDetailNodeLoader>(VIPDetailNode::kClassName);
    registerLayoutClass<FirstRechargeLoader>(FirstRecharge::kClassName);
    registerLayoutClass<FirstPayGuideViewLoader>(FirstPayGuideView::kClassName);
    registerLayoutClass<WelfareViewLoader>(WelfareView::kClassName);
    registerLayoutClass<AccumRechargeLoader>(AccumRecharge::kClassName);
    registerLayoutClass<DailyRechargeLoader>(DailyRecharge::kClassName);
    registerLayoutClass<RechargeCenterLoader>(RechargeCenter::kClassName);
    registerLayoutClass<RechargeRecordLoader>(RechargeRecord::kClassName);
    Worship::registerLoader();
    VipZaDan::registerLoader();
    registerLayoutClass<ActiveViewLoader>(ActiveView::kClassName);
    registerLayoutClass<ActiveDetailDialogLoader>(ActiveDetailDialog::kClassName);
    registerLayoutClass<DailyActiveCellLoader>(DailyActiveCell::kClassName);
    registerLayoutClass<LivenessViewLoader>(LivenessView::kClassName);
    registerLayoutClass<MarketActiveLoader>(MarketActive::kClassName);
    registerLayoutClass<OpActiveViewLoader>(OpActiveView::kClassName);
    registerLayoutClass<OpActiveNodeLoader>(OpActiveNode::kClassName);
    registerLayoutClass<npcDialogLoader>(npcDialog::kClassName);
    registerLayoutClass<WelcomeViewLoader>(WelcomeView::kClassName);
    registerLayoutClass<DoTaskPromptViewLoader>(DoTaskPromptView::kClassName);
    // Registers through the class's own function, here called registerLayout() and not
    // registerLoader().
    TaskView::registerLayout();
    registerLayoutClass<InstanceScheduleLoader>(InstanceSchedule::kClassName);
    registerLayoutClass<InstanceCompleteLoader>(InstanceComplete::kClassName);
    registerLayoutClass<GameChangeRoleLoader>(GameChangeRole::kClassName);
    registerLayoutClass<RolePanelLoader>(RolePanel::kClassName);
    registerLayoutClass<GameCreateRoleLoader>(GameCreateRole::kClassName);
    registerLayoutClass<NoticeViewLoader>(NoticeView::kClassName);
    registerLayoutClass<UserSuggestionsLoader>(UserSuggestions::kClassName);
    registerLayoutClass<MainWindowLoader>("MainWindow");
    registerLayoutClass<MainUIPageLoader>(MainUIPage::kLayoutName);
    registerLayoutClass<MainMenuPageLoader>(MainMenuPage::kLayoutName);
    // A shared function stands in for single lines here; a role window added to it needs no change
    // in this test.
    registerRoleWindows();
    registerLayoutClass<BuffPanelCellLoader>(BuffPanelCell::kClassName);
    registerLayoutClass<WorldMapLoader>(WorldMap::kClassName);
    // These register themselves when first made.
    registerLayoutClass<NpcListViewLoader>(NpcListView::kClassName);
    registerLayoutClass<TaskFlagLoader>(TaskFlag::kClassName);
    registerLayoutClass<AutoFindWayEffectLoader>(AutoFindWayEffect::kClassName);
    registerLayoutClass<GTelepoterLoader>(GTelepoter::kClassName);
    registerLayoutClass<MiniTransferEffectLoader>(MiniTransferEffect::kClassName);
    registerLayoutClass<GangListLoader>(GangList::kClassName);
    registerLayoutClass<CompetitionLoader>(Competition::kClassName);
    registerLayoutClass<GangPvPListLoader>(GangPvPList::kClassName);
    // The list and its cell are two lookups, as are the result and its cell; leaving out either
    // line would leave that name without a loader.
    registerLayoutClass<GangPvPListCellLoader>(GangPvPListCell::kClassName);
    registerLayoutClass<GangPvPResultLoader>(GangPvPResult::kClassName);
    registerLayoutClass<GangPvPResultCellLoader>(GangPvPResultCell::kClassName);
    registerLayoutClass<GangWarInfoScoreLoader>(GangWarInfoScore::kClassName);
    registerLayoutClass<GangWarInfoDetailLoader>(GangWarInfoDetail::kClassName);
    registerLayoutClass<LJ_ArenaJoinLoader>(LJ_ArenaJoin::kLayoutName);
    registerLayoutClass<LJ_ArenaJoinBarLoader>(LJ_ArenaJoinBar::kLayoutName);
    registerLayoutClass<Lj_ArenaBattleReportLoader>(Lj_ArenaBattleReport::kLayoutName);
    registerLayoutClass<CompetitionCellLoader>(CompetitionCell::kClassName);
    registerLayoutClass<CompetitionResultLoader>(CompetitionResult::kClassName);
    registerLayoutClass<GangListCellLoader>(GangListCell::kClassName);
    registerLayoutClass<GangCreateLoader>(GangCreate::kClassName);
    registerLayoutClass<MyGangLoader>(MyGang::kClassName);
    registerLayoutClass<MyGang_infoLoader>(MyGang_info::kClassName);
    registerLayoutClass<MyGang_memberLoader>(MyGang_member::kClassName);
    registerLayoutClass<MyGang_applyListLoader>(MyGang_applyList::kClassName);
    registerLayoutClass<GangMemberCellLoader>(GangMemberCell::kClassName);
    registerLayoutClass<GangApplyCellLoader>(GangApplyCell::kClassName);
    registerLayoutClass<MyGang_offerLoader>(MyGang_offer::kClassName);
    registerLayoutClass<MyGang_buildLoader>(MyGang_build::kClassName);
    registerLayoutClass<GangBuildCellLoader>(GangBuildCell::kClassName);
    registerLayoutClass<MyGang_activeLoader>(MyGang_active::kClassName);
    registerLayoutClass<MyGang_welfareLoader>(MyGang_welfare::kClassName);
    registerLayoutClass<GangFudaiCellLoader>(GangFudaiCell::kClassName);
    registerLayoutClass<GangSkillCellLoader>(GangSkillCell::kClassName);
    // The role choice reads its cards' layout and the element resistance page its status page while they load;
    // these resolve through the resource root. (Sub-files are read from the folder linted.)
    for (const char* nested : {"ccb/ccb/RolePanel.ccbi", "ccb/person/ResistancePanel.ccbi"}) {
        // CLIENT_SOURCE_DIR is fixed at build time, so the files come from the source tree
        // whatever directory the test is run from.
        std::ifstream card(std::string(CLIENT_SOURCE_DIR) + "/res/" + nested);
        // Copied under the same relative path, because the windows ask for it by that path while
        // they load. The stream iterators take every byte as it is, which a binary ccbi needs;
        // reading with >> would drop bytes that look like white space. The empty braces are the
        // end-of-stream iterator.
        writeFile(nested, std::string(std::istreambuf_iterator<char>(card), {}));
    }
    // The frames the layouts draw with are the shipped placeholder art's: a frame a layout names
    // that the art does not draw shows up as missing.
    std::ifstream frames(std::string(CLIENT_SOURCE_DIR) + "/tools/demoservices/demo_frames.txt");
    // Runs until getline fails at the end of the file; the line lives only as long as the loop.
    for (std::string line; std::getline(frames, line);) {
        std::istringstream fields(line);
        std::string name;
        // Skips empty lines, comment lines starting with # and lines of nothing but blanks, for
        // which >> finds no word. Of the rest only the first word is used, so a line "a.png 32 16"
        // registers "a.png" and ignores the numbers.
        if (line.empty() || line[0] == '#' || !(fields >> name)) continue;
        // All frames get the same 8 x 8 size: the check is whether a frame of that name exists,
        // not how large it is.
        uitest::addFrame(name.c_str(), 8, 8);
    }
    // And so are the bitmap fonts: each listed one, as a font of no characters over a blank page.
    std::ifstream fonts(std::string(CLIENT_SOURCE_DIR) + "/tools/demoservices/demo_fonts.txt");
    for (std::string line; std::getline(fonts, line);) {
        std::istringstream fields(line);
        std::string name;
        // The length test must come first: for a name shorter than four characters, size() - 4
        // would wrap around to a huge position and compare() would throw. For "ui.fnt" the
        // comparison starts at 2 and covers ".fnt"; other kinds of files in the list are passed
        // over.
        if (!(fields >> name) || name.size() < 4 || name.compare(name.size() - 4, 4, ".fnt") != 0) continue;
        // A minimal font description in the BMFont text format. Every font names the same page
        // file, so one image serves them all, and scaleW and scaleH agree with its 8 x 8 pixels.
        writeFile(name, "info face=\"lint\" size=20\ncommon lineHeight=20 base=16 scaleW=8 scaleH=8 pages=1\n"
                        "page id=0 file=\"lint_page.png\"\nchars count=0\n");
    }
    // Four bytes for each of 64 pixels, 256 in all; with every byte at 255 the page is opaque
    // white.
    std::vector<unsigned char> blank(8 * 8 * 4, 255);
    CCImage page;
    // Asserted, not just expected: without the page the fonts could not load, and the lint would
    // blame the layouts for it.
    ASSERT_TRUE(page.initWithImageData(blank.data(), static_cast<int>(blank.size()), CCImage::kFmtRawData, 8, 8));
    // Saved under font/ because cocos2d-x looks for a page beside the .fnt file that names it. The
    // false keeps the alpha channel instead of reducing the image to RGB.
    ASSERT_TRUE(page.saveToFile((resourceRoot() + "font/lint_page.png").c_str(), false));
    // The first argument is the resource root and the second the folder below it to lint, so
    // problems are gathered one folder at a time. This has to stay below all the registrations and
    // files above.
    std::vector<std::string> problems = CCBReader::lintLayouts(std::string(CLIENT_SOURCE_DIR) + "/res", "ccb",
                                                               CCNodeLoaderLibrary::sharedCCNodeLoaderLibrary());
    // The second folder's problems join the first's, so that a single failure covers both.
    for (const std::string& p : CCBReader::lintLayouts(std::string(CLIENT_SOURCE_DIR) + "/res", "effectRes",
                                                       CCNodeLoaderLibrary::sharedCCNodeLoaderLibrary()))
        problems.push_back(p);
    std::string all;
    // One line for each problem, so a failing run shows the whole list at once and not just the
    // first entry.
    for (const std::string& p : problems) all += p + "\n";
    // Must stay an EXPECT: an ASSERT would return from the test here and skip the clean-up below,
    // leaving the shared instances to whichever test runs next in the same process.
    EXPECT_TRUE(problems.empty()) << all;
    // The log belongs to the reader class and not to this fixture, so lines left by the lint would
    // still be there after the test.
    CCBReader::clearLog();
    // Screens read here make the game's state and string table on first use.
    AlertView::DestoryInstance();
    // These instances are static and survive the fixture, so each one is ended by hand. They are
    // made again on first use, so something destroyed late that still asks for an earlier one
    // would bring it back; keep that in mind when changing the order. A window added to the list
    // above that creates another shared instance needs its own line here.
    InputBar::purgeShared();
    media_manager::DestoryInstance();
    Utility::Singleton<player_setting_manager>::DestoryInstance();
    Global::DestoryInstance();
    DataCenter::DestoryInstance();
    Strings::purgeShared();
}

}  // namespace
