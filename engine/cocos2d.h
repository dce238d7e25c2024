// The engine's umbrella header, as the game includes it.
#pragma once
#include "core/core.h"
#include "gfx/gfx.h"
