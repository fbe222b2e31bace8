// frmHelpanag: members, loading and the row fillers.
#include "lookup/helpanag.h"

#include <algorithm>

#include "lookup/memoria.h"
#include "lookup/sezioni.h"
#include "platform/lettura_cifre.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "posting/calcolo.h"
#include "posting/iva.h"
#include "util/archivio_adozioni.h"
#include "util/installation_settings.h"
#include "util/module1.h"
#include "util/pwdcripta.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTableView>
#include <QLayout>
#include <QScrollBar>
#include <QScreen>
#include <QTime>

#include "ui_frmHelpanag.h"

namespace velmo::lookup {

namespace {

constexpr int kLotto = 200;          // records read per batch of a lazy list
constexpr int kTwipsPerPixel = util::TWIPS_PER_PIXEL;

bool uguale(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

// Accepts a date-time, a time or text. Text is tried against the clock formats and then as an ISO
// date-time, so "9:05:00" gives "09:05"; text that fits none of them comes back trimmed instead of
// being lost.
QString oraHHMM(const QVariant& v) {
    if (v.isNull() || !v.isValid())
        return {};
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().time().toString(QStringLiteral("HH:mm"));
    if (v.typeId() == QMetaType::QTime)
        return v.toTime().toString(QStringLiteral("HH:mm"));
    const QString s = v.toString().trimmed();
    for (const char* f : {"HH:mm:ss", "H:mm:ss", "HH:mm", "H:mm"}) {
        const QTime t = QTime::fromString(s, QLatin1String(f));
        if (t.isValid())
            return t.toString(QStringLiteral("HH:mm"));
    }
    const QDateTime dt = QDateTime::fromString(s, Qt::ISODate);
    if (dt.isValid())
        return dt.time().toString(QStringLiteral("HH:mm"));
    return s;
}

// For text the first ten characters are tried as an ISO date, so a time after the day does no
// harm; failing that, the whole text goes to vb::parseDate. The result can be invalid and the
// caller must test it.
QDate dataDi(const QVariant& v) {
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    const QString s = v.toString().trimmed();
    QDate d = QDate::fromString(s.left(10), Qt::ISODate);
    return d.isValid() ? d : vb::parseDate(s);
}

// A value that can't be read as a date is shown as it stands, so the user still sees what the
// field holds.
QString giornoMese(const QVariant& v) {
    if (v.isNull() || !v.isValid())
        return {};
    const QDate d = dataDi(v);
    return d.isValid() ? d.toString(QStringLiteral("dd/MM")) : v.toString();
}

// Net unit price of a delivered row: its first discount, no other change, kind "VF".
vb::Currency prezzoNettoConsegna(vb::Currency prezzo, vb::Currency sco1, const QString& codiva) {
    vb::Currency s2, s3, s4;
    return posting::SCORPORAprezzo(prezzo, sco1, s2, s3, s4, {}, false, codiva, QString(), QStringLiteral("VF"), false,
                                   false);
}

// A column of an article's prices: shown with the decimals of the company's prices, as the
// rows and the prints show them.
bool campoPrezzo(const QString& nome) {
    const QString n = nome.toUpper();
    return n.startsWith(QLatin1String("PREZZO")) || n == QLatin1String("ULTIMOPREZZO") || n.startsWith(QLatin1String("LISTINO"));
}

// A field of money the operation lists show (what is left to collect or pay, a document's total,
// a movement's amount): two decimals, standing on the right of its column, as every amount.
bool campoImporto(const QString& nome) {
    // Keeps what follows the last dot, so that a field qualified with its table, like
    // "vlm_01t.TOTALEL", is recognised too.
    const QString n = nome.section(QLatin1Char('.'), -1).trimmed().toUpper();
    return n == QLatin1String("DIFFERENZA") || n == QLatin1String("TOTALEL") || n == QLatin1String("IMPORTODOC");
}

// A value that is already text is left as the query made it; just numbers get the two decimals.
QString testoImporto(const QVariant& v) {
    if (v.isNull() || !v.isValid() || v.typeId() == QMetaType::QString)
        return testoValore(v);
    return vb::Format(vb::Currency::fromVariant(v), QStringLiteral("0.00"));
}

// Fifteen significant digits hide the noise of binary fractions: 0.1 + 0.2 shows as "0,3". The
// decimal comma does not depend on the system's locale.
QString numero(double d) {
    QString s = QString::number(d, 'g', 15);
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

} // namespace

QString testoValore(const QVariant& v) {
    // Tested before the type, because a null variant can still have one: a null Bool would
    // otherwise show as "Falso" and a null number as 0.
    if (v.isNull() || !v.isValid())
        return {};
    switch (v.typeId()) {
    case QMetaType::QString:
        return v.toString();
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("Vero") : QStringLiteral("Falso");
    case QMetaType::Double:
    case QMetaType::Float:
        return numero(v.toDouble());
    case QMetaType::QDate:
        return vb::dateText(v.toDate());
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        // Midnight counts as "no time", so a plain date delivered as a date-time shows without
        // hours; so does a real midnight.
        if (dt.time() == QTime(0, 0))
            return vb::dateText(dt.date());
        return vb::dateText(dt.date()) + QLatin1Char(' ') + dt.time().toString(QStringLiteral("HH:mm:ss"));
    }
    case QMetaType::QByteArray:
        return {};
    default:
        break;
    }
    // The type number of vb::Currency is assigned at run time, so it can't be a case label of the
    // switch above.
    if (v.canConvert<vb::Currency>() && v.userType() == qMetaTypeId<vb::Currency>())
        return posting::calcolo::testoImporto(v.value<vb::Currency>());
    return v.toString();
}

// Static, so the value outlives the single window and is shared by all its instances.
int frmHelpanag::ORDINEcolonna = 0;

frmHelpanag::frmHelpanag()
    : Form(QStringLiteral("frmHelpanag")), ui(std::make_unique<Ui::frmHelpanag>()),
      modello_(std::make_unique<ModelloLista>()) {
    ui->setupUi(this);
    setKeyDispatch(false);
    LISTA = ui->LISTA;
    // Must come before the connection to selectionModel() below: setModel gives the view a new
    // selection model, and a handler tied to the former one would no longer be called.
    LISTA->setModel(modello_.get());
    LISTA->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    LISTA->horizontalHeader()->setTextElideMode(Qt::ElideRight);
    LISTA->horizontalHeader()->setSectionsClickable(true);
    // Mouse events of an item view are delivered to its viewport, not to the view.
    LISTA->viewport()->installEventFilter(this);

    // A living sorgente_ means that records may follow. The reading code resets it at the end and
    // after a failure, which stops the model from asking again.
    modello_->haAltri = [this] { return sorgente_ != nullptr; };
    modello_->leggiAltri = [this] {
        try {
            leggeAltri(kLotto);
        } catch (const std::exception&) {
            // The exception must not travel through the Qt code that called the model, so the list
            // simply ends with the rows it has.
            sorgente_.reset();
        }
    };
    // An error in a command of the list is told to the user; it never ends the program.
    auto protetto = [](auto&& f) {
        try {
            f();
        } catch (const JetError& e) {
            MsgBox(QStringLiteral("Attenzione: errore %1 - %2").arg(e.number()).arg(e.description()), dialogs::vbOKOnly);
        } catch (const std::exception& e) {
            MsgBox(QStringLiteral("Attenzione: ") + QString::fromUtf8(e.what()), dialogs::vbOKOnly);
        }
    };
    // Runs for moves with the keyboard as well as for clicks on another row. It is muted while
    // Form_Load selects rows itself.
    connect(LISTA->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this, protetto](const QModelIndex& i) {
                if (i.isValid() && !selezioneProgramma_)
                    protetto([&] { lista_ItemClick(i.row(), false); });
            });
    // Needed beside the handler above, because a click on the row that is already current changes
    // no row. On another row both run: lista_ItemClick is called first with false and then with
    // true.
    connect(LISTA, &QAbstractItemView::clicked, this, [this, protetto](const QModelIndex& i) {
        if (!i.isValid())
            return;
        protetto([&] {
            lista_ItemClick(i.row(), true);
            lista_Click();
        });
    });
    connect(LISTA, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex&) { lista_DblClick(); });
    connect(LISTA->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this, protetto](int c) { protetto([&] { lista_ColumnClick(c); }); });
    // The lambda is generic and local; wrapped in a std::function it can be kept in the object,
    // where the key handler finds it.
    comandoProtetto_ = [protetto](std::function<void()> f) { protetto(f); };
    campi_ = std::make_unique<forms::Campi>(*this);
    // lista_KeyDown expects Windows virtual key codes. Qt numbers the special keys differently, so
    // they are translated; letters and digits have the same number in both (A is 65) and pass
    // unchanged. Other keys from 0x100 up become 0.
    campi_->dichiara({.campo = LISTA, .alTasto = {forms::TastoCampo::evento(forms::TastoCampo::Ogni, [this](QKeyEvent* e) {
        int codice = 0;
        switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: codice = 13; break;
        case Qt::Key_Escape: codice = 27; break;
        case Qt::Key_PageUp: codice = 33; break;
        case Qt::Key_PageDown: codice = 34; break;
        case Qt::Key_End: codice = 35; break;
        case Qt::Key_Home: codice = 36; break;
        case Qt::Key_Left: codice = 37; break;
        case Qt::Key_Up: codice = 38; break;
        case Qt::Key_Right: codice = 39; break;
        case Qt::Key_Down: codice = 40; break;
        default: codice = e->key() < 0x100 ? e->key() : 0; break;
        }
        // Stays false when the command fails, so after the error message the key is reported as
        // not handled.
        bool gestito = false;
        comandoProtetto_([&] { gestito = lista_KeyDown(codice); });
        return gestito;
    })}, .soloTasti = true});
}

