#pragma once
// Serial ports COM1..COM9 of this workstation: which host device (a serial device such as
// /dev/ttyUSB0, or a plain file that records what it is sent) each one is.
//
// The choice is the workstation's, not the company's: it is kept in the settings file
// C:\REGCASSA.velmo on the workstation's own drive C, one line "COM<n>=<device>" per port.
// A port not set there is the environment variable VELMO_COM<n>, else /dev/ttyS<n-1>.
#include <QString>

namespace velmo::porte {

// The settings file, in Windows form.
QString fileImpostazioni();
// The device chosen for COM<n> in the settings file; empty when none is (or n is outside 1..9).
QString dispositivoImpostato(int n);
// The device COM<n> reaches: the settings file, else VELMO_COM<n>, else /dev/ttyS<n-1>;
// empty for n outside 1..9.
QString dispositivo(int n);
// Chooses the device of COM<n>; an empty text gives the port back to its default. False when
// n is outside 1..9, the device holds a line break or "=", or the file cannot be written.
bool impostaDispositivo(int n, const QString& device);

} // namespace velmo::porte
