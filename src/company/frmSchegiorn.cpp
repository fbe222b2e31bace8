/*
 * Edits the signed-in user's row of sys_ute through a small window. Form_Load fills the boxes from
 * that row, NUOVAscheda puts a fresh operation number in them, and SALVAscheda writes them back.
 * The flag nuova_ ties the last two together: it is set when the new number is free in vlm_01t,
 * and the next save then creates the operation header before it updates the user row. Database
 * work runs inside eseguiPasso, whose result tells whether a step succeeded.
 */
#include "company/frmSchegiorn.h"

#include "company/caricautenti.h"
#include "company/finestre_gestione.h"
#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/vb.h"
#include "posting/numerazione.h"
#include "posting/nuovo_record_maga.h"
#include "util/module1.h"
#include "ui_frmSchegiorn.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace velmo::company {

namespace {

const QString kNome = QStringLiteral("frmSchegiorn");

// The fallback lets the caller choose what unreadable text means. SALVAscheda passes an invalid
// QVariant for the operation number, to leave that column out, and 0 for the amounts.
QVariant numeroO(const QString& testo, const QVariant& altrimenti) {
    return vb::IsNumeric(testo) ? QVariant(vb::CDbl(testo)) : altrimenti;
}

} // namespace

// Callers trim first, because a blank does not match: "7" and "012" pass, "1234", "1a" and " 7" do
// not.
bool codiceCassaValido(const QString& codice) {
    static const QRegularExpression cifre(QStringLiteral("^[0-9]{1,3}$"));
    return codice.isEmpty() || cifre.match(codice).hasMatch();
}

frmSchegiorn::frmSchegiorn(QWidget* parent) : Form(kNome, parent), ui(new Ui::frmSchegiorn) {
    ui->setupUi(this);
    caselle::dichiara(ui->txtdata, caselle::Regola::data());
    FunctionKeyBar* barra = keyBar();
    for (int k = 1; k <= 11; ++k)
        barra->setCaption(k, QString());
    const std::pair<int, const char*> tasti[] = {
        {5, "&F5 Crea nuova operazione di vendita"}, {4, "&F4 Salva"}, {0, "&Esc per finire"}};
    for (const auto& [k, testo] : tasti) {
        barra->setCaption(k, QStringLiteral(" "));
        barra->button(k)->setText(QString::fromUtf8(testo));
    }
    // The cast is unchecked, so the form's top layout has to remain a QVBoxLayout.
    static_cast<QVBoxLayout*>(layout())->addWidget(barra);
    // Esc and F5 act wherever the focus is; F4 while its button is enabled. Enter moves on; in
    // the user list it shows the user first.
    tasti_ = std::make_unique<forms::Tasti>(*this, nullptr,
                                            std::vector<forms::Tasto>{forms::Tasto::sempreAttivo(0, [this] { Unload(); }),
                                                                      forms::Tasto::proprio(4, [this] { SALVAscheda(); }),
                                                                      forms::Tasto::sempreAttivo(5, [this] { NUOVAscheda(); })});
    // Only a raw pointer is handed over; tasti_ keeps the ownership and must live as long as the
    // form uses its keys.
    setTastiera(tasti_.get());
    campi_ = std::make_unique<forms::Campi>(*this);
    forms::Campo utente{ui->cmbUTE, {}, {}};
    utente.invio = [this] {
        MOSTRAutente();
        focusNextField(ui->cmbUTE);
    };
    campi_->dichiara(utente);
    // activated fires on a choice made by the user, not when Form_Load sets the text of the list.
    connect(ui->cmbUTE, &QComboBox::activated, this, [this](int) { MOSTRAutente(); });
    for (QLineEdit* t : {ui->txtdata, ui->txtnum, ui->TXTCASSA, ui->txtver, ui->txtpre})
        selezionaAllIngresso(t);
    // The day's amounts: a scanned code is no amount. The cash code is a code, kept as typed
    // and checked when saved: read as an amount, "2" would become "2,00".
    for (QLineEdit* t : {ui->txtver, ui->txtpre})
        caselle::dichiara(t, caselle::Regola::importo().conSegno());
    caselle::dichiara(ui->txtnum, caselle::Regola::numero()); // the sheet's operation number
}

frmSchegiorn::~frmSchegiorn() { delete ui; }

void frmSchegiorn::Form_Load() {
    util::CARICAposizioneform(*this, QStringLiteral("schedagiorn"));
    const Context& c = ctx();
    nuova_ = false;
    // MOSTRAutente looks up the description by this box, so the code must be in place before that
    // call.
    ui->TXTCODUTE->setText(c.UTENTEcorrente);
    ui->TXTOPECON->clear();
    eseguiPasso([this] { CARICAutenti(*ui->cmbUTE, false); });
    MOSTRAutente();
    // Needs the description that MOSTRAutente has just put in txtDESUTE.
    ui->cmbUTE->setEditText(c.UTENTEcorrente + QStringLiteral("          ") + ui->txtDESUTE->text());
    eseguiPasso([this, &c] {
        db::Recordset u = c.DBsistema->openRecordset(QStringLiteral("SELECT * FROM sys_ute WHERE codice = ?"),
                                                      {c.UTENTEcorrente});
        // With no row for the user, the number and cash code stay empty and both amounts show "0".
        const bool r = !u.EOF_();
        const qint64 scheda = r ? u[QStringLiteral("NUMSCHEDA")].toLong() : 0;
        // A stored 0 means no sheet and shows as an empty box; SALVAscheda turns the empty box
        // back into 0.
        ui->txtnum->setText(scheda == 0 ? QString() : QString::number(scheda));
        ui->TXTCASSA->setText(r ? u[QStringLiteral("CASSA")].str() : QString());
        // The day's amounts with two decimals, as they show once typed; none stored reads "0".
        for (const auto& [box, campo] : {std::pair{ui->txtver, "versamento"}, std::pair{ui->txtpre, "prelievo"}}) {
            if (r && !u[QLatin1String(campo)].isNull())
                caselle::mostra(box, u[QLatin1String(campo)].cur());
            else
                box->setText(QStringLiteral("0"));
        }
    });
    ui->txtdata->setText(vb::dateText(c.DATAlavoro));
}