// Defined here because destroying the unique_ptr needs the complete Ui::frmHelpanag, which
// ui_frmHelpanag.h supplies.
frmHelpanag::~frmHelpanag() = default;

// The static flag registers the factory once, before the first request by name, so callers need no
// set-up of their own.
frmHelpanag& helpanag() {
    static const bool registrata = [] {
        forms::registerForm(QStringLiteral("frmHelpanag"), [] { return new frmHelpanag(); });
        return true;
    }();
    (void)registrata;
    return *forms::instance<frmHelpanag>(QStringLiteral("frmHelpanag"));
}

// To be called before the form loads: Form_Load then reads this query instead of MIORS. A null
// database goes back to MIORS. Form_Load does not clear the choice, so it holds until the next
// call.
void frmHelpanag::impostaQuery(db::DatabasePtr db, const QString& sql, const QVariantList& parametri) {
    queryDb_ = std::move(db);
    querySql_ = sql;
    queryParametri_ = parametri;
    querySorgente_ = queryDb_ != nullptr;
}

int frmHelpanag::larghezzaColonnaTwips(int colonna) const {
    if (LISTA->isColumnHidden(colonna))
        return 0;
    return LISTA->columnWidth(colonna) * kTwipsPerPixel;
}

// The lists of bookings, which show DATAP, DATABUSTA and STATO in their own way, add up quantities
// and end with summary rows.
bool frmHelpanag::listaBusta() const {
    return uguale(NOMEFORM, "PRENOTAZIONI") || uguale(NOMEFORM, "USATO-PREUS") || uguale(NOMEFORM, "USATO-CONTO");
}

