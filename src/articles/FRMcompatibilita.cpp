#include "articles/FRMcompatibilita.h"

#include "articles/codice_articolo.h"
#include "articles/compatibili.h"
#include "articles/finestre.h"
#include "articles/lista.h"
#include "articles/ultima_ricerca.h"
#include "lookup/ricerca.h"
#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "util/battitura_cifre.h"
#include "util/module1.h"
#include "ui_FRMcompatibilita.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

namespace velmo::articles {

namespace {

constexpr int kTwips = util::TWIPS_PER_PIXEL;
const QString kNessuno = QStringLiteral("NESSUN ARTICOLO");
const QString kPosizione = QStringLiteral("ALTRIBARCODE");
// The length of the codes of vlm_alter.
constexpr int kLunghezzaCodice = 10;

// The hourglass and the key frame off while a search runs; back on every way out.
class Attesa {
public:
    explicit Attesa(QWidget* azioni) : azioni_(azioni) {
        azioni_->setEnabled(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~Attesa() {
        QApplication::restoreOverrideCursor();
        azioni_->setEnabled(true);
    }

private:
    QWidget* azioni_;
};

QString testoOVuoto(const QVariant& v) { return v.isNull() || !v.isValid() ? QString() : v.toString(); }

} // namespace

FRMcompatibilita::FRMcompatibilita() : Form(QStringLiteral("FRMcompatibilita")) {
    setWindowTitle(QStringLiteral("Articoli compatibili"));
    ui_ = std::make_unique<Ui::FRMcompatibilita>();
    ui_->setupUi(this);
    const Ui::FRMcompatibilita& u = *ui_;
    Frame1 = u.Frame1, Frame14 = u.Frame14, AZIONI = u.AZIONI;
    TXTCODICE = u.TXTCODICE, Txtcod = u.Txtcod, Txtbc = u.Txtbc, Txtdes = u.Txtdes, TXTUM = u.TXTUM;
    txtvolume = u.txtvolume, Txtiva = u.Txtiva, txtlist1 = u.txtlist1, txtlist2 = u.txtlist2, txtlist3 = u.txtlist3;
    txtlist4 = u.txtlist4, txtlist5 = u.txtlist5, lista = u.lista;
    AZIONI->layout()->addWidget(keyBar());

    const std::pair<int, const char*> didascalie[] = {
        {0, "&Esc per finire"}, {1, "F&1 Produttore"}, {2, "F&2 Descrizione"}, {3, "F&3 Autore"},
        {4, "F&4 Salva"},       {6, "F&6 Codicecasa"}, {7, "F&7 Fornitore"},   {8, "F&8 Argomento"},
        {9, "F&9"},             {10, "F&10 Ricerca su traccia"}};
    for (const auto& [k, t] : didascalie)
        CMD(k)->setText(QString::fromUtf8(t));
    CMD(10)->setObjectName(QStringLiteral("cmdf10"));
    CMD(5)->hide();
    CMD(11)->hide();

    using forms::Tasto;
    tasti_ = std::make_unique<forms::Tasti>(
        *this, nullptr,
        std::vector<Tasto>{Tasto::proprio(0, [this] { ESEGUEtastoESC(); }), Tasto::proprio(1, [this] { ESEGUEtastoF1(); }),
                           Tasto::proprio(2, [this] { ESEGUEtastoF2(); }), Tasto::proprio(3, [this] { ESEGUEtastoF3(); }),
                           Tasto::proprio(4, [this] { ESEGUEtastoF4(); }), Tasto::proprio(6, [this] { ESEGUEtastoF6(); }),
                           Tasto::proprio(7, {}), Tasto::proprio(8, {}),
                           Tasto::proprio(10, [this] { ESEGUEtastoF10(); })});
    setTastiera(tasti_.get());
    // The search and save keys act from the code box only, where Enter looks the code up.
    campi_ = std::make_unique<forms::Campi>(*this);
    for (QWidget* w : findChildren<QWidget*>()) {
        if (!(w->focusPolicy() & Qt::TabFocus) || w == TXTCODICE)
            continue;
        forms::Campo altro{w, {}, {}};
        altro.tasti = [](int k) { return k == 0; };
        campi_->dichiara(altro);
    }
    forms::Campo codice{TXTCODICE, {}, {}};
    codice.tasti = [](int k) { return k != 5 && k != 9 && k <= 10; };
    codice.invio = [this] { TXTCODICE_Invio(); };
    campi_->dichiara(codice);
    connect(lista, &QTableWidget::cellClicked, this, [this](int r, int) { lista_Click(r); });

    // A full stop typed in a price is the decimal comma.
    for (QLineEdit* e : {txtlist1, txtlist2, txtlist3, txtlist4, txtlist5}) {
        caselle::dichiara(e, caselle::Regola::prezzo());
        campi_->dichiara({.campo = e, .alTasto = {util::battituraCifre(e, util::Virgola::Libera, util::Inizio::Inserisce)}});
    }
    for (QLineEdit* e : {TXTCODICE, txtlist1, txtlist2, txtlist3, txtlist4, txtlist5})
        e->installEventFilter(this);
}

FRMcompatibilita::~FRMcompatibilita() = default;

QWidget* FRMcompatibilita::editore() const { return finestre::editore(EDITORE.data()); }

void FRMcompatibilita::tasti(std::initializer_list<int> accesi, std::initializer_list<int> spenti) {
    for (int k : accesi)
        CMD(k)->setEnabled(true);
    for (int k : spenti)
        CMD(k)->setEnabled(false);
}

bool FRMcompatibilita::eventFilter(QObject* o, QEvent* e) {
    auto* campo = qobject_cast<QLineEdit*>(o);
    if (campo && e->type() == QEvent::FocusIn && campo != TXTCODICE)
        campo->selectAll();
    return Form::eventFilter(o, e);
}

// --- opening and closing -------------------------------------------------------------------

void FRMcompatibilita::Form_Load() {
    setWindowIcon(QApplication::windowIcon());
    for (QLineEdit* e : findChildren<QLineEdit*>()) {
        e->clear();
        finestre::colora(e, ctx().COLOREvoci);
    }
    util::CARICAposizioneform(*this, kPosizione);
    CMD(3)->setText(QStringLiteral("&F3 Autore"));
    setWindowTitle(QStringLiteral("Articoli compatibili") + QStringLiteral(" con il codice ") + CODprin +
                   QStringLiteral(" - ") + finestre::testoEditore(editore(), QStringLiteral("Txtdes")));
    base_.clear();
    cliccata_.clear();
    caricato_.clear();
    ARTICOLOcaricato = false;
    finestre::esegui([this] {
        PREPARAlista();
        CARICAlista();
    });
    TXTCODICE->setEnabled(true);
    tasti({1, 2, 3, 6, 7, 8, 9, 10}, {4});
}

void FRMcompatibilita::Form_Activate() {
    if (TXTCODICE->isEnabled())
        TXTCODICE->setFocus();
}

void FRMcompatibilita::Form_Unload() {
    util::SALVAposizioneform(*this, kPosizione);
    if (QWidget* e = editore())
        e->setEnabled(true);
}

// --- the list ------------------------------------------------------------------------------

void FRMcompatibilita::PREPARAlista() {
    tasti({}, {1, 2, 3, 4, 6, 7, 8, 9, 10});
    CMD(4)->setText(QStringLiteral("F&4 Salva"));
    lista->clear();
    lista->setRowCount(0);
    lista->setSortingEnabled(false);
    lista->setFont(QFont(QStringLiteral("Courier New"), 10));
    const QStringList titoli{QStringLiteral("Codice"), QStringLiteral("Codicecasa"), QStringLiteral("Descrizione"),
                             QStringLiteral("Um"), QStringLiteral("Prezzo")};
    const int larghezze[] = {1400, 1750, 4000, 500, 1500};
    lista->setColumnCount(titoli.size());
    lista->setHorizontalHeaderLabels(titoli);
    for (int c = 0; c < titoli.size(); ++c)
        lista->setColumnWidth(c, larghezze[c] / kTwips);
}

void FRMcompatibilita::CARICAlista() {
    base_ = CERCAcodicecompatibile(CODprin);
    auto segnaposto = [this] {
        lista->clear();
        lista->setColumnCount(1);
        lista->setHorizontalHeaderLabels({QStringLiteral("Codice")});
        lista->setColumnWidth(0, 2000 / kTwips);
        lista->setRowCount(1);
        auto* it = new QTableWidgetItem(kNessuno);
        it->setData(Qt::UserRole, kNessuno);
        lista->setItem(0, 0, it);
    };
    if (base_.isEmpty()) {
        segnaposto();
        return;
    }
    db::Database& db = archivio();
    db::Recordset rs =
        db.openRecordset(QStringLiteral("SELECT CODICE FROM vlm_alter WHERE CODBASE = ? ORDER BY rowid"), {base_});
    PREPARAlista();
    for (; !rs.EOF_(); rs.MoveNext()) {
        const QString membro = rs[QStringLiteral("CODICE")].str();
        // A pair without a member is never listed (it is cleared away by the next save or delete).
        if (membro.isEmpty())
            continue;
        const int r = lista->rowCount();
        lista->setRowCount(r + 1);
        auto* it = new QTableWidgetItem(membro.toLower());
        it->setData(Qt::UserRole, membro);
        lista->setItem(r, 0, it);
        db::Recordset art = db.openRecordset(
            QStringLiteral("SELECT CODICECASA, DESCRIZ, UM, PREZZO FROM vlm_art WHERE CODICE = ?"), {membro});
        const bool c = !art.EOF_();
        lista->setItem(r, 1, new QTableWidgetItem(c ? art[QStringLiteral("CODICECASA")].str() : QString()));
        lista->setItem(r, 2, new QTableWidgetItem(c ? art[QStringLiteral("DESCRIZ")].str() : QString()));
        lista->setItem(r, 3, new QTableWidgetItem(c ? art[QStringLiteral("UM")].str() : QString()));
        lista->setItem(r, 4, new QTableWidgetItem(finestre::testo(c ? art[QStringLiteral("PREZZO")].cur() : vb::Currency())));
    }
    if (lista->rowCount() == 0) {
        segnaposto();
        return;
    }
    lista->sortItems(2, Qt::AscendingOrder);
}

void FRMcompatibilita::lista_Click(int riga) {
    QTableWidgetItem* it = lista->item(riga, 0);
    const QString tag = it ? it->data(Qt::UserRole).toString() : QString();
    if (tag.isEmpty() || tag == kNessuno) {
        lista->setFocus();
        return;
    }
    finestre::esegui([&] {
        cliccata_ = tag;
        TXTCODICE->setText(tag);
        CARICAarticolo();
        CMD(3)->setEnabled(true);
        CMD(3)->setText(QStringLiteral("F&3 Elimina compatibilità"));
        CMD(4)->setEnabled(false);
    });
}

// --- the article ---------------------------------------------------------------------------

void FRMcompatibilita::CARICAarticolo() {
    caricato_ = TXTCODICE->text();
    db::Recordset rs =
        archivio().openRecordset(QStringLiteral("SELECT * FROM vlm_art WHERE CODICE = ?"), {caricato_});
    const bool c = !rs.EOF_();
    auto valore = [&](const char* f) { return c ? rs[QLatin1String(f)].value() : QVariant(); };
    Txtcod->setText(testoOVuoto(valore("CODICECASA")));
    Txtdes->setText(testoOVuoto(valore("DESCRIZ")));
    TXTUM->setText(testoOVuoto(valore("UM")));
    QLineEdit* prezzi[] = {txtlist1, txtlist2, txtlist3, txtlist4, txtlist5};
    const char* campi[] = {"PREZZO", "PREZZO2", "PREZZO3", "PREZZO4", "PREZZO5"};
    for (int i = 0; i < 5; ++i)
        prezzi[i]->setText(finestre::testoCampo(c && rs.hasField(QLatin1String(campi[i])) ? valore(campi[i]) : QVariant(),
                                                QStringLiteral("0")));
    tasti({4}, {1, 2, 3, 6, 7, 8, 9, 10});
    ARTICOLOcaricato = true;
    CMD(4)->setFocus();
}

QString FRMcompatibilita::risolve(const QString& testo) const {
    const QString risposta = RICERCACODICEarticolo(testo, 1);
    if (risposta.isEmpty() || risposta == CAMPONULLO)
        return {};
    for (const QString& marca : {MARCAalternativo, MARCAbarcode}) {
        const int i = risposta.indexOf(marca);
        if (i >= 0)
            return risposta.left(i);
    }
    return risposta;
}

void FRMcompatibilita::TXTCODICE_Invio() {
    if (TXTCODICE->text().isEmpty()) {
        TXTCODICE->setFocus();
        return;
    }
    finestre::esegui([this] {
        const QString codice = risolve(TXTCODICE->text());
        TXTCODICE->setFocus();
        if (codice.isEmpty())
            return;
        TXTCODICE->setText(codice);
        CARICAarticolo();
    });
}

// --- searches ------------------------------------------------------------------------------

QString FRMcompatibilita::RICERCAarticolo(int tasto) {
    if (ARTICOLOcaricato)
        return {};
    Attesa attesa(AZIONI);
    const QString testo = TXTCODICE->text();
    QString campo, confronto, ordine;
    QString valore = testo;
    const QString perDescrizione = QStringLiteral(" order by Descriz,VOLUME");
    switch (tasto) {
    case 1: {
        QString v = testo, tipo = QStringLiteral("PRODUT"), filtro, listaId = QStringLiteral("H-PRO"),
                ord = QStringLiteral(" order by descriz"), modo = QStringLiteral("UGUALE"), finestra;
        int catalogo = 0, unifica = 0;
        valore = lookup::RICERCAanagrafiche(QStringLiteral("descriz"), v, tipo, filtro, listaId, ord, catalogo, unifica,
                                            modo, finestra);
        if (valore.isEmpty())
            return {};
        campo = QStringLiteral("CODICEPRO");
        confronto = QStringLiteral("=");
        ordine = perDescrizione;
        break;
    }
    case 2: campo = QStringLiteral("DESCRIZ"); confronto = QStringLiteral(">="); ordine = perDescrizione; break;
    case 3: campo = QStringLiteral("AUTORE"); confronto = QStringLiteral(">="); ordine = perDescrizione; break;
    case 6:
        campo = QStringLiteral("codicecasa");
        confronto = QStringLiteral("=");
        ordine = QStringLiteral(" order by codicecasa,Descriz,VOLUME");
        break;
    case 10: campo = QStringLiteral("DESCRIZ"); confronto = QStringLiteral(">="); ordine = QStringLiteral(" ORDER BY DESCRIZ,VOLUME"); break;
    default: return {};
    }
    MEMORIZZAricerca(QStringLiteral("F%1").arg(tasto), testo, false);
    const QString campi = VEDElistino(1);
    const QString sql = QStringLiteral(" select ") + elencoSelect(campi) + QStringLiteral(" FROM VLM_ART WHERE ") + campo +
                        QLatin1Char(' ') + confronto + QStringLiteral(" ?") + ordine;
    db::Database& db = archivio();
    const int righe = contaRighe(db, sql, {valore});
    if (righe == 0)
        return {};
    if (righe == 1) {
        db::Recordset rs = db.openRecordset(sql, {valore});
        return rs[QStringLiteral("CODICE")].str();
    }
    return listaArticoli(campi, larghezzeArticoli(), sql, {valore}, righe);
}

void FRMcompatibilita::tastoRicerca(int tasto) {
    finestre::esegui([&] {
        const QString codice = RICERCAarticolo(tasto);
        TXTCODICE->setText(codice);
        if (codice.isEmpty()) {
            TXTCODICE->setEnabled(true);
            TXTCODICE->setFocus();
            return;
        }
        CARICAarticolo();
    });
}

void FRMcompatibilita::ESEGUEtastoF1() { tastoRicerca(1); }
void FRMcompatibilita::ESEGUEtastoF2() { tastoRicerca(2); }
void FRMcompatibilita::ESEGUEtastoF6() { tastoRicerca(6); }
void FRMcompatibilita::ESEGUEtastoF10() { tastoRicerca(10); }

void FRMcompatibilita::ESEGUEtastoF3() {
    if (ARTICOLOcaricato)
        ELIMINAcompatibilita();
    else
        tastoRicerca(3);
}

void FRMcompatibilita::ESEGUEtastoF4() {
    SALVAcompatibilita();
}

// --- saving and deleting -------------------------------------------------------------------

void FRMcompatibilita::SALVAcompatibilita() {
    if (TXTCODICE->text().isEmpty()) {
        MsgBox(QStringLiteral("Attenzione non è stato selezionato l'articolo."), dialogs::vbOKOnly);
        TXTCODICE->setFocus();
        return;
    }
    finestre::esegui([this] {
        // A code typed over the article shown is resolved as Enter would resolve it.
        QString codice = TXTCODICE->text();
        if (codice != caricato_) {
            const QString trovato = risolve(codice);
            if (trovato.isEmpty()) {
                MsgBox(QStringLiteral("Attenzione: l'articolo ") + codice + QStringLiteral(" non è in anagrafica."),
                       dialogs::vbOKOnly | dialogs::vbExclamation);
                TXTCODICE->setFocus();
                return;
            }
            codice = trovato;
        }
        for (const QString& c : {CODprin, codice}) {
            if (c.size() > kLunghezzaCodice) {
                MsgBox(QStringLiteral("Attenzione: il codice ") + c +
                           QStringLiteral(" supera i 10 caratteri e non può essere registrato tra gli articoli compatibili."),
                       dialogs::vbOKOnly | dialogs::vbExclamation);
                TXTCODICE->setFocus();
                return;
            }
        }
        db::Database& db = archivio();
        db::Transaction tr(db);
        db.execute(QStringLiteral("DELETE FROM vlm_alter WHERE CODBASE = ? AND (CODICE IS NULL OR CODICE = '')"),
                   {CODprin});
        if (db.scalar(QStringLiteral("SELECT 1 FROM vlm_alter WHERE CODBASE = ? AND CODICE = ?"), {CODprin, codice})
                .isNull())
            db.execute(QStringLiteral("INSERT INTO vlm_alter (CODICE, CODBASE) VALUES (?, ?)"), {codice, CODprin});
        tr.commit();
        CARICAlista();
        AZZERAcampi();
    });
}

void FRMcompatibilita::ELIMINAcompatibilita() {
    if (MsgBox(QStringLiteral("Si vuole eliminare la compatibilità dell'articolo ?"),
               dialogs::vbYesNo | dialogs::vbInformation | dialogs::vbDefaultButton2) != dialogs::vbYes) {
        lista->setFocus();
        return;
    }
    finestre::esegui([this] {
        // The pair the list shows: the group listed and the member clicked.
        db::Database& db = archivio();
        db::Transaction tr(db);
        db.execute(QStringLiteral("DELETE FROM vlm_alter WHERE CODBASE = ? AND (CODICE IS NULL OR CODICE = '')"), {base_});
        db.execute(QStringLiteral("DELETE FROM vlm_alter WHERE rowid = (SELECT rowid FROM vlm_alter "
                                  "WHERE CODBASE = ? AND CODICE = ? ORDER BY rowid LIMIT 1)"),
                   {base_, cliccata_});
        tr.commit();
        CARICAlista();
        AZZERAcampi();
    });
}

void FRMcompatibilita::AZZERAcampi() {
    for (QLineEdit* e : findChildren<QLineEdit*>())
        finestre::colora(e, ctx().COLOREvoci);
    for (QLineEdit* e : {TXTCODICE, Txtdes, Txtcod, txtlist1})
        e->clear();
    tasti({1, 2, 3, 6, 7, 8, 9, 10}, {4});
    CMD(3)->setText(QStringLiteral("F3 Autore"));
    cliccata_.clear();
    caricato_.clear();
    if (TXTCODICE->isEnabled())
        TXTCODICE->setFocus();
    ARTICOLOcaricato = false;
}

void FRMcompatibilita::ESEGUEtastoESC() {
    if (!ARTICOLOcaricato) {
        Unload();
        return;
    }
    if (MsgBox(QStringLiteral("Attenzione: Confermare abbandono inserimento compatibilità."),
               dialogs::vbYesNo | dialogs::vbInformation) == dialogs::vbYes) {
        Unload();
        return;
    }
    CMD(4)->setEnabled(true);
    CMD(4)->setFocus();
}

// --- single instance and opening -----------------------------------------------------------

FRMcompatibilita& compatibilita() {
    static const bool registrata = [] {
        forms::registerForm(QStringLiteral("FRMcompatibilita"), [] { return new FRMcompatibilita; });
        return true;
    }();
    (void)registrata;
    return *forms::instance<FRMcompatibilita>(QStringLiteral("FRMcompatibilita"));
}

void APRIcompatibilita(QWidget* editore, const QString& codice) {
    if (codice.isEmpty())
        return;
    FRMcompatibilita& f = compatibilita();
    f.CODprin = codice;
    f.EDITORE = editore;
    if (editore)
        editore->setEnabled(false);
    f.Show(true);
}

} // namespace velmo::articles
