#pragma once
// "Ricalcola prenotazioni" of the main menu: every article's booked counter in the main store
// rebuilt from its booking rows, the progress in the main window's title.

namespace velmo::orders {

// Asks first and is the supervisor's (it rewrites a counter of every article). Reports the end
// ("Elaborazione conclusa.") only when every article was done.
void RICALCOLApren();

} // namespace velmo::orders
