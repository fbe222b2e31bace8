#include "sales/acquisizione.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/lettura_cifre.h"
#include "platform/jeterror.h"
#include "posting/acquisiti.h"
#include "posting/blocchi.h"
#include "posting/differenza_documento.h"
#include "posting/fatturazione_documenti.h"
#include "posting/filtri_movimenti.h"
#include "posting/iva.h"
#include "posting/magazzino_comune.h"
#include "posting/movimenta_magazzino.h"
#include "posting/partite_documento.h"
#include "posting/riallineamento.h"
#include "posting/riepilogo_iva.h"
#include "posting/riga_magazzino.h"
#include "posting/storno_righe.h"
#include "posting/tipi.h"
#include "util/module1.h"

#include <QScopeGuard>
#include <QSet>

namespace velmo::sales::acquisizione {

using vb::Currency;
namespace mag = posting::magazzino;

namespace {

const char* const kIntestazioni[N_COLONNE] = {
    "Articolo", "Cod.casa", "Descrizione", "Giac.", "Colli", "Q.tà.", "Prezzo", "Sconti ", "Tipo", "Num./Data",
    "Stato", "ARKIVIO", "sco1", "sco2", "sco3", "sco4", "variante", "codcasa", "codIVA", "codICEFO", "codICEPRO",
    "tipoarticolo", "ULTIMOPREZZO", "NUMRIGA", "COD ART", "operazione", "data riga", "conto deposito",
    "Giacenza della variante", "QUANTITà CARICATA", "riga nuova nel carico"};

// A number as the list keeps it: plain, with the decimal comma.
QString testo(Currency c) {
    return vb::Format(QVariant(c.toDouble()), QString());
}
Currency numero(const QString& t) {
    return mag::numerico(t) ? mag::valore(t) : Currency();
}
// A field of a candidate row, under the first of its names the recordset has ("CODICE" or the
// qualified "vlm_01cb.codice" of the callers' queries); Null when it has none.
db::FieldValue campo(const db::Recordset& rs, std::initializer_list<const char*> nomi) {
    for (const char* n : nomi)
        if (rs.hasField(QLatin1String(n)))
            return rs[QLatin1String(n)];
    return db::FieldValue();
}
QString testoCampo(const db::Recordset& rs, const char* nome) {
    return campo(rs, {nome}).str();
}
QString numeroCampo(const db::Recordset& rs, const char* nome) {
    return testo(campo(rs, {nome}).cur());
}

// Number of a source document in exactly four characters.
QString quattro(const QString& n) {
    return n.size() <= 4 ? util::FORMATTAcolonna(n, 4, true) : n.right(4);
}

QString sommarioSconti(const QString& s1, const QString& s2, const QString& s3, const QString& s4) {
    QString out = s1;
    if (numero(s1).isZero())
        return out;
    for (const QString& s : {s2, s3, s4})
        if (!numero(s).isZero())
            out += QStringLiteral(" +");
    return out;
}

// The rows table of an entry's source: "VLM_01T" (trimmed, any case) is the operations archive.
Tabelle tabelleVoce(const Voce& v) {
    return tabelleDi(v[C_ARKIVIO].trimmed().toUpper() == QLatin1String("VLM_01T") ? QStringLiteral("VLM_01T")
                                                                                 : QStringLiteral("VLM_01TB"));
}

QString selezione(const QString& righe, const QString& testata) {
    return QStringLiteral(
               "SELECT c.CODICE AS CODICE, c.NUMPER AS NUMPER, a.CODICECASA AS CODICECASA, c.DESCRIZ AS DESCRIZ, "
               "a.TART AS TART, a.GIACENZA AS GIACENZA, c.COLLI AS COLLI, c.QUA AS QUA, c.PREZZO AS PREZZO, "
               "c.SCO1 AS SCO1, c.SCO2 AS SCO2, c.SCO3 AS SCO3, c.SCO4 AS SCO4, t.BOLLA AS BOLLA, "
               "t.DATABOLLA AS DATABOLLA, t.FAT AS FAT, t.DATAFAT AS DATAFAT, c.OPERAZIONE AS OPERAZIONE, "
               "c.DATAOP AS DATAOP, a.CODIVA AS CODIVA, a.CODICEFO AS CODICEFO, a.CODICEPRO AS CODICEPRO, "
               "a.PREZZOA AS PREZZOA, c.NUMRIG AS NUMRIG, ") +
               consegnaPrimoDeposito(QStringLiteral("c.CODICE")) +
               QStringLiteral(" AS VIFOR, c.OPEFATDIF AS OPEFATDIF, "
                              "c.OPE_ACQU AS OPE_ACQU, c.TEST_ACQU AS TEST_ACQU, c.OPE_AP AS OPE_AP, c.TQUA AS TQUA, "
                              "c.LEGATOA AS LEGATOA "
                              "FROM %1 c INNER JOIN %2 t ON t.TIPO = c.TIPO AND t.OPERAZIONE = c.OPERAZIONE "
                              "LEFT JOIN vlm_art a ON a.CODICE = c.CODICE ")
                   .arg(righe, testata);
}

void messaggio(const QString& t) {
    MsgBox(t, dialogs::vbOKOnly);
}

void erroreArchivio(const JetError& e) {
    MsgBox(QStringLiteral("Attenzione: Acquisizione non eseguita (") + dettaglioErrore(e) + QStringLiteral(").") +
           posting::aCapoSeOccupato(e));
}

// The condition the anomaly messages show.
QString condizione(qint64 operazione, const QString& tipo) {
    return QStringLiteral("WHERE OPERAZIONE= ") + QString::number(operazione) + QStringLiteral(" AND TIPO= \"") + tipo +
           QLatin1Char('"');
}

bool scontoDefiscalizzato(const db::Recordset& testata) {
    return testata[QStringLiteral("SCODE")].str().toUpper() == QLatin1String("S");
}

// The target's rows recordset on the row of that number; false when it is not there.
bool suRiga(db::Recordset& corpo, int numrig) {
    corpo.Requery();
    for (; !corpo.EOF_(); corpo.MoveNext())
        if (corpo[QStringLiteral("NUMRIG")].toInt() == numrig)
            return true;
    return false;
}

// The row just written through the target's rows recordset: the last of its rows (an added row
// joins the snapshot at its end); false when it is not that row.
bool suNuovaRiga(db::Recordset& corpo, int numrig) {
    if (corpo.BOF() && corpo.EOF_())
        return false;
    corpo.MoveLast();
    return !corpo.EOF_() && corpo[QStringLiteral("NUMRIG")].toInt() == numrig;
}

int ultimaRiga(db::Recordset& corpo) {
    int n = 0;
    corpo.Requery();
    for (; !corpo.EOF_(); corpo.MoveNext())
        n = std::max(n, corpo[QStringLiteral("NUMRIG")].toInt());
    return n;
}

// The VAT share of a target row (purchases with a VAT summary), added or taken out: the unit
// amounts from the row's own price and discounts, so that both directions move the same.
void quotaIva(Destinazione& d, db::Recordset& riga, int modo) {
    if (!d.ARECORDcontabile || !d.iva)
        return;
    const QString tqua = riga[QStringLiteral("TQUA")].str().toUpper();
    if (riga[QStringLiteral("CODICE")].str().isEmpty() || tqua == QLatin1String("OF") || tqua == QLatin1String("DO"))
        return;
    const Currency prezzo = riga[QStringLiteral("PREZZO")].cur();
    Currency s1 = riga[QStringLiteral("SCO1")].cur(), s2 = riga[QStringLiteral("SCO2")].cur(),
             s3 = riga[QStringLiteral("SCO3")].cur(), s4 = riga[QStringLiteral("SCO4")].cur();
    const bool scode = scontoDefiscalizzato(*d.testata);
    QString codiva = riga[QStringLiteral("CODIVA")].str();
    const QString codivaDoc = (*d.testata)[QStringLiteral("CODIVA")].str();
    Currency a1 = s1, a2 = s2, a3 = s3, a4 = s4;
    Currency imponibile = posting::SCORPORAprezzo(prezzo, a1, a2, a3, a4, {}, scode, codiva, codivaDoc,
                                                  d.TIPOdocumento, false, true);
    a1 = s1, a2 = s2, a3 = s3, a4 = s4;
    Currency iva = posting::SCORPORAprezzo(prezzo, a1, a2, a3, a4, {}, scode, codiva, codivaDoc, d.TIPOdocumento,
                                           true, false);
    if ((imponibile + iva).isZero())
        return;
    posting::REGISTRAiva::SOMMAivariga(
        imponibile, iva, codiva, riga[QStringLiteral("QUA")].cur(),
        {QStringLiteral("vlm_01i"), (*d.testata)[QStringLiteral("OPERAZIONE")].toLong(), d.TIPOdocumento}, modo, {},
        (*d.testata)[QStringLiteral("DATA")].date(), {prezzo, s1, s2, s3, s4, {}}, {codivaDoc, d.TIPOdocumento},
        scode);
}

// Appends the edited row to the target through the row front end; "" when written, else the
// front end's refusal code. `numrig` receives the new row's number.
QString aggiungeRigaDestinazione(Destinazione& d, const CampiRiga& c, const QString& tasto, const QString& tqua, int& numrig) {
    if (!d.numeroTenuto) {
        d.A_numrig = std::max(d.A_numrig, ultimaRiga(*d.corpo));
        d.numeroTenuto = true;
    }
    numrig = d.A_numrig + 1;
    posting::RichiestaRiga r;
    r.tipo = d.TIPOdocumento;
    r.tqua = tqua;
    r.codice = c.TXTCODART;
    posting::cifreDaiCampi(r, c);
    r.programma = d.DA_DOVE;
    r.tasto = tasto;
    r.scontoDefiscalizzato = scontoDefiscalizzato(*d.testata) ? -1 : 0;
    r.codiva = c.TXTCODIVA;
    r.codivaTestata = (*d.testata)[QStringLiteral("CODIVA")].str();
    r.costo = posting::cifraCampo(c.txtultpreacq);
    r.numper = c.TXTvariante;
    r.testata = d.testata;
    r.corpo = d.corpo;
    r.iva = d.iva;
    r.tipoVariante = c.txtTIPOarticolo;
    r.numrig = numrig;
    r.descriz = c.TXTdes;
    r.fornit = c.TXTFOR;
    r.parte = d.ACQclifor;
    r.codiceBase = c.TXTcodcas;
    r.produt = c.TXTEDI;
    r.codivaRiga = c.TXTCODIVA;
    const QDate data = vb::parseDate(c.TXTDATA);
    r.data = data.isValid() ? data : ctx().DATAlavoro;
    r.maga = ctx().DEPOSITOprincipale;
    r.dastamp = 1;
    r.dataScadenza = ctx().DATAlavoro;
    r.dataProduzione = ctx().DATAlavoro;
    const QString esito = posting::AGGIUNGErigamagazzino(r);
    if (!esito.endsWith(QLatin1String("A-_")))
        return esito.isEmpty() ? QStringLiteral("NO") : esito;
    // The new row belongs to its header.
    if (suNuovaRiga(*d.corpo, numrig) || suRiga(*d.corpo, numrig)) {
        d.corpo->Edit();
        d.corpo->set(QStringLiteral("OPETESTATA"), (*d.testata)[QStringLiteral("OPERAZIONE")].toLong());
        d.corpo->Update();
        quotaIva(d, *d.corpo, posting::REGISTRAiva::AGGIUNGE);
    }
    d.A_numrig = numrig;
    return QString();
}

// The movement type the target row is written with.
QString movimento(const Destinazione& d, int tasto) {
    if (d.ACQcosa == QLatin1String("CONTO"))
        return tasto == TASTO_F6 ? QStringLiteral("CDOF") : tasto == TASTO_F9 ? QStringLiteral("CDAM") : QString();
    if (d.DA_DOVE == QLatin1String("ACQ_VEN"))
        return QStringLiteral("VE");
    // A return note taken into the credit note is a return there too.
    return d.TIPOdocumento == QLatin1String("BF") ? QStringLiteral("BF") : QStringLiteral("AM");
}

bool consegna(const Destinazione& d) {
    return d.ACQcosa == QLatin1String("CONTO");
}

void rileggiDestinazione(Destinazione& d) {
    posting::rileggi(d.testata, d.corpo);
    if (d.iva)
        d.iva->Requery();
}

// Called from a catch block, on a step that did not go through: a refusal (already told) or an
// archive error (told here), after which the destination is read again. False for any other
// exception, which the caller passes on.
bool passoNonRiuscito(Destinazione& d) {
    try {
        throw;
    } catch (const posting::PostingRefused&) {
    } catch (const JetError& e) {
        erroreArchivio(e);
    } catch (...) {
        return false;
    }
    rileggiDestinazione(d);
    return true;
}

// The record of a row taken from the source the entry names, `q` of it.
posting::acquisiti::Acquisito dallaVoce(const Destinazione& d, const Voce& v, const QString& tipoSorg, qint64 opSorg,
                                        int rigaSorg, Currency q) {
    posting::acquisiti::Acquisito a;
    a.tipo = tipoSorg;
    a.archivio = v[C_ARKIVIO].trimmed().toUpper() == QLatin1String("VLM_01T") ? QStringLiteral("VLM_01T")
                                                                              : QStringLiteral("VLM_01TB");
    a.opeSorg = opSorg;
    a.rigaSorg = rigaSorg;
    a.cosa = d.ACQcosa;
    a.qua = q;
    return a;
}

} // namespace

QString intestazione(int colonna, bool cons) {
    if (colonna < 1 || colonna > N_COLONNE)
        return QString();
    if (cons && colonna == C_STATO)
        return QStringLiteral("Sel.");
    return QString::fromUtf8(kIntestazioni[colonna - 1]);
}

QString consegnaPrimoDeposito(const QString& codice) {
    return QStringLiteral("(SELECT s.VIFOR FROM vlm_01s s WHERE s.CODICE = %1 ORDER BY s.MAGA LIMIT 1)").arg(codice);
}

Tabelle tabelleDi(const QString& archivio) {
    if (archivio.trimmed().toUpper() == QLatin1String("VLM_01T"))
        return {QStringLiteral("vlm_01t"), QStringLiteral("vlm_01c")};
    return {QStringLiteral("vlm_01tb"), QStringLiteral("vlm_01cb")};
}

db::Recordset candidatiDdtFornitore(db::Database& db, const QString& archivio, const QString& fornitore,
                                    const QString& tipo, qint64 esclusa) {
    const Tabelle t = tabelleDi(archivio);
    return db.openRecordset(
        selezione(t.righe, t.testata) +
            QStringLiteral("WHERE t.CLIFOR = ? AND t.TCLIFOR = 'F' AND t.TIPO = ? AND t.OPERAZIONE <> ? "
                           "AND COALESCE(c.OPE_ACQU, 0) = 0 AND COALESCE(t.FAT, '') IN ('', '0') "
                           "AND t.TESTFATT = 'S' AND COALESCE(c.TQUA, '') <> 'CD' AND COALESCE(c.OPEFATDIF, 0) = 0 "
                           "ORDER BY t.DATA, t.OPERAZIONE, c.NUMRIG"),
        {fornitore, tipo, esclusa});
}

db::Recordset candidatiContoDeposito(db::Database& db, const QString& archivio, const QString& fornitore,
                                     const QString& tipo, qint64 esclusa) {
    const Tabelle t = tabelleDi(archivio);
    return db.openRecordset(
        selezione(t.righe, t.testata) +
            QStringLiteral("WHERE c.CLIFOR = ? AND c.TCLIFOR = 'F' AND t.TIPO = ? AND c.QUA <> 0 AND c.TQUA = 'CD' "
                           "AND COALESCE(c.TEST_ACQU, 'N') IN ('', 'N') AND COALESCE(c.OPE_ACQU, 0) = 0 "
                           "AND c.OPERAZIONE <> ? AND COALESCE(c.OPEFATDIF, 0) = 0 "
                           "ORDER BY c.DESCRIZ, CAST(c.OPERAZIONE AS TEXT), c.NUMRIG"),
        {fornitore, tipo, esclusa});
}

QList<Voce> vociDaCandidati(db::Database& db, Modo modo, db::Recordset& rs, const QString& archivio) {
    QList<Voce> voci;
    QSet<QString> viste;
    const bool operazioni = archivio.trimmed().toUpper() == QLatin1String("VLM_01T");
    const QString formato = ctx().FORMATOquantita.isEmpty() ? QStringLiteral("0") : ctx().FORMATOquantita;
    if (rs.BOF() && rs.EOF_())
        return voci;
    for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext()) {
        const qint64 operazione =
            campo(rs, {"OPERAZIONE", "vlm_01cb.operazione", "vlm_01c.operazione"}).toLong();
        const int numrig = campo(rs, {"NUMRIG", "vlm_01cb.numrig", "vlm_01c.numrig"}).toInt();
        // The same source row more than once is a repeat of the joins, not a row of its own.
        const QString chiave = QString::number(operazione) + QLatin1Char('/') + QString::number(numrig);
        if (viste.contains(chiave))
            continue;
        viste.insert(chiave);
        const QString ope = testoCampo(rs, "OPEFATDIF"), acq = testoCampo(rs, "OPE_ACQU");
        const QString marca = testoCampo(rs, "TEST_ACQU").toUpper();
        if ((!ope.isEmpty() && ope != QLatin1String("0")) || (!acq.isEmpty() && acq != QLatin1String("0")) ||
            (!marca.isEmpty() && marca != QLatin1String("N")))
            continue;
        if (modo == Modo::ContoDeposito && campo(rs, {"QUA"}).cur().isZero())
            continue;

        const QString codice = campo(rs, {"CODICE", "vlm_01cb.codice", "vlm_01c.codice"}).str();
        // A supplier document's extra description line carries its article's code and quantity 1
        // but is no copy: taken, it would move stock and the source's totals for a text.
        if (modo != Modo::DdtCliente && posting::rigaDescrizione(codice, testoCampo(rs, "LEGATOA")))
            continue;
        Voce v;
        const QString variante = testoCampo(rs, "NUMPER");
        const QString tart = testoCampo(rs, "TART");
        v.tag = codice;
        v[C_ARTICOLO] = codice;
        v[C_CODCASAVIS] = variante.isEmpty() ? testoCampo(rs, "CODICECASA") : variante;
        v[C_DESCRIZIONE] = testoCampo(rs, "DESCRIZ");

        Currency giacenza, contoDep;
        if (!variante.isEmpty()) {
            const QString tipoVar = tart == QLatin1String("A") ? QStringLiteral("AB")
                                    : tart == QLatin1String("L") ? QStringLiteral("LO")
                                                                 : QString();
            db::Recordset e = db.openRecordset(
                QStringLiteral("SELECT GIACENZA, VIFOR FROM vlm_01e WHERE CODICE = ? AND NUMPER = ?") +
                    (tipoVar.isEmpty() ? QString() : QStringLiteral(" AND TIPOVARIANTE = ?")) + QStringLiteral(" LIMIT 1"),
                tipoVar.isEmpty() ? QVariantList{codice, variante} : QVariantList{codice, variante, tipoVar});
            if (!e.EOF_()) {
                giacenza = e[QStringLiteral("GIACENZA")].cur();
                contoDep = e[QStringLiteral("VIFOR")].cur();
            }
        } else {
            giacenza = campo(rs, {"GIACENZA"}).cur();
            contoDep = campo(rs, {"VIFOR"}).cur();
        }
        v[C_GIACENZA] = vb::Format(giacenza, formato);
        v[C_COLLI] = numeroCampo(rs, "COLLI");
        v[C_QUA] = numeroCampo(rs, "QUA");
        v[C_PREZZO] = numeroCampo(rs, "PREZZO");
        const QString s1 = numeroCampo(rs, "SCO1"), s2 = numeroCampo(rs, "SCO2"), s3 = numeroCampo(rs, "SCO3"),
                      s4 = numeroCampo(rs, "SCO4");
        v[C_SCONTI] = sommarioSconti(campo(rs, {"SCO1"}).isNull() ? QString() : s1, s2, s3, s4);

        const QString numeroDoc = operazioni ? testoCampo(rs, "FAT") : testoCampo(rs, "BOLLA");
        const QDate dataDoc = operazioni ? campo(rs, {"DATAFAT"}).date() : campo(rs, {"DATABOLLA"}).date();
        const QDate dataRiga = campo(rs, {"DATAOP"}).date();
        if (!numeroDoc.isEmpty()) {
            v[C_TIPODOC] = operazioni ? QStringLiteral("Fatt") : QStringLiteral("DDT");
            v[C_NUMDATA] = quattro(numeroDoc);
            v.documento = numeroDoc.size() > 4 ? numeroDoc : v[C_NUMDATA];
            if (dataDoc.isValid()) {
                const QString data = QLatin1Char(' ') + vb::Format(dataDoc, QStringLiteral("dd/mm/yy"));
                v[C_NUMDATA] += data;
                v.documento += data;
            }
        } else {
            v[C_TIPODOC] = QStringLiteral("Buono");
            QString n = QString::number(operazione);
            const QString opeAp = testoCampo(rs, "OPE_AP");
            if (modo == Modo::ContoDeposito && !opeAp.isEmpty() && opeAp != QLatin1String("0"))
                n = QLatin1Char('*') + opeAp;
            v[C_NUMDATA] = n;
            if (dataRiga.isValid())
                v[C_NUMDATA] += modo == Modo::ContoDeposito
                                    ? QStringLiteral("  ") + vb::Format(dataRiga, QStringLiteral("ddmmyy"))
                                    : QStringLiteral("   ") + vb::Format(dataRiga, QStringLiteral("dd/mm/yy"));
            v.documento = v[C_NUMDATA];
        }
        v[C_STATO] = QString();
        v[C_ARKIVIO] = operazioni ? QStringLiteral("VLM_01T") : QStringLiteral("VLM_01TB");
        v[C_SCO1] = s1, v[C_SCO2] = s2, v[C_SCO3] = s3, v[C_SCO4] = s4;
        v[C_VARIANTE] = variante;
        v[C_CODCASA] = testoCampo(rs, "CODICECASA");
        v[C_CODIVA] = testoCampo(rs, "CODIVA");
        v[C_CODICEFO] = testoCampo(rs, "CODICEFO");
        v[C_CODICEPRO] = testoCampo(rs, "CODICEPRO");
        v[C_TIPOARTICOLO] = tart;
        v[C_ULTIMOPREZZO] = numeroCampo(rs, "PREZZOA");
        v[C_NUMRIGA] = QString::number(numrig);
        v[C_CODART] = codice;
        v[C_OPERAZIONE] = QString::number(operazione);
        v[C_DATARIGA] = dataRiga.isValid() ? vb::dateText(dataRiga) : QStringLiteral("  /  /    ");
        v[C_CONTODEP] = testo(contoDep);
        v[C_GIACVARIANTE] = variante.isEmpty() ? QStringLiteral("0") : testo(giacenza);
        v[C_QUACARICATA] = QStringLiteral("0");
        v[C_RIGANUOVA] = QString();
        voci << v;
    }
    return voci;
}

