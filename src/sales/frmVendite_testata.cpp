// The header of the shown document on screen: summary counters, expenses, transport and order
// data, the coded choices, the receipt, the invoicing mark, weight and parcels, notes and cards.
// Reads only; beside it the one declaration of the header and foot boxes the save reads.
#include "sales/frmVendite.h"

#include "company/numeratori.h"

#include "lookup/codici.h"
#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "posting/calcolo.h"
#include "sales/apertura_documento.h"
#include "util/module1.h"

namespace velmo::sales {

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }
const QString kDataVuota = QStringLiteral("  /  /    ");

QString testo(const db::Recordset& r, const char* nome) { return campoDi(r, QLatin1String(nome)).str(); }
QString numero(const db::Recordset& r, const char* nome, const QString& seNull) {
    const db::FieldValue v = campoDi(r, QLatin1String(nome));
    return v.isNull() ? seNull : posting::calcolo::testoImporto(v.cur());
}
QString importo(const db::Recordset& r, const char* nome, const QString& seNull) {
    const db::FieldValue v = campoDi(r, QLatin1String(nome));
    return v.isNull() ? seNull : vb::Format(v.cur(), s("0.00"));
}
QString testoData(const db::Recordset& r, const char* nome) {
    const db::FieldValue v = campoDi(r, QLatin1String(nome));
    return v.isNull() || !v.date().isValid() ? kDataVuota : vb::dateText(v.date());
}
} // namespace

