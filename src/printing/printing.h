#pragma once
// The printing area of the full program: the preview window, the printer chooser and the print
// parameters window.
namespace velmo::printing {

// Installs the preview window as the program's print entry and the chooser as its printer
// choice, and registers the area's windows. The full program calls it once at start-up.
void registerPrinting();

} // namespace velmo::printing
