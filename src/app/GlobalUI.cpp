/*
 * Puts finishing touches on UI nodes and their drawing: clipping, icons with fallbacks, blend
 * modes, recoloured textures, hit tests, looping effects, a label stroke and text formatting.
 * Clipping keeps its state in s_savedScissors, so beforeDraw and afterDraw must be called in pairs
 * around the drawing. Recolouring goes from the sprite to a render target, to image bytes and into
 * a new texture set back on the sprite. AddStroke takes its program from the shader cache and
 * builds it when missing, while shine and tint share runTagged, which uses action tags to keep a
 * loop from being stacked twice. Global's members also remember screen geometry and the last tap.
 */
#include "app/GlobalUI.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/Global.h"
#include "core/CCActionEase.h"
#include "core/CCActionInstant.h"
#include "core/CCActionInterval.h"
#include "core/CCArray.h"
#include "core/CCDirector.h"
#include "core/CCEGLView.h"
#include "core/CCNode.h"
#include "core/CCProtocols.h"
#include "core/CCRenderer.h"
#include "core/CCTouch.h"
#include "gfx/CCGLProgram.h"
#include "gfx/CCGLRenderer.h"
#include "gfx/CCImage.h"
#include "gfx/CCRenderTexture.h"
#include "gfx/CCScale9Sprite.h"
#include "gfx/CCSprite.h"
#include "gfx/CCSpriteBatchNode.h"
#include "gfx/CCTexture2D.h"
#include "gfx/CCTextureCache.h"

USING_NS_CC;

namespace {
constexpr float kPopInSeconds = 0.25f;

// One entry per open beforeDraw: whether a scissor was on and which, so nested clips unwind in order.
struct SavedScissor {
    bool wasOn;
    CCRect rect;
};
// One stack serves all callers, so pairs must close in reverse order of opening; an entry left
// behind would be restored by somebody else's afterDraw.
std::vector<SavedScissor> s_savedScissors;

void setScissorTest(bool on) {
    // With no current renderer the switch is skipped, although beforeDraw still records its entry
    // and afterDraw still removes it.
    if (CCRenderer* renderer = CCRenderer::current()) renderer->setScissorEnabled(on);
}
}  // namespace

void ShowWithBackOutAct(CCNode* node, float from, float to) {
    if (!node) return;
    node->setScale(from);
    // The back-out ease runs past `to` before settling, so going from 0.9 to 1.0 the node is
    // briefly larger than its final size.
    node->runAction(CCEaseBackOut::create(CCScaleTo::create(kPopInSeconds, to)));
}

void ShowWithBackOutAct(CCNode* node) { ShowWithBackOutAct(node, 0.9f, 1.0f); }

void beforeDraw(const CCRect& rect) {
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    CCRect clip = rect;
    if (view->isScissorEnabled()) {
        CCRect current = view->getScissorRect();
        // Saved before setScissorInPoints below overwrites the view's rectangle, which is the only
        // other place it is held.
        s_savedScissors.push_back({true, current});
        // Nothing in common with the clip in force: nothing may show, so clip to an empty box.
        clip = current.intersection(rect);
    } else {
        s_savedScissors.push_back({false, CCRect()});
        setScissorTest(true);
    }
    // An inner clip can only shrink the outer one: (50,50,100,100) inside (0,0,100,100) becomes
    // (50,50,50,50).
    view->setScissorInPoints(clip.origin.x, clip.origin.y, clip.size.width, clip.size.height);
}

void afterDraw() {
    // An afterDraw without an open beforeDraw has nothing to restore and just leaves the scissor
    // off.
    if (s_savedScissors.empty()) {
        setScissorTest(false);
        return;
    }
    SavedScissor saved = s_savedScissors.back();
    s_savedScissors.pop_back();
    if (saved.wasOn) {
        // The test was already on before this pair and stays on; only the outer rectangle has to
        // come back.
        CCEGLView::sharedOpenGLView()->setScissorInPoints(saved.rect.origin.x, saved.rect.origin.y,
                                                          saved.rect.size.width, saved.rect.size.height);
    } else {
        setScissorTest(false);
    }
}

// ---- Head pictures ----

