/*
 * Presents a gift from the bag next to a preview of what a first recharge brings: the hero as he
 * is now, the hero with the reward outfit, a wing, and two reward articles. showForServer is the
 * way in; it refreshes a guide that is already open or creates one and centres it on the screen.
 * Both ways end in initWithDate, which can therefore run repeatedly, keeping its item cells and
 * replacing its figures. While on stage the guide follows the bag's notifications, fills in
 * article names as they arrive, and closes itself once the gift is used or no longer in the bag.
 */
#include "features/activities/FirstPayGuideView.h"

#include <iterator>

#include "app/GlobalUI.h"
#include "core/CCNotificationCenter.h"
#include "core/CCNumbers.h"
#include "core/CCTouch.h"
#include "core/ccMacros.h"
#include "features/items/BagDataManager.h"
#include "features/items/BagItemCell.h"
#include "features/items/ItemInfoView.h"
#include "gfx/CCLabelTTF.h"
#include "hud/MainUIPage.h"
#include "net/messages/ForgingMessages.h"
#include "net/records/PlayerBattleAgent.h"
#include "resources/AnimationNode.h"
#include "roles/Hero.h"
#include "roles/Wing.h"
#include "ui/UIHelper.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
// The gift and the present hero share x 220. The reward figure and the wing stand at 660, midway
// between the article cells at 610 and 710.
const CCPoint kGiftCellAt(220, 126);
const CCPoint kCareerCellAt(610, 126);
const CCPoint kCommonCellAt(710, 126);
const CCPoint kHeroAt(220, 220);
const CCPoint kWingAt(660, 350);
const CCPoint kRewardAt(660, 220);
// The second avatar slot carries the outfit.
constexpr size_t kOutfitSlot = 1;
constexpr int kFigureZ = 1;
// Above the figures and the item cells, which are added at 1, so a tip covers both.
constexpr int kTipZ = 10;

// The article shown for a career and the value its outfit takes in the avatar. The value is stored
// as one byte, so it has to stay within 0 to 255.
struct CareerReward {
    int32_t article;
    int outfit;
};
// By career 0 to 3.
constexpr CareerReward kCareerRewards[] = {{10570010, 3}, {10570009, 3}, {10570011, 5}, {10570008, 0}};

CCNotificationCenter* center() { return CCNotificationCenter::sharedNotificationCenter(); }

PlayerBattleAgent* heroRecord() {
    Hero* hero = Hero::Instance();
    // Null without a hero; callers then go without a career or skip the figure.
    return hero ? hero->getInfo() : nullptr;
}

// One byte of the text is one part. Where char is signed, a value of -1 becomes 255, and zero
// bytes are kept because the whole length is copied.
std::vector<uint8_t> partsOf(const std::string& avatar) { return std::vector<uint8_t>(avatar.begin(), avatar.end()); }

// Swaps a figure for a new one. The slot is a reference, so the member itself is updated; a null
// replacement clears it instead of leaving a pointer to the removed node.
template <class T>
void replaceChild(CCNode* parent, T*& slot, T* made) {
    if (slot) slot->removeFromParentAndCleanup(true);
    slot = made;
    if (made) parent->addChild(made, kFigureZ);
}
}  // namespace

int32_t FirstPayGuideView::careerArticle(int career) {
    // Careers outside 0 to 3 give -1, which initRightView takes as having no career article.
    return career >= 0 && career < static_cast<int>(std::size(kCareerRewards)) ? kCareerRewards[career].article : -1;
}

int FirstPayGuideView::rewardOutfit(int career) {
    // The mark for none is -1 and not 0, because 0 is the real outfit of career 3.
    return career >= 0 && career < static_cast<int>(std::size(kCareerRewards)) ? kCareerRewards[career].outfit : -1;
}

std::vector<uint8_t> FirstPayGuideView::rewardParts(int career, const std::vector<uint8_t>& parts) {
    std::vector<uint8_t> reward = parts;
    const int outfit = rewardOutfit(career);
    // For career 2, parts {4, 1, 7} become {4, 5, 7}. A list too short to have the outfit slot is
    // returned unchanged, as is that of an unknown career.
    if (outfit >= 0 && reward.size() > kOutfitSlot) reward[kOutfitSlot] = static_cast<uint8_t>(outfit);
    return reward;
}

