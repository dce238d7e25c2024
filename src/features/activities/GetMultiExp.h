// Banked double and treble experience time: the player takes some out of one bank in steps of
// 30 minutes. Each bank is a round flask whose water shows what would remain. At most one of the
// two amounts is chosen at a time.
#pragma once
#include <cstdint>
#include <string>

#include "ext/CCStandardLoaders.h"
#include "gfx/CCSprite.h"
#include "ui/ccb/CcbObject.h"

namespace cocos2d {
class CCLabelBMFont;
}  // namespace cocos2d

class SpriteBatchNumber;
class UDButton;
class UDCutNode;
class UDTouchStyleButton;

// A sprite built from a layout file. openWithInfo is the way in: it creates the panel, fills it
// and gives it to UIHandle, and the static pointer lets other code find it while it is on screen.
class GetMultiExp : public ccbClass<GetMultiExp, cocos2d::CCSprite> {
public:
    static constexpr const char* kClassName = "GetMultiExp";
    static constexpr const char* kFolder = "ccb/ccb/";
    // Minutes added or taken back by one tap.
    static constexpr int kStep = 30;
    // Marks the description text inside the tips node, so showDetail can find and replace the
    // previous one.
    static constexpr int kDescriptionTag = 12306;
    static constexpr int kDescriptionWidth = 420;
    // These two values also go to the server in the confirm request and come back in
    // updateAfterGet, so they cannot be renumbered on this side alone.
    static constexpr int8_t kDouble = 0;
    static constexpr int8_t kTreble = 1;

    // The panel now on screen, or null. It does not own the panel, and it is set on entering the
    // scene, not on creation.
    static inline GetMultiExp* openedView = nullptr;

    // The server's offer: opens the panel over the dimming layer, unless one is open already.
    static void openWithInfo(int32_t doubleBank, int32_t doubleCapacity, const std::string& doubleText, int32_t trebleBank,
                             int32_t trebleCapacity, const std::string& trebleText);

    void updateByDate(int32_t doubleBank, int32_t doubleCapacity, const std::string& doubleText, int32_t trebleBank,
                      int32_t trebleCapacity, const std::string& trebleText);
    // The server's answer to taking time out: kind 0 double, 1 treble.
    void updateAfterGet(int8_t kind, int32_t newBank);

    // The four step calls share step(), so choosing from one bank clears the choice made from the
    // other.
    void addDouble();
    void reduceDouble();
    void addTreble();
    void reduceTreble();
    void confirm();
    void showDetail(int8_t kind);
    void closeDescription();
    void close();
    void openVip();

    // Both only redraw from the current fields; call the matching one after changing a bank,
    // capacity or amount.
    void setWater1Height();
    void setWater2Height();
    // The water surface's x scale at that level: the chord of the round flask.
    float calculateSurfaceScale(float ratio) const;

    // Amounts and banks are in minutes. The amount is what is chosen but not yet granted, and the
    // bank still includes it.
    int32_t getDoubleAmount() const { return m_doubleAmount; }
    int32_t getTrebleAmount() const { return m_trebleAmount; }
    int32_t getDoubleBank() const { return m_doubleBank; }
    int32_t getTrebleBank() const { return m_trebleBank; }
    UDButton* getConfirmButton() const { return _confirm; }
    UDButton* getVipButton() const { return _vipBtn; }
    UDButton* getCloseButton() const { return _close; }
    // Null until updateByDate has run for the first time. Here, as in the getters below, a kind
    // other than kDouble means treble.
    SpriteBatchNumber* hoursNumber(int8_t kind) const { return kind == kDouble ? m_doubleHours : m_trebleHours; }
    SpriteBatchNumber* minutesNumber(int8_t kind) const { return kind == kDouble ? m_doubleMinutes : m_trebleMinutes; }
    cocos2d::CCLabelBMFont* timeTips(int8_t kind) const { return kind == kDouble ? _timeTips1 : _timeTips2; }
    cocos2d::CCSprite* surface(int8_t kind) const { return kind == kDouble ? _surface1 : _surface2; }
    UDCutNode* cutNode(int8_t kind) const { return kind == kDouble ? _cutNode1 : _cutNode2; }
    cocos2d::CCNode* tipsNode() const { return _tipsNode; }

