// The shown document's rows, new document, recalculation, save with its accounting, numbers and
// payments, as the window hands them to the window-free procedures (righe_vendita,
// salva_vendita, numeri_vendita, pagamenti_vendita) and shows what they give back.
#include "sales/frmVendite.h"

#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "posting/accorpa_vendita.h"
#include "posting/fatturazione_documenti.h"
#include "posting/riga_magazzino.h"
#include "posting/vendita_aperta.h"
#include "sales/cliente_documento.h"
#include "sales/numeri_vendita.h"
#include "sales/pagamenti_vendita.h"
#include "sales/righe_vendita.h"
#include "sales/salva_vendita.h"
#include "util/commands.h"
#include "util/module1.h"

#include <QApplication>
#include <QHeaderView>
#include <QRegularExpression>

namespace velmo::sales {

using vb::Currency;
using posting::formato2;

namespace {

QString s(const char* t) { return QString::fromLatin1(t); }

db::Database& archivio() { return *ctx().DBazienda; }

void requery(std::unique_ptr<db::Recordset>& rs) {
    if (rs)
        rs->Requery();
}

// The rows recordset on row `numrig`; false when the row is not in it.
bool suRiga(db::Recordset* rs, int numrig) {
    if (!rs || (rs->eof() && rs->bof()))
        return false;
    for (rs->MoveFirst(); !rs->eof(); rs->MoveNext())
        if ((*rs)[QStringLiteral("NUMRIG")].toInt() == numrig)
            return true;
    return false;
}

} // namespace

// --- new document -----------------------------------------------------------------------------

void frmVendite::SCEGLIEcliente() {
    const Context& c = ctx();
    setEnabled(false);
    posting::eliminaSceltaCliente(c.PERCORSOprogramma, c.UTENTEcorrente);
    util::Richiesta q;
    q.modale = true;
    q.membri = {{s("DA_DOVE"), s("VENFATDDT")}};
    util::commands().run(s("frmComodo"), q);
    QApplication::processEvents();
    ANAgrafica->setCurrentIndex(0);
    setEnabled(true);
    // "1234567890" (nothing chosen) and the generic customer come back empty.
    st.CODICEclientescelto = posting::clienteSceltoAccorpa(c.PERCORSOprogramma, c.UTENTEcorrente);
    st.OPERAZIONEnuova = !st.CODICEclientescelto.isEmpty() && st.CODICEclientescelto != QLatin1String("IOIO");
}

void frmVendite::NUOVAoperazione() {
    SCEGLIEcliente();
    if (!st.OPERAZIONEnuova) {
        TXTTESTricerca->setFocus();
        return;
    }
    NuovoDocumento n;
    n.CLIENTEscelto = st.CODICEclientescelto;
    n.DATAfinestra = st.DATAlavorofinestra.isValid() ? st.DATAlavorofinestra : ctx().DATAlavoro;
    n.SCODEdocumento = st.SCONTOdefiscattivo;
    n.CONAIdocumento = st.CONAIditta;
    n.IVACONAIdocumento = st.IVACONAIditta;
    const EsitoNuovo e = NUOVOdocumento(archivio(), documento(), n);
    st.CODICEclientescelto.clear();
    if (!e.creato) {
        st.OPERAZIONEnuova = false;
        TXTTESTricerca->setFocus();
        return;
    }
    TXTTESTricerca->setText(QString::number(e.operazione));
    TXTOPECON->setText(e.operazioneContabile);
    CARICAoperazione();
    SALVAtestata();
    if (!txtCODcli->text().isEmpty() && RStesta) {
        PREPARAlistarighe();
        CARICAlistarighe();
        st.DOCUMENTOaperto = true;
        scheda(1);
        txtcodart->setFocus();
    } else {
        TXTTESTricerca->setFocus();
        st.DOCUMENTOaperto = false;
    }
}

// --- rows ---------------------------------------------------------------------------------------

util::CaselleRiga<RigaVendita> frmVendite::caselleRiga() const {
    using R = RigaVendita;
    using C = util::CasellaRiga<R>;
    using P = util::riga::Posto;
    // The quantity and price come back as the writer completed them; quantity and parcels are
    // refused as the window has always worded it, the parcels never below zero.
    constexpr auto torna = forms::LegameRiga<R>::Ritorno::torna;
    const QString errato = QStringLiteral("Attenzione: Valore errato.");
    return {
        {txtqua, P::Quantita, C::cifra(&R::quantita, torna), util::riga::regola(P::Quantita).conMessaggio(errato)},
        {TXTQUACOLLI, P::Colli, C::cifra(&R::colli),
         util::riga::senzaSegno(util::riga::regola(P::Colli)).conMessaggio(errato)},
        {txtpre, P::Prezzo, C::cifra(&R::prezzo, torna)},
        {TXTSCO1, P::Sconto, C::cifra(&R::sconto1)},
        {TXTSCO2, P::ScontoIntero, C::cifra(&R::sconto2)},
        {TXTSCO3, P::ScontoIntero, C::cifra(&R::sconto3)},
        {TXTSCO4, P::ScontoIntero, C::cifra(&R::sconto4)},
    };
}

void frmVendite::dichiaraRiga() {
    using R = RigaVendita;
    legameRiga_.cifreCon(posting::cifraCampo, posting::testoNumero)
        .testo(txtcodart, &R::TXTCODART)
        .testo(txtbar, &R::txtbar)
        .testo(Txtdes, &R::txtdes);
    util::riga::lega(legameRiga_, caselleRiga(), txtcodart);
    legameRiga_.testo(Txtiva, &R::Txtiva)
        .testo(txtgen1, &R::TXTGEN1)
        .testo(txtgen2, &R::TXTGEN2)
        .testo(Txtcodcas, &R::Txtcodcas)
        .cifra(txtgia, &R::giacenza)
        .voce(CMBdeposito, &R::CMBdeposito)
        .spunta(CHKFUO, &R::CHKFUO)
        .spunta(txtdasta, &R::txtdasta)
        .testo(txtCODcli, &R::txtCODcli)
        .valore<QString>(&R::TIPOarticolo, [this] { return st.TIPOarticolo; })
        .valore<QString>(&R::BARCODEalternativo, [this] { return st.BARCODEalternativo; })
        .cifra(TXTPESOART, &R::peso)
        .testo(TXTFOR, &R::txtfor)
        .testo(TXTEDI, &R::Txtedi)
        .cifra(TXTultPREACQ, &R::ultimoAcquisto)
        .valore<bool>(&R::DESCRIZIONIaggiuntive, [this] { return st.DESCRIZIONIaggiuntive; });
}

std::optional<RigaVendita> frmVendite::rigaDaScrivere() const {
    if (!legameRiga_.controlla())
        return std::nullopt;
    return legameRiga_.leggi();
}

QString frmVendite::SCRIVEriga(const QString& tasto, const QString& tqua, Currency quaOrdine) {
    if (!RStesta || RStesta->eof())
        return {};
    const std::optional<RigaVendita> letta = rigaDaScrivere();
    if (!letta)
        return s("CAMPO");
    RigaVendita r = *letta;
    StatoRighe stato{st.RIGHEmodificabili, st.DDTfatturato, st.OPERAZIONEfatturata};
    TotaliVendita t = totaliFinestra();
    const QString opefatdif = (*RStesta)[s("OPEFATDIF")].str();
    const EsitoRigaVendita e =
        sales::SCRIVEriga(archivio(), documento(), stato, r, tasto, tqua, quaOrdine, st.ULTIMAriga, t, opefatdif);
    legameRiga_.rimetti(r);
    if (e.esito == QLatin1String("V0") || e.esito == QLatin1String("SC")) {
        txtpre->setFocus();
        return e.esito;
    }
    if (e.esito == QLatin1String("GIACENZA")) {
        txtqua->setFocus();
        return e.esito;
    }
    if (!e.scritta)
        return e.esito;
    st.IMPORTOunitario = e.IMPORTOunitario;
    st.OPERAZIONEvariata = true;
    mostraTotali(t);
    requery(RStesta);
    requery(RScorpo);
    requery(RSiva);
    // The row and the rows written with it take their lines; components keep the composite's kind.
    const QString testo = st.TIPOarticolo == QLatin1String("C") ? s("COMPOSTO") : QString();
    QList<int> scritte{e.numrig};
    scritte += e.righeLegate;
    for (int i = 0; i < scritte.size(); ++i)
        if (suRiga(RScorpo.get(), scritte[i]))
            VISUALIZZAriga(scritte[i], true, tqua, false, i == 0 ? QString() : testo);
    ORDINAlistarighe();
    if (e.esito == QLatin1String("FISCALE")) {
        st.RIGAfiscale = e.numrig;
        APREarticolofiscale();
    }
    return e.esito;
}

void frmVendite::SALVAmodificariga(QString& tasto) {
    const int numrig = rigaSelezionataNumero();
    if (numrig <= 0)
        return;
    const std::optional<RigaVendita> letta = rigaDaScrivere();
    if (!letta)
        return;
    RigaVendita r = *letta;
    TotaliVendita t = totaliFinestra();
    const EsitoRigaVendita e = sales::SALVAmodificariga(archivio(), documento(), numrig, r, tasto, t);
    if (!e.scritta)
        return;
    st.IMPORTOunitario = e.IMPORTOunitario;
    st.OPERAZIONEvariata = true;
    mostraTotali(t);
    requery(RStesta);
    requery(RScorpo);
    requery(RSiva);
    // The changed line is written again; rows written with it are listed from the archive.
    if (e.righeLegate.isEmpty() && suRiga(RScorpo.get(), numrig)) {
        VISUALIZZAriga(numrig, false, (*RScorpo)[s("TQUA")].str(), false, QString());
    } else {
        PREPARAlistarighe();
        CARICAlistarighe();
    }
    AZZERAinputriga();
    txtcodart->setFocus();
}

void frmVendite::RICALCOLAoperazione(bool salva) {
    if (!st.OPERAZIONEvariata)
        return;
    setEnabled(false);
    const Documento d = documento();
    RICALCOLAdocumento(archivio(), d);
    requery(RStesta);
    requery(RScorpo);
    requery(RSiva);
    if (!d.senzaContabilita()) {
        // The entry follows the rebuilt summary.
        RICALCOLAiva();
    } else if (d.preventivo() && ctx().PREZZIivacompresa == QLatin1String("N") && RSiva && !RSiva->eof()) {
        RICALCOLAiva();
        IMPORTIpreventivo();
    }
    requery(RScoge);
    requery(RScogeMOVI);
    st.OPERAZIONEvariata = false;
    setEnabled(true);
    if (salva)
        SALVAdocumento(true);
    // Keys typed meanwhile wait for the recalculation: an Esc run here would close the document
    // its caller (the document's load) is still showing.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void frmVendite::IMPORTIpreventivo() {
    if (!RSiva || RSiva->eof() || ctx().PREZZIivacompresa != QLatin1String("N"))
        return;
    Currency imponibile, imposta;
    for (int k = 1; k <= 5; ++k) {
        imponibile += (*RSiva)[QStringLiteral("TOTIMP%1").arg(k)].cur();
        imposta += (*RSiva)[QStringLiteral("TOTIVA%1").arg(k)].cur();
    }
    st.IMPORTIreg.importo[2] = imponibile;
    st.IMPORTIreg.importo[3] = imposta;
    st.IMPORTIreg.importo[1] = imponibile + imposta;
}

// --- saving ------------------------------------------------------------------------------------

void frmVendite::ABILITAsalva() {
    st.DOCUMENTOsalvato = false;
    // While a number is being given F4 still gives it: a change typed into the foot never turns
    // it into a save of the document without its number and date.
    if (numerazioneInCorso())
        return;
    tasto(4, QStringLiteral("F&4 Salva"), true);
}

bool frmVendite::numerazioneInCorso() const {
    return CMD(4)->isEnabled() && piedeF4_ == PiedeF4::Numera;
}

bool frmVendite::SALVAdocumento(bool ricalcola) {
    if (!RStesta || RStesta->eof() || codiceOltreLaColonna())
        return false;
    DatiPiede p = legameDocumento_.leggi();
    ContabilitaDocumento c{st.IMPORTIreg, st.IMPORTIregold, st.NUMRIGAcoge, st.CONTAregistrazioni};
    const QString conai = p.txtconai;
    const EsitoSalva e = sales::SALVAdocumento(archivio(), documento(), p, ricalcola, st.RIGHEmodificabili, c);
    legameDocumento_.rimetti(p);
    if (!e.rifiutato)
        conaiNonTenuto(conai, p.txtconai);
    if (!e.salvato)
        return false;
    st.DOCUMENTOsalvato = true;
    st.IMPORTIreg = c.IMPORTIreg;
    st.IMPORTIregold = c.IMPORTIregold;
    st.IMPORTIcopia = c.IMPORTIregold;
    st.NUMRIGAcoge = c.NUMRIGAcoge;
    st.CONTAregistrazioni = c.CONTAregistrazioni;
    if (e.nascondiOggetto)
        FRMOGGETTO->hide();
    requery(RStesta);
    requery(RSiva);
    requery(RScoge);
    requery(RScogeMOVI);
    if (e.contabilita) {
        CARICAmovimenti();
        AGGIORNAsaldo();
    }
    // The caption's balance is the customer's after this document, not the one it opened with.
    const QString cliente = txtCODcli->text().trimmed();
    if (!cliente.isEmpty() && !clienteGenerico(cliente)) {
        const QVariant saldo = archivio().scalar(s("SELECT SALDO FROM vlm_cl WHERE CODICE = ?"), {cliente});
        if (saldo.isValid()) {
            txtsaldo->setText(vb::Format(vb::Currency::fromVariant(saldo), s("0.00")));
            if (windowTitle().startsWith(s(" - Oper. ")))
                setWindowTitle(titoloDocumento());
        }
    }
    return true;
}

// --- numbers -----------------------------------------------------------------------------------

// The number a document is numbered with is asked for when emptied (a number "0" gives no
// number, without a word), and so is its date when `data` is given; a delivery note's emptied
// date becomes the working date, as its numbering says.
bool frmVendite::dataDelNumero(QLineEdit* numero, QLineEdit* data) {
    if (numero->text().trimmed() == QLatin1String("0"))
        return true;
    return caselle::necessaria(numero) && (!data || caselle::necessaria(data));
}

bool frmVendite::ASSEGNAnumerofattura(const QString&) {
    if (!dataDelNumero(txtPnumfat, txtPdatafat) || codiceOltreLaColonna())
        return false;
    NumeroDocumento n{txtPfatsez->text(), txtPnumfat->text(), txtPdatafat->text(), TXTPESO->text(), TXTCOLLI->text()};
    n.cliente = txtCODcli->text();
    n.NUOVAtestata = st.OPERAZIONEnuova;
    n.dataLavoro = st.DATAlavorofinestra;
    return numeroDato(sales::ASSEGNAnumerofattura(archivio(), documento(), n), n, txtPnumfat, txtPdatafat);
}

bool frmVendite::ASSEGNAnumeroddt(const QString&) {
    if (!dataDelNumero(txtPnumddt, nullptr) || codiceOltreLaColonna())
        return false;
    NumeroDocumento n{txtPddtsez->text(), txtPnumddt->text(), txtPdataddt->text(), TXTPESO->text(), TXTCOLLI->text(),
                      TXTDATAINITRA->text(), txtoraINITRA->text()};
    n.cliente = txtCODcli->text();
    n.NUOVAtestata = st.OPERAZIONEnuova;
    return numeroDato(sales::ASSEGNAnumeroddt(archivio(), documento(), n), n, txtPnumddt, txtPdataddt);
}

bool frmVendite::numeroDato(bool dato, const NumeroDocumento& n, QLineEdit* numero, QLineEdit* data) {
    data->setText(n.data);
    if (!dato) {
        numero->setFocus();
        return false;
    }
    st.DOCUMENTOsalvato = true;
    requery(RStesta);
    return true;
}

namespace {

void tastiNumerato(frmVendite& f, bool ddt) {
    // Confirmed from a box of the other data, the bar stands over that page: there the receipt
    // prints nothing and the document's preview and print need an invoice's number.
    const bool altriDati = f.ANAgrafica->currentIndex() == 3;
    const bool stampa = !altriDati || f.documentoNumerato();
    for (int k = 1; k <= 11; ++k)
        // F10, the fiscal-form request, only where the foot offered it: an invoice with fiscal articles.
        f.CMD(k)->setEnabled(k == 1 || k == 6 || (k == 7 && !altriDati) || ((k == 8 || k == 9) && stampa) ||
                             (k == 10 && f.PRO_GRAMMAMMA == QLatin1String("VENDITE_F") && f.st.DATIfiscali));
    f.CMD(8)->setText(ddt ? QStringLiteral("F&8 Anteprima ddt") : QStringLiteral("F&8 Anteprima fattura"));
    f.CMD(9)->setText(ddt ? QStringLiteral("F&9 Stampa ddt") : QStringLiteral("F&9 Stampa Fattura"));
}

} // namespace

void frmVendite::CONFERMAnumerofattura() {
    // In the credit-note program the invoice fields hold the credit note's number.
    if (!ASSEGNAnumerofattura(QStringLiteral("FT")))
        return;
    tastiNumerato(*this, false);
    st.NUMEROconfermato = true;
    SALVAdocumento(false);
}

void frmVendite::confermaNumero() {
    if (PRO_GRAMMAMMA == QLatin1String("VENDITE_B"))
        CONFERMAnumeroddt();
    else
        CONFERMAnumerofattura();
}

void frmVendite::CONFERMAnumeroddt() {
    if (!ASSEGNAnumeroddt(QStringLiteral("FT")))
        return;
    tastiNumerato(*this, true);
    st.NUMEROconfermato = true;
    SALVAdocumento(false);
}

bool frmVendite::lasciaDocumento() {
    if (PRO_GRAMMAMMA != QLatin1String("VENDITE_B") || !st.DOCUMENTOaperto || numeroInArchivio())
        return true;
    const Documento d = documento();
    const qint64 consegnate =
        archivio()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM ") + d.righe() +
                        QStringLiteral(" WHERE OPERAZIONE = ? AND TIPO = ? AND COALESCE(QUA, 0) <> 0"),
                    {d.operazione, d.TI_PO})
            .toLongLong();
    // An invoiced note is closed by its invoice: numbered now, it would use up a number.
    if (consegnate == 0 || posting::ddtFatturato(archivio(), d.testata(), d.operazione, d.TI_PO))
        return true;
    const bool si = MsgBox(QStringLiteral("ATTENZIONE:  La merce del ddt risulta consegnata ma il ddt è senza numero. "
                                          "Assegnare ora numero e data ? "),
                           dialogs::vbYesNo + dialogs::vbQuestion) == dialogs::vbYes;
    if (si) {
        scheda(2);
        // A number typed is given in the section typed; otherwise the next one of the section
        // shown (not the one after it, as entering the box steps), or of the first section where
        // that has no counter or cannot be stored (letters, a figure beyond its column): the
        // answer is never met by an empty number or a refused section, asked again at every close.
        const QString numero = txtPnumddt->text().trimmed();
        bool intero = false;
        const qint64 n = numero.toLongLong(&intero);
        const QString sezione = txtPddtsez->text().trimmed();
        static const QRegularExpression cifre(QStringLiteral("^[0-9]+$"));
        const bool sezioneBuona =
            cifre.match(sezione).hasMatch() && sezione.size() <= spazioTestata(QStringLiteral("SEZIONALEBOLLA"));
        if (!intero || n <= 0 || !sezioneBuona) {
            if (!sezioneBuona)
                txtPddtsez->setText(QStringLiteral("1"));
            proponeNumeroDdtPerChiudere();
        }
        CONFERMAnumeroddt();
        if (numeroInArchivio())
            return true;
    }
    // Kept on its foot, where F5 gives the number.
    scheda(2);
    IMPOSTAtastiemissione();
    if (CMD(5)->isEnabled())
        CMD(5)->setFocus();
    return false;
}

