/*
 * Keeps the publishers in vlm_pro, one at a time, with the form either searching (AZZERAdati) or
 * showing a record (VISUALIZZAproduttore). A new publisher must have its row before it is shown,
 * since both the display and the save work on an existing row. SALVAproduttore does more than
 * write that row: on request it moves articles and order lines to a changed supplier through
 * SOSTITUISCEfornitore, and creates a supplier from the publisher's data through creaFornitore.
 * CODICEautomatico and NUOVOproduttore carry the origin of the record from ESEGUEtastoF5 to the
 * save, and AZZERAdati clears them.
 */
#include "registries/frmProduttori.h"

#include "lookup/codici.h"
#include "lookup/combo.h"
#include "lookup/memoria.h"
#include "lookup/nuovicodici.h"
#include "lookup/ricerca.h"
#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "platform/vb.h"
#include "util/module1.h"

#include "ui_frmProduttori.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace velmo::registries {

frmProduttori::frmProduttori(QWidget* parent) : frmRegistro(QStringLiteral("frmProduttori"), QStringLiteral("PRODUTT"), parent) {
    // The Ui object ends with the constructor while its widgets live on as children of the form,
    // hence the copies into members.
    Ui::frmProduttori ui;
    ui.setupUi(this);
    Txtdescriz = ui.Txtdescriz;
    txtvia = ui.txtvia;
    TXTCAP = ui.TXTCAP;
    txtcitta = ui.txtcitta;
    TXTPROV = ui.TXTPROV;
    Txtpiva = ui.Txtpiva;
    txtcf = ui.txtcf;
    TXTSET = ui.TXTSET;
    TXTTELefono = ui.TXTTELefono;
    TXTfax = ui.TXTfax;
    txtinternet = ui.txtinternet;
    Txtemail = ui.Txtemail;
    TXTRESP = ui.TXTRESP;
    TXTTELRESP = ui.TXTTELRESP;
    TXTCELRESP = ui.TXTCELRESP;
    txtnote = ui.txtnote;
    Txtultimo = ui.Txtultimo;
    TXTSCO1 = ui.TXTSCO1;
    TXTSCO2 = ui.TXTSCO2;
    TXTSCO3 = ui.TXTSCO3;
    iva = ui.iva;
    Fornitore = ui.Fornitore;
    fornitore2 = ui.fornitore2;
    TIPOvarianti = ui.TIPOvarianti;
    chkprofor = ui.chkprofor;

    classe(ui.TXTCODICE, Classe::Codice);
    for (QWidget* w : std::initializer_list<QWidget*>{Txtdescriz, txtvia, txtcitta, TXTPROV, Txtpiva, txtcf, TXTSET, TXTTELefono,
                                                      TXTfax, txtinternet, Txtemail, TXTRESP, TXTTELRESP, TXTCELRESP,
                                                      txtnote, Txtultimo, TIPOvarianti})
        classe(w, Classe::Testo);
    // The postcode box is registered together with the city and province boxes, which is why it is
    // missing from the text list above.
    cap(TXTCAP, txtcitta, TXTPROV, false);
    // The discount categories and the last code's progressive are whole figures, read by their rule.
    for (QLineEdit* e : {TXTSCO1, TXTSCO2, TXTSCO3}) {
        classe(e, Classe::Numero);
        // Each discount category accepts at most 99. SALVAproduttore reads these boxes through the
        // same caselle functions, so what is accepted here is what gets stored.
        cifra(e, caselle::Regola::numero().conMassimo(vb::Currency::fromInt(99)));
    }
    // The box is listed among the texts above but carries a numeric rule, with 99999 as its
    // highest value.
    cifra(Txtultimo, caselle::Regola::numero().conMassimo(vb::Currency::fromInt(99999)));
    verificata(iva, QStringLiteral("CODIVA"), QStringLiteral("CI"));
    verificata(Fornitore, QStringLiteral("FORNIT"), QString());
    verificata(fornitore2, QStringLiteral("FORNIT"), QString());
    classe(chkprofor, Classe::Nessuna);
    riservaDidascalia(3, QStringLiteral("F&3 Elimina"));
    riservaDidascalia(4, QStringLiteral("F&4 Salva"));
    collegaTasti();
}