// Each box once: the member of the save's data it fills, stored in the column the data lists
// with it (the texts it stores as 0 when they are no figure going back), its figure or date rule,
// what a new document shows in it (the figures 0, the sections 1) and what it shows of the
// stored header. The numbers, their dates and the transport are stored by the numbering.
void frmVendite::dichiaraDocumento() {
    using P = DatiPiede;
    using C = forms::LegameDocumento<P>::Casella;
    using caselle::Regola;
    const QString zero = s("0");
    // An expense, the levy or the discount: a figure, 0 in a new document and where none is stored.
    auto cifra = [this, zero](QLineEdit* c, QString P::* m, const char* colonna, Regola r) {
        return C{.casella = c,
                 .membro = m,
                 .regola = r,
                 .nuovo = zero,
                 .torna = true,
                 .mostra = [this, zero, colonna] { return numero(*RStesta, colonna, zero); }};
    };
    auto testoMemorizzato = [this](const char* colonna) { return [this, colonna] { return testo(*RStesta, colonna); }; };
    auto data = [this](QLineEdit* c, QString P::* m, const char* colonna) {
        return C{.casella = c,
                 .membro = m,
                 .regola = Regola::data(),
                 .mostra = [this, colonna] { return testoData(*RStesta, colonna); }};
    };
    legameDocumento_
        // A quote keeps its object text where the others keep their free destination, and a
        // delivery note shows that where the others show their object text.
        .casella({.casella = txtoggetto,
                  .membro = &P::txtoggetto,
                  .mostra = [this] {
                      return testo(*RStesta, PRO_GRAMMAMMA == QLatin1String("VENDITE_B") ? "DESTLIBERA" : "NOTEBUONOI");
                  }})
        .casella(cifra(txtspetra, &P::txtspetra, "SPESETRA", Regola::importo()))
        .casella(cifra(txtspeimp, &P::txtspeimp, "SPESEFAT", Regola::importo()))
        .casella(cifra(txtspeese, &P::txtspeese, "SPESEESE", Regola::importo()))
        .casella(cifra(txtconai, &P::txtconai, "TCONAI", Regola::importo()))
        .casella(cifra(txtPsco, &P::txtPsco, "SCONTO", Regola::sconto().conSegno()))
        .casella({.casella = txtnumrichi,
                  .membro = &P::txtnumrichi,
                  .torna = true,
                  .mostra = testoMemorizzato("NUMRICSF")})
        .casella(data(TXTDATAINITRA, nullptr, "DATAtrasporto"))
        .casella({.casella = txtoraINITRA,
                  .mostra = [this] {
                      return campoDi(*RStesta, s("ORAtrasporto")).isNull() ? s("  :  ") : testo(*RStesta, "ORAtrasporto");
                  }})
        .casella(data(txtdataord, &P::txtdataord, "DATAORD"))
        .casella({.casella = txtnumord, .membro = &P::txtnumord, .mostra = testoMemorizzato("NUMORD")})
        .casella(data(TXTDATASCONTRINO, &P::TXTDATASCONTRINO, "DATASCONTRINO"))
        .casella({.casella = txtnumscontrino,
                  .membro = &P::txtnumscontrino,
                  .mostra = testoMemorizzato("SCONTRINO")})
        .casella({.casella = TXTPESO,
                  .membro = &P::TXTPESO,
                  .regola = Regola::peso(),
                  .nuovo = zero,
                  .torna = true,
                  .mostra = [this] { return numero(*RStesta, "PESO", QString()); }})
        .casella({.casella = TXTCOLLI,
                  .membro = &P::TXTCOLLI,
                  .regola = Regola::quantita(),
                  .nuovo = zero,
                  .torna = true,
                  .mostra = [this] { return numero(*RStesta, "TOTCOLLI", QString()); }})
        .casella({.casella = TXTDESCOLLI,
                  .membro = &P::TXTDESCOLLI,
                  .nuovo = zero,
                  .mostra = testoMemorizzato("DESCOLLI")})
        // The numbers of the document: their dates shown with two digits of the year as they are
        // printed, a four-digit year typed taken too, a year other than the working one asked
        // about; the sections start from 1.
        .casella({.casella = txtPdatafat, .regola = Regola::data().conAnnoCorto().delDocumento()})
        .casella({.casella = txtPdataddt, .regola = Regola::data().conAnnoCorto().delDocumento()})
        .casella({.casella = txtPddtsez, .nuovo = s("1")})
        .casella({.casella = txtPfatsez, .nuovo = s("1")})
        // The totals shown.
        .casella({.casella = txtPtotale, .nuovo = zero})
        .casella({.casella = TXTTOTOPE, .nuovo = zero})
        .casella({.casella = txttotrig, .nuovo = zero})
        .spunta(chkIVADIFFERITA, &P::chkIVADIFFERITA)
        .spunta(txtdafatturare, &P::txtdafatturare)
        .voce(DESTInatario, &P::DESTInatario)
        .voce(PAGAmento, &P::PAGAmento)
        .voce(Banca, &P::Banca)
        .voce(TIPOTRAsporto, &P::TIPOTRAsporto)
        .voce(CAUsale, &P::CAUSale)
        .voce(VETtore, &P::VETtore)
        .voce(IVAforzata, &P::IVAforzata)
        .voce(INSTallatore, &P::INSTallatore)
        .voce(ASPetto, &P::ASPetto)
        .voce(CMBnote, &P::CMBnote)
        .voce(TRAsporto, &P::TRAsporto)
        // A quote keeps its object text and its deferred VAT apart.
        .altroGenereSe([this] { return documento().preventivo(); });
    legameDocumento_.dichiaraRegole(campi_.get());
    // What is typed into these goes into a header column of fixed room: the box takes no more.
    for (const auto& [casella, colonna] :
         {std::pair{txtPfatsez, "SEZIONALE"}, std::pair{txtPnumfat, "FAT"}, std::pair{txtPddtsez, "SEZIONALEBOLLA"},
          std::pair{txtPnumddt, "BOLLA"}, std::pair{txtnumord, "NUMORD"}, std::pair{txtnumscontrino, "SCONTRINO"},
          std::pair{txtnumrichi, "NUMRICSF"}, std::pair{TXTDESCOLLI, "DESCOLLI"}})
        casella->setMaxLength(spazioTestata(QLatin1String(colonna)));
    // A section is one of the company's: its box takes one that exists, typed as its digits, and
    // stores what it shows.
    caselle::dichiara(txtPfatsez, company::regolaSezione(false));
    caselle::dichiara(txtPddtsez, company::regolaSezione(true));
}

void frmVendite::mostraRiepilogo() {
    if (!RStesta || RStesta->eof())
        return;
    // The document as the archive holds it: its article rows (not its description rows) and
    // their copies, its total and what was paid of it.
    const Documento d = documento();
    db::Recordset r = ctx().DBazienda->openRecordset(
        QStringLiteral("SELECT COUNT(*) AS N, COALESCE(SUM(QUA), 0) AS Q FROM %1 WHERE OPERAZIONE = ? AND TIPO = ? "
                       "AND TRIM(COALESCE(CODICE, '')) <> '' AND UPPER(CODICE) <> 'RIGA DESCR.'")
            .arg(d.righe()),
        {d.operazione, d.TI_PO});
    txtRIEPrighe->setText(r[s("N")].str());
    const QString fq = ctx().FORMATOquantita.isEmpty() ? s("0") : ctx().FORMATOquantita;
    txtRIEPqua->setText(vb::Format(r[s("Q")].cur(), fq));
    txtRIEPtot->setText(importo(*RStesta, "TOTALEL", s("0,00")));
    txtRIEPpagato->setText(importo(*RStesta, "PAGATO", s("0,00")));
}