// --- payments, movements, balance -----------------------------------------------------------

QString frmVendite::LEGGEtipopagamento() {
    QString descrizione = txtdesope->text();
    const QString tipo = sales::LEGGEtipopagamento(archivio(), LISTApaga->currentText(), st.DOCUMENTOaperto, descrizione);
    txtdesope->setText(descrizione);
    return tipo;
}

void frmVendite::CAMBIApagamento() {
    Banca->setEnabled(sales::pagamentoConBanca(archivio(), PAGAmento->currentText()));
    LISTApaga->setCurrentText(PAGAmento->currentText());
}

void frmVendite::PREPARApagamento() {
    st.STATOpagamento = QStringLiteral("PAGAMENTO");
    campi_->tastiAllaFinestra(false);
    frmpagamenti->show();
    scheda(3);
    // The foot not saved keeps its page ("Salvare prima le modifiche.") and its lit F4: no entry opens.
    if (ANAgrafica->currentIndex() != 3) {
        st.STATOpagamento.clear();
        frmpagamenti->hide();
        return;
    }
    for (int k = 1; k <= 11; ++k)
        CMD(k)->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{LISTApaga, chkchiudi, Bancomat, txtdatapag, txtdesope, SEZione,
                                                      TXTpIMP, COnti, txtdataass, txtass})
        w->setEnabled(true);
    txtdatapag->setText(ctx().DATAlavoro.toString(s("dd/MM/yy")));
    txtAdiff->show();
    FRMALTRIDATIFATTDDT->hide();
    const QString voce = LISTApaga->currentText();
    const int p = int(voce.indexOf(QLatin1String(" --(")));
    txtdesope->setText(p > 0 ? voce.left(p) : s("Incasso"));
    TXTpIMP->setFocus();
}

