/*
 * Plays a touch-driven story dialogue read from plist data. init hides the HUD and loads the data,
 * then initWithKey picks the entry of its key, works out the default speaker and schedules the
 * first line. From there the timer or a touch calls goNext, which splits a line into who speaks
 * and what is said, sets the portrait and then arranges the screen for that side. When a touch
 * finds no line left, close removes the node and, for a movie dialogue, reports to MovieHouse.
 */
#include "features/quests/movie/DialogScene.h"

#include <cctype>

#include "app/Global.h"
#include "core/CCArray.h"
#include "core/CCDictionary.h"
#include "core/CCDirector.h"
#include "core/CCString.h"
#include "features/quests/MovieHouse.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCPlistReader.h"
#include "gfx/CCSprite.h"
#include "gfx/CCTexture2D.h"
#include "hud/MainUIPage.h"
#include "resources/ResManager.h"
#include "roles/Hero.h"
#include "ui/UIHandle.h"
#include "ui/widgets/PrintShowLabel.h"

USING_NS_CC;

namespace {
// Portrait kinds of Global::getHalfBodyTexture.
constexpr int kHeroPortrait = 0;
constexpr int kNpcPortrait = 4;

// A missing key arrives as null, which dynamic_cast passes on, so absent and non-string values
// both read as an empty text.
std::string textOf(CCObject* object) {
    auto* text = dynamic_cast<CCString*>(object);
    return text ? text->getCString() : std::string();
}

// A decimal text in full; -1 for anything else.
int indexOf(const std::string& text) {
    // Six digits at most keep the value below 1000000, so the sum cannot overflow an int. Signs
    // and spaces are refused too: "-3" gives -1.
    if (text.empty() || text.size() > 6) return -1;
    int value = 0;
    for (char c : text) {
        // The cast matters for UTF-8 text, because isdigit is undefined for the negative values a
        // signed char can hold.
        if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

void showHud(bool visible) {
    if (MainUIPage* page = MainUIPage::existing()) page->setVisible(visible);
    if (UIHandle* root = UIHandle::existing()) root->setVisible(visible);
}
}  // namespace

DialogScene* DialogScene::createWithKey(int key) {
    registerLayoutClass<DialogSceneLoader>(kClassName);
    DialogScene* dialog = createFile(kClassName, kFolder);
    if (!dialog) {
        CCLog("DialogScene: the layout %s/%s cannot be read", kFolder, kClassName);
        return nullptr;
    }
    // The key is looked up in m_data, so this has to come after init has filled it.
    dialog->initWithKey(key);
    return dialog;
}

DialogScene::~DialogScene() {
    if (m_data) m_data->release();
}

bool DialogScene::init() {
    if (!CCLayer::init()) return false;
    setContentSize(CCDirector::sharedDirector()->getWinSize());
    showHud(false);
    const std::string text = ResManager::shared()->readConfigData(kConfigSceneDialog);
    m_data = text.empty() ? nullptr : CCPlistReader::dictionaryWithData(text.data(), static_cast<unsigned>(text.size()));
    if (m_data) {
        // m_npcs, m_entry and m_lines are borrowed from this dictionary; this one retain keeps
        // them valid until the destructor.
        m_data->retain();
        m_npcs = dynamic_cast<CCArray*>(m_data->objectForKey("npcs"));
    } else {
        CCLog("DialogScene: %s is missing or malformed", kDataEntry);
    }
    return true;
}

bool DialogScene::initWithKey(int key) {
    setTouchMode(kCCTouchesOneByOne);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    if (m_data) {
        m_entry = dynamic_cast<CCDictionary*>(m_data->objectForKey("key" + std::to_string(key)));
        if (m_entry) m_lines = dynamic_cast<CCArray*>(m_entry->objectForKey("context"));
    }
    if (!m_lines) CCLog("DialogScene: no lines for key%d", key);
    int speaker = m_entry ? indexOf(textOf(m_entry->objectForKey("name"))) : 0;
    const int npcCount = m_npcs ? static_cast<int>(m_npcs->count()) : 0;
    // A missing, non-numeric or too large index falls back to the first NPC: with 5 entries, "7"
    // and "x" both give 0.
    if (speaker < 0 || speaker >= npcCount) speaker = 0;
    if (npcCount > 0) {
        if (auto* npc = dynamic_cast<CCDictionary*>(m_npcs->objectAtIndex(static_cast<unsigned>(speaker)))) {
            m_speakerName = textOf(npc->objectForKey("name"));
            const int icon = indexOf(textOf(npc->objectForKey("icon")));
            if (icon >= 0) m_speakerIcon = icon;
        }
    }
    if (Hero* hero = Hero::Instance()) m_heroName = hero->getName();
    // Without lines the timer's goNext changes nothing, and the first touch closes the dialogue.
    scheduleOnce(schedule_selector(DialogScene::delayedStart), kStartDelay);
    return true;
}

void DialogScene::delayedStart(float) { start(); }

// The start of a line tells who speaks: "@Hi" is the hero, "03@Hi" the NPC at index 3 of m_npcs,
// and anything else the entry's default speaker. The number takes exactly two characters, so
// "3@Hi" is printed whole as the default speaker's text.
bool DialogScene::goNext() {
    if (!m_lines || m_nextLine >= m_lines->count()) return false;
    const std::string line = textOf(m_lines->objectAtIndex(m_nextLine++));
    std::string text;
    if (!line.empty() && line[0] == '@') {
        text = line.substr(1);
        if (m_personName) m_personName->setString(m_heroName.c_str());
        Hero* hero = Hero::Instance();
        setPortrait(kHeroPortrait, hero ? hero->getInfo()->getCareer() : 0);
        adjustTalkingUI(kTalkHero);
    } else if (line.size() > 3 && line[2] == '@') {
        const int npcId = indexOf(line.substr(0, 2));
        CCLog("npcid = %d", npcId);
        text = line.substr(3);
        // An index outside the list leaves the previous name and portrait in place; the text still
        // changes and takes the speaker's layout.
        if (m_npcs && npcId >= 0 && npcId < static_cast<int>(m_npcs->count())) {
            if (auto* npc = dynamic_cast<CCDictionary*>(m_npcs->objectAtIndex(static_cast<unsigned>(npcId)))) {
                if (m_personName) m_personName->setString(textOf(npc->objectForKey("name")).c_str());
                setPortrait(kNpcPortrait, indexOf(textOf(npc->objectForKey("icon"))));
            }
        }
        adjustTalkingUI(kTalkSpeaker);
    } else {
        text = line;
        if (m_personName) m_personName->setString(m_speakerName.c_str());
        setPortrait(kNpcPortrait, m_speakerIcon);
        adjustTalkingUI(kTalkSpeaker);
    }
    if (m_talk) {
        m_talk->setString(text.c_str());
        m_talk->start();
    }
    return true;
}

// The sprite is made before the texture is looked up, so adjustTalkingUI, called afterwards, has a
// node to place from the first line on. Without a texture the earlier picture stays.
void DialogScene::setPortrait(int kind, int icon) {
    if (!m_portrait) {
        m_portrait = CCSprite::create();
        addChild(m_portrait, kPortraitZ, kPortraitTag);
    }
    CCTexture2D* texture = icon >= 0 ? Global::Instance()->getHalfBodyTexture(kind, icon) : nullptr;
    if (!texture) return;
    m_portrait->setTexture(texture);
    // setTexture does not change the rectangle, and a sprite created empty has a zero one, so the
    // size must follow the new texture.
    m_portrait->setTextureRect(CCRect(0, 0, texture->getContentSize().width, texture->getContentSize().height));
}

// Portrait and name go to one edge and the text to the other. On a width of 960 the hero stands at
// x 0 with the text's right edge at 950; a speaker's right edge is at 960 with the text starting
// at 10.
void DialogScene::adjustTalkingUI(int talkType) {
    const float width = getContentSize().width;
    const bool hero = talkType == kTalkHero;
    if (m_portrait) {
        m_portrait->setAnchorPoint(hero ? CCPoint(0, 0) : CCPoint(1, 0));
        m_portrait->setPosition(CCPoint(hero ? 0 : width, kPortraitY));
    }
    if (m_nameBgd) {
        m_nameBgd->setAnchorPoint(hero ? CCPoint(0, 0.5f) : CCPoint(1, 0.5f));
        m_nameBgd->setPositionX(hero ? 0 : width);
    }
    if (m_talk) {
        m_talk->setAnchorPoint(hero ? CCPoint(1, 1) : CCPoint(0, 1));
        m_talk->setPositionX(hero ? width - kTextMargin : kTextMargin);
    }
}

void DialogScene::onEnter() {
    CCLayer::onEnter();
    // The flag is read here for the label, so setIsMovieDialog has to be called before the
    // dialogue enters the stage.
    if (m_isMovieDialog && m_ignoreLabel) m_ignoreLabel->setVisible(false);
}

void DialogScene::onExit() {
    unschedule(schedule_selector(DialogScene::delayedStart));
    // A dialogue of a cut-scene leaves the screen to the scene; the scene's end brings the HUD back.
    if (!m_isMovieDialog && !MovieHouse::isShowing) showHud(true);
    CCLayer::onExit();
}

void DialogScene::ccTouchEnded(CCTouch*, CCEvent*) {
    // The node can outlive close until the pool is drained, so a late touch must not close it a
    // second time.
    if (m_closed) return;
    // A touch before the first line was due shows it now.
    unschedule(schedule_selector(DialogScene::delayedStart));
    if (!goNext()) close();
}

void DialogScene::close() {
    m_closed = true;
    const bool movie = m_isMovieDialog;
    // The parent may hold the last reference; this one keeps the object alive through its own
    // removal and is given back by the autorelease below.
    retain();
    removeFromParentAndCleanup(true);
    if (movie) MovieHouse::shared()->movieActFinished();
    // Still inside the dispatcher's call: freed at the frame's end.
    autorelease();
}

bool DialogScene::onAssignCCBMemberVariable(CCObject*, const char* pMemberVariableName, CCNode* pNode) {
    // The names must match those in the layout. A node the layout lacks leaves its field null,
    // which the code using these fields tests for.
    CCB_MEMBER_ASSIGN("ccbTalk", PrintShowLabel, m_talk)
    CCB_MEMBER_ASSIGN("ccbNameBgd", CCNode, m_nameBgd)
    CCB_MEMBER_ASSIGN("ccbIgnoreLabel", CCNode, m_ignoreLabel)
    CCB_MEMBER_ASSIGN("ccbPersonName", CCLabelTTF, m_personName)
    return false;
}
