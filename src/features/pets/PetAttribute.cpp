/*
 * Shows one pet as a panel with a fixed upper part and a tabbed page below. initWithPet copies the
 * pet, refreshes labels, stars, animation and bars, then makes sure the scroll view and tabs exist
 * before showPage builds the page for the current tab. A tab choice goes straight to showPage, and
 * a skill chosen on the skill page comes back here to open a tip. Pages and tips are given the
 * panel's own copy or parts of it, so that copy has to outlive their use of it.
 */
#include "features/pets/PetAttribute.h"

#include <string>
#include <vector>

#include "app/Strings.h"
#include "core/CCArray.h"
#include "core/CCString.h"
#include "ext/CCScrollView.h"
#include "features/pets/PetAptitude.h"
#include "features/pets/PetBase.h"
#include "features/pets/PetSkillInfoView.h"
#include "features/pets/PetStarAction.h"
#include "gfx/CCLabelBMFont.h"
#include "resources/AnimationNode.h"
#include "ui/widgets/RatioBar.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr const char* kSegmentKey = "petBaseSegment";
constexpr const char* kSpellKey = "spell";
constexpr const char* kPhysicalKey = "physical";
constexpr const char* kTabFont = "font/font_label.fnt";
constexpr const char* kTabNormal = "cm_tab_btn_normal.png";
constexpr const char* kTabSelected = "cm_tab_btn_selected.png";

// A whole below 1 is taken as 1, so 0 of 0 gives 0 and not a NaN. The result is not clamped: 50 of
// 200 is 0.25, 250 of 200 is 1.25.
float ratioOf(int32_t value, int32_t whole) {
    return static_cast<float>(value) / static_cast<float>(whole < 1 ? 1 : whole);
}

std::string pairText(int32_t a, int32_t b) { return std::to_string(a) + "/" + std::to_string(b); }

std::vector<std::string> textsOf(CCArray* array) {
    std::vector<std::string> texts;
    if (!array) return texts;
    for (unsigned i = 0; i < array->count(); ++i) {
        auto* text = dynamic_cast<CCString*>(array->objectAtIndex(i));
        // An entry that is not a string still takes a place as empty text, because the tab index
        // is the position in this list.
        texts.emplace_back(text ? text->getCString() : "");
    }
    return texts;
}
}  // namespace

// The tabs and the skill page hold a plain pointer back to this panel. Another reference could
// keep them alive longer, so they are detached before it goes.
PetAttribute::~PetAttribute() {
    if (m_segment) m_segment->setDelegate(nullptr);
    if (auto* skills = dynamic_cast<PetSkill*>(m_page)) skills->setDelegate(nullptr);
    if (m_skillTip) m_skillTip->release();
}

PetAttribute* PetAttribute::createWithPet(Pet* pet, PetBaseViewType tab) {
    registerLayoutClass<PetAttributeLoader>(kClassName);
    PetAttribute* panel = createFile(kClassName, kFolder);
    if (!panel) return nullptr;
    // Has to be set before initWithPet, which reads m_tab to pick the first page.
    panel->m_tab = tab;
    if (!panel->initWithPet(pet)) return nullptr;  // autoreleased: the pool lets it go
    return panel;
}

bool PetAttribute::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("attkTypeLab", CCLabelBMFont, m_attkTypeLab)
    CCB_MEMBER_ASSIGN("levelLab", CCLabelBMFont, m_levelLab)
    CCB_MEMBER_ASSIGN("trainLimitLab", CCLabelBMFont, m_trainLimitLab)
    CCB_MEMBER_ASSIGN("hpLab", CCLabelBMFont, m_hpLab)
    CCB_MEMBER_ASSIGN("expLab", CCLabelBMFont, m_expLab)
    CCB_MEMBER_ASSIGN("hpBar", RatioBar, m_hpBar)
    CCB_MEMBER_ASSIGN("expBar", RatioBar, m_expBar)
    CCB_MEMBER_ASSIGN("starLayer", CCNode, m_starLayer)
    CCB_MEMBER_ASSIGN("animBg", CCNode, m_animBg)
    return false;
}

void PetAttribute::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    for (CCNode* member : {static_cast<CCNode*>(m_attkTypeLab), static_cast<CCNode*>(m_levelLab),
                           static_cast<CCNode*>(m_trainLimitLab), static_cast<CCNode*>(m_hpLab),
                           static_cast<CCNode*>(m_expLab), static_cast<CCNode*>(m_hpBar),
                           static_cast<CCNode*>(m_expBar), m_starLayer, m_animBg}) {
        CCAssert(member, kMissingMember);
    }
}

// Can be called again on a live panel: the views made the first time are reused and filled with
// the new pet. A null pet is refused before anything changes.
bool PetAttribute::initWithPet(Pet* pet) {
    if (!pet) return false;
    // The old copy goes only after the new page is up: the skill page and its tip point into it,
    // and `pet` itself may be that copy.
    std::unique_ptr<Pet> previous = std::move(m_pet);
    // This must come before previous goes out of scope at the end of the method, since *pet may be
    // the object it owns.
    m_pet = std::make_unique<Pet>(*pet);
    // The open tip was made from a skill of the old copy, so it is closed while that copy still
    // exists.
    closeSkillTip();

    if (m_levelLab) m_levelLab->setString(std::to_string(m_pet->getLevel()).c_str());
    if (m_attkTypeLab) {
        const char* key = m_pet->getAttkType() != 0 ? kSpellKey : kPhysicalKey;
        m_attkTypeLab->setString(Strings::shared()->strForKey(key));
    }
    if (m_trainLimitLab) m_trainLimitLab->setString(std::to_string(m_pet->getCarryTrainLimit()).c_str());
    showStars();
    showAnimation();
    showBars();
    preparePages();
    // None is replaced by the attribute tab; any other value, known or not, passes through to
    // showPage.
    if (m_tab == kPetBaseViewNone) m_tab = kPetBaseViewAttribute;
    if (m_segment) m_segment->chooseSegmentAtIndex(m_tab);
    // A skill page left up (an unknown tab makes none) must not keep reading the old copy.
    if (auto* skills = dynamic_cast<PetSkill*>(m_page)) skills->initSkill(&m_pet->skills);
    // Called directly so the page is built from the new copy even when there are no tabs to choose
    // from.
    showPage(m_tab);
    return true;
}

