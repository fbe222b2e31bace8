#pragma once
// A company archive with articles, stock and an open operation, for the stock-row tests: the
// window's three recordsets, a row request filled as a sales window fills it, and snapshots of
// every counter a row can move.
#include "archivio_prova.h"

#include "posting/riga_magazzino.h"
#include "posting/storno_righe.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

namespace velmo::testing {

using posting::RichiestaRiga;
using posting::RigaStorno;

// The recordsets a document window keeps open on its operation.
struct Operazione {
    qint64 numero = 0;
    QString tipo;
    QString programma;
    QString parte;
    QString tabellaTestata = QStringLiteral("vlm_01t");
    db::Recordset testata, corpo, iva;
    // Moves the rows recordset onto the row of that number.
    void suRiga(int numrig);
};

class ArchivioMagazzino : public ArchivioPosting {
protected:
    void SetUp() override;

    void articolo(const QString& codice, const QString& tart = {}, const QVariant& peso = 0.5, bool conai = false,
                  const QString& codiva = QStringLiteral("22"));
    // A new operation with its header (NUOVOrecordmaga), its VAT summary row and the recordsets.
    std::unique_ptr<Operazione> operazione(qint64 numero, const QString& tipo, const QString& programma,
                                           const QString& parte, const QString& tabella = QStringLiteral("vlm_01t"));
    void riapri(Operazione& op);

    // A row of 2 pieces in 1 package at 10,00 with VAT code 22, of article "ART1".
    RichiestaRiga richiesta(Operazione& op, const QString& tqua, int numrig = 1);
    // The reversal of that row by the window, on the stored row.
    RigaStorno storno(Operazione& op, const RichiestaRiga& r, int numrig = 1);

    // As a window confirms a row: the row and its VAT-summary share in one transaction.
    QString confermaRiga(Operazione& op, RichiestaRiga& r, bool conIva = true);
    QString annullaRiga(Operazione& op, RigaStorno& s, bool conIva = true);
    // The VAT-summary share of a row written or taken back (REGISTRAiva::AGGIUNGE or STORNA).
    void quotaIvaRiga(Operazione& op, vb::Currency prezzo, vb::Currency quantita, int modo);

    // Every counter a row can move that is not 0, by "table.FIELD" (with the key where a table
    // holds several rows): the article's stock, the store and variant counters, the party
    // progressives, the order lines, the header totals and the VAT buckets.
    QMap<QString, vb::Currency> contatori();
    // The whole content of the stock and operation tables.
    QString contenuto();
};

// The changes between two counter snapshots, as "key=value" texts ("art.GIACENZA=-2").
QStringList differenze(const QMap<QString, vb::Currency>& prima, const QMap<QString, vb::Currency>& dopo,
                       const QString& senzaPrefisso = {});

} // namespace velmo::testing
