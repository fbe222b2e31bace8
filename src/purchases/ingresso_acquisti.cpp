#include "purchases/ingresso_acquisti.h"

#include "lookup/codici.h"
#include "lookup/combo.h"
#include "lookup/ricerca_operazioni.h"
#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "posting/interfaccia.h"
#include "purchases/frmAcquisti.h"
#include "registries/tabelle_codici.h"
#include "sales/frmComodo.h"
#include "util/colori.h"
#include "util/commands.h"
#include "util/icone.h"
#include "util/module1.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

namespace velmo::purchases {

namespace {
const QString kNessuno = QStringLiteral("1234567890");
const QString kNuovo = QStringLiteral("NUOVO FORNITOR");

void sfondo(QWidget* w, qint32 c) { forms::colori::colora(w, c); }
} // namespace

DialogoIngresso::DialogoIngresso(const QString& nome, Programma programma, QString& codice)
    : Form(nome), programma_(programma), codice_(codice) {}

QString& DialogoIngresso::CODICEfornitore() { return codice_; }

void DialogoIngresso::collega() {
    fornitori_ = findChild<QComboBox*>(QStringLiteral("FORNitori"));
    optFat_ = findChild<QRadioButton*>(QStringLiteral("OPTfat"));
    optDdt_ = findChild<QRadioButton*>(QStringLiteral("OPTddt"));
    frmFat_ = findChild<QGroupBox*>(QStringLiteral("frmfat"));
    frmDdt_ = findChild<QGroupBox*>(QStringLiteral("frmddt"));
    nFat_ = findChild<QLineEdit*>(QStringLiteral("txtNfat"));
    dFat_ = findChild<QLineEdit*>(QStringLiteral("txtDfat"));
    nDdt_ = findChild<QLineEdit*>(QStringLiteral("txtNddt"));
    dDdt_ = findChild<QLineEdit*>(QStringLiteral("txtDddt"));
    // The supplier's dates are refused as the dialog words it, a year far from the working one asked about.
    caselle::dichiara(dFat_, caselle::Regola::data().conMessaggio(QStringLiteral("Attenzione: Data fattura non valida.")));
    caselle::dichiara(dDdt_, caselle::Regola::data().conMessaggio(QStringLiteral("Attenzione: Data ddt non valida.")));
    QFont fisso(QStringLiteral("Courier New"), 9);
    fisso.setStyleHint(QFont::Monospace);
    fornitori_->setFont(fisso);
    fornitori_->setInsertPolicy(QComboBox::NoInsert);
    // Both options are checkable on their own: the dialog keeps one of them on.
    for (QRadioButton* o : {optFat_, optDdt_}) {
        o->setAutoExclusive(false);
        connect(o, &QRadioButton::clicked, this, [this, o] { ABILITAtipodocumento(o); });
    }
    // Enter confirms the supplier, takes the checked document kind, and walks each document's
    // number and date.
    std::vector<forms::Campo> campi{
        {fornitori_, {}, {}, {}, {},
         [this] {
             CONFERMAfornitore(true);
             if (!codice_.isEmpty())
                 optFat_->setFocus();
         }},
        {optFat_, {}, {}, {}, {},
         [this] {
             if (optFat_->isChecked())
                 ABILITAtipodocumento(nullptr);
             else
                 focusNextField(optFat_);
         }}};
    const std::pair<QLineEdit*, QLineEdit*> coppie[] = {{nFat_, dFat_}, {nDdt_, dDdt_}};
    for (const auto& [numero, data] : coppie) {
        for (QLineEdit* e : {numero, data}) {
            e->installEventFilter(this);
            campi.push_back({e, {}, {}, {}, {}, [this, e, data = data] {
                                 if (e != data)
                                     data->setFocus();
                                 else
                                     focusNextField(e);
                             }});
        }
    }
    campi_ = std::make_unique<forms::Campi>(*this, std::move(campi));
}

bool DialogoIngresso::inCampo() const {
    const QWidget* f = QApplication::focusWidget();
    for (const QWidget* w : std::initializer_list<const QWidget*>{fornitori_, nFat_, dFat_, nDdt_, dDdt_})
        if (f && (f == w || w->isAncestorOf(f)))
            return true;
    return false;
}

bool DialogoIngresso::attivo(int tasto) const {
    const QPushButton* b = keyButton(tasto);
    return b && b->isEnabled() && b->isVisibleTo(this);
}

void DialogoIngresso::tastiIngresso(std::vector<forms::Tasto> tasti) {
    // Esc closes; F11 starts a new operation from the supplier and document fields whatever its
    // button shows, elsewhere by its button.
    tasti.push_back(forms::Tasto::proprio(0, [this] { Unload(); }));
    tasti.push_back(forms::Tasto::tastieraPropria(11, [this] { nuovaOperazione(); },
                                                  [this] {
                                                      if (inCampo() || attivo(11))
                                                          nuovaOperazione();
                                                  }));
    tasti_ = std::make_unique<forms::Tasti>(*this, std::function<int()>(), std::move(tasti));
    setTastiera(tasti_.get());
}

void DialogoIngresso::Form_Load() {
    setWindowIcon(QApplication::windowIcon());
    for (QWidget* w : std::initializer_list<QWidget*>{fornitori_, nFat_, dFat_, nDdt_, dDdt_})
        sfondo(w, ctx().COLOREvoci);
    const QString id = programma_ == Programma::Carico ? QStringLiteral("MASTERACQ") : QStringLiteral("MASTERreso");
    util::CARICAposizioneform(*this, id);
    fornitori_->clear();
    lookup::CARICAfornitori(*this, programma_ == Programma::Carico ? QStringLiteral("MASTERACQ") : QStringLiteral("MASTERRESO"));
    fornitori_->setCurrentIndex(-1);
    fornitori_->setEditText(QStringLiteral("Selezionare il fornitore"));
    fornitori_->lineEdit()->selectAll();
    const bool carico = programma_ == Programma::Carico;
    optFat_->setChecked(carico);
    optDdt_->setChecked(!carico);
    frmFat_->setEnabled(carico);
    frmDdt_->setEnabled(!carico);
    for (QLineEdit* e : {nFat_, dFat_, nDdt_, dDdt_})
        e->clear();
}

void DialogoIngresso::Form_Activate() { fornitori_->setFocus(); }

void DialogoIngresso::Form_Unload() {
    util::SALVAposizioneform(*this, programma_ == Programma::Carico ? QStringLiteral("MASTERACQ") : QStringLiteral("MASTERreso"));
}

// The dates' selection follows every focus event, a message box's too, which the field table by
// its rule does not see: it stays here.
bool DialogoIngresso::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusIn)
        if (auto* t = qobject_cast<QLineEdit*>(o); t && (t == dFat_ || t == dDdt_))
            QTimer::singleShot(0, t, [t] { t->selectAll(); });
    return Form::eventFilter(o, e);
}

