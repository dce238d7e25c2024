/*
 * Builds the server and zone buttons of the login list and switches their look when they are
 * chosen. Each create call returns an autoreleased button, or null when the base init fails, and
 * makes the label on the way, so later calls can use it unchecked. Art is looked up by name in the
 * shared frame cache, and a missing frame changes how a button looks but doesn't make it fail. A
 * zone keeps references to its servers for as long as it lives, apart from the node tree.
 */
#include "entry/login/ServerTag.h"

#include "app/Global.h"
#include "app/GlobalUI.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCScale9Sprite.h"
#include "gfx/CCSprite.h"
#include "gfx/CCSpriteFrameCache.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
const ccColor3B kChosenName = {254, 252, 120};
const ccColor3B kWhite = {255, 255, 255};
constexpr float kServerFontSize = 20.f;
constexpr float kZoneFontSize = 26.f;

CCSpriteFrame* frameNamed(const char* name) {
    return CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name);
}

CCLabelTTF* strokedLabel(const std::string& text, float size) {
    CCLabelTTF* label = CCLabelTTF::create(text.c_str(), "Arial", size);
    AddStroke(label);
    Global::Instance()->addStroke(label, ccc3(0, 0, 0), 1);
    return label;
}
}  // namespace

ServerTag* ServerTag::create(const std::string& name, int roleNum, const std::string& id,
                             const std::string& url, const std::string& tips, int state, int newType) {
    auto* tag = new ServerTag();
    tag->m_name = name;
    tag->m_roleNum = roleNum;
    tag->m_id = id;
    tag->m_url = url;
    tag->m_tips = tips;
    tag->m_state = state;
    tag->m_newType = newType;
    if (tag->init() && tag->initTag()) {
        tag->autorelease();
        return tag;
    }
    delete tag;
    return nullptr;
}

// Makes a separate button from the same data, since a node can have just one parent. The chosen
// state isn't carried over: the copy starts unchosen.
ServerTag* ServerTag::create(const ServerTag& other) {
    return create(other.m_name, other.m_roleNum, other.m_id, other.m_url, other.m_tips, other.m_state,
                  other.m_newType);
}

bool ServerTag::initTag() {
    setContentSize(CCSize(kWidth, kHeight));
    m_bgd = CCScale9Sprite::createWithSpriteFrameName(kNormalFrame);
    // An empty background stands in for missing art, so the sizing below and later frame swaps
    // always have an object to work on.
    if (!m_bgd) m_bgd = CCScale9Sprite::create();
    m_bgd->setPreferredSize(CCSize(kBgdWidth, kHeight));
    m_bgd->setAnchorPoint(ccp(0, 0.5f));
    m_bgd->setPosition(ccp(52, 30));
    addChild(m_bgd);
    m_label = strokedLabel(m_name, kServerFontSize);
    m_label->setTag(kNameTag);
    m_label->setPosition(ccp(128, 32));
    addChild(m_label);
    // A stopped state wins over newness: state 3 with new type 1 shows the stopped icon.
    const char* icon = m_state == kStateStopped   ? kStoppedIcon
                       : m_newType == kNewTypeNew ? kNewIcon
                                                  : kNormalIcon;
    if (CCSprite* state = frameNamed(icon) ? CCSprite::createWithSpriteFrameName(icon) : nullptr) {
        state->setAnchorPoint(ccp(0, 0.5f));
        state->setPosition(ccp(0, kHeight * 0.5f));
        addChild(state);
    }
    return true;
}

void ServerTag::setChoosed(bool chosen) {
    m_chosen = chosen;
    if (CCSpriteFrame* frame = frameNamed(chosen ? kSelectedFrame : kNormalFrame)) {
        m_bgd->setSpriteFrame(frame);
        // Sized again after the swap, so the background stays 152 by 60 whatever the new frame
        // measures.
        m_bgd->setPreferredSize(CCSize(kBgdWidth, kHeight));
    }
    m_label->setColor(chosen ? kChosenName : kWhite);
}

ZoneTag* ZoneTag::create(const std::string& name) {
    auto* zone = new ZoneTag();
    const bool made = frameNamed(kNormalFrame) ? zone->initWithSpriteFrameName(kNormalFrame) : zone->init();
    if (!made) {
        delete zone;
        return nullptr;
    }
    zone->autorelease();
    // A zone made without art has no size of its own; with the fallback of 160 by 56 its label
    // lands at (80, 28).
    if (zone->getContentSize().width <= 0) zone->setContentSize(CCSize(kFallbackWidth, kFallbackHeight));
    zone->m_name = name;
    zone->m_label = strokedLabel(name, kZoneFontSize);
    zone->m_label->setTag(kNameTag);
    CCSize size = zone->getContentSize();
    zone->m_label->setPosition(ccp(size.width * 0.5f, size.height * 0.5f));
    zone->addChild(zone->m_label);
    return zone;
}

ZoneTag::~ZoneTag() {
    // Gives back the one reference that addServer took for each entry, so a server added twice is
    // also released twice.
    for (ServerTag* server : m_servers) server->release();
}

void ZoneTag::addServer(ServerTag* server) {
    if (!server) return;
    server->retain();
    m_servers.push_back(server);
}

void ZoneTag::setChoosed(bool chosen) {
    m_chosen = chosen;
    // With the frame missing the button keeps its current image, while the flag and the label
    // colour still change.
    if (CCSpriteFrame* frame = frameNamed(chosen ? kSelectedFrame : kNormalFrame)) {
        setNormalImage(frame);
        setDisplayFrame(frame);
    }
    m_label->setColor(chosen ? kChosenName : kWhite);
}
