// A node that draws its children clipped to its bounding box or to a custom rectangle; the window
// root lets touches reach the children only inside that rectangle.
#pragma once
#include "core/CCNode.h"
#include "ext/CCNodeLoader.h"
#include "ui/ccb/CcbObject.h"

class UDCutNode : public ccbClass<UDCutNode, cocos2d::CCNode> {
public:
    // The custom rectangle when one is used, else the bounding box; both in the parent's space.
    virtual cocos2d::CCRect getVisibleRect();

    virtual bool getUseCut() { return m_useCut; }
    virtual void setUseCut(bool use) { m_useCut = use; }
    virtual bool getUseCustomCut() { return m_useCustomCut; }
    virtual void setUseCustomCut(bool use) { m_useCustomCut = use; }
    virtual const cocos2d::CCRect& getCustomCutRect() { return m_customCutRect; }
    virtual void setCustomCutRect(const cocos2d::CCRect& rect) { m_customCutRect = rect; }

    void visit() override;

private:
    bool m_useCut = true;
    bool m_useCustomCut = false;
    cocos2d::CCRect m_customCutRect;
};

class UDCutNodeLoader : public ccbClassLoader<UDCutNode, UDCutNodeLoader, cocos2d::extension::CCNodeLoader> {};