void DialogoIngresso::ABILITAtipodocumento(QRadioButton* cliccato) {
    if (cliccato == optFat_ && optFat_->isChecked())
        optDdt_->setChecked(false);
    if (cliccato == optDdt_ && optDdt_->isChecked())
        optFat_->setChecked(false);
    if (optFat_->isChecked()) {
        frmFat_->setEnabled(true);
        frmDdt_->setEnabled(false);
        dFat_->setFocus();
    } else if (optDdt_->isChecked()) {
        frmDdt_->setEnabled(true);
        frmFat_->setEnabled(false);
        dDdt_->setFocus();
    }
}

QString DialogoIngresso::codiceDaCombo() {
    QString tipo = QStringLiteral("FORNIT");
    const QString voce = registries::CONTROLLAcombobox(tipo, fornitori_->currentText(), QString());
    if (!voce.isEmpty()) {
        fornitori_->setEditText(voce);
        QString v = voce;
        const QString codice = util::ESTRAEcodicelista(v, false);
        return codice.isEmpty() ? kNessuno : codice;
    }
    QString testo = fornitori_->currentText();
    const QString codice = util::ESTRAEcodicelista(testo, false);
    if (codice.isEmpty())
        fornitori_->setEditText(QString());
    return codice;
}

QString DialogoIngresso::nuovoFornitore(const QString& daDove) {
    const QString ins = sales::percorsoScelta(QStringLiteral("INSFORNIT"));
    files::removeFile(ins);
    util::Richiesta q;
    q.membri = {{QStringLiteral("DA_DOVE"), daDove}};
    q.modale = true;
    util::commands().run(QStringLiteral("frmFornitori"), q);
    const QString codice = files::readFirstLine(ins).value_or(QString()).trimmed();
    if (codice.isEmpty()) {
        fornitori_->setFocus();
        return codice;
    }
    // The supplier just coded is in the list at once and is the one chosen, however the dialog
    // goes on (a refused document keeps it there, it is not coded again).
    fornitori_->clear();
    lookup::CARICAfornitori(*this, programma_ == Programma::Carico ? QStringLiteral("MASTERACQ") : QStringLiteral("MASTERRESO"));
    fornitori_->setEditText(lookup::CODICExlista(codice));
    return codice;
}