void frmSchegiorn::Form_Unload() { util::SALVAposizioneform(*this, QStringLiteral("schedagiorn")); }

// The code comes from TXTCODUTE, which Form_Load sets, not from the text of the list.
void frmSchegiorn::MOSTRAutente() {
    eseguiPasso([this] {
        ui->txtDESUTE->setText(ctx()
                                   .DBsistema
                                   ->scalar(QStringLiteral("SELECT descrizione FROM sys_ute WHERE codice = ?"),
                                            {ui->TXTCODUTE->text()})
                                   .toString());
    });
    // NUOVAscheda switches F4 off when a number is already taken; showing the user switches it on
    // again.
    keyButton(4)->setEnabled(true);
}

void frmSchegiorn::NUOVAscheda() {
    QString area = QStringLiteral("VENDITE");
    QString risposta;
    if (!eseguiPasso([&] { risposta = posting::NUOVAope(area); }))
        return;
    // The answer holds the number, the marker "_-" and up to ten characters for TXTOPECON:
    // "125_-AB12" has the marker at 3, so txtnum gets "125" and TXTOPECON gets "AB12". Without the
    // marker there is no number to use.
    const int marca = risposta.indexOf(QStringLiteral("_-"));
    if (marca < 0) {
        ui->txtnum->clear();
        ui->txtnum->setFocus();
        return;
    }
    ui->TXTOPECON->setText(risposta.mid(marca + 2, 10));
    ui->txtnum->setText(risposta.left(marca));
    ui->txtver->setText(QStringLiteral("0"));
    ui->txtpre->setText(QStringLiteral("0"));
    ui->txtver->setFocus();
    bool esiste = false;
    // Only rows with TIPO 'VF' count as a clash, the same type that SALVAscheda gives the header
    // it creates.
    eseguiPasso([&] {
        esiste = !ctx()
                      .DBazienda
                      ->scalar(QStringLiteral("SELECT OPERAZIONE FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'"),
                               {vb::Val(ui->txtnum->text())})
                      .isNull();
    });
    // The header is left to SALVAscheda, which adds it only while nuova_ is set.
    if (!esiste) {
        nuova_ = true;
        return;
    }
    MsgBox(QStringLiteral("Attenzione: Esiste già una operazione con questo numero."), dialogs::vbOKOnly);
    nuova_ = false;
    keyButton(4)->setEnabled(false);
}

void frmSchegiorn::SALVAscheda() {
    Context& c = ctx();
    // An empty number is saved as 0, which clears the stored NUMSCHEDA instead of leaving the old
    // one there.
    if (ui->txtnum->text().isEmpty())
        ui->txtnum->setText(QStringLiteral("0"));
    const QString cassa = ui->TXTCASSA->text().trimmed();
    // The cash code goes into the register's commands: digits only.
    if (!codiceCassaValido(cassa)) {
        MsgBox(QStringLiteral("Attenzione: il codice cassa deve essere un numero di al massimo 3 cifre."),
               dialogs::vbOKOnly);
        ui->TXTCASSA->setFocus();
        return;
    }
    // The header goes first, so that a failure here returns before the user row can point to an
    // operation that was not created. nuova_ stays set in that case, and F4 can be pressed again.
    if (nuova_) {
        const bool fatto = eseguiPasso([&] {
            QString programma = QStringLiteral("VENDITE_V");
            posting::NUOVOrecordmaga(ui->txtnum->text(), QStringLiteral("VF"), programma, 0, QStringLiteral("CL-GE"),
                                     ui->TXTOPECON->text(), QString(), vb::Currency(), QStringLiteral("vlm_01t"),
                                     c.DATAlavoro);
        });
        if (!fatto)
            return;
        nuova_ = false; // a second save adds no second header
    }
    const QVariant numero = numeroO(ui->txtnum->text(), QVariant());
    QString sql = QStringLiteral("UPDATE sys_ute SET CASSA = ?, versamento = ?, prelievo = ?");
    // An amount that is empty or not numeric is stored as 0.
    QVariantList valori{cassa, QVariant::fromValue(vb::Currency::fromDouble(numeroO(ui->txtver->text(), 0).toDouble())),
                        QVariant::fromValue(vb::Currency::fromDouble(numeroO(ui->txtpre->text(), 0).toDouble()))};
    // Text that is no number leaves the column out of the statement, so the stored NUMSCHEDA is
    // kept.
    if (numero.isValid()) {
        sql += QStringLiteral(", NUMSCHEDA = ?");
        valori << static_cast<qint64>(numero.toDouble());
    }
    sql += QStringLiteral(" WHERE codice = ?");
    // Values are bound by position: the user code must come last, after the optional number, to
    // meet the placeholder of the WHERE.
    valori << c.UTENTEcorrente;
    eseguiPasso([&] { c.DBsistema->execute(sql, valori); });
    ui->cmbUTE->setFocus();
}

void registraSchedaGiornaliera() { forms::registerForm(kNome, [] { return new frmSchegiorn; }); }

} // namespace velmo::company
