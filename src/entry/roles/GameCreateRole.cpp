/*
 * Runs role creation from the first entry to the request. That entry wires the buttons, puts an
 * edit box on the name background, picks a random portrait and rolls a name, so the player can
 * start from a ready choice. chooseCareer turns a portrait's tag into career and sex and swaps the
 * preview; newRole sends those two with the text in the box once the name passes its checks. Going
 * back leads to the role choice when Global lists roles, else to the server list, and the back key
 * takes the same path as the button.
 */
#include "entry/roles/GameCreateRole.h"

#include <random>
#include <vector>

#include "app/Global.h"
#include "app/Strings.h"
#include "app/TextFormat.h"
#include "core/CCActionInterval.h"
#include "core/CCArray.h"
#include "core/CCDictionary.h"
#include "core/CCNotificationCenter.h"
#include "core/CCString.h"
#include "entry/login/LoginScene.h"
#include "entry/login/ServerList.h"
#include "entry/roles/GameChangeRole.h"
#include "gfx/CCAnimation.h"
#include "gfx/CCScale9Sprite.h"
#include "gfx/CCSprite.h"
#include "gfx/CCSpriteFrameCache.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "resources/CBFileUtils.h"
#include "resources/ResManager.h"
#include "ui/AlertView.h"
#include "ui/WaitingLayer.h"
#include "ui/widgets/GEditBox.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr const char* kSourceName = "GameCreateRole.cpp";
constexpr const char* kForbidden = "<>|";
constexpr const char* kSheets[] = {"plist/tianyin", "plist/yujian", "plist/lianming", "plist/longwu"};

// The source sits in a function-local static, so it is built on first use, and it is returned by
// reference so that setRandomSource can replace it in place.
std::function<uint32_t()>& randomSource() {
    static std::function<uint32_t()> source;
    return source;
}

const char* text(const char* key) { return Strings::shared()->strForKey(key); }

void alert(const std::string& message) { AlertView::Instance()->show(message.c_str()); }

// The characters of a UTF-8 text: every byte that is not a continuation byte.
int characterCount(const std::string& name) {
    int count = 0;
    for (unsigned char c : name) {
        // A UTF-8 continuation byte has the top bits 10, so the mask gives 0x80 for it alone. The
        // bytes E4 B8 AD of one Chinese character give C0, 80, 80 and count once.
        if ((c & 0xC0) != 0x80) ++count;
    }
    return count;
}

// Prefers the scene this node hangs on, then the login scene on record; the result can be null and
// callers must test it.
LoginScene* loginSceneOf(CCNode* node) {
    if (auto* scene = dynamic_cast<LoginScene*>(node->getParent())) return scene;
    return LoginScene::openedView;
}
}  // namespace

// All instances share the source; passing an empty function brings the default generator back.
void GameCreateRole::setRandomSource(std::function<uint32_t()> source) { randomSource() = std::move(source); }

uint32_t GameCreateRole::nextRandom() {
    if (randomSource()) return randomSource()();
    static std::mt19937 generator{std::random_device{}()};
    // The generator yields 32-bit values, but its result type may be wider, hence the cast.
    return static_cast<uint32_t>(generator());
}

GameCreateRole* GameCreateRole::createCCBNode() {
    registerLayoutClass<GameCreateRoleLoader>(kClassName);
    return createFile(kClassName, kFolder);
}

GameCreateRole::GameCreateRole() {
    // An unreadable or empty list leaves m_names null, and the screen still works with typed
    // names.
    std::string plist = ResManager::shared()->readConfigData(kConfigRandRoleName);
    if (!plist.empty()) {
        m_names = CBFileUtils::dictionaryWithData(reinterpret_cast<const unsigned char*>(plist.data()),
                                                  static_cast<unsigned long>(plist.size()));
    }
    if (m_names) {
        m_names->retain();
    } else {
        CCLog("[ERROR] %s: no random names, the dice stays still", kClassName);
    }
    CCNotificationCenter::sharedNotificationCenter()->addObserver(this, callfuncO_selector(GameCreateRole::menuBack),
                                                                  kMenuBack, nullptr);
    m_observingBack = true;
}

