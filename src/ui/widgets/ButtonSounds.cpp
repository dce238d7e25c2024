/*
 * Passes the sound requests of buttons and cells to two replaceable function objects, so the
 * widgets need not call the media manager themselves. installButtonSounds fills both with lambdas
 * that look the manager up at play time; a request made while a player is empty is dropped. For
 * cells, the manager's own handler then decides whether a sound is due.
 */
#include "ui/widgets/ButtonSounds.h"

#include <utility>

#include "app/media_manager.h"
#include "ui/widgets/UDPageCell.h"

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

// The sound manager's side, defined here beside the buttons and cells it plays for.
namespace {
constexpr int kMaterialCount = 5;
constexpr int kBagCellType = 0;
constexpr int kLastCellType = 3;
}  // namespace

void media_manager::installButtonSounds() {
    ButtonSounds::setEffectPlayer([](int type) { media_manager::Instance()->playGameMusicByType(type, 0, false); });
    ButtonSounds::setCellPlayer([](UDPageCell* cell) { media_manager::Instance()->playMaterialMusicByPageCell(cell); });
}

// Answers 1 once a sound has been requested, otherwise 0. Cells of type 0 alone get through;
// without m_cellMaterial the material stays -1 and is refused. Material 3 plays
// kMusicMaterialFirst + 3, while 5 is out of range.
int media_manager::playMaterialMusicByPageCell(UDPageCell* cell) {
    if (isVoiceBusy() || !cell) return 0;
    int cellType = cell->getCellType();
    if (cellType < 0 || cellType > kLastCellType || cellType != kBagCellType) return 0;
    int material = m_cellMaterial ? m_cellMaterial(cell) : -1;
    if (material < 0 || material >= kMaterialCount) return 0;
    playGameMusicByType(kMusicMaterialFirst + material, 0, false);
    return 1;
}
