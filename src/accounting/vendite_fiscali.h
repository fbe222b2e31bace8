#pragma once
// The sales of numbered fiscal forms of a period: the checks of the parameters, the selection
// of the sales invoices with their fiscal-form rows, the rows of the list, and the senders the
// telematic file can name (the company itself or a registered intermediary).
#include "accounting/lista_report.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace velmo::db {
class Database;
}

namespace velmo::accounting {

struct ParametriVendite {
    QString txtdat1, txtdat2;   // "GG/MM/AAAA" or the empty mask
    QString intermediario;      // the sender-type entry
    QString provincia;
    QString anno, trimestre;
};

// The first parameter refused: message and field (object name).
struct ErroreVendite {
    QString messaggio, campo;
};
// Applies the rules of F5 on the dates (an invalid start becomes `oggi`, and the reference year
// follows it; an invalid end after a valid start of 2000 or later takes the start) and checks
// sender type and year.
std::optional<ErroreVendite> CONTROLLAvendite(ParametriVendite& p, const QDate& oggi);

// The entries of the sender type: the two own-data entries, then the intermediaries ("IT") by
// description.
QStringList CARICAintermediario(db::Database& db);

namespace cella_vendite {
enum : int {
    DataFattura = 0, NumeroFattura = 1, Cliente = 2, Operazione = 3, Articolo = 4, Dal = 5, Al = 6,
    Richiesta = 7, CodiceCliente = 8, RigaModulo = 9
};
}
std::vector<ColonnaPixel> colonneVendite();

struct VenditeFiscali {
    int record = 0;                 // joined records, before the province and article filters
    std::vector<RigaRaggruppata> righe;
};
VenditeFiscali CARICAvendite(db::Database& db, const ParametriVendite& p);

} // namespace velmo::accounting