int frmHelpanag::rigaSelezionata() const {
    const QModelIndexList sel = LISTA->selectionModel()->selectedRows();
    return sel.isEmpty() ? -1 : sel.first().row();
}

// A row outside the list is ignored, so Form_Load can ask for row 0 of an empty one. The row
// becomes current and selected together, which fires currentRowChanged; set selezioneProgramma_
// first if that must not count as a choice of the user.
void frmHelpanag::selezionaRiga(int riga) {
    if (riga < 0 || riga >= modello_->righe())
        return;
    const QModelIndex i = modello_->index(riga, 0);
    LISTA->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    LISTA->scrollTo(i);
}

// --- loading ----------------------------------------------------------------------------------

void frmHelpanag::Form_Load() {
    util::CARICAposizioneform(*this, NOMEFORM);
    setWindowIcon(QApplication::windowIcon());
    CAMPORITORNO.clear();

    // The headings fix the number of columns; LUNcampo and TIPcampi run parallel to them by
    // position.
    const QStringList intestazioni = Intestazionetabella.split(QLatin1Char('|'));
    modello_->reimposta(intestazioni);
    // A column of figures (kind "N": a price, a stock) stands on the right.
    QList<int> destra;
    for (int i = 0; i < TIPcampi.size(); ++i)
        if (TIPcampi.at(i) == QLatin1String("N"))
            destra << i;
    modello_->allineaADestra(destra);
    sorgente_.reset();
    sorgenteCampi_.clear();
    nuove_.clear();
    QFont f(QStringLiteral("Courier New"), 10);
    LISTA->setFont(f);
    // One record per screen row: the height follows the list's font, never the style's minimum.
    const int altezza = LISTA->fontMetrics().height() + 4;
    LISTA->verticalHeader()->setMinimumSectionSize(altezza);
    LISTA->verticalHeader()->setDefaultSectionSize(altezza);
    larghezze_.assign(size_t(intestazioni.size()), 0);
    colonnaDescrizione_ = -1;
    const QFontMetrics intestazione(LISTA->horizontalHeader()->font());
    for (int i = 0; i < intestazioni.size(); ++i) {
        // A width absent from LUNcampo reads as 0 and hides the column. Short fields get more room
        // per character: 5 characters make 900 twips, 10 make 1500 and 30 make 3000.
        const int caratteri = LUNcampo.value(i);
        const int fattore = caratteri <= 5 ? 180 : caratteri <= 15 ? 150 : 100;
        const int twips = caratteri * fattore;
        // Set both ways, so a column hidden by an earlier load comes back when it has a width now.
        LISTA->setColumnHidden(i, twips == 0);
        if (twips <= 0)
            continue;
        // Never narrower than its heading; the widest column is the description.
        larghezze_[size_t(i)] = std::max(twips / kTwipsPerPixel, intestazione.horizontalAdvance(intestazioni[i]) + 12);
        LISTA->setColumnWidth(i, larghezze_[size_t(i)]);
        // Among columns of equal width the leftmost one stays the description.
        if (colonnaDescrizione_ < 0 || larghezze_[size_t(i)] > larghezze_[size_t(colonnaDescrizione_)])
            colonnaDescrizione_ = i;
    }

    // The window opens wide enough for its columns, within the screen.
    int totale = 2 * LISTA->frameWidth() + LISTA->verticalScrollBar()->sizeHint().width();
    if (layout())
        totale += layout()->contentsMargins().left() + layout()->contentsMargins().right();
    // Hidden columns still have the 0 assigned above and add nothing.
    for (int l : larghezze_)
        totale += l;
    if (QScreen* schermo = screen())
        totale = std::min(totale, schermo->availableGeometry().width());
    // The window is widened when needed but not narrowed.
    if (totale > width())
        resize(totale, height());

    QApplication::setOverrideCursor(Qt::WaitCursor);
    // riempie builds these up record by record, so they have to be cleared before the first batch.
    TOTALEvalore = {};
    TOTALEusato = TOTALEbusta = TOTALEquantita = 0;
    primoCodice_.clear();
    primoLetto_ = false;
    // Taken now, because AGGIUNGEadozionialtrezone uses it at the end of the source.
    CODICEadozioni = CODICE_BC;
    posizioneRicordata_.clear();
    try {
        if (querySorgente_)
            sorgente_ = sorgenteQuery(queryDb_, querySql_, queryParametri_);
        else
            sorgente_ = sorgenteRecordset(std::move(MIORS));
        sorgenteCampi_ = sorgente_->campi();
        // The special lists add rows after the last record: they are read whole. The
        // others show their first batch and read on as the user scrolls.
        const bool speciale = listaBusta() || uguale(NOMEFORM, "VISCONSEGNE") || NOMEFORM == QLatin1String("HELP-ADO") ||
                              NOMEFORM == QLatin1String("H-BOL");
        leggeAltri(speciale ? -1 : kLotto);
    } catch (const std::exception&) {
        // The list opens with what was read before the error.
        sorgente_.reset();
    }
    // Reached after a read error too, since the catch swallows it. Qt stacks override cursors, so
    // each one set needs its own restore.
    QApplication::restoreOverrideCursor();
    // Leaves a fresh recordset in the member after the move; when a query was read, it lets go of
    // whatever the member still held.
    MIORS = db::Recordset();

    // The first row is selected as the list opens (the answer is still empty: it is
    // recorded only when the user moves, clicks or presses Enter).
    selezioneProgramma_ = true;
    selezionaRiga(0);
    if (ARIPETE_ricerca) {
        posizioneRicordata_ = RIPETEindicericerca(A_ELENCHI);
        bool ok = false;
        // The remembered position is text and counts from 1; text that is no number, or a number
        // below 1, leaves the first row selected.
        const int posizione = posizioneRicordata_.trimmed().toInt(&ok);
        if (ok && posizione >= 1) {
            try {
                // Position 250 in a plain list: 200 rows are there, one more batch makes up to
                // 400, then row 249 is selected and ticked. If the source ends earlier the loop
                // stops, and a position beyond the last row is dropped.
                while (modello_->righe() < posizione && sorgente_)
                    leggeAltri(kLotto);
            } catch (const std::exception&) {
                sorgente_.reset();
            }
            if (posizione <= modello_->righe()) {
                selezionaRiga(posizione - 1);
                modello_->impostaSpunta(posizione - 1, true);
            }
        }
    }
    selezioneProgramma_ = false;
    adattaColonne();
}