QList<Voce> vociFornitore(db::Database& db, Modo modo, db::Recordset& rs, QString& archivio, const QString& fornitore,
                          const QString& tipo, qint64 esclusa) {
    QList<Voce> voci = vociDaCandidati(db, modo, rs, archivio);
    if (archivio == QLatin1String("VLM_01TB")) {
        db::Recordset altri = modo == Modo::ContoDeposito
                                  ? candidatiContoDeposito(db, QStringLiteral("VLM_01T"), fornitore, tipo, esclusa)
                                  : candidatiDdtFornitore(db, QStringLiteral("VLM_01T"), fornitore, tipo, esclusa);
        if (!altri.EOF_()) {
            archivio = QStringLiteral("VLM_01T");
            voci << vociDaCandidati(db, modo, altri, archivio);
        }
    }
    return voci;
}

void caricaCampi(const Voce& v, CampiRiga& c) {
    c.TXTdes = v[C_DESCRIZIONE];
    c.TXTQUACOLLI = v[C_COLLI];
    c.TXTQUA = v.acquisita() ? v[C_QUACARICATA] : v[C_QUA];
    c.txtpre = v[C_PREZZO];
    c.TXTSCO1 = v[C_SCO1], c.TXTSCO2 = v[C_SCO2], c.TXTSCO3 = v[C_SCO3], c.TXTSCO4 = v[C_SCO4];
    c.TXTvariante = v[C_VARIANTE];
    c.TXTcodcas = v[C_CODCASA];
    c.TXTCODIVA = v[C_CODIVA];
    c.TXTFOR = v[C_CODICEFO];
    c.TXTEDI = v[C_CODICEPRO];
    c.txtTIPOarticolo = v[C_TIPOARTICOLO].toUpper();
    c.txtultpreacq = v[C_ULTIMOPREZZO];
    c.NUMRIGAsorgente = v[C_NUMRIGA].toInt();
    c.TXTCODART = v[C_CODART];
    const QDate data = vb::parseDate(v[C_DATARIGA]);
    c.TXTDATA = data.isValid() ? vb::Format(data, QStringLiteral("dd/mm/yy")) : QString();
    c.TXTCONDEP = v[C_CONTODEP];
}

