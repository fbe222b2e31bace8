#pragma once
// Cutting the parts of a network path (\\server\share\folder) that the start-up rebuilds
// the installation and data folders from.
#include <QString>

namespace velmo::util {

// The last folder name of a path ("\\SRV\DATI\PROGRAMMA" -> "PROGRAMMA"); never fails.
QString RETEcartella(const QString& path);
// The share prefix of a network path: the text before its fourth backslash
// ("\\SRV\DATI\PROGRAMMA" -> "\\SRV\DATI"). With fewer than four backslashes, the path
// without its last character. Throws JetError 5 on an empty path.
QString RETEpercorso(const QString& path);

// Started from a network path: the executable's folder begins with "\\".
bool avvioDaRete();

} // namespace velmo::util
