#pragma once

#include "net/messages/RecordField.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ByteBuffer;

struct Item;
class AbstractPlayer;

// The flag bits of an article's type.
enum _ArticleType : int8_t {
    kArticleEquipable = 1 << 0,
    kArticleUsable = 1 << 1,
    kArticleThrowable = 1 << 2,
    kArticleEnhancable = 1 << 3,
};

// An item template.
class Article {
    RECORD_FIELD(int32_t, Id)
    RECORD_FIELD(int8_t, Type)
    RECORD_FIELD(int32_t, Icon)
    RECORD_FIELD(int8_t, ColorType)
    RECORD_FIELD(std::string, Name)
    RECORD_FIELD(std::vector<int32_t>, InputNum)
    RECORD_FIELD(int8_t, Material)
    RECORD_FIELD(int8_t, ArticleType)
    RECORD_FIELD(int32_t, SellPrice)
    RECORD_FIELD(std::string, UserInterface)
    RECORD_FIELD(int32_t, ExtraValue)
    // Not on the wire of these answers: fetched and flagged later.
    RECORD_FIELD(std::string, Description)
    RECORD_FIELD(bool, DescriptionRequested)
public:
    Article() = default;
    Article(const Article&) = default;
    Article& operator=(const Article&) = default;
    virtual ~Article() = default;

    static Article read(ByteBuffer& in);

    void setType(_ArticleType type) { m_Type = static_cast<int8_t>(type); }
    bool isEquipable() const { return (m_Type & kArticleEquipable) != 0; }
    bool isUsable() const { return (m_Type & kArticleUsable) != 0; }
    bool isThrowable() const { return (m_Type & kArticleThrowable) != 0; }
    bool isEnhancable() const { return (m_Type & kArticleEnhancable) != 0; }
    int getColorValue() const { return 1; }
    // The same plain-goods markup for every item and player.
    virtual std::string getUUBDesc(Item* item, AbstractPlayer* player);
    virtual void load(const char* data, int length) {}
    // type, icon, colour, name, material, article type and sell price as text.
    virtual std::string toBytes() const;

protected:
    // id, flags, icon, colour, name: the head all three template messages share.
    void readHead(ByteBuffer& in);
    // material, article type, sell price.
    void readTrade(ByteBuffer& in);
};

class UseableArticle : public Article {
    RECORD_FIELD(int16_t, UseLevel)
    RECORD_FIELD(std::string, UseText)
    RECORD_FIELD(int64_t, CoolDown) // milliseconds between two uses
public:
    static UseableArticle read(ByteBuffer& in);
};

class EquipArticle : public Article {
    RECORD_FIELD(int16_t, UseLevel)
    RECORD_FIELD(int8_t, Part)
    RECORD_FIELD(int8_t, ExtraByte)
public:
    static EquipArticle read(ByteBuffer& in);
};

// One item instance.
struct Item {
    int64_t itemId = 0;
    int32_t articleId = 0;
    int8_t binding = 0;
    int16_t count = 0;
    int32_t useTime = 0; // seconds of casting before the use goes out
    int8_t state = 0;
    std::string description;
    int32_t shopPrice = 0; // not on the wire: set by the player-shop answers

    virtual ~Item() = default;

    static std::unique_ptr<Item> read(ByteBuffer& in);
};

struct EquipItem : Item {
    int8_t strengthenLevel = 0;
    int32_t extraValue = 0;
    int8_t starSlots = 0;
    int8_t emptyStars = 0;

    // The equipment form carries no use time.
    static std::unique_ptr<EquipItem> read(ByteBuffer& in);
};

// One item lying in a drop container.
class DropItem {
    RECORD_FIELD(int64_t, Cid)
    RECORD_FIELD(int8_t, IndexOfContainer)
    RECORD_FIELD(std::string, ShowName)
    RECORD_FIELD(int32_t, ArticleId)
    RECORD_FIELD(int32_t, Icon)
    RECORD_FIELD(int8_t, ColorType)
    RECORD_FIELD(int8_t, LittleColorType)
    RECORD_FIELD(int8_t, PickupMode)
    RECORD_FIELD(int64_t, ClearTime)
    RECORD_FIELD(int64_t, RollPointTime)
    RECORD_FIELD(std::string, Description)
    RECORD_FIELD(int8_t, Copyright)
public:
    // The container id and copyright byte come with the container, not the item.
    static std::unique_ptr<DropItem> read(ByteBuffer& in);
};