// Reads `quanti` records (all when negative) into the list; at the end of the source adds
// the rows that follow the last record.
bool frmHelpanag::leggeAltri(int quanti) {
    // False tells the caller that nothing more can come; true means the batch was filled and the
    // source is still open.
    if (!sorgente_)
        return false;
    QVariantList valori;
    int letti = 0;
    bool fine = false;
    while (quanti < 0 || letti < quanti) {
        bool c = false;
        try {
            c = sorgente_->leggi(valori);
        } catch (...) {
            // The rows built before the failure go to the model before the error is passed on, so
            // the user keeps them. Without the reset the model would ask the broken source again.
            modello_->aggiungi(nuove_);
            sorgente_.reset();
            throw;
        }
        if (!c) {
            fine = true;
            break;
        }
        // Points to the field names held by the source, so it must not be used after sorgente_ is
        // reset.
        RecordLista r{&sorgente_->campi(), valori};
        try {
            riempie(r);
        } catch (const JetError& e) {
            // Error 5 costs just the rest of this record and the reading goes on; any other error
            // ends the list.
            if (e.number() != 5) {
                modello_->aggiungi(nuove_);
                sorgente_.reset();
                throw;
            }
        }
        // Counts records, not rows: one record can add two rows or none.
        ++letti;
    }
    // The records' rows go in before finePrimoGiro prepares the closing ones, which keeps those
    // last. With exactly 200 records the first batch returns true, and the closing rows come with
    // the next call, which finds no record.
    modello_->aggiungi(nuove_);
    if (fine) {
        finePrimoGiro();
        sorgente_.reset();
    }
    return !fine;
}

