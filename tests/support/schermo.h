#pragma once
// Before QApplication: an offscreen screen of 1366x768, the smallest screen the program serves,
// so that windows placed on it are placed as on a shop's screen. Does nothing on a real display.
namespace velmo::testing {

void schermoOffscreen();

} // namespace velmo::testing
