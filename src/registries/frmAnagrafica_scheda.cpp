// Loading and showing a party, emptying the window, saving a party.
#include "registries/frmAnagrafica.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "registries/archivio.h"
#include "registries/servizi.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

namespace velmo::registries {

void frmAnagrafica::CARICAanagrafica() {
    const QString codice = txtCodice->text();
    RSanagrafica = archivioDitta().openRecordset(QStringLiteral("SELECT * FROM %1 WHERE CODICE = ?").arg(T.tabella), {codice});
    if (RSanagrafica.EOF_()) {
        RSanagrafica.Close();
        AZZERAmaschera();
        return;
    }
    if (DA_DOVE.compare(QLatin1String("EL-MA"), Qt::CaseInsensitive) == 0) {
        RSanagrafica.Close();
        QPointer<frmAnagrafica> self(this);
        ELIMINAapertura(codice, T.lettera);
        if (self)
            Unload();
        return;
    }
    IMPOSTAtastimodifica();
    txtCodice->setReadOnly(true);
    const Scheda s = schedaDaRecord(T, RSanagrafica);
    const bool conPassword = !RSanagrafica[QStringLiteral("password")].str().isEmpty();
    RSanagrafica.Close();
    mostraScheda(s);
    // The web password is kept as a hash: the box only tells that one is set.
    txtpassword->clear();
    txtpassword->setPlaceholderText(conPassword ? QStringLiteral("(impostata)") : QString());
    Txtpiva->setMaxLength(txtiso->text().toUpper() != QLatin1String("IT") ? 15 : 11);
    setWindowTitle(T.titoloScheda + Txtdescriz->text() + QStringLiteral(" (") + txtCodice->text() + QStringLiteral(")") +
                   QStringLiteral("     Saldo: ") + txtsaldo->text());
    mostraPagina(0);
    QPointer<frmAnagrafica> self(this);
    // The keys typed meanwhile wait for the card loaded: they act on it, not on a load half done
    // whose end would undo what they did.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (!self)
        return;
    fuoco(Txtdescriz);
    CAMPOcorrente.clear();
    RECORDcaricato = true;
}

void frmAnagrafica::AZZERAmaschera() {
    txtCodice->setReadOnly(false);
    COLORAcampi();
    CODICEprovvisorio = false;
    NUOVOinserito = false;
    RECORDcaricato = false;
    setWindowTitle(T.titoloVuoto);
    for (QLineEdit* e : {txtCodice, Txtdescriz, Txttipo, TXTVIA, TXTCAP, Txtcitta, Txtprov, txtinternet, txtiban, Txtemail,
                         TXTTELefono, TXTTEL2, TXTTEL3, TXTfax, Txtpiva, txtcodfisc, Txtnote, TXTRESP, TXTTELRESP, TXTCELRESP,
                         txtnomeutente, txtpassword, txtmag, Txtsconto, txtsco, txtprogord, txtsaldo, txtragagg, txtswift,
                         txttipesp, TXTNOSCOD})
        if (e)
            e->clear();
    txtpassword->setPlaceholderText(QString());
    for (QComboBox* c : {BANCA, vettore, ZONA, PAGAMENTO, DESTINAZIONE, AGENTE}) {
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    for (QCheckBox* c : {chkdatiana, chkduplica, chkprezzi, chkdefiscalizza})
        if (c)
            c->setChecked(false);
    lblsaldo->show();
    BANCHE->show();
    CMDSCHEDA->show();
    txtprogord->show();
    lblprogord->show();
    if (CODICEdelfo)
        CODICEdelfo->show();
    // The notes give their place back to the other data they covered.
    note->hide();
    Frame2->show();
    txtCodice->setEnabled(true);
    IMPOSTAtastiricerca();
    mostraPagina(0);
    fuoco(txtCodice);
}

bool frmAnagrafica::SALVAanagrafica() {
    // The notes' end keeps the party shown: decided now, as the notice printed below moves the
    // window's current box on.
    const bool dalleNote = CAMPOcorrente == QLatin1String("NOTE");
    Scheda s = scheda();
    bool provvisorio = CODICEprovvisorio;
    const Salvataggio esito = salvaAnagrafica(T, s, NUOVOinserito, provvisorio, pivaMax());
    if (esito.esito == Salvataggio::Rifiutato) {
        QWidget* box = controllo(esito.box);
        int pagina = esito.pagina;
        if (dalleNote) {
            // The box to put right lies under the notes (or on another page): the notes, already
            // saved, give way to the data, and the box's page comes to the front.
            note->hide();
            Frame2->show();
            for (int i = 0; box && pagina < 0 && i < SCHEDE->count(); ++i)
                if (SCHEDE->widget(i)->isAncestorOf(box))
                    pagina = i;
        }
        if (pagina >= 0)
            mostraPagina(pagina);
        fuoco(box);
        return false;
    }
    if (esito.esito == Salvataggio::Eliminata)
        return false;
    CODICEprovvisorio = provvisorio;
    for (const char* box : {"txtCodice", "txtprogord", "txtcodfisc", "Txtlist"})
        if (s.testi.contains(QString::fromLatin1(box)))
            impostaTesto(QString::fromLatin1(box), s.testo(QString::fromLatin1(box)));
    const QString codice = txtCodice->text();
    QPointer<frmAnagrafica> self(this);

    // Privacy notice of a new customer.
    if (T.clienti() && NUOVOinserito &&
        MsgBox(QStringLiteral("Si vuole stampare l'informativa al cliente ?"), dialogs::vbYesNo | dialogs::vbInformation) ==
            dialogs::vbYes) {
        if (apreRecord()) {
            MOSTRAinformativa();
            if (!self)
                return true;
            RSanagrafica.Close();
        }
        if (!isLoaded())
            return true;
    }
    // Installer entry of a customer.
    if (T.clienti())
        inserisceInstallatore(s);

    if (T.consegna(DA_DOVE)) {
        if (!scriveConsegna(T, codice))
            MsgBox(QStringLiteral("Attenzione: impossibile scrivere il file %1 per la finestra chiamante.")
                       .arg(percorsoConsegna(T)),
                   dialogs::vbExclamation);
        Unload();
        return true;
    }
    if (!dalleNote) {
        AZZERAmaschera();
    } else {
        note->hide();
        Frame2->show();
    }
    mostraPagina(0);
    fuoco(txtCodice);
    return true;
}

} // namespace velmo::registries
