// The floating red-packet button: who sent the oldest packet and how many wait. A tap grabs the
// oldest one.
#pragma once
#include "ext/CCStandardLoaders.h"
#include "ui/ccb/CcbObject.h"

namespace cocos2d {
class CCLabelTTF;
}  // namespace cocos2d

class UDButton;

class RedPacketView : public ccbClass<RedPacketView, cocos2d::CCNode> {
public:
    static constexpr const char* kClassName = "RedPacketView";
    static constexpr const char* kFolder = "ccb/ccb/";

    // Registers the loader and reads the layout; null when it cannot be read.
    static RedPacketView* createFromLayout();

    // Hidden with no packet; else the oldest sender and the count.
    void updateByData();
    void redPacketBtnClicked();

    cocos2d::CCLabelTTF* getTipLabel() const { return _tipLabel; }
    cocos2d::CCLabelTTF* getNumLabel() const { return _numLabel; }
    UDButton* getButton() const { return _redPacketBtn; }

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;

private:
    cocos2d::CCLabelTTF* _tipLabel = nullptr;
    cocos2d::CCLabelTTF* _numLabel = nullptr;
    UDButton* _redPacketBtn = nullptr;
};

class RedPacketViewLoader : public ccbClassLoader<RedPacketView, RedPacketViewLoader, cocos2d::extension::CCNodeLoader> {};
