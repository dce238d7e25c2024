// Node loaders: each makes one kind of node for the layout reader and applies the standard
// properties of its kind (docs/layout-format.md). Game classes derive a loader from the kind
// their node is and override createCCNode.
#pragma once
#include <json/value.h>

#include "core/CCObject.h"

NS_CC_BEGIN
class CCNode;
class CCDictionary;
NS_CC_END

NS_CC_EXT_BEGIN

class CCBReader;

#define CCB_STATIC_NEW_AUTORELEASE_OBJECT_METHOD(T, METHOD) \
    static T* METHOD() {                                    \
        T* ptr = new T();                                   \
        ptr->autorelease();                                 \
        return ptr;                                         \
    }

#define CCB_STATIC_NEW_AUTORELEASE_OBJECT_WITH_INIT_METHOD(T, METHOD) \
    static T* METHOD() {                                              \
        T* ptr = new T();                                             \
        if (ptr->init()) {                                            \
            ptr->autorelease();                                       \
            return ptr;                                               \
        }                                                             \
        delete ptr;                                                   \
        return nullptr;                                               \
    }

// For loaders derived from one of the engine's: makes the node with T::create().
#define CCB_VIRTUAL_NEW_AUTORELEASE_CREATECCNODE_METHOD(T)                                            \
    T* createCCNode(cocos2d::CCNode* pParent, cocos2d::extension::CCBReader* pCCBReader) override { \
        return T::create();                                                                           \
    }

class CCNodeLoader : public CCObject {
public:
    CCNodeLoader();
    ~CCNodeLoader() override;
    CCB_STATIC_NEW_AUTORELEASE_OBJECT_METHOD(CCNodeLoader, loader);

    // Makes the node; null when the class could not make one.
    virtual CCNode* loadCCNode(CCNode* pParent, CCBReader* pCCBReader);
    // Applies every standard property; names this kind does not know go to the reader log.
    virtual void parseProperties(CCNode* pNode, CCNode* pParent, CCBReader* pCCBReader, const Json::Value& props);
    // The custom properties of the node being loaded that nobody has taken yet. Classes remove
    // the keys they apply themselves; what is left at the end is logged as not assigned.
    virtual CCDictionary* getCustomProperties();

    virtual CCNode* createCCNode(CCNode* pParent, CCBReader* pCCBReader);

protected:
    // One property: true when this kind knows the name (a bad value is logged, still true).
    virtual bool onHandleProp(CCNode* pNode, CCNode* pParent, const char* name, const Json::Value& value,
                              CCBReader* pCCBReader);
    // Logs a property whose value has the wrong shape.
    void badValue(CCBReader* pCCBReader, const char* name, const char* expected);

    CCDictionary* m_pCustomProperties;
};

NS_CC_EXT_END
