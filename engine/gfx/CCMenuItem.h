// Menu items: a target and selector activated by the menu, enabled and selected states, and
// the sprite, image and label variants.
#pragma once
#include "core/CCNode.h"
#include "core/CCProtocols.h"

namespace cocos2d {

class CCSpriteFrame;

// Holds what the variants below share: a target and selector pair, two state flags, a colour and
// an opacity. CCRGBAProtocol is a second base class, so code holding the item as a CCNode pointer
// needs a dynamic_cast to reach the colour and opacity calls.
class CCMenuItem : public CCNode, public CCRGBAProtocol {
public:
    CCMenuItem();
    ~CCMenuItem() override;

    static CCMenuItem* create();
    static CCMenuItem* create(CCObject* target, SEL_MenuHandler selector);
    bool initWithTarget(CCObject* target, SEL_MenuHandler selector);

    // The item's rectangle in its parent's space.
    CCRect rect();
    virtual void activate();
    virtual void selected();
    virtual void unselected();
    virtual bool isEnabled() { return m_bEnabled; }
    virtual void setEnabled(bool enabled);
    virtual bool isSelected() { return m_bSelected; }
    void setTarget(CCObject* target, SEL_MenuHandler selector);

    // The base only stores the colour, as setOpacity() does the opacity; neither passes it to a
    // node. The sprite and label variants override both setters but not the getters, so getColor()
    // and getOpacity() still answer from m_tColor and m_cOpacity.
    void setColor(const ccColor3B& color) override { m_tColor = color; }
    // The reference is to the item's own field: it shows later changes and must not outlive the
    // item. Copy the value to keep it.
    const ccColor3B& getColor() override { return m_tColor; }
    unsigned char getOpacity() override { return m_cOpacity; }
    void setOpacity(unsigned char opacity) override { m_cOpacity = opacity; }

protected:
    bool m_bSelected;
    bool m_bEnabled;
    CCObject* m_pListener;
    // A pointer to a member function, callable only on an object, which is why the target and the
    // selector are passed together throughout.
    SEL_MenuHandler m_pfnSelector;
    ccColor3B m_tColor;
    unsigned char m_cOpacity;
};

// Shows the normal, selected or disabled image (any nodes with colour and opacity).
class CCMenuItemSprite : public CCMenuItem {
public:
    CCMenuItemSprite();
    // The number of arguments picks the overload: two or three give images only, four give two
    // images with a target and selector, five give all of them. With four, the third argument is
    // the target and not the disabled image. These overloads also hide the create() functions of
    // CCMenuItem.
    static CCMenuItemSprite* create(CCNode* normalSprite, CCNode* selectedSprite, CCNode* disabledSprite = nullptr);
    static CCMenuItemSprite* create(CCNode* normalSprite, CCNode* selectedSprite, CCObject* target,
                                    SEL_MenuHandler selector);
    static CCMenuItemSprite* create(CCNode* normalSprite, CCNode* selectedSprite, CCNode* disabledSprite,
                                    CCObject* target, SEL_MenuHandler selector);
    bool initWithNormalSprite(CCNode* normalSprite, CCNode* selectedSprite, CCNode* disabledSprite, CCObject* target,
                              SEL_MenuHandler selector);

    CCNode* getNormalImage() { return m_pNormalImage; }
    void setNormalImage(CCNode* image);
    CCNode* getSelectedImage() { return m_pSelectedImage; }
    void setSelectedImage(CCNode* image);
    CCNode* getDisabledImage() { return m_pDisabledImage; }
    void setDisabledImage(CCNode* image);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    void setColor(const ccColor3B& color) override;
    void setOpacity(unsigned char opacity) override;

protected:
    virtual void updateImagesVisibility();
    // The slot is a reference to one of the three image pointers, so one function can change which
    // node any of them points to.
    void replaceImage(CCNode*& slot, CCNode* image, int tag);

    CCNode* m_pNormalImage;
    CCNode* m_pSelectedImage;
    // Optional: the shorter create() calls give no disabled image, so code that reads this pointer
    // must expect null.
    CCNode* m_pDisabledImage;
};

// Adds no fields of its own. Whether they come from file names or sprite frames, the pictures
// belong in the three image slots inherited from CCMenuItemSprite.
class CCMenuItemImage : public CCMenuItemSprite {
public:
    static CCMenuItemImage* create();
    static CCMenuItemImage* create(const char* normalImage, const char* selectedImage);
    static CCMenuItemImage* create(const char* normalImage, const char* selectedImage, const char* disabledImage);
    static CCMenuItemImage* create(const char* normalImage, const char* selectedImage, CCObject* target,
                                   SEL_MenuHandler selector);
    static CCMenuItemImage* create(const char* normalImage, const char* selectedImage, const char* disabledImage,
                                   CCObject* target, SEL_MenuHandler selector);
    bool init() override;
    // Missing files leave that image out; a missing normal image fails.
    bool initWithNormalImage(const char* normalImage, const char* selectedImage, const char* disabledImage,
                             CCObject* target, SEL_MenuHandler selector);
    void setNormalSpriteFrame(CCSpriteFrame* frame);
    void setSelectedSpriteFrame(CCSpriteFrame* frame);
    void setDisabledSpriteFrame(CCSpriteFrame* frame);
};

// A label (any node with colour) that grows by 1.2 while selected.
class CCMenuItemLabel : public CCMenuItem {
public:
    CCMenuItemLabel();
    ~CCMenuItemLabel() override;
    static CCMenuItemLabel* create(CCNode* label, CCObject* target, SEL_MenuHandler selector);
    static CCMenuItemLabel* create(CCNode* label);
    bool initWithLabel(CCNode* label, CCObject* target, SEL_MenuHandler selector);

    CCNode* getLabel() { return m_pLabel; }
    void setLabel(CCNode* label);
    void setString(const char* label);
    const ccColor3B& getDisabledColor() const { return m_tDisabledColor; }
    // Only stores the colour. The call itself does not repaint a label that is already disabled.
    void setDisabledColor(const ccColor3B& color) { m_tDisabledColor = color; }

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    void setColor(const ccColor3B& color) override;
    void setOpacity(unsigned char opacity) override;

protected:
    CCNode* m_pLabel;
    // A label item holds three colours: the inherited m_tColor, this one and m_tDisabledColor.
    // getColor() reports the first of them.
    ccColor3B m_tColorBackup;
    ccColor3B m_tDisabledColor;
    float m_fOriginalScale;
};

}  // namespace cocos2d