namespace {
const char* headPrefix(int type) {
    switch (type) {
        case 0: return "head_role_";
        case 1: return "head_monster_";
        case 2: return "head_pet_";
        case 4: return "head_npc_";
        // Null marks a type without pictures, 3 among them; callers must test for it before
        // building a path.
        default: return nullptr;
    }
}

const char* halfBodyPrefix(int type) {
    switch (type) {
        case 0: return "half_hero_";
        case 4: return "half_npc_";
        default: return nullptr;
    }
}

CCTexture2D* loadIcon(const char* folder, const char* prefix, const std::string& name, const char* fallback) {
    CCTextureCache* cache = CCTextureCache::sharedTextureCache();
    // Folder, prefix and name are simply joined, so type 0 with id 12 asks for
    // icon/head/head_role_12.pvr.ccz and, if that gives no texture, for
    // icon/head/head_role_0.pvr.ccz. The result is null when both attempts fail.
    std::string path = std::string(folder) + prefix + name + ".pvr.ccz";
    if (CCTexture2D* texture = cache->addImage(path.c_str())) return texture;
    path = std::string(folder) + prefix + fallback + ".pvr.ccz";
    return cache->addImage(path.c_str());
}

constexpr const char* kHeadFolder = "icon/head/";
}  // namespace

CCTexture2D* Global::getHeadTexture(int targetType, int id) {
    const char* prefix = headPrefix(targetType);
    if (!prefix) {
        CCLog("[ERROR] can't find target type");
        return nullptr;
    }
    return loadIcon(kHeadFolder, prefix, std::to_string(id), targetType == 0 ? "0" : "default");
}

CCTexture2D* Global::getHalfBodyTexture(int targetType, int id) {
    const char* prefix = halfBodyPrefix(targetType);
    if (!prefix) {
        CCLog("[ERROR] can't find target type");
        return nullptr;
    }
    // Type 0 falls back to half_hero_0 and type 4 to half_npc_28, so those two pictures have to
    // exist for the fallback to work.
    return loadIcon(kHeadFolder, prefix, std::to_string(id), targetType == 0 ? "0" : "28");
}

// ---- Blending ----

void Global::plusSpriteBlendFunc(CCSprite* sprite) {
    // The result is source + target * (1 - source), which brightens without passing full white:
    // 0.5 over 0.5 gives 0.75.
    if (sprite) sprite->setBlendFunc(ccBlendFunc{GL_ONE, GL_ONE_MINUS_SRC_COLOR});
}

void Global::recoverSpriteBlendFunc(CCNode* node) {
    // The usual mode for premultiplied alpha. The cast lets any node with a blend function through
    // and turns null or other nodes into no action.
    if (auto* blend = dynamic_cast<CCBlendProtocol*>(node)) blend->setBlendFunc(ccBlendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA});
}

// Sets the mode rather than asking for it: true brightens, false restores normal blending.
void Global::isBlendFunc(CCSprite* sprite, bool on) {
    if (on) {
        plusSpriteBlendFunc(sprite);
    } else {
        recoverSpriteBlendFunc(sprite);
    }
}

void Global::setSpriteBlendFunc(CCSprite* sprite, float seconds) {
    if (!sprite) return;
    plusSpriteBlendFunc(sprite);
    // CCCallFuncN passes on the node that runs the action, which is why recoverSpriteBlendFunc
    // takes a CCNode. The countdown advances only while the sprite's actions are running.
    sprite->runAction(CCSequence::createWithTwoActions(
        CCDelayTime::create(seconds), CCCallFuncN::create(this, callfuncN_selector(Global::recoverSpriteBlendFunc))));
}

void Global::adjustBlendfunc(extension::CCScale9Sprite* sprite) {
    if (!sprite || !sprite->getChildren()) return;
    CCObject* child = nullptr;
    CCARRAY_FOREACH(sprite->getChildren(), child) {
        // A nine-slice sprite draws its slices through a batch node, so the blend mode has to be
        // set there. The search ends at the first batch found.
        if (auto* batch = dynamic_cast<CCSpriteBatchNode*>(child)) {
            batch->setBlendFunc(ccBlendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA});
            return;
        }
    }
}

// ---- Recolouring through an off-screen copy ----

