/*
 * Sets up a stock archive for tests and plays the part of a document window on it. An operation
 * gets its header and VAT row, a request for one row is filled in and confirmed, and a reversal
 * built from the same request takes it back. Requests and reversals hold pointers to the
 * recordsets inside the operation object, so that object has to outlive them. Counter snapshots
 * taken before and after a step are subtracted into a sorted list of texts that a test can
 * compare.
 */
#include "test_stock_fixture.h"

#include "platform/context.h"
#include "posting/calcolo.h"
#include "posting/iva.h"
#include "posting/nuovo_record_maga.h"
#include "posting/riepilogo_iva.h"

#include <QSet>

namespace velmo::testing {

using vb::Currency;

// Scans from the first row and stops with the recordset on the match. When there is none it
// records a test failure without ending the test, and the recordset is left at its end.
void Operazione::suRiga(int numrig) {
    for (corpo.MoveFirst(); !corpo.EOF_(); corpo.MoveNext())
        if (corpo[QStringLiteral("NUMRIG")].toInt() == numrig)
            return;
    ADD_FAILURE() << "no row " << numrig;
}

void ArchivioMagazzino::SetUp() {
    ArchivioPosting::SetUp();
    Context& c = ctx();
    c.DEPOSITOprincipale = QStringLiteral("DP");
    c.AVVISOsottocosto = false;
    c.AVVISOprezzozero = false;
    db().execute(QStringLiteral("UPDATE vlm_ditt SET CONAI = 2.5, IVACONAI = '22', IVASPTRASP = '22', IVAESENTE = 'ES'"));
    articolo(QStringLiteral("ART1"), QStringLiteral("A"));
    // The insert leaves GIACENZA out, so the stock is set here. A sale of 2 pieces takes it from
    // 10 to 8, which the snapshots report as a change of -2.
    db().execute(QStringLiteral("UPDATE vlm_art SET GIACENZA = 10 WHERE CODICE = 'ART1'"));
}

void ArchivioMagazzino::articolo(const QString& codice, const QString& tart, const QVariant& peso, bool conai,
                                 const QString& codiva) {
    db().execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, TART, PESO, CONAI, CODIVA, CODICEFO, PREZZO) "
                                "VALUES (?, ?, ?, ?, ?, ?, 'FORN1', 10)"),
                 {codice, QStringLiteral("Articolo ") + codice, tart, peso, conai, codiva});
}

std::unique_ptr<Operazione> ArchivioMagazzino::operazione(qint64 numero, const QString& tipo,
                                                          const QString& programma, const QString& parte,
                                                          const QString& tabella) {
    auto op = std::make_unique<Operazione>();
    op->numero = numero;
    op->tipo = tipo;
    op->programma = programma;
    op->parte = parte;
    op->tabellaTestata = tabella;
    QString menu = programma;
    posting::NUOVOrecordmaga(QString::number(numero), tipo, menu, 0, parte, QStringLiteral("0"), QStringLiteral("22"),
                             Currency(), tabella, QDate(2024, 3, 15));
    // A vlm_pr header has its VAT row in vlm_pri, any other header table in vlm_01i. The row has
    // to be there before riapri() selects it.
    posting::AGGIUNGERECiva(tabella == QLatin1String("vlm_pr") ? QStringLiteral("vlm_pri") : QStringLiteral("vlm_01i"),
                            QString::number(numero), tipo, 0);
    riapri(*op);
    return op;
}

