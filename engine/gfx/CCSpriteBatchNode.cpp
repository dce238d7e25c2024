/*
 * Groups sprites under one node that holds a reference to a shared texture and a blend function.
 * Both factories run an init method, which goes through setTexture, and that also picks the blend
 * from the texture's alpha kind. Sprites get a back pointer to the batch when added and lose it on
 * removal or when the batch is destroyed.
 */
#include "gfx/CCSpriteBatchNode.h"

#include <GLES2/gl2.h>

#include "core/ccMacros.h"
#include "gfx/CCGLProgram.h"
#include "gfx/CCTexture2D.h"
#include "gfx/CCTextureCache.h"

namespace cocos2d {

CCSpriteBatchNode::CCSpriteBatchNode() : m_pobTexture(nullptr), m_blendFunc{CC_BLEND_SRC, CC_BLEND_DST} {}

CCSpriteBatchNode::~CCSpriteBatchNode() {
    // Children may outlive the batch when someone else holds them.
    if (m_pChildren)
        for (unsigned i = 0; i < m_pChildren->count(); ++i)
            if (auto* sprite = dynamic_cast<CCSprite*>(m_pChildren->objectAtIndex(i))) sprite->setBatchNode(nullptr);
    CC_SAFE_RELEASE(m_pobTexture);
}

CCSpriteBatchNode* CCSpriteBatchNode::create(const char* fileImage, unsigned int capacity) {
    auto* batch = new CCSpriteBatchNode();
    if (!batch->initWithFile(fileImage, capacity)) {
        delete batch;
        return nullptr;
    }
    // The pool now has the first reference, so a caller that keeps the batch must retain it.
    batch->autorelease();
    return batch;
}

CCSpriteBatchNode* CCSpriteBatchNode::createWithTexture(CCTexture2D* texture, unsigned int capacity) {
    auto* batch = new CCSpriteBatchNode();
    if (!batch->initWithTexture(texture, capacity)) {
        delete batch;
        return nullptr;
    }
    batch->autorelease();
    return batch;
}

bool CCSpriteBatchNode::init() { return initWithTexture(nullptr, kDefaultSpriteBatchCapacity); }

bool CCSpriteBatchNode::initWithTexture(CCTexture2D* texture, unsigned int) {
    if (!CCNode::init()) return false;
    setTexture(texture);
    setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor));
    return true;
}

bool CCSpriteBatchNode::initWithFile(const char* fileImage, unsigned int capacity) {
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(fileImage);
    // A failed load ends here, before any node set-up, and create then deletes the batch.
    return texture && initWithTexture(texture, capacity);
}

void CCSpriteBatchNode::setTexture(CCTexture2D* texture) {
    // Setting the current texture again returns early, so a blend chosen with setBlendFunc
    // survives; a different texture overwrites it.
    if (texture == m_pobTexture) return;
    CC_SAFE_RETAIN(texture);
    CC_SAFE_RELEASE(m_pobTexture);
    m_pobTexture = texture;
    if (!texture || !texture->hasPremultipliedAlpha()) m_blendFunc = {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
    else m_blendFunc = {CC_BLEND_SRC, CC_BLEND_DST};
}

// The shorter overloads pass on the child's own order or tag, so the type check sits in one place.
void CCSpriteBatchNode::addChild(CCNode* child) { addChild(child, child ? child->getZOrder() : 0, child ? child->getTag() : kCCNodeTagInvalid); }
void CCSpriteBatchNode::addChild(CCNode* child, int zOrder) { addChild(child, zOrder, child ? child->getTag() : kCCNodeTagInvalid); }

void CCSpriteBatchNode::addChild(CCNode* child, int zOrder, int tag) {
    auto* sprite = dynamic_cast<CCSprite*>(child);
    // A null child also ends up here, because the cast gives null for it.
    if (!sprite) {
        CCLog("CCSpriteBatchNode only supports CCSprites as children");
        return;
    }
    CCNode::addChild(child, zOrder, tag);
    sprite->setBatchNode(this);
}

void CCSpriteBatchNode::removeChild(CCNode* child, bool cleanup) {
    // The back pointer is cleared first, since the base call may release the last reference to the
    // sprite.
    if (auto* sprite = dynamic_cast<CCSprite*>(child)) sprite->setBatchNode(nullptr);
    CCNode::removeChild(child, cleanup);
}

void CCSpriteBatchNode::removeAllChildrenWithCleanup(bool cleanup) {
    if (m_pChildren)
        for (unsigned i = 0; i < m_pChildren->count(); ++i)
            if (auto* sprite = dynamic_cast<CCSprite*>(m_pChildren->objectAtIndex(i))) sprite->setBatchNode(nullptr);
    CCNode::removeAllChildrenWithCleanup(cleanup);
}

}  // namespace cocos2d
