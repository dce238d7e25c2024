// The desktop program: the game's application under the engine's desktop main.
#include "startup/main/DesktopClient.h"

int main(int argc, char** argv) { return desktop::runClient(argc, argv); }