void frmProduttori::Form_Load() {
    frmRegistro::Form_Load();
    // These three lists are emptied before the reload so that entries do not double. TIPOvarianti
    // keeps its entries and only has its text blanked below.
    for (QComboBox* c : {Fornitore, fornitore2, iva})
        c->clear();
    lookup::CARICAfornitori(*this, QStringLiteral("frmProduttori"));
    lookup::CARICAiva(*this, QStringLiteral("frmProduttori"));
    for (QComboBox* c : {Fornitore, fornitore2, TIPOvarianti, iva})
        c->setEditText(QString());
    // AZZERAdati switches 3 and 4 off but does not touch 6, 7, 8 and 10. Those four have no action
    // in tastiRegistro, so they are turned off here, once, when the form loads.
    for (int k : {3, 4, 6, 7, 8, 10})
        CMD(k)->setEnabled(false);
    setWindowTitle(QStringLiteral("Produttori"));
    AZZERAdati();
    // Set again because AZZERAdati has just changed the title to "Archivio Produttori".
    setWindowTitle(QStringLiteral("Produttori"));
}

void frmProduttori::Form_Activate() {
    // With a record shown the code box is disabled, and the focus stays where the user left it.
    if (TXTCODICE->isEnabled())
        TXTCODICE->setFocus();
}

// The first action of a row is for the search state, the second for a shown record. Esc closes the
// form in one case and drops the record in the other.
std::vector<frmRegistro::TastoRegistro> frmProduttori::tastiRegistro() {
    return {
        {0, [this] { Unload(); }, [this] { AZZERAdati(); }},
        {1, [this] { ESEGUEtastoF1(false); }, {}},
        {2, [this] { ESEGUEtastoF1(true); }, {}},
        {3, {}, [this] { ESEGUEtastoF3(); }},
        {4, {}, [this] {
             // The save does not reset the form itself. After a refusal it returns false, and the
             // typed data stays on screen to be corrected.
             if (SALVAproduttore())
                 AZZERAdati();
         }},
        {5, [this] { ESEGUEtastoF5(); }, {}},
        {9, [this] { ultimo(QStringLiteral("produt"), "MOD"); }, {}},
        {11, [this] { ultimo(QStringLiteral("produt"), "INS"); }, {}},
    };
}

void frmProduttori::ESEGUEtastoF1(bool tutti) {
    // F1 passes the text typed in the code box, to be searched in the name column. F2 passes an
    // empty text, so that nothing narrows the list.
    cerca(QStringLiteral("descriz"), tutti ? QString() : TXTCODICE->text(), QStringLiteral("PRODUT"), QStringLiteral("H-PRO"),
          QStringLiteral(" order by descriz"));
}

void frmProduttori::VISUALIZZAproduttore() {
    db::Recordset rs = archivio().openRecordset(QStringLiteral("SELECT * FROM vlm_pro WHERE CODICE = ?"), {TXTCODICE->text()});
    // A code without a row sends the form back to the search state, and AZZERAdati also drops the
    // flags of a new entry.
    if (rs.EOF_()) {
        AZZERAdati();
        return;
    }
    const std::pair<QLineEdit*, const char*> testi[] = {
        {Txtdescriz, "DESCRIZ"}, {txtvia, "VIA"},       {TXTCAP, "CAP"},         {txtcitta, "CITTA"},
        {TXTPROV, "PROV"},       {Txtpiva, "PIVA"},     {txtcf, "CF"},           {TXTSET, "SET"},
        {TXTTELefono, "TELEFONO"}, {TXTfax, "FAX"},     {txtinternet, "INTERNET"}, {Txtemail, "EMAIL"},
        {TXTRESP, "RESP"},       {TXTTELRESP, "TELRESP"}, {TXTCELRESP, "CELRESP"}, {txtnote, "NOTE"},
        {TXTSCO1, "SCO"},        {TXTSCO2, "SCO2"},     {TXTSCO3, "SCO3"},       {Txtultimo, "CODICELIBR"}};
    for (const auto& [box, campo] : testi)
        box->setText(rs[QString::fromLatin1(campo)].str());
    // The codes behind the four combo boxes are copied out before the recordset is closed, since
    // the lookups that follow run their own reads.
    const QString f1 = rs[QStringLiteral("FORNITORE")].str(), f2 = rs[QStringLiteral("FORNITORE2")].str();
    const QString tv = rs[QStringLiteral("TIPOVARIANTI")].str(), ci = rs[QStringLiteral("CODICEIVA")].str();
    rs.Close();
    // A code that no longer resolves stays, shown as unknown, so that saving does not blank it.
    auto voce = [](const QString& cod, const QString& trovata) {
        // An empty code stays empty. Only a code that is set and finds no description gets the
        // unknown label with the code behind it.
        if (cod.isEmpty() || !trovata.isEmpty())
            return trovata;
        return QStringLiteral("SCONOSCIUTO") + lookup::CODICExlista(cod);
    };
    Fornitore->setEditText(voce(f1, lookup::CARICAdescrizione(f1, QStringLiteral("VLM_FO"), QString())));
    fornitore2->setEditText(voce(f2, lookup::CARICAdescrizione(f2, QStringLiteral("VLM_FO"), QString())));
    TIPOvarianti->setEditText(voce(tv, lookup::CARICAdescrALT(tv, QStringLiteral("TV"), false, false, false)));
    iva->setEditText(voce(ci, lookup::CARICAdescrALT(ci, QStringLiteral("CI"), false, false, false)));
    // Save and delete take the code from this box, so it is locked while the record is shown.
    // Form_Activate reads the same setting to tell the two states apart.
    TXTCODICE->setEnabled(false);
    for (int k : {1, 2, 5, 6, 7, 8, 9, 10, 11})
        CMD(k)->setEnabled(false);
    CMD(3)->setText(QStringLiteral("F&3 Elimina"));
    CMD(4)->setText(QStringLiteral("F&4 Salva"));
    for (int k : {0, 3, 4})
        CMD(k)->setEnabled(true);
    RECORDcaricato = true;
    setWindowTitle(QStringLiteral("Archivio Produttori - ") + Txtdescriz->text() + QStringLiteral(" (") + TXTCODICE->text() +
                   QStringLiteral(")"));
    Txtdescriz->setFocus();
}

