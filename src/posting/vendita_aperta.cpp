#include "posting/vendita_aperta.h"
#include "posting/vendita_interno.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/vb.h"
#include "posting/calcolo.h"
#include "posting/iva.h"
#include "posting/iva_data.h"
#include "posting/riepilogo_iva.h"
#include "util/module1.h"

#include <QSet>

namespace velmo::posting {

using vb::Currency;

Currency numero(const QString& testo) {
    if (!vb::IsNumeric(testo))
        return {};
    bool ok = false;
    const Currency c = Currency::parse(testo, &ok);
    return ok ? c : Currency();
}

QString testoNumero(Currency c) {
    QString s = vb::Format(c, QStringLiteral("0.####"));
    if (s.endsWith(QLatin1Char(',')))
        s.chop(1);
    return s;
}

QString formato2(Currency c) { return vb::Format(c, QStringLiteral("0.00")); }

std::optional<QVariant> valoreColonna(forms::Forma f, const QString& t, bool spunta) {
    using forms::Forma;
    switch (f) {
    case Forma::testo:
        return t;
    case Forma::cifra:
        return numero(t).toVariant();
    case Forma::data:
        return vb::IsDate(t) ? std::optional<QVariant>(vb::parseDate(t)) : std::nullopt;
    case Forma::codice:
        return util::codiceVoce(t);
    case Forma::iniziale:
        return util::codiceVoce(t).left(1);
    case Forma::sn:
        return spunta ? QStringLiteral("S") : QStringLiteral("N");
    }
    return std::nullopt;
}

QString codiceDeposito(const QString& voce) {
    const QString v = voce.toUpper();
    const int p = int(v.indexOf(QLatin1String(" --(")));
    if (p < 0)
        return {};
    QString codice = v.mid(p + 4, 15).trimmed();
    if (codice.endsWith(QLatin1Char(')')))
        codice.chop(1);
    return codice.trimmed();
}

Currency quantitaOrdinata(const db::Recordset& riga) {
    if (riga.EOF_() || riga.BOF())
        return {};
    if (riga[QStringLiteral("TQUA")].str().toUpper() != QLatin1String("VP") ||
        riga[QStringLiteral("TIPOF")].str().toUpper() != QLatin1String("F5") ||
        riga[QStringLiteral("FORNIT")].str().trimmed().isEmpty())
        return {};
    const QString campo = QStringLiteral("QUAORDINE");
    if (!riga.hasField(campo) || riga[campo].isNull())
        return riga[QStringLiteral("QUA")].cur();
    return riga[campo].cur();
}

void registraOrdinata(db::Recordset& riga, Currency quantita) {
    const QString campo = QStringLiteral("QUAORDINE");
    if (!riga.hasField(campo))
        return;
    riga.Edit();
    riga.set(campo, quantita.toVariant());
    riga.Update();
}

namespace interno {

namespace {

// What a new row reads and moves of the header: its keys, customer, VAT code and date, the last
// visit and discount mark, the totals of every movement kind (posting/prog_ope.cpp); what the
// window shows of the balance after it (paid, reversed from earlier sales, open mark); and what
// the card reads to leave what is left to collect as the entry after the row gives it.
const char* const kCampiTestataRiga[] = {
    "OPERAZIONE", "TIPO",    "CLIFOR",  "TCLIFOR", "CODIVA",  "DATA",     "DATAultaccesso", "SCODE",
    "TOTALEL",    "ARTICV",  "TOTCOLLI", "PESO",   "ARTICVU", "TOTALEVU", "TOTALEP",        "ARTICP",
    "ARTICDU",    "TOTALEDU", "ARTICAU", "TOTALEAU", "ARTICPU", "TOTALEPU", "PAGATO",        "STORNO_AV",
    "TESTPARTITA", "OPERCO", "MENUPROV", "FAT",     "TOTALEB", "VALCEDVERSATI", "USATOCONTABILIZZATO", "DIFFERENZA",
    "SPESETRA",   "SPESEFAT", "SPESEESE", "ACCONPREN", "TESTRIBA"};

// The header read for a new row: those fields, of the ones the archive's table has. A header of
// a hundred fields read whole, and given back whole by its write, cost more than the row itself.
QString letturaTestataRiga(db::Database& db) {
    struct Nota {
        QString file;
        qint64 versione = -1;
        QString sql;
    };
    static Nota nota;
    // A change of the tables (an alignment that adds fields) changes the file's schema version.
    const qint64 versione = db.scalar(QStringLiteral("PRAGMA schema_version")).toLongLong();
    if (nota.file != db.hostPath() || nota.versione != versione) {
        QSet<QString> presenti;
        for (const db::FieldInfo& f : db.fields(QStringLiteral("vlm_01t")))
            presenti << f.name.toUpper();
        QStringList campi;
        for (const char* c : kCampiTestataRiga)
            if (presenti.contains(QString::fromLatin1(c).toUpper()))
                campi << QLatin1String(c);
        nota = {db.hostPath(), versione,
                QStringLiteral("SELECT ") + campi.join(QStringLiteral(", ")) +
                    QStringLiteral(" FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = ?")};
    }
    return nota.sql;
}

} // namespace

Recordsets::Recordsets(db::Database& db, const VenditaAperta& v) {
    testata = db.openRecordset(QStringLiteral("SELECT * FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = ?"),
                               {v.operazione, v.TI_PO});
    corpo = db.openRecordset(QStringLiteral("SELECT * FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = ? ORDER BY NUMRIG"),
                             {v.operazione, v.TI_PO});
    iva = db.openRecordset(QStringLiteral("SELECT * FROM vlm_01i WHERE OPERMAGA = ? AND TIPO = ?"),
                           {v.operazione, v.TI_PO});
}

Recordsets::Recordsets(db::Database& db, const VenditaAperta& v, int dallaRiga, int allaRiga) {
    testata = db.openRecordset(letturaTestataRiga(db), {v.operazione, v.TI_PO});
    corpo = allaRiga < 0
                ? db.openRecordset(
                      QStringLiteral("SELECT * FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = ? AND NUMRIG >= ? ORDER BY NUMRIG"),
                      {v.operazione, v.TI_PO, dallaRiga})
                : db.openRecordset(QStringLiteral("SELECT * FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = ? AND NUMRIG >= ? "
                                                  "AND NUMRIG <= ? ORDER BY NUMRIG"),
                                   {v.operazione, v.TI_PO, dallaRiga, allaRiga});
    // The VAT summary is moved by its own statements under the sale's keys (muoviIva): a new
    // row has no use for its record.
}

bool Recordsets::suRiga(int numrig) {
    corpo.Requery();
    for (corpo.MoveFirst(); !corpo.EOF_(); corpo.MoveNext())
        if (corpo[QStringLiteral("NUMRIG")].toInt() == numrig)
            return true;
    return false;
}

void Recordsets::richiediRiga(int numrig) {
    if (!suRiga(numrig))
        rifiuta(QStringLiteral("Anomalia lettura corpo."));
}

void Recordsets::richiediRigaScritta(int numrig) {
    for (corpo.MoveFirst(); !corpo.EOF_(); corpo.MoveNext())
        if (corpo[QStringLiteral("NUMRIG")].toInt() == numrig)
            return;
    richiediRiga(numrig);
}

void rifiuta(const QString& messaggio) {
    MsgBox(messaggio);
    throw posting::PostingRefused(messaggio);
}

Currency nettoRiga(const db::Recordset& riga, bool scode) {
    const Currency prezzo = riga[QStringLiteral("PREZZO")].cur();
    if (prezzo.isZero())
        return {};
    Currency s1 = riga[QStringLiteral("SCO1")].cur(), s2 = riga[QStringLiteral("SCO2")].cur(),
             s3 = riga[QStringLiteral("SCO3")].cur(), s4 = riga[QStringLiteral("SCO4")].cur();
    return posting::SCORPORAprezzo(prezzo, s1, s2, s3, s4, {}, scode, riga[QStringLiteral("CODIVA")].str(), {},
                                   QStringLiteral("VF"), false, false);
}

QuotaIva quotaIva(const db::Recordset& riga, bool scode) {
    QuotaIva q;
    const QString tqua = riga[QStringLiteral("TQUA")].str().toUpper();
    const Currency prezzo = riga[QStringLiteral("PREZZO")].cur();
    if (prezzo.isZero() || riga[QStringLiteral("CODICE")].str().isEmpty())
        return q;
    // Gifts, bookings and copies coming in are in no bucket.
    if (in(tqua, {"OC", "OF", "VP", "CD", "AU", "DU", "PU", "OU"}))
        return q;
    // A used copy sold carries no VAT of its own: the summary keeps what it charges as the used
    // books' amount, as a recomputation from the rows does, and the sale entry takes it to revenue.
    if (tqua == QLatin1String("VU")) {
        q.usato = nettoRiga(riga, scode);
        return q;
    }
    // The shares split from the net the customer is charged (the unit price as the row shows it),
    // never from the price before it is taken to the price's decimals: the summary then sums to
    // the sale's total. They stay as computed, not taken to the cent: a cent's fraction times the
    // quantity, row after row, would leave the summary off its rows; the entry takes it to the
    // cent once.
    const Currency netto = nettoRiga(riga, scode);
    auto scorpora = [&](bool vuoleIva, bool vuoleImponibile) {
        Currency s1, s2, s3, s4;
        return posting::SCORPORAprezzo(netto, s1, s2, s3, s4, {}, false, riga[QStringLiteral("CODIVA")].str(), {},
                                       QStringLiteral("VF"), vuoleIva, vuoleImponibile);
    };
    q.imponibile = scorpora(false, true);
    q.iva = scorpora(true, false);
    return q;
}

namespace {

// `quantita` times the share `q` of the row `riga` into (AGGIUNGE) or out of (STORNA) the summary
// of sale (operazione, tipo) whose header is `testata`, under the rule of its window `menu`.
void muoviIvaDi(const db::Recordset& riga, const db::Recordset& testata, qint64 operazione, const QString& tipo,
                const QString& menu, bool scode, const QuotaIva& q, Currency quantita, int modo, bool ricalcolo = false) {
    if (q.vuota())
        return;
    Currency imponibile = q.imponibile, iva = q.iva;
    QString codice = riga[QStringLiteral("CODIVA")].str();
    // The summary is written by its own statements, found by the sale's keys (the summary's
    // own); a sale without one is refused there as before.
    const REGISTRAiva::Riepilogo riepilogo{QStringLiteral("vlm_01i"), operazione, tipo, ricalcolo};
    // A code no longer in force at the sale's date is split again from the net the row charges,
    // as its shares were.
    const QDate data = testata[QStringLiteral("DATA")].date();
    const REGISTRAiva::Riga r{CONTROLLAdataiva(codice, data) != codice ? nettoRiga(riga, scode) : Currency(), {}, {}, {}, {}, {}};
    // The counter keeps each copy's share as computed; a booking's buckets go to the cent.
    const REGISTRAiva::Testata t{testata[QStringLiteral("CODIVA")].str(), testata[QStringLiteral("TIPO")].str(),
                                 REGISTRAiva::regolaRiepilogo(tipo, menu, {})};
    posting::REGISTRAiva::SOMMAivariga(imponibile, iva, codice, quantita, riepilogo, modo, q.usato, data, r, t, false);
}

} // namespace

void muoviIva(Recordsets& r, const VenditaAperta& v, const QuotaIva& q, Currency quantita, int modo) {
    const QString menu = v.PRO_GRAMMAMMA == QLatin1String("VENDITE_P") ? QStringLiteral("VP") : QStringLiteral("VB");
    muoviIvaDi(r.corpo, r.testata, v.operazione, v.TI_PO, menu, v.SCODEoperazione, q, quantita, modo);
}

void resoInRiepilogo(const db::Recordset& reso, const db::Recordset& testata, Currency quantita, bool ricalcolo) {
    const bool scode = testata[QStringLiteral("SCODE")].str().toUpper() == QLatin1String("S");
    muoviIvaDi(reso, testata, testata[QStringLiteral("OPERAZIONE")].toLong(), testata[QStringLiteral("TIPO")].str(),
               QStringLiteral("VB"), scode, quotaIva(reso, scode), -quantita, posting::REGISTRAiva::AGGIUNGE, ricalcolo);
}

Currency lordoReso(const db::Recordset& reso, bool scode, Currency quantita) {
    if (ctx().PREZZIivacompresa != QLatin1String("N"))
        return nettoRiga(reso, scode) * quantita;
    const QuotaIva q = quotaIva(reso, scode);
    return (calcolo::prodotto(q.imponibile, quantita) + calcolo::prodotto(q.iva, quantita) +
            calcolo::prodotto(q.usato, quantita))
        .round(2);
}

void muoviTotali(TotaliBanco& t, const QString& tasto, const QString& tqua, Currency netto, Currency quantita,
                 bool componente, int segno) {
    const Currency importo = netto * quantita;
    const Currency s = Currency::fromInt(segno);
    const QString k = tasto.toUpper();
    if (componente) {
        if (k != QLatin1String("F9"))
            return;
    } else if (k == QLatin1String("F4") || k == QLatin1String("F5")) {
        t.TXTTOTPARPRE += importo * s;
        return;
    } else if (k == QLatin1String("F6") || tqua.toUpper() == QLatin1String("AU")) {
        return;
    }
    t.TXTTOTOPE += importo * s;
    t.Txttotpar += importo * s;
    t.txtTOTqua += quantita * s;
}

void aggiungeCorrente(Recordsets& r, const VenditaAperta& v, TotaliBanco& t, const QString& tasto,
                      const QString& tqua, Currency netto, Currency quantita, bool componente) {
    muoviIva(r, v, quotaIva(r.corpo, v.SCODEoperazione), quantita, posting::REGISTRAiva::AGGIUNGE);
    muoviTotali(t, tasto, tqua, netto, quantita, componente, 1);
}

posting::Registrazione registrazioneVendita(const VenditaAperta& v, const QString& tipoContabile, qint32 operazione,
                                            bool nuoveRighe, int bancomat) {
    posting::Registrazione r;
    r.operMoma = QString::number(v.operazione);
    r.tipoMoma = v.TI_PO;
    r.tipoContabile = tipoContabile;
    r.operazione = operazione;
    r.nuoveRighe = nuoveRighe;
    r.programma = v.PRO_GRAMMAMMA;
    r.bancomat = bancomat;
    r.dataDoc = ctx().DATAlavoro;
    return r;
}

posting::RichiestaRiga richiestaDaCampi(const VenditaAperta& v, const RigaBanco& r, const CifreRiga& cifre,
                                        Recordsets& rs, const QString& tasto, const QString& tqua) {
    posting::RichiestaRiga q;
    posting::campiRichiesta(q, r, rs);
    q.tipo = v.TI_PO;
    q.tqua = tqua;
    q.programma = v.PRO_GRAMMAMMA;
    q.tasto = tasto;
    q.scontoDefiscalizzato = v.SCODEoperazione ? -1 : 0;
    q.grscontrino = v.GRUPPOscontrino;
    q.data = v.DATAapertura;
    q.maga = codiceDeposito(r.CMBdeposito);
    q.peso = cifre.peso;
    q.dastamp = 1;
    q.dataScadenza = ctx().DATAlavoro;
    q.dataProduzione = ctx().DATAlavoro;
    return q;
}

} // namespace interno

} // namespace velmo::posting
