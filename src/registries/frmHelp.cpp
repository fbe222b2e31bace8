#include "registries/frmHelp.h"

#include "lookup/ricerca_motore.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/disegno_celle.h"
#include "platform/files.h"
#include "platform/jeterror.h"
#include "platform/vb.h"
#include "platform/vb_liste.h"
#include "posting/partite_documento.h"
#include "posting/tipi_movimento.h"

#include "ui_frmHelp.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTreeView>

#include <sqlite3.h>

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
    modello_ = new lookup::ModelloLista(this);
    LISTA->setModel(modello_);
    forms::disegnoCelle(*LISTA);
    connect(keyButton(0), &QPushButton::clicked, this, [this] { ESEGUEtastoESC(); });
    collegaTastiScheda();
    connect(keyButton(5), &QPushButton::clicked, this, [this] {
        if (DA_DOVE == QLatin1String("PARTAPE"))
            FINEselezione();
    });
    connect(LISTA, &QTreeView::doubleClicked, this, [this] {
        if (DA_DOVE != QLatin1String("PARTAPE"))
            Unload();
    });
    connect(LISTA, &QTreeView::clicked, this, [this](const QModelIndex& i) {
        if (DA_DOVE == QLatin1String("PARTAPE"))
            TICCAclick(i.row());
    });
    // In the open items Enter ticks the row and F5 ends the choice; elsewhere Enter closes.
    using T = forms::TastoCampo;
    const auto partite = [this] { return DA_DOVE == QLatin1String("PARTAPE"); };
    tastiLista_ = std::make_unique<forms::Campi>(*this);
    tastiLista_->dichiara({.campo = LISTA,
                           .alTasto = {T::se(T::Invio,
                                             [this, partite] {
                                                 if (!partite())
                                                     Unload();
                                                 else if (rigaCorrente() >= 0)
                                                     TICCAinvio(rigaCorrente());
                                                 else
                                                     return false;
                                                 return true;
                                             }),
                                       T::se(5,
                                             [this, partite] {
                                                 if (!partite())
                                                     return false;
                                                 FINEselezione();
                                                 return true;
                                             })},
                           .soloTasti = true});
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

void frmHelp::ESEGUEtastoESC() {
    // Esc leaves the open-items card without handing anything over.
    if (DA_DOVE == QLatin1String("PARTAPE")) {
        for (int i = 0; i < modello_->righe(); ++i)
            modello_->impostaCella(i, 7, QString());
        PARTITEticcate = 0;
    }
    chiusuraDaCodice_ = true;
    Unload();
    chiusuraDaCodice_ = false;
}

void frmHelp::FINEselezione() {
    chiusuraDaCodice_ = true;
    Unload();
    chiusuraDaCodice_ = false;
}

bool frmHelp::Form_QueryUnload(UnloadMode mode) {
    if (DA_DOVE == QLatin1String("PARTAPE") && (chiusuraDaCodice_ || mode == UnloadMode::FormCode))
        consegnaPartite();
    return false;
}

namespace {
vb::Currency numero(const QString& t, bool* ok = nullptr) {
    bool buono = vb::IsNumeric(t);
    const vb::Currency c = buono ? vb::Currency::parse(t.trimmed()) : vb::Currency();
    if (ok)
        *ok = buono;
    return c;
}
// A credit note (to a customer or from a supplier) closes on the other side from an invoice:
// it counts against the invoices in the total, however it is ticked.
vb::Currency segnoPartita(const QString& tipo, vb::Currency importo) {
    const QString t = tipo.trimmed().toUpper();
    return t == QLatin1String("NC") || t == QLatin1String("BF") ? -importo : importo;
}
QString testoImporto(vb::Currency c) {
    QString t = vb::Format(c, s("0.0000"));
    while (t.endsWith(QLatin1Char('0')))
        t.chop(1);
    if (t.endsWith(QLatin1Char(',')))
        t.chop(1);
    return t;
}
} // namespace