void frmProduttori::ESEGUEtastoF5() {
    // Spaces count here, because the text is trimmed only further down: 5 characters pass, 6 do
    // not.
    if (TXTCODICE->text().size() >= 6) {
        MsgBox(QStringLiteral("Il codice produttore non può superare i 5 caratteri."), dialogs::vbOKOnly);
        TXTCODICE->setFocus();
        return;
    }
    QString tabella = QStringLiteral("vlm_pro");
    const QString risposta = lookup::RICHIESTAinserimento(tabella);
    CODICEautomatico = false;
    // An answer that starts with this six-character mark already carries a code: ".:.:.:00123"
    // gives "00123". That record is opened at once, without the question below.
    if (risposta.startsWith(QLatin1String(".:.:.:"))) {
        TXTCODICE->setText(risposta.mid(6));
        VISUALIZZAproduttore();
        return;
    }
    const QString codice = TXTCODICE->text().trimmed();
    const QString domanda =
        codice.isEmpty()
            ? QStringLiteral("Cliccare sul pulsante Si per confermare l'inserimento di un nuovo produttore.")
            : QStringLiteral("Cliccare sul pulsante Si per confermare l'inserimento di un nuovo produttore (codice ") + codice +
                  QStringLiteral(").");
    // The row has to be in vlm_pro when this succeeds, because VISUALIZZAproduttore shows only
    // what it can read there. CODICEautomatico goes along so that the save knows whether the code
    // may still change.
    if (!inserisci(domanda, QStringLiteral("PRODUTTORI"), QStringLiteral("Attenzione codice già inserito."), CODICEautomatico))
        return;
    NUOVOproduttore = true;
    VISUALIZZAproduttore();
}