FirstPayGuideView* FirstPayGuideView::creaetWithDate(long long& identifyId, int& index, int& iconId, char& colorType,
                                                     std::string& name, std::string& desc) {
    // The loader has to be known under this class name before createFile asks for the layout of
    // the same name.
    registerLayoutClass<FirstPayGuideViewLoader>(kClassName);
    FirstPayGuideView* guide = createFile(kClassName, kFolder);
    if (guide) guide->initWithDate(identifyId, index, iconId, colorType, name, desc);
    return guide;
}

bool FirstPayGuideView::showForServer(long long identifyId, int index, int iconId, int colorType, const std::string& name,
                                      const std::string& desc) {
    MainUIPage* page = MainUIPage::existing();
    // An icon state of 1 keeps the guide from showing. If there is no main page yet, the guide is
    // shown.
    if (page && page->getIconState(MainUIPage::kFirstRechargeIcon) == 1) return false;
    // creaetWithDate and initWithDate take non-const references, which the const parameters and
    // the int colour cannot bind to, hence the local copies.
    long long id = identifyId;
    int bagIndex = index;
    int icon = iconId;
    char quality = static_cast<char>(colorType);
    std::string itemName = name;
    std::string text = desc;
    // A guide that exists but has no parent is not on screen, so it is passed over and a new one
    // is created.
    if (FirstPayGuideView* open = singleton; open && open->getParent()) {
        open->initWithDate(id, bagIndex, icon, quality, itemName, text);
        return true;
    }
    FirstPayGuideView* guide = creaetWithDate(id, bagIndex, icon, quality, itemName, text);
    if (!guide) return false;
    // The anchor counts towards the position only with this flag off; together with the 0.5 anchor
    // it puts the guide's middle on the screen centre.
    guide->ignoreAnchorPointForPosition(false);
    guide->setAnchorPoint(CCPoint(0.5f, 0.5f));
    guide->setPosition(ScreenCenter());
    UIHandle::Instance()->addChild(guide, -1, kRootKind, kRootZ);
    return true;
}

bool FirstPayGuideView::onAssignCCBMemberVariable(CCObject*, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("_itemName_1", CCLabelTTF, _itemName_1)
    CCB_MEMBER_ASSIGN("_itemName_2", CCLabelTTF, _itemName_2)
    CCB_MEMBER_ASSIGN("_itemName_3", CCLabelTTF, _itemName_3)
    CCB_MEMBER_ASSIGN("_useBtn", UDButton, _useBtn)
    CCB_MEMBER_ASSIGN("_payBtn", UDButton, _payBtn)
    CCB_MEMBER_ASSIGN("_closeBtn", UDButton, _closeBtn)
    return false;
}

void FirstPayGuideView::onNodeLoaded(CCNode*, CCNodeLoader*) {
    // A button that the layout does not provide stays null and is skipped.
    if (_useBtn) _useBtn->registerCallFunc(this, callfunc_selector(FirstPayGuideView::useItem));
    if (_payBtn) _payBtn->registerCallFunc(this, callfunc_selector(FirstPayGuideView::openFirstRechargeView));
    if (_closeBtn) _closeBtn->registerCallFunc(this, callfunc_selector(FirstPayGuideView::closeClicked));
}

void FirstPayGuideView::initWithDate(long long& identifyId, int& index, int& iconId, char& colorType, std::string& name,
                                     std::string& desc) {
    // The callbacks compare bag events with this id, so a refresh also changes which item closes
    // the guide.
    m_itemId = identifyId;
    m_index = index;
    m_iconId = iconId;
    m_colorType = colorType;
    m_description = desc;
    CCLog("desc: %s", desc.c_str());
    if (_itemName_1) {
        _itemName_1->setString(name.c_str());
        _itemName_1->setColor(BagDataManager::getTypeColor(colorType));
    }
    // The cell is built once and given the new item on later calls. If creation fails the member
    // stays null, and the next call tries again.
    if (!m_giftCell) {
        if ((m_giftCell = BagItemCell::createWithData(identifyId, iconId, colorType, 1, false, true, false, false, true))) {
            m_giftCell->setDelegate(this);
            m_giftCell->ignoreAnchorPointForPosition(false);
            m_giftCell->setAnchorPoint(CCPoint(0.5f, 0.5f));
            m_giftCell->setPosition(kGiftCellAt);
            addChild(m_giftCell, 1);
        }
    } else {
        m_giftCell->initWithData(identifyId, iconId, colorType, 1, false, true, false, false, true);
        m_giftCell->setAnchorPoint(CCPoint(0.5f, 0.5f));
        m_giftCell->setPosition(kGiftCellAt);
    }
    initRightView();
    addPlayer1();
    addPlayer2();
    // An item tip still open may describe the item shown before, so it is closed.
    if (ItemInfoView* tip = ItemInfoView::singleton) {
        if (tip->getParent()) tip->closeMe();
    }
}

