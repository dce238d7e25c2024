// Umbrella of engine/ext: includes every public header of this area.
#pragma once
#include "ext/CCControl.h"
#include "ext/CCHttpClient.h"
#include "ext/CCHttpRequest.h"
#include "ext/CCHttpResponse.h"
#include "ext/CCIMEDispatcher.h"
#include "ext/CCLuaEngine.h"
#include "ext/CCLuaStack.h"
#include "ext/CCParticleSystemQuad.h"
#include "ext/CCScriptSupport.h"
#include "ext/CCScrollView.h"
#include "ext/CCTableView.h"
#include "ext/SimpleAudioEngine.h"
