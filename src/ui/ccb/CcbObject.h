// Glue that makes a game class loadable from a layout file with a few lines:
//   class MyWindow : public ccbClass<MyWindow, CCSprite> { ... bind members by name ... };
//   class MyWindowLoader : public ccbClassLoader<MyWindow, MyWindowLoader, CCSpriteLoader> {};
//   registerLayoutClass<MyWindowLoader>("MyWindow");
//   MyWindow* w = MyWindow::createFile("MyWindow", "ccb/ccb");   // reads "ccb/ccb/MyWindow.ccbi"
#pragma once
#include <string>
#include <type_traits>

#include "app/Lifeline.h"
#include "core/CCNode.h"
#include "core/ccMacros.h"
#include "ext/CCBAnimationManager.h"
#include "ext/CCBReader.h"
#include "ext/CCBSelectorResolver.h"
#include "ext/CCNodeLoader.h"
#include "ext/CCNodeLoaderLibrary.h"

// Holds the timeline manager of the layout the node was read from (retained).
class CCBAnimationManagerAssigner {
public:
    virtual ~CCBAnimationManagerAssigner();
    virtual void setAnimationManager(cocos2d::extension::CCBAnimationManager* manager);
    cocos2d::extension::CCBAnimationManager* getAnimationManager() const { return m_pAnimationManager; }

protected:
    cocos2d::extension::CCBAnimationManager* m_pAnimationManager = nullptr;
};

namespace ccb {
// The layout path of a class: a folder ending in ".ccbi" is the whole path; otherwise the folder,
// a "/" unless it has one, then the name. The reader adds ".ccbi".
std::string layoutPath(const char* name, const char* folder);
// Reads the layout through the shared loader library and hands its timelines to an assigner
// root (and makes the root the manager's delegate when it is one). Autoreleased root, or null.
cocos2d::CCNode* readLayout(const char* name, const char* folder);
// Logs a node bound to a known member name that is not of the member's class.
void logWrongMember(const char* member, const char* expected, cocos2d::CCNode* node, const char* function, int line);
}  // namespace ccb

template <class T, class B>
class CcbObject : public B {
public:
    static T* create() {
        T* object = new T();
        if (object->init()) {
            object->autorelease();
            return object;
        }
        delete object;
        return nullptr;
    }

    // The layout's root as T (autoreleased), or null when the file cannot be read or its root is
    // of another class.
    static T* createFile(const char* name, const char* folder) {
        cocos2d::CCNode* root = ccb::readLayout(name, folder);
        if (!root) return nullptr;
        T* typed = dynamic_cast<T*>(root);
        if (!typed) cocos2d::CCLog("layout %s: the root is not of the class asked for", ccb::layoutPath(name, folder).c_str());
        return typed;
    }
};

// The reader's callbacks with nothing bound; a class overrides what its layout binds. Every
// layout window carries a Lifeline, so it can hand itself to a helper that may outlive it.
template <class T, class B>
class ccbClass : public CcbObject<T, B>,
                 public virtual Lifeline,
                 public cocos2d::extension::CCBSelectorResolver,
                 public virtual cocos2d::extension::CCBMemberVariableAssigner,
                 public cocos2d::extension::CCNodeLoaderListener {
public:
    cocos2d::SEL_MenuHandler onResolveCCBCCMenuItemSelector(cocos2d::CCObject* pTarget,
                                                            const char* pSelectorName) override {
        return nullptr;
    }
    cocos2d::extension::SEL_CCControlHandler onResolveCCBCCControlSelector(cocos2d::CCObject* pTarget,
                                                                           const char* pSelectorName) override {
        return nullptr;
    }
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override {
        return false;
    }
    bool onAssignCCBCustomProperty(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::extension::CCBValue* pCCBValue) override {
        return false;
    }
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override {}
};

// The loader of T: BL is the engine loader of T's kind (or a game loader such as UDButtonLoader),
// L is T's own loader class, derived from this template and registered under T's class name.
template <class T, class L, class BL>
class ccbClassLoader : public BL {
public:
    static L* load() {
        L* loader = new L();
        loader->autorelease();
        return loader;
    }

    T* createCCNode(cocos2d::CCNode* pParent, cocos2d::extension::CCBReader* pCCBReader) override {
        return T::create();
    }
};

// Registers T's loader under the class name with the shared loader library (again on every
// opening is fine: the new loader replaces the old).
template <class L>
void registerLayoutClass(const char* className) {
    cocos2d::extension::CCNodeLoaderLibrary::sharedCCNodeLoaderLibrary()->registerCCNodeLoader(className, L::load());
}

// Binds a layout member by name: on a match the node must be of the member's class, else it is
// logged and left unbound. Use inside onAssignCCBMemberVariable. Not retained: the node is a
// descendant of the class's own node.
#define CCB_MEMBER_ASSIGN(NAME, TYPE, MEMBER)                                                        \
    if (std::string(pMemberVariableName) == (NAME)) {                                                \
        if (TYPE* typed = dynamic_cast<TYPE*>(pNode)) {                                              \
            MEMBER = typed;                                                                          \
            return true;                                                                             \
        }                                                                                            \
        ccb::logWrongMember((NAME), #TYPE, pNode, __FUNCTION__, __LINE__);                          \
        return false;                                                                                \
    }
