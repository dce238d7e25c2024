// A teleporter's mark on the minimap: the small gate with the gate's name above it. The mark is
// scaled with the minimap; the name keeps its size.
#pragma once
#include <string>

#include "ext/CCNodeLoader.h"
#include "roles/Effect.h"

class MiniTransferEffect : public Effect {
public:
    static constexpr const char* kClassName = "MiniTransferEffect";
    static constexpr const char* kLayout = "mini_chuansongmen";
    static constexpr const char* kLayoutFolder = "ccb/ccb";
    static constexpr int kNameFontSize = 24;
    static constexpr float kNameRise = 20;
    static constexpr int kNameZOrder = 10000;

    static MiniTransferEffect* create();
    // Null when the layout cannot be read. A negative scale is taken as 1.
    static MiniTransferEffect* createWithName(const std::string& name, float scale);

    const std::string& getName() const { return m_name; }
    float getScaleValue() const { return m_scale; }
    cocos2d::CCNode* getNameLabel() const { return m_nameLabel; }
    void completedAnimationSequenceNamed(const char*) override {}

private:
    std::string m_name;
    float m_scale = 1;
    cocos2d::CCNode* m_nameLabel = nullptr;
};

class MiniTransferEffectLoader : public cocos2d::extension::CCNodeLoader {
public:
    static MiniTransferEffectLoader* load() {
        auto* loader = new MiniTransferEffectLoader();
        loader->autorelease();
        return loader;
    }
    cocos2d::CCNode* createCCNode(cocos2d::CCNode*, cocos2d::extension::CCBReader*) override {
        return MiniTransferEffect::create();
    }
};