void controllaCampiNumerici(CampiRiga& c, QString& txttotconto) {
    if (!vb::IsNumeric(c.TXTQUACOLLI))
        c.TXTQUACOLLI = QStringLiteral("1");
    for (QString* s : {&c.TXTSCO1, &c.TXTSCO2, &c.TXTSCO3, &c.TXTSCO4})
        if (!vb::IsNumeric(*s))
            *s = QStringLiteral("0");
    if (!vb::IsNumeric(txttotconto))
        txttotconto = QStringLiteral("0");
}

namespace {

// A sale invoiced into another one (as a voucher) takes no rows, whatever list was read.
QString fatturataAltrove(const Destinazione& d) {
    if (d.DA_DOVE != QLatin1String("ACQ_VEN"))
        return {};
    return posting::rifiutoOperazioneFatturata(*d.db, (*d.testata)[QStringLiteral("OPERAZIONE")].toLong(),
                                               (*d.testata)[QStringLiteral("TIPO")].str());
}

} // namespace

void aggiornaMagazzino(db::Database& db, const Destinazione& d, const QString& codice, const QString& tipoArticolo,
                       const QString& variante, Currency qua, Currency colli, bool storno, bool omaggio) {
    posting::acquisiti::correggeMagazzino(db, d.ACQcosa, d.TIPOdocumento, (*d.testata)[QStringLiteral("CLIFOR")].str(),
                                          codice, tipoArticolo, variante, qua, colli, storno, omaggio);
}