void FirstPayGuideView::showArticleName(CCLabelTTF* label, int32_t articleId) {
    Article* article = BagDataManager::Instance()->getArticleById(articleId, false);
    // An article that is not held yet leaves the label as it is; newArticleCallBack calls again
    // when it arrives.
    if (!label || !article) return;
    label->setString(article->getName().c_str());
    label->setColor(BagDataManager::getTypeColor(article->getColorType()));
}

void FirstPayGuideView::initRightView() {
    const PlayerBattleAgent* info = heroRecord();
    // Without a hero the career is -1 and so is the article, which rules out both the career cell
    // and its name.
    m_careerArticle = careerArticle(info ? info->getCareer() : -1);
    BagDataManager* bag = BagDataManager::Instance();
    // Here the names are set only when both articles are held. Otherwise newArticleCallBack sets
    // them one by one.
    if (m_careerArticle > 0 && bag->getArticleById(m_careerArticle, false) && bag->getArticleById(kCommonArticle, false)) {
        showArticleName(_itemName_2, m_careerArticle);
        showArticleName(_itemName_3, kCommonArticle);
    }
    // Cells ask the server for the articles they do not hold yet; the names follow on "newArticle".
    if (!m_careerCell && m_careerArticle > 0 && (m_careerCell = BagItemCell::createArticle(m_careerArticle, true, -1, false))) {
        m_careerCell->setDelegate(this);
        m_careerCell->ignoreAnchorPointForPosition(false);
        m_careerCell->setAnchorPoint(CCPoint(0.5f, 0.5f));
        m_careerCell->setPosition(kCareerCellAt);
        addChild(m_careerCell, 1);
    }
    // Does not depend on the career, so this cell appears even without a hero.
    if (!m_commonCell && (m_commonCell = BagItemCell::createArticle(kCommonArticle, true, -1, false))) {
        m_commonCell->setDelegate(this);
        m_commonCell->ignoreAnchorPointForPosition(false);
        m_commonCell->setAnchorPoint(CCPoint(0.5f, 0.5f));
        m_commonCell->setPosition(kCommonCellAt);
        addChild(m_commonCell, 1);
    }
}

void FirstPayGuideView::addPlayer1() {
    const PlayerBattleAgent* info = heroRecord();
    // Without a hero the figure from an earlier call, if there is one, stays.
    if (!info) return;
    AvatarAniNode* figure = AvatarAniNode::create(info->getCareer(), info->getSex(), 0, 0, 1, partsOf(info->getAvatar()));
    if (figure) {
        figure->setScale(kFigureScale);
        figure->setPosition(kHeroAt);
    }
    replaceChild(this, m_hero, figure);
}

void FirstPayGuideView::addPlayer2() {
    // The wing goes in before the figure. Both have the same z, and then the later child is drawn
    // on top, so reversing the steps would put the wing in front of the hero.
    if (Wing* wing = Wing::create(kRewardWing)) {
        wing->setPosition(kWingAt);
        wing->setScale(kFigureScale);
        wing->setVisible(true);
        wing->setDirection(0);
        replaceChild(this, m_wing, wing);
    }
    const PlayerBattleAgent* info = heroRecord();
    if (!info) return;
    // Career, sex and the other parts are those of the left figure, so the two differ in the
    // outfit slot alone.
    const std::vector<uint8_t> parts = rewardParts(info->getCareer(), partsOf(info->getAvatar()));
    AvatarAniNode* figure = AvatarAniNode::create(info->getCareer(), info->getSex(), 0, 0, 1, parts);
    if (figure) {
        figure->setScale(kFigureScale);
        figure->setPosition(kRewardAt);
    }
    replaceChild(this, m_reward, figure);
}

