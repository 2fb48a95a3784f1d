#pragma once

#include "main/Quillo.h"

namespace quillo {

/// The application: the shell, filling the stage's window, which bears the bookcase's name. The private
/// folder must be open before it is made; making it starts the reader.
class QuilloM_ZEL {
public:
    QuilloM_ZEL();

    /// Opens the window over all the room that the screen has for it.
    static void showWindow();

    Quillo& shell() { return _shell; }

private:
    Quillo _shell;
};

} // namespace quillo
