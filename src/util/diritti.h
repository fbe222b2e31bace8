#pragma once
// The rights a command or a window action asks of the signed-in user.

namespace velmo::util {

// Who may run a command.
enum class Diritto {
    Tutti,                   // every signed-in user
    Supervisore,             // users marked supervisor, and the built-in supervisor
    SupervisoreIncorporato,  // the built-in supervisor only (schema alignment)
};

// Whether the signed-in user holds a right.
bool dirittoConcesso(Diritto d);

} // namespace velmo::util
