// Umbrella of engine/ext: includes every public header of this area.
#pragma once
#include "ext/CCLuaEngine.h"
#include "ext/CCLuaStack.h"
#include "ext/CCScriptSupport.h"
#include "ext/SimpleAudioEngine.h"
