// The HUD's side of what the roles and the world ask of it (src/roles/HudLinks.h).
#pragma once

namespace hud {
// Fills hudLinks; the main page and the dynamic menu call it when made, the start-up once for the
// scene's page. Calling it again changes nothing.
void installHudLinks();
}  // namespace hud