GameCreateRole::~GameCreateRole() {
    // Never makes the manager again at shutdown, after it is gone.
    if (ResManager* res = ResManager::existing()) {
        for (const char* sheet : kSheets) res->unCacheFileForName(sheet);
    }
    if (m_dice) m_dice->release();
    if (m_names) m_names->release();
    stopMenuBack();
}

// The four portraits go into one array so that the opening choice can pick one by index.
bool GameCreateRole::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("roleNameBg", CCScale9Sprite, roleNameBg)
    CCB_MEMBER_ASSIGN("createBtn", UDButton, createBtn)
    CCB_MEMBER_ASSIGN("goBackBtn", UDButton, goBackBtn)
    CCB_MEMBER_ASSIGN("randomBtn", UDButton, randomBtn)
    CCB_MEMBER_ASSIGN("role_0", UDButton, m_roles[0])
    CCB_MEMBER_ASSIGN("role_1", UDButton, m_roles[1])
    CCB_MEMBER_ASSIGN("role_2", UDButton, m_roles[2])
    CCB_MEMBER_ASSIGN("role_3", UDButton, m_roles[3])
    CCB_MEMBER_ASSIGN("cloud", CCSprite, cloud)
    CCB_MEMBER_ASSIGN("careerTips", CCSprite, careerTips)
    CCB_MEMBER_ASSIGN("_selectedMark", CCSprite, _selectedMark)
    return false;
}

void GameCreateRole::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    const CCNode* members[] = {roleNameBg, cloud,         createBtn,  goBackBtn,  randomBtn,  careerTips,
                               _selectedMark, m_roles[0], m_roles[1], m_roles[2], m_roles[3]};
    // A member missing from the layout is only logged; the screen stays usable because later code
    // tests most members before use.
    for (const CCNode* member : members) {
        if (!member) CCLog("%s function:%s line:%d", kSourceName, __FUNCTION__, __LINE__);
    }
    for (UDButton* portrait : m_roles) {
        if (portrait) portrait->registerMenuHandler(this, menu_selector(GameCreateRole::chooseCareer));
    }
}

void GameCreateRole::onEnter() {
    CCLayer::onEnter();
    setTouchEnabled(true);
    // Written on every entry, ahead of the first-time guard: the role list handler reads this step
    // to decide whether it still has to open a screen.
    Global::Instance()->setLoginSeq(kLoginSeq);
    // Sliding never takes the screen off the stage and back; the rest is set up once.
    if (m_entered) return;
    m_entered = true;
    if (createBtn) createBtn->registerCallFunc(this, callfunc_selector(GameCreateRole::newRole));
    if (goBackBtn) goBackBtn->registerCallFunc(this, callfunc_selector(GameCreateRole::goBack));
    if (randomBtn) randomBtn->registerCallFunc(this, callfunc_selector(GameCreateRole::randomName));

    if (roleNameBg) {
        const CCSize bg = roleNameBg->getContentSize();
        // A background of 240 by 45 gives a field of 210 by 30, centred in it further down.
        m_nameField = GEditBox::create(CCSize(bg.width - kFieldInsetWidth, bg.height - kFieldInsetHeight), kFieldBorder);
        if (m_nameField) {
            m_nameField->setReturnType(kKeyboardReturnTypeDone);
            const char* placeholder = Strings::shared()->strForKey("placeHolder", "inputRoleName");
            m_nameField->setPlaceHolder(placeholder ? placeholder : "");
            m_nameField->setFontSize(kFieldFontSize);
            m_nameField->setPosition(ccp(bg.width / 2, bg.height / 2));
            roleNameBg->addChild(m_nameField);
        }
        // The lower edge of the name background in world units, measured once with the layer at
        // its place on first entry and cut to a whole number. The keyboard handlers compare
        // against it.
        m_nameBgWorldY = static_cast<int>(roleNameBg->convertToWorldSpace(CCPointZero).y);
    }

    // Drops the lowest bit and keeps two, giving an index from 0 to 3: a draw of 13 becomes 6,
    // then 2.
    UDButton* first = m_roles[(nextRandom() >> 1) & 3];
    if (first) chooseCareer(first);
    randomName();
}

