// The engine extensions' umbrella header (views, edit boxes, layout reader, HTTP).
#pragma once
#include "cocos2d.h"
#include "ext/ext.h"
