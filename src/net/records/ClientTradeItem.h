#pragma once

#include "net/ByteBuffer.h"

#include <cstdint>
#include <memory>
#include <string>

// One award entry: an item, money, experience, a pet, a title, a buff or an item list, as the
// server sends it in award lists and as windows build it for mail attachments. The owner
// deletes it. Header only, so the protocol layer can build entries without linking the widgets.
struct ClientTradeItem {
    std::string key;
    std::string value = "0"; // the amount as decimal text
    std::string type;
    int32_t iconId = -1; // -2 marks a locked slot
    std::string text;    // rich-text markup for the item tip

    ClientTradeItem() = default;
    // A new entry of a kind; the item, pet and article kinds start with the key "-1".
    explicit ClientTradeItem(const std::string& kind) : type(kind)
    {
        if (kind == "ITEMLIST" || kind == "PET" || kind == "REALITEM" || kind == "ARTICLEITEM") {
            key = "-1";
        }
    }

    // The wire form: type, key, value, icon id, text.
    static std::unique_ptr<ClientTradeItem> read(ByteBuffer& in)
    {
        auto item = std::make_unique<ClientTradeItem>(in.readString());
        item->key = in.readString();
        item->value = in.readString();
        item->iconId = in.readInt32();
        item->text = in.readString();
        return item;
    }
};