void frmVendite::REGISTRApagamento() {
    if (!RStesta || RStesta->eof())
        return;
    Pagamento p;
    p.TIPOpagamento = st.TIPOpagamento;
    p.LISTApaga = LISTApaga->currentText();
    p.TXTpIMP = TXTpIMP->text();
    p.Conti = COnti->currentText();
    p.SEZione = SEZione->currentText();
    p.txtdesope = txtdesope->text();
    p.txtass = txtass->text();
    p.txtdataass = txtdataass->text();
    p.txtdatapag = txtdatapag->text();
    p.txtCODcli = txtCODcli->text();
    // The number the header holds: the foot's box may show one typed and not confirmed.
    const NumeroArchiviato numero = numeroArchiviato(archivio(), documento());
    p.numeroDocumento = PRO_GRAMMAMMA == QLatin1String("VENDITE_B") ? numero.bolla : numero.numero;
    const EsitoPagamento e = sales::REGISTRApagamento(archivio(), documento(), p);
    if (e.riba) {
        PAGAmento->setCurrentText(LISTApaga->currentText());
        st.RIGHEmodificabili = false;
        requery(RStesta);
        return;
    }
    if (!e.registrato) {
        TXTpIMP->setFocus();
        return;
    }
    st.RIGHEmodificabili = true;
    requery(RStesta);
    requery(RScoge);
    requery(RScogeMOVI);
    CARICAmovimenti();
    AGGIORNAsaldo();
    TXTpIMP->clear();
    SEZione->setCurrentText(s("Dare"));
    lasciaPagamento();
    scheda(2);
    IMPOSTAtastiemissione();
}

