// A sprite that can switch itself, or a scale-9 sprite's batch, to a grey program; and the
// highlight program the buttons brighten with while pressed.
#pragma once
#include "ext/CCBSelectorResolver.h"
#include "ext/CCStandardLoaders.h"
#include "gfx/CCSprite.h"
#include "ui/ccb/CcbObject.h"

// Gives the node "node_hilight" (texture colour plus 0.2 per channel) when on, the standard
// textured program when off. Nothing for a null node.
void setHightlight(cocos2d::CCNode* node, bool on);

class GraySprite : public cocos2d::CCSprite, public virtual cocos2d::extension::CCBMemberVariableAssigner {
public:
    static constexpr const char* kGrayProgram = "node_gray";
    static constexpr const char* kLoaderName = "GraySprite";

    static GraySprite* create();
    // Null when the image or frame is missing.
    static GraySprite* create(const char* file);
    static GraySprite* createWithSpriteFrameName(const char* name);

    void setGray(bool gray);
    bool getGray() const { return m_gray; }
    // The grey program on the target, or the standard one. A scale-9 sprite is greyed through its
    // first sprite-batch child (nothing when it has none).
    static void setIsGray(cocos2d::CCNode* node, bool gray);

    void draw() override;
    bool onAssignCCBCustomProperty(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::extension::CCBValue* pCCBValue) override;
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override {
        return false;
    }

protected:
    bool m_gray = false;
};

class GraySpriteLoader : public ccbClassLoader<GraySprite, GraySpriteLoader, cocos2d::extension::CCSpriteLoader> {};