bool DialogoIngresso::scriveSelezione(const QString& codice) {
    const QString file = sales::percorsoScelta(QStringLiteral("SELfornit"));
    if (files::writeLine(file, codice))
        return true;
    MsgBox(QStringLiteral("Attenzione: impossibile scrivere il file ") + file + QLatin1Char('.'), dialogs::vbExclamation);
    return false;
}

void DialogoIngresso::CONFERMAfornitore(bool scriveScelta) {
    QString codice = codiceDaCombo();
    if (codice.isEmpty())
        return;
    if (codice == kNuovo || codice == QLatin1String("NUOVO FORNITORE")) {
        if (programma_ == Programma::Carico) {
            if (nuovoFornitore(QStringLiteral("NUOVOFORNITORE")).isEmpty())
                return;
            codice = codiceDaCombo();
        }
        // A return creates the supplier when the new operation starts.
    }
    if (scriveScelta && !scriveSelezione(codice))
        return;
    codice_ = codice;
}

void DialogoIngresso::rifiuta(const Rifiuto& r) {
    if (r.campo == QLatin1String("txtDfat") || r.campo == QLatin1String("txtNfat"))
        if (programma_ == Programma::Carico)
            frmFat_->setEnabled(true);
    MsgBox(r.messaggio, dialogs::vbOKOnly);
    if (auto* w = findChild<QWidget*>(r.campo))
        w->setFocus();
}

VociIngresso DialogoIngresso::voci() const {
    VociIngresso v;
    v.fattura = optFat_->isChecked();
    v.ddt = optDdt_->isChecked();
    v.dataFattura = dFat_->text();
    v.numeroFattura = nFat_->text();
    v.dataDdt = dDdt_->text();
    v.numeroDdt = nDdt_->text();
    v.fornitore = codice_;
    return v;
}

void DialogoIngresso::copiaDocumento(frmAcquisti& f) const {
    f.txtNddt->setText(nDdt_->text());
    // The window's boxes show the dates by their rule: two digits of the year where they read
    // back as the same year.
    if (const QDate d = dataDigitata(dDdt_->text()); d.isValid())
        caselle::mostra(f.txtDddt, d);
    f.txtNfat->setText(nFat_->text());
    if (const QDate d = dataDigitata(dFat_->text()); d.isValid())
        caselle::mostra(f.txtDfat, d);
    const bool ddt = optDdt_->isChecked();
    f.TXTDATOPE->setText(ddt ? dDdt_->text() : dFat_->text());
    f.VDATAcar = dataDigitata(ddt ? dDdt_->text() : dFat_->text());
    f.VNUMdoc = ddt ? nDdt_->text() : nFat_->text();
    f.DATAoper = f.VDATAcar;
}

bool DialogoIngresso::fornitoreCodificato() {
    const auto nome = ragioneSociale(CODICEfornitore());
    if (!nome) {
        rifiuta({QStringLiteral("Attenzione: Fornitore non codificato."), QStringLiteral("FORNitori")});
        return false;
    }
    const QString voce = *nome + lookup::CODICExlista(CODICEfornitore());
    fornitori_->addItem(voce);
    fornitori_->setEditText(voce);
    return true;
}

bool DialogoIngresso::rifiutaGenerico() {
    if (codice_.trimmed().toUpper() != QLatin1String("GEN"))
        return false;
    rifiuta({kMessaggioGenerico + QStringLiteral(", o NUOVO FORNITORE per codificarlo."), QStringLiteral("FORNitori")});
    return true;
}

