// A non-player character: the node of the map's NPC record, with its figure from the plain
// animations, the quest flag over its plate and the transport offers it makes.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "net/messages/WorldEntryMessages.h"
#include "roles/RoleBase.h"

class NPC : public RoleBase {
public:
    static constexpr int kMapping = 2;
    // States 1 to 5 show a quest flag; 8 takes no touch; 254 only forces the flag to refresh.
    static constexpr int kUntouchableState = 8;
    static constexpr int kRefreshState = 254;
    static constexpr cocos2d::ccColor3B kNameColour = {237, 237, 237};

    // A new NPC at the record's x, y (map coordinates), owning the record; null without one.
    static NPC* create(std::unique_ptr<ClientNPC> record);

    ClientNPC* getInfo() const { return m_info.get(); }
    void setInfo(std::unique_ptr<ClientNPC> record);
    int getIndex() const { return m_index; }
    void setIndex(int index) { m_index = index; }
    std::vector<int32_t>& getTransFuncIds() { return m_transFuncIds; }
    void setTransFuncIds(const std::vector<int32_t>& ids) { m_transFuncIds = ids; }
    std::vector<std::string>& getTransport() { return m_transport; }
    void setTransport(const std::vector<std::string>& texts) { m_transport = texts; }

    int getId() override { return m_info ? m_info->id : 0; }
    std::string getName() override { return m_info ? m_info->name : ""; }
    cocos2d::ccColor3B get_color() override { return kNameColour; }
    // The NPC record carries no level.
    int getRoleLevel() override { return -1; }
    bool wantsShadow() override { return m_info && m_info->hideQuestMark == 0; }
    // A new state is kept and, unless the record hides it, shown as the quest flag.
    void setState(int state) override;
    int getState() const { return m_info ? m_info->questState : 0; }

    // Mapping 2 asks only for the figure value, whichever field it names.
    int getMappingFieldValue(int field) override { return m_info ? m_info->appearance : -1; }
    int getMappingID() override { return kMapping; }
    int getAnimationId() override;
    void doAnimation() override;
    void imagesLoadFinished(cocos2d::CCObject* key) override;
    void titleLabelCreated(HeadTitle* plate) override;

    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;
    void ccTouchEnded(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;
    void onEnter() override;

private:
    void placeFigure(CBAnimation* figure);

    std::unique_ptr<ClientNPC> m_info;
    int m_index = 0;
    std::vector<int32_t> m_transFuncIds;
    std::vector<std::string> m_transport;
};
