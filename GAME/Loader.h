#pragma once
// The loader thread: builds everything the game needs while the main
// thread shows the loading screen, then hands over to the main loop.
void Initgoizflhgz(void*);