void frmHelpanag::caricaTutto() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // leggeAltri(-1) comes back at the end of the source or leaves by an exception; both ways
        // the source is dropped and the loop ends.
        while (sorgente_)
            leggeAltri(-1);
    } catch (const std::exception&) {
        sorgente_.reset();
    }
    QApplication::restoreOverrideCursor();
}

void frmHelpanag::riempie(const RecordLista& r) {
    if (!primoLetto_) {
        // Set even if the record has no codice field, so a later record can't supply primoCodice_,
        // which serves the stock line of the booking lists.
        primoLetto_ = true;
        if (r.ha(QStringLiteral("codice")))
            primoCodice_ = r.testo(QStringLiteral("codice"));
    }
    if (NOMEFORM == QLatin1String("HELP-ADO")) {
        AGGIUNGErigaadozione(r);
    } else if (NOMEFORM == QLatin1String("ANALISI")) {
        // Overwritten by each record, so after the reading it holds the code of the last one read.
        CODICEanalisi = r.testo(QStringLiteral("CODICE"));
        AGGIUNGEriga(r);
    } else if (NOMEFORM == QLatin1String("H-BOL")) {
        AGGIUNGErigabolla(r);
    } else if (NOMEFORM == QLatin1String("VISCONSEGNE")) {
        AGGIUNGErigaconsegna(r);
    } else {
        AGGIUNGEriga(r);
    }
}

// Adds the rows that follow the last record. Every step has its own guard, so error 5 cuts short
// one step and lets the next run. Other errors rise through leggeAltri to its callers, which drop
// the source.
void frmHelpanag::finePrimoGiro() {
    auto passo = [](auto&& f) {
        try {
            f();
        } catch (const JetError& e) {
            if (e.number() != 5)
                throw;
        }
    };
    if (NOMEFORM == QLatin1String("HELP-ADO"))
        passo([this] { AGGIUNGEadozionialtrezone(); });
    if (listaBusta())
        passo([this] { aggiungeRiepilogoPrenotazioni(); });
    if (uguale(NOMEFORM, "VISCONSEGNE")) {
        RigaLista t;
        // The cells match those of AGGIUNGErigaconsegna: the total quantity stands in the third
        // column and the total value in the sixth, under the net prices.
        t.colonne = {QString(), QStringLiteral("Totale scontato"), QString::number(TOTALEquantita), QString(), QString(),
                     vb::Format(TOTALEvalore, QStringLiteral("0.00"))};
        nuove_.push_back(std::move(t));
    }
    modello_->aggiungi(nuove_);
}

// Moves a column to the right at the first amount met in it, so this works even if TIPcampi did
// not mark it "N". Later amounts find the column already listed and leave the model alone.
QString frmHelpanag::importoAllaColonna(int colonna, const QVariant& v) {
    if (!modello_->aDestra().contains(colonna)) {
        QList<int> destra = modello_->aDestra();
        destra << colonna;
        modello_->allineaADestra(destra);
    }
    return testoImporto(v);
}

// The tag is the value of the field that RITcampo points to. The error raised here is number 9,
// which leggeAltri does not pass over, so a RITcampo outside the record ends the reading.
QVariant frmHelpanag::tagDi(const RecordLista& r) const {
    if (RITcampo < 0 || RITcampo >= r.valori.size())
        throw JetError(9, QStringLiteral("Indice non compreso nell'intervallo"));
    return r.valori.at(RITcampo);
}

