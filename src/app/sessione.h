#pragma once

namespace velmo::app {

// What a session's first list and print would pay at their first F5 paid while the user signs
// in: the faces of the lists and prints opened, measured and drawn once, the windows a first wait
// opens made, the heap's first pages mapped. The sign-in runs it once the main window shows; a
// second call does nothing.
void preparaSessione();

} // namespace velmo::app
