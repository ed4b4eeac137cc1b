#pragma once
// The game's context: what its start-up reads from the working directory
// (resource.xml, config.xml and the language's strings file, each written
// with its defaults first when missing), loaded once and reached by every
// room of the game through Ctx().
//
// The program's start-up owns one for the whole run and binds it before it
// reads the files; a test binds its own. The files are read before the
// application object exists (they name the player files' folder, and so
// the language and the lock), which is why the context is not a part of it.
#include "GAME/context/CONFIG_VALUES.h"
#include "GAME/context/RESOURCE_NAMES.h"
#include "GAME/context/TEXTS.h"
#include "ST/files/Language.h"

namespace GAME {

class CONTEXT {
public:
    RESOURCE_NAMES res;  // resource.xml
    CONFIG_VALUES cfg;   // config.xml
    TEXTS text;          // the language's strings file

    CONTEXT() = default;
    // A context that goes away unbinds itself.
    ~CONTEXT();
    CONTEXT(const CONTEXT&) = delete;
    CONTEXT& operator=(const CONTEXT&) = delete;

    // Makes context the one Ctx() reaches; null unbinds. Returns the one
    // bound before.
    static CONTEXT* Bind(CONTEXT* context);
    // The bound context; null when none is.
    static CONTEXT* Bound() { return bound; }

private:
    static CONTEXT* bound;
};

// The bound context (see CONTEXT); one must be.
inline CONTEXT& Ctx() { return *CONTEXT::Bound(); }

// Binds a context for a scope and puts back the one bound before.
class CONTEXT_SCOPE {
public:
    explicit CONTEXT_SCOPE(CONTEXT& context) : previous(CONTEXT::Bind(&context)) {}
    ~CONTEXT_SCOPE() { CONTEXT::Bind(previous); }
    CONTEXT_SCOPE(const CONTEXT_SCOPE&) = delete;
    CONTEXT_SCOPE& operator=(const CONTEXT_SCOPE&) = delete;

private:
    CONTEXT* previous;
};

// resource.xml and config.xml: what the game needs to find its player
// files, and so the player's choice of language.
void LoadConfigFiles(CONTEXT& context);
// The texts of the language.
void LoadStrings(CONTEXT& context, QAL::LANGUAGE language);
// Both, in that order.
void LoadConfig(CONTEXT& context, QAL::LANGUAGE language = QAL::LANGUAGE::RUSSIAN);

} // namespace GAME
