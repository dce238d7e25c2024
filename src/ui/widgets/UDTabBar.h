// The bookmark tabs at the side of the large windows; the delegate gives the page shown for a tab.
#pragma once
#include <string>
#include <vector>

#include "core/CCArray.h"
#include "core/CCLayer.h"

class UDButton;
class UDTabBar;

class UDTabBarDelegate {
public:
    virtual ~UDTabBarDelegate() = default;
    // The page for that tab, or null to keep the page shown.
    virtual cocos2d::CCNode* tabBarSelectAtIndex(UDTabBar* bar, int index) = 0;
};

class UDTabBar : public cocos2d::CCLayer {
public:
    static constexpr const char* kNormalFrame = "bookmark_normal.png";
    static constexpr const char* kSelectedFrame = "bookmark_selected.png";
    static constexpr const char* kTabFont = "font/font_tab.fnt";
    static constexpr int kTitleTag = 2;

    // Screen-layout values shared by every tab bar, fixed by the first one made.
    struct Layout {
        float leftMargin = 0;
        float topGap = 0;
        float tabTop = 0;
    };
    static const Layout& sharedLayout();

    // The windows' form: tabs at the right with vertical bitmap-font titles (CCString items).
    static UDTabBar* create(cocos2d::CCArray* titles);
    // Tabs at the left with text titles.
    static UDTabBar* create(const std::vector<std::string>& titles);
    // Tabs at the left with image titles; both lists non-empty and of equal length.
    static UDTabBar* create(const std::vector<std::string>& normalTitleFrames,
                            const std::vector<std::string>& selectedTitleFrames);
    // Text titles ending with a null.
    static UDTabBar* create(const char* title, ...);

    ~UDTabBar() override;

    virtual int getCurTabIndex() { return m_curTabIndex; }
    virtual void setCurTabIndex(int index) { m_curTabIndex = index; }
    virtual UDTabBarDelegate* getDelegate() { return m_delegate; }
    virtual void setDelegate(UDTabBarDelegate* delegate) { m_delegate = delegate; }
    virtual cocos2d::CCArray* getTabs() { return m_tabs; }

    void defaultViewAtIndex(cocos2d::CCNode* node, int index);
    void setTabAtIndexSelected(int index);
    UDButton* getTabAtIndex(int index);
    void setBtnEnableByIndex(int index, bool enabled);
    cocos2d::CCNode* getCurNode() { return m_curNode; }
    bool hasTextTitles() const { return m_textTitles; }
    const cocos2d::ccColor3B& getTabColor() const { return m_tabColor; }

    // The tabs' click handler.
    void tabClicked(cocos2d::CCObject* sender);

private:
    enum class Form { RightVertical, LeftText, LeftImage };
    bool initWith(Form form, const std::vector<std::string>& titles, const std::vector<std::string>& selectedFrames);
    // The look of the newly current tab (and of the previous one); no delegate call.
    void markCurrent(int index);
    void showPage(cocos2d::CCNode* node, UDButton* tab);

    UDTabBarDelegate* m_delegate = nullptr;
    cocos2d::CCNode* m_curNode = nullptr;  // a child of the bar while shown
    int m_curTabIndex = -1;
    cocos2d::CCArray* m_tabs = nullptr;  // retained
    std::vector<std::string> m_normalTitleFrames;
    std::vector<std::string> m_selectedTitleFrames;
    bool m_textTitles = true;
    cocos2d::ccColor3B m_tabColor = {114, 255, 114};
    cocos2d::ccColor3B m_titleColor = {255, 255, 255};
};