void GameCreateRole::chooseCareer(CCObject* sender) {
    auto* button = dynamic_cast<UDButton*>(sender);
    // Choosing the current portrait again does nothing, so its shine and the preview do not
    // restart.
    if (!button || button == m_chosen) return;
    Global* global = Global::Instance();
    if (m_chosen) global->stopShineAction(m_chosen);
    global->makeSpriteShine(button);
    m_chosen = button;
    if (_selectedMark && _selectedMark->getParent() && button->getParent()) {
        // The mark and the portrait may have different parents, so the target goes through world
        // space into the mark's own parent. A mark or portrait without a parent skips the move but
        // not the choice.
        const CCPoint world = button->getParent()->convertToWorldSpace(button->getPosition());
        // Ends a move still under way, so that two quick choices do not pull the mark to two
        // places.
        _selectedMark->stopAllActions();
        _selectedMark->runAction(CCMoveTo::create(kMarkMove, _selectedMark->getParent()->convertToNodeSpace(world)));
    }
    // The tag packs both values: tag 5 gives career 2 and sex 1, tag 4 gives career 2 and sex 0.
    m_cCareer = static_cast<int8_t>(button->getTag() / 2);
    m_cMale = static_cast<int8_t>(button->getTag() % 2);
    addProfile(m_cCareer, m_cMale);
}

void GameCreateRole::addProfile(int career, int sex) {
    if (!cloud) return;
    // The tag finds the previous preview, so the cloud carries one at a time; the old one goes
    // even when the new layout cannot be read.
    cloud->removeChildByTag(kProfileTag, true);
    const std::string path = formatText(kProfileLayout, career);
    if (CCNode* profile = ccb::readLayout("", path.c_str())) {
        profile->setTag(kProfileTag);
        profile->setAnchorPoint(ccp(0.5f, 0.28f));
        const CCSize size = cloud->getContentSize();
        const CCPoint anchor = cloud->getAnchorPoint();
        // Places the preview at the cloud's anchor point, raised by kProfileLift: a cloud of 200
        // by 60 anchored at its middle gives (100, 43).
        profile->setPosition(ccp(size.width * anchor.x, size.height * anchor.y + kProfileLift));
        cloud->addChild(profile);
    } else {
        CCLog("read profile failed");
    }
    if (careerTips) {
        const std::string tip = formatText(kCareerTipFrame, career);
        // When the frame is not in the cache the tip keeps its former picture.
        if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(tip.c_str())) {
            careerTips->setDisplayFrame(frame);
        }
    }
}

bool GameCreateRole::buildDice() {
    // Built at the first roll and kept for later ones; a failed build leaves null and is tried
    // again at the next roll.
    if (m_dice) return true;
    m_dice = DiceAnimation::build(randomBtn);
    CC_SAFE_RETAIN(m_dice);
    return m_dice != nullptr;
}

std::string GameCreateRole::drawName() {
    // A missing or empty list adds nothing rather than failing the draw.
    auto pick = [this](const char* key) -> std::string {
        // Drawn before the list is checked, so a missing list uses up a random value too and a
        // pinned source stays in step. With ten entries, a draw of 27 becomes 13 and picks entry
        // 3. m_names must not be null here; randomName checks that.
        uint32_t r = nextRandom();
        auto* list = dynamic_cast<CCArray*>(m_names->objectForKey(key));
        if (!list || list->count() == 0) return "";
        auto* part = dynamic_cast<CCString*>(list->objectAtIndex((r >> 1) % list->count()));
        return part ? part->getCString() : "";
    };
    // Half of the names have two parts and half have three. The two-part ones split evenly between
    // dl_name and mid_name as the second part, and first_name leads in each case.
    if ((nextRandom() >> 1) & 1) {
        const bool endName = ((nextRandom() >> 1) & 1) == 0;
        std::string name = pick("first_name");
        return name + pick(endName ? "dl_name" : "mid_name");
    }
    std::string name = pick("first_name");
    name += pick("mid_name");
    return name + pick("dl_name");
}

void GameCreateRole::randomName() {
    // Without the name list there is nothing to roll for.
    if (!m_names || !buildDice()) return;
    // A press during a roll starts the dice again instead of running two animations on one button.
    randomBtn->stopAllActions();
    randomBtn->runAction(CCAnimate::create(m_dice));
    const std::string name = drawName();
    if (m_nameField) m_nameField->setText(name.c_str());
}

