/*
 * Opens a counter sale through the posting routines, builds the entry fields of a row to be sold
 * in it, and reads the archive back as text a test can compare. SetUp leaves a sale open in v,
 * with operCo, salvati, totali and ultima at their starting values; the tests then pass these to
 * the row and accounting routines, which carry them forward. The reading methods go to the tables
 * and not to that state, so they show what was really written.
 */
#include "test_banco_fixture.h"

#include "posting/incasso_vendita.h"
#include "posting/numerazione.h"
#include "posting/nuovo_record_maga.h"
#include "posting/registrazione.h"
#include "posting/riepilogo_iva.h"
#include "posting/riga_magazzino.h"

namespace velmo::counter::test {

using namespace velmo::posting;

using vb::Currency;

void VenditaTest::SetUp() {
    // The base fixture goes first: the settings below and the opening of the sale work on its
    // context and archive.
    BancoTest::SetUp();
    // With the warnings off, a row is written without a question the test did not expect. A test
    // about a warning turns its own back on.
    ctx().AVVISOprezzozero = false;
    ctx().AVVISOsottocosto = false;
    ctx().AVVISOgiacenzanegativa = QStringLiteral("N");
    apriVendita();
}

// Can be called again within a test to start a second sale; v, the totals and the last row number
// then start afresh.
void VenditaTest::apriVendita() {
    QString area = QStringLiteral("VENDITE");
    const QString numeri = posting::NUOVAope(*arc, area);
    // Both numbers come in one text, split at "_-": "42_-121" gives operation 42 and, two
    // characters further on, accounting number 121.
    const int sep = int(numeri.indexOf(QLatin1String("_-")));
    v = VenditaAperta{};
    v.operazione = numeri.left(sep).toLongLong();
    operCo = numeri.mid(sep + 2).toInt();
    v.DATAapertura = ctx().DATAlavoro;
    QString programma = v.PRO_GRAMMAMMA;
    posting::NUOVOrecordmaga(QString::number(v.operazione), v.TI_PO, programma, 0, QStringLiteral("CL-GE"),
                             QString::number(operCo), QString(), Currency(), QStringLiteral("vlm_01t"), v.DATAapertura);
    // Header and VAT summary carry the same operation number and type, which is how a row finds
    // both.
    posting::AGGIUNGERECiva(QStringLiteral("vlm_01i"), QString::number(v.operazione), v.TI_PO, operCo);
    // Nothing in it yet: its entry is written with its first row.
    salvati.azzera();
    totali = {};
    ultima = 0;
}

RigaBanco VenditaTest::riga(const QString& codice, const QString& qua, const QString& prezzo) {
    RigaBanco r;
    r.TXTCODART = codice;
    // Quantity and price are given as typed in the boxes, with a decimal comma: "2,50".
    r.quantita = posting::cifraCampo(qua);
    r.colli = vb::Currency::fromInt(1);
    db::Recordset art = arc->openRecordset(QStringLiteral("SELECT * FROM vlm_art WHERE CODICE = ?"), {codice});
    // Without a price the article's own is used, taken to two decimals; a price passed in keeps
    // its decimals.
    r.prezzo = posting::cifraCampo(
        prezzo.isEmpty() ? vb::Format(art[QStringLiteral("PREZZO")].cur(), QStringLiteral("0.00")) : prezzo);
    r.sconto1 = r.sconto2 = r.sconto3 = r.sconto4 = vb::Currency();
    r.Txtiva = art[QStringLiteral("CODIVA")].str();
    r.giacenza = posting::cifraCampo(vb::Format(art[QStringLiteral("GIACENZA")].cur(), QStringLiteral("0")));
    r.ultimoAcquisto = vb::Currency();
    r.txtdes = art[QStringLiteral("DESCRIZ")].str();
    r.txtfor = QStringLiteral("GEN");
    r.txtCODcli = QStringLiteral("CL-GE");
    r.CMBdeposito = QStringLiteral("Depostito principale --(DP)");
    r.peso = vb::Currency();
    r.txtbar = art[QStringLiteral("BC")].str();
    r.TIPOarticolo = art[QStringLiteral("TART")].str().toUpper();
    // One filled description is enough: with only DESCRIZ2 set the flag is true.
    for (const char* d : {"DESCRIZ1", "DESCRIZ2", "DESCRIZ3"})
        r.DESCRIZIONIaggiuntive = r.DESCRIZIONIaggiuntive || !art[QLatin1String(d)].str().isEmpty();
    return r;
}

QStringList VenditaTest::figure() {
    QStringList f;
    // The first chiavi columns form the key and the others are values: with 2, a store row gives
    // "dep[LIB1/DP].VENDUTO=2".
    auto leggi = [&](const QString& nome, const QString& sql, int chiavi) {
        db::Recordset rs = arc->openRecordset(sql);
        const QStringList campi = rs.fieldNames();
        for (; !rs.EOF_(); rs.MoveNext()) {
            QStringList k;
            for (int i = 0; i < chiavi; ++i)
                k << rs.field(i).str();
            for (int i = chiavi; i < campi.size(); ++i) {
                const db::FieldValue val = rs.field(i);
                if (val.isNull())
                    continue;
                // Null and zero are both left out, so a field going from one to the other is no
                // change. Text that is not a number stays, even when empty.
                bool numero = false;
                val.value().toString().toDouble(&numero);
                if (numero && val.cur().isZero())
                    continue;
                f << nome + QLatin1Char('[') + k.join(QLatin1Char('/')) + QStringLiteral("].") + campi[i] +
                         QLatin1Char('=') + val.str();
            }
        }
    };
    // The fixed order of each query lets two snapshots be compared as whole lists.
    leggi(QStringLiteral("art"), QStringLiteral("SELECT CODICE, GIACENZA FROM vlm_art ORDER BY CODICE"), 1);
    leggi(QStringLiteral("dep"),
          QStringLiteral("SELECT CODICE, MAGA, GIACENZA, VENDUTO, OMAGGIO, PRENOTATO, RECLI, ACQUISTO, GIACENZAU "
                         "FROM vlm_01s ORDER BY CODICE, MAGA"),
          2);
    leggi(QStringLiteral("tes"),
          QStringLiteral("SELECT OPERAZIONE, TIPO, TOTALEL, TOTALEP, TOTALEVU, TOTALEAU, TOTALEDU, ARTICV, ARTICP, "
                         "ARTICVU, ARTICAU, ARTICDU, TOTCOLLI, PESO, PAGATO, STORNO_AV FROM vlm_01t ORDER BY OPERAZIONE, TIPO"),
          2);
    // The summary has six VAT slots; for i = 1 the loop adds CIVA1, TOTIMP1 and TOTIVA1.
    QString iva = QStringLiteral("SELECT OPERMAGA, TIPO");
    for (int i = 1; i <= 6; ++i)
        iva += QStringLiteral(", CIVA%1, TOTIMP%1, TOTIVA%1").arg(i);
    leggi(QStringLiteral("iva"), iva + QStringLiteral(", IMPORTOUSATO FROM vlm_01i ORDER BY OPERMAGA"), 2);
    leggi(QStringLiteral("prog"),
          QStringLiteral("SELECT CODCLIFOR, CODARTIC, CLIFOR, TOTACVE, TOTRESO, TOTPREN FROM vlm_01p ORDER BY 1, 2"), 3);
    leggi(QStringLiteral("cl"), QStringLiteral("SELECT CODICE, SALDODARE, SALDOAVERE FROM vlm_cl ORDER BY CODICE"), 1);
    leggi(QStringLiteral("con"), QStringLiteral("SELECT CODICE, SALDODARE, SALDOAVERE FROM vlm_con ORDER BY CODICE"), 1);
    return f;
}

namespace {
QString numero(Currency c) {
    // The format leaves a bare comma after a whole number: 2 comes out as "2," and is cut to "2",
    // while 2,5 stays.
    QString s = vb::Format(c, QStringLiteral("0.####"));
    if (s.endsWith(QLatin1Char(',')))
        s.chop(1);
    return s;
}
} // namespace

// Operation 0 stands for the sale now open in v.
QStringList VenditaTest::righe(qint64 operazione) {
    QStringList r;
    db::Recordset rs = arc->openRecordset(
        QStringLiteral("SELECT NUMRIG, TQUA, CODICE, QUA FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = 'VF' ORDER BY NUMRIG"),
        {operazione ? operazione : v.operazione});
    for (; !rs.EOF_(); rs.MoveNext())
        r << QStringLiteral("%1 %2 %3 %4")
                 .arg(rs[QStringLiteral("NUMRIG")].str(), rs[QStringLiteral("TQUA")].str(),
                      rs[QStringLiteral("CODICE")].str(), numero(rs[QStringLiteral("QUA")].cur()));
    return r;
}

// Not limited to the open sale: a test that wants one entry picks it by its "121/" prefix.
QStringList VenditaTest::movimenti() {
    QStringList r;
    db::Recordset rs = arc->openRecordset(QStringLiteral(
        "SELECT OPERAZIONE, NUMRIGA, TCLIFOR, CONTO, SEZIONE, IMPORTODOC FROM vlm_01m ORDER BY OPERAZIONE, NUMRIGA"));
    for (; !rs.EOF_(); rs.MoveNext())
        r << QStringLiteral("%1/%2 %3 %4 %5 %6")
                 .arg(rs[QStringLiteral("OPERAZIONE")].str(), rs[QStringLiteral("NUMRIGA")].str(),
                      rs[QStringLiteral("TCLIFOR")].str(), rs[QStringLiteral("CONTO")].str(),
                      rs[QStringLiteral("SEZIONE")].str(),
                      vb::Format(rs[QStringLiteral("IMPORTODOC")].cur(), QStringLiteral("0.00")));
    return r;
}

// Table, field and condition go into the SQL as they are, so nome may be an expression such as
// SUM(IMPORTODOC). Only the values in p are bound, one for each "?" in dove.
Currency VenditaTest::campo(const QString& tabella, const QString& nome, const QString& dove, const QVariantList& p) {
    return Currency::fromVariant(arc->scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(nome, tabella, dove), p));
}

} // namespace velmo::counter::test