// Works in three stages: checks and questions, then all the writing in one transaction, then the
// messages. The questions come first so that the transaction is not held open while the user
// decides.
bool frmProduttori::SALVAproduttore() {
    db::Database& db = archivio();
    QString codice = TXTCODICE->text();
    // The old suppliers are read from the archive now, as the form holds only the new choice.
    // Without them a change could not be noticed.
    db::Recordset rs = db.openRecordset(QStringLiteral("SELECT FORNITORE, FORNITORE2 FROM vlm_pro WHERE CODICE = ?"), {codice});
    if (rs.EOF_()) {
        MsgBox(QStringLiteral("Attenzione: Produttore inesistente."), dialogs::vbOKOnly);
        return false;
    }
    const QString vecchio1 = rs[QStringLiteral("FORNITORE")].str(), vecchio2 = rs[QStringLiteral("FORNITORE2")].str();
    rs.Close();
    const QString nuovo1 = codiceDi(Fornitore), nuovo2 = codiceDi(fornitore2);
    // Two empty suppliers are allowed; only the same code given twice is refused.
    if (!nuovo1.isEmpty() && nuovo1 == nuovo2) {
        // Nothing is written, and what was typed stays for the user to correct.
        MsgBox(QStringLiteral("Attenzione: Il secondo fornitore deve essere diverso dal primo."), dialogs::vbOKOnly);
        fornitore2->setEditText(QString());
        fornitore2->setFocus();
        return false;
    }
    bool cambia1 = false, cambia2 = false;
    // The question is asked only when one supplier replaces another. From "00010" to "00020" it
    // appears; filling an empty place or clearing a supplier changes the publisher alone and
    // leaves articles and orders as they are.
    if (!nuovo1.trimmed().isEmpty() && !vecchio1.trimmed().isEmpty() && nuovo1 != vecchio1)
        cambia1 = MsgBox(QStringLiteral("E' stato cambiato il primo fornitore.\nVecchio fornitore: ") + vecchio1 +
                             QStringLiteral("\nNuovo fornitore ") + Fornitore->currentText() +
                             QStringLiteral("\n\nSi vuole effettuare il cambio anche nell'anagrafica articoli e negli "
                                            "ordini in corso ?"),
                         dialogs::vbYesNo | dialogs::vbInformation) == dialogs::vbYes;
    if (!nuovo2.trimmed().isEmpty() && !vecchio2.trimmed().isEmpty() && nuovo2 != vecchio2)
        cambia2 = MsgBox(QStringLiteral("E' stato cambiato il secondo fornitore.\nVecchio fornitore: ") + vecchio2 +
                             QStringLiteral("\nNuovo fornitore: ") + fornitore2->currentText() +
                             QStringLiteral("\nSi vuole effettuare il cambio anche \nnell'anagrafica articoli e negli "
                                            "ordini in corso ? "),
                         dialogs::vbYesNo | dialogs::vbInformation) == dialogs::vbYes;
    bool creaForn = false;
    // Without any supplier the new one is created straight away, as the second half of the
    // condition is not evaluated. If one is already assigned, the user has to confirm.
    if (chkprofor->isChecked())
        creaForn = (nuovo1.isEmpty() && nuovo2.isEmpty()) ||
                   MsgBox(QStringLiteral("Attenzione : Al produttore è gia stato assegnato un fornitore, generare "
                                         "comunque una nuova anagrafica ?"),
                          dialogs::vbYesNo | dialogs::vbInformation) == dialogs::vbYes;

    // -1 means that no replacement was requested. It has to differ from 0, which means that one
    // was made and no article matched; only the latter gets a message at the end.
    int spostati1 = -1, spostati2 = -1;
    db::Transaction tr(db);
    // A proposed code can still give way to one built from the name, if there is a name. The
    // update below looks for the row under the code returned here, so the row must already carry
    // it by then.
    if (CODICEautomatico && !Txtdescriz->text().isEmpty())
        codice = codiceMnemonico(QStringLiteral("PRODUTTORI"), Txtdescriz->text(), codice);
    // Both replacements run inside the transaction, so articles and orders do not move to a
    // supplier that the publisher's own row failed to record.
    if (cambia1)
        spostati1 = SOSTITUISCEfornitore(vecchio1, nuovo1);
    if (cambia2)
        spostati2 = SOSTITUISCEfornitore(vecchio2, nuovo2);
    // An empty or unreadable box gives 0, and a fraction would be cut off. Txtultimo is read
    // through it as well, although it is not a discount.
    auto sconto = [](const QLineEdit* e) { return qint64(caselle::valore(e).value_or(vb::Currency()).toDouble()); };
    QString f1 = nuovo1, f2 = nuovo2;
    QString codiceFornitore;
    if (creaForn) {
        // With the first place empty the new code goes there; with only the second empty it goes
        // there, unless it equals the first. If both are taken the supplier is still created, but
        // the publisher keeps the two it had.
        codiceFornitore = creaFornitore();
        // The new supplier becomes the publisher's supplier where a place is free.
        if (f1.isEmpty())
            f1 = codiceFornitore;
        else if (f2.isEmpty() && f1 != codiceFornitore)
            f2 = codiceFornitore;
    }
    // Longer texts are cut on saving: the name to 40 characters and the street to 20.
    QVariantList v{Txtdescriz->text().left(40), txtvia->text().left(20)};
    QString sql = QStringLiteral("UPDATE vlm_pro SET DESCRIZ = ?, VIA = ?");
    // A postcode that fails the digit test is left out of the statement, so the stored one stays.
    // The column and its value are added together to keep the positions aligned.
    if (soloCifre(TXTCAP->text())) {
        sql += QStringLiteral(", CAP = ?");
        v << TXTCAP->text();
    }
    // SET is an SQL keyword, so the column of that name needs the brackets. The 22 markers here
    // match the values added below one by one, with the code last for the WHERE.
    sql += QStringLiteral(", SCO = ?, SCO2 = ?, SCO3 = ?, CITTA = ?, PROV = ?, INTERNET = ?, EMAIL = ?, RESP = ?, "
                          "TELRESP = ?, CELRESP = ?, [SET] = ?, TIPOVARIANTI = ?, FORNITORE = ?, FORNITORE2 = ?, "
                          "TELEFONO = ?, FAX = ?, CODICELIBR = ?, PIVA = ?, CF = ?, NOTE = ?, CODICEIVA = ? "
                          "WHERE CODICE = ?");
    v << sconto(TXTSCO1) << sconto(TXTSCO2) << sconto(TXTSCO3) << txtcitta->text() << TXTPROV->text()
      << txtinternet->text() << Txtemail->text() << TXTRESP->text() << TXTTELRESP->text() << TXTCELRESP->text()
      << TXTSET->text() << codiceDi(TIPOvarianti) << f1 << f2 << TXTTELefono->text() << TXTfax->text()
      << sconto(Txtultimo) << Txtpiva->text() << txtcf->text() << txtnote->text() << codiceDi(iva)
      << codice;
    db.execute(sql, v);
    tr.commit();
    // The code is final once saved. Clearing the flag keeps a second save from renaming the
    // record.
    CODICEautomatico = false;
    // The box takes the final code only after the commit, so a save that fails leaves the earlier
    // code on screen.
    TXTCODICE->setText(codice);

    // The results are reported after the commit, when they are certain. A count of -1 matches
    // neither branch and stays silent.
    for (const auto& [n, vecchio] : {std::pair{spostati1, vecchio1}, std::pair{spostati2, vecchio2}}) {
        if (n == 0)
            MsgBox(QStringLiteral("Nessun articolo del produttore ") + codice + QStringLiteral(" associato al fornitore."),
                   dialogs::vbOKOnly);
        else if (n > 0)
            MsgBox(QStringLiteral("Fornitore sostituito su ") + QString::number(n) + QStringLiteral(" articoli."),
                   dialogs::vbOKOnly);
    }
    // NUOVOproduttore must still hold its value here; the caller resets it through AZZERAdati only
    // after this method has returned.
    segnaUltimo(QStringLiteral("produt"), NUOVOproduttore, codice);
    return true;
}

