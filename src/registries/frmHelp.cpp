#include "registries/frmHelp.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "platform/vb.h"
#include "posting/tipi_movimento.h"

#include "ui_frmHelp.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTreeWidget>

namespace velmo::registries {

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// How a card type is shown: caption text, fields read, widths, headings, key field.
struct Presentazione {
    const char* tipo;
    const char* intestazione;
    const char* campi;
    QList<int> larghezze;
    const char* titoli;
    const char* ritorno;
};

// The field list of the old operation's rows leaves out a column this archive does not have
// (the row's operation kind): its column was never shown.
const Presentazione kPresentazioni[] = {
    {"SCHE-VEAP", "Scheda contabile anno precedente ", "codice|descriz|dataOP|operazione|tqua|Qua|prezzo|NUMPER|numrig|tipo",
     {10, 35, 10, 8, 8, 8, 12, 0, 0, 0}, "Codice|Descrizione|Data|Oper.|Tipo|Q.tà|Prezzo", "operazione"},
};

const Presentazione* presentazione(const QString& tipo) {
    for (const Presentazione& p : kPresentazioni)
        if (tipo == QLatin1String(p.tipo))
            return &p;
    return nullptr;
}

// Twips per character: narrow columns get more room per character than wide ones.
int larghezzaTwips(int caratteri) {
    if (caratteri <= 5)
        return caratteri * 180;
    return caratteri * (caratteri <= 15 ? 150 : 100);
}

// The list's fixed-width font is wider than the twips assumed: a code of 13 digits fits its column.
constexpr int kTwipsPerPixel = 12;

} // namespace

frmHelp::frmHelp(QWidget* parent) : Form(QStringLiteral("frmHelp"), parent) {
    Ui::frmHelp ui;
    ui.setupUi(this);
    AZIONI = ui.AZIONI;
    Anagrafici = ui.Anagrafici;
    Lblcodice = ui.Lblcodice;
    Lblragsoc = ui.Lblragsoc;
    Lblcitta = ui.Lblcitta;
    TXTCODICE = ui.TXTCODICE;
    Txtdescriz = ui.Txtdescriz;
    Txtcitta = ui.Txtcitta;
    TXTpartite = ui.TXTpartite;
    LISTA = ui.LISTA;
    connect(keyButton(0), &QPushButton::clicked, this, [this] { ESEGUEtastoESC(); });
    collegaTastiScheda();
    connect(LISTA, &QTreeWidget::itemDoubleClicked, this, [this] { Unload(); });
    onKeyDown(LISTA, [this](QKeyEvent* e) {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            Unload();
            return true;
        }
        return false;
    });
}

frmHelp::~frmHelp() = default;

frmHelp& help() {
    static const bool registrata = [] {
        forms::registerForm(QStringLiteral("frmHelp"), [] { return new frmHelp(); });
        return true;
    }();
    (void)registrata;
    return *forms::instance<frmHelp>(QStringLiteral("frmHelp"));
}

void frmHelp::ESEGUEtastoESC() { Unload(); }

void frmHelp::Form_Activate() { LISTA->setFocus(); }

QTreeWidgetItem* frmHelp::riga(const QStringList& celle) {
    // While the rows are read the lines are gathered and added to the list at once.
    auto* item = lotto_ ? new QTreeWidgetItem() : new QTreeWidgetItem(LISTA);
    if (lotto_)
        lotto_->append(item);
    for (int i = 0; i < celle.size() && i < LISTA->columnCount(); ++i)
        item->setText(i, celle[i]);
    return item;
}

void frmHelp::Form_Load() {
    setWindowTitle(INTESTA);
    LISTA->clear();
    const QStringList titoli = Intestazionetabella.split(QLatin1Char('|'));
    LISTA->setColumnCount(int(titoli.size()));
    LISTA->setHeaderLabels(titoli);
    for (int i = 0; i < titoli.size(); ++i)
        LISTA->setColumnWidth(i, larghezzaTwips(i < LUNcampo.size() ? LUNcampo[i] : 0) / kTwipsPerPixel);
    Anagrafici->setVisible(false);
    TXTpartite->setVisible(false);
    impostaScheda();

    QApplication::setOverrideCursor(Qt::WaitCursor);
    LISTA->setUpdatesEnabled(false);
    try {
        leggeRighe();
    } catch (...) {
        LISTA->setUpdatesEnabled(true);
        QApplication::restoreOverrideCursor();
        MIORS.reset();
        MIORStb.reset();
        MIORS2.reset();
        throw;
    }
    LISTA->setUpdatesEnabled(true);
    QApplication::restoreOverrideCursor();
    MIORS.reset();
    MIORStb.reset();
    if (DA_DOVE == QLatin1String("SCHE-VEAP"))
        adozioniAnnoPrecedente();
    righeChiusura();
    if (LISTA->topLevelItemCount() > 0)
        LISTA->setCurrentItem(LISTA->topLevelItem(0));
}

