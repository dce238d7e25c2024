// The callbacks a layout's root or owner implements to be bound by the reader.
#pragma once
#include "core/CCObject.h"
#include "ext/CCBValue.h"
#include "ext/CCControl.h"

NS_CC_BEGIN
class CCNode;
NS_CC_END

NS_CC_EXT_BEGIN

class CCNodeLoader;

// Resolves the selector names of menu items and controls to member functions of a target.
class CCBSelectorResolver {
public:
    virtual ~CCBSelectorResolver() = default;
    virtual SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* pTarget, const char* pSelectorName) = 0;
    virtual SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName) = 0;
};

// Takes the named member nodes and the custom properties of a layout; false leaves them unbound.
class CCBMemberVariableAssigner {
public:
    virtual ~CCBMemberVariableAssigner() = default;
    virtual bool onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) = 0;
    virtual bool onAssignCCBCustomProperty(CCObject* pTarget, const char* pMemberVariableName, CCBValue* pCCBValue) {
        return false;
    }
};

// Told once a node's properties, bindings and children are all in place.
class CCNodeLoaderListener {
public:
    virtual ~CCNodeLoaderListener() = default;
    virtual void onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) = 0;
};

NS_CC_EXT_END