// Moves the publisher's articles, and their order lines, from one supplier to another. It opens no
// transaction of its own and relies on the one in SALVAproduttore.
int frmProduttori::SOSTITUISCEfornitore(const QString& vecchio, const QString& nuovo) {
    db::Database& db = archivio();
    // The article codes are collected before anything is changed, so that vlm_art is not updated
    // while a recordset is still reading it.
    QStringList articoli;
    for (db::Recordset rs = db.openRecordset(QStringLiteral("SELECT CODICE FROM vlm_art WHERE CODICEPRO = ? AND CODICEFO = ?"),
                                             {TXTCODICE->text(), vecchio});
         !rs.EOF_(); rs.MoveNext())
        articoli << rs[QStringLiteral("CODICE")].str();
    for (const QString& a : articoli) {
        // The old supplier is tested again in the update, so an article that was given a different
        // supplier since the read is left alone.
        db.execute(QStringLiteral("UPDATE vlm_art SET CODICEFO = ? WHERE CODICE = ? AND CODICEFO = ?"), {nuovo, a, vecchio});
        // Every open order line of the article goes to the new supplier, not just the first.
        if (!a.isEmpty())
            db.execute(QStringLiteral("UPDATE vlm_ord SET FORNIT = ? WHERE CODICE = ? AND FORNIT = ?"), {nuovo, a, vecchio});
    }
    // Counts the articles found, not the order lines: 3 articles with 5 lines between them give 3.
    return int(articoli.size());
}

