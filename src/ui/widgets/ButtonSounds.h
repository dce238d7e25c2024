// The sounds buttons and grid cells ask for. The media manager plugs its players in here at
// start-up; until it does (and in tests that do not care) nothing plays.
#pragma once
#include <functional>

class UDPageCell;

namespace ButtonSounds {
// Sound type of a button press ("touchButton").
constexpr int kTouchButton = 19;

using EffectPlayer = std::function<void(int soundType)>;
using CellPlayer = std::function<void(UDPageCell* cell)>;

void setEffectPlayer(EffectPlayer player);
void setCellPlayer(CellPlayer player);
void playEffect(int soundType);
// The material sound of what the cell shows.
void playMaterialMusicByPageCell(UDPageCell* cell);
}  // namespace ButtonSounds
