// The handler world over the shipped program (tests/ui/fixture/ShippedWorld.h): the start-up's
// registrations, the shipped res and the shipped HUD page, with the game's MessageHandler behind
// the real dispatch and the scripted server on the other end. Link shipped_ui_fixture.
#pragma once
#include "HandlerWorld.h"