// Adds a supplier with the data on screen, since the publisher's row is not yet updated at this
// point. Returns the code it was stored under, which may differ from the publisher's.
QString frmProduttori::creaFornitore() {
    db::Database& db = archivio();
    QString codice = TXTCODICE->text();
    // The publisher's own code is preferred. If a supplier already has it, a code is made from the
    // name, and if that gives nothing the next one from the numbering is taken.
    if (db.scalar(QStringLiteral("SELECT 1 FROM vlm_fo WHERE CODICE = ?"), {codice}).isValid()) {
        QString tipo = QStringLiteral("FORNITORI");
        codice = lookup::RIASSEGNAautocodiceCLFOPRO(tipo, Txtdescriz->text(), QString());
        if (codice.isEmpty())
            codice = lookup::ASSEGNAcodiceclfopro(QStringLiteral("FORNITORI"), QString());
    }
    db.execute(QStringLiteral("INSERT INTO vlm_fo (CODICE, RAGSOC, VIA, CAP, CITTA, PROV, INTERNET, EMAIL, TELEFONO, FAX, "
                              "PIVA, NOTE, RESP, TELRESP, CELRESP) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {codice, Txtdescriz->text(), txtvia->text(), TXTCAP->text(), txtcitta->text(), TXTPROV->text(),
                txtinternet->text(), Txtemail->text(), TXTTELefono->text(), TXTfax->text(), Txtpiva->text(), txtnote->text(),
                TXTRESP->text(), TXTTELRESP->text(), TXTCELRESP->text()});
    return codice;
}

void frmProduttori::ESEGUEtastoF3() {
    const QString codice = TXTCODICE->text();
    // An empty code would match no publisher, so the user is told to choose one first.
    if (codice.isEmpty()) {
        MsgBox(QStringLiteral("Selezionare il produttore da cancellare e poi cliccare sul pulsante elimina."),
               dialogs::vbOKOnly);
        return;
    }
    // Deleting a publisher who still has articles would leave their CODICEPRO pointing at nothing.
    // One article is enough to refuse.
    if (archivio().scalar(QStringLiteral("SELECT 1 FROM vlm_art WHERE CODICEPRO = ? LIMIT 1"), {codice}).isValid()) {
        MsgBox(QStringLiteral("Annullamento impossibile: Cancellare prima gli articoli del produttore."), dialogs::vbOKOnly);
        Txtdescriz->setFocus();
        return;
    }
    if (MsgBox(QStringLiteral("Cliccare sul pulsante Si per confermare la cancellazione dell'editore: codice ") + codice,
               dialogs::vbYesNo | dialogs::vbInformation) != dialogs::vbYes)
        return;
    archivio().execute(QStringLiteral("DELETE FROM vlm_pro WHERE CODICE = ?"), {codice});
    AZZERAdati();
}

void frmProduttori::AZZERAdati() {
    TXTCODICE->clear();
    iva->setEditText(QString());
    setWindowTitle(QStringLiteral("Archivio Produttori"));
    // Both flags describe the record being left. If they stayed set, the next publisher opened
    // could be renamed or noted as new when saved.
    CODICEautomatico = false;
    NUOVOproduttore = false;
    for (QLineEdit* e : {TXTSCO1, TXTSCO2, TXTSCO3, Txtdescriz, txtvia, TXTCAP, txtcitta, TXTPROV, txtinternet, Txtemail,
                         TXTTELefono, TXTfax, Txtultimo, txtcf, txtnote, Txtpiva, TXTSET, TXTRESP, TXTTELRESP, TXTCELRESP})
        e->clear();
    for (QComboBox* c : {Fornitore, fornitore2, TIPOvarianti})
        c->setEditText(QString());
    // These are the keys with an action in the search state, apart from Esc, which is on in both
    // states.
    for (int k : {1, 2, 5, 9, 11})
        CMD(k)->setEnabled(true);
    CMD(3)->setEnabled(false);
    CMD(4)->setEnabled(false);
    TXTCODICE->setEnabled(true);
    RECORDcaricato = false;
    // The request for a new supplier holds for one record only. Left checked, it would create
    // another at the next save.
    chkprofor->setChecked(false);
    // Comes after the box is enabled again, because a disabled widget cannot take the focus.
    TXTCODICE->setFocus();
}

} // namespace velmo::registries
