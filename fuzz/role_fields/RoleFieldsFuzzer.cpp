// Field changes as the server sends them (kind, id, value bytes) applied to a player's and a
// monster's record, and tip-table texts filled with numbers.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "net/records/Monster.h"
#include "net/records/PlayerBattleAgent.h"
#include "roles/TipText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const uint8_t mode = data[0];
    if (mode == 0xFF) {
        const std::string format(reinterpret_cast<const char*>(data + 1), size - 1);
        formatTipNumbers(format, {TipNumber::of(-2147483648LL), TipNumber::ofDecimal(1e300), TipNumber::of(7)});
        return 0;
    }
    // Then changes of [id][length][bytes] until the input runs out.
    PlayerBattleAgent player;
    player.setInited(true);
    Monster monster;
    size_t pos = 1;
    while (pos + 2 <= size) {
        const int id = static_cast<int8_t>(data[pos]);
        const size_t length = data[pos + 1];
        pos += 2;
        const size_t take = length < size - pos ? length : size - pos;
        const std::vector<char> value(data + pos, data + pos + take);
        pos += take;
        switch (mode % 3) {
            case 0: player.setValue(id, value); break;
            case 1: player.setSelfValue(id, value); break;
            default: monster.setValue(id, value); break;
        }
    }
    player.getTitleShowID();
    player.getTitleAttID();
    return 0;
}