// The guide stays open here; useItemCallBack or bagChangeCallBack closes it once the bag reports
// the item used or gone.
void FirstPayGuideView::useItem() { BagDataManager::Instance()->useNoticedItem(m_itemId, m_index); }

void FirstPayGuideView::openFirstRechargeView() {
    // Does the same as a press on the main page's own button, with no sender. The guide closes
    // even when there is no page.
    if (MainUIPage* page = MainUIPage::existing()) page->button_first_recharge(nullptr);
    onExitView();
}

void FirstPayGuideView::closeClicked() { onExitView(); }

void FirstPayGuideView::onExitView() {
    // The parent may hold the last reference, so removal alone could delete the guide while its
    // own button or notification callback is still running. The retain carries it through, and
    // autorelease gives that reference back later.
    retain();
    removeFromParentAndCleanup(true);
    autorelease();
}

void FirstPayGuideView::cellTouchedForTimes(UDPageCell* cell, int) {
    ItemInfoView* tip = nullptr;
    if (cell == m_giftCell) {
        // The gift is looked up by its own item id, while the reward cells have just an article id
        // to go by.
        tip = ItemInfoView::create(nullptr, m_itemId, -1, false);
    } else if (auto* article = dynamic_cast<BagItemCell*>(cell)) {
        tip = ItemInfoView::create(static_cast<int>(article->getArticleId()));
    }
    if (!tip) return;
    tip->ignoreAnchorPointForPosition(false);
    tip->setAnchorPoint(CCPoint(0.5f, 0));
    // Centred across the guide, with the tip's lower edge at -kTipDrop. As a child of the guide,
    // the tip goes away with it.
    tip->setPosition(CCPoint(getContentSize().width / 2, -kTipDrop));
    addChild(tip, kTipZ);
}

void FirstPayGuideView::onEnter() {
    ccbClass::onEnter();
    // The flag pairs one registration with one removal, even if the guide enters the stage again.
    if (!m_observing) {
        center()->addObserver(this, callfuncO_selector(FirstPayGuideView::useItemCallBack), BagDataManager::kUseItem, nullptr);
        center()->addObserver(this, callfuncO_selector(FirstPayGuideView::bagChangeCallBack), BagDataManager::kBagChange, nullptr);
        center()->addObserver(this, callfuncO_selector(FirstPayGuideView::newArticleCallBack), BagDataManager::kNewArticle, nullptr);
        m_observing = true;
    }
}

void FirstPayGuideView::onExit() {
    if (m_observing) {
        // Needed before the guide can be freed, since the centre does not retain its observers and
        // would call a deleted object.
        center()->removeAllObservers(this);
        m_observing = false;
    }
    ccbClass::onExit();
}

// Claims touches that land on the guide while it is visible; others are declined.
bool FirstPayGuideView::ccTouchBegan(CCTouch* pTouch, CCEvent*) { return isVisible() && touchInSelf(this, pTouch); }

void FirstPayGuideView::useItemCallBack(CCObject* object) {
    auto* id = dynamic_cast<BoxedInt64*>(object);
    // The id is 64 bits wide and comes boxed as such; a payload of another type fails the cast and
    // is ignored.
    if (id && id->getValue() == m_itemId) onExitView();
}

void FirstPayGuideView::bagChangeCallBack(CCObject* object) {
    auto* event = dynamic_cast<BagEventObject*>(object);
    // Only events of the bag container with item id -1 go further. They do not tell which item is
    // concerned, so the bag itself is asked about the gift.
    if (!event || event->getContainerType() != kContainerBag || event->getItemId() != -1) return;
    if (!BagDataManager::Instance()->isItemInBag(m_itemId)) onExitView();
}

void FirstPayGuideView::newArticleCallBack(CCObject* object) {
    auto* id = dynamic_cast<CCInteger*>(object);
    if (!id) return;
    // For career 2 the arrival of 10570011 fills the second name. Unlike in initRightView, a name
    // is set here without waiting for the other article.
    if (m_careerArticle > 0 && id->getValue() == m_careerArticle) {
        showArticleName(_itemName_2, m_careerArticle);
    } else if (id->getValue() == kCommonArticle) {
        showArticleName(_itemName_3, kCommonArticle);
    }
}