namespace {
// Draws what the sprite shows into a render target of its size, lets `change` rewrite the RGBA
// pixels and puts the result on the sprite as its new texture. Nothing without GL or a texture.
template <class Change>
void recolour(CCSprite* sprite, Change change) {
    if (!sprite || !sprite->getTexture()) return;
    const CCSize& size = sprite->getContentSize();
    int w = static_cast<int>(size.width);
    int h = static_cast<int>(size.height);
    // Sizes are cut to whole pixels, so a width of 0.5 becomes 0 and is refused here, before a
    // target is created.
    if (w <= 0 || h <= 0) return;
    CCRenderTexture* target = CCRenderTexture::create(w, h);
    if (!target) return;

    CCSprite* copy = CCSprite::createWithTexture(sprite->getTexture(), sprite->getTextureRect());
    if (!copy) return;
    // With the default centred anchor, three quarters of the copy would fall outside the target;
    // anchored at its lower-left corner it fills it.
    copy->setAnchorPoint(CCPointZero);
    copy->setPosition(CCPointZero);
    // Cleared to transparent so that pixels the copy doesn't cover keep zero alpha.
    target->beginWithClear(0, 0, 0, 0);
    copy->visit();
    target->end();

    // The image comes back with a reference owned here, hence the release at the end, which also
    // runs when the buffer check fails.
    CCImage* image = target->newCCImage(true);
    if (!image) return;
    unsigned char* data = image->getData();
    size_t bytes = static_cast<size_t>(image->getDataLen());
    // Four bytes per pixel are needed: a 64 by 32 sprite must yield at least 8192 bytes, otherwise
    // the sprite keeps its texture.
    if (data && bytes >= static_cast<size_t>(w) * static_cast<size_t>(h) * 4) {
        for (size_t i = 0; i + 3 < bytes; i += 4) change(data + i);
        CCTexture2D* texture = new CCTexture2D();
        if (texture->initWithImage(image)) {
            sprite->setTexture(texture);
            // The old rectangle may point into a shared sheet, while the new texture holds this
            // picture alone, so the rectangle must restart at (0,0).
            sprite->setTextureRect(CCRect(0, 0, size.width, size.height));
        }
        // The sprite holds its own reference after setTexture; this drops the one from new, and
        // frees the texture if initWithImage failed.
        texture->release();
    }
    image->release();
}
}  // namespace

void Global::changeToGray(CCSprite* sprite) {
    recolour(sprite, [](unsigned char* p) {
        // Luma weights, as the eye sees green brightest: (200,100,50) gives 124.2, stored as 124
        // in all three channels. Alpha is left alone.
        auto grey = static_cast<unsigned char>(0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]);
        p[0] = p[1] = p[2] = grey;
    });
}

void Global::changeToDark(CCSprite* sprite) {
    constexpr int kDarken = 150;
    recolour(sprite, [](unsigned char* p) {
        // The subtraction is done in int, so it can go negative and be held at 0 instead of
        // wrapping: 200 becomes 50 and 100 becomes 0. Alpha is left alone.
        for (int c = 0; c < 3; ++c) p[c] = static_cast<unsigned char>(std::max(0, p[c] - kDarken));
    });
}

// ---- Layout and touch ----

CCPoint Global::getCenter() {
    // A zero point means not computed yet; once set, the centre does not follow a later change of
    // window size.
    if (m_screenCenter.equals(CCPointZero)) {
        CCSize win = CCDirector::sharedDirector()->getWinSize();
        m_screenCenter = CCPoint(win.width / 2, win.height / 2);
    }
    return m_screenCenter;
}

CCRect Global::getVisibaleMapRect() {
    // Only the size is kept between calls; the origin is worked out anew each time because the map
    // node may have moved.
    if (m_visibleMapRect.size.equals(CCSizeZero)) m_visibleMapRect.size = CCDirector::sharedDirector()->getWinSize();
    m_visibleMapRect.origin = CCPointZero;
    if (CCNode* map = m_map && nodeOfMap ? nodeOfMap(m_map) : nullptr) {
        const CCPoint& at = map->getPosition();
        // The view shifts opposite to the map: a map placed at (-300,-120) shows the area starting
        // at (300,120). Without a map node the origin stays (0,0).
        m_visibleMapRect.origin = CCPoint(-at.x, -at.y);
    }
    return m_visibleMapRect;
}

CCPoint ScreenCenter() {
    static CCPoint centre;
    if (centre.equals(CCPointZero)) {
        CCSize win = CCDirector::sharedDirector()->getWinSize();
        centre = CCPoint(win.width / 2, win.height / 2);
    }
    return centre;
}

