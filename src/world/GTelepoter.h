// A teleporter on the map: a gate that asks the server to carry the hero to another map once the
// hero stands still beside it. It fires once, and may fire again 10 s later (at once while the
// auto-battle runs, which never uses gates).
#pragma once
#include <string>

#include "ext/CCNodeLoader.h"
#include "roles/Effect.h"

namespace cocos2d {
class CCLabelTTF;
}

class GTelepoter : public Effect {
public:
    static constexpr const char* kClassName = "GTelepoter";
    static constexpr const char* kLayout = "chuansongmen";
    static constexpr const char* kLayoutFolder = "ccb/ccb";
    // The hero is on the gate within this distance.
    static constexpr float kRadius = 50;
    static constexpr float kRearmDelay = 10;
    static constexpr float kTransferWait = 30;
    static constexpr const char* kTransferringText = "transferring";
    static constexpr float kNameY = 200;
    static constexpr int kNameFontSize = 40;

    // A gate without its look, for code that needs only its record.
    static GTelepoter* create();
    // The gate from its layout; when the layout is missing, a gate that still works but shows only
    // its name.
    static GTelepoter* createFromLayout();
    ~GTelepoter() override;

    virtual int getId() const { return m_id; }
    virtual void setId(int id) { m_id = id; }
    // The target map.
    virtual const std::string& getMapName() const { return m_mapName; }
    virtual void setMapName(const std::string& name) { m_mapName = name; }
    virtual const std::string& getShowName() const { return m_showName; }
    virtual void setShowName(const std::string& name) { m_showName = name; }

    bool isInRegion() const;
    void reCheck() { m_armed = true; }
    bool isArmed() const { return m_armed; }
    cocos2d::CCLabelTTF* getNameLabel() const { return m_nameLabel; }

    void onEnter() override;
    void onExit() override;
    void visit() override;
    // The gate's timelines loop or stand; the end of one never removes the gate.
    void completedAnimationSequenceNamed(const char*) override {}

private:
    void fire();

    int m_id = 0;
    std::string m_mapName;
    std::string m_showName;
    bool m_armed = true;
    cocos2d::CCLabelTTF* m_nameLabel = nullptr;
};

class GTelepoterLoader : public cocos2d::extension::CCNodeLoader {
public:
    static GTelepoterLoader* load() {
        auto* loader = new GTelepoterLoader();
        loader->autorelease();
        return loader;
    }
    cocos2d::CCNode* createCCNode(cocos2d::CCNode*, cocos2d::extension::CCBReader*) override { return GTelepoter::create(); }
};
