// Umbrella of engine/ext: includes every public header of this area.
#pragma once
