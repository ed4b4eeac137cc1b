#include "GAME/StartUp.h"

int main()
{
    return GAME::StartUp();
}
