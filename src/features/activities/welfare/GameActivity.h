// The welfare hub behind the HUD's welfare button: daily welfare, level packages, the sign-in
// calendar and gift codes, one page at a time under a segment bar whose segments carry a mark
// while something there can be claimed.
#pragma once
#include "app/Singleton.h"
#include "core/CCNode.h"
#include "ui/widgets/UDStackSegment.h"

class MainWindow;
class UDButton;

class GameActivity : public cocos2d::CCNode, public once_singleton<GameActivity>, public UDStackSegmentDelegate {
public:
    static constexpr const char* kClassName = "GameActivity";
    static constexpr int kTag = 45;
    enum Segment { kDailyWelfare = 0, kLevelPackages = 1, kSignIn = 2, kGiftCodes = 3 };

    static GameActivity* create(int segment);
    ~GameActivity() override;

    // Shows or removes segment i's mark (0 daily welfare, 1 level packages, 2 sign-in).
    void checkExclamationBySegmentIndex(int index);
    void segmentChoosedAtIndexCallback(UDStackSegment* segment, int index) override;
    void close(cocos2d::CCNode* sender = nullptr);
    // The welfare strip of the packages beyond VIP, over the hub; offered while the store holds some.
    void openWelfareStrip();
    UDButton* getStripButton() const { return m_stripBtn; }

    UDStackSegment* getSegment() const { return m_segment; }
    cocos2d::CCNode* getPageContainer() const { return m_container; }
    MainWindow* getFrame() const { return m_frame; }
    // The page shown now, or null.
    cocos2d::CCNode* getPage() const;

    void onEnter() override;
    void onExit() override;

private:
    bool initWithSegment(int segment);
    void showPage(int index);
    void onActiveStateChanged(cocos2d::CCObject* object);

    MainWindow* m_frame = nullptr;
    cocos2d::CCNode* m_container = nullptr;
    UDStackSegment* m_segment = nullptr;
    UDButton* m_stripBtn = nullptr;
};