// Replaces the three recordsets inside the same object, so pointers already held by a request or
// reversal stay valid and see the fresh rows. The position is not kept: call suRiga() again before
// working on a given row.
void ArchivioMagazzino::riapri(Operazione& op) {
    const bool preventivo = op.tabellaTestata == QLatin1String("vlm_pr");
    const QString righe = preventivo ? QStringLiteral("vlm_prc")
                          : op.tabellaTestata == QLatin1String("vlm_01tb") ? QStringLiteral("vlm_01cb")
                                                                            : QStringLiteral("vlm_01c");
    op.testata = db().openRecordset(QStringLiteral("SELECT * FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(op.tabellaTestata),
                                    {op.numero, op.tipo});
    op.corpo = db().openRecordset(
        QStringLiteral("SELECT * FROM %1 WHERE OPERAZIONE = ? AND TIPO = ? ORDER BY NUMRIG").arg(righe), {op.numero, op.tipo});
    op.iva = db().openRecordset(QStringLiteral("SELECT * FROM %1 WHERE OPERMAGA = ? AND TIPO = ?")
                                    .arg(preventivo ? QStringLiteral("vlm_pri") : QStringLiteral("vlm_01i")),
                                {op.numero, op.tipo});
}

RichiestaRiga ArchivioMagazzino::richiesta(Operazione& op, const QString& tqua, int numrig) {
    RichiestaRiga r;
    r.tipo = op.tipo;
    r.tqua = tqua;
    r.codice = QStringLiteral("ART1");
    r.colli = vb::Currency::fromInt(1);
    r.qua = vb::Currency::fromInt(2);
    r.prezzo = vb::Currency::fromInt(10);
    r.sco1 = r.sco2 = r.sco3 = r.sco4 = vb::Currency();
    r.programma = op.programma;
    r.tasto = QStringLiteral("F9");
    r.codiva = QStringLiteral("22");
    r.costo = vb::Currency();
    r.numper = QStringLiteral("M-ROSSO");
    r.testata = &op.testata;
    r.corpo = &op.corpo;
    r.iva = &op.iva;
    r.tipoVariante = QStringLiteral("A");
    r.numrig = numrig;
    r.descriz = QStringLiteral("Articolo ART1");
    r.fornit = QStringLiteral("FORN1");
    r.parte = op.parte;
    r.codiceBase = QStringLiteral("CASA1");
    r.codivaRiga = QStringLiteral("22");
    r.data = QDate(2024, 3, 15);
    r.maga = QStringLiteral("DP");
    // The raw value counts ten-thousandths, so 5000 is 0.5 per piece, the same weight articolo()
    // stores by default; 2 pieces weigh 1.
    r.peso = Currency::fromRaw(5000);
    r.dastamp = 1;
    r.dataScadenza = ctx().DATAlavoro;
    r.dataProduzione = ctx().DATAlavoro;
    return r;
}

RigaStorno ArchivioMagazzino::storno(Operazione& op, const RichiestaRiga& r, int numrig) {
    RigaStorno s;
    s.tipo = op.tipo;
    s.tqua = r.tqua;
    s.codice = r.codice;
    s.colli = r.colli;
    s.qua = r.qua;
    s.prezzo = r.prezzo;
    s.sco1 = r.sco1;
    s.sco2 = r.sco2;
    s.sco3 = r.sco3;
    s.sco4 = r.sco4;
    s.programma = op.programma;
    s.codiva = r.codiva;
    s.codivaTestata = r.codivaTestata;
    s.costo = vb::Currency();
    s.quaOrdine = r.quaOrdine;
    s.numper = r.numper;
    s.testata = &op.testata;
    s.corpo = &op.corpo;
    s.iva = &op.iva;
    s.modifica = numrig;
    s.numrig = numrig;
    s.fornit = r.fornit;
    s.parte = r.parte;
    s.tipoVariante = r.tipoVariante;
    s.maga = r.maga;
    s.peso = r.peso;
    return s;
}

namespace {

// The row's VAT share as the counter-sale window works it out.
void quotaIva(Operazione& op, Currency p, Currency quantita, int modo) {
    Currency s1, s2, s3, s4;
    // The two calls differ only in the last two flags: the first result is used as the taxable
    // amount, the second as the tax. The discounts are all 0, so both work on the full price.
    Currency imponibile = posting::SCORPORAprezzo(p, s1, s2, s3, s4, {}, false, QStringLiteral("22"), {}, op.tipo,
                                                  false, true);
    Currency iva = posting::SCORPORAprezzo(p, s1, s2, s3, s4, {}, false, QStringLiteral("22"), {}, op.tipo, true, false);
    // When the two amounts add up to 0 there is nothing to sum, and the VAT summary is left alone.
    if ((imponibile + iva).isZero())
        return;
    QString codice = QStringLiteral("22");
    const bool preventivo = op.tabellaTestata == QLatin1String("vlm_pr");
    posting::REGISTRAiva::SOMMAivariga(
        imponibile, iva, codice, quantita,
        {preventivo ? QStringLiteral("vlm_pri") : QStringLiteral("vlm_01i"), op.numero, op.tipo}, modo, {},
        QDate(2024, 3, 15), {p, {}, {}, {}, {}, {}}, {QString(), op.tipo}, false);
}

} // namespace

QString ArchivioMagazzino::confermaRiga(Operazione& op, RichiestaRiga& r, bool conIva) {
    db::Transaction t(db());
    const QString esito = posting::AGGIUNGErigamagazzino(r);
    // Only a result ending in A-_, such as 10,00A-_, brings the VAT share with it; any other
    // leaves the summary as it was.
    if (conIva && esito.endsWith(QLatin1String("A-_")))
        quotaIva(op, r.prezzo, r.qua, posting::REGISTRAiva::AGGIUNGE);
    t.commit();
    // The share is written by table name and key, not through op.iva, which therefore has to be
    // read again to show it.
    op.iva.Requery();
    return esito;
}

// Opens no transaction and does not refresh op.iva, unlike confermaRiga(); a caller that reads the
// recordset afterwards must requery it or call riapri().
void ArchivioMagazzino::quotaIvaRiga(Operazione& op, Currency prezzo, Currency quantita, int modo) {
    quotaIva(op, prezzo, quantita, modo);
}

QString ArchivioMagazzino::annullaRiga(Operazione& op, RigaStorno& s, bool conIva) {
    db::Transaction t(db());
    const QString esito = posting::STORNArecord::STORNAriga(s);
    // Depends on conIva alone, not on the result text. The price and quantity must be those of the
    // confirmed row, as storno() copies them, or the summary does not return to its earlier
    // figures.
    if (conIva)
        quotaIva(op, s.prezzo, s.qua, posting::REGISTRAiva::STORNA);
    t.commit();
    op.iva.Requery();
    return esito;
}

QMap<QString, Currency> ArchivioMagazzino::contatori() {
    QMap<QString, Currency> m;
    // Adds one table to the map under keys such as dep[ART1/DP].VENDUTO: prefix, key values joined
    // by a slash, field name in capitals. Key columns name the row and are not counted.
    auto leggi = [&](const QString& sql, const QString& prefisso, const QStringList& chiavi) {
        db::Recordset rs = db().openRecordset(sql);
        const QStringList campi = rs.fieldNames();
        for (; !rs.EOF_(); rs.MoveNext()) {
            QStringList k;
            for (const QString& c : chiavi)
                k << rs[c].str();
            const QString nome = prefisso + (k.isEmpty() ? QString() : QLatin1Char('[') + k.join(QLatin1Char('/')) + QLatin1Char(']'));
            for (const QString& c : campi) {
                if (chiavi.contains(c, Qt::CaseInsensitive))
                    continue;
                const Currency v = rs[c].cur();
                // Zero counters are left out, so a row that does not exist and a row full of zeros
                // look the same; differenze() reads an absent key as 0.
                if (!v.isZero())
                    m[nome + QLatin1Char('.') + c.toUpper()] = v;
            }
        }
    };
    const QString contatoriMagazzino = QStringLiteral(
        "GIACENZA, GIACOLLI, VENDUTO, RECLI, OMAGGIO, PRENOTATO, SAGGI, GIACENZAU, ACQUISTO, OMAFOR, VIFOR, RESOA");
    leggi(QStringLiteral("SELECT CODICE, GIACENZA FROM vlm_art"), QStringLiteral("art"), {QStringLiteral("CODICE")});
    leggi(QStringLiteral("SELECT CODICE, MAGA, %1 FROM vlm_01s").arg(contatoriMagazzino), QStringLiteral("dep"),
          {QStringLiteral("CODICE"), QStringLiteral("MAGA")});
    leggi(QStringLiteral("SELECT CODICE, NUMPER, %1 FROM vlm_01e").arg(contatoriMagazzino), QStringLiteral("var"),
          {QStringLiteral("CODICE"), QStringLiteral("NUMPER")});
    leggi(QStringLiteral("SELECT CODCLIFOR, CODARTIC, CLIFOR, TOTACVE, TOTRESO, TOTPREN FROM vlm_01p"), QStringLiteral("p01"),
          {QStringLiteral("CODCLIFOR"), QStringLiteral("CODARTIC"), QStringLiteral("CLIFOR")});
    leggi(QStringLiteral("SELECT CODICE, FORNIT, QUANTITA, QUANT FROM vlm_ord"), QStringLiteral("ord"),
          {QStringLiteral("CODICE"), QStringLiteral("FORNIT")});
    QStringList totali;
    for (const char* f : {"TOTALEL", "TOTALEP", "TOTALEVU", "TOTALEPU", "TOTALEAU", "TOTALEDU", "ARTICV", "ARTICP",
                          "ARTICVU", "ARTICPU", "ARTICAU", "ARTICDU", "TOTCOLLI", "PESO", "PESOCONAI", "TCONAI"})
        totali << QLatin1String(f);
    // The three header tables share the prefix tes, so two operations with the same number and
    // type in different tables would fall on the same keys. The VAT tables below share iva in the
    // same way.
    for (const char* t : {"vlm_01t", "vlm_01tb", "vlm_pr"})
        leggi(QStringLiteral("SELECT OPERAZIONE, TIPO, %1 FROM %2").arg(totali.join(QStringLiteral(", ")), QLatin1String(t)),
              QStringLiteral("tes"), {QStringLiteral("OPERAZIONE"), QStringLiteral("TIPO")});
    QStringList buckets;
    for (int k = 1; k <= 6; ++k)
        buckets << QStringLiteral("TOTIMP%1").arg(k) << QStringLiteral("TOTIVA%1").arg(k);
    buckets << QStringLiteral("IMPORTOUSATO");
    for (const char* t : {"vlm_01i", "vlm_pri"})
        leggi(QStringLiteral("SELECT OPERMAGA, TIPO, %1 FROM %2").arg(buckets.join(QStringLiteral(", ")), QLatin1String(t)),
              QStringLiteral("iva"), {QStringLiteral("OPERMAGA"), QStringLiteral("TIPO")});
    return m;
}

QString ArchivioMagazzino::contenuto() {
    return contenutoTabelle({"vlm_art", "vlm_01s", "vlm_01e", "vlm_pc", "vlm_01p", "vlm_ord", "vlm_cl", "vlm_fo",
                             "vlm_ditt", "vlm_01t", "vlm_01c", "vlm_01i"});
}

QStringList differenze(const QMap<QString, Currency>& prima, const QMap<QString, Currency>& dopo,
                       const QString& senzaPrefisso) {
    // Keys are gathered from both snapshots, because a counter that starts at 0 appears only in
    // the later one and one that falls to 0 only in the earlier.
    QSet<QString> chiavi;
    for (auto it = prima.begin(); it != prima.end(); ++it)
        chiavi.insert(it.key());
    for (auto it = dopo.begin(); it != dopo.end(); ++it)
        chiavi.insert(it.key());
    QStringList out;
    for (const QString& k : chiavi) {
        // Every key starts with an empty prefix, so without the first test the default argument
        // would skip them all.
        if (!senzaPrefisso.isEmpty() && k.startsWith(senzaPrefisso))
            continue;
        const Currency d = dopo.value(k) - prima.value(k);
        if (!d.isZero())
            out << k + QLatin1Char('=') + posting::calcolo::testoImporto(d);
    }
    // The set has no fixed order; sorting makes the list comparable with one sorted the same way.
    out.sort();
    return out;
}

} // namespace velmo::testing