CCRect Global::getMaxRect(CCNode* node) {
    if (!node || !node->getChildren() || node->getChildren()->count() == 0) return CCRect();
    // Starting from zero keeps the node's own origin in the result: a lone child spanning x 50 to
    // 120 gives left 0 and width 120.
    float left = 0, bottom = 0, right = 0, top = 0;
    CCObject* object = nullptr;
    CCARRAY_FOREACH(node->getChildren(), object) {
        auto* child = dynamic_cast<CCNode*>(object);
        if (!child) break;
        CCRect box = child->boundingBox();
        left = std::min(left, box.getMinX());
        bottom = std::min(bottom, box.getMinY());
        right = std::max(right, box.getMaxX());
        top = std::max(top, box.getMaxY());
    }
    return CCRect(left, bottom, right - left, top - bottom);
}

bool isContainTouch(CCNode* node, CCTouch* touch) {
    if (!node || !touch) return false;
    CCPoint p = node->convertTouchToNodeSpace(touch);
    CCSize size = node->boundingBox().size;
    return CCRect(0, 0, size.width, size.height).containsPoint(p);
}

bool claimTouchOrClose(CCNode* tip, CCTouch* touch) {
    if (!tip || !touch) return false;
    CCNode* parent = tip->getParent();
    // boundingBox is expressed in the parent's coordinates, so the touch is converted to that
    // space, not to the tip's own.
    const CCPoint at = parent ? parent->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
    if (tip->boundingBox().containsPoint(at)) return true;
    // Must come before the removal, since the parent may hold the last reference.
    tip->retain();
    tip->autorelease();
    tip->removeFromParentAndCleanup(true);
    return false;
}

bool Global::isDoubleClick(CCNode* node) {
    int64_t now = getSystemTime();
    // Only compared, never followed: the node may be gone by the next tap.
    if (node && node == m_lastTappedNode && now - m_lastTapTime <= kDoubleClickMillis) {
        // Forgetting the pair makes a third quick tap start a new count, so three taps give one
        // double click, not two.
        m_lastTappedNode = nullptr;
        m_lastTapTime = 0;
        return true;
    }
    m_lastTappedNode = node;
    m_lastTapTime = now;
    return false;
}

void LimitNodeWidth(CCNode* node, float maxWidth) {
    if (!node || maxWidth == 0) return;
    // The content size ignores scale, so repeated calls don't compound: 300 wide with a limit of
    // 200 always gives 2/3. A limit of 0 leaves the scale untouched.
    float width = node->getContentSize().width;
    node->setScaleX(width > maxWidth ? maxWidth / width : 1.0f);
}

// ---- Marks and effects ----

void Global::addNoticeFlag(CCNode* node) {
    if (!node) return;
    // Removing any earlier flag first lets callers repeat this freely without piling up flags.
    node->removeChildByTag(kNoticeFlagTag, true);
    CCSprite* flag = CCSprite::createWithSpriteFrameName("notice_flag.png");
    if (!flag) return;
    const CCSize& size = node->getContentSize();
    // The flag's centre sits 10 points in from the top-right corner as it is now; a later resize
    // of the node does not move it.
    flag->setPosition(CCPoint(size.width - 10, size.height - 10));
    node->addChild(flag, 0, kNoticeFlagTag);
}

void Global::removeNoticeFlag(CCNode* node) {
    if (node) node->removeChildByTag(kNoticeFlagTag, true);
}

namespace {
int runTagged(CCNode* node, int tag, CCFiniteTimeAction* there, CCFiniteTimeAction* back) {
    // Fading and tinting need the RGBA interface; -1 tells the caller that the node lacks it.
    if (!node || !dynamic_cast<CCRGBAProtocol*>(node)) return -1;
    // The tag comes back even when nothing is started, because the node is off the stage or
    // already has the loop, so it is no proof of a fresh start.
    if (!node->isRunning() || node->getActionByTag(tag)) return tag;
    constexpr float kPause = 0.2f;
    // With steps of 0.5 s and pauses of 0.2 s, one round lasts 1.4 s.
    CCAction* action = CCRepeatForever::create(CCSequence::createWithList(
        {there, CCDelayTime::create(kPause), back, CCDelayTime::create(kPause)}));
    action->setTag(tag);
    node->runAction(action);
    return tag;
}
constexpr float kEffectStep = 0.5f;
}  // namespace