void frmVendite::lasciaPagamento() {
    st.STATOpagamento.clear();
    frmpagamenti->hide();
    FRMALTRIDATIFATTDDT->show();
}

// The number the payments on the customer's account name the document by: the header's invoice
// number alone, as its entry carries it (the header box shows it with its section), none where
// the document has none.
QString frmVendite::numeroPartita() const {
    const NumeroArchiviato n = numeroArchiviato(archivio(), documento());
    return n.dato() ? n.numero : QString();
}

void frmVendite::PREPARAlistamovimenti() {
    MOVImenti->clear();
    MOVImenti->setColumnCount(8);
    MOVImenti->setRowCount(0);
    MOVImenti->setHorizontalHeaderLabels({s("Operaz."), s("Data   e  ora"), s("Conto"), s("Descrizione"), s("Sezione"),
                                          s("Importo"), s("Utente"), s("OPERAZIONE")});
    MOVImenti->setColumnHidden(7, true);
    MOVImenti->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MOVImenti->setSelectionBehavior(QAbstractItemView::SelectRows);
    MOVImenti->setShowGrid(true);
    MOVImenti->setSortingEnabled(false);
}

void frmVendite::CARICAmovimenti() {
    st.TOTALEdare = st.TOTALEavere = Currency();
    if (!RStesta || RStesta->eof())
        return;
    const Movimenti m = sales::CARICAmovimenti(archivio(), documento(), txtCODcli->text(), numeroPartita());
    if (!m.aggiornato)
        return;
    if (MOVImenti->columnCount() != 8)
        PREPARAlistamovimenti();
    MOVImenti->setRowCount(0);
    for (const RigaMovimento& r : m.righe) {
        const int n = MOVImenti->rowCount();
        MOVImenti->insertRow(n);
        for (int c = 0; c < 8; ++c) {
            auto* item = new QTableWidgetItem(r.colonne.value(c));
            if (c == 5)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (c == 0)
                item->setData(Qt::UserRole, r.tag);
            MOVImenti->setItem(n, c, item);
        }
    }
    st.TOTALEdare = m.TOTALEdare;
    st.TOTALEavere = m.TOTALEavere;
    TXTTOTDEB->setText(m.TXTTOTDEB);
    TXTTOTCRE->setText(m.TXTTOTCRE);
    TXTTOTOPE->setText(m.TXTTOTOPE);
    if (txtusvalven->text().isEmpty())
        txtusvalven->setText(s("0"));
    txtAdiff->setText(m.txtAdiff);
    requery(RStesta);
}

void frmVendite::AGGIORNAsaldo() {
    if (!RStesta || RStesta->eof())
        return;
    DatiSaldo x;
    x.TOTALEdare = st.TOTALEdare;
    x.TOTALEavere = st.TOTALEavere;
    x.importoCliente = st.IMPORTIreg.importo[1];
    x.txtPtotale = txtPtotale->text();
    x.txtspetra = txtspetra->text();
    x.txtspeimp = txtspeimp->text();
    x.txtspeese = txtspeese->text();
    x.txtCODcli = txtCODcli->text();
    x.txtNfat = numeroPartita();
    const Saldo r = sales::AGGIORNAsaldo(archivio(), documento(), x);
    TXTDIF->setText(r.TXTDIF);
    txtPdiff->setText(r.TXTDIF);
    txtAdiff->setText(r.TXTDIF);
    lbl_txtAdiff->setText(r.caption);
    lbl_txtPdiff->setText(r.caption);
    for (QLineEdit* e : {TXTDIF, txtPdiff, txtAdiff})
        colore(e, r.rosso ? 0x0000FF : 0x00FF00); // red, green
    requery(RStesta);
    mostraRiepilogo();
}

} // namespace velmo::sales