void frmHelp::mostraTotale() {
    TXTpartite->setText(s("Totale Partite Selezionate € ") + vb::Format(A_giace, s("0.00")));
}

int frmHelp::partiteTiccate() const {
    int n = 0;
    for (int i = 0; i < modello_->righe(); ++i)
        n += cella(i, 7).toUpper() == QLatin1String("OK") ? 1 : 0;
    return n;
}

bool frmHelp::limitePartite() {
    // The journal entry takes six items at most: a seventh is not ticked.
    if (partiteTiccate() < 6)
        return false;
    MsgBox(s("Attenzione: Raggiunto il limite delle partite da chiudere (6)."), dialogs::vbOKOnly);
    LISTA->setFocus();
    return true;
}

void frmHelp::TICCAclick(int r) {
    if (r < 0 || r >= modello_->righe())
        return;
    bool ok = false;
    if (cella(r, 7).toUpper() == QLatin1String("OK")) {
        const vb::Currency incasso = numero(cella(r, 5));
        const vb::Currency residuo = numero(cella(r, 8)) + incasso;
        modello_->impostaCella(r, 7, QString());
        modello_->impostaCella(r, 8, testoImporto(residuo));
        modello_->impostaCella(r, 5, s("0"));
        A_giace -= segnoPartita(cella(r, 6), incasso);
    } else if (cella(r, 7).isEmpty()) {
        if (limitePartite())
            return;
        numero(cella(r, 5), &ok);
        if (!ok)
            modello_->impostaCella(r, 5, s("0"));
        numero(cella(r, 8), &ok);
        if (!ok)
            modello_->impostaCella(r, 8, s("0"));
        const std::optional<QString> risposta = InputBox(s("Digitare l'importo incassato\r\n\r\n"), QString(), cella(r, 8));
        if (!risposta || risposta->trimmed().isEmpty() || !vb::IsNumeric(*risposta)) {
            LISTA->setFocus();
            return;
        }
        vb::Currency importo = numero(*risposta);
        if (risposta->contains(QLatin1Char('.'))) {
            MsgBox(s("Attenzione: Valore immesso errato, utilizzare la virgola per i decimali."), dialogs::vbOKOnly);
            importo = vb::Currency();
        }
        A_giace += segnoPartita(cella(r, 6), importo);
        modello_->impostaCella(r, 8, testoImporto(numero(cella(r, 8)) - importo));
        modello_->impostaCella(r, 5, testoImporto(numero(cella(r, 5)) + importo));
        if (!importo.isZero())
            modello_->impostaCella(r, 7, s("OK"));
    }
    PARTITEticcate = partiteTiccate();
    LISTA->setFocus();
    if (PARTITEticcate > 0)
        keyButton(5)->setEnabled(true);
    mostraTotale();
}

void frmHelp::TICCAinvio(int r) {
    if (r < 0 || r >= modello_->righe())
        return;
    bool ok = false;
    if (cella(r, 7).toUpper() == QLatin1String("OK")) {
        // Unticked: the amount collected goes back to the residual.
        const vb::Currency incasso = numero(cella(r, 5));
        modello_->impostaCella(r, 7, QString());
        modello_->impostaCella(r, 8, testoImporto(numero(cella(r, 8)) + incasso));
        modello_->impostaCella(r, 5, s("0"));
        A_giace -= segnoPartita(cella(r, 6), incasso);
    } else if (cella(r, 7).isEmpty()) {
        if (limitePartite())
            return;
        // Ticked with Enter: the whole residual (or the amount) is collected and handed over.
        const vb::Currency residuo = numero(cella(r, 8), &ok);
        const bool conResiduo = ok && !cella(r, 8).isEmpty();
        const vb::Currency importo = conResiduo ? residuo : numero(cella(r, 4));
        modello_->impostaCella(r, 7, s("Ok"));
        modello_->impostaCella(r, 5, testoImporto(numero(cella(r, 5)) + importo));
        modello_->impostaCella(r, 8, testoImporto(conResiduo ? residuo - importo : vb::Currency()));
        A_giace += segnoPartita(cella(r, 6), importo);
    }
    PARTITEticcate = partiteTiccate();
    LISTA->setFocus();
    mostraTotale();
    if (PARTITEticcate != 0)
        keyButton(5)->setEnabled(true);
}

