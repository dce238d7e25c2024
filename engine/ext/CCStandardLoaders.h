// The engine's own loaders, one per kind of node a layout may hold. The properties each kind
// takes are listed in docs/layout-format.md.
#pragma once
#include "core/CCLayer.h"
#include "ext/CCControlButton.h"
#include "ext/CCNodeLoader.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCMenu.h"
#include "gfx/CCMenuItem.h"
#include "gfx/CCScale9Sprite.h"
#include "gfx/CCSprite.h"

NS_CC_EXT_BEGIN

class CCSpriteLoader : public CCNodeLoader {
public:
    CCB_STATIC_NEW_AUTORELEASE_OBJECT_METHOD(CCSpriteLoader, loader);
    // The class created here must be, or derive from, the one onHandleProp casts its node to,
    // because that static_cast checks nothing at run time. The same pairing holds for the loaders
    // below.
    CCB_VIRTUAL_NEW_AUTORELEASE_CREATECCNODE_METHOD(CCSprite);

protected:
    // Returns true for a name this loader knows, even when the value was refused; other names go
    // to the base loader.
    bool onHandleProp(CCNode* pNode, CCNode* pParent, const char* name, const Json::Value& value,
                      CCBReader* pCCBReader) override;
};

// Base of the colour layer and menu loaders too, so a property added here reaches both.
class CCLayerLoader : public CCNodeLoader {
public:
    CCB_STATIC_NEW_AUTORELEASE_OBJECT_METHOD(CCLayerLoader, loader);
    CCB_VIRTUAL_NEW_AUTORELEASE_CREATECCNODE_METHOD(CCLayer);

protected:
    bool onHandleProp(CCNode* pNode, CCNode* pParent, const char* name, const Json::Value& value,
                      CCBReader* pCCBReader) override;
};

// Claims colour, opacity and blend itself and leaves the rest to CCLayerLoader.
class CCLayerColorLoader : public CCLayerLoader {
public:
    CCB_STATIC_NEW_AUTORELEASE_OBJECT_METHOD(CCLayerColorLoader, loader);
    CCB_VIRTUAL_NEW_AUTORELEASE_CREATECCNODE_METHOD(CCLayerColor);

protected:
    bool onHandleProp(CCNode* pNode, CCNode* pParent, const char* name, const Json::Value& value,
                      CCBReader* pCCBReader) override;
};

class CCLabelTTFLoader : public CCNodeLoader {
public:
    CCB_STATIC_NEW_AUTORELEASE_OBJECT_METHOD(CCLabelTTFLoader, loader);
    CCB_VIRTUAL_NEW_AUTORELEASE_CREATECCNODE_METHOD(CCLabelTTF);

protected:
    bool onHandleProp(CCNode* pNode, CCNode* pParent, const char* name, const Json::Value& value,
                      CCBReader* pCCBReader) override;
};

// Takes a font only if its file exists, so a wrong path leaves the label's font as it was.
class CCLabelBMFontLoader : public CCNodeLoader {
public:
    CCB_STATIC_NEW_AUTORELEASE_OBJECT_METHOD(CCLabelBMFontLoader, loader);
    CCB_VIRTUAL_NEW_AUTORELEASE_CREATECCNODE_METHOD(CCLabelBMFont);

protected:
    bool onHandleProp(CCNode* pNode, CCNode* pParent, const char* name, const Json::Value& value,
                      CCBReader* pCCBReader) override;
};

// Takes colour and opacity but not blend, which goes on to CCNodeLoader.
class CCScale9SpriteLoader : public CCNodeLoader {
public:
    CCB_STATIC_NEW_AUTORELEASE_OBJECT_METHOD(CCScale9SpriteLoader, loader);
    CCB_VIRTUAL_NEW_AUTORELEASE_CREATECCNODE_METHOD(CCScale9Sprite);

protected:
    bool onHandleProp(CCNode* pNode, CCNode* pParent, const char* name, const Json::Value& value,
                      CCBReader* pCCBReader) override;
};

// Has no onHandleProp of its own: a menu takes just the layer properties, and the cast to CCLayer
// in the inherited method relies on CCMenu being a layer.
class CCMenuLoader : public CCLayerLoader {
public:
    CCB_STATIC_NEW_AUTORELEASE_OBJECT_METHOD(CCMenuLoader, loader);
    CCB_VIRTUAL_NEW_AUTORELEASE_CREATECCNODE_METHOD(CCMenu);
};

// Takes no colour or opacity itself; those names go on to CCNodeLoader.
class CCMenuItemImageLoader : public CCNodeLoader {
public:
    CCB_STATIC_NEW_AUTORELEASE_OBJECT_METHOD(CCMenuItemImageLoader, loader);
    CCB_VIRTUAL_NEW_AUTORELEASE_CREATECCNODE_METHOD(CCMenuItemImage);

protected:
    bool onHandleProp(CCNode* pNode, CCNode* pParent, const char* name, const Json::Value& value,
                      CCBReader* pCCBReader) override;
};

// Font properties go to the button's title label, the others through the button's own setters.
class CCControlButtonLoader : public CCNodeLoader {
public:
    CCB_STATIC_NEW_AUTORELEASE_OBJECT_METHOD(CCControlButtonLoader, loader);
    CCB_VIRTUAL_NEW_AUTORELEASE_CREATECCNODE_METHOD(CCControlButton);

protected:
    bool onHandleProp(CCNode* pNode, CCNode* pParent, const char* name, const Json::Value& value,
                      CCBReader* pCCBReader) override;
};

NS_CC_EXT_END
