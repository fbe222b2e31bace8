#include "purchases/righe_acquisto.h"

#include "purchases/contabilita_acquisto.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "posting/acquisiti.h"
#include "posting/calcolo.h"
#include "posting/iva.h"
#include "posting/prima_della_riga.h"
#include "posting/riepilogo_iva.h"
#include "posting/riga_magazzino.h"
#include "posting/riga_vendita.h"
#include "posting/scrittura_riga.h"
#include "posting/storno_righe.h"
#include "posting/tipi.h"
#include "posting/tipi_movimento.h"
#include "posting/vendita_aperta.h"
#include "sales/documento_vendita.h"

namespace velmo::purchases {

using posting::in;
using posting::numero;
using posting::testoNumero;
using vb::Currency;
namespace calcolo = posting::calcolo;

namespace {

QString s(const char* t) { return QString::fromLatin1(t); }

// The header, the VAT summary and one row of the operation (the row being written or taken
// back): a row costs the same whatever the length of the document.
struct Recordsets {
    Recordsets(db::Database& db, const DocumentoAcquisto& d) : db_(db), d_(d) {
        testata = db.openRecordset(
            QStringLiteral("SELECT * FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(tabellaTestataAcquisto(d.tabelle.testata)),
            {d.operazione, d.tabelle.tipo.trimmed()});
        iva = db.openRecordset(s("SELECT * FROM vlm_01i WHERE OPERMAGA = ? AND TIPO = ?"),
                               {d.operazione, d.tabelle.tipo.trimmed()});
        suRiga(-1);
    }
    // Puts the rows recordset on row `numrig` (empty when there is none: a new row goes there).
    bool suRiga(int numrig) {
        corpo = db_.openRecordset(
            QStringLiteral("SELECT * FROM %1 WHERE OPERAZIONE = ? AND TIPO = ? AND NUMRIG = ?").arg(d_.righe()),
            {d_.operazione, d_.tabelle.tipo.trimmed(), numrig});
        return !corpo.EOF_();
    }
    db::Recordset testata, corpo, iva;

private:
    db::Database& db_;
    const DocumentoAcquisto& d_;
};

// A purchase posted to accounting has its entry follow the header and VAT summary as the row left
// them, inside the row's own write: no workstation meets its rows without the entry they make,
// and a busy archive refuses the row whole. The entry moves by what the row changed, so a save
// costs the same for each row whatever the length of the document.
void entrataSegue(db::Database& db, const DocumentoAcquisto& d) {
    if (!d.RECORDcontabile)
        return;
    SEGUEentrataAcquisto(db, d.tabelle, d.operazione);
}

// The stored row's unit net price, taxable amount and VAT, measured one way for writing and
// taking back. Consignment rows and gifts keep no VAT share: the operation's recalculation
// leaves them out too, so the running summary and the rebuilt one agree.
struct Misura {
    Currency netto, imponibile, iva;
};

Misura misura(const DocumentoAcquisto& d, const db::Recordset& riga, const db::Recordset& testata) {
    Misura m;
    const Currency prezzo = riga[s("PREZZO")].cur();
    if (riga[s("CODICE")].str().isEmpty() || prezzo.isZero())
        return m;
    auto scorpora = [&](bool vuoleIva, bool vuoleImponibile) {
        Currency s1 = riga[s("SCO1")].cur(), s2 = riga[s("SCO2")].cur(), s3 = riga[s("SCO3")].cur(),
                 s4 = riga[s("SCO4")].cur();
        return posting::SCORPORAprezzo(prezzo, s1, s2, s3, s4, {}, d.DEFISCALIZZAsconto, riga[s("CODIVA")].str(),
                                       testata[s("CODIVA")].str(), d.tabelle.tipo.trimmed(), vuoleIva,
                                       vuoleImponibile);
    };
    m.netto = scorpora(false, false);
    const QString tqua = riga[s("TQUA")].str().toUpper();
    if (!d.RECORDcontabile || in(tqua, {"CD", "OF", "VP"}))
        return m;
    m.imponibile = scorpora(false, true);
    m.iva = scorpora(true, false);
    return m;
}

void muoviIva(const DocumentoAcquisto& d, Recordsets& rs, const Misura& m, Currency quantita, int modo) {
    if ((m.imponibile + m.iva).isZero() || quantita.isZero())
        return;
    Currency imponibile = m.imponibile, iva = m.iva;
    QString codice = rs.corpo[s("CODIVA")].str();
    const posting::REGISTRAiva::Riepilogo riepilogo{s("vlm_01i"), d.operazione, d.tabelle.tipo.trimmed()};
    const posting::REGISTRAiva::Riga r{rs.corpo[s("PREZZO")].cur(), rs.corpo[s("SCO1")].cur(),
                                       rs.corpo[s("SCO2")].cur(),   rs.corpo[s("SCO3")].cur(),
                                       rs.corpo[s("SCO4")].cur(),   rs.corpo[s("VARIAZ")].cur()};
    const posting::REGISTRAiva::Testata t{rs.testata[s("CODIVA")].str(), d.tabelle.tipo.trimmed()};
    posting::REGISTRAiva::SOMMAivariga(imponibile, iva, codice, quantita, riepilogo, modo, {},
                                       rs.testata[s("DATA")].date(), r, t, d.DEFISCALIZZAsconto);
}

// The running figures a row moves by its key; `segno` 1 adds, -1 takes back. A gift's value
// goes to the gifts total both ways.
void muoviTotali(TotaliAcquisto& t, const QString& tasto, Currency netto, Currency quantita, Currency colli,
                 bool componente, int segno) {
    const Currency k = Currency::fromInt(segno);
    const Currency importo = calcolo::prodotto(netto, quantita) * k;
    const QString key = tasto.toUpper();
    if (key == QLatin1String("F6")) {
        t.txtartoval += importo;
        t.txtTOTqua += quantita * k;
    } else if (key == QLatin1String("F9")) {
        t.TXTTOTOPE += importo;
        t.txtTOTqua += quantita * k;
    } else if (key == QLatin1String("F5") || key == QLatin1String("F4")) {
        t.TXTTOTPARPRE += importo;
        t.txtTOTqua += quantita * k;
    }
    if (!componente)
        t.TXTCOLLI += colli * k;
}

// The header's packaging levy follows the rows: the weight of the row and the levy on it at
// the company's rate, as the operation's recalculation counts them.
void muoviConai(db::Database& db, Recordsets& rs, const QString& codice, Currency quantita, int segno) {
    db::Recordset art = db.openRecordset(s("SELECT PESO FROM vlm_art WHERE CODICE = ?"), {codice});
    const Currency peso = art.EOF_() || art[s("PESO")].isNull() ? Currency::fromInt(1) : art[s("PESO")].cur();
    const Currency aliquota = Currency::fromVariant(db.scalar(s("SELECT CONAI FROM vlm_ditt LIMIT 1")));
    const Currency pesoRiga = calcolo::prodotto(peso, quantita);
    const Currency k = Currency::fromInt(segno);
    rs.testata.Edit();
    rs.testata.set(s("PESOCONAI"), (rs.testata[s("PESOCONAI")].cur() + pesoRiga * k).toVariant());
    rs.testata.set(s("TCONAI"), (rs.testata[s("TCONAI")].cur() + calcolo::percento(pesoRiga, aliquota) * k).toVariant());
    rs.testata.Update();
}

void richiediRiga(Recordsets& rs, int numrig) {
    if (!rs.suRiga(numrig))
        sales::rifiuta(s("Anomalia lettura corpo."));
}

QString dataLotto(const QString& testo) { return vb::IsDate(testo) ? testo : s("01/01/1900"); }

posting::RichiestaRiga richiesta(const DocumentoAcquisto& d, const RigaAcquisto& r, Recordsets& rs,
                                 const QString& tasto, const QString& tqua) {
    posting::RichiestaRiga q;
    posting::campiRichiesta(q, r, rs);
    q.tipo = d.tabelle.tipo.trimmed();
    q.tqua = tqua;
    q.programma = d.tabelle.programma.trimmed().toUpper();
    q.tasto = tasto;
    q.scontoDefiscalizzato = d.DEFISCALIZZAsconto ? -1 : 0;
    q.data = d.DATAoper.isValid() ? d.DATAoper : ctx().DATAlavoro;
    q.maga = posting::codiceDeposito(r.CMBdeposito);
    q.dataRichiamo = r.TXTDATArichi;
    q.dataScadenzaTesto = r.txtdatsca;
    q.descrizVariante = r.TXTdesvar;
    q.listino = r.txtlis1;
    q.peso = numero(r.TXTPESOART);
    q.dastamp = 1;
    q.dataScadenza = vb::parseDate(dataLotto(r.txtdatasca));
    q.dataProduzione = vb::parseDate(dataLotto(r.txtdatapro));
    return q;
}

void normalizza(RigaAcquisto& r) {
    if (!vb::IsNumeric(r.TXTPESOART))
        r.TXTPESOART = s("0");
    if (!vb::IsNumeric(r.TXTQUA) || (numero(r.TXTQUA).isZero() && !r.QUANTITAzero))
        r.TXTQUA = s("1");
    for (QString* t : {&r.TXTSCO1, &r.TXTSCO2, &r.TXTSCO3, &r.TXTSCO4, &r.txtpre, &r.TXTQUACOLLI})
        if (!vb::IsNumeric(*t))
            *t = s("0");
    r.txtdatapro = dataLotto(r.txtdatapro);
    r.txtdatasca = dataLotto(r.txtdatasca);
}

// The row's figures as the step before it is written reads them (a purchase row knows no stock).
bool ammessa(const RigaAcquisto& r, const QString& tasto) {
    const posting::CifreRiga c{numero(r.TXTQUA),  numero(r.TXTQUACOLLI), numero(r.txtpre),     numero(r.TXTSCO1),
                               numero(r.TXTSCO2), numero(r.TXTSCO3),     numero(r.TXTSCO4),    numero(r.TXTPESOART),
                               {},                numero(r.TXTultPREACQ)};
    return posting::primaDellaRiga(r.TXTCODART, c, tasto);
}

// The article's extra description lines: rows of the article's code with the line as their
// description, quantity 1 and price 0, linked to the row just written. They move no stock and
// add nothing to the totals.
void scriveDescrizioni(db::Database& db, const DocumentoAcquisto& d, const RigaAcquisto& riga,
                       Recordsets& rs, const QString& tasto, const QString& tqua, int rigaArticolo,
                       int& ultima, QList<int>& legate) {
    const QStringList linee = posting::descrizioniAggiuntive(db, riga.TXTCODART);
    const QString legame = posting::testoLegame(rigaArticolo, riga.TXTCODART);
    for (const QString& linea : linee) {
        ++ultima;
        posting::RichiestaRiga q = richiesta(d, riga, rs, tasto, tqua);
        q.qua = Currency::fromInt(-9999999);
        q.colli = q.prezzo = q.sco1 = q.sco2 = q.sco3 = q.sco4 = Currency();
        q.dataRichiamo.clear();
        q.dataScadenzaTesto.clear();
        q.descrizVariante.clear();
        q.descriz = linea;
        q.numrig = ultima;
        // Nothing of the article's stock, prices or suppliers' figures moves for a text line.
        q.salta = true;
        if (!posting::AGGIUNGErigamagazzino(q).endsWith(QLatin1String("A-_")))
            continue; // refused at a return's question: the next line is still written
        richiediRiga(rs, ultima);
        rs.corpo.Edit();
        rs.corpo.set(s("LEGATOA"), legame);
        rs.corpo.set(s("QUA"), Currency::fromInt(1).toVariant());
        rs.corpo.Update();
        legate << ultima;
    }
}

// Takes row `numrig` back inside the caller's transaction (the mirror of writing it) and, with
// `elimina`, deletes it with the rows linked to it.
void storna(db::Database& db, const DocumentoAcquisto& d, Recordsets& rs, int numrig, bool elimina,
            TotaliAcquisto& tot, EsitoStornoAcquisto& e) {
    richiediRiga(rs, numrig);
    posting::acquisiti::rifiutaSePresa(db, d.righe(), d.operazione, d.tabelle.tipo.trimmed(), numrig);
    const QString codice = rs.corpo[s("CODICE")].str();
    const QString tqua = rs.corpo[s("TQUA")].str();
    e.tasto = rs.corpo[s("TIPOF")].str();
    const Currency quantita = rs.corpo[s("QUA")].cur();
    const Currency colli = rs.corpo[s("COLLI")].cur();
    const QString tipo = d.tabelle.programma.trimmed().toUpper() == QLatin1String("FO_NOTE") ? s("BF") : s("AM");

    db::Recordset art = db.openRecordset(
        s("SELECT TART, PESO, CONAI, DESCRIZ1, DESCRIZ2, DESCRIZ3 FROM vlm_art WHERE CODICE = ?"), {codice});
    const bool esiste = !codice.isEmpty() && !art.EOF_();
    const QString tart = esiste ? art[s("TART")].str().toUpper() : QString();
    const Currency peso = esiste ? art[s("PESO")].cur() : Currency();
    const bool conai = esiste && art[s("CONAI")].toBool();
    e.descrizioni = esiste && !(art[s("DESCRIZ1")].str() + art[s("DESCRIZ2")].str() + art[s("DESCRIZ3")].str()).isEmpty();
    art.Close();

    auto stornaRiga = [&](const QString& kind) {
        posting::RigaStorno r = posting::stornoDellaRiga(rs.testata, rs.corpo, &rs.iva, tipo,
                                                         d.tabelle.programma.trimmed().toUpper(), d.DEFISCALIZZAsconto);
        r.tasto = e.tasto;
        r.tipoVariante = kind;
        r.peso = peso;
        posting::STORNArecord::STORNAriga(r);
    };

    if (!codice.isEmpty()) {
        const Misura m = misura(d, rs.corpo, rs.testata);
        e.PREZZOnetto = m.netto;
        muoviIva(d, rs, m, quantita, posting::REGISTRAiva::STORNA);
        muoviTotali(tot, e.tasto, m.netto, quantita, colli, false, -1);
        if (conai)
            muoviConai(db, rs, codice, quantita, -1);
        richiediRiga(rs, numrig);
        stornaRiga(tart);
    }
    if (!elimina)
        return;
    richiediRiga(rs, numrig);
    rs.corpo.Delete();

    // The rows written with it: description lines (its own code) go; kit components (other
    // articles) are taken back first.
    if (codice.isEmpty())
        return;
    const QString legame = posting::testoLegame(numrig, codice).toUpper();
    QList<int> legate;
    db::Recordset l = db.openRecordset(
        QStringLiteral("SELECT NUMRIG FROM %1 WHERE OPERAZIONE = ? AND TIPO = ? AND UPPER(LEGATOA) = ? "
                       "ORDER BY NUMRIG DESC")
            .arg(d.righe()),
        {d.operazione, d.tabelle.tipo.trimmed(), legame});
    for (; !l.EOF_(); l.MoveNext())
        legate << l[s("NUMRIG")].toInt();
    l.Close();
    for (int n : legate) {
        richiediRiga(rs, n);
        const QString componente = rs.corpo[s("CODICE")].str();
        if (!componente.isEmpty() && componente.compare(codice, Qt::CaseInsensitive) != 0) {
            const QString tasto = rs.corpo[s("TIPOF")].str();
            const Misura m = misura(d, rs.corpo, rs.testata);
            muoviTotali(tot, tasto, m.netto, rs.corpo[s("QUA")].cur(), {}, true, -1);
            stornaRiga(s("C"));
            richiediRiga(rs, n);
            e.composto = true;
        }
        rs.corpo.Delete();
    }
}

// The highest row number of the operation in the archive.
int ultimaRiga(db::Database& db, const DocumentoAcquisto& d) {
    return db.scalar(QStringLiteral("SELECT MAX(NUMRIG) FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(d.righe()),
                     {d.operazione, d.tabelle.tipo.trimmed()})
        .toInt();
}

} // namespace

QString DocumentoAcquisto::righe() const {
    return tabellaTestataAcquisto(tabelle.testata) == QLatin1String("vlm_01t") ? s("vlm_01c") : s("vlm_01cb");
}

EsitoRigaAcquisto SCRIVErigaAcquisto(db::Database& db, const DocumentoAcquisto& d, RigaAcquisto& riga,
                                     const QString& tasto, const QString& tqua, int& NUMEROriga,
                                     TotaliAcquisto& totali) {
    EsitoRigaAcquisto e;
    if (!d.OPERAZIONEmodificabile) {
        MsgBox(QStringLiteral("Attenzione : Impossibile modificare (Ri.Ba o Tratta già emessa)."));
        return e;
    }
    if (d.DDTfatturato) {
        const QString opefatdif =
            db.scalar(QStringLiteral("SELECT OPEFATDIF FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?")
                          .arg(tabellaTestataAcquisto(d.tabelle.testata)),
                      {d.operazione, d.tabelle.tipo.trimmed()})
                .toString();
        const bool reso = d.tabelle.programma.trimmed().toUpper() == QLatin1String("FO_NOTE");
        MsgBox((reso ? QStringLiteral("Attenzione : Impossibile aggiungere righe di reso, ddt già fatturato "
                                      "(operazione di magazzino ")
                     : QStringLiteral("Attenzione : Impossibile aggiungere righe di carico, ddt già fatturato "
                                      "(operazione di magazzino ")) +
               opefatdif + s(")."));
        return e;
    }
    normalizza(riga);
    if (!ammessa(riga, tasto)) {
        e.esito = s("REGOLA");
        return e;
    }
    TotaliAcquisto nuovi = totali;
    std::optional<Recordsets> rs;
    QList<int> legate;
    posting::ScritturaRiga k;
    k.ultimaInArchivio = [&] { return ultimaRiga(db, d); };
    k.prepara = [&](int numrig) {
        rs.emplace(db, d);
        rs->suRiga(numrig);
        if (rs->testata.EOF_())
            sales::rifiuta(s("Attenzione: Operazione inesistente."));
        return richiesta(d, riga, *rs, tasto, tqua);
    };
    // Declined at a question: the number stays taken, nothing of the row is written.
    k.rifiutataTieneNumero = true;
    k.seguito = [&](int numrig, const QString& esito, int& ultima) -> QString {
        richiediRiga(*rs, numrig);
        const Currency quantita = rs->corpo[s("QUA")].cur();
        const Misura m = misura(d, rs->corpo, rs->testata);
        e.PREZZOnetto = Currency::parse(esito.left(esito.size() - 3));
        muoviTotali(nuovi, tasto, e.PREZZOnetto, quantita, numero(riga.TXTQUACOLLI), false, 1);
        muoviIva(d, *rs, m, quantita, posting::REGISTRAiva::AGGIUNGE);
        if (riga.ARTICOLOdescrizioni && !riga.TXTCODART.isEmpty())
            scriveDescrizioni(db, d, riga, *rs, tasto, tqua, numrig, ultima, legate);
        if (riga.ARTICOLOconai && !riga.TXTCODART.isEmpty())
            muoviConai(db, *rs, riga.TXTCODART, quantita, 1);
        // A consignment row waits for no invoice.
        if (!riga.TXTCODART.isEmpty() && tqua.trimmed().toUpper() != QLatin1String("CD"))
            posting::acquisiti::riapreSeChiusa(db, tabellaTestataAcquisto(d.tabelle.testata), d.operazione,
                                               d.tabelle.tipo.trimmed());
        entrataSegue(db, d);
        return {};
    };
    k.erroreArchivio = posting::rigaNonRegistrata;
    const posting::EsitoScrittura scritta = posting::registraRigaDocumento(db, NUMEROriga, k);
    e.esito = scritta.esito;
    if (!scritta.scritta)
        return e;
    e.scritta = true;
    e.numrig = scritta.numrig;
    e.righeLegate = legate;
    totali = nuovi;
    return e;
}

EsitoStornoAcquisto STORNArigaAcquisto(db::Database& db, const DocumentoAcquisto& d, int numrig, bool elimina,
                                       TotaliAcquisto& totali) {
    EsitoStornoAcquisto e;
    TotaliAcquisto nuovi = totali;
    try {
        db::Transaction t(db);
        // A row taken from a delivery note or consignment gives it back what it took.
        if (elimina)
            posting::acquisiti::restituisceRiga(db, d.operazione, d.tabelle.tipo.trimmed(), numrig, d.righe());
        Recordsets rs(db, d);
        storna(db, d, rs, numrig, elimina, nuovi, e);
        // The last row still waiting gone, a note whose other rows were taken whole is invoiced.
        if (elimina)
            posting::acquisiti::chiudeSePreseTutte(db, tabellaTestataAcquisto(d.tabelle.testata), d.operazione,
                                                   d.tabelle.tipo.trimmed());
        entrataSegue(db, d);
        t.commit();
    } catch (const posting::PostingRefused&) {
        return EsitoStornoAcquisto{};
    } catch (const JetError& err) {
        sales::erroreArchivio(err, s("storno"));
        return EsitoStornoAcquisto{};
    }
    e.eseguito = true;
    totali = nuovi;
    return e;
}

EsitoRigaAcquisto SALVAmodificarigaAcquisto(db::Database& db, const DocumentoAcquisto& d, int numrig,
                                            RigaAcquisto& riga, TotaliAcquisto& totali) {
    EsitoRigaAcquisto e;
    if (riga.TXTCODART.isEmpty())
        riga.txtpre = riga.TXTQUACOLLI = riga.TXTSCO1 = riga.TXTSCO2 = riga.TXTSCO3 = riga.TXTSCO4 = s("0");
    normalizza(riga);
    for (QString* t : {&riga.txtlis1, &riga.txtlis2, &riga.txtlis3, &riga.txtlis4, &riga.txtlis5})
        if (!vb::IsNumeric(*t))
            *t = s("0");
    if (!ammessa(riga, s("MODIFICA"))) {
        e.esito = s("REGOLA");
        return e;
    }
    TotaliAcquisto nuovi = totali;
    std::optional<Recordsets> rs;
    EsitoStornoAcquisto st;
    posting::ScritturaRiga k;
    k.modifica = numrig;
    k.prepara = [&](int) {
        rs.emplace(db, d);
        richiediRiga(*rs, numrig);
        posting::acquisiti::rifiutaSeAcquisita(db, d.operazione, d.tabelle.tipo.trimmed(), numrig);
        const QString tqua = rs->corpo[s("TQUA")].str();
        storna(db, d, *rs, numrig, false, nuovi, st);
        richiediRiga(*rs, numrig);
        return richiesta(d, riga, *rs, st.tasto, tqua);
    };
    // Declined: the reversal goes back with the transaction, the old row stays.
    k.seguito = [&](int, const QString& esito, int&) -> QString {
        richiediRiga(*rs, numrig);
        const Currency quantita = rs->corpo[s("QUA")].cur();
        e.PREZZOnetto = Currency::parse(esito.left(esito.size() - 3));
        muoviTotali(nuovi, st.tasto, e.PREZZOnetto, quantita, numero(riga.TXTQUACOLLI), false, 1);
        muoviIva(d, *rs, misura(d, rs->corpo, rs->testata), quantita, posting::REGISTRAiva::AGGIUNGE);
        if (riga.ARTICOLOconai && !riga.TXTCODART.isEmpty())
            muoviConai(db, *rs, riga.TXTCODART, quantita, 1);
        if (!riga.TXTCODART.isEmpty()) {
            const char* campi[] = {"PREZZO", "PREZZO2", "PREZZO3", "PREZZO4", "PREZZO5"};
            const QString* prezzi[] = {&riga.txtlis1, &riga.txtlis2, &riga.txtlis3, &riga.txtlis4, &riga.txtlis5};
            for (int i = 0; i < 5; ++i) {
                const Currency p = numero(*prezzi[i]);
                if (!p.isZero())
                    db.execute(QStringLiteral("UPDATE vlm_art SET %1 = ? WHERE CODICE = ?").arg(QLatin1String(campi[i])),
                               {p.toVariant(), riga.TXTCODART});
            }
            const QString tart = riga.TIPOarticolo.toUpper();
            if (!tart.isEmpty() && tart != QLatin1String("D")) {
                QString sql = s("UPDATE vlm_01e SET LISTINO = ? WHERE CODICE = ? AND MAGA = ? AND NUMPER = ?");
                QList<QVariant> par{numero(riga.txtlis1).toVariant(), riga.TXTCODART, ctx().DEPOSITOprincipale,
                                    riga.TXTGEN1 + riga.TXTGEN2};
                if (tart == QLatin1String("A") || tart == QLatin1String("L")) {
                    sql += s(" AND TIPOVARIANTE = ?");
                    par << (tart == QLatin1String("A") ? s("AB") : s("LO"));
                }
                db.execute(sql, par);
            }
        }
        entrataSegue(db, d);
        return {};
    };
    k.erroreArchivio = posting::rigaNonRegistrata;
    int nessuna = 0;
    const posting::EsitoScrittura scritta = posting::registraRigaDocumento(db, nessuna, k);
    e.esito = scritta.esito;
    if (!scritta.scritta)
        return e;
    e.scritta = true;
    e.numrig = numrig;
    totali = nuovi;
    return e;
}

} // namespace velmo::purchases