// One hand-off file per ticked line, numbered from 1 in the list's order: five fields of ten
// characters (document, operation, date, amount collected or amount, kind).
QString filePartita(int n) {
    // Each user's own files: two workstations handing items over at once never mix them.
    QString utente = ctx().UTENTEcorrente.trimmed();
    if (!files::isPlainName(utente))
        utente.clear();
    return files::joinWin(ctx().PERCORSOazienda, s("temp\\") + utente + QString::number(n) + s("-PARTITA"));
}

void frmHelp::consegnaPartite() {
    int n = 0;
    for (int r = 0; r < modello_->righe(); ++r) {
        if (cella(r, 7).toUpper() != QLatin1String("OK"))
            continue;
        auto campo = [](const QString& v) { return v.left(10).leftJustified(10, QLatin1Char(' ')); };
        const QString importo = vb::IsNumeric(cella(r, 5)) ? cella(r, 5) : cella(r, 4);
        const QString linea = campo(modello_->riga(r).tag.toString().toUpper()) + campo(cella(r, 11)) +
                              campo(cella(r, 1)) + campo(importo) + campo(cella(r, 6));
        files::writeLine(filePartita(++n), linea);
    }
}

void frmHelp::Form_Activate() { LISTA->setFocus(); }

// A card's lines are let go as it closes, not when the next card opens.
void frmHelp::Form_Unload() { modello_->reimposta({}); }

int frmHelp::rigaCorrente() const {
    const QModelIndex i = LISTA->currentIndex();
    return i.isValid() ? i.row() : -1;
}

lookup::RigaLista& frmHelp::riga(const QStringList& celle) {
    lookup::RigaLista r;
    r.colonne = celle.size() > colonne_ ? celle.mid(0, colonne_) : celle;
    lotto_->push_back(std::move(r));
    return lotto_->back();
}

void frmHelp::Form_Load() {
    setWindowTitle(INTESTA);
    const QStringList titoli = Intestazionetabella.split(QLatin1Char('|'));
    colonne_ = int(titoli.size());
    modello_->reimposta(titoli);
    // A column of no width carries what the card hands on (party, account, operation): it is
    // held, not shown.
    for (int i = 0; i < titoli.size(); ++i) {
        const int caratteri = i < LUNcampo.size() ? LUNcampo[i] : 0;
        LISTA->setColumnHidden(i, caratteri == 0);
        if (caratteri > 0)
            LISTA->setColumnWidth(i, larghezzaTwips(caratteri) / kTwipsPerPixel);
    }
    Anagrafici->setVisible(false);
    const bool partite = DA_DOVE == QLatin1String("PARTAPE");
    TXTpartite->setVisible(partite);
    PARTITEticcate = 0;
    A_giace = vb::Currency();
    if (QPushButton* f5 = keyButton(5)) {
        f5->setText(partite ? s("F&5 Fine selezione partite") : s("F&5"));
        f5->setVisible(partite || DA_DOVE == QLatin1String("SCHEART"));
        f5->setEnabled(!partite);
    }
    if (partite)
        TXTpartite->setText(s("Totale Partite Selezionate "));
    impostaScheda();

    // The lines read, and those closing the card, are shown at once.
    std::vector<lookup::RigaLista> righe;
    lotto_ = &righe;
    struct Fine {
        frmHelp* h;
        std::vector<lookup::RigaLista>& r;
        ~Fine() {
            h->mostraRighe(r);
        }
    } fine{this, righe};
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
        RIGHE.reset();
        RIGHEtb.reset();
        throw;
    }
    LISTA->setUpdatesEnabled(true);
    QApplication::restoreOverrideCursor();
    MIORS.reset();
    MIORStb.reset();
    RIGHE.reset();
    RIGHEtb.reset();
    if (DA_DOVE == QLatin1String("SCHE-VEAP"))
        adozioniAnnoPrecedente();
    righeChiusura();
    mostraRighe(righe);
    if (modello_->righe() > 0)
        LISTA->setCurrentIndex(modello_->index(0, 0));
}