Esito acquisisce(Destinazione& d, Voce& v, CampiRiga& c, int tasto, bool tutteRighe, QString& txttotconto) {
    Esito esito;
    esito.focus = QStringLiteral("COrpo");
    if (v.acquisita()) {
        messaggio(QStringLiteral("Attenzione: Articolo già acquisito."));
        return esito;
    }
    controllaCampiNumerici(c, txttotconto);
    if (!mag::numerico(c.TXTQUA)) {
        esito.focus = QStringLiteral("TXTQUA");
        return esito;
    }
    if (!mag::numerico(c.txtpre)) {
        esito.focus = QStringLiteral("txtpre");
        return esito;
    }
    const Currency q = mag::valore(c.TXTQUA);
    const Currency aperta = numero(v[C_QUA]);
    if (q < Currency() || (q.isZero() && !aperta.isZero())) {
        // The box and the value named, as its rule names them.
        messaggio(caselle::messaggioRifiuto(QStringLiteral("Attenzione: Valore errato."), QString::fromUtf8("Quantità"),
                                            c.TXTQUA.trimmed(),
                                            q.isZero() ? QStringLiteral("non può essere zero") : QStringLiteral("non può essere negativo")));
        esito.focus = QStringLiteral("TXTQUA");
        return esito;
    }
    if (q > aperta) {
        messaggio(QStringLiteral("Attenzione: Quantità superiore a quella da acquisire (") + v[C_QUA] +
                  QStringLiteral(")."));
        esito.focus = QStringLiteral("TXTQUA");
        return esito;
    }
    const bool cons = consegna(d);
    const bool vendita = d.DA_DOVE == QLatin1String("ACQ_VEN");
    const bool chiedi = c.txtpre == QLatin1String("0") && (cons ? tasto != TASTO_F6 : !tutteRighe);
    if (chiedi) {
        const QString domanda = vendita ? QStringLiteral("Attenzione: Procedere con la vendita a prezzo 0 ? ")
                                        : QStringLiteral("Attenzione: Procedere con il carico di magazzino a prezzo 0 ? ");
        if (MsgBox(domanda, dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton2) != dialogs::vbYes) {
            esito.focus = QStringLiteral("txtpre");
            return esito;
        }
    }

    db::Database& db = *d.db;
    const Tabelle t = tabelleVoce(v);
    const qint64 opSorg = v[C_OPERAZIONE].toLongLong();
    const int rigaSorg = v[C_NUMRIGA].toInt();
    const qint64 opDest = (*d.testata)[QStringLiteral("OPERAZIONE")].toLong();
    const QString tipoSorg = d.TIPOdocumento;
    const QString tqua = movimento(d, tasto);
    const bool scrive = !tqua.isEmpty();
    QString tquaRiga = tqua;
    bool omaggio = false;
    Currency importo;
    QString tquaSorg;
    bool intera = false;
    int numrig = 0;
    qint64 legame = 0;
    // Nothing committed, the rows written meanwhile are gone with their numbers.
    bool riuscita = false;
    const auto numeri = qScopeGuard([&d, &riuscita, prima = d.A_numrig, tenuto = d.numeroTenuto] {
        if (!riuscita) {
            d.A_numrig = prima;
            d.numeroTenuto = tenuto;
        }
    });
    try {
        db::Transaction tr(db);
        if (const QString rifiuto = fatturataAltrove(d); !rifiuto.isEmpty()) {
            messaggio(rifiuto);
            return esito;
        }
        db::Recordset testa = db.openRecordset(
            QStringLiteral("SELECT rowid, CODIVA, SCODE, TIPO FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(t.testata),
            {opSorg, tipoSorg});
        if (testa.EOF_()) {
            messaggio(QStringLiteral("Attenzione: Anomalia record ") + condizione(opSorg, tipoSorg));
            return esito;
        }
        db::Recordset riga = db.openRecordset(
            QStringLiteral("SELECT rowid, QUA, TEST_ACQU, CODICE, TQUA, PREZZO, SCO1, SCO2, SCO3, SCO4 FROM %1 "
                           "WHERE OPERAZIONE = ? AND TIPO = ? AND NUMRIG = ?")
                .arg(t.righe),
            {opSorg, tipoSorg, rigaSorg});
        if (riga.EOF_()) {
            messaggio(vendita ? QStringLiteral("Anomalia in lettura riga DDT.")
                              : QStringLiteral("Anomalia in lettura riga conto deposito."));
            return esito;
        }
        // Another workstation may have taken it meanwhile.
        const Currency quaSorg = riga[QStringLiteral("QUA")].cur();
        if (riga[QStringLiteral("TEST_ACQU")].str().toUpper() == QLatin1String("S")) {
            messaggio(QStringLiteral("Attenzione: Articolo già acquisito."));
            return esito;
        }
        if (q > quaSorg) {
            messaggio(QStringLiteral("Attenzione: Quantità superiore a quella da acquisire (") + testo(quaSorg) +
                      QStringLiteral(")."));
            esito.focus = QStringLiteral("TXTQUA");
            return esito;
        }

        if (scrive && !d.riferimento.isEmpty()) {
            CampiRiga r;
            r.TXTdes = d.riferimento;
            r.TXTQUACOLLI = r.TXTQUA = r.txtpre = QStringLiteral("0");
            r.TXTSCO1 = r.TXTSCO2 = r.TXTSCO3 = r.TXTSCO4 = QStringLiteral("0");
            int rigaRif = 0;
            if (!aggiungeRigaDestinazione(d, r, QStringLiteral("F9"), tqua, rigaRif).isEmpty()) {
                rileggiDestinazione(d);
                return esito;
            }
        }
        // A note's gift taken with its whole note is a gift in the taking document too: the
        // customer or the shop got it for nothing. Taken alone it is written as the frame has it.
        tquaRiga = cons ? tqua
                        : posting::acquisiti::movimentoScritto(d.ACQcosa, riga[QStringLiteral("TQUA")].str(), tutteRighe, tqua);
        omaggio = !cons && tquaRiga != tqua;
        if (scrive) {
            const QString rifiuto = aggiungeRigaDestinazione(
                d, c, tasto == TASTO_F6 || omaggio ? QStringLiteral("F6") : QStringLiteral("F9"), tquaRiga, numrig);
            if (!rifiuto.isEmpty()) {
                rileggiDestinazione(d);
                return esito;
            }
        }

        // What its part counts in the source header, read before the row changes.
        tquaSorg = riga[QStringLiteral("TQUA")].str().trimmed().toUpper();
        importo = posting::acquisiti::importoSorgente(db, testa, riga, riga[QStringLiteral("CODICE")].str(), q);

        // The source row: closed when taken whole (it names the document that took it, so that
        // deleting that document frees it), lowered otherwise.
        intera = q == quaSorg;
        const qint64 rowid = riga[QStringLiteral("rowid")].toLong();
        if (intera) {
            db.execute(QStringLiteral("UPDATE %1 SET TEST_ACQU = 'S', OPE_ACQU = ?, OPEFATDIF = ?%2 WHERE rowid = ?")
                           .arg(t.righe, cons ? QStringLiteral(", TQUA = 'DC'") : QString()),
                       {opDest, opDest, rowid});
        } else {
            db.execute(QStringLiteral("UPDATE %1 SET QUA = ROUND(COALESCE(QUA, 0) - ?, 4)%2 WHERE rowid = ?")
                           .arg(t.righe, cons ? QStringLiteral(", QUAF = ROUND(COALESCE(QUAF, 0) + ?, 4)") : QString()),
                       cons ? QVariantList{q.toVariant(), q.toVariant(), rowid} : QVariantList{q.toVariant(), rowid});
        }

        // The source header's running totals: what its row's part counted there.
        posting::acquisiti::Acquisito a = dallaVoce(d, v, tipoSorg, opSorg, rigaSorg, q);
        a.operazione = opDest;
        a.numrig = scrive ? numrig : 0;
        a.importo = importo;
        a.intera = intera;
        a.scritta = scrive;
        a.tquaSorg = tquaSorg;
        posting::acquisiti::muoveTestataSorgente(db, a, -1);
        // The note's row keeps its own figures whatever the frame took it at (its price and
        // discounts may be changed there): given back, by whichever road, it is the row the note
        // was written with, and taken again it is offered at them.
        a.unaVolta = intera && !cons && scrive &&
                     !db.scalar(QStringLiteral("SELECT 1 FROM vlm_acquisiti WHERE OPESORG = ? AND TIPO = ? AND RIGASORG = ? "
                                               "AND UPPER(TRIM(ARKIVIO)) = ? LIMIT 1"),
                                {opSorg, tipoSorg, rigaSorg, t.testata.toUpper()})
                          .isValid();
        a.notaIntera = tutteRighe && !cons;
        const qint64 testaId = testa[QStringLiteral("rowid")].toLong();
        // Taken whole into the invoice, the note is invoiced (deleting the invoice gives both back).
        if (!cons && vendita && tutteRighe)
            db.execute(QStringLiteral("UPDATE %1 SET OPEFATDIF = ?, TESTFATT = 'N' WHERE rowid = ?").arg(t.testata),
                       {opDest, testaId});
        // A delivery note whose last row waiting is taken whole waits no longer to be invoiced
        // ("Da fatturare" off); the record says so for the row's return.
        bool chiude = false;
        if (intera && !cons) {
            // Through the index of the rows still open, past none of those already taken.
            chiude = !db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE OPERAZIONE = ? AND TIPO = ? AND OPE_ACQU = 0 "
                                               "AND OPEFATDIF = 0 AND COALESCE(CODICE, '') <> '' "
                                               "AND COALESCE(TQUA, '') <> 'CD' LIMIT 1")
                                    .arg(t.righe),
                                {opSorg, tipoSorg})
                          .isValid() &&
                     db.execute(QStringLiteral("UPDATE %1 SET TESTFATT = 'N' WHERE rowid = ? AND TESTFATT = 'S'").arg(t.testata),
                                {testaId}) > 0;
        }

        aggiornaMagazzino(db, d, c.TXTCODART, c.txtTIPOarticolo, c.TXTvariante, q, numero(c.TXTQUACOLLI), false, omaggio);
        // The note's goods all on invoices now: its collections go with them to the invoice that
        // took the last. A note this invoice had invoiced whole (its copies on record) whose every
        // row it holds again is its again (a row given back and taken again).
        if (vendita && !cons && (tutteRighe || chiude))
            posting::acquisiti::spostaMovimenti(db, opSorg, opDest, (*d.testata)[QStringLiteral("TIPO")].str());
        if (vendita && !cons && chiude && !tutteRighe)
            posting::acquisiti::ricollegaAllaFattura(db, t.testata, opSorg, tipoSorg);
        // What was taken, for its exact return when the row is taken back or the document deleted.
        a.chiude = chiude;
        a.codice = c.TXTCODART;
        a.tipoArticolo = c.txtTIPOarticolo;
        a.variante = c.TXTvariante;
        a.colli = numero(c.TXTQUACOLLI);
        a.parte = (*d.testata)[QStringLiteral("CLIFOR")].str();
        legame = posting::acquisiti::registra(db, a);
        tr.commit();
        riuscita = true;
        d.riferimento.clear();
    } catch (...) {
        if (!passoNonRiuscito(d))
            throw;
        return esito;
    }
    if (d.iva)
        d.iva->Requery();

    if (!mag::numerico(v[C_GIACVARIANTE]))
        v[C_GIACVARIANTE] = QStringLiteral("0");
    v[C_STATO] = QStringLiteral("OK");
    if (cons)
        txttotconto = testo(numero(txttotconto) + q);
    else if (!vendita)
        txttotconto = testo(numero(txttotconto) - Currency::fromInt(1));
    for (int col : {C_QUA, C_CONTODEP, C_GIACVARIANTE})
        v[col] = testo(numero(v[col]) - q);
    v[C_QUACARICATA] = testo(q);
    v[C_RIGANUOVA] = scrive ? QString::number(numrig) : QString();
    v.intera = intera;
    v.tquaScritta = scrive ? tquaRiga : QString();
    v.importo = importo;
    v.tquaSorgente = tquaSorg;
    v.legame = legame;
    esito.fatto = true;
    return esito;
}

