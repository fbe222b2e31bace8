// The purchase window's operation: opening a saved one (lock, repairs, entry), showing its
// header, the supplier, the difference against payments, the recalculation and the posting of
// the entry, and starting a new one for a supplier and a supplier document. The work on the
// archive is in operazione_acquisto, contabilita_acquisto and saldo_acquisto.
#include "purchases/frmAcquisti.h"

#include "lookup/codici.h"
#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/jeterror.h"
#include "posting/blocchi.h"
#include "posting/tipi.h"
#include "purchases/apertura_acquisti.h"
#include "purchases/lista_righe_acquisto.h"
#include "purchases/operazione_acquisto.h"
#include "sales/frmComodo.h"
#include "util/commands.h"

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>

namespace velmo::purchases {

using vb::Currency;

namespace {

// Takes UTF-8, since messages in this file carry accented letters ("è già stata registrata").
QString s(const char* t) { return QString::fromUtf8(t); }

// The transport list's entry for a stored transport code (sender when empty); "" for a code it
// does not know.
QString voceTrasporto(const QString& codice) {
    // Case does not count: "d" and "D" give the same entry. The callers treat an unknown code
    // differently: VISUALIZZAtestata shows the code itself, LEGGEfornitore leaves the list alone.
    const QString tr = codice.toUpper();
    if (tr.isEmpty() || tr == QLatin1String("M"))
        return s("Mittente  --(MI)");
    if (tr == QLatin1String("D"))
        return s("Destinatarario --(DE)");
    if (tr == QLatin1String("V"))
        return s("Vettore --(VE)");
    return QString();
}

// A number as stored, in the working locale ("12,5"); "0" when Null.
QString comeMemorizzato(const db::Recordset& r, const char* n) {
    const QString nome = QLatin1String(n);
    if (!r.hasField(nome) || r[nome].isNull())
        return s("0");
    return vb::Format(r[nome].cur().toDouble(), QString());
}

QString dueDecimali(const db::Recordset& r, const char* n) {
    const QString nome = QLatin1String(n);
    return vb::Format(r.hasField(nome) ? r[nome].cur().toDouble() : 0.0, s("0.00"));
}

// A date typed in a "##/##/##" box (or with the full year).
QDate dataCampo(const QString& testo) { return vb::parseDate(testo.trimmed()); }

// A stored date as its box's rule shows it; `vuota` where there is none.
QString testoData(const QLineEdit* casella, const db::Recordset& r, const char* n, const QString& vuota) {
    // A table without the column is treated like a record without the date: both give `vuota`.
    const QDate d = r.hasField(QLatin1String(n)) ? r[QLatin1String(n)].date() : QDate();
    if (!d.isValid())
        return vuota;
    // A box declared with a date rule decides how many digits the year has; one without a rule
    // gets the plain date text.
    const caselle::Regola* regola = caselle::regola(casella);
    return regola ? caselle::testoData(d, *regola) : vb::dateText(d);
}

void mostraData(QLineEdit* casella, const db::Recordset& r, const char* n, const QString& vuota) {
    casella->setText(testoData(casella, r, n, vuota));
}

} // namespace

// A copy of the window's state at this moment, to be asked for again after a flag changes. The
// number comes from the search box, which must still hold the operation that was opened.
DocumentoAcquisto frmAcquisti::documentoAperto() const {
    DocumentoAcquisto d;
    d.tabelle = tabelle();
    d.operazione = TXTTESTricerca->text().trimmed().toLongLong();
    d.RECORDcontabile = RECORDcontabile;
    d.DEFISCALIZZAsconto = st.DEFISCALIZZA;
    d.OPERAZIONEmodificabile = op.OPERAZIONEmodificabile;
    d.DDTfatturato = st.DDTfatturato;
    d.DATAoper = DATAoper;
    return d;
}

// --- opening ------------------------------------------------------------------------------------

bool frmAcquisti::APREoperazione() {
    // CARICAoperazione returns nothing: a null `RStesta` is the sign that the header was missing
    // or locked. The order matters, because the loading fills the supplier boxes that SALVAtestata
    // then writes into the header.
    CARICAoperazione();
    if (!RStesta)
        return false;
    SALVAtestata();
    PREPARAlistarighe();
    CARICAlistarighe();
    st.OPERAZIONEaperta = true;
    return true;
}

// Takes the lock first, then repairs and completes the document in the archive, reads the header
// again, opens the recordsets that hang from it and finally fills the boxes. The archive work sits
// in one try block, so its failure does not keep the document from being shown.
void frmAcquisti::CARICAoperazione() {
    const QString testo = TXTTESTricerca->text().trimmed();
    if (testo.isEmpty() || !ctx().DBazienda)
        return;
    db::Database& db = *ctx().DBazienda;
    const TabelleAcquisto t = tabelle();
    const QString tabella = tabellaTestataAcquisto(t.testata);
    const qint64 numero = testo.toLongLong();
    if (resoFornitore())
        lbl_TXTTOTOPE->setText(s("Reso"));
    // Set this early because numeroOperazione and AGGIORNAsaldo, called further down, look at it:
    // without it the difference would be shown but not written.
    st.OPERAZIONEaperta = true;
    op.OPERAZIONEmodificabile = true;
    // Run three times: to take the lock, after the document's data are written and after the
    // accounting work. Each run replaces the recordset, so a reference to the previous one must
    // not be kept across it.
    auto apriTestata = [&] {
        RStesta = std::make_unique<db::Recordset>(db.openRecordset(
            QStringLiteral("SELECT * FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(tabella), {numero, t.tipo}));
    };
    apriTestata();
    // A header gone meanwhile (another workstation deleted it) opens nothing.
    if (RStesta->EOF_() || !blocco.prende(ctx().UTENTEcorrente, *RStesta, tabella)) {
        // Emptied before the closing, and left null for APREoperazione to see.
        RStesta.reset();
        CHIUDEoperazione(false);
        TXTTESTricerca->setFocus();
        return;
    }
    try {
        const QString fat = campo(*RStesta, "FAT");
        if (!fat.isEmpty())
            posting::ELIMINAmovimentiresidui(fat, t.tipo, campo(*RStesta, "CLIFOR"));
        // The header of a new operation may not have its invoice number yet, so the typed one
        // wins: with "125" in the box and FAT empty, "125" decides whether the document is an
        // accounting one. A saved operation goes by its stored number.
        const QString numeroFattura = st.NUOVAoperazione && !txtNfat->text().trimmed().isEmpty() ? txtNfat->text().trimmed() : fat;
        if (!st.NUOVAoperazione) {
            // A saved operation takes its date from the invoice, failing that from the delivery
            // note, failing that from the working date. A new one keeps the `DATAoper` already
            // set.
            QDate d = (*RStesta)[s("DATAFAT")].date();
            if (!d.isValid())
                d = (*RStesta)[s("DATABOLLA")].date();
            DATAoper = d.isValid() ? d : ctx().DATAlavoro;
        }
        RECORDcontabile = RECORDcontabileDi(t.tipo, numeroFattura, RECORDcontabile);

        // A document begun by an entry dialog is completed at its first opening.
        if (RIPRESA_OPERAZIONE == QLatin1String("ACQ_ESE") && st.NUOVAoperazione) {
            // "DDT" gives "DF" whatever the type, while the other kinds need type "BF": "DDF"
            // gives "DF", "FAT" and "NCF" give "FN". In the remaining cases `menu` stays empty and
            // MENUPROV is not touched.
            const QString& k = st.TIPOdocfornitore;
            QString menu;
            if (k == QLatin1String("DDT") || (k == QLatin1String("DDF") && t.tipo == QLatin1String("BF")))
                menu = s("DF");
            else if ((k == QLatin1String("FAT") || k == QLatin1String("NCF")) && t.tipo == QLatin1String("BF"))
                menu = s("FN");
            // The load date is written for every kind, Null when there is none. Number and date of
            // the document are set here only for "DDT" and "FAT"; a return's "DDF" and "NCF" add
            // at most the menu.
            RStesta->Edit();
            RStesta->set(s("DATA"), VDATAcar.isValid() ? QVariant(VDATAcar) : QVariant());
            if (k == QLatin1String("DDT")) {
                RStesta->set(s("BOLLA"), txtNddt->text().trimmed());
                RStesta->set(s("DATABOLLA"), QVariant(dataCampo(txtDddt->text())));
            } else if (k == QLatin1String("FAT")) {
                RStesta->set(s("FAT"), txtNfat->text().trimmed());
                RStesta->set(s("DATAFAT"), QVariant(dataCampo(txtDfat->text())));
            }
            if (!menu.isEmpty())
                RStesta->set(s("MENUPROV"), menu);
            RStesta->Update();
        }
        SCRIVEdocumentoFornitore(db, t, numero,
                                 {txtDfat->text(), txtNfat->text().trimmed(), txtDddt->text(), txtNddt->text().trimmed(),
                                  op.DOCUMENTOvalido});
        // This call and the one above write through the database and not through `RStesta`, so the
        // header is opened again before its fields are read.
        const qint32 operco = ASSEGNAcontabileOperazione(db, t, numero);
        apriTestata();
        txtCODcli->setText(campo(*RStesta, "CLIFOR"));
        TXTNUMOPE->setText(campo(*RStesta, "OPERAZIONE"));
        TXTDATOPE->setText(vb::dateText((*RStesta)[s("DATA")].date()));
        // More than a display: the text of this box is the key with which `RScoge` is opened
        // below, so it must be filled first.
        TXTOPECON->setText(QString::number(operco));
        if (RECORDcontabile)
            CORREGGEfornitoreEntry(db, operco, t.tipo, txtCODcli->text().trimmed());

        // These flags come from the header just read and feed documentoAperto() further down. Only
        // "E" in TESTRIBA locks the document against changes; an empty or different value leaves
        // it modifiable.
        st.DDTfatturato = (*RStesta)[s("OPEFATDIF")].toLong() != 0;
        op.OPERAZIONEmodificabile = campo(*RStesta, "TESTRIBA").toUpper() != QLatin1String("E");
        st.DEFISCALIZZA = campo(*RStesta, "SCODE").toUpper() == QLatin1String("S");
        if (st.DEFISCALIZZA)
            chkdefiscalizza->setChecked(true);
        // An accounting document has its entry opened, new or saved. One outside accounting is
        // recalculated when it was already saved, and a new one skips both steps.
        if (RECORDcontabile)
            APREcontabilitaAcquisto(db, t, numero, st.NUOVAoperazione, op.contabilita);
        else if (!st.NUOVAoperazione)
            RICALCOLAacquisto(db, t, numero);
        // Turns a Null number into an empty text and leaves one that is already empty alone. In
        // SQL a Null matches no comparison, not even with an empty text, so a search on FAT = ''
        // would miss the record.
        if (campo(*RStesta, "FAT").isEmpty() && (*RStesta)[s("FAT")].isNull()) {
            RStesta->Edit();
            RStesta->set(s("FAT"), QString());
            RStesta->Update();
        }
    } catch (const posting::PostingRefused&) {
    } catch (const JetError& e) {
        // Neither this error nor a refused posting ends the opening: the steps left in the block
        // are skipped, and the header is read again and shown as the archive has it.
        MsgBox(s("Attenzione: apertura dell'operazione non riuscita (") + dettaglioErrore(e) + s(")."));
    }
    apriTestata();
    // The name of the rows table comes from documentoAperto(), so this must stay after the flags
    // set from the header. NUMRIG keeps the rows in document order.
    RScorpo = std::make_unique<db::Recordset>(db.openRecordset(
        QStringLiteral("SELECT * FROM %1 WHERE OPERAZIONE = ? AND TIPO = ? ORDER BY NUMRIG").arg(documentoAperto().righe()),
        {numero, t.tipo}));
    if (RECORDcontabile) {
        RSiva = std::make_unique<db::Recordset>(
            db.openRecordset(s("SELECT * FROM vlm_01i WHERE OPERMAGA = ? AND TIPO = ?"), {numero, t.tipo}));
        // Two views of the same table: `RScoge` holds the rows of the accounting operation shown
        // in `TXTOPECON`, while `RScogeMOVI` holds the rows tied to this purchase by OPERMOMA,
        // whatever operation they belong to.
        RScoge = std::make_unique<db::Recordset>(
            db.openRecordset(s("SELECT * FROM vlm_01m WHERE OPERAZIONE = ? AND TIPOMOMA = ? ORDER BY NUMRIGA"),
                             {TXTOPECON->text().toLongLong(), t.tipo}));
    }
    // Type "BF" has its movements opened even outside accounting; for the other types the pointer
    // stays as it was, so users of it must test for null.
    if (RECORDcontabile || t.tipo == QLatin1String("BF"))
        RScogeMOVI = std::make_unique<db::Recordset>(
            db.openRecordset(s("SELECT * FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = ? ORDER BY OPERAZIONE, NUMRIGA"),
                             {numero, t.tipo}));
    st.NUMRIGAcontabile = op.contabilita.NUMERORIGAcoge;
    st.NUMEROregistrazioni = 0;
    TXTTOTOPE->setText(dueDecimali(*RStesta, "TOTALEL"));
    TXTTOTPARPRE->setText(dueDecimali(*RStesta, "TOTALEP"));
    totaliDallaTestata();

    // The supplier's document dates as their boxes show them: two digits of the year where
    // they read back as the same year.
    mostraData(txtDfat, *RStesta, "DATAFAT", s("00/00/00"));
    txtNfat->setText(campo(*RStesta, "FAT"));
    txtPfatsez->setText(campo(*RStesta, "SEZIONALE", s("0")));
    txtPnumfat->setText(txtNfat->text());
    mostraData(txtPdatafat, *RStesta, "DATAFAT", QString());
    // A Null number leaves the delivery note boxes as they stand; an empty but stored one is
    // shown, and empties them.
    if (!(*RStesta)[s("BOLLA")].isNull()) {
        mostraData(txtDddt, *RStesta, "DATABOLLA", s("  /  /  "));
        txtNddt->setText(campo(*RStesta, "BOLLA"));
        txtPnumddt->setText(txtNddt->text());
        mostraData(txtPdataddt, *RStesta, "DATABOLLA", QString());
    }
    VISUALIZZAtestata();
    for (QLineEdit* e : {txtPfatsez, txtPnumfat, txtPddtsez, txtPnumddt, txtPdatafat, txtPdataddt}) {
        e->setEnabled(true);
        e->setReadOnly(false);
    }
    // VISUALIZZAtestata has to come before these: it sets the foot total that AGGIORNAsaldo reads.
    // The movements also need the supplier code and the invoice number already in their boxes.
    CARICAmovimenti();
    AGGIORNAsaldo();
    LEGGEfornitore();
    // Set once the boxes are filled, so that showing the document does not count as a change to
    // save. The request for a recalculation is dropped last for the same reason.
    st.RIEPILOGOsalvato = true;
    st.ALTRIDATIsalvati = true;
    IMPOSTAtastioperazione();
    st.RICALCOLOrichiesto = false;
}

// Takes the totals from the stored header without adding up the rows, so `RStesta` must have been
// read again after a recalculation.
void frmAcquisti::totaliDallaTestata() {
    if (!RStesta || RStesta->EOF_())
        return;
    const db::Recordset& r = *RStesta;
    op.totali.TXTTOTOPE = r[s("TOTALEL")].cur();
    op.totali.TXTTOTPARPRE = r[s("TOTALEP")].cur();
    op.totali.txtartoval = r[s("TOTALEVU")].cur();
    op.totali.TXTCOLLI = r[s("TOTCOLLI")].cur();
    // The quantity is the sum of three counters: 10 in ARTICV, 2 in ARTICP and 0 in ARTICVU show
    // as 12.
    op.totali.txtTOTqua = r[s("ARTICV")].cur() + r[s("ARTICP")].cur() + r[s("ARTICVU")].cur();
    mostraTotali();
}

// --- header ---------------------------------------------------------------------------------------

// Each box once: the member of the summary save it fills, stored in the column the data lists
// with it (the figures it stores as 0 when they are no figure going back), its figure or date
// rule and what it shows of the stored header; a new operation shows them all empty. The
// supplier's numbers, the transport and the order are read by the numbering the save runs
// first, which stores the transport and the order only with a delivery note's number.
void frmAcquisti::dichiaraDocumento() {
    using P = RiepilogoAcquisto;
    using C = forms::LegameDocumento<P>::Casella;
    using caselle::Regola;
    // An expense, the levy or the discount: a figure shown as stored.
    auto cifra = [this](QLineEdit* c, QString P::* m, const char* colonna, Regola r) {
        return C{.casella = c,
                 .membro = m,
                 .regola = r,
                 .torna = true,
                 .mostra = [this, colonna] { return comeMemorizzato(*RStesta, colonna); }};
    };
    // Weight and parcels empty where none is stored.
    auto cifraSeMemorizzata = [this](QLineEdit* c, QString P::* m, const char* colonna, Regola r) {
        // Null and zero are kept apart: a weight never stored shows an empty box, a stored 0 shows
        // "0". In `cifra` both show "0".
        return C{.casella = c, .membro = m, .regola = r, .torna = true, .mostra = [this, colonna] {
                     return (*RStesta)[s(colonna)].isNull() ? QString() : comeMemorizzato(*RStesta, colonna);
                 }};
    };
    auto testo = [this](QLineEdit* c, QString P::* m, const char* colonna) {
        // With a member the save goes through that member, and the column given here serves only
        // to show the stored text. With a null member the column itself is declared as the place
        // to store it.
        return C{.casella = c,
                 .membro = m,
                 .colonna = m ? nullptr : colonna,
                 .mostra = [this, colonna] { return campo(*RStesta, colonna); }};
    };
    auto data = [this](QLineEdit* c, const char* colonna) {
        return C{.casella = c,
                 .colonna = colonna,
                 .regola = Regola::data(),
                 .mostra = [this, c, colonna] { return testoData(c, *RStesta, colonna, QString()); }};
    };
    auto conDdt = [this](C c) {
        // The name is copied before `c.colonna` is replaced by the function, which needs it. The
        // function is asked at the time of use, so a delivery note number typed later still
        // counts; an empty name stands for no column.
        const QString colonna = c.colonna.nome();
        c.colonna = [this, colonna] { return conNumeroDdt() ? colonna : QString(); };
        c.altroPasso = true;
        return c;
    };
    legameDocumento_.casella(cifra(txtspetra, &P::txtspetra, "SPESETRA", Regola::importo()))
        .casella(cifra(txtspeimp, &P::txtspeimp, "SPESEFAT", Regola::importo()))
        .casella(cifra(txtspeese, &P::txtspeese, "SPESEESE", Regola::importo()))
        .casella(cifra(txtconai, &P::txtconai, "TCONAI", Regola::importo()))
        .casella(cifra(txtPsco, &P::txtPsco, "SCONTO", Regola::sconto().conSegno()))
        .casella(conDdt(data(TXTDATAINITRA, "DATATRASPORTO")))
        .casella(conDdt(testo(txtoraINITRA, nullptr, "ORATRASPORTO")))
        .casella(conDdt(data(txtdataord, "DATAORD")))
        .casella(conDdt(testo(txtnumord, nullptr, "NUMORD")))
        .casella(cifraSeMemorizzata(TXTPESO, &P::TXTPESO, "PESO", Regola::peso()))
        .casella(cifraSeMemorizzata(TXTCOLLI, &P::TXTCOLLI, "TOTCOLLI", Regola::quantita()))
        .casella(testo(TXTDESCOLLI, &P::TXTDESCOLLI, "DESCOLLI"))
        // The document's numbers (confirmed apart, the save reads them as the questions left
        // them), their dates shown with two digits of the year, a year other than the working
        // one asked about.
        .casella({.casella = txtPnumfat, .membro = &P::txtPnumfat})
        .casella({.casella = txtPdatafat,
                  .membro = &P::txtPdatafat,
                  .regola = Regola::data().conAnnoCorto().delDocumento()})
        .casella({.casella = txtPfatsez})
        .casella({.casella = txtPnumddt, .membro = &P::txtPnumddt})
        .casella({.casella = txtPdataddt,
                  .membro = &P::txtPdataddt,
                  .regola = Regola::data().conAnnoCorto().delDocumento()})
        .casella({.casella = txtPddtsez, .colonna = "SEZIONALEBOLLA", .altroPasso = true})
        // The totals shown.
        .casella({.casella = TXTTOTPIEDE})
        .casella({.casella = txtPdiff})
        .valore<QString>(&P::txtPfatsez, [this] { return txtPfatsez->text().trimmed(); }, txtPfatsez)
        .spunta(txtdafatturare, &P::txtdafatturare)
        .voce(DESTInatario, &P::DESTInatario)
        .voce(PAGAmento, &P::PAGAmento)
        .voce(Banca, &P::Banca)
        .voce(TIPOTRAsporto, &P::TIPOTRAsporto)
        .voce(CAUsale, &P::CAUsale)
        .voce(VETtore, &P::VETtore)
        .voce(IVAforzata, &P::IVAforzata)
        .voce(INSTallatore, &P::INSTallatore)
        .voce(ASPetto, &P::ASPetto)
        .voce(TRAsporto, &P::TRAsporto)
        .valore<QString>(&P::txtoggetto, [this] { return txtoggetto->toPlainText(); }, txtoggetto);
    // Comes after the whole chain, since it passes on the rules of the boxes declared so far: a
    // box added below it would be left out.
    legameDocumento_.dichiaraRegole(campi_.get());
}

// Fills the boxes from the header in `RStesta` and writes nothing to the archive. The coded lists
// are read from it only for a saved operation; for a new one LEGGEfornitore proposes the
// supplier's.
void frmAcquisti::VISUALIZZAtestata() {
    if (!RStesta || RStesta->EOF_())
        return;
    db::Recordset& r = *RStesta;
    op.CONAIcodiceiva = campo(r, "CODIVACONAI");
    op.CONAIpercentuale = r[s("CONAI")].cur();
    // What the document moved: goods loaded, or sent back on a return; consignment loads apart.
    lbl_txtartv->setText(resoFornitore() ? s("Art. resi") : s("Art. caricati"));
    lbl_txtvalv->setText(resoFornitore() ? s("Valore resi") : s("Valore caricati"));
    txtartp->setText(comeMemorizzato(r, "ARTICP"));
    txtartv->setText(comeMemorizzato(r, "ARTICV"));
    txtarto->setText(comeMemorizzato(r, "ARTICVU"));
    txtvalp->setText(dueDecimali(r, "TOTALEP"));
    txtvalv->setText(dueDecimali(r, "TOTALEL"));
    txtartoval->setText(dueDecimali(r, "TOTALEVU"));
    legameDocumento_.mostra();
    // Must follow mostra(): this box is declared there without a stored figure of its own, so the
    // total set earlier would be lost.
    TXTTOTPIEDE->setText(txtvalv->text());
    if (!st.NUOVAoperazione) {
        auto voce = [&](QComboBox* k, const char* f, const char* tipo) {
            k->setCurrentText(lookup::CARICAdescrALT(campo(r, f), QLatin1String(tipo), false, false, false));
        };
        // A destination ending in " --(DDD)" is kept as it is; any other is replaced with the
        // description of the stored code.
        const QString dest = DESTInatario->currentText();
        if (!dest.toUpper().endsWith(QLatin1String(" --(DDD)")))
            voce(DESTInatario, "CODDEST", "CD");
        voce(PAGAmento, "CODPAGA", "PA");
        voce(Banca, "CODBANC", "CB");
        voce(TIPOTRAsporto, "CODTITR", "TP");
        voce(CAUsale, "CODTRAS", "CT");
        voce(VETtore, "CODVETT", "CV");
        voce(IVAforzata, "CODIVA", "CI");
        voce(INSTallatore, "CODCONS", "CO");
        voce(ASPetto, "CODASPE", "AB");
        if (r.hasField(s("TRASPORTO")) && !r[s("TRASPORTO")].isNull()) {
            // A code outside the three known ones is shown as stored, so "X" appears as "X" and
            // does not turn into an empty box.
            const QString voce = voceTrasporto(r[s("TRASPORTO")].str());
            TRAsporto->setCurrentText(voce.isEmpty() ? r[s("TRASPORTO")].str() : voce);
        }
    }
    // Empty and "N" leave the box unticked; any other value, "S" for instance, ticks it.
    const QString fatt = campo(r, "TESTFATT").toUpper();
    txtdafatturare->setChecked(!fatt.isEmpty() && fatt != QLatin1String("N"));
    // A header without a supplier falls back on the generic code, which LEGGEfornitore then looks
    // up like any other.
    if (txtCODcli->text().trimmed().isEmpty())
        txtCODcli->setText(s("GEN"));
    txtoggetto->setPlainText(campo(r, "DESTLIBERA"));
}

// Copies the supplier boxes into the header, so the document keeps the details as they are at this
// opening. LEGGEfornitore must have filled the boxes first: empty ones would overwrite what the
// header holds.
void frmAcquisti::SALVAtestata() {
    if (!RStesta || RStesta->EOF_())
        return;
    RStesta->Edit();
    RStesta->set(s("NOME"), txtnome->text());
    RStesta->set(s("VIA"), txtvia->text());
    RStesta->set(s("CITTA"), txtcitta->text());
    // The postcode is stored as its number: "00184" becomes 184.
    RStesta->set(s("CAP"), QString::number(static_cast<qint64>(vb::Val(txtcap->text()))));
    RStesta->set(s("PIVA"), txtpiva->text());
    RStesta->set(s("CF"), txtcf->text());
    RStesta->set(s("TELEFONO"), txttel->text());
    RStesta->set(s("EMAIL"), txtemail->text());
    RStesta->Update();
}

// Finds the supplier by the code in the box, which must be set before the call. Address details
// are refreshed at every call; lists, discount and the two tick boxes are proposed for a new
// operation only, so a saved one keeps its own terms.
void frmAcquisti::LEGGEfornitore() {
    if (!ctx().DBazienda)
        return;
    const QString codice = txtCODcli->text().trimmed();
    db::Recordset fo =
        ctx().DBazienda->openRecordset(s("SELECT * FROM vlm_fo WHERE CODICE = ?"), {codice});
    if (fo.EOF_()) {
        MsgBox(s("Attenzione: Fornitore non trovato (") + codice + s(")."), dialogs::vbOKOnly);
        txtCODcli->clear();
        return;
    }
    txtnome->setText(campo(fo, "RAGSOC"));
    txtvia->setText(campo(fo, "VIA"));
    txtcitta->setText(campo(fo, "CITTA"));
    txtcap->setText(campo(fo, "CAP"));
    txtpiva->setText(campo(fo, "PIVA"));
    txttel->setText(campo(fo, "TELEFONO"));
    txtemail->setText(campo(fo, "EMAIL"));
    if (st.NUOVAoperazione) {
        // A Null field leaves its list as it is, so a default chosen by CARICApredefiniti, such as
        // the company's payment term, holds until the supplier has its own.
        auto voce = [&](QComboBox* k, const char* f, const char* tipo) {
            if (!fo[QLatin1String(f)].isNull())
                k->setCurrentText(lookup::CARICAdescrALT(campo(fo, f), QLatin1String(tipo), false, false, false));
        };
        voce(DESTInatario, "CODDEST", "CD");
        voce(PAGAmento, "CODPAGA", "PA");
        voce(Banca, "CODBANC", "CB");
        voce(VETtore, "CODVETT", "CV");
        voce(IVAforzata, "CODIVA", "CI");
        if (!fo[s("TRASPORTO")].isNull())
            if (const QString voce = voceTrasporto(fo[s("TRASPORTO")].str()); !voce.isEmpty())
                TRAsporto->setCurrentText(voce);
        if (fo.hasField(s("SCONTODEFISCALIZZATO")) && fo[s("SCONTODEFISCALIZZATO")].toBool())
            chkdefiscalizza->setChecked(true);
        if (fo[s("PREZZIIVAINCLUSA")].toBool())
            chkscorpora->setChecked(true);
        // Kept twice: as a figure in `op`, and as text in the first discount box, where it can
        // still be changed.
        op.SCONTOfornitore = fo[s("SCONTO")].cur();
        TXTSCO1->setText(vb::Format(op.SCONTOfornitore.toDouble(), QString()));
    }
    // Both the export type and our code at the supplier are needed; CREAfilereso stops at once
    // when this is false.
    op.FILEresoabilitato = !campo(fo, "TIPOESP").isEmpty() && !campo(fo, "NOSTROCODICE").isEmpty();
    QString titolo = INTESTA_form;
    // While a new operation is being prepared there may be no open header: the title then shows
    // just the supplier and the balance.
    if (RStesta && !RStesta->EOF_())
        titolo += s(" - Oper. ") + TXTTESTricerca->text() + s(" del ") + vb::dateText((*RStesta)[s("DATA")].date());
    titolo += s(" -Fornitore ") + codice + s("   ") + txtnome->text() + s("   ") + s(" -Saldo ") +
              vb::Format(fo[s("SALDO")].cur().toDouble(), s("0.00"));
    setWindowTitle(titolo);
}

// --- difference, recalculation, posting ---------------------------------------------------------

void frmAcquisti::RICALCOLAoperazione(bool salva) {
    // Works on request only: with no recalculation pending it returns at once and the document is
    // not saved either, even when `salva` is true.
    if (!st.RICALCOLOrichiesto || !ctx().DBazienda || !RStesta)
        return;
    const qint64 numero = TXTTESTricerca->text().trimmed().toLongLong();
    // Posted to accounting, the entry follows the rebuilt totals in the same write.
    bool fatto = false;
    if (!RECORDcontabile) {
        fatto = RICALCOLAacquisto(*ctx().DBazienda, tabelle(), numero);
    } else if (RICALCOLAeREGISTRAacquisto(*ctx().DBazienda, tabelle(), numero, op.contabilita)) {
        fatto = true;
        // The two counters are copied only after a successful write, so a refused one leaves the
        // window with the previous ones.
        st.NUMEROregistrazioni = op.contabilita.NUMEROregistrazioni;
        st.NUMRIGAcontabile = op.contabilita.NUMERORIGAcoge;
    }
    // Done after a refusal too, so the window shows what the archive really holds. The accounting
    // recordsets are null for documents opened without them.
    for (auto* r : {RStesta.get(), RScorpo.get(), RSiva.get(), RScoge.get(), RScogeMOVI.get()})
        if (r)
            r->Requery();
    // A refused write keeps the request: the next page change asks again, and the document is
    // put right when the window lets it go.
    st.RICALCOLOrichiesto = !fatto;
    if (salva) {
        bool intero = true;
        SALVAdocumento(intero);
    }
    // With no operation left in the search box, the other pages have nothing to show and the
    // window goes back to the first one.
    if (TXTTESTricerca->text().trimmed().isEmpty())
        scheda(0);
}

// A refused posting returns without a message from here, an archive error shows its detail. In
// both cases the counters and the open recordsets stay as they were.
void frmAcquisti::REGISTRAcontabile() {
    if (!RECORDcontabile || !ctx().DBazienda || TXTTESTricerca->text().trimmed().isEmpty())
        return;
    try {
        REGISTRAacquisto(*ctx().DBazienda, tabelle(), TXTTESTricerca->text().trimmed().toLongLong(), op.contabilita);
    } catch (const posting::PostingRefused&) {
        return;
    } catch (const JetError& e) {
        MsgBox(s("Attenzione: registrazione contabile non riuscita (") + dettaglioErrore(e) + s(")."));
        return;
    }
    st.NUMEROregistrazioni = op.contabilita.NUMEROregistrazioni;
    st.NUMRIGAcontabile = op.contabilita.NUMERORIGAcoge;
    // The rows in `RScorpo` are not in this list, unlike in RICALCOLAoperazione, which rebuilds
    // the document before posting it.
    for (auto* r : {RStesta.get(), RSiva.get(), RScoge.get(), RScogeMOVI.get()})
        if (r)
            r->Requery();
}

// --- new operation ------------------------------------------------------------------------------

void frmAcquisti::SCEGLIEfornitore() {
    // The window takes no input while the selection form runs, and is enabled again before the
    // choice is read. That choice comes back through a file, not as a return value.
    setEnabled(false);
    const QString file = sales::percorsoScelta(s("SELfornit"));
    // The file of an earlier selection must go first: if the form is closed without a choice there
    // is then nothing to read, and the result is empty instead of the previous supplier.
    files::removeFile(file);
    util::Richiesta q;
    q.modale = true;
    q.membri = {{s("DA_DOVE"), s("CARICOMAG")}};
    util::commands().run(s("frmComodo"), q);
    QApplication::processEvents();
    ANAgrafica->setCurrentIndex(0);
    setEnabled(true);
    QString scelto = files::readFirstLine(file).value_or(QString()).trimmed();
    // The generic supplier is no supplier to load from or return to: told, not passed over.
    if (scelto.toUpper() == QLatin1String("GEN"))
        MsgBox(kMessaggioGenerico + QLatin1Char('.'), dialogs::vbOKOnly);
    if (scelto == QLatin1String("1234567890") || scelto.toUpper() == QLatin1String("GEN"))
        scelto.clear();
    // "IOIO" is kept as the choice but does not start a new operation. An empty choice does not
    // either, and INIZIAoperazione then returns to the search box.
    st.FORNITOREscelto = scelto;
    st.NUOVAoperazione = !scelto.isEmpty() && scelto != QLatin1String("IOIO");
}

// Has two ways in. Normally it asks for the supplier and then for the document, and
// NUOVAoperazione comes later from CONTROLLAdocumentofornitore. When `RIPRESA_OPERAZIONE` is
// "ACQ_ESE" the entry dialog has already collected the data, so the boxes are filled from them and
// the operation starts at once.
void frmAcquisti::INIZIAoperazione() {
    const bool fatture = tabellaTestata() == QLatin1String("VLM_01T");
    if (RIPRESA_OPERAZIONE != QLatin1String("ACQ_ESE")) {
        if (st.MENUprovenienza == QLatin1String("DF"))
            for (QLineEdit* e : {txtspeese, txtconai, txtspetra, txtspeimp})
                e->setReadOnly(true);
        SCEGLIEfornitore();
        if (st.NUOVAoperazione) {
            // LEGGEfornitore reads the code from this box, and its proposals depend on
            // `st.NUOVAoperazione`, which SCEGLIEfornitore has just set.
            txtCODcli->setText(st.FORNITOREscelto);
            LEGGEfornitore();
            RICHIEDEdocumento();
            return;
        }
        TXTTESTricerca->setFocus();
        st.NUOVAoperazione = false;
        return;
    }
    // The document date is copied to the summary box only if it reads as a date; otherwise the
    // summary box keeps what it had.
    if (vb::IsDate(txtDfat->text()))
        caselle::mostra(txtPdatafat, dataCampo(txtDfat->text()));
    if (vb::IsDate(txtDddt->text()))
        caselle::mostra(txtPdataddt, dataCampo(txtDddt->text()));
    for (QLineEdit* e : {txtPfatsez, txtPnumfat, txtPddtsez, txtPnumddt, txtPdatafat, txtPdataddt}) {
        e->setEnabled(true);
        e->setReadOnly(false);
    }
    if (!resoFornitore()) {
        if (fatture) {
            st.TIPOdocfornitore = s("FAT");
            txtNfat->setText(VNUMdoc);
            txtPnumfat->setText(VNUMdoc);
            st.MENUprovenienza = TI_PO == QLatin1String("BF") ? s("FN") : s("CM");
        } else {
            st.TIPOdocfornitore = s("DDT");
            st.MENUprovenienza = s("DF");
            txtNddt->setText(VNUMdoc);
            txtPnumddt->setText(VNUMdoc);
        }
    } else {
        // A return on the invoices table becomes "NCF" with menu "FN", one on the delivery notes
        // "DDF" with menu "DF". CARICAoperazione looks at this kind when it completes the header.
        st.TIPOdocfornitore = fatture ? s("NCF") : s("DDF");
        st.MENUprovenienza = fatture ? s("FN") : s("DF");
    }
    // A delivery note carries no expenses: shown locked from the start, not only once entered,
    // so that no figure typed there goes without a word (a load's CONAI levy too).
    if (st.MENUprovenienza == QLatin1String("DF")) {
        for (QLineEdit* e : {txtspeese, txtspetra, txtspeimp})
            e->setReadOnly(true);
        if (!resoFornitore())
            txtconai->setReadOnly(true);
    }
    // Read again from the selection file, with the same exclusions as SCEGLIEfornitore but without
    // its message: the generic supplier simply starts nothing.
    QString scelto = files::readFirstLine(sales::percorsoScelta(s("SELfornit"))).value_or(QString()).trimmed();
    if (scelto == QLatin1String("1234567890") || scelto.toUpper() == QLatin1String("GEN"))
        scelto.clear();
    st.FORNITOREscelto = scelto;
    if (scelto.isEmpty() || scelto == QLatin1String("IOIO")) {
        st.NUOVAoperazione = false;
        return;
    }
    st.NUOVAoperazione = true;
    // This way in does not pass through CONTROLLAdocumentofornitore, which otherwise sets the
    // flag; CARICAoperazione hands it on when it writes the supplier's document.
    op.DOCUMENTOvalido = true;
    NUOVAoperazione();
}

// Checks the date and number typed for the document, asks about one already registered, then
// either starts the operation or puts the focus back on the box to correct. The table in use
// decides which pair of boxes is checked.
void frmAcquisti::CONTROLLAdocumentofornitore() {
    const bool fatture = tabellaTestata() == QLatin1String("VLM_01T");
    QLineEdit* data = fatture ? txtDfat : txtDddt;
    QLineEdit* numero = fatture ? txtNfat : txtNddt;
    // The length test wants a fully typed date: "01/02/24" has 8 characters and passes it,
    // "01/02/2" has 7 and does not.
    op.DOCUMENTOvalido = data->text().trimmed().size() > 7 && !numero->text().trimmed().isEmpty() &&
                         dataCampo(data->text()).isValid();
    // A return by delivery note skips the search for a duplicate: its number is the company's own,
    // not one given by the supplier.
    if (op.DOCUMENTOvalido && ctx().DBazienda && (fatture || !resoFornitore())) {
        const QString n = numero->text().trimmed();
        db::Recordset r = ctx().DBazienda->openRecordset(
            QStringLiteral("SELECT * FROM %1 WHERE %2 = ? AND TIPO = ? LIMIT 1")
                .arg(tabellaTestataAcquisto(ARK_TVEN), fatture ? s("FAT") : s("BOLLA")),
            {n, TI_PO});
        if (!r.EOF_() && campo(r, "CLIFOR").toUpper() == txtCODcli->text().trimmed().toUpper() &&
            campo(r, "OPERAZIONE") != TXTTESTricerca->text().trimmed()) {
            const QString domanda = fatture ? s("ATTENZIONE:  La fattura ") + n + s(" è già stata registrata in data ")
                                            : s("ATTENZIONE: Il ddt ") + n + s(" è già stato registrato in data ");
            // No is the default button, so pressing Enter without reading does not register the
            // document a second time.
            if (MsgBox(domanda + vb::dateText(r[s("DATAFAT")].date()) + s(", VUOI FORZARE ?? "),
                       dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton2) != dialogs::vbYes)
                op.DOCUMENTOvalido = false;
        }
    }
    if (op.DOCUMENTOvalido) {
        if (vb::IsDate(txtDfat->text()))
            caselle::mostra(txtPdatafat, dataCampo(txtDfat->text()));
        txtPnumfat->setText(txtNfat->text());
        if (vb::IsDate(txtDddt->text()))
            caselle::mostra(txtPdataddt, dataCampo(txtDddt->text()));
        txtPnumddt->setText(txtNddt->text());
        st.FASEcorrente.clear();
        TEricerca->setEnabled(true);
        // Needs the supplier still in `st.FORNITOREscelto`, where SCEGLIEfornitore left it;
        // NUOVAoperazione empties it once the number is assigned.
        NUOVAoperazione();
        return;
    }
    // Refused as the entry dialog refuses it, with its words (a question answered No says
    // nothing more).
    if (data->text().trimmed().size() > 5 && dataCampo(data->text()).isValid()) {
        if (numero->text().trimmed().isEmpty()) {
            MsgBox(fatture ? s("Attenzione: Numero fattura non inserito.") : s("Attenzione: Numero ddt non inserito."),
                   dialogs::vbOKOnly);
            numero->setFocus();
        }
    } else {
        MsgBox(fatture ? s("Attenzione: Data fattura non valida.") : s("Attenzione: Data ddt non valida."), dialogs::vbOKOnly);
        data->setFocus();
    }
}

// Gets a number for the operation, puts it in the search box and opens it from there like a saved
// one. A load starts as an accounting document, a return keeps the flag it had; CARICAoperazione
// then decides again from the type and the invoice number.
void frmAcquisti::NUOVAoperazione() {
    if (!resoFornitore())
        RECORDcontabile = true;
    if (!ctx().DBazienda)
        return;
    // Without a valid load date the operation is dated with the working date.
    const NuovaOperazione n =
        NUOVAoperazioneAcquisto(tabelle(), RECORDcontabile, st.FORNITOREscelto,
                                VDATAcar.isValid() ? VDATAcar : ctx().DATAlavoro, st.IVACONAIditta, st.CONAIditta);
    TXTTESTricerca->setText(QString::number(n.numero));
    TXTOPECON->setText(n.operco.left(10));
    // Zero means that no operation was obtained: the method stops before the opening, and the
    // chosen supplier is kept.
    if (n.numero == 0)
        return;
    // An operation that already existed is opened as a saved one: its own date and terms are read
    // back, and the supplier's proposals are not applied over them. For a new one the two tick
    // boxes are cleared first, since LEGGEfornitore only ever ticks them.
    if (!n.esistente) {
        chkdefiscalizza->setChecked(false);
        chkscorpora->setChecked(false);
        st.NUOVAoperazione = true;
    } else {
        st.NUOVAoperazione = false;
    }
    st.FORNITOREscelto.clear();
    // When the header cannot be opened or locked, the window stays on its current page and the
    // article keys are not set.
    if (!APREoperazione())
        return;
    scheda(1);
    IMPOSTAtastiarticolo();
    txtcodart->setFocus();
}

} // namespace velmo::purchases
