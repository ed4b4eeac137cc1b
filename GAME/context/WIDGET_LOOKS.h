#pragma once
// The game's look of the engine's list box and new-player dialog: their
// images, texts and text colour, from the context.
#include "GAME/context/CONTEXT.h"
#include "ST/widgets/JDIALOGEDIT.h"
#include "ST/widgets/JLISTBOX.h"

namespace GAME {

// The list of players.
JLISTBOX::LOOK PlayerListLook(const CONTEXT& context);
// The dialog that asks a new player's name; its texts are the context's.
QAL::JDIALOGEDIT::LOOK NameDialogLook(const CONTEXT& context);

} // namespace GAME
