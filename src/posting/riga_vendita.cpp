#include "posting/riga_vendita.h"

#include "posting/prima_della_riga.h"
#include "posting/usato.h"
#include "posting/vendita_interno.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "posting/acquisiti.h"
#include "posting/composizione.h"
#include "posting/differenza_documento.h"
#include "posting/iva.h"
#include "posting/riepilogo_iva.h"
#include "posting/riga_magazzino.h"
#include "posting/scrittura_riga.h"
#include "posting/tipi.h"

#include <QStringList>

#include <algorithm>
#include <stdexcept>

namespace velmo::posting {

using vb::Currency;
using namespace interno;

namespace {

int ultimaRigaArchivio(db::Database& db, const VenditaAperta& v) {
    return db.scalar(QStringLiteral("SELECT MAX(NUMRIG) FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = ?"),
                     {v.operazione, v.TI_PO})
        .toInt();
}

// What the composite's rows are written with, besides what each row sets itself.
struct Scrittura {
    db::Database& db;
    const VenditaAperta& v;
    const RigaBanco& riga;
    const CifreRiga& cifre;
    const QString& tasto;
    const QString& tqua;
    Recordsets& rs;
};

posting::RichiestaRiga richiesta(Scrittura& s, const QString& codice, Currency qua, Currency prezzo,
                                 Currency sconto1, const QString& descriz, int numrig, const QString& bc,
                                 Currency quaOrdine, qint32 progUsato, const QString& tipoArticolo) {
    posting::RichiestaRiga q = richiestaDaCampi(s.v, s.riga, s.cifre, s.rs, s.tasto, s.tqua);
    q.codice = codice;
    q.qua = qua;
    q.prezzo = prezzo;
    q.sco1 = sconto1;
    q.sco2 = q.sco3 = q.sco4 = Currency();
    q.quaOrdine = quaOrdine;
    q.tipoVariante = tipoArticolo;
    q.numrig = numrig;
    q.descriz = descriz;
    q.opeUsatoCons = s.riga.USATOselezionato;
    q.progUsato = progUsato;
    q.bc = bc;
    return q;
}

// A linked row (description line or component) once the front end wrote it.
void lega(Recordsets& rs, int numrig, const QString& legame) {
    rs.richiediRigaScritta(numrig);
    rs.corpo.Edit();
    rs.corpo.set(QStringLiteral("LEGATOA"), legame);
    rs.corpo.Update();
}

// The extra description lines: rows without quantity or price, linked to the article's row.
void scriveDescrizioni(Scrittura& s, int rigaArticolo, int& ultima, QList<int>& legate) {
    const QStringList linee = descrizioniAggiuntive(s.db, s.riga.TXTCODART);
    const QString legame = testoLegame(rigaArticolo, s.riga.TXTCODART);
    for (const QString& linea : linee) {
        ++ultima;
        posting::RichiestaRiga q = richiesta(s, s.riga.TXTCODART, Currency::fromInt(-9999999), {}, {}, linea, ultima, {}, {}, 0, s.riga.TIPOarticolo);
        // A text line stands for no goods: it moves no packages (store or header) and leaves
        // the customer's last price of the article as the article's own row set it.
        q.colli = Currency();
        q.salta = true;
        const QString esito = posting::AGGIUNGErigamagazzino(q);
        if (!esito.endsWith(QLatin1String("A-_")))
            interno::rifiuta(QStringLiteral("Anomalia lettura corpo."));
        lega(s.rs, ultima, legame);
        legate << ultima;
    }
}

// The components of a composite, each a row of its own linked to the composite's row. Returns
// false when the cashier refused a component (below cost): the whole row is then given up.
bool scriveComponenti(Scrittura& s, int rigaComposto, Currency quantita, int& ultima, QList<int>& legate,
                      TotaliBanco& totali) {
    s.db.execute(QStringLiteral("DELETE FROM vlm_comp WHERE CODBASE = ? AND IFNULL(CODICE, '') = ''"),
                 {s.riga.TXTCODART});
    const std::vector<posting::RigaComponente> componenti =
        posting::ESPLODEcomposizione(s.riga.TXTCODART, quantita);
    const QString legame = testoLegame(rigaComposto, s.riga.TXTCODART);
    SenzaAvvisoPrezzoZero senzaAvviso;
    // A bookings operation lists each component under its own description, printed as its kit says.
    const bool prenotazioni = s.v.PRO_GRAMMAMMA == QLatin1String("VENDITE_P");
    for (const posting::RigaComponente& c : componenti) {
        ++ultima;
        db::Recordset art =
            s.db.openRecordset(QStringLiteral("SELECT DESCRIZ, CODIVA FROM vlm_art WHERE CODICE = ?"), {c.codice});
        QString descrizione = s.riga.txtdes;
        if (prenotazioni)
            descrizione = !c.descrizione.isEmpty() ? c.descrizione
                                                   : (art.EOF_() ? QString() : art[QStringLiteral("DESCRIZ")].str());
        posting::RichiestaRiga q = richiesta(s, c.codice, c.quantita, c.prezzo, {}, descrizione, ultima, {}, {}, 0, QStringLiteral("C"));
        // A component is taxed at its own rate: a 22 % item in a 4 % book kit stays at 22 %.
        const QString codiva = art.EOF_() ? QString() : art[QStringLiteral("CODIVA")].str();
        if (!codiva.isEmpty())
            q.codiva = q.codivaRiga = codiva;
        if (prenotazioni)
            q.dastamp = c.stampa ? 1 : 0;
        const QString esito = posting::AGGIUNGErigamagazzino(q);
        if (!esito.endsWith(QLatin1String("A-_")))
            return false;
        lega(s.rs, ultima, legame);
        legate << ultima;
        aggiungeCorrente(s.rs, s.v, totali, s.tasto, s.tqua, nettoRiga(s.rs.corpo, s.v.SCODEoperazione),
                         c.quantita, true);
    }
    return true;
}

} // namespace

QString testoLegame(int numrig, const QString& codice) {
    return QString::number(numrig) + QStringLiteral("-_-") + codice;
}

EsitoRiga SCRIVEriga(db::Database& db, const VenditaAperta& v, RigaBanco& riga, const QString& tasto,
                     const QString& tqua, Currency quaOrdine, qint32 progUsato, int& ULTIMAriga, TotaliBanco& totali,
                     bool consegna) {
    EsitoRiga e;
    CifreRiga cifre;
    if (!primaDellaRiga(riga, tasto, Completamento::nuova, &cifre)) {
        e.esito = QStringLiteral("REGOLA");
        return e;
    }
    QString bc = riga.txtbar;
    if (!riga.BARCODEalternativo.isEmpty() && vb::IsNumeric(riga.BARCODEalternativo))
        bc = riga.BARCODEalternativo;
    if (riga.CHKFUO) {
        const QString fuori = db.scalar(QStringLiteral("SELECT ARTFUO FROM vlm_ditt LIMIT 1")).toString();
        bc = fuori;
        if (!fuori.isEmpty())
            riga.TXTCODART = fuori;
    }
    if (!confermaGiacenza(riga.TXTCODART, cifre, tasto))
        return e;

    // An order line belongs to a supplier: without one nothing can be ordered.
    if (riga.txtfor.trimmed().isEmpty())
        quaOrdine = Currency();
    std::optional<Recordsets> rs;
    std::optional<Scrittura> s;
    std::optional<DifferenzaInCorso> daIncassare;
    TotaliBanco nuovi = totali;
    QList<int> legate;
    ScritturaRiga k;
    k.ultimaInArchivio = [&] { return ultimaRigaArchivio(db, v); };
    k.prepara = [&](int numrig) {
        rs.emplace(db, v, numrig);
        if (rs->testata.EOF_())
            interno::rifiuta(QStringLiteral("Attenzione: Operazione inesistente."));
        // What is left to collect moves by what the row changes of the card: the entry after it,
        // the used books taken in payment.
        daIncassare.emplace(db, TestataBloccabile{QStringLiteral("vlm_01t"), v.operazione, v.TI_PO}, &rs->testata);
        s.emplace(Scrittura{db, v, riga, cifre, tasto, tqua, *rs});
        posting::RichiestaRiga q = richiesta(*s, riga.TXTCODART, cifre.quantita, cifre.prezzo, cifre.sconto1,
                                             riga.txtdes, numrig, bc, quaOrdine, progUsato, riga.TIPOarticolo);
        q.sco2 = cifre.sconto2;
        q.sco3 = cifre.sconto3;
        q.sco4 = cifre.sconto4;
        return q;
    };
    k.seguito = [&](int numrig, const QString&, int& ultima) -> QString {
        rs->richiediRigaScritta(numrig);
        const Currency quantita = rs->corpo[QStringLiteral("QUA")].cur();
        e.netto = nettoRiga(rs->corpo, v.SCODEoperazione);
        // A booking keeps what it put on the order line: its reversal takes back exactly that.
        if (tqua.toUpper() == QLatin1String("VP")) {
            registraOrdinata(rs->corpo, quaOrdine);
            rs->richiediRigaScritta(numrig);
            if (riga.inBusta) {
                rs->corpo.Edit();
                rs->corpo.set(QStringLiteral("STATO"), QStringLiteral("*"));
                rs->corpo.Update();
                rs->richiediRigaScritta(numrig);
            }
        }
        aggiungeCorrente(*rs, v, nuovi, tasto, tqua, e.netto, quantita, false);
        // Goods added to a voucher an invoice took whole wait to be invoiced.
        if (!riga.TXTCODART.isEmpty() && !consegna)
            acquisiti::riapreFatturato(db, v.operazione, v.TI_PO);

        if (riga.DESCRIZIONIaggiuntive)
            scriveDescrizioni(*s, numrig, ultima, legate);
        if (riga.TIPOarticolo.toUpper() == QLatin1String("C") &&
            !scriveComponenti(*s, numrig, quantita, ultima, legate, nuovi))
            return QStringLiteral("SC");
        // A used copy bought at the counter takes its cash out of the drawer in the books too.
        if (contaAcquistoUsato(v, tqua))
            REGISTRAacquistousato(db, v);
        return {};
    };
    k.entrata = [&] {
        interno::entrataSegueRighe(db, v, &rs->testata);
        daIncassare->muovi(&rs->testata);
    };
    k.erroreArchivio = rigaNonRegistrata;
    const EsitoScrittura w = registraRigaDocumento(db, ULTIMAriga, k);
    e.esito = w.esito;
    if (!w.scritta)
        return e;
    totali = nuovi;
    e.righeLegate = legate;
    e.scritta = true;
    e.numrig = w.numrig;
    // The writer's rows held only what it wrote, each taken back from its write.
    e.righeScritte = std::make_shared<db::Recordset>(std::move(rs->corpo));
    e.testataScritta = std::make_shared<db::Recordset>(std::move(rs->testata));
    return e;
}

std::optional<Currency> CALCOLAtotaleriga(TestiDigitati& t) {
    for (QString& sconto : t.sconti)
        if (sconto.trimmed().isEmpty())
            sconto = QStringLiteral("0");
    if (t.quantita.isEmpty())
        t.quantita = QStringLiteral("1");
    if (t.colli.isEmpty())
        t.colli = QStringLiteral("1");
    if (t.prezzo.isEmpty())
        t.prezzo = QStringLiteral("0");
    for (const QString* x : {&t.prezzo, &t.quantita, &t.sconti[0], &t.sconti[1], &t.sconti[2], &t.sconti[3]})
        if (*x == QLatin1String(",") || *x == QLatin1String("-"))
            return std::nullopt;
    const Currency quantita = numero(t.quantita);
    if (quantita == Currency::fromInt(-9999999))
        return std::nullopt;
    Currency prezzo = numero(t.prezzo);
    return posting::SCORPORAsconto(numero(t.sconti[0]), numero(t.sconti[1]), numero(t.sconti[2]), numero(t.sconti[3]),
                                   quantita, prezzo);
}

std::optional<GiacenzaVariante> VISUALIZZAgiacenzavariante(db::Database& db, const RigaBanco& riga) {
    if (riga.TXTGEN1.isEmpty())
        return std::nullopt;
    QString sql = QStringLiteral("SELECT * FROM vlm_01e WHERE CODICE = ? AND MAGA = ? AND NUMPER = ?");
    QVariantList p{riga.TXTCODART, ctx().DEPOSITOprincipale, riga.TXTGEN1 + riga.TXTGEN2};
    const QString tipo = riga.TIPOarticolo.toUpper();
    if (tipo == QLatin1String("A") || tipo == QLatin1String("L")) {
        sql += QStringLiteral(" AND TIPOVARIANTE = ?");
        p << (tipo == QLatin1String("A") ? QStringLiteral("AB") : QStringLiteral("LO"));
    }
    db::Recordset rs = db.openRecordset(sql, p);
    GiacenzaVariante g;
    if (rs.EOF_()) {
        if (tipo == QLatin1String("L")) {
            g.lottoMancante = true;
            g.testoLotto = QStringLiteral("LOTTO NON INSERITO");
        }
        return g;
    }
    g.trovata = true;
    g.giacenza = rs[QStringLiteral("GIACENZA")].cur();
    g.listino = rs[QStringLiteral("LISTINO")].cur();
    if (tipo == QLatin1String("L")) {
        g.produzione = rs[QStringLiteral("DATAPROD")].date();
        g.scadenza = rs[QStringLiteral("DATASCAD")].date();
        g.descrizioneLotto = rs[QStringLiteral("DESCRIZ")].str();
        auto data = [](const db::FieldValue& f) {
            const QDate d = f.date();
            return d.isValid() ? vb::dateText(d) : QStringLiteral("  /  /    ");
        };
        g.testoLotto = QStringLiteral("Prod. ") + data(rs[QStringLiteral("DATAPROD")]) + QStringLiteral(" - Scad. ") +
                       data(rs[QStringLiteral("DATASCAD")]) + QStringLiteral(" - ") + rs[QStringLiteral("DESCRIZ")].str();
    }
    return g;
}

int CONTROLLArighe(db::Database& db, const VenditaAperta& v) {
    int ultima = 0;
    CONTROLLAnumerorighe(db, QStringLiteral("vlm_01c"), v.operazione, v.TI_PO, ultima);
    return ultima;
}

bool CONTROLLAnumerorighe(db::Database& db, const QString& tabellaRighe, qint64 operazione, const QString& tipo,
                          int& ultima) {
    const QString tabella = tabellaRighe.trimmed().toLower();
    if (tabella != QLatin1String("vlm_01c") && tabella != QLatin1String("vlm_01cb"))
        throw std::invalid_argument("rows table");
    db::Transaction t(db);
    db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT * FROM %1 WHERE OPERAZIONE = ? AND TIPO = ? ORDER BY NUMRIG").arg(tabella),
        {operazione, tipo});
    ultima = 0;
    if (rs.EOF_())
        return true;
    rs.MoveLast();
    int massimo = rs[QStringLiteral("NUMRIG")].toInt();
    int precedente = -1;
    bool unici = true;
    // Rows sharing a number: every one after the first takes the next number after the highest.
    for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext()) {
        const int n = rs[QStringLiteral("NUMRIG")].toInt();
        if (n == precedente) {
            rs.Edit();
            rs.set(QStringLiteral("NUMRIG"), ++massimo);
            rs.Update();
            unici = false;
        } else {
            precedente = n;
        }
    }
    t.commit();
    ultima = massimo;
    return unici;
}

} // namespace velmo::posting
