// Laid-out rich text (TagParser): labels, sprites and voice buttons in lines from the top, with
// the clickable ones in the touch list. Optional background colour layer and drawn outline.
#pragma once
#include <string>

#include "core/CCLayer.h"
#include "core/CCNode.h"
#include "core/ccTypes.h"
#include "ui/widgets/ListCell.h"

// A ListCell, so a laid-out text can stand as a row of a list.
class TagNode : public ListCell {
public:
    TagNode();
    ~TagNode() override;

    static TagNode* create();
    static TagNode* create(int width, const std::string& text, bool fitWidth, int size, int startX,
                           const char* font, const char* colour);

    // The clickable children (name, item, level, career and bitmap-font runs), retained.
    cocos2d::CCArray* getTouchNodes() { return m_touchNodes; }
    void setTouchNodes(cocos2d::CCArray* nodes);

    // Applied to every text label child.
    void setTextColor(const cocos2d::ccColor3B& colour);
    void setTextFontSize(int size);
    void setTextFontName(const char* font);
    // The standard outline on every text label whose colour is not skipColour.
    void setTextStroke(const cocos2d::ccColor3B& colour, const cocos2d::ccColor3B& skipColour);
    // Grows by 2y in height and moves every child up by y (y > 0).
    void setIntervalY(float y);
    void setBackgroundColor(const cocos2d::ccColor4B& colour);
    cocos2d::CCLayerColor* getBackgroundLayer() { return m_background; }
    // Draws the background additively for a moment.
    void flash();
    // Scales down uniformly when taller than h.
    void setHeightLimit(float h);
    void setLightBounding(const cocos2d::ccColor4B& colour);
    void removeLightBounding();
    bool hasLightBounding() const { return m_lightBounding; }

    void visit() override;

private:
    void endFlash(float dt);

    cocos2d::CCArray* m_touchNodes = nullptr;
    cocos2d::CCLayerColor* m_background = nullptr;
    bool m_lightBounding = false;
    cocos2d::ccColor4B m_boundingColour = {255, 255, 255, 255};
};