void PetAttribute::showStars() { petstars::showValue(m_starLayer, m_pet->getQualificationStar()); }

void PetAttribute::showAnimation() {
    const auto type = static_cast<int8_t>(m_pet->getMonsterType());
    // A later pet reuses the node and changes just its monster type, so animations do not pile up
    // on the background.
    if (m_animation) {
        m_animation->setMonsterType(type);
        return;
    }
    if (!m_animBg) return;
    m_animation = NormalAniNode::create(type, 0, 1);
    if (!m_animation) return;
    m_animation->setAnchorPoint(CCPoint(0.5f, 0.5f));
    const CCSize size = m_animBg->getContentSize();
    m_animation->setPosition(CCPoint(size.width / 2, size.height / 2));
    m_animBg->addChild(m_animation);
}

void PetAttribute::showBars() {
    if (m_hpLab) m_hpLab->setString(pairText(m_pet->getHp(), m_pet->getTotalHp()).c_str());
    if (m_hpBar) m_hpBar->setRatio(ratioOf(m_pet->getHp(), m_pet->getTotalHp()), false);
    if (m_expLab) m_expLab->setString(pairText(m_pet->getCurExp(), m_pet->getNextLevelExp()).c_str());
    if (m_expBar) m_expBar->setRatio(ratioOf(m_pet->getCurExp(), m_pet->getNextLevelExp()), false);
}

void PetAttribute::preparePages() {
    // Both views are made once and kept. If creation fails the pointer stays null, and the next
    // initWithPet tries again.
    if (!m_pageView) {
        m_pageView = CCScrollView::create(CCSize(kPageWidth, kPageHeight));
        if (m_pageView) {
            m_pageView->setDirection(kCCScrollViewDirectionVertical);
            m_pageView->setPosition(CCPoint(kPageX, 0));
            addChild(m_pageView);
        }
    }
    if (!m_segment) {
        m_segment = UDStackSegment::create(textsOf(Strings::shared()->strArrayForKey(kSegmentKey)), true, 1.0f,
                                           kTabFont, kTabFont, 1, kTabNormal, kTabSelected);
        if (m_segment) {
            m_segment->setDelegate(this);
            m_segment->setPosition(CCPoint(kTabX, kTabY));
            addChild(m_segment);
        }
    }
}

void PetAttribute::segmentChoosedAtIndexCallback(UDStackSegment* segment, int index) { showPage(index); }

void PetAttribute::showPage(int tab) {
    if (!m_pet || !m_pageView) return;
    // Stored before the page is made, so the next initWithPet asks for this tab even if no page
    // came of it now.
    m_tab = tab;
    CCNode* page = nullptr;
    switch (tab) {
        case kPetBaseViewAttribute: page = PetBase::createWithPet(m_pet.get()); break;
        case kPetBaseViewAptitude: page = PetAptitude::createWithPet(m_pet.get()); break;
        case kPetBaseViewSkill:
            if (PetSkill* skills = PetSkill::createWithPet(m_pet.get())) {
                // Without this the page's skill selection would have no way to reach
                // PetSkillSelectCallBack.
                skills->setDelegate(this);
                page = skills;
            }
            break;
        default: break;
    }
    // An unknown tab or a failed page leaves the current one in place, with its delegate still
    // attached.
    if (!page) return;
    // Done before setContainer lets go of the old page, while m_page still points to a living
    // node.
    if (auto* old = dynamic_cast<PetSkill*>(m_page)) old->setDelegate(nullptr);
    m_page = page;
    m_pageView->setContainer(page);
    const float viewHeight = m_pageView->getViewSize().height;
    const float pageHeight = page->getContentSize().height;
    // Lines the top of the page up with the top of the view. A 600 high page in a 400 high view
    // starts at -200; a 300 high page starts at 100, leaving the gap below it.
    m_pageView->setContentOffset(CCPoint(0, viewHeight - pageHeight));
    // A page that fits has nothing to scroll, so dragging is turned on just for taller ones.
    m_pageView->setTouchEnabled(pageHeight > viewHeight);
}

void PetAttribute::PetSkillSelectCallBack(PetSkillPojo* skill) {
    if (!skill) return;
    // One tip at a time: a second touch replaces the first instead of stacking them.
    closeSkillTip();
    m_skillTip = PetSkillInfoView::createWithPetSkill(skill, CCSize(kTipWidth, kTipHeight));
    if (!m_skillTip) return;
    // The panel keeps its own reference beside the parent's, so m_skillTip remains valid even if
    // the tip has already left the tree when closeSkillTip or the destructor gets to it.
    m_skillTip->retain();
    m_skillTip->setPosition(CCPoint(kTipX, kTipY));
    addChild(m_skillTip, 1);
}

void PetAttribute::closeSkillTip() {
    if (!m_skillTip) return;
    // Removal gives up the parent's reference and release gives up the panel's, so the order
    // matters: the tip must still be alive when it is removed. Clearing the pointer makes a
    // repeated call harmless.
    m_skillTip->removeFromParentAndCleanup(true);
    m_skillTip->release();
    m_skillTip = nullptr;
}