namespace {

// Why the note cannot be taken whole now, "" when it can: another workstation holds it (its
// window has it open, as when its rows are still being entered), or another document took any
// of its rows listed as open, or the note itself, since the list was read (the row is gone,
// marked, or its open quantity is no longer the listed one; the note names another invoice or
// has its own).
QString presaAltrove(db::Database& db, const Destinazione& d, const QList<Voce>& voci, const QList<int>& indici,
                     const QString& documento) {
    const qint64 opDest = (*d.testata)[QStringLiteral("OPERAZIONE")].toLong();
    const QString altra = QStringLiteral("Attenzione: Il DDT ") + documento +
                          QStringLiteral(" è in acquisizione da un'altra postazione: nessuna riga acquisita.");
    QSet<qint64> testate;
    for (int i : indici) {
        const Voce& v = voci[i];
        if (v.acquisita())
            continue;
        const Tabelle t = tabelleVoce(v);
        const qint64 op = v[C_OPERAZIONE].toLongLong();
        if (!testate.contains(op)) {
            testate.insert(op);
            // Only whether another holds it is asked: the note is not this workstation's to hold.
            const posting::EsitoBlocco b = posting::TITOLAREblocco(db, {t.testata, op, d.TIPOdocumento}, ctx().UTENTEcorrente);
            if (!b.preso)
                return QStringLiteral("Attenzione: Il DDT ") + documento + QStringLiteral(" è impegnato dal terminale ") +
                       b.titolare + QStringLiteral(": nessuna riga acquisita.");
            db::Recordset h = db.openRecordset(
                QStringLiteral("SELECT OPEFATDIF, FAT FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(t.testata),
                {op, d.TIPOdocumento});
            if (h.EOF_())
                return altra;
            const qint64 fattura = h[QStringLiteral("OPEFATDIF")].toLong();
            const QString numero = h[QStringLiteral("FAT")].str().trimmed();
            if ((fattura != 0 && fattura != opDest) || (!numero.isEmpty() && numero != QLatin1String("0")))
                return altra;
            // Rows the list does not know (written after it was read, while the note was being
            // entered elsewhere): the list is not the note's.
            int elencate = 0;
            for (const Voce& w : voci)
                if (w[C_OPERAZIONE].toLongLong() == op && tabelleVoce(w).righe == t.righe && (!w.acquisita() || !w.intera))
                    ++elencate;
            const int aperte =
                db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE OPERAZIONE = ? AND TIPO = ? AND OPE_ACQU = 0 AND "
                                         "OPEFATDIF = 0 AND COALESCE(TEST_ACQU, 'N') IN ('', 'N')%2")
                              .arg(t.righe, d.ACQcosa == QLatin1String("DDTVEN") ? QString()
                                                                                 : QStringLiteral(" AND COALESCE(TQUA, '') <> 'CD'")),
                          {op, d.TIPOdocumento})
                    .toInt();
            if (aperte > elencate)
                return altra;
        }
        db::Recordset r = db.openRecordset(
            QStringLiteral("SELECT QUA, TEST_ACQU, OPE_ACQU, OPEFATDIF FROM %1 WHERE OPERAZIONE = ? AND TIPO = ? AND NUMRIG = ?")
                .arg(t.righe),
            {op, d.TIPOdocumento, v[C_NUMRIGA].toInt()});
        if (r.EOF_() || r[QStringLiteral("TEST_ACQU")].str().toUpper() == QLatin1String("S") ||
            r[QStringLiteral("OPE_ACQU")].toLong() != 0 || r[QStringLiteral("OPEFATDIF")].toLong() != 0 ||
            testo(r[QStringLiteral("QUA")].cur()) != v[C_QUA])
            return altra;
    }
    return QString();
}

} // namespace

