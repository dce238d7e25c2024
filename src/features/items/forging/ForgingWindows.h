// The forging windows the main menu and the window opener reach by name and type.
#pragma once

// Called once at start-up.
void registerForgingWindows();