std::string GameCreateRole::isRoleNameValid(const std::string& name) {
    // A byte search is enough although names are UTF-8: bytes of multi-byte characters are all
    // 0x80 or above and cannot match these ASCII signs. For "a|b<" the result is "|" in its
    // quotes.
    const size_t at = name.find_first_of(kForbidden);
    if (at == std::string::npos) return "";
    return std::string("\"") + name[at] + "\"";
}

void GameCreateRole::newRole() {
    const std::string name = m_nameField ? m_nameField->getText() : "";
    // The checks run in a fixed order and the first failure alone is shown. An empty name passes
    // this one, since it holds no forbidden sign, and is caught by the next.
    const std::string forbidden = isRoleNameValid(name);
    if (!forbidden.empty()) {
        alert(std::string(text("roleNameUnvalid")) + forbidden);
        return;
    }
    if (name.empty()) {
        alert(text("inputRoleName"));
        return;
    }
    if (Global::isAllSpaceString(name.c_str())) {
        alert(text("roleNameUnvalid"));
        return;
    }
    // Limits the display width, while the check below counts characters: two Chinese characters
    // are enough for the minimum, and so are two Latin letters.
    if (!Global::validateChineseName(name.c_str(), kNameWideLimit, false)) {
        alert(text("roleNameLong"));
        return;
    }
    if (characterCount(name) < kNameMinCharacters) {
        alert(text("roleNameShort"));
        return;
    }
    // The waiting layer goes up only after all checks have passed, so a rejected name leaves the
    // screen free for another try.
    WaitingLayer::instance()->show(text("roleCreating"), kWaitSeconds);
    CCLog("m_cCareer = %d, m_cMale = %d", m_cCareer, m_cMale);
    NetworkLogic::send_message(GameMessageFactory::construct_CREATE_PLAYER_REQ(m_cCareer, m_cMale, name));
}

void GameCreateRole::menuBack(CCObject* object) { goBack(); }

void GameCreateRole::stopMenuBack() {
    // Called from goBack and again from the destructor; the flag makes the second call do nothing.
    // The observer must be gone before the screen is, because the notification centre does not
    // retain it.
    if (!m_observingBack) return;
    m_observingBack = false;
    CCNotificationCenter::sharedNotificationCenter()->removeObserver(this, kMenuBack);
}

void GameCreateRole::goBack() {
    // The role choice is on its way (its figures are loading): a second press must not ask again.
    if (m_backPending) return;
    // With roles listed, this screen stays up while the role choice loads, which is why the
    // pending flag is needed on this path.
    if (!Global::Instance()->getRoleList().empty()) {
        // From here the role choice screen answers the back key.
        m_backPending = true;
        stopMenuBack();
        GameChangeRole::showViewAfterLoaded(GameChangeRole::kMoveTypeRight, -1);
        return;
    }
    stopMenuBack();
    if (WaitingLayer* waiting = WaitingLayer::existing()) waiting->hide();
    LoginScene* scene = loginSceneOf(this);
    if (!scene) return;
    ServerList* list = ServerList::createCCBNode();
    if (!list) return;
    // The slide removes this screen at once; it must outlive its own callback.
    retain();
    // Balances the retain above: the extra reference falls away when the autorelease pool drains,
    // after this callback has returned.
    autorelease();
    scene->toRight(list);
}

void GameCreateRole::keyboardWillShow(CCIMEKeyboardNotificationInfo& info) {
    if (!getParent()) return;
    CCLog("GameCreateRole::keyboardWillShow");
    const float keyboard = info.end.size.height;
    // A name field at or above the keyboard's top edge needs no shift.
    if (static_cast<float>(m_nameBgWorldY) >= keyboard) return;
    stopAllActions();
    // Subtracting the present height makes the move land at the same place from any start. With
    // the keyboard 200 high and the field at 120 the layer must end at 80: from 0 it moves 80,
    // from 30 only 50.
    runAction(CCMoveBy::create(info.duration, ccp(0, keyboard - static_cast<float>(m_nameBgWorldY) - getPositionY())));
}

void GameCreateRole::keyboardWillHide(CCIMEKeyboardNotificationInfo& info) {
    // A layer that was never lifted has nothing to undo, and its running actions are left alone.
    if (getPositionY() == 0) return;
    stopAllActions();
    runAction(CCMoveTo::create(info.duration, ccp(getPositionX(), 0)));
}