EsitoNota acquisisceNota(Destinazione& d, QList<Voce>& voci, const QString& documento, QString& txttotconto) {
    EsitoNota esito;
    const QString nota = documento.toUpper();
    QList<int> indici;
    for (int i = 0; i < voci.size(); ++i)
        if (voci[i].documento.toUpper() == nota)
            indici << i;
    if (indici.isEmpty())
        return esito;
    // What the pass changes, given back when it does not go through.
    QList<Voce> primaVoci;
    for (int i : indici)
        primaVoci << voci[i];
    const Destinazione primaD = d;
    const QString primoTotale = txttotconto;
    auto ripristina = [&] {
        for (int k = 0; k < indici.size(); ++k)
            voci[indici[k]] = primaVoci[k];
        d = primaD;
        txttotconto = primoTotale;
    };
    db::Database& db = *d.db;
    try {
        // The note is this workstation's until the pass ends: another one waits or is refused.
        db::Transaction tr(db);
        if (const QString rifiuto = fatturataAltrove(d); !rifiuto.isEmpty()) {
            messaggio(rifiuto);
            return esito;
        }
        if (const QString rifiuto = presaAltrove(db, d, voci, indici, documento); !rifiuto.isEmpty()) {
            messaggio(rifiuto);
            esito.altraPostazione = true;
            return esito;
        }
        scriveRiferimento(d, documento);
        for (int i : indici) {
            CampiRiga c;
            caricaCampi(voci[i], c);
            if (acquisisce(d, voci[i], c, TASTO_F9, true, txttotconto).fatto)
                ++esito.prese;
        }
        // No row of the note taken: no reference to it either.
        d.riferimento.clear();
        tr.commit();
    } catch (...) {
        ripristina();
        bool occupato = false;
        try {
            throw;
        } catch (const JetError& e) {
            occupato = e.number() == jet::Locked;
        } catch (...) {
        }
        if (!passoNonRiuscito(d))
            throw;
        esito.prese = 0;
        esito.altraPostazione = occupato;
        return esito;
    }
    return esito;
}

