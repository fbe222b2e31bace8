/*
 * Turns six drawn numbers into one step of the archive's life: a remainder picks the article,
 * quantity, price or switch, and the posting calls then run in the order shown. Nothing is drawn
 * here, so the choices depend only on the numbers and on what the archive holds. The goods receipt
 * and the fidelity sale also write in the ledger what they typed, and only for rows the posting
 * call accepted, so that the two accounts can be compared. Dates are fixed, which keeps a replay
 * independent of the day it runs.
 */
#include "operazioni_casuali_ordini.h"

#include "bookings/prenot_operazione.h"
#include "fidelity/punti.h"
#include "orders/carico_ordini.h"
#include "orders/prenotazioni_ordini.h"
#include "platform/context.h"
#include "posting/anagrafica_art.h"
#include "posting/blocchi.h"
#include "posting/numerazione.h"
#include "posting/nuovo_record_maga.h"
#include "posting/riepilogo_iva.h"
#include "posting/riga_vendita.h"
#include "posting/scrittura_intera.h"
#include "purchases/contabilita_acquisto.h"
#include "purchases/operazione_acquisto.h"
#include "posting/riga_magazzino.h"

namespace velmo::testing::casuali {

using vb::Currency;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// The articles of the random archive, and the supplier whose lines no booking orders on.
const char* const kCodici[] = {"LIB1", "CAN1", "LIB2", "DVD1", "MAP1"};
const QString kFornitore = QStringLiteral("FORN2");

QString articolo(quint32 x) { return QLatin1String(kCodici[x % std::size(kCodici)]); }

// A figure typed as "12,5" in cents.
libro::Cent centesimi(const QString& testo) {
    // Pads the decimals to two figures before reading them: "12,5" gives 1200 and "50", so 1250,
    // while "7" gives 700. Decimals after the second are cut, not rounded.
    const QStringList p = testo.split(QLatin1Char(','));
    return p[0].toLongLong() * 100 + (p.size() > 1 ? (p[1] + QStringLiteral("00")).left(2).toLongLong() : 0);
}

} // namespace

