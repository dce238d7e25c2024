// The server list's buttons: one game server (name, state icon, chosen frame) and one zone
// (name and the servers it holds).
#pragma once
#include <string>
#include <vector>

#include "ui/widgets/UDButton.h"

namespace cocos2d {
class CCLabelTTF;
namespace extension {
class CCScale9Sprite;
}
}  // namespace cocos2d

// A button for one server whose data is fixed at creation; just the chosen look changes
// afterwards. Make it through create, which also builds the children that setChoosed relies on.
class ServerTag : public UDButton {
public:
    // Leaves room for the state icon at the left edge: the background starts at x 52 and is 152
    // wide, so it ends at 204 of 205.
    static constexpr float kWidth = 205.f;
    static constexpr float kHeight = 60.f;
    static constexpr float kBgdWidth = 152.f;
    static constexpr const char* kNormalFrame = "server_normal.png";
    static constexpr const char* kSelectedFrame = "server_selected.png";
    static constexpr const char* kStoppedIcon = "server_zhuangtai_03.png";
    static constexpr const char* kNewIcon = "server_zhuangtai_01.png";
    static constexpr const char* kNormalIcon = "server_zhuangtai_02.png";
    static constexpr int kNameTag = 1;
    static constexpr int kStateStopped = 3;
    static constexpr int kNewTypeNew = 1;

    static ServerTag* create(const std::string& name, int roleNum, const std::string& id,
                             const std::string& url, const std::string& tips, int state, int newType);
    static ServerTag* create(const ServerTag& other);

    // Changes this button alone. Whoever moves the choice must also clear the button chosen
    // before.
    void setChoosed(bool chosen);
    bool isChoosed() const { return m_chosen; }

    const std::string& getName() const { return m_name; }
    const std::string& getId() const { return m_id; }
    const std::string& getUrl() const { return m_url; }
    const std::string& getServerTips() const { return m_tips; }
    int getRoleNum() const { return m_roleNum; }
    int getState() const { return m_state; }
    int getNewType() const { return m_newType; }
    cocos2d::extension::CCScale9Sprite* getBgd() { return m_bgd; }
    cocos2d::CCLabelTTF* getNameLabel() { return m_label; }

private:
    bool initTag();

    std::string m_name, m_id, m_url, m_tips;
    int m_roleNum = 0, m_state = 0, m_newType = 0;
    bool m_chosen = false;
    // Not retained here: the background and the label are children, so they live as long as the
    // button keeps them.
    cocos2d::extension::CCScale9Sprite* m_bgd = nullptr;
    cocos2d::CCLabelTTF* m_label = nullptr;
};

// A button for one zone that also owns references to its servers. The servers aren't added as
// children, so showing them is left to the caller.
class ZoneTag : public UDButton {
public:
    static constexpr const char* kNormalFrame = "group_normal.png";
    static constexpr const char* kSelectedFrame = "group_selected.png";
    static constexpr int kNameTag = 1;
    // The zone's size when its frame is missing.
    static constexpr float kFallbackWidth = 160.f;
    static constexpr float kFallbackHeight = 56.f;

    static ZoneTag* create(const std::string& name);
    ~ZoneTag() override;

    void setChoosed(bool chosen);
    bool isChoosed() const { return m_chosen; }
    const std::string& getZoneName() const { return m_name; }
    // The servers of the zone, in list order (retained).
    const std::vector<ServerTag*>& getServList() const { return m_servers; }
    // Keeps a reference and appends at the end. Null is ignored, and duplicates aren't filtered
    // out.
    void addServer(ServerTag* server);
    cocos2d::CCLabelTTF* getNameLabel() { return m_label; }

private:
    std::string m_name;
    // Each entry holds one reference, released in the destructor; taking an entry out elsewhere
    // would need a matching release.
    std::vector<ServerTag*> m_servers;
    bool m_chosen = false;
    cocos2d::CCLabelTTF* m_label = nullptr;
};
