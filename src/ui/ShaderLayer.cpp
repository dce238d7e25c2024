/*
 * Builds a black, touch-enabled layer the size of the window; when init fails, create deletes the
 * layer and returns null.
 */
#include "ui/ShaderLayer.h"

#include "core/CCDirector.h"

USING_NS_CC;

ShaderLayer* ShaderLayer::create() {
    ShaderLayer* layer = new ShaderLayer();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool ShaderLayer::init() {
    CCSize win = CCDirector::sharedDirector()->getWinSize();
    if (!initWithColor(ccc4(0, 0, 0, kOpacity), win.width, win.height)) return false;
    setTouchEnabled(true);
    return true;
}