// One line per record: one cell per field, movement types as their labels, sale dates short.
void frmHelp::AGGIUNGErigalista() {
    const db::Recordset& rs = *MIORS;
    const QStringList nomi = rs.fieldNames();
    QStringList celle;
    // The fields past the headings are not shown: only the key and the rules read them.
    const int mostrate = int(qMin<qsizetype>(nomi.size(), qMax(LISTA->columnCount(), 1)));
    for (int i = 0; i < mostrate; ++i) {
        const QString nome = nomi[i].toUpper();
        const db::FieldValue v = rs.field(i);
        QString cella = v.str();
        if (nome == QLatin1String("TQUA") && DETTALIOTIPO) {
            const QString tipo = rs.hasField(s("TIPO")) && !rs[s("TIPO")].isNull() ? rs[s("TIPO")].str() : cella;
            cella = posting::VEDETIPOoperazione(cella, tipo);
        } else if ((nome == QLatin1String("DATA") || nome == QLatin1String("DATAP") || nome == QLatin1String("DATAOP")) &&
                   v.date().isValid()) {
            cella = vb::Format(v.date(), s("dd/mm/yy"));
        }
        regolaCella(nome, cella);
        celle << (i == 0 ? cella.trimmed() : cella);
    }
    QTreeWidgetItem* item = riga(celle);
    if (RITcampo >= 0 && RITcampo < nomi.size())
        item->setData(0, Qt::UserRole, rs.field(RITcampo).str());
    dopoRiga(item);
}

// The adoptions the opener handed over, after the card's rows: code, description, volume, house
// code (last 8 characters), sections, the flags new/owned/recommended and the adoption date.
void frmHelp::adozioniAnnoPrecedente() {
    if (!MIORS2)
        return;
    riga({QString(), QString()});
    riga({QString(), s("Adozioni anno precedente")});
    riga({s("Codice"), s("Descrizione"), s("Vol"), s("Cod.Casa"), s("Sezioni"), s("NPC"), s("Dal")});
    db::Recordset& rs = *MIORS2;
    auto testo = [&rs](const char* campo) { return rs[QLatin1String(campo)].str(); };
    for (; !rs.EOF_(); rs.MoveNext()) {
        QString sezioni;
        for (int i = 1; i <= 19; ++i)
            sezioni += rs[QStringLiteral("S%1").arg(i)].str();
        // A flag left empty shows nothing.
        QString npc;
        for (const char* f : {"NUOVAADO", "INPOSSESSO", "CONSIGLIAT"})
            npc += testo(f).left(1);
        const db::FieldValue dal = rs[s("ADOTTATODAL")];
        const QString data = dal.date().isValid() ? vb::Format(dal.date(), s("ddmmyy")) : dal.str();
        riga({testo("CODICE").trimmed(), testo("DESCRIZ"), testo("VOLUME"), testo("CODICECASA").right(8), sezioni, npc,
              data});
    }
    MIORS2.reset();
}

