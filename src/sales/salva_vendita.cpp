#include "sales/salva_vendita.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "posting/coge_old_importi.h"
#include "posting/acquisiti.h"
#include "posting/differenza_documento.h"
#include "posting/importi.h"
#include "posting/interfaccia.h"
#include "posting/iva_altre_spese.h"
#include "posting/partite_documento.h"
#include "posting/registrazione.h"
#include "posting/righe_contabili.h"
#include "posting/saldi.h"
#include "posting/totali.h"
#include "posting/vendita_aperta.h"
#include "sales/pagamenti_vendita.h"
#include "sales/sconto_documento.h"
#include "util/module1.h"

#include <QTime>

#include <optional>

namespace velmo::sales {

using vb::Currency;
using posting::numero;

namespace {

QString s(const char* t) { return QString::fromLatin1(t); }

// The sale entry's accounting number (the header's OPERCO).
qint64 operco(db::Database& db, const Documento& d) {
    return db.scalar(QStringLiteral("SELECT OPERCO FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(d.testata()),
                     {d.operazione, d.TI_PO})
        .toLongLong();
}

// The row of the sale entry on `conto` for parties of kind `tclifor`, as the recordset of one
// row (EOF when the entry has none).
db::Recordset rigaEntrata(db::Database& db, const Documento& d, const QString& tclifor, const QString& conto) {
    return db.openRecordset(QStringLiteral("SELECT * FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = ? AND OPERAZIONE = ? "
                                           "AND TCLIFOR = ? AND CONTO = ? ORDER BY NUMRIGA LIMIT 1"),
                            {d.operazione, d.TI_PO, operco(db, d), tclifor, conto});
}

bool haEntrata(db::Database& db, const Documento& d) {
    return !db.scalar(s("SELECT 1 FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = ? AND OPERAZIONE = ? LIMIT 1"),
                      {d.operazione, d.TI_PO, operco(db, d)})
                .isNull();
}

// Moves the row's amount by `delta` and its party's balance on the row's side with it.
void muoviRiga(db::Database& db, db::Recordset& riga, Currency delta) {
    if (delta.isZero())
        return;
    riga.Edit();
    riga.set(s("IMPORTODOC"), (riga[s("IMPORTODOC")].cur() + delta).toVariant());
    riga.Update();
    posting::movimentaSaldo(db, riga[s("TCLIFOR")].str(), riga[s("CONTO")].str(), delta, riga[s("SEZIONE")].str(), 1);
}

QString Context::*impostazioneDi(const QString& tipo) {
    if (tipo == QLatin1String("ST"))
        return &Context::CONTOricavitrasporto;
    if (tipo == QLatin1String("SI"))
        return &Context::CONTOproventivari;
    if (tipo == QLatin1String("SE"))
        return &Context::CONTOricaviesenti;
    if (tipo == QLatin1String("CO"))
        return &Context::CONTOconai;
    return &Context::CONTOivavendite;
}

const QString& contoDi(const QString& tipo) { return ctx().*impostazioneDi(tipo); }

QString descrizioneDi(const QString& tipo) {
    if (tipo == QLatin1String("ST"))
        return s("Trasporto");
    if (tipo == QLatin1String("SI") || tipo == QLatin1String("SE"))
        return s("Proventi vari");
    if (tipo == QLatin1String("CO"))
        return s("Conai");
    return s("Iva");
}

} // namespace

const std::vector<forms::ColonnaDati<DatiPiede>>& DatiPiede::colonneDati() {
    using forms::Forma;
    using P = DatiPiede;
    static const std::vector<forms::ColonnaDati<P>> colonne{
        {"DESTLIBERA", Forma::testo, &P::txtoggetto, nullptr, "NOTEBUONOI"},
        {"IVADIFFERITA", Forma::sn, nullptr, &P::chkIVADIFFERITA, ""},
        {"SPESETRA", Forma::cifra, &P::txtspetra},
        {"SPESEFAT", Forma::cifra, &P::txtspeimp},
        {"SPESEESE", Forma::cifra, &P::txtspeese},
        {"TCONAI", Forma::cifra, &P::txtconai},
        {"SCONTO", Forma::cifra, &P::txtPsco},
        {"NUMRICSF", Forma::testo, &P::txtnumrichi},
        {"CODDEST", Forma::codice, &P::DESTInatario},
        {"CODPAGA", Forma::codice, &P::PAGAmento},
        {"CODBANC", Forma::codice, &P::Banca},
        {"CODTITR", Forma::codice, &P::TIPOTRAsporto},
        {"CODTRAS", Forma::codice, &P::CAUSale},
        {"CODVETT", Forma::codice, &P::VETtore},
        {"CODIVA", Forma::codice, &P::IVAforzata},
        {"CODCONS", Forma::codice, &P::INSTallatore},
        {"CODASPE", Forma::codice, &P::ASPetto},
        {"CODNOTE", Forma::codice, &P::CMBnote},
        {"TRASPORTO", Forma::iniziale, &P::TRAsporto},
        {"DATASCONTRINO", Forma::data, &P::TXTDATASCONTRINO},
        {"DATAORD", Forma::data, &P::txtdataord},
        {"NUMORD", Forma::testo, &P::txtnumord},
        {"SCONTRINO", Forma::testo, &P::txtnumscontrino},
        {"TESTFATT", Forma::sn, nullptr, &P::txtdafatturare},
        {"PESO", Forma::cifra, &P::TXTPESO},
        {"TOTCOLLI", Forma::cifra, &P::TXTCOLLI},
        {"DESCOLLI", Forma::testo, &P::TXTDESCOLLI},
    };
    return colonne;
}

posting::ArrayContabili vociDocumento(const Documento& d, const QString& cliente) {
    return posting::vociDocumentoVendita(cliente, d.notaCredito());
}

void REGISTRAdocumento(db::Database& db, const Documento& d, ContabilitaDocumento& c) {
    if (d.senzaContabilita())
        return;
    db::Transaction t(db);
    // Header, VAT summary and entry: the rows are not read, so that a row's write can post it.
    struct {
        db::Recordset testata, iva, coge;
    } rs{db.openRecordset(QStringLiteral("SELECT * FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(d.testata()),
                          {d.operazione, d.TI_PO}),
         db.openRecordset(QStringLiteral("SELECT * FROM %1 WHERE OPERMAGA = ? AND TIPO = ?").arg(d.iva()),
                          {d.operazione, d.TI_PO}),
         righeContabili(db, d)};
    if (rs.testata.EOF_())
        return;
    const qint64 numero = rs.testata[s("OPERCO")].toLong();
    posting::ArrayContabili a = vociDocumento(d, rs.testata[s("CLIFOR")].str());
    QString programma = d.PRO_GRAMMAMMA;
    posting::COGEcaricaimporti(programma, &rs.coge, rs.testata, nullptr, rs.iva, a, true);
    // What the balances give back is the entry the archive holds now, whoever posted it last.
    posting::ArrayContabili registrata = vociDocumento(d, rs.testata[s("CLIFOR")].str());
    programma = d.PRO_GRAMMAMMA;
    posting::COGEcaricaimporti(programma, &rs.coge, rs.testata, nullptr, rs.iva, registrata, false);
    posting::ArrayContabili salvati;
    posting::COGEcaricaOLDimporti(d.PRO_GRAMMAMMA, registrata, salvati);
    posting::Registrazione r;
    r.operMoma = QString::number(d.operazione);
    r.tipoMoma = d.TI_PO;
    r.tipoContabile = s("FTV");
    r.operazione = static_cast<qint32>(numero);
    r.programma = d.PRO_GRAMMAMMA;
    r.dataIns = rs.testata[s("DATA")].date();
    r.documento = rs.testata[s("FAT")].str();
    r.dataDoc = rs.testata[s("DATAFAT")].value();
    r.contaRegistrazioni = c.CONTAregistrazioni;
    // The entry's own rows come first in the accounting set: rewrite them when there are any.
    rs.coge.Requery();
    r.nuoveRighe = rs.coge.EOF_() || rs.coge[s("OPERAZIONE")].toLong() != numero || numero == 0;
    r.numRiga = r.nuoveRighe ? 0 : c.NUMRIGAcoge;
    posting::REGISTRAcontabile(r, a, salvati, rs.coge, &rs.iva, &rs.testata, nullptr);
    t.commit();
    c.IMPORTIreg = a;
    c.IMPORTIregold = salvati;
    c.CONTAregistrazioni = r.contaRegistrazioni;
    c.NUMRIGAcoge = db.scalar(s("SELECT MAX(NUMRIGA) FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = ? AND OPERAZIONE = ?"),
                              {d.operazione, d.TI_PO, r.operazione})
                        .toInt();
}

void entrataSegueRighe(db::Database& db, const Documento& d) {
    // A document that posts no entry owes what its rows charge: its open state follows them.
    if (d.senzaContabilita()) {
        if (!d.preventivo())
            posting::STATOsegue(db, {d.testata(), d.operazione, d.TI_PO});
        return;
    }
    const qint64 numero =
        db.scalar(QStringLiteral("SELECT OPERCO FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(d.testata()),
                  {d.operazione, d.TI_PO})
            .toLongLong();
    const posting::TestataBloccabile t{d.testata(), d.operazione, d.TI_PO};
    if (numero == 0) {
        posting::STATOsegue(db, t);
        return;
    }
    ContabilitaDocumento c;
    c.NUMRIGAcoge = db.scalar(QStringLiteral("SELECT MAX(NUMRIGA) FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = ? AND "
                                             "OPERAZIONE = ?"),
                              {d.operazione, d.TI_PO, numero})
                        .toInt();
    // A document whose entry its window has not made yet gets it there.
    if (c.NUMRIGAcoge == 0) {
        posting::STATOsegue(db, t);
        return;
    }
    REGISTRAdocumento(db, d, c);
}

Currency totaleIvaDocumento(db::Database& db, const Documento& d) {
    db::Recordset iva = db.openRecordset(QStringLiteral("SELECT * FROM %1 WHERE OPERMAGA = ? AND TIPO = ?").arg(d.iva()),
                                         {d.operazione, d.TI_PO});
    Currency t;
    if (iva.EOF_())
        return t;
    for (const char* f : {"TOTIVA1", "TOTIVA2", "TOTIVA3", "TOTIVA4", "TOTIVA5", "TOTIVA6", "IVATRA", "IVAALT", "IVAESE",
                          "IVACONAI"})
        t += iva[QLatin1String(f)].cur();
    return t;
}

bool RETTIFICAcontabilita(db::Database& db, const Documento& d, const QString& tipo, Currency nuovo, Currency vecchio,
                          ContabilitaDocumento& c) {
    if ((nuovo + vecchio).isZero() && tipo != QLatin1String("RI")) {
        MsgBox(QStringLiteral("Attenzione: Non è stato digitato l'importo."));
        return false;
    }
    if (d.senzaContabilita())
        return true;
    const QString& conto = contoDi(tipo);
    if (conto.isEmpty()) {
        // No line can stand on an empty setting: an amount to post there refuses the save.
        if ((tipo == QLatin1String("AI") ? nuovo - vecchio : nuovo).isZero())
            return true;
        posting::RIFIUTAcontomancante(impostazioneDi(tipo));
    }
    const QString cliente = db.scalar(QStringLiteral("SELECT CLIFOR FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(d.testata()),
                                      {d.operazione, d.TI_PO})
                                .toString();
    db::Recordset riga = rigaEntrata(db, d, s("O"), conto);
    const Currency prima = riga.EOF_() ? Currency() : riga[s("IMPORTODOC")].cur();
    Currency dopo;
    if (tipo == QLatin1String("AI"))
        dopo = prima + nuovo - vecchio;
    else
        dopo = nuovo;
    const Currency delta = dopo - prima;
    const bool iva = tipo == QLatin1String("AI") || tipo == QLatin1String("RI");
    if (riga.EOF_()) {
        if (delta.isZero())
            return true;
        // A line the entry did not have: after its last row, on the ledger's side.
        RecordsetDocumento rs(db, d);
        c.NUMRIGAcoge = std::max(c.NUMRIGAcoge, db.scalar(s("SELECT MAX(NUMRIGA) FROM vlm_01m WHERE OPERAZIONE = ?"),
                                                          {operco(db, d)})
                                                    .toInt()) +
                        1;
        posting::RigaContabile nuova;
        nuova.set(s("OPERAZIONE"), operco(db, d));
        nuova.set(s("OPERMOMA"), d.operazione);
        nuova.set(s("TIPOMOMA"), d.TI_PO);
        nuova.set(s("NUMRIGA"), c.NUMRIGAcoge);
        nuova.set(s("DOCUMENTO"), rs.testata[s("FAT")].str());
        if (rs.testata[s("DATAFAT")].date().isValid())
            nuova.set(s("DATADOC"), rs.testata[s("DATAFAT")].date());
        nuova.set(s("SEZIONE"), d.notaCredito() ? s("D") : s("A"));
        nuova.set(s("DESCRIZIONE"), descrizioneDi(tipo));
        nuova.set(s("TCLIFOR"), s("O"));
        nuova.set(s("CONTO"), conto);
        nuova.set(s("DATAINS"), rs.testata[s("DATA")].date());
        nuova.set(s("UTENTE"), ctx().UTENTEcorrente);
        nuova.set(s("IMPORTODOC"), delta.toVariant());
        nuova.set(s("ORA"), posting::oraCorrente());
        nuova.set(s("TIPORIGA"), s("R"));
        nuova.set(s("DAMAGAZZ"), true);
        nuova.inserisci(db);
        posting::movimentaSaldo(db, s("O"), conto, delta, d.notaCredito() ? s("D") : s("A"), 1);
    } else if (dopo.isZero() && !iva) {
        // The item is gone: its line leaves the entry, and what it posted leaves the balance.
        posting::movimentaSaldo(db, s("O"), conto, prima, riga[s("SEZIONE")].str(), -1);
        riga.Delete();
    } else {
        muoviRiga(db, riga, delta);
    }
    db::Recordset rigaCliente = rigaEntrata(db, d, s("C"), cliente);
    if (!rigaCliente.EOF_())
        muoviRiga(db, rigaCliente, delta);
    else if (!cliente.isEmpty())
        posting::movimentaSaldo(db, s("C"), cliente, delta, d.notaCredito() ? s("A") : s("D"), 1);
    return true;
}

EsitoSalva SALVAdocumento(db::Database& db, const Documento& d, DatiPiede& p, bool& ricalcola, bool RIGHEmodificabili,
                          ContabilitaDocumento& c) {
    EsitoSalva e;
    for (QString* t : {&p.txtspetra, &p.txtspeimp, &p.txtspeese, &p.txtconai, &p.txtPsco, &p.TXTCOLLI, &p.TXTPESO,
                       &p.txtnumrichi})
        if (!vb::IsNumeric(*t))
            *t = s("0");
    const bool contabile = !d.senzaContabilita();
    ContabilitaDocumento nuova = c;
    bool ricalcolo = ricalcola;
    bool fatto = false;
    try {
        // Run again whole while another workstation keeps the archive busy a little longer.
        db::riprovaSeOccupato(db, [&] {
            nuova = c;
            ricalcolo = ricalcola;
            e = EsitoSalva{};
            db::Transaction t(db);
            RecordsetDocumento rs(db, d);
            if (rs.testata.EOF_())
                return;
            db::Recordset& h = rs.testata;
            // A column never written holds no amount: an amount typed over it is a change, posted.
            auto diverso = [&](const char* campo, const QString& testo) {
                return h[QLatin1String(campo)].cur() != numero(testo);
            };
            bool cambiati = diverso("SPESETRA", p.txtspetra) || diverso("SPESEFAT", p.txtspeimp) ||
                            diverso("SPESEESE", p.txtspeese) || diverso("SCONTO", p.txtPsco);
            struct Coppia {
                const char* tipo;
                const char* campo;
                Currency nuovo, vecchio;
            };
            Coppia coppie[] = {{"ST", "SPESETRA", {}, {}}, {"SI", "SPESEFAT", {}, {}}, {"SE", "SPESEESE", {}, {}},
                               {"CO", "TCONAI", {}, {}}};
            const QString* campi[] = {&p.txtspetra, &p.txtspeimp, &p.txtspeese};
            for (int i = 0; i < 3; ++i)
                if (diverso(coppie[i].campo, *campi[i])) {
                    coppie[i].nuovo = numero(*campi[i]);
                    coppie[i].vecchio = h[QLatin1String(coppie[i].campo)].cur();
                }
            // The levy follows the rows: a document without one takes none, and a 0 shows the stored levy.
            const Currency conaiTestata = h[s("TCONAI")].cur();
            if (conaiTestata.isZero() || numero(p.txtconai).isZero()) {
                p.txtconai = posting::testoNumero(conaiTestata);
            } else if (numero(p.txtconai) != conaiTestata) {
                coppie[3].nuovo = numero(p.txtconai);
                coppie[3].vecchio = conaiTestata;
                cambiati = true;
            }
            const Currency ivaPrima = contabile ? totaleIvaDocumento(db, d) : Currency();
            if (cambiati && !RIGHEmodificabili) {
                MsgBox(QStringLiteral("Attenzione : Impossibile modificare (Ri.Ba o Tratta già emessa)."));
                e.rifiutato = true;
                return;
            }
            if (p.txtPsco != QLatin1String("0") ||
                (!h[s("SCONTO")].cur().isZero() && h[s("SCONTO")].cur() != numero(p.txtPsco)))
                ricalcolo = true;
            const QString codiceIva = util::codiceVoce(p.IVAforzata);
            if (h[s("CODIVA")].str() != codiceIva && !d.preventivo())
                ricalcolo = true;
            if (ricalcolo)
                cambiati = true;
            // The stored expenses and levy leave the VAT summary only when new amounts go in after.
            const bool spese = contabile && cambiati && !ricalcolo;
            if (spese) {
                Currency usato;
                posting::AGGIORNAivaaltrespese::RIPARTISCEspese(h, rs.iva, nullptr, true, usato, false);
            }

            // What is left to collect moves by what the save changes of the card (the foot's
            // voucher and coupons, the entry).
            std::optional<posting::DifferenzaInCorso> differenza;
            if (!d.preventivo())
                differenza.emplace(db, posting::TestataBloccabile{d.testata(), d.operazione, d.TI_PO});
            h.Edit();
            forms::scriviColonne(h, p, d.preventivo(), posting::valoreColonna);
            h.Update();
            // A delivery note invoiced waits no longer, whatever the box says.
            if (p.txtdafatturare &&
                !posting::acquisiti::daFatturareDellaPersona(db, d.testata(), d.operazione, d.TI_PO, true)) {
                p.txtdafatturare = false;
                h.Requery();
            }
            e.nascondiOggetto = d.ddt() && util::codiceVoce(p.DESTInatario) == QLatin1String("DDD");

            if (contabile && cambiati) {
                h.Requery();
                if (ricalcolo || !haEntrata(db, d)) {
                    // The totals and the VAT summary rebuilt from the rows, the entry posted whole. The
                    // expenses go in first: their groups take their VAT codes, which the rebuild keeps.
                    Currency usato;
                    posting::AGGIORNAivaaltrespese::RIPARTISCEspese(h, rs.iva, nullptr, false, usato, false);
                    if (!posting::RICALCOLAopemaga::RICALCOLAtotali(d.tipoRicalcolo(), rs.testata, rs.corpo, rs.iva))
                        throw posting::PostingRefused(s("ricalcolo"));
                    // The document discount goes into the VAT summary the entry is posted from.
                    if (const std::optional<double> sconto = percentualeSconto(p.txtPsco))
                        APPLICAscontodocumento(db, d.iva(), d.operazione, d.TI_PO, h[s("CLIFOR")].str(), *sconto);
                    REGISTRAdocumento(db, d, nuova);
                } else {
                    if (spese) {
                        Currency usato;
                        posting::AGGIORNAivaaltrespese::RIPARTISCEspese(h, rs.iva, nullptr, false, usato, false);
                    }
                    for (const Coppia& k : coppie)
                        if (k.nuovo != k.vecchio &&
                            !RETTIFICAcontabilita(db, d, QLatin1String(k.tipo), k.nuovo, k.vecchio, nuova))
                            throw posting::PostingRefused(s("rettifica"));
                    const Currency ivaDopo = totaleIvaDocumento(db, d);
                    if (ivaDopo != ivaPrima)
                        RETTIFICAcontabilita(db, d, s("AI"), ivaDopo, ivaPrima, nuova);
                    // A later posting of the entry (the window's, as it closes on a confirmed number)
                    // starts from the entry as the differences left it, not from the amounts before.
                    QString programma = d.PRO_GRAMMAMMA;
                    posting::COGEcaricaimporti(programma, &rs.coge, rs.testata, &rs.corpo, rs.iva, nuova.IMPORTIreg, false);
                    posting::COGEcaricaOLDimporti(d.PRO_GRAMMAMMA, nuova.IMPORTIreg, nuova.IMPORTIregold);
                }
                // A new total leaves the collections linked to the document as they were.
                posting::partite::riallinea(db, d.operazione, d.TI_PO);
                e.contabilita = true;
            }
            if (differenza)
                differenza->muovi();
            t.commit();
            fatto = true;
        });
    } catch (const posting::PostingRefused&) {
        return e;
    } catch (const JetError& err) {
        erroreArchivio(err, QStringLiteral("documento"));
        return e;
    }
    if (!fatto)
        return e;
    c = nuova;
    ricalcola = ricalcolo;
    e.salvato = true;
    return e;
}

} // namespace velmo::sales