void caricoOrdini(db::Database& db, libro::Libro& libro, const Numeri& x) {
    const QString codice = articolo(x[0]);
    const int ordinate = 1 + int(x[1] % 6);
    // The order sent: what was to order is now ordered (the line's quantity to order stays 0).
    posting::scritturaIntera(db, [&] {
        // The update comes first and the insert only when it touched no line, so repeated steps
        // pile up on one line for the article and supplier. COALESCE is needed because NULL plus a
        // number stays NULL.
        if (db.execute(s("UPDATE vlm_ord SET QUANT = COALESCE(QUANT, 0) + ? WHERE CODICE = ? AND FORNIT = ?"),
                       {ordinate, codice, kFornitore}) == 0)
            db.execute(s("INSERT INTO vlm_ord (CODICE, FORNIT, MAGA, TCLIFOR, QUANT, QUANTITA) VALUES (?, ?, ?, 'F', ?, 0)"),
                       {codice, kFornitore, ctx().DEPOSITOprincipale, ordinate});
    });
    const purchases::TabelleAcquisto t{s("ACQUISTI"), s("AM"), s("vlm_01t")};
    const purchases::NuovaOperazione n =
        purchases::NUOVAoperazioneAcquisto(t, true, kFornitore, QDate(2024, 3, 15), QString(), Currency());
    // The order raised above stays in the archive when the step ends here, and a later step on the
    // same article adds to it.
    if (n.esistente || n.numero == 0)
        return;
    const libro::Chiave k{s("vlm_01t"), n.numero, s("AM")};
    // The document enters the ledger before the lock and the load are tried, so a step that ends
    // early leaves it there without rows.
    libro::Documento& l = libro.apri(k, libro::Genere::Carico, kFornitore);
    // Held as the purchase window holds it until it closes, however it closes (a workstation killed
    // meanwhile leaves it to the next sign-in).
    const posting::TestataBloccabile testata{s("vlm_01t"), n.numero, s("AM")};
    if (!posting::PROVAblocco(db, testata, ctx().UTENTEcorrente).preso)
        return;
    // Declared only once the lock is held, so it runs on every later way out, the early return
    // included. The catch is needed because an exception leaving a destructor would end the
    // program.
    struct Chiusura {
        db::Database& db;
        const posting::TestataBloccabile& t;
        ~Chiusura() {
            try {
                posting::LIBERAblocco(db, t, ctx().UTENTEcorrente);
            } catch (...) {
            }
        }
    } chiusura{db, testata};
    purchases::DocumentoFornitore f;
    f.dataFattura = s("14/03/2024");
    // Built from the operation number, so operation 42 gets supplier invoice O42 and two loads do
    // not share a number.
    f.numeroFattura = s("O") + QString::number(n.numero);
    f.valido = true;
    purchases::SCRIVEdocumentoFornitore(db, t, n.numero, f);
    purchases::ContabilitaAcquisto conta;
    purchases::APREcontabilitaAcquisto(db, t, n.numero, true, conta);
    purchases::DocumentoAcquisto d;
    d.tabelle = t;
    d.operazione = n.numero;
    d.RECORDcontabile = true;
    d.DATAoper = QDate(2024, 3, 15);

    const QVariant id =
        db.scalar(s("SELECT ROWID FROM vlm_ord WHERE CODICE = ? AND FORNIT = ? LIMIT 1"), {codice, kFornitore});
    const orders::ChiaveOrdine chiave{id.toLongLong(), codice, kFornitore};
    // All of it, or fewer copies than ordered: the rest dropped or left ordered.
    const Currency ordinata =
        Currency::fromVariant(db.scalar(s("SELECT QUANT FROM vlm_ord WHERE ROWID = ?"), {id}));
    // The raw value counts ten-thousandths: 3 copies are stored as 30000.
    const qint64 tutte = ordinata.raw() / 10000;
    // A partial arrival lies between 1 and one less than ordered: with 5 ordered, x[2] even and
    // x[3] = 6 it is 1 + 6 % 4 = 3. The test for one copy or fewer also keeps the divisor from
    // being 0.
    const qint64 arrivate = x[2] % 2 || tutte <= 1 ? tutte : 1 + qint64(x[3]) % (tutte - 1);
    orders::EditorCarico e;
    e.TXTCODART = codice;
    e.txtdes = codice;
    e.TXTQUA = QString::number(arrivate);
    e.TXTQUACOLLI = s("1");
    // The decimals run from 10 to 99, so there are always two: x[4] = 25 gives "6,35".
    e.txtpre = QString::number(1 + x[4] % 20) + s(",") + QString::number(10 + x[4] % 90);
    e.sco = {x[5] % 3 == 0 ? s("10") : s("0"), s("0"), s("0"), s("0")};
    e.TXTCODIVA = db.scalar(s("SELECT CODIVA FROM vlm_art WHERE CODICE = ?"), {codice}).toString();
    e.txtiva = e.TXTCODIVA;
    e.TXTFOR = kFornitore;
    orders::SaldoOrdine saldo;
    saldo.trovata = true;
    // A full arrival always closes the line; 3 copies of 5 close it only when x[5] is even.
    saldo.chiude = arrivate >= tutte || x[5] % 2 == 0;
    int numrig = 0;
    // A refused row leaves the ledger without one, and chiusura still frees the lock on this
    // return.
    if (!orders::CARICAriga(db, d, e, s("F9"), s("AM"), kFornitore, numrig, chiave, Currency::fromInt(arrivate), saldo))
        return;
    // The ledger's row: what the step typed.
    l.righe[numrig] = libro::Riga{codice, e.TXTCODIVA, centesimi(e.txtpre), x[5] % 3 == 0 ? 10 : 0, arrivate,
                                  libro::Movimento::Venduto};
    libro.tocca(k);
    // The purchase window, once the dialog closed: totals from the rows and the entry again.
    purchases::RICALCOLAeREGISTRAacquisto(db, t, n.numero, conta);
}

void variazioneGiacenza(db::Database& db, const Numeri& x) {
    Q_UNUSED(db);
    // One draw in three lowers the stock, by 1 to 5 copies. The stock is not read first, so a draw
    // may ask to take away more than there is.
    const qint64 q = 1 + qint64(x[1] % 5);
    posting::MODIFICAscorta(Currency::fromInt(x[2] % 3 == 0 ? -q : q), articolo(x[0]), s("GIAC-ART"));
}

void generaOrdini(db::Database& db, const Numeri& x) {
    QList<orders::RigaPrenord> righe;
    for (const char* c : kCodici) {
        orders::RigaPrenord r;
        r.codice = QLatin1String(c);
        // In one draw out of five the first article goes without a supplier; the list is empty
        // only on the first turn, so the others keep theirs.
        r.fornitore = x[0] % 5 == 0 && righe.isEmpty() ? QString() : kFornitore;
        r.giacenza = Currency::fromVariant(db.scalar(s("SELECT GIACENZA FROM vlm_art WHERE CODICE = ?"), {r.codice}));
        // The second supplier's lines are no booking's: nothing is proposed for them.
        righe << r;
    }
    QStringList senza;
    orders::GENERAordine(db, righe, x[1] % 2, ctx().DEPOSITOprincipale, {}, x[2] % 2 == 0, &senza);
}

