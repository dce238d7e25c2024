-- Runs first in every cut-scene, in the same chunk as the movie, so its locals are the movie's.
-- Walks, pans and effects take map points (y down from the top of the map); npc and monster take
-- the map layer's own points.
local mh = MovieHouse:shared()

local function pt(x, y)
    return ccp(x, y)
end

-- Each of these starts an act and waits for it to end.
local function walk(role, x, y)
    mh:move(role, pt(x, y))
    waitForActionEnd()
end

local function hit(attacker, target)
    mh:attack(attacker, target)
    waitForActionEnd()
end

local function pan(x, y, speed)
    mh:focusPos(pt(x, y), speed)
    waitForActionEnd()
end

local function follow(role, speed)
    mh:focusRole(role, speed)
    waitForActionEnd()
end

local function quake()
    mh:shake()
    waitForActionEnd()
end

local function story(key)
    mh:dialog(key)
    waitForActionEnd()
end

-- A plain table of texts, one subtitle line each.
local function subtitles(texts)
    mh:blackScreen(texts)
    waitForActionEnd()
end

local function talk(role, text, seconds)
    mh:speak(role, text, seconds)
    wait(seconds)
end
