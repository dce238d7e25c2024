// Umbrella of engine/gfx: includes every public header of this area.
#pragma once
