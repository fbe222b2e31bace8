/*
 * Shows the company record's counters in edit boxes and writes the changed ones back, using each
 * box's control name as the key of the counter. letti_ is the shared baseline: loading fills it,
 * saving compares the boxes with it to find what changed, then fills it again from the record.
 * Recalculating writes only to the boxes, so its results reach the record through a later save.
 * Database work goes through eseguiPasso, and a false result from the recalculation or the store
 * ends that action at once.
 */
#include "company/frmNumeratori.h"

#include "company/finestre_gestione.h"
#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "util/module1.h"
#include "ui_frmNumeratori.h"

#include <QKeyEvent>

#include <algorithm>
#include <cmath>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmo::company {

namespace {

const QString kNome = QStringLiteral("frmNumeratori");

// Gives the words for a box in messages: the fixed table first, then the two section prefixes. An
// unlisted name is returned as it is, so a message still names every box concerned.
QString didascalia(const QString& casella) {
    static const QHash<QString, QString> d{
        {QStringLiteral("txtnc1"), QStringLiteral("Ultima Nota Credito")}, {QStringLiteral("txtven"), QStringLiteral("Vendite")},
        {QStringLiteral("txtacq"), QStringLiteral("Acquisti")},           {QStringLiteral("txtsag"), QStringLiteral("Saggi")},
        {QStringLiteral("txtcon"), QStringLiteral("Contabilità")},        {QStringLiteral("txtpre"), QStringLiteral("Preventivi")},
        {QStringLiteral("txtusa"), QStringLiteral("Prog. Usato")},        {QStringLiteral("txtfis"), QStringLiteral("Stampati fiscali")},
        {QStringLiteral("txtrip"), QStringLiteral("Riparazioni")},        {QStringLiteral("txtpri"), QStringLiteral("Prima nota magaz.")}};
    if (d.contains(casella))
        return d.value(casella);
    // Both prefixes are six characters long, so mid(6) leaves the section part: "txtsez3" becomes
    // "Fattura sezionale 3".
    if (casella.startsWith(QLatin1String("txtsez")))
        return QStringLiteral("Fattura sezionale ") + casella.mid(6);
    if (casella.startsWith(QLatin1String("txtddt")))
        return QStringLiteral("DDT sezionale ") + casella.mid(6);
    return casella;
}

} // namespace

frmNumeratori::frmNumeratori(QWidget* parent) : Form(kNome, parent), ui(new Ui::frmNumeratori) {
    ui->setupUi(this);
    FunctionKeyBar* barra = keyBar();
    for (int k = 1; k <= 11; ++k)
        barra->setCaption(k, QString());
    const std::pair<int, const char*> tasti[] = {{1, "F&1"}, {2, "F&2 Auto"}, {4, "F&4 Salva"}, {5, "F&5"}, {0, "&Esc per finire"}};
    for (const auto& [k, testo] : tasti) {
        // The button text is set after the caption, so the wording from the table is what remains,
        // whatever setCaption writes.
        barra->setCaption(k, QStringLiteral(" "));
        barra->button(k)->setText(QString::fromUtf8(testo));
    }
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, barra);
    // F1, F3 and F5 are shown and do nothing.
    tasti_ = std::make_unique<forms::Tasti>(*this, nullptr,
                                            std::vector<forms::Tasto>{forms::Tasto::proprio(0, [this] { ESEGUEtastoESC(); }),
                                                                      forms::Tasto::proprio(2, [this] { RICALCOLAnumeratori(); }),
                                                                      forms::Tasto::proprio(4, [this] { SALVAnumeratori(); })});
    setTastiera(tasti_.get());
    for (QLineEdit* t : findChildren<QLineEdit*>()) {
        // A counter is a whole number of the digits its box was drawn for, read exactly or
        // refused: never "12a" stored as 12, nor a seventh digit dropped.
        if (numeratoreNumerico(t->objectName())) {
            // The largest value follows from the box's length: 6 characters allow 10^6 - 1 =
            // 999999. The clamp caps a box without a set length (Qt's default is 32767) at nine
            // digits.
            const int cifre = std::clamp(t->maxLength(), 1, 9);
            caselle::dichiara(t, caselle::Regola::numero().conMassimo(vb::Currency::fromInt(qint64(std::pow(10, cifre)) - 1)));
        }
    }
}

