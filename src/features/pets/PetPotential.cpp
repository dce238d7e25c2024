/*
 * Lets a player spread a pet's free points over five attributes and send the result. createWithPet
 * loads the layout, which binds the controls by name and connects their handlers, and only then
 * does initWithPet show the pet. From there addPoint and resetPoint work on local counts alone,
 * keeping m_remaining plus the sum of m_added equal to m_total. Sending does not touch those
 * counts; they start over when initWithPet sees another pet or another free total.
 */
#include "features/pets/PetPotential.h"

#include <string>

#include "app/Strings.h"
#include "core/ccMacros.h"
#include "ext/CCScrollView.h"
#include "features/pets/PetBase.h"
#include "features/pets/PetDataManager.h"
#include "features/pets/PetText.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCLabelTTF.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "ui/AlertView.h"
#include "ui/widgets/UDTouchStyleButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr const char* kAddNames[PetPotential::kAttributeCount] = {"add_0", "add_1", "add_2", "add_3", "add_4"};

// The cast goes to the label interface, so bitmap font and TTF labels are written alike. A null
// node, or one that is no label, is passed over, which lets callers hand in the result of rowLabel
// unchecked.
void setLabel(CCNode* node, const std::string& text) {
    if (auto* label = dynamic_cast<CCLabelProtocol*>(node)) label->setString(text.c_str());
}

void enable(UDButton* button, bool on) {
    if (button) button->setEnabled(on, true, true);
}
}  // namespace

PetPotential::~PetPotential() {
    // Only a queue that exists can hold this view's question.
    if (AlertView* alerts = AlertView::existing()) alerts->removeMsgsForDelegateOrTarget(this);
}

PetPotential* PetPotential::createWithPet(Pet* pet) {
    registerLayoutClass<PetPotentialLoader>(kClassName);
    PetPotential* view = createFile(kClassName, kFolder);
    if (!view || !view->initWithPet(pet)) return nullptr;
    return view;
}

bool PetPotential::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("freePoint", CCLabelBMFont, m_freePoint)
    for (int i = 0; i < kAttributeCount; ++i) {
        // The digit in the name is the Attribute value, so add_3 becomes m_add[kEndurance].
        // Reordering the names would make rowLabel write to the wrong row.
        CCB_MEMBER_ASSIGN(kAddNames[i], UDTouchStyleButton, m_add[static_cast<size_t>(i)])
    }
    CCB_MEMBER_ASSIGN("confirmBtn", UDButton, m_confirm)
    CCB_MEMBER_ASSIGN("resetBtn", UDButton, m_reset)
    CCB_MEMBER_ASSIGN("recommendBtn", UDButton, m_recommend)
    return false;
}

void PetPotential::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    CCAssert(m_freePoint, kMissingMember);
    for (UDTouchStyleButton* add : m_add) {
        CCAssert(add, kMissingMember);
        // CCAssert can be compiled out, so the null test still has work to do after it.
        if (!add) continue;
        add->extendTouchRect(-360, -2, 5, 2);
        add->registerMenuHandler(this, menu_selector(PetPotential::addCallBack));
        // A tap and a long press end in the same handler, and each call places at most one point.
        add->registerLongPressCallBack(this, menu_selector(PetPotential::addCallBack));
    }
    for (UDButton* button : {m_confirm, m_reset, m_recommend}) {
        CCAssert(button, kMissingMember);
        if (button) button->registerMenuHandler(this, menu_selector(PetPotential::menuCallBack));
    }
}

// May be called again on a living view to show fresh values or another pet. When the base page
// fails, the point rows are left as they were.
bool PetPotential::initWithPet(Pet* pet) {
    if (!pet) return false;
    if (!initBaseView(pet)) return false;
    initPointView(pet);
    return true;
}

bool PetPotential::initBaseView(Pet* pet) {
    if (!m_pageView) {
        m_pageView = CCScrollView::create(CCSize(kPageWidth, kPageHeight));
        if (!m_pageView) return false;
        m_pageView->setDirection(kCCScrollViewDirectionVertical);
        m_pageView->setPosition(CCPoint(kPageX, 0));
        addChild(m_pageView);
    }
    // The page and its scroll view are built once; later calls only refill the page. If creating
    // the page failed earlier, the scroll view is kept and the next call tries the page again.
    if (m_base) return m_base->initWithPet(pet);
    m_base = PetBase::createWithPet(pet);
    if (!m_base) return false;
    m_pageView->setContainer(m_base);
    // The scroll view only frames the attribute page here, so dragging is turned off.
    m_pageView->setTouchEnabled(false);
    return true;
}

void PetPotential::initPointView(Pet* pet) {
    // The order must follow the Attribute enum, because the index also selects the row.
    const int values[kAttributeCount] = {pet->getStrength(), pet->getIntelligence(), pet->getAgility(),
                                         pet->getEndurance(), pet->getSpirit()};
    for (int i = 0; i < kAttributeCount; ++i) setLabel(rowLabel(i, kValueTag), std::to_string(values[i]));
    // A refresh with the same pet and the same free total keeps the points placed so far. With 10
    // free and 3 placed, a refresh that still says 10 keeps the 3, while one that says 7 clears
    // the rows and leaves 7 to place.
    if (pet->getId() != m_petId || pet->getFreeProPoint() != m_total) {
        m_petId = pet->getId();
        m_total = pet->getFreeProPoint();
        resetPoint();
    }
    // This depends on the total, not on what remains, since a recommendation sends the whole total
    // whatever has been placed locally.
    enable(m_recommend, m_total >= 1);
}