void frmHelpanag::AGGIUNGEriga(const RecordLista& r) {
    const bool busta = listaBusta();
    const QStringList& campi = *r.campi;
    RigaLista riga;
    for (int i = 0; i < campi.size(); ++i) {
        const QString& nome = campi.at(i);
        const QVariant& v = r.valori.at(i);
        QString testo;
        // With cata_LOGO the title goes through PWDdecripta with the catalogue key; an empty one
        // skips the call.
        if (cata_LOGO && uguale(nome, "TITOLO")) {
            const QString t = v.isNull() ? QString() : v.toString();
            testo = t.isEmpty() ? QString() : util::PWDdecripta(t, ctx().CHIAVEcatalogo, true);
        } else {
            // A price that is null or already text falls through to the plain conversion; just
            // real numbers get the decimals of prices.
            testo = campoPrezzo(nome) && !v.isNull() && v.isValid() && v.typeId() != QMetaType::QString
                        ? caselle::testoCifra(vb::Currency::fromVariant(v), caselle::Regola::prezzo())
                    : campoImporto(nome) ? importoAllaColonna(i, v)
                                         : testoValore(v);
            // Joins the code to the description: "LIBRERIA" with code 12 becomes "LIBRERIA (12)".
            if (UNIFICA_codice) {
                if (uguale(nome, "RAGSOC") || uguale(nome, "DESCRIZ"))
                    testo += QStringLiteral(" (") + r.testo(QStringLiteral("CODICE")) + QLatin1Char(')');
                else if (uguale(nome, "DES"))
                    testo += QStringLiteral(" (") + r.testo(QStringLiteral("COD")) + QLatin1Char(')');
            }
        }
        // Replaces the text made above, which for a date-time would put the day before the hour.
        if (uguale(nome, "ORA"))
            testo = oraHHMM(v);
        if (busta) {
            // Day and hour share the DATAP cell, as "dd/MM HH:mm"; without an hour the day stands
            // alone.
            if (uguale(nome, "DATAP")) {
                testo = giornoMese(v);
                const QVariant ora = r.ha(QStringLiteral("ORA")) ? r.valore(QStringLiteral("ORA")) : QVariant();
                if (!ora.isNull() && ora.isValid() && !ora.toString().isEmpty())
                    testo += QLatin1Char(' ') + oraHHMM(ora);
            } else if (uguale(nome, "DATABUSTA")) {
                testo = giornoMese(v);
            } else if (uguale(nome, "STATO")) {
                // VEDEbustaoperazione may run a query for each record, a cost that grows with the
                // length of the list.
                testo = (testoValore(v) == QLatin1String("*") ? QStringLiteral("SI") : QStringLiteral("NO")) +
                        QLatin1Char(' ') + VEDEbustaoperazione(r);
            }
        }
        if (i == 0) {
            riga.colonne = QStringList{testo.trimmed()};
            // PRENOTAZIONI keeps the first cell's text, untrimmed, as its tag; the other lists
            // take the field chosen by RITcampo.
            riga.tag = uguale(NOMEFORM, "PRENOTAZIONI") ? QVariant(testo) : tagDi(r);
        } else {
            riga.colonne.append(testo);
        }
        // With this setting a customer takes two screen rows. The first one closes at CODICE, so
        // fields after it are not shown; the second one holds RAGSOCAGG, at most 19 characters of
        // VIA, and CF. Both have the same tag, so either one stands for the same customer. The
        // return is needed because riga has been moved away.
        if (ctx().RIGHEtabellaclienti == QLatin1String("2") && NOMEFORM == QLatin1String("H-CLI") && uguale(nome, "CODICE")) {
            nuove_.push_back(std::move(riga));
            RigaLista seconda;
            seconda.colonne = {QStringLiteral("       ") + r.testo(QStringLiteral("RAGSOCAGG")).toUpper(),
                               r.testo(QStringLiteral("VIA")).toUpper().left(19), QString(),
                               r.testo(QStringLiteral("CF")).toUpper()};
            seconda.tag = tagDi(r);
            nuove_.push_back(std::move(seconda));
            return;
        }
    }
    nuove_.push_back(std::move(riga));
    if (busta) {
        // Here TOTALEvalore counts pieces, while in VISCONSEGNE it holds money. Used and other
        // pieces go to separate totals, and the "*" state is counted on top of that: 2 new pieces
        // without it and 3 used ones with it give 2, 3 and 3.
        const vb::Currency qua = vb::Currency::fromVariant(r.valore(QStringLiteral("qua")));
        if (r.testo(QStringLiteral("TESTUSATO")).toUpper() != QLatin1String("S"))
            TOTALEvalore += qua;
        else
            TOTALEusato += vb::CLng(qua.toDouble());
        if (r.testo(QStringLiteral("stato")).toUpper() == QLatin1String("*"))
            TOTALEbusta += vb::CLng(qua.toDouble());
    }
}

