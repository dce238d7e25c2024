// Bitmap-font words stacked from top to bottom in a given height (vertical tab titles).
#pragma once
#include "core/CCArray.h"
#include "core/CCNode.h"
#include "core/ccTypes.h"

class VerticalBMFontLabel : public cocos2d::CCNode {
public:
    VerticalBMFontLabel();
    ~VerticalBMFontLabel() override;

    static VerticalBMFontLabel* create(const char* text, const char* fontFile, float height);
    using cocos2d::CCNode::init;
    bool init(const char* text, const char* fontFile, float height);

    void setColor(const cocos2d::ccColor3B& colour);
    const cocos2d::ccColor3B& getColor() const { return m_colour; }
    cocos2d::CCArray* getPieces() { return m_pieces; }

private:
    cocos2d::CCArray* m_pieces;
    cocos2d::ccColor3B m_colour = {255, 255, 155};
};
