// The stock variation posting: one change of stock or opening stock of an article outside any
// document, with its movement row and the rebuild of the counters it touches.
#include "articles/variazione_giacenza.h"

#include "articles/progressivi.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "posting/righe_contabili.h"
#include "posting/scrittura_intera.h"

#include <utility>
#include <vector>

namespace velmo::articles {

using vb::Currency;

namespace {

db::Database& arc() { return *ctx().DBazienda; }
QString s(const char* t) { return QString::fromUtf8(t); }
QVariant nullo(const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t); }

// The kind that rebuilds a variant row by its own key: clothing rows ("AB") and lots ("LO")
// are told apart by their kind; any other row (issues, two-part variants, the manual-change
// row "MODGIMODGI") by its key alone.
QString tipoRigaVariante(const QString& tipoVariante) {
    if (tipoVariante.compare(QLatin1String("AB"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("A");
    if (tipoVariante.compare(QLatin1String("LO"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("L");
    return QStringLiteral("E");
}

// The variations share one operation number (-9999): each row takes the next number among
// those of its kind, so that the rows' key (operation, kind, number) never repeats.
qint64 numeroRiga(const QString& tipo) {
    return arc()
        .scalar(s("SELECT IFNULL(MAX(NUMRIG), 0) + 1 FROM vlm_01c WHERE OPERAZIONE = -9999 AND TIPO = ?"), {tipo})
        .toLongLong();
}

void ricalcola(QString codice, QString deposito, QString tipo, QString chiave, bool totali) {
    QString modo = QStringLiteral("RICALCOLI"), errori;
    if (!RICALCOLAprogressivi(codice, deposito, tipo, chiave, modo, totali, errori))
        throw JetError(0, errori.trimmed());
}

[[noreturn]] void nessunRecord() { throw JetError(jet::NoCurrentRecord, s("Nessun record corrente.")); }

// Another article holding the barcode, in the articles or among the alternative barcodes:
// the message that refuses the variation, or empty.
QString barcodeOccupato(const QString& barcode, const QString& codice) {
    const QVariant art =
        arc().scalar(s("SELECT IFNULL(CODICE, '') FROM vlm_art WHERE BC = ? AND CODICE <> ? LIMIT 1"), {barcode, codice});
    if (art.isValid())
        return s("Attenzione: Barcode già attribuito all'articolo ") + art.toString();
    const QVariant alt =
        arc().scalar(s("SELECT IFNULL(CODICE, '') FROM vlm_bca WHERE BC = ? AND CODICE <> ? LIMIT 1"), {barcode, codice});
    if (alt.isValid())
        return s("Attenzione: Barcode già attribuito all'articolo (barcode alternativi) ") + alt.toString();
    return {};
}

} // namespace

QString chiaveVariante(const QString& primo, const QString& secondo) {
    if (primo.trimmed().isEmpty() && secondo.trimmed().isEmpty())
        return {};
    return primo.leftJustified(5, u' ', true) + secondo.leftJustified(5, u' ', true);
}

bool MODIFICAgiacenza(vb::Currency quantita, const QString& codice, vb::Currency prezzoAcquisto,
                      vb::Currency prezzoVendita, const QString& chiave, const QString& tipo,
                      const QString& ubicazione, const QString& barcode, const QString& descrizione,
                      int giacenzaIniziale, int nonRicalcolare, const QString& accumulo, const QString& deposito) {
    db::Database& db = arc();
    QString maga = deposito.isEmpty() ? ctx().DEPOSITOprincipale : deposito;
    if (maga.isEmpty())
        maga = s("DP");
    const bool iniziale = giacenzaIniziale == 1 || giacenzaIniziale == 2;
    const QString genere = tipo.trimmed().toUpper();
    // A key of blanks is no variant: the boxes were left empty.
    const bool variante = !genere.isEmpty() && genere != QLatin1String("D") && !chiave.trimmed().isEmpty();

    // Checks first, so that no message is shown while the archive is held.
    db::Recordset art = db.openRecordset(s("SELECT BC, DESCRIZ FROM vlm_art WHERE CODICE = ?"), {codice});
    if (art.EOF_())
        nessunRecord();
    const QString bcAttuale = art[s("BC")].str();
    const QString descrizioneArticolo = art[s("DESCRIZ")].str();
    if (iniziale &&
        !db.scalar(s("SELECT 1 FROM vlm_01s WHERE CODICE = ? AND MAGA = ? LIMIT 1"), {codice, maga}).isValid())
        nessunRecord();
    // Every new barcode is checked, also for an article that had none.
    if (!barcode.isEmpty() && barcode != kTestoInvariato && barcode != bcAttuale) {
        const QString occupato = barcodeOccupato(barcode, codice);
        if (!occupato.isEmpty()) {
            MsgBox(occupato, dialogs::vbOKOnly);
            return false;
        }
    }

    // One write, run again whole while another workstation keeps the archive busy a little longer;
    // then refused after the busy message, nothing written.
    return posting::scritturaIntera(
        db,
        [&] {
            db::Transaction tr(db);
            // The movement: the quantity, or in the replacing opening mode what takes the opening
            // stock from where it stands to the quantity (the rows sum the opening stock, and a
            // rebuild would otherwise add the quantity to it).
            Currency variazione = quantita;
            if (iniziale) {
                const QString riga = s("(SELECT rowid FROM vlm_01s WHERE CODICE = ? AND MAGA = ? ORDER BY rowid LIMIT 1)");
                if (accumulo.isEmpty())
                    variazione =
                        quantita - Currency::fromVariant(db.scalar(s("SELECT COALESCE(GIAINI, 0) FROM vlm_01s WHERE rowid = ") + riga,
                                                                   {codice, maga}));
                db.execute(s("UPDATE vlm_01s SET GIAINI = %1 WHERE rowid = ").arg(accumulo.isEmpty() ? s("?") : s("ROUND(COALESCE(GIAINI, 0) + ?, 4)")) +
                               riga,
                           {quantita.toVariant(), codice, maga});
            }

            QStringList campi;
            QVariantList valori;
            auto metti = [&](const char* campo, const QVariant& v) {
                campi << QString::fromLatin1(campo) + s(" = ?");
                valori << v;
            };
            // The stock stands on its rows, opening rows included: it moves with either kind.
            campi << s("GIACENZA = ROUND(COALESCE(GIACENZA, 0) + ?, 4)"), valori << variazione.toVariant();
            // The prices shown for a variant are the variant's own: the article keeps its prices.
            if (!variante && prezzoVendita != kPrezzoInvariato)
                metti("PREZZO", prezzoVendita.toVariant());
            if (!variante && prezzoAcquisto != kPrezzoInvariato)
                metti("PREZZOA", prezzoAcquisto.toVariant());
            if (ubicazione != kTestoInvariato)
                metti("UBICAZIONE", nullo(ubicazione));
            if (barcode != kTestoInvariato)
                metti("BC", nullo(barcode));
            if (descrizione != kTestoInvariato)
                metti("DESCRIZ", nullo(descrizione));
            if (!campi.isEmpty()) {
                valori << codice;
                if (db.execute(s("UPDATE vlm_art SET ") + campi.join(s(", ")) + s(" WHERE CODICE = ?"), valori) == 0)
                    nessunRecord();
            }

            // One movement row: for a variant it carries the key, and the variant and the store each
            // count it once (a second row without the key would count it twice at every rebuild).
            const QString tipoRiga = iniziale ? s("GI") : s("VG");
            db.execute(s("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, DESCRIZ, TQUA, QUA, PREZZO, VARIAZ, COLLI, "
                         "MAGA, NUMPER, UTENTE, DATAOP, ORA, TEST_ACQU, OPE_ACQU) "
                         "VALUES (-9999, ?, ?, ?, ?, ?, ?, 0, 0, 0, ?, ?, ?, ?, ?, 'N', 0)"),
                       {tipoRiga, numeroRiga(tipoRiga), codice,
                        nullo(descrizione == kTestoInvariato ? descrizioneArticolo : descrizione), tipoRiga,
                        variazione.toVariant(), maga, variante ? chiave : s(""), ctx().UTENTEcorrente, ctx().DATAlavoro,
                        posting::oraCorrente()});

            if (variante) {
                QString tv;
                QString sql = s("SELECT rowid, IFNULL(TIPOVARIANTE, '') FROM vlm_01e WHERE CODICE = ? AND MAGA = ? AND NUMPER = ?");
                QVariantList p{codice, maga, chiave};
                if (genere == QLatin1String("A") || genere == QLatin1String("L")) {
                    sql += s(" AND TIPOVARIANTE = ?");
                    p << (genere == QLatin1String("A") ? s("AB") : s("LO"));
                }
                qint64 riga = -1;
                {
                    db::Recordset rs = db.openRecordset(sql + s(" ORDER BY rowid LIMIT 1"), p);
                    if (!rs.EOF_()) {
                        riga = rs.field(0).value().toLongLong();
                        tv = rs.field(1).str();
                    }
                }
                if (riga < 0) {
                    // The row the movement counts on; the manual-change row carries no variant kind.
                    if (chiave != QLatin1String("MODGIMODGI"))
                        tv = genere == QLatin1String("A") ? s("AB") : genere == QLatin1String("L") ? s("LO") : QString();
                    db.execute(s("INSERT INTO vlm_01e (CODICE, NUMPER, MAGA, TIPOVARIANTE) VALUES (?, ?, ?, ?)"),
                               {codice, chiave, maga, nullo(tv)});
                    riga = db.lastInsertRowId();
                }
                if (nonRicalcolare != 0) {
                    db.execute(s("UPDATE vlm_01e SET GIACENZA = ROUND(COALESCE(GIACENZA, 0) + ?, 4) WHERE rowid = ?"),
                               {variazione.toVariant(), riga});
                } else {
                    ricalcola(codice, maga, tipoRigaVariante(tv), chiave, false);
                    ricalcola(codice, maga, QString(), QString(), false);
                }
            } else if (nonRicalcolare == 0) {
                ricalcola(codice, maga, QString(), QString(), false);
            }
            tr.commit();
            return true;
        },
        false);
}

void RICALCOLAvarianti(const QString& codice, const QString& deposito) {
    db::Transaction tr(arc());
    std::vector<std::pair<QString, QString>> righe;
    {
        auto rs = arc().openRecordset(
            QStringLiteral("SELECT NUMPER, TIPOVARIANTE FROM vlm_01e WHERE CODICE = ? AND MAGA = ?"), {codice, deposito});
        for (; !rs.eof(); rs.MoveNext())
            if (!rs[QStringLiteral("NUMPER")].str().isEmpty())
                righe.emplace_back(rs[QStringLiteral("NUMPER")].str(), rs[QStringLiteral("TIPOVARIANTE")].str());
    }
    for (const auto& [chiave, tv] : righe)
        ricalcola(codice, deposito, tipoRigaVariante(tv), chiave, false);
    // The store row from every movement of the store, each counted once.
    ricalcola(codice, deposito, QString(), QString(), false);
    tr.commit();
}

} // namespace velmo::articles