void frmHelpanag::aggiungeRiepilogoPrenotazioni() {
    if (ctx().DBazienda) {
        // The stock is that of the article in the first record read; with no such article the line
        // is left out.
        db::Recordset rs = ctx().DBazienda->openRecordset(QStringLiteral("SELECT giacenza FROM vlm_art WHERE codice = ?"),
                                                          {primoCodice_});
        if (!rs.EOF_()) {
            const db::FieldValue g = rs[QStringLiteral("giacenza")];
            const QString giacenza = g.isNull() ? QStringLiteral("0") : testoValore(g.value());
            // Compared as text, so a null stock, turned into "0" above, and a stock of zero both
            // add no line.
            if (giacenza != QLatin1String("0"))
                nuove_.push_back(RigaLista{{QStringLiteral("Giacenza"), giacenza}, QStringLiteral("Giacenza")});
        }
    }
    if (!TOTALEvalore.isZero()) {
        // TOTALEvalore leaves out the used pieces, so once there are some the label has to speak
        // of the new ones alone.
        const QString etichetta = TOTALEusato != 0 ? QStringLiteral("Tot. prenot. nuovo") : QStringLiteral("Totale prenotazioni");
        nuove_.push_back(RigaLista{{etichetta, testoValore(TOTALEvalore.toVariant())}, etichetta});
    }
    if (TOTALEusato != 0) {
        const QString etichetta =
            uguale(NOMEFORM, "USATO-CONTO") ? QStringLiteral("Tot. c/to deposito") : QStringLiteral("Tot. prenot. usato");
        nuove_.push_back(RigaLista{{etichetta, QString::number(TOTALEusato)}, QVariant()});
    }
    if (TOTALEbusta != 0)
        nuove_.push_back(RigaLista{{QStringLiteral("Tot. Art. in busta"), QString::number(TOTALEbusta)},
                                   QStringLiteral("Tot. Art. in busta")});
}

// Gives back the operation's number if vlm_01c has at least one "VP" row of it in state "*", and
// an empty text otherwise.
QString frmHelpanag::VEDEbustaoperazione(const RecordLista& r) {
    const QString operazione = r.testo(QStringLiteral("OPERAZIONE"));
    if (operazione.isEmpty() || !ctx().DBazienda)
        return {};
    db::Recordset rs = ctx().DBazienda->openRecordset(
        QStringLiteral("SELECT operazione FROM vlm_01c WHERE OPERAZIONE = ? AND TQUA = ? AND STATO = ? ORDER BY datap"),
        {r.valore(QStringLiteral("OPERAZIONE")), QStringLiteral("VP"), QStringLiteral("*")});
    if (rs.EOF_())
        return {};
    return testoValore(rs[QStringLiteral("operazione")].value());
}

// --- special lists ----------------------------------------------------------------------------

void frmHelpanag::AGGIUNGErigaadozione(const RecordLista& r) {
    const QString codice = r.testo(QStringLiteral("codice"));
    const QString scuola = r.testo(QStringLiteral("codiceisti"));
    // Both codes are needed to look up the sections, so a record without one of them adds no row.
    if (codice.isEmpty() || scuola.isEmpty())
        return;
    QString modo;
    const QString classe = r.testo(QStringLiteral("classe"));
    // Keeps what stands before the first "-_1" of the answer, or all of it when the mark is
    // absent.
    const QString sezioni = LEGGEsezioni(scuola, classe, codice, modo).section(QStringLiteral("-_1"), 0, 0);
    RigaLista riga;
    riga.colonne = {codice.trimmed(), r.testo(QStringLiteral("istituto")) + QStringLiteral(" (") + scuola + QLatin1Char(')'),
                    r.testo(QStringLiteral("corso")), classe, sezioni, r.testo(QStringLiteral("nuovaado")),
                    r.testo(QStringLiteral("inpossesso")), r.testo(QStringLiteral("consigliat"))};
    riga.tag = tagDi(r);
    nuove_.push_back(std::move(riga));
}

// Appends the adoptions of other zones found in the separate archive. It needs the archive file
// and the code saved by Form_Load; without either, not even the heading row is added.
void frmHelpanag::AGGIUNGEadozionialtrezone() {
    if (!files::fileExists(util::PERCORSOadozioni()) || CODICEadozioni.isEmpty())
        return;
    RigaLista sep;
    sep.colonne = {QStringLiteral("ADO-ALTRE"), QString(), QStringLiteral("ADOZIONI ALTRE ZONE")};
    for (int i = 0; i < 7; ++i)
        sep.colonne << QString();
    sep.tag = QStringLiteral("ADO-ALTRE");
    // Queued before the archive is opened, so the heading stands even when the opening fails or no
    // school is found.
    nuove_.push_back(std::move(sep));

    db::DatabasePtr ado = util::apreArchivioAdozioni(false);
    if (!ado)
        return;
    db::Recordset rs = ado->openRecordset(QStringLiteral("SELECT * FROM vlm_RADRIE WHERE codice = ?"), {CODICEadozioni});
    for (; !rs.EOF_(); rs.MoveNext()) {
        const QString scuola = rs[QStringLiteral("scuola")].str();
        RigaLista riga;
        // The school's code fills the first two cells and serves as tag; the sections are cut to
        // 15 characters.
        riga.colonne = {scuola.trimmed(), scuola, rs[QStringLiteral("libreria")].str(), rs[QStringLiteral("classe")].str(),
                        rs[QStringLiteral("sezioni")].str().left(15), rs[QStringLiteral("nuovaado")].str(),
                        rs[QStringLiteral("inpossesso")].str(), rs[QStringLiteral("consigliat")].str()};
        riga.tag = scuola;
        nuove_.push_back(std::move(riga));
    }
    // The recordset is closed before the database it reads from.
    rs.Close();
    ado->close();
}