// The labels are siblings of the add button, so they are found by tag through the button's parent.
// An attribute outside 0 to 4 makes at() throw.
CCNode* PetPotential::rowLabel(int attribute, int tag) const {
    UDTouchStyleButton* add = m_add.at(static_cast<size_t>(attribute));
    CCNode* row = add ? add->getParent() : nullptr;
    return row ? row->getChildByTag(tag) : nullptr;
}

// The last digit of the row's tag names the attribute: 23 gives 3, endurance, while 17 gives 7 and
// so -1. The row tags in the layout must therefore agree with the add_N button names.
int PetPotential::attributeOf(UDTouchStyleButton* button) const {
    CCNode* row = button ? button->getParent() : nullptr;
    if (!row) return -1;
    // Negative tags would give a negative remainder.
    const int attribute = row->getTag() % 10;
    return attribute >= 0 && attribute < kAttributeCount ? attribute : -1;
}

// Takes back the local placement without sending anything. m_total must be set beforehand, as it
// becomes the new remainder.
void PetPotential::resetPoint() {
    for (int i = 0; i < kAttributeCount; ++i) setLabel(rowLabel(i, kAddedTag), "");
    m_added.fill(0);
    m_remaining = m_total;
    setLabel(m_freePoint, std::to_string(m_total));
    checkBtnTouchEnabled();
}

void PetPotential::addCallBack(CCObject* sender) { addPoint(dynamic_cast<UDTouchStyleButton*>(sender)); }

void PetPotential::addPoint(UDTouchStyleButton* button) {
    const int attribute = attributeOf(button);
    // This guard keeps the remainder from going below zero, and a sender that is no add button
    // arrives as null and yields -1. With 5 points, two calls for strength show "+2" and leave 3.
    if (m_remaining > 0 && attribute >= 0) {
        int& added = m_added[static_cast<size_t>(attribute)];
        ++added;
        --m_remaining;
        setLabel(rowLabel(attribute, kAddedTag), "+" + std::to_string(added));
        setLabel(m_freePoint, std::to_string(m_remaining));
    }
    checkBtnTouchEnabled();
}

void PetPotential::checkBtnTouchEnabled() {
    for (UDTouchStyleButton* add : m_add) enable(add, m_remaining >= 1);
    // True once at least one point is placed: 5 of 5 remaining gives false, 4 of 5 gives true. At
    // 0 remaining the add buttons go off while confirm and reset stay on.
    const bool placed = m_remaining < m_total;
    enable(m_confirm, placed);
    enable(m_reset, placed);
}

void PetPotential::sendPoints(const std::array<int, kAttributeCount>& points) {
    auto at = [&](int attribute) { return static_cast<int16_t>(points[static_cast<size_t>(attribute)]); };
    // The message takes strength, endurance, spirit, agility, intelligence, which is not the
    // enum's order. All five arguments have the same type, so a swapped pair would compile and
    // credit the wrong attributes.
    NetworkLogic::send_message(GameMessageFactory::construct_PET_ASSIGN_ATTRIBUTE_REQ(
        m_petId, at(kStrength), at(kEndurance), at(kSpirit), at(kAgility), at(kIntelligence)));
}

void PetPotential::menuCallBack(CCObject* sender) {
    auto* node = dynamic_cast<CCNode*>(sender);
    if (!node) return;
    // The three buttons share this handler and are told apart by tag alone, so the layout's tags
    // must match ButtonTag.
    switch (node->getTag()) {
        case kResetTag: resetPoint(); break;
        case kConfirmTag: sendPoints(m_added); break;
        case kRecommendTag: recommend(); break;
        default: break;
    }
}

void PetPotential::recommend() {
    // The pet is looked up by id each time instead of keeping a pointer that a data update could
    // leave stale.
    Pet* pet = PetDataManager::shared()->getPet(m_petId);
    if (!pet) return;
    Strings* strings = Strings::shared();
    // Attack type 0 means physical and strength, any other value spell and intelligence.
    // recommendCallBack repeats this test, and both must agree or the question would name a
    // different attribute from the one that gets the points.
    const bool spell = pet->getAttkType() != 0;
    const std::string kind = strings->strForKey(spell ? "spell" : "physical");
    const std::string property = strings->strForKey("fiveProperty", spell ? "property_zhili" : "property_liliang");
    const std::string message = pettext::fill(strings->strForKey("petText", "recommend"),
                                              {pet->getName(), kind, std::to_string(pet->getFreeProPoint()), property});
    CCLog("attkTypeStr = %s\nstr = %s", kind.c_str(), message.c_str());
    AlertView::shared()->show(message.c_str(), this, callfunc_selector(PetPotential::recommendCallBack), true);
}

void PetPotential::recommendCallBack() {
    // The question may stay open for a while, so the pet is looked up again and nothing is sent if
    // it is gone.
    Pet* pet = PetDataManager::shared()->getPet(m_petId);
    if (!pet) return;
    std::array<int, kAttributeCount> points{};
    // Points placed by hand are ignored: a total of 12 with attack type 0 goes out as 12 strength
    // and 0 for the other four.
    points[pet->getAttkType() != 0 ? kIntelligence : kStrength] = m_total;
    sendPoints(points);
}