namespace {

// The open order lines of an article: those still holding a quantity ordered or to order, by
// supplier name.
bool schedaStatoOrdini(const RichiestaScheda& r) {
    db::Recordset rs = archivioAzienda().openRecordset(
        s(" select vlm_art.CODICECASA, vlm_ord.CODBASE, vlm_art.DESCRIZ, vlm_ord.FORNIT, vlm_ord.QUANT, vlm_ord.QUANTITA "
          "FROM (vlm_ord LEFT JOIN vlm_art ON vlm_ord.CODICE = vlm_art.CODICE) LEFT JOIN vlm_fo ON vlm_ord.FORNIT = "
          "vlm_fo.CODICE WHERE vlm_ord.CODICE = ? AND (IFNULL(vlm_ord.QUANT, 0) <> 0 OR IFNULL(vlm_ord.QUANTITA, 0) <> 0) "
          "ORDER BY vlm_ord.CODICE, vlm_fo.RAGSOC"),
        {r.codice1});
    if (rs.EOF_())
        return false;
    frmHelp& h = help();
    h.INTESTA = s("stato degli ordini in corso dell'articolo ") + r.codice1;
    h.Intestazionetabella = s("Codicecasa|Cod. Specif.|Descrizione|Fornitore|Ordinato|Daordinare");
    h.NOMcampi = s("codicecasa|codbase|descriz|FORNIT|quant|quantita");
    h.LUNcampo = {15, 15, 40, 10, 9, 9};
    h.RITcampo = 0;
    h.DETTALIOTIPO = false;
    h.DA_DOVE = r.tipoScheda;
    h.MIORS = std::move(rs);
    return true;
}

// The stock variations of an article, by date. A party kind given (other than "E") keeps the rows
// of that kind only.
bool schedaVariazioni(const RichiestaScheda& r) {
    QString sql = s(" select codice, descriz, dataOP, Qua, NUMPER, tipo FROM vlm_01C WHERE CODICE = ? AND tipo = 'VG'");
    QVariantList p{r.codice1};
    if (!r.tipoCliFor.isEmpty() && r.tipoCliFor != QLatin1String("E")) {
        sql += s(" AND TCLIFOR = ?");
        p << r.tipoCliFor;
    }
    db::Recordset rs = archivioAzienda().openRecordset(sql + s(" ORDER BY DATAOP, rowid"), p);
    if (rs.EOF_())
        return false;
    const int n = rs.RecordCount();
    frmHelp& h = help();
    h.INTESTA = s("Archivio Lista variazioni di giacenza  (") + QString::number(n) +
                (n == 1 ? s(" record selezionato") : s(" record selezionati")) + s(")");
    h.Intestazionetabella = s("Codice|Descrizione|Data|Q.tà|Variante");
    h.NOMcampi = s("codice|descriz|dataOP|Qua|NUMPER|tipo");
    h.LUNcampo = {10, 35, 10, 8, 12, 0};
    h.RITcampo = 0;
    h.DETTALIOTIPO = false;
    h.DA_DOVE = r.tipoScheda;
    h.MIORS = std::move(rs);
    return true;
}

} // namespace

bool PREPARAscheda(RichiestaScheda& r) {
    r.tipoScheda = r.tipoScheda.toUpper();
    r.tipoCliFor = r.tipoCliFor.toUpper();
    if (r.tipoScheda == QLatin1String("STATO-ORD"))
        return schedaStatoOrdini(r);
    if (schedaDiMovimenti(r.tipoScheda))
        return schedaMovimenti(r);
    if (r.tipoScheda == QLatin1String("VISVARIAZ"))
        return schedaVariazioni(r);
    const Presentazione* p = presentazione(r.tipoScheda);
    if (!p) {
        nonDisponibile(s("la scheda movimenti"));
        return false;
    }
    // The old operation's sale rows, read from the archive of that year.
    r.sorgente = s(" vlm_01C ");
    const QString campi = QString::fromUtf8(p->campi);
    const QString sql = s(" select ") + campi.split(QLatin1Char('|')).join(QLatin1Char(',')) + s(" FROM") + r.sorgente +
                        s(" where ") + r.campo1 + s(" = ? AND tipo = 'VF' ") + r.ordine;
    std::optional<db::Recordset> rs;
    try {
        if (!r.archivio || !r.archivio->isOpen())
            throw JetError(jet::ObjectInvalid, s("Archivio dell'anno precedente non aperto."));
        rs = r.archivio->openRecordset(sql, {r.codice1.trimmed().toLongLong()});
    } catch (const JetError& e) {
        MsgBox(e.description(), dialogs::vbOKOnly);
        return false;
    }
    if (rs->EOF_()) {
        MsgBox(s("Attenzione: Nominativo non movimentato nell'anno precedente."), dialogs::vbOKOnly);
        return false;
    }
    const int n = rs->RecordCount();
    frmHelp& h = help();
    h.INTESTA = s("Archivio ") + QString::fromUtf8(p->intestazione) + s(" (") + QString::number(n) +
                (n == 1 ? s(" record selezionato") : s(" record selezionati")) + s(")");
    h.RITcampo = 0;
    for (int i = 0; i < rs->fieldNames().size(); ++i)
        if (rs->fieldNames()[i].compare(QLatin1String(p->ritorno), Qt::CaseInsensitive) == 0)
            h.RITcampo = i;
    h.MIORS = std::move(*rs);
    h.DA_DOVE = r.tipoScheda;
    h.LUNcampo = p->larghezze;
    h.NOMcampi = campi;
    h.DETTALIOTIPO = true;
    h.Intestazionetabella = QString::fromUtf8(p->titoli);
    return true;
}

} // namespace velmo::registries
