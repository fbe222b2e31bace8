// The header of the shown document on screen: summary counters, expenses, transport and order
// data, the coded choices, the receipt, the invoicing mark, weight and parcels, notes and cards.
// Reads only.
#include "sales/frmVendite.h"

#include "lookup/codici.h"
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
    // A delivery note shows its free destination where the others show their object text.
    txtoggetto->setText(PRO_GRAMMAMMA == QLatin1String("VENDITE_B") ? testo(t, "DESTLIBERA") : testo(t, "NOTEBUONOI"));
    txtspetra->setText(numero(t, "SPESETRA", s("0")));
    txtspeimp->setText(numero(t, "SPESEFAT", s("0")));
    txtspeese->setText(numero(t, "SPESEESE", s("0")));
    txtconai->setText(numero(t, "TCONAI", s("0")));
    txtPsco->setText(numero(t, "SCONTO", s("0")));
    txtnumrichi->setText(testo(t, "NUMRICSF"));
    TXTDATAINITRA->setText(testoData(t, "DATAtrasporto"));
    txtoraINITRA->setText(campoDi(t, s("ORAtrasporto")).isNull() ? s("  :  ") : testo(t, "ORAtrasporto"));
    txtdataord->setText(testoData(t, "DATAORD"));
    txtnumord->setText(testo(t, "NUMORD"));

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
    TXTDATASCONTRINO->setText(testoData(t, "DATASCONTRINO"));
    txtnumscontrino->setText(testo(t, "SCONTRINO"));

    const QString fatt = testo(t, "TESTFATT").toUpper();
    const bool daFatturare = !(fatt == QLatin1String("N") || fatt.isEmpty());
    txtdafatturare->setChecked(daFatturare);
    LBLDAFATT->setText(daFatturare ? s("Da fatturare") : s("Da NON fatturare"));
    LBLDAFATT->setStyleSheet(daFatturare ? s("color: #008000;") : s("color: #FF0000;"));
    if (txtNfat->text().isEmpty() && txtNddt->text().isEmpty())
        LBLDAFATT->show();

    TXTPESO->setText(numero(t, "PESO", QString()));
    TXTCOLLI->setText(numero(t, "TOTCOLLI", QString()));
    TXTDESCOLLI->setText(testo(t, "DESCOLLI"));
    if (txtCODcli->text().isEmpty())
        txtCODcli->setText(s("CL-GE"));
    txtnote->setPlainText(testo(t, "NOTE"));
    if (PRO_GRAMMAMMA != QLatin1String("PREVENTIVI") && PRO_GRAMMAMMA != QLatin1String("VENDITE_B")) {
        txtfidelity1->setText(testo(t, "FIDELITY1"));
        txtfidelity2->setText(testo(t, "FIDELITY2"));
    }
}

} // namespace velmo::sales