void scriveRiferimento(Destinazione& d, const QString& numeroData) {
    d.riferimento = QStringLiteral("Rif. DDT ") + numeroData;
}

Esito storna(Destinazione& d, Voce& v, QString& txttotconto) {
    Esito esito;
    esito.focus = QStringLiteral("COrpo");
    if (!v.acquisita()) {
        messaggio(QStringLiteral("Attenzione: Articolo non acquisito."));
        return esito;
    }
    db::Database& db = *d.db;
    const bool cons = consegna(d);
    const Tabelle t = tabelleVoce(v);
    const qint64 opSorg = v[C_OPERAZIONE].toLongLong();
    const int rigaSorg = v[C_NUMRIGA].toInt();
    const QString tipoSorg = d.TIPOdocumento;
    // What was taken, as recorded when it was taken.
    const Currency q = numero(v[C_QUACARICATA]);
    const bool scritta = !v[C_RIGANUOVA].isEmpty();
    const int numrig = v[C_RIGANUOVA].toInt();
    try {
        db::Transaction tr(db);
        db::Recordset testa = db.openRecordset(
            QStringLiteral("SELECT rowid FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(t.testata), {opSorg, tipoSorg});
        if (testa.EOF_()) {
            messaggio(QStringLiteral("Attenzione: Anomalia record ") + condizione(opSorg, tipoSorg));
            return esito;
        }
        db::Recordset riga = db.openRecordset(
            QStringLiteral("SELECT rowid FROM %1 WHERE OPERAZIONE = ? AND TIPO = ? AND NUMRIG = ?").arg(t.righe),
            {opSorg, tipoSorg, rigaSorg});
        if (riga.EOF_()) {
            messaggio(QStringLiteral("Anomalia in lettura riga conto deposito."));
            return esito;
        }

        if (scritta) {
            if (!suRiga(*d.corpo, numrig)) {
                messaggio(QStringLiteral("Attenzione: La riga acquisita ") + QString::number(numrig) +
                          QStringLiteral(" non è più nel documento."));
                return esito;
            }
            db::Recordset& corpo = *d.corpo;
            quotaIva(d, corpo, posting::REGISTRAiva::STORNA);
            const QString codice = corpo[QStringLiteral("CODICE")].str();
            posting::RigaStorno s =
                posting::stornoDellaRiga(*d.testata, corpo, d.iva, d.TIPOdocumento, d.DA_DOVE, scontoDefiscalizzato(*d.testata));
            s.tqua = v.tquaScritta;
            s.tasto = QStringLiteral("F3");
            s.tipoVariante = v[C_TIPOARTICOLO].toUpper();
            s.tipof = corpo[QStringLiteral("TIPOF")].str();
            posting::STORNArecord::STORNAriga(s);
            if (suRiga(*d.corpo, numrig))
                d.corpo->Delete();
            // Rows written as appendices of it (extra description lines) go with it.
            if (!codice.isEmpty()) {
                const QString legame = (QString::number(numrig) + QStringLiteral("-_-") + codice).toUpper();
                d.corpo->Requery();
                for (; !d.corpo->EOF_(); d.corpo->MoveNext())
                    if ((*d.corpo)[QStringLiteral("LEGATOA")].str().toUpper() == legame)
                        d.corpo->Delete();
            }
        }

        // The source header and row get back what the acquisition took, and its stock side.
        posting::acquisiti::Acquisito a = dallaVoce(d, v, tipoSorg, opSorg, rigaSorg, q);
        a.importo = v.importo;
        a.intera = v.intera;
        a.scritta = scritta;
        a.tquaSorg = v.tquaSorgente;
        posting::acquisiti::restituisceSorgente(db, a);
        aggiornaMagazzino(db, d, v[C_CODART], v[C_TIPOARTICOLO], v[C_VARIANTE], q, numero(v[C_COLLI]), true,
                          !cons && scritta && v.tquaScritta == posting::acquisiti::omaggioDi(d.ACQcosa));
        if (v.legame)
            posting::acquisiti::dimentica(db, v.legame);
        tr.commit();
    } catch (...) {
        if (!passoNonRiuscito(d))
            throw;
        return esito;
    }
    if (d.iva)
        d.iva->Requery();
    d.corpo->Requery();

    if (!mag::numerico(v[C_GIACVARIANTE]))
        v[C_GIACVARIANTE] = QStringLiteral("0");
    v[C_STATO] = QString();
    if (!vb::IsNumeric(txttotconto))
        txttotconto = QStringLiteral("0");
    txttotconto = cons ? testo(numero(txttotconto) - q) : testo(numero(txttotconto) + Currency::fromInt(1));
    for (int col : {C_CONTODEP, C_GIACVARIANTE, C_QUA})
        v[col] = testo(numero(v[col]) + q);
    v[C_QUACARICATA] = testo(q);
    v[C_RIGANUOVA] = QString();
    v.intera = false;
    v.tquaScritta.clear();
    v.importo = Currency();
    v.tquaSorgente.clear();
    v.legame = 0;
    esito.fatto = true;
    return esito;
}

} // namespace velmo::sales::acquisizione
