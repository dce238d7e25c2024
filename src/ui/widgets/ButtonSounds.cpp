#include "ui/widgets/ButtonSounds.h"

#include <utility>

namespace ButtonSounds {
namespace {
EffectPlayer& effectPlayer() {
    static EffectPlayer player;
    return player;
}
CellPlayer& cellPlayer() {
    static CellPlayer player;
    return player;
}
}  // namespace

void setEffectPlayer(EffectPlayer player) { effectPlayer() = std::move(player); }
void setCellPlayer(CellPlayer player) { cellPlayer() = std::move(player); }

void playEffect(int soundType) {
    if (effectPlayer()) effectPlayer()(soundType);
}

void playMaterialMusicByPageCell(UDPageCell* cell) {
    if (cellPlayer()) cellPlayer()(cell);
}
}  // namespace ButtonSounds