// One line per record: one cell per field, movement types as their labels, sale dates short.
void frmHelp::AGGIUNGErigalista() {
    QStringList celle;
    // The fields past the headings are not shown: only the key and the rules read them.
    const int mostrate = int(celle_.size());
    celle.reserve(mostrate);
    for (int i = 0; i < mostrate; ++i) {
        QString cella;
        if (celle_[size_t(i)] == Cella::Tipo) {
            const QString tqua = testo(i);
            const QString tipo = campi_.TIPO >= 0 && !nullo(campi_.TIPO) ? testo(campi_.TIPO) : tqua;
            Ripetuti& k = ripetuti_;
            if (!k.tipoLetto || tqua != k.tqua || tipo != k.tipo) {
                k.etichetta = posting::VEDETIPOoperazione(tqua, tipo);
                k.tqua = tqua;
                k.tipo = tipo;
                k.tipoLetto = true;
            }
            cella = k.etichetta;
        } else if (celle_[size_t(i)] == Cella::Data) {
            cella = giorno(i, true, ripetuti_.giorno);
        } else if (i == campi_.QUA && cursore_) {
            cella = quantita(i);
        } else {
            cella = testo(i);
            regolaCella(celle_[size_t(i)], cella);
        }
        celle << (i == 0 ? cella.trimmed() : cella);
    }
    lookup::RigaLista& r = riga(celle);
    if (RITcampo >= 0 && RITcampo < (cursore_ ? cursore_->fieldNames().size() : MIORS->fieldNames().size())) {
        // A card's lines mostly stand for one code: they share its text.
        if (cursore_ && cursore_->storedType(RITcampo) == SQLITE_TEXT)
            ripetuti_.tag = cursore_->text(RITcampo, ripetuti_.tag);
        else
            ripetuti_.tag = testo(RITcampo);
        r.tag = ripetuti_.tag;
    }
    dopoRiga(r);
}

// An open item: number, date, document, side, amount, collected "0", kind, mark, residual,
// party, account, operation; the document is the line's key.
void frmHelp::rigaPartita() {
    const db::Recordset& rs = *MIORS;
    const vb::Currency importo = rs[s("IMPORTODOC")].cur();
    // What is still open is what the document's movements on the account leave, whatever
    // settled it (a collection naming the document, one taken from this card, a payment page).
    vb::Currency residuo = importo - rs[s("TOTPARTITA")].cur();
    if (!rs[s("DOCUMENTO")].str().trimmed().isEmpty()) {
        const posting::partite::SaldoDocumento saldo = posting::partite::saldoDocumento(
            archivioAzienda(), rs[s("DOCUMENTO")].str(), rs[s("TCLIFOR")].str(), rs[s("CONTO")].str(),
            rs[s("TIPOMOMA")].str());
        if (saldo.righe)
            residuo = saldo.residuo();
    }
    lookup::RigaLista& r =
        riga({rs[s("OPERAZIONE")].str(), vb::dateText(rs[s("DATAINS")].date()), rs[s("DOCUMENTO")].str(),
              rs[s("SEZIONE")].str(), vb::Format(importo, s("0.00")), s("0"), rs[s("TIPOMOMA")].str(), QString(),
              vb::Format(residuo, s("0.00")), rs[s("TCLIFOR")].str(), rs[s("CONTO")].str(), rs[s("OPERMOMA")].str()});
    r.tag = rs[s("DOCUMENTO")].str();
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
    h.INTESTA = lookup::didascaliaArchivio(s("Lista variazioni di giacenza "), n);
    h.Intestazionetabella = s("Codice|Descrizione|Data|Q.tà|Variante");
    h.NOMcampi = s("codice|descriz|dataOP|Qua|NUMPER|tipo");
    h.LUNcampo = {10, 35, 10, 8, 12, 0};
    h.RITcampo = 0;
    h.DETTALIOTIPO = false;
    h.DA_DOVE = r.tipoScheda;
    h.MIORS = std::move(rs);
    return true;
}

