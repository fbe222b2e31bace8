/*
 * Turns the filter boxes into a query over articles and their store rows, then passes the open
 * recordset to the list window or to the receiver of a bulk price change. COSA_RICHIAMO has to be
 * set before the load, because it decides which boxes are shown or enabled and how F5 builds the
 * query. F5 works in a fixed order: price boxes, dates, query, empty result, hand-over. The window
 * owns the selection in selezione_; the list only borrows it, while the price change takes it
 * over.
 */
#include "reports/frmParametriart.h"

#include "articles/selezione_articoli.h"
#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "platform/qtapp.h"
#include "platform/vb.h"
#include "reports/campi_filtro.h"
#include "reports/frmStasottosco.h"
#include "reports/inventario.h"

#include <QDate>
#include <QKeyEvent>
#include <QLayout>

#include <optional>

namespace velmo::reports {

namespace {
const QString kNome = QStringLiteral("frmParametriart");
const QString kPosizione = QStringLiteral("PARAMART");
QString s(const char* t) { return QString::fromUtf8(t); }

// The columns the article list reads, one record per article and store.
const char* const kColonne =
    "SELECT vlm_art.CODICE, vlm_art.CODICECASA, vlm_art.DESCRIZ, vlm_art.VOLUME, vlm_art.UM, vlm_art.GIACENZA, "
    "vlm_01s.SCORTA, vlm_01s.DTULVEN, vlm_01s.ULTIMOPREZZO, vlm_art.PREZZOA, vlm_art.CODICEPRO, vlm_art.CODICEFO, "
    "vlm_art.PREZZO, vlm_art.PREZZO2, vlm_art.PREZZO3, vlm_art.PREZZO4, vlm_art.PREZZO5, vlm_art.DESCRIZ1, "
    "vlm_art.DESCRIZ2, vlm_art.DESCRIZ3, vlm_art.CODIVA FROM vlm_01s INNER JOIN vlm_art ON vlm_01s.CODICE = vlm_art.CODICE";

// The article list and the price lists show an article once, whatever its stores: the store
// rows that pass give its last sale and last price.
QString colonneUnaVolta() {
    // Grouping by article leaves several store rows to one record, so these columns need an
    // aggregate; the alias keeps the plain field name. The search text includes the comma, so a
    // column moved to the end of the SELECT list would stay unchanged without any error.
    QString c = QString::fromLatin1(kColonne);
    c.replace(QStringLiteral("vlm_01s.SCORTA,"), QStringLiteral("MAX(vlm_01s.SCORTA) AS SCORTA,"));
    c.replace(QStringLiteral("vlm_01s.DTULVEN,"), QStringLiteral("MAX(vlm_01s.DTULVEN) AS DTULVEN,"));
    c.replace(QStringLiteral("vlm_01s.ULTIMOPREZZO,"), QStringLiteral("MAX(vlm_01s.ULTIMOPREZZO) AS ULTIMOPREZZO,"));
    return c;
}

// A date box: empty, a valid date, or not a date (nothing when it is not one).
std::optional<QDate> dataCampo(const QString& testo, bool& errata) {
    // A box with only slashes and blanks gives nothing with errata false, 05/03/2024 gives the
    // date, 31/02/2024 gives nothing with errata true. The caller needs errata to tell an empty
    // box from a wrong one.
    errata = false;
    if (QString(testo).remove(QLatin1Char('/')).trimmed().isEmpty())
        return std::nullopt;
    const QDate d = QDate::fromString(testo, QStringLiteral("dd/MM/yyyy"));
    errata = !d.isValid();
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}
} // namespace

frmParametriart::frmParametriart() : FinestraFiltro(kNome) {
    setupUi(this);
    for (QLineEdit* d : {txtdat1, txtdat2})
        caselle::dichiara(d, caselle::Regola::data());
    setObjectName(kNome);
    AZIONI->layout()->addWidget(keyBar());
    keyBar()->setRows(2);
    setKeyDispatch(false);
    for (int k = 0; k <= 11; ++k)
        keyBar()->button(k)->setVisible(true);
    connect(keyBar()->button(0), &QPushButton::clicked, this, [this] { ESEGUEtastoESC(); });
    connect(keyBar()->button(5), &QPushButton::clicked, this, [this] { ESEGUEtastoF5(); });
    // Both pointers name one object, campi_ keeping the concrete type. The position is passed as a
    // function because COSA_RICHIAMO is still empty during construction.
    filtro_ = campi_ = new CampiFiltro(*this, [this] { return posizione(); }, [this](int k) {
        if (k == 0)
            ESEGUEtastoESC();
        else if (k == 5)
            ESEGUEtastoF5();
    });
}

// The price-list filter shows boxes the article filter has not: each keeps its own size.
QString frmParametriart::posizione() const {
    return COSA_RICHIAMO.compare(QLatin1String("LI"), Qt::CaseInsensitive) == 0 ? QStringLiteral("PARAMLIS") : kPosizione;
}

frmParametriart& parametriart() { return *forms::instance<frmParametriart>(kNome); }

void frmParametriart::Form_Load() {
    // The later tests compare exact capitals: without this, "li" would load as the article filter.
    COSA_RICHIAMO = COSA_RICHIAMO.toUpper();
    campi_->apre();
    for (QLineEdit* e : {txtdes, txtdes2, txtauto})
        e->clear();
    txtdat1->setText(QString());
    txtdat2->setText(QString());
    GIAcenza->clear();
    GIAcenza->addItems(giacenzeArticoli());
    GIAcenza->setCurrentIndex(-1);
    GIAcenza->setEditText(QString());
    for (QCheckBox* c : {LIStino1, LIStino2, LIStino3, LIStino4, LIStino5, prezzoacq, PIURIGHE, lisic})
        c->setChecked(false);
    campi_->carica();
    const bool sottoscorta = COSA_RICHIAMO == QLatin1String("SC");
    // Comes after carica so that the mode has the last word on this box; "SC" ticks it and hides
    // it, leaving the user no way to untick it.
    ChKsottoscorta->setChecked(sottoscorta);
    ChKsottoscorta->setVisible(!sottoscorta);
    txtdat1->setEnabled(COSA_RICHIAMO == QLatin1String("AA"));
    txtdat2->setEnabled(COSA_RICHIAMO == QLatin1String("AA"));
    LISstini->setVisible(COSA_RICHIAMO == QLatin1String("LI"));
    setWindowTitle(COSA_RICHIAMO == QLatin1String("LI") ? s("Parametri consultazione listini")
                                                        : s("Filtro per stampa articoli"));
    // Disabling a button also turns off its key, since both ESEGUE methods test the button before
    // acting.
    for (int k = 0; k <= 11; ++k)
        keyBar()->button(k)->setEnabled(k == 0 || k == 5);
    keyBar()->button(0)->setText(s("ESC per finire"));
    const char* const didascalie[] = {"", "F&1", "F&2", "F&3", "F&4", "F&5 Elabora", "F&6", "F&7", "F&8", "F&9", "F1&0", "&F11"};
    for (int k = 1; k <= 11; ++k)
        keyBar()->button(k)->setText(s(didascalie[k]));
}

void frmParametriart::Form_Activate() { txtdes->setFocus(); }

// F5 is the window's from wherever the focus is: a list or a date box entered turns the fields'
// keys off, and the Esc key holds the focus after a list.
bool frmParametriart::Form_KeyDown(QKeyEvent* e, QWidget*) {
    // Shift is not refused here, so Shift+F5 runs the filter too.
    if (e->key() != Qt::Key_F5 || (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    ESEGUEtastoF5();
    return true;
}

void frmParametriart::Form_Unload() {
    selezione_.reset();
    FinestraFiltro::Form_Unload();
}

void frmParametriart::ESEGUEtastoESC() {
    if (keyBar()->button(0)->isEnabled())
        Unload();
}

void frmParametriart::ESEGUEtastoF5() {
    if (!keyBar()->button(5)->isEnabled())
        return;
    const bool listini = COSA_RICHIAMO == QLatin1String("LI");
    const std::array<bool, 6> prezzi{LIStino1->isChecked(), LIStino2->isChecked(), LIStino3->isChecked(),
                                     LIStino4->isChecked(), LIStino5->isChecked(), prezzoacq->isChecked()};
    // The purchase box counts like the five lists: LIStino1, LIStino2, LIStino3 and prezzoacq make
    // 4 and are refused.
    if (listini && std::count(prezzi.begin(), prezzi.end(), true) > 3) {
        MsgBox(s("Attenzione: Il numero massimo di listini stampabili è di 3."), dialogs::vbOKOnly);
        LIStino1->setFocus();
        return;
    }
    // A date that is not one is no condition; it never reaches the query as text.
    QDate dal, al;
    if (COSA_RICHIAMO == QLatin1String("AA")) {
        for (QLineEdit* e : {txtdat1, txtdat2}) {
            bool errata = false;
            const std::optional<QDate> d = dataCampo(e->text(), errata);
            if (errata) {
                MsgBox(s("Attenzione: data non valida."), dialogs::vbOKOnly);
                e->setFocus();
                return;
            }
            (e == txtdat1 ? dal : al) = d.value_or(QDate());
        }
        // A start date alone means one day: 05/03/2024 with an empty end becomes 05/03/2024 to
        // 05/03/2024. An end date alone is passed on without a start.
        if (dal.isValid() && !al.isValid())
            al = dal;
        if (dal.isValid()) {
            txtdat1->setText(vb::dateText(dal));
            txtdat2->setText(vb::dateText(al));
        }
        // Before the year 2000 a single date asks nothing.
        if (dal == al && dal.isValid() && dal.year() < 2000)
            dal = al = QDate();
    }
    FiltriInventario f = campi_->filtri();
    f.nonVendutiDal = dal;
    f.nonVendutiAl = al;
    if (COSA_RICHIAMO == QLatin1String("SC"))
        f.sottoscorta = true;
    try {
        // Ends with the try block, so it is gone before any of the message boxes below opens.
        qtapp::Clessidra clessidra;
        const CondizioniArticoli c = condizioniArticoli(f);
        txtdes2->setText(f.descrizione2);
        const bool unaVolta = COSA_RICHIAMO == QLatin1String("AA") || COSA_RICHIAMO == QLatin1String("LI");
        // GROUP BY has to stand between the conditions and the order. In "AA" and "LI" an article
        // held in two stores gives one record; in the other modes it gives two. The values travel
        // apart from the SQL text, in c.valori.
        selezione_.emplace(archivioAzienda().openRecordset(
            unaVolta ? colonneUnaVolta() + c.where + s(" GROUP BY vlm_art.CODICE") + c.ordine : s(kColonne) + c.where + c.ordine,
            c.valori));
    } catch (const JetError& e) {
        MsgBox(s("Attenzione: ") + e.description(), dialogs::vbOKOnly | dialogs::vbCritical);
        return;
    }
    if (selezione_->EOF_()) {
        selezione_.reset();
        MsgBox(s("Nessuna selezione."), dialogs::vbOKOnly);
        return;
    }
    selezione_->MoveLast();
    // The bulk price change takes the selection and the filter closes.
    if (COSA_RICHIAMO == QLatin1String("VARLIS")) {
        if (const auto& consegna = articles::destinatariSelezione().variazioneListini) {
            // Moving out of the optional leaves it engaged, hence the reset after it. With no
            // receiver set, the window stays open.
            consegna(std::move(*selezione_));
            selezione_.reset();
            Unload();
        }
        return;
    }
    frmStasottosco& lista = stasottosco();
    // The list gets a pointer into selezione_, so the selection must not be replaced or reset
    // until Show returns; the pointer is cleared right after.
    lista.RS_FILTRO = &*selezione_;
    lista.COSA_RICHIAMO = COSA_RICHIAMO;
    lista.OPZIONI = OpzioniArticoli{COSA_RICHIAMO, txtdat1->text(), prezzi, PIURIGHE->isChecked()};
    lista.Show(true);
    lista.RS_FILTRO = nullptr;
    keyBar()->button(0)->setFocus();
}

} // namespace velmo::reports