frmNumeratori::~frmNumeratori() { delete ui; }

QLineEdit* frmNumeratori::casella(const QString& nome) const {
    auto* t = findChild<QLineEdit*>(nome);
    // findChild takes a null name as matching any child, so the name found is compared with the
    // one asked for.
    return t && t->objectName() == nome ? t : nullptr;
}

void frmNumeratori::mostra(const Numeratori& valori) {
    // Keys without a box are skipped, and boxes without a key keep their text; a partial map is
    // therefore allowed.
    for (auto it = valori.cbegin(); it != valori.cend(); ++it)
        if (QLineEdit* t = casella(it.key()))
            t->setText(it.value());
}

Numeratori frmNumeratori::valori() const {
    Numeratori n;
    // The keys come from letti_, so only counters that were read can be returned, and nothing is
    // returned before a successful read.
    for (auto it = letti_.cbegin(); it != letti_.cend(); ++it)
        if (QLineEdit* t = casella(it.key()))
            n.insert(it.key(), t->text());
    return n;
}

void frmNumeratori::Form_Load() {
    util::CARICAposizioneform(*this, QStringLiteral("new_num"));
    // Cleared before the read: if that fails, the baseline is empty and a save finds no changed
    // box.
    letti_.clear();
    eseguiPasso([this] {
        letti_ = LEGGEnumeratori(*ctx().DBazienda);
        mostra(letti_);
    });
    ui->txtnum->setFocus();
}

void frmNumeratori::Form_Unload() { util::SALVAposizioneform(*this, QStringLiteral("new_num")); }

void frmNumeratori::RICALCOLAnumeratori() {
    QStringList errori;
    Numeratori n;
    // The boxes' present text goes in, unsaved edits included. letti_ is left alone, so a
    // recalculated value that differs from it counts as a change at the next save.
    if (!eseguiPasso([&] { n = company::RICALCOLAnumeratori(*ctx().DBazienda, valori(), &errori); }))
        return;
    // The boxes the archives cannot give stay as they are (the bank receipts' counter).
    mostra(n);
    if (!errori.isEmpty()) {
        QStringList nomi;
        for (const QString& c : errori)
            nomi << didascalia(c);
        MsgBox(QStringLiteral("Attenzione: non è stato possibile ricalcolare: ") + nomi.join(QStringLiteral(", ")) +
                   QLatin1Char('.'),
               dialogs::vbOKOnly | dialogs::vbExclamation);
    }
}

void frmNumeratori::SALVAnumeratori() {
    if (!verificaSupervisore())
        return;
    const Numeratori ora = valori();
    QStringList modificati;
    // The comparison is on text: "120" read and "125" in the box lists the counter, and so does
    // "0120".
    for (auto it = ora.cbegin(); it != ora.cend(); ++it)
        if (it.value() != letti_.value(it.key()))
            modificati << it.key();
    QStringList rifiutati;
    if (!eseguiPasso([&] { rifiutati = company::SALVAnumeratori(*ctx().DBazienda, ora, modificati); }))
        return;
    // The boxes now show what the record holds.
    eseguiPasso([this] {
        // The re-read comes before the refusals are reported, so the boxes already show the stored
        // values when the message opens.
        letti_ = LEGGEnumeratori(*ctx().DBazienda);
        mostra(letti_);
    });
    if (!rifiutati.isEmpty()) {
        QStringList nomi;
        for (const QString& c : rifiutati)
            nomi << didascalia(c);
        MsgBox(QStringLiteral("Attenzione: numero inferiore a uno già usato negli archivi, non salvato: ") +
                   nomi.join(QStringLiteral(", ")) + QLatin1Char('.'),
               dialogs::vbOKOnly | dialogs::vbExclamation);
    }
    keyButton(0)->setFocus();
}

void frmNumeratori::ESEGUEtastoESC() { Unload(); }

// The key is the same kNome the constructor passes to Form, which keeps the registered name and
// the window's own name equal.
void registraNumeratori() { forms::registerForm(kNome, [] { return new frmNumeratori; }); }

} // namespace velmo::company
