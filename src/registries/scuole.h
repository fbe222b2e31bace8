#pragma once
// The loader of the school combo boxes.
#include <QString>

class QWidget;

namespace velmo::registries {

// Adds every school (vlm_sc, by name) to the school combo(s) of the calling window, named by
// `nome` (any case): "FRMINSEGNANTI" (SCUOLA1..SCUOLA5, after "NESSUNA SCUOLA"),
// "FRMELENCHI", "FRMINSORDINIPARA", "FRMINSGIACENZEPARA" (SCUOLA), "FRMCONSADO",
// "FRMSTACLISCO", "FRMSTASOS" (SCUOLA, after "Tutte le scuole"), "FRMSTAINS" (CMBscuola,
// after "Tutte le scuole --(TT)"), "FRMVENPRENOT" (SCUOLE of the acquisition dialog, name and
// town in fixed columns, after "NUOVA SCUOLA --(NUOVA SCUOLA)"). The first entry comes with
// the first school; schools without a code are skipped; the combo is not emptied first.
// `inizio` is the school text of the bookings window: the list holds every school whatever it is.
void CARICAscuole(QWidget& finestra, const QString& nome, const QString& inizio = {});

} // namespace velmo::registries
