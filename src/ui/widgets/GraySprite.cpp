/*
 * Swaps a node's shader program to show it grey or brightened, and puts the standard textured
 * program back to undo it. Programs are fetched by key from the shared shader cache, so sprites
 * with the same effect use one program. The effects do not stack: grey and highlight both replace
 * the node's single program, and turning one off also ends the other. The sprite class records its
 * grey flag and can take it from a CCB custom property.
 */
#include "ui/widgets/GraySprite.h"

#include <string>

#include "core/CCDictionary.h"
#include "ext/CCBValue.h"
#include "ext/CCNodeLoaderLibrary.h"
#include "gfx/CCGLProgram.h"
#include "gfx/CCScale9Sprite.h"
#include "gfx/CCSpriteBatchNode.h"
#include "gfx/ccShaders.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr const char* kHighlightProgram = "node_hilight";
constexpr const char* kGrayProperty = "gray";

// The weights add up to 1, so white stays white and pure red (1, 0, 0) becomes grey 0.299. Alpha
// passes through.
const char* kGrayFragment = R"(
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
void main() {
    vec4 colour = texture2D(CC_Texture0, v_texCoord);
    float grey = dot(colour.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(grey, grey, grey, colour.a);
}
)";

// Sums above 1 are clamped when written: a channel of 0.9 ends as 1.0, not 1.1.
const char* kHighlightFragment = R"(
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
void main() {
    vec4 colour = texture2D(CC_Texture0, v_texCoord);
    gl_FragColor = vec4(colour.rgb + vec3(0.2, 0.2, 0.2), colour.a);
}
)";

// Built once over the standard vertex stage and kept in the shader cache under its key.
CCGLProgram* programFor(const char* key, const char* fragment) {
    CCGLProgram* program = CCShaderCache::sharedShaderCache()->programWithFragment(key, fragment);
    if (!program) CCLog("shader program is null");
    return program;
}

// A null program leaves the node with the one it has, so a failed shader build costs the effect
// and nothing else.
void useProgram(CCNode* node, CCGLProgram* program) {
    if (node && program) node->setShaderProgram(program);
}

CCGLProgram* standardProgram() {
    return CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor);
}

template <class T, class Init>
T* make(Init init) {
    T* object = new T();
    if (init(object)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}
}  // namespace

void setHightlight(CCNode* node, bool on) {
    if (!node) return;
    useProgram(node, on ? programFor(kHighlightProgram, kHighlightFragment) : standardProgram());
}

GraySprite* GraySprite::create() {
    return make<GraySprite>([](GraySprite* s) { return s->init(); });
}

GraySprite* GraySprite::create(const char* file) {
    return make<GraySprite>([file](GraySprite* s) { return s->initWithFile(file); });
}

GraySprite* GraySprite::createWithSpriteFrameName(const char* name) {
    return make<GraySprite>([name](GraySprite* s) { return s->initWithSpriteFrameName(name); });
}

void GraySprite::setGray(bool gray) {
    m_gray = gray;
    setIsGray(this, gray);
}

void GraySprite::setIsGray(CCNode* node, bool gray) {
    if (!node) return;
    CCNode* target = node;
    // A scale-9 sprite draws its pieces through a batch node, so the program has to go on that
    // child; on the outer node it would change nothing on screen.
    if (dynamic_cast<CCScale9Sprite*>(node)) {
        target = nullptr;
        if (CCArray* children = node->getChildren()) {
            CCObject* child = nullptr;
            CCARRAY_FOREACH(children, child) {
                if (auto* batch = dynamic_cast<CCSpriteBatchNode*>(child)) {
                    target = batch;
                    break;
                }
            }
        }
        if (!target) return;
    }
    useProgram(target, gray ? programFor(kGrayProgram, kGrayFragment) : standardProgram());
}

void GraySprite::draw() {
    CCSprite::draw();
}

bool GraySprite::onAssignCCBCustomProperty(CCObject* pTarget, const char* pMemberVariableName, CCBValue* pCCBValue) {
    if (!pMemberVariableName || !pCCBValue || std::string(pMemberVariableName) != kGrayProperty) return false;
    setGray(pCCBValue->getBoolValue());
    // The loader's dictionary drops this key once it has been applied here; its other custom
    // properties stay.
    if (CCNodeLoader* loader = CCNodeLoaderLibrary::sharedCCNodeLoaderLibrary()->getCCNodeLoader(kLoaderName)) {
        if (CCDictionary* pending = loader->getCustomProperties()) pending->removeObjectForKey(kGrayProperty);
    }
    return true;
}
