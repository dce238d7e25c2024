// Umbrella of engine/core: includes every public header of this area.
#pragma once