QString DialogoIngresso::fornitoreDaRichiamare() {
    QString testo = fornitori_->currentText();
    QString codice = util::ESTRAEcodicelista(testo, false);
    if (!codice.isEmpty())
        return codice;
    if (fornitori_->currentText().trimmed().isEmpty()) {
        rifiuta({QStringLiteral("Selezionare il fornitore."), QStringLiteral("FORNitori")});
        return QString();
    }
    return fornitori_->currentText().trimmed();
}

void DialogoIngresso::richiamaDelFornitore(const QString& codice, bool ddt, const RicercaFornitore& ricerca) {
    if (!ragioneSociale(codice)) {
        rifiuta({QStringLiteral("Attenzione: Fornitore non codificato."), QStringLiteral("FORNitori")});
        return;
    }
    const QString scelta = lookup::RICERCAcaricoreso(codice, ricerca.operazioni, ricerca.documenti, ricerca.storico,
                                                  QStringLiteral(" order by NOME,DATA"), ricerca.tipo)
                               .toString();
    QApplication::restoreOverrideCursor();
    if (scelta.isEmpty()) {
        rifiuta({QStringLiteral("Attenzione: Nessuna operazione inserita per il fornitore selezionato."),
                 QStringLiteral("FORNitori")});
        return;
    }
    apri(Apertura::Scelta, ddt, true, scelta);
}

void DialogoIngresso::richiamaUltima(const QString& tipo) {
    const bool ddt = tipo != QLatin1String("FT");
    const QString numero = ultimaOperazione(programma_, ddt);
    if (numero.isEmpty()) {
        rifiuta({QStringLiteral("Attenzione: Nessuna operazione inserita."), QStringLiteral("FORNitori")});
        return;
    }
    apri(Apertura::Ultima, ddt, true, numero);
}

bool DialogoIngresso::apri(Apertura a, bool ddt, bool controllo, const QString& numeroOperazione,
                           const std::function<bool()>& dopoConteggio, const std::function<void(frmAcquisti&)>& documento) {
    if (controllo) {
        QString tipo = QStringLiteral("AQ");
        if (!posting::CONTROLLAinterfaccia(tipo))
            return false;
    }
    forms::DocumentCounter& conta = contatoreAcquisti();
    const int n = conta.acquire();
    if (n == 0) {
        MsgBox(kLimiteAcquisti, dialogs::vbOKOnly);
        return false;
    }
    if (dopoConteggio && !dopoConteggio()) {
        conta.release();
        return false;
    }
    const MembriAcquisti m = membriApertura(programma_, a, ddt, n, ctx().AGGIORNAcontabilitaacquisti);
    auto* f = new frmAcquisti;
    f->setDeleteOnUnload(true);
    QObject::connect(f, &QObject::destroyed, [&conta] { conta.release(); });
    f->ARK_TVEN = m.ARK_TVEN;
    f->ARK_CVEN = m.ARK_CVEN;
    f->ARK_IVEN = m.ARK_IVEN;
    f->AV_VIO = QStringLiteral("NO");
    f->PRO_GRAMMAMMA = m.PRO_GRAMMAMMA;
    f->INTESTA_form = m.INTESTA_form;
    f->setWindowTitle(m.INTESTA_form);
    f->Load();
    const QList<QIcon>& im = util::immagini1();
    const int icona = programma_ == Programma::Carico ? 12 : 18;
    if (icona <= im.size())
        f->setWindowIcon(im.at(icona - 1));
    f->INT_FORM = f->windowTitle();
    f->TI_PO = m.TI_PO;
    f->DA_DOVE = QStringLiteral("ANAGRAFICA");
    if (!m.RIPRESA_OPERAZIONE.isEmpty())
        f->RIPRESA_OPERAZIONE = m.RIPRESA_OPERAZIONE;
    if (m.numeroOperazione)
        f->TXTTESTricerca->setText(numeroOperazione);
    if (!m.intestaDopo.isEmpty())
        f->INTESTA_form = m.intestaDopo;
    if (!m.caption.isEmpty())
        f->setWindowTitle(m.caption);
    if (m.documentoFornitore && documento)
        documento(*f);
    if (m.contabile)
        f->RECORDcontabile = true;
    f->AV_VIO.clear();
    f->Show();
    Unload();
    return true;
}

} // namespace velmo::purchases