int Global::makeSpriteShine(CCNode* node) {
    if (!node || !dynamic_cast<CCRGBAProtocol*>(node)) return -1;
    // The first leg rises to 255, so a node already fully opaque seems still for 0.7 s before it
    // starts to dim.
    return runTagged(node, kShineActionTag, CCFadeTo::create(kEffectStep, 255), CCFadeTo::create(kEffectStep, 115));
}

void Global::stopShineAction(CCNode* node) {
    // Casting null yields null, so this also covers a missing node before it is used below.
    auto* rgba = dynamic_cast<CCRGBAProtocol*>(node);
    if (!rgba || !node->isRunning() || !node->getActionByTag(kShineActionTag)) return;
    // The loop may be stopped at any point of a fade, so full opacity is put back by hand.
    rgba->setOpacity(255);
    node->stopActionByTag(kShineActionTag);
}

int Global::makeSpriteTintTo(const ccColor3B& colour, CCNode* node) {
    if (!node || !dynamic_cast<CCRGBAProtocol*>(node)) return -1;
    // White is the neutral tint, so the second leg returns the picture to its own colours.
    return runTagged(node, kTintActionTag, CCTintTo::create(kEffectStep, colour.r, colour.g, colour.b),
                     CCTintTo::create(kEffectStep, 255, 255, 255));
}

// ---- Shaders ----

namespace {
// The standard vertex stage, passing on where a name plate's picture lies (zeros for others).
const char* const kStrokeVert = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
attribute vec4 a_texelRect;
attribute vec2 a_texelScale;
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
varying highp vec4 v_texelRect;
varying highp vec2 v_texelScale;
void main() {
    gl_Position = CC_MVPMatrix * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
    v_texelRect = a_texelRect;
    v_texelScale = a_texelScale;
}
)";

// Seven taps down the text's texture. Name plates come in texels of their picture, which may sit
// on a shared page: there the taps are the same texel distances as on a texture of its own, the
// picture's edge texels are repeated as clamping to its own edges would, and the filtering is done
// here from whole texels, so a plate gives the same pixels on a page or off it.
const char* const kStrokeFrag = R"(
#ifdef GL_ES
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
#endif
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
varying vec4 v_texelRect;
varying vec2 v_texelScale;
vec4 texel(vec2 p) {
    p = clamp(p, vec2(0.5), v_texelRect.zw - 0.5) - 0.5;
    vec2 i = floor(p);
    vec2 f = p - i;
    vec2 at = (v_texelRect.xy + i + 0.5) * v_texelScale;
    vec4 a = texture2D(CC_Texture0, at);
    vec4 b = texture2D(CC_Texture0, at + vec2(v_texelScale.x, 0.0));
    vec4 c = texture2D(CC_Texture0, at + vec2(0.0, v_texelScale.y));
    vec4 d = texture2D(CC_Texture0, at + v_texelScale);
    return mix(mix(a, b, f.x), mix(c, d, f.x), f.y);
}
void main() {
    vec2 offset = vec2(0.0005, 0.01);
    vec4 c;
    float alpha;
    if (v_texelRect.z > 0.0) {
        vec2 taps = offset * v_texelRect.zw;
        c = texel(v_texCoord);
        alpha = 30.0 * c.a * c.a * c.a;
        for (int i = -3; i <= 3; ++i) alpha += texel(v_texCoord + float(i) * taps).a;
    } else {
        c = texture2D(CC_Texture0, v_texCoord);
        alpha = 30.0 * c.a * c.a * c.a;
        for (int i = -3; i <= 3; ++i) alpha += texture2D(CC_Texture0, v_texCoord + float(i) * offset).a;
    }
    if (alpha >= 0.9) alpha = min(alpha * 15.0, 1.0);
    vec3 colour = clamp(c.rgb + (alpha - 0.6), 0.0, 1.0);
    colour = colour * colour;
    gl_FragColor = v_fragmentColor * vec4(colour, alpha);
}
)";

void logGLError(const char* function, int line) {
    // Each glGetError call hands back one recorded error, so the loop drains them all and later
    // checks report only their own.
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError())
        CCLog("OpenGL error 0x%04X in %s %s %d\n", error, __FILE__, function, line);
}