void frmVendite::VISUALIZZAtestata() {
    if (!RStesta || RStesta->eof())
        return;
    const db::Recordset& t = *RStesta;
    st.TARIFFAconai = campoDi(t, s("CONAI")).cur();
    st.CODIVAconai = testo(t, "CODIVACONAI");

    txtartp->setText(numero(t, "ARTICP", QString()));
    txtartv->setText(numero(t, "ARTICV", QString()));
    txtuspre->setText(numero(t, "ARTICPU", QString()));
    txtusven->setText(numero(t, "ARTICVU", QString()));
    txtUScondep->setText(numero(t, "ARTICDU", QString()));
    txtusacq->setText(numero(t, "ARTICAU", QString()));
    txtvalp->setText(importo(t, "TOTALEP", QString()));
    txtvalv->setText(importo(t, "TOTALEL", s("0.00")));
    txtPtotale->setText(txtvalv->text());
    txtusvalpre->setText(importo(t, "TOTALEPU", QString()));
    txtusvalven->setText(importo(t, "TOTALEVU", QString()));
    txtusvalcondep->setText(importo(t, "TOTALEDU", QString()));
    txtusvalacq->setText(importo(t, "TOTALEAU", QString()));
    legameDocumento_.mostra();

    if (!st.OPERAZIONEnuova) {
        auto codificata = [](QComboBox* k, const QString& codice, const char* tipo) {
            k->setEditText(codice.isEmpty() ? QString() : lookup::CARICAdescrALT(codice, s(tipo), false, false, false));
        };
        const db::FieldValue trasporto = campoDi(t, s("TRASPORTO"));
        TRAsporto->setEditText(trasporto.str());
        QString destinazione = DESTInatario->currentText();
        if (util::ESTRAEcodicelista(destinazione, false) != QLatin1String("DDD"))
            codificata(DESTInatario, testo(t, "CODDEST"), "CD");
        codificata(PAGAmento, testo(t, "CODPAGA"), "PA");
        codificata(Banca, testo(t, "CODBANC"), "CB");
        codificata(TIPOTRAsporto, testo(t, "CODTITR"), "TP");
        codificata(CAUsale, testo(t, "CODTRAS"), "CT");
        codificata(VETtore, testo(t, "CODVETT"), "CV");
        codificata(IVAforzata, testo(t, "CODIVA"), "CI");
        codificata(INSTallatore, testo(t, "CODCONS"), "CO");
        codificata(ASPetto, testo(t, "CODASPE"), "AB");
        if (!trasporto.isNull()) {
            const QString m = trasporto.str().toUpper();
            if (m == QLatin1String("M") || m.isEmpty())
                TRAsporto->setEditText(s("Mittente  --(MI)"));
            else if (m == QLatin1String("D"))
                TRAsporto->setEditText(s("Destinatarario --(DE)"));
            else if (m == QLatin1String("V"))
                TRAsporto->setEditText(s("Vettore --(VE)"));
        }
        codificata(CMBnote, testo(t, "CODNOTE"), "NC");
    }

    const QString fatt = testo(t, "TESTFATT").toUpper();
    const bool daFatturare = !(fatt == QLatin1String("N") || fatt.isEmpty());
    txtdafatturare->setChecked(daFatturare);
    LBLDAFATT->setText(daFatturare ? s("Da fatturare") : s("Da NON fatturare"));
    LBLDAFATT->setStyleSheet(daFatturare ? s("color: #008000;") : s("color: #FF0000;"));
    if (txtNfat->text().isEmpty() && txtNddt->text().isEmpty())
        LBLDAFATT->show();

    if (txtCODcli->text().isEmpty())
        txtCODcli->setText(s("CL-GE"));
    txtnote->setPlainText(testo(t, "NOTE"));
    if (PRO_GRAMMAMMA != QLatin1String("PREVENTIVI") && PRO_GRAMMAMMA != QLatin1String("VENDITE_B")) {
        txtfidelity1->setText(testo(t, "FIDELITY1"));
        txtfidelity2->setText(testo(t, "FIDELITY2"));
    }
}

} // namespace velmo::sales