void venditaFidelity(db::Database& db, libro::Libro& libro, const Numeri& x) {
    // Both inserts check for the record first, so a repeated step finds the same card and category
    // instead of adding a second one.
    db.execute(s("INSERT INTO vlm_fidel (FIDELITY, CONSENTI) SELECT 'CARTA1', 'S' WHERE NOT EXISTS "
                 "(SELECT 1 FROM vlm_fidel WHERE FIDELITY = 'CARTA1')"));
    db.execute(s("INSERT INTO vlm_alt (TIP, COD, DES, c1) SELECT 'CM', 'F-C', 'Generico', '1,1' WHERE NOT EXISTS "
                 "(SELECT 1 FROM vlm_alt WHERE TIP = 'CM' AND COD = 'F-C')"));
    QString area = s("VENDITE");
    const QString numeri = posting::NUOVAope(db, area);
    // The two numbers come in one text: "123_-45" is operation 123 and, past the two-character
    // separator, number 45.
    const int sep = int(numeri.indexOf(QLatin1String("_-")));
    posting::VenditaAperta v;
    v.operazione = numeri.left(sep).toLongLong();
    v.PRO_GRAMMAMMA = s("VENDITE_P");
    v.DATAapertura = QDate(2024, 3, 15);
    QString programma = v.PRO_GRAMMAMMA;
    const QString cliente = s("ROSSI");
    posting::NUOVOrecordmaga(QString::number(v.operazione), v.TI_PO, programma, 0, cliente, numeri.mid(sep + 2),
                             QString(), Currency(), s("vlm_01t"), v.DATAapertura);
    posting::AGGIUNGERECiva(s("vlm_01i"), QString::number(v.operazione), v.TI_PO, numeri.mid(sep + 2).toInt());
    const libro::Chiave k{s("vlm_01t"), v.operazione, v.TI_PO};
    libro::Documento& l = libro.apri(k, libro::Genere::Prenotazione, cliente);
    posting::TotaliBanco totali;
    int ultima = 0;
    const int righe = 1 + int(x[1] % 3);
    for (int i = 0; i < righe; ++i) {
        // Neighbouring articles, going round at the end of the list: x[0] = 4 with three rows
        // sells MAP1, LIB1 and CAN1.
        const QString codice = articolo(x[0] + quint32(i));
        posting::RigaBanco r;
        r.TXTCODART = codice;
        r.quantita = posting::cifraCampo(QString::number(1 + (x[2] + quint32(i)) % 3));
        r.colli = vb::Currency::fromInt(1);
        // The ledger's row below builds the same price and quantity again from the draw, so a
        // change to either formula has to be made in both places. With x[3] = 13 and x[4] = 5 the
        // first row costs "2,15".
        r.prezzo = posting::cifraCampo(QString::number(1 + (x[3] + quint32(i)) % 12) + s(",") +
                                       QString::number(10 + x[4] % 90));
        r.sconto1 = r.sconto2 = r.sconto3 = r.sconto4 = vb::Currency();
        r.Txtiva = db.scalar(s("SELECT CODIVA FROM vlm_art WHERE CODICE = ?"), {codice}).toString();
        r.giacenza = vb::Currency();
        r.ultimoAcquisto = vb::Currency();
        r.txtdes = codice;
        r.txtfor = s("FORN1");
        r.txtCODcli = cliente;
        r.peso = vb::Currency();
        // ultima and totali are declared outside the loop so that what one row leaves in them
        // reaches the next.
        const posting::EsitoRiga e = posting::SCRIVEriga(db, v, r, s("F9"), s("VE"), {}, 0, ultima, totali);
        // The ledger's row: what the step typed; the card's points move no money.
        if (e.scritta)
            l.righe[e.numrig] = libro::Riga{codice, r.Txtiva, centesimi(QString::number(1 + (x[3] + quint32(i)) % 12) + s(",") +
                                                                         QString::number(10 + x[4] % 90)),
                                            0, 1 + (x[2] + quint32(i)) % 3, libro::Movimento::Venduto};
    }
    // Runs once after the last row, so that the entry covers the whole sale; the points follow.
    bookings::AGGIORNAcontabilita(db, v);
    fidelity::FIDELITYaggiunge(db, 0, v.operazione, s("CARTA1"));
}

void destinazione(db::Database& db, qint64 operazione, quint32 x) {
    static const char* const kDestinazioni[] = {"", "D1", "D2", "DDD"};
    const QString codice = QLatin1String(kDestinazioni[x % 4]);
    // Both columns are written each time, so a choice without free text clears an earlier one to
    // NULL. A draw of 3 gives DDD with "Via Po 3", a draw of 4 clears both.
    db.execute(s("UPDATE vlm_01tb SET CODDEST = ?, DESTLIBERA = ? WHERE OPERAZIONE = ? AND TIPO = 'VF'"),
               {codice.isEmpty() ? QVariant() : QVariant(codice),
                codice == QLatin1String("DDD") ? QVariant(s("Via Po ") + QString::number(x % 7)) : QVariant(),
                operazione});
}

} // namespace velmo::testing::casuali