    void onEnter() override;
    void onExit() override;
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;

private:
    // One bank's view for a single drawing: borrowed widget pointers, some of which may be null,
    // and copies of the three numbers.
    struct Flask {
        UDCutNode* cut;
        cocos2d::CCSprite* water;
        cocos2d::CCSprite* surface;
        cocos2d::CCLabelBMFont* tips;
        SpriteBatchNumber* hours;
        SpriteBatchNumber* minutes;
        int32_t bank;
        int32_t capacity;
        int32_t amount;
    };
    Flask flask(int8_t kind) const;
    void drawFlask(const Flask& f);
    float surfaceScaleOf(const cocos2d::CCSprite* water, float ratio) const;
    // Adds or takes back a step on one bank after clearing the other's choice.
    void step(int8_t kind, bool add);
    void logAmount(int8_t kind) const;
    // Menu handlers receive the sender, which the public step calls do not take, so these four
    // adapt the signature and drop it.
    void onAddDouble(cocos2d::CCObject*) { addDouble(); }
    void onReduceDouble(cocos2d::CCObject*) { reduceDouble(); }
    void onAddTreble(cocos2d::CCObject*) { addTreble(); }
    void onReduceTreble(cocos2d::CCObject*) { reduceTreble(); }
    // A callfunc selector carries no argument, so each detail button needs a method of its own to
    // name its bank.
    void onDetail1() { showDetail(kDouble); }
    void onDetail2() { showDetail(kTreble); }

    // Minutes throughout. At most one of the two amounts is above 0, which step keeps and confirm
    // depends on.
    int32_t m_doubleBank = 0, m_doubleCapacity = 0, m_doubleAmount = 0;
    int32_t m_trebleBank = 0, m_trebleCapacity = 0, m_trebleAmount = 0;
    std::string m_doubleText, m_trebleText;
    // Children of the panel, made by the first updateByDate rather than by the layout.
    SpriteBatchNumber* m_doubleHours = nullptr;
    SpriteBatchNumber* m_doubleMinutes = nullptr;
    SpriteBatchNumber* m_trebleHours = nullptr;
    SpriteBatchNumber* m_trebleMinutes = nullptr;

    // Filled by name while the layout loads. A name missing from the layout leaves null, hence the
    // checks before use.
    UDTouchStyleButton* _addBtn1 = nullptr;
    UDTouchStyleButton* _reduceBtn1 = nullptr;
    UDTouchStyleButton* _addBtn2 = nullptr;
    UDTouchStyleButton* _reduceBtn2 = nullptr;
    UDCutNode* _cutNode1 = nullptr;
    UDCutNode* _cutNode2 = nullptr;
    cocos2d::CCSprite* _water1 = nullptr;
    cocos2d::CCSprite* _water2 = nullptr;
    cocos2d::CCSprite* _surface1 = nullptr;
    cocos2d::CCSprite* _surface2 = nullptr;
    cocos2d::CCLabelBMFont* _timeTips1 = nullptr;
    cocos2d::CCLabelBMFont* _timeTips2 = nullptr;
    cocos2d::CCNode* _tipsNode = nullptr;
    UDButton* _close = nullptr;
    UDButton* _descClose = nullptr;
    UDButton* _detailBtn1 = nullptr;
    UDButton* _detailBtn2 = nullptr;
    UDButton* _confirm = nullptr;
    UDButton* _vipBtn = nullptr;
};

// Ties the layout's class name to GetMultiExp. The sprite loader is the base because the panel
// itself is a CCSprite.
class GetMultiExpLoader : public ccbClassLoader<GetMultiExp, GetMultiExpLoader, cocos2d::extension::CCSpriteLoader> {};