// The rows of an account with an amount (the open ones registering a document, for the open
// items), in order of entry date.
bool schedaConto(const RichiestaScheda& r) {
    const bool partite = r.tipoScheda == QLatin1String("PARTAPE");
    const QString tipo = r.codice2.toUpper();
    const QString anagrafica = tipo == QLatin1String("C") ? s("vlm_cl") : tipo == QLatin1String("F") ? s("vlm_fo")
                               : partite                   ? s("vlm_fo")
                                                           : s("vlm_con");
    QString sql = s("SELECT vlm_01m.OPERAZIONE, vlm_01m.DATAINS, vlm_01m.DESCRIZIONE, vlm_01m.DOCUMENTO, vlm_01m.SEZIONE, "
                    "vlm_01m.IMPORTODOC, vlm_01m.OPERMOMA, vlm_01m.TCLIFOR, vlm_01m.TIPOMOMA, vlm_01m.CONTO, "
                    "vlm_01m.TOTPARTITA FROM vlm_01m LEFT JOIN %1 ON vlm_01m.CONTO = %1.CODICE "
                    "WHERE vlm_01m.CONTO = ? AND vlm_01m.TCLIFOR = ? AND IFNULL(vlm_01m.IMPORTODOC, 0) <> 0")
                      .arg(anagrafica);
    if (partite)
        sql += s(" AND IFNULL(vlm_01m.TESTPARTITA, '') <> 'C' AND (vlm_01m.DAMAGAZZ = 1 OR vlm_01m.MOVFAT = 1)");
    sql += s(" ORDER BY vlm_01m.DATAINS, vlm_01m.OPERAZIONE, vlm_01m.NUMRIGA");
    db::Recordset rs = archivioAzienda().openRecordset(sql, {r.codice1, partite ? r.codice2 : tipo});
    if (rs.EOF_())
        return false;
    const int n = rs.RecordCount();
    frmHelp& h = help();
    h.CODICEscheda = r.codice1;
    const QString titolo = partite ? s("partite aperte ") : s("scheda contabile ");
    h.INTESTA = lookup::didascaliaArchivio(titolo, n);
    if (partite) {
        h.Intestazionetabella = s("Ope.Coge|Data|Documento|Sez.|Importo|Incasso|Tipo|Selezione|Residuo|clifor|conto|oper");
        h.LUNcampo = {8, 10, 10, 6, 10, 8, 4, 9, 9, 0, 0, 0};
        h.DA_DOVE = s("PARTAPE");
    } else {
        h.Intestazionetabella = s("Ope.Coge|Data|Descrizione|Documento|Sezione|Importo|Op-Mag");
        h.LUNcampo = {10, 10, 30, 10, 8, 8, 7, 0, 0, 0, 0};
        h.DA_DOVE = tipo == QLatin1String("F") ? s("SCHECONFOR") : tipo == QLatin1String("C") ? s("SCHECONCLI") : s("VISSCHE");
    }
    h.NOMcampi = s("operazione|DATAINS|Descrizione|Documento|SEZIONE|IMPORTODOC|opermoma|tclifor|tipomoma|conto");
    h.RITcampo = 3;
    h.DETTALIOTIPO = false;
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
    if (r.tipoScheda == QLatin1String("VISSCHE") || r.tipoScheda == QLatin1String("PARTAPE"))
        return schedaConto(r);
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
    h.INTESTA = lookup::didascaliaArchivio(QString::fromUtf8(p->intestazione), n);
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
