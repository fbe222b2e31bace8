#include "accounting/frmMastri.h"

#include "accounting/conti.h"
#include "lookup/memoria.h"
#include "lookup/ricerca.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "registries/tabelle_codici.h"

#include <QApplication>
#include <QPointer>

namespace velmo::accounting {

namespace {

const QString kInesistente = QStringLiteral("Attenzione: Codice inesistente.");

db::Database& archivio() { return *ctx().DBazienda; }

} // namespace

bool classificazioneValida(const QString& testo) {
    static const QStringList lettere{QStringLiteral("A"), QStringLiteral("P"), QStringLiteral("C"), QStringLiteral("R"),
                                     QStringLiteral("T")};
    const QString t = testo.toUpper();
    return t.isEmpty() || lettere.contains(t);
}

frmMastri::frmMastri(QWidget* parent) : EditorContabile(QStringLiteral("frmMastri"), QStringLiteral("MAstri"), parent) {
    setupUi(this);
    collegaTasti();
    suInvio(txtCodice, [this] {
        if (txtCodice->text().isEmpty())
            ESEGUEtastoF5();
        else
            MOSTRArecord();
    });
    connect(txtpriorita, &QLineEdit::textEdited, this, [this] { esegui([this] { txtpriorita_Change(); }); });
    selezionaEntrando(txtpriorita);
}

void frmMastri::azione(int k) {
    if (!CMD(k) || !CMD(k)->isEnabled())
        return;
    esegui([this, k] {
        switch (k) {
        case 0: ESEGUEtastoESC(); break;
        case 1: ESEGUEtastoF1(); break;
        case 3: ESEGUEtastoF3(); break;
        case 4: ESEGUEtastoF4(); break;
        case 5: ESEGUEtastoF5(); break;
        case 9: RICHIAMAultimo(QStringLiteral("MOD")); break;
        case 11: RICHIAMAultimo(QStringLiteral("INS")); break;
        default: break;
        }
    });
}

void frmMastri::Form_Load() {
    EditorContabile::Form_Load();
    MODIFICA = false;
    TORNAricerca();
    tasto(3, false, QStringLiteral("F&3"));
}

void frmMastri::Form_Activate() {
    if (txtCodice->isEnabled())
        txtCodice->setFocus();
    else
        Txtdescriz->setFocus();
}

bool frmMastri::MOSTRArecord() {
    if (txtCodice->text().isEmpty()) {
        txtCodice->setFocus();
        return false;
    }
    db::Recordset rs = archivio().openRecordset(QStringLiteral("SELECT DES, C1 FROM vlm_alt WHERE COD = ? AND TIP = ?"),
                                                {txtCodice->text(), COSA_RICHIAMO});
    if (rs.EOF_()) {
        MsgBox(kInesistente, dialogs::vbOKOnly);
        txtCodice->setFocus();
        return false;
    }
    txtCodice->setEnabled(false);
    Txtdescriz->setText(rs[QStringLiteral("DES")].str());
    txtpriorita->setText(rs[QStringLiteral("C1")].str());
    MODIFICA = true;
    tasto(3, true, QStringLiteral("F&3 Elimina"));
    tasto(4, true, QStringLiteral("F&4 Salva"));
    for (int k : {1, 5, 9, 11})
        tasto(k, false);
    Txtdescriz->setFocus();
    return true;
}

void frmMastri::TORNAricerca() {
    NUOVO = false;
    txtCodice->setEnabled(true);
    txtCodice->clear();
    Txtdescriz->clear();
    txtpriorita->clear();
    tasto(4, false);
    tasto(1, true);
    tasto(5, true, QStringLiteral("F&5 Nuovo"));
    tasto(9, true);
    tasto(11, true);
    MODIFICA = false;
    txtCodice->setFocus();
}

void frmMastri::ESEGUEtastoESC() {
    if (MODIFICA)
        TORNAricerca();
    else
        Unload();
}

void frmMastri::ESEGUEtastoF1() {
    if (MODIFICA)
        return;
    QString valore = txtCodice->text();
    QString tipo = QStringLiteral("MASTRI");
    QString filtro = COSA_RICHIAMO;
    QString lista = QStringLiteral("H-MAS");
    QString ordine = QStringLiteral(" order by DES ");
    QString modo = QStringLiteral("UGUALE");
    QString finestra;
    int catalogo = 1, unifica = 0;
    QPointer<frmMastri> self(this);
    AZIONI->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString codice;
    try {
        codice = lookup::RICERCAanagrafiche(QStringLiteral("des"), valore, tipo, filtro, lista, ordine, catalogo, unifica,
                                            modo, finestra);
    } catch (...) {
        QApplication::restoreOverrideCursor();
        if (self)
            AZIONI->setEnabled(true);
        throw;
    }
    QApplication::restoreOverrideCursor();
    if (!self)
        return;
    AZIONI->setEnabled(true);
    txtCodice->setText(codice);
    if (codice.isEmpty()) {
        txtCodice->setEnabled(true);
        txtCodice->setFocus();
        return;
    }
    MOSTRArecord();
}

void frmMastri::ESEGUEtastoF5() {
    if (MODIFICA)
        return;
    const QString codice = txtCodice->text();
    if (codice.size() > 3) {
        MsgBox(QStringLiteral("Attenzione: Il codice non essere più lungo di tre caratteri."), dialogs::vbOKOnly);
        txtCodice->setFocus();
        return;
    }
    const QString domanda =
        codice.isEmpty()
            ? QStringLiteral("Cliccare sul pulsante Si per confermare l'inserimento di un nuovo record.")
            : QStringLiteral("Cliccare sul pulsante Si per confermare l'inserimento di un nuovo codice (%1)").arg(codice.trimmed());
    if (MsgBox(domanda, dialogs::vbYesNo | dialogs::vbInformation | dialogs::vbDefaultButton2) != dialogs::vbYes) {
        txtCodice->setFocus();
        return;
    }
    NUOVO = true;
    {
        db::Transaction tr(archivio());
        // The automatic code is taken inside the write, so two workstations never share it.
        if (txtCodice->text().isEmpty())
            txtCodice->setText(registries::ASSEGNAAUTOcodiceALT(COSA_RICHIAMO));
        if (!archivio().scalar(QStringLiteral("SELECT 1 FROM vlm_alt WHERE COD = ? AND TIP = ?"),
                               {txtCodice->text(), COSA_RICHIAMO})
                 .isValid())
            archivio().execute(QStringLiteral("INSERT INTO vlm_alt (COD, DES, TIP) VALUES (?, ?, ?)"),
                               {txtCodice->text(), Txtdescriz->text(), COSA_RICHIAMO.toUpper()});
        tr.commit();
    }
    MOSTRArecord();
}

void frmMastri::txtpriorita_Change() {
    if (classificazioneValida(txtpriorita->text()))
        return;
    MsgBox(QStringLiteral("Attenzione : Valore inserito non valido (valori possibili: A=Attività, P=Passività, C=Costi, "
                          "R=Ricavi, T=Altro)"),
           dialogs::vbOKOnly);
    txtpriorita->clear();
    txtpriorita->setFocus();
}

void frmMastri::ESEGUEtastoF4() {
    if (!MODIFICA)
        return;
    const QString codice = txtCodice->text();
    if (codice.isEmpty()) {
        txtCodice->setFocus();
        return;
    }
    const QString classe = txtpriorita->text().toUpper();
    if (classe.isEmpty()) {
        MsgBox(QStringLiteral("Attenzione : Valore inserito sul campo tipo non valido (valori possibili: A=Attività, "
                              "P=Passività, C=Costi, R=Ricavi, T=Altro)"),
               dialogs::vbOKOnly);
        txtpriorita->clear();
        txtpriorita->setFocus();
        return;
    }
    // The ledger and the classification of its sub-accounts change together.
    const bool scritto = [&] {
        db::Transaction tr(archivio());
        if (archivio().execute(QStringLiteral("UPDATE vlm_alt SET DES = ?, C1 = ? WHERE COD = ? AND TIP = ?"),
                               {Txtdescriz->text(), classe, codice, COSA_RICHIAMO}) == 0)
            return false;
        archivio().execute(QStringLiteral("UPDATE vlm_con SET TIPO = ? WHERE MASTRO = ?"), {classe, codice});
        tr.commit();
        return true;
    }();
    if (!scritto) {
        MsgBox(kInesistente, dialogs::vbOKOnly);
        txtCodice->setFocus();
        return;
    }
    QString chiave = COSA_RICHIAMO, tipo = NUOVO ? QStringLiteral("INS") : QStringLiteral("MOD"),
            modo = QStringLiteral("SCRIVE");
    lookup::ULTIMOinseritomodificato(chiave, tipo, modo, codice);
    TORNAricerca();
}

void frmMastri::ESEGUEtastoF3() {
    if (!MODIFICA)
        return;
    const QString codice = txtCodice->text();
    const QString rifiuto = QStringLiteral("Attenzione: Impossibile eliminare il mastro (esistono dei sottoconti collegati).");
    if (MASTROconSottoconti(codice)) {
        MsgBox(rifiuto, dialogs::vbOKOnly);
        Txtdescriz->setFocus();
        return;
    }
    if (MsgBox(QStringLiteral("Cliccare sul pulsante Si per confermare la cancellazione del codice ") + codice,
               dialogs::vbYesNo | dialogs::vbInformation) != dialogs::vbYes) {
        Txtdescriz->setFocus();
        return;
    }
    // A sub-account added meanwhile by another workstation keeps its ledger.
    const bool eliminato = [&] {
        db::Transaction tr(archivio());
        if (MASTROconSottoconti(codice))
            return false;
        archivio().execute(QStringLiteral("DELETE FROM vlm_alt WHERE COD = ? AND TIP = ?"), {codice, COSA_RICHIAMO});
        tr.commit();
        return true;
    }();
    if (!eliminato) {
        MsgBox(rifiuto, dialogs::vbOKOnly);
        Txtdescriz->setFocus();
        return;
    }
    TORNAricerca();
}

void frmMastri::RICHIAMAultimo(const QString& tipo) {
    if (MODIFICA)
        return;
    QString chiave = COSA_RICHIAMO, t = tipo, modo = QStringLiteral("LEGGE");
    txtCodice->setText(lookup::ULTIMOinseritomodificato(chiave, t, modo, txtCodice->text()));
    if (txtCodice->text().isEmpty())
        txtCodice->setFocus();
    else
        MOSTRArecord();
}

} // namespace velmo::accounting