// The cached program, or a new one over the standard vertex shader; null when GL refuses it.
CCGLProgram* strokeProgram() {
    CCShaderCache* cache = CCShaderCache::sharedShaderCache();
    if (CCGLProgram* program = cache->programForKey(kLabelStrokeShader)) return program;
    CCGLProgram* program = new CCGLProgram();
    // The fragment stage sums alpha over seven taps reaching 3% of the height up and down, 3
    // texels on a picture 100 high. An empty black texel with one opaque tap sums to 1.0, becomes
    // opaque and gets colour 0.4 squared, or 0.16: the dark rim. A solid white texel stays white.
    if (!program->initWithVertexShaderByteArray(kStrokeVert, kStrokeFrag)) {
        program->release();
        return nullptr;
    }
    // Attribute slots take effect only at linking, so all of them are bound before link().
    program->addAttribute(kCCAttributeNamePosition, 0);
    program->addAttribute(kCCAttributeNameColor, 1);
    program->addAttribute(kCCAttributeNameTexCoord, 2);
    program->addAttribute("a_texelRect", kCCVertexAttrib_TexelRect);
    program->addAttribute("a_texelScale", kCCVertexAttrib_TexelScale);
    program->setSamplesInTexels(true);
    logGLError("AddStroke", __LINE__);
    bool linked = program->link();
    logGLError("AddStroke", __LINE__);
    if (!linked) {
        // A failed program is not cached, so the next call compiles again.
        program->release();
        return nullptr;
    }
    // Uniform locations exist only once the program is linked.
    program->updateUniforms();
    logGLError("AddStroke", __LINE__);
    cache->addProgram(program, kLabelStrokeShader);
    // The cache keeps its own reference, so the one from new is given up and the caller gets a
    // borrowed pointer.
    program->release();
    return cache->programForKey(kLabelStrokeShader);
}
}  // namespace

void AddStroke(CCNode* node, bool multiLine) {
    if (!node || multiLine) return;
    const CCSize& size = node->getContentSize();
    // A node without size may still be a container whose children draw, so only a node with
    // neither size nor children is skipped.
    bool empty = size.width == 0 && size.height == 0;
    if (empty && node->getChildrenCount() == 0) return;
    CCGLProgram* program = strokeProgram();
    if (!program) {
        CCLog("shader program is null");
        return;
    }
    node->setShaderProgram(program);
}

void AddStroke(CCNode* node) { AddStroke(node, false); }

// The colour and the width are ignored: the look is fixed inside the shader.
void Global::addStroke(CCNode* label, const ccColor3B&, float) { AddStroke(label); }

// ---- Colours and texts ----

ccColor3B NumberColorByValue(int64_t value) {
    struct Band {
        int64_t below;
        ccColor3B colour;
    };
    // Upper bounds are exclusive and must stay in ascending order, since the first match wins:
    // 9,999 takes the first colour, 10,000 the second.
    static const Band kBands[] = {
        {10'000, {0, 255, 127}},     {100'000, {220, 115, 255}},    {1'000'000, {38, 255, 255}},
        {10'000'000, {255, 255, 77}}, {100'000'000, {255, 0, 0}},
    };
    // Catches negative values too, which would otherwise match the first band.
    if (value < 1000) return ccWHITE;
    for (const Band& band : kBands)
        if (value < band.below) return band.colour;
    return ccWHITE;
}

std::string ChangeStringToMultiLine(const std::string& text, int perLine) {
    if (perLine <= 0) return text;
    std::string out;
    int inLine = 0;
    for (size_t i = 0; i < text.size();) {
        // UTF-8 continuation bytes have the form 10xxxxxx; taking them along with their lead byte
        // keeps a character from being split by a line feed.
        size_t end = i + 1;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
        out.append(text, i, end - i);
        i = end;
        // With 2 per line, "abcdef" becomes "ab", "cd", "ef". A line feed already in the text
        // counts as a character and does not restart the count.
        if (++inLine == perLine && i < text.size()) {
            out += '\n';
            inLine = 0;
        }
    }
    return out;
}

std::vector<std::string> clipStr(const std::string& text, const std::string& delimiters) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (start <= text.size()) {
        // Any single character of `delimiters` cuts: "a,,b;" with ",;" gives "a" and "b". With no
        // delimiters the whole text is one piece.
        size_t end = text.find_first_of(delimiters, start);
        if (end == std::string::npos) end = text.size();
        if (end > start) pieces.push_back(text.substr(start, end - start));
        // After the last piece this steps past text.size(), which ends the loop.
        start = end + 1;
    }
    return pieces;
}
