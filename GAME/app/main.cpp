#include "GAME/app/StartUp.h"

int main(int argc, char** argv)
{
    return GAME::StartUp(argc, argv);
}
