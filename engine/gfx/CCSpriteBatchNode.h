// A node whose sprite children share one texture; they draw with its program and blend.
#pragma once
#include "core/CCNode.h"
#include "gfx/CCSprite.h"

namespace cocos2d {

// Overrides the child methods of CCNode so that a sprite's back pointer follows its membership in
// the batch.
class CCSpriteBatchNode : public CCNode, public CCTextureProtocol {
public:
    static constexpr unsigned int kDefaultSpriteBatchCapacity = 29;

    CCSpriteBatchNode();
    ~CCSpriteBatchNode() override;

    static CCSpriteBatchNode* create(const char* fileImage, unsigned int capacity = kDefaultSpriteBatchCapacity);
    static CCSpriteBatchNode* createWithTexture(CCTexture2D* texture,
                                                unsigned int capacity = kDefaultSpriteBatchCapacity);
    bool init() override;
    bool initWithTexture(CCTexture2D* texture, unsigned int capacity);
    bool initWithFile(const char* fileImage, unsigned int capacity);

    void addChild(CCNode* child) override;
    void addChild(CCNode* child, int zOrder) override;
    // The other two overloads end here; a child that is no CCSprite is logged and not added.
    void addChild(CCNode* child, int zOrder, int tag) override;
    void removeChild(CCNode* child, bool cleanup) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    // Lends the pointer without adding a reference.
    CCTexture2D* getTexture() override { return m_pobTexture; }
    void setTexture(CCTexture2D* texture) override;
    // Call it after setTexture, which replaces the blend when the texture changes.
    void setBlendFunc(ccBlendFunc blendFunc) override { m_blendFunc = blendFunc; }
    ccBlendFunc getBlendFunc() override { return m_blendFunc; }

protected:
    // Retained by setTexture and released in the destructor; null until a texture is set.
    CCTexture2D* m_pobTexture;
    ccBlendFunc m_blendFunc;
};

}  // namespace cocos2d
