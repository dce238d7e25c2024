// A TTF label that reveals its text line by line, as if printed: each line shows from left to
// right under a scissor, lines already printed above it.
#pragma once
#include "ext/CCStandardLoaders.h"
#include "gfx/CCLabelTTF.h"
#include "ui/ccb/CcbObject.h"

class PrintShowLabel : public cocos2d::CCLabelTTF {
public:
    static PrintShowLabel* create();
    static PrintShowLabel* create(const char* text, const char* font, float size);

    void start();
    void showMove();
    bool isRunningPrint() const { return m_running; }
    float getCursorX() const { return m_cursorX; }
    float getLineBottom() const { return m_lineBottom; }

    void draw() override;

private:
    bool m_running = false;
    cocos2d::CCSize m_lineSize;
    float m_cursorX = 0;
    float m_step = 8;
    float m_lineBottom = 0;
};

class PrintShowLabelLoader
    : public ccbClassLoader<PrintShowLabel, PrintShowLabelLoader, cocos2d::extension::CCLabelTTFLoader> {};