// A record whose opefatdif is not zero takes FAT and DATAFAT from the "VF" operation it points to,
// and its DIFFERENZA stays blank. With zero or null it is the reverse: the two fields are blank
// and DIFFERENZA is shown.
void frmHelpanag::AGGIUNGErigabolla(const RecordLista& r) {
    const QStringList& campi = *r.campi;
    RigaLista riga;
    bool fatturaLetta = false;
    QString fat, dataFat;
    for (int i = 0; i < campi.size(); ++i) {
        const QString& nome = campi.at(i);
        const QVariant& v = r.valori.at(i);
        if (i == 0) {
            riga.colonne = QStringList{testoValore(v).trimmed()};
            riga.tag = tagDi(r);
            continue;
        }
        const QVariant ope = r.valore(QStringLiteral("opefatdif"));
        const double opefatdif = ope.isNull() ? 0.0 : db::FieldValue(ope).toDouble();
        // FAT and DATAFAT both need the linked operation; the flag keeps it to one query per
        // record, whichever of the two comes first.
        if ((uguale(nome, "FAT") || uguale(nome, "DATAFAT")) && opefatdif != 0 && !fatturaLetta) {
            fatturaLetta = true;
            if (ctx().DBazienda) {
                db::Recordset rs = ctx().DBazienda->openRecordset(
                    QStringLiteral("SELECT fat, datafat FROM vlm_01t WHERE operazione = ? AND tipo = ?"), {ope, QStringLiteral("VF")});
                if (!rs.EOF_()) {
                    const db::FieldValue f = rs[QStringLiteral("fat")];
                    // A number of "0" leaves the cell blank, while the date is still taken.
                    if (!f.isNull() && testoValore(f.value()) != QLatin1String("0"))
                        fat = testoValore(f.value());
                    dataFat = testoValore(rs[QStringLiteral("datafat")].value());
                }
            }
        }
        QString testo;
        if (uguale(nome, "FAT"))
            testo = opefatdif != 0 ? fat : QString();
        else if (uguale(nome, "DATAFAT"))
            testo = opefatdif != 0 ? dataFat : QString();
        else if (uguale(nome, "DIFFERENZA"))
            testo = opefatdif != 0 ? QString() : importoAllaColonna(i, v);
        else
            testo = testoValore(v);
        riga.colonne.append(testo);
    }
    nuove_.push_back(std::move(riga));
}

// Works by position: the fourth field is a price to format and the sixth a price to turn into its
// net value. A change in the order of the query's fields has to be followed here and in the total
// row of finePrimoGiro.
void frmHelpanag::AGGIUNGErigaconsegna(const RecordLista& r) {
    const QStringList& campi = *r.campi;
    RigaLista riga;
    for (int i = 0; i < campi.size(); ++i) {
        const QVariant& v = r.valori.at(i);
        if (i == 0) {
            riga.colonne = QStringList{testoValore(v).trimmed()};
            riga.tag = tagDi(r);
        } else if (i == 3) {
            riga.colonne.append(vb::Format(vb::Currency::fromVariant(v), ctx().FORMATOprezzo));
        } else if (i == 5) {
            const vb::Currency netto = prezzoNettoConsegna(vb::Currency::fromVariant(v),
                                                           vb::Currency::fromVariant(r.valore(QStringLiteral("SCO1"))),
                                                           r.testo(QStringLiteral("CODIVA")));
            const QString mostrato = vb::Format(netto, ctx().FORMATOprezzo);
            riga.colonne.append(mostrato);
            const vb::Currency qua = vb::Currency::fromVariant(r.valore(QStringLiteral("QUA")));
            // Multiplies the price as shown, not the exact one, so the total agrees with the
            // figures on the screen: with two decimals a net 3.336 shows as 3.34, and ten pieces
            // add 33.40 instead of 33.36.
            TOTALEvalore += qua * vb::Currency::parse(mostrato);
            TOTALEquantita += vb::CLng(qua.toDouble());
        } else {
            riga.colonne.append(testoValore(v));
        }
    }
    nuove_.push_back(std::move(riga));
}

} // namespace velmo::lookup
