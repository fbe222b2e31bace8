// frmHelpanag: keys, clicks, sorting, closing and the row commands.
#include "lookup/helpanag.h"

#include "lookup/memoria.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/printer_run.h"
#include "util/module1.h"

#include <QApplication>
#include <algorithm>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTableView>

namespace velmo::lookup {

namespace {

bool uguale(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

} // namespace

void frmHelpanag::Form_Activate() {
    LISTA->setFocus();
}

void frmHelpanag::lista_ItemClick(int riga, bool colMouse) {
    if (riga < 0 || riga >= modello_->righe())
        return;
    const QVariant tag = modello_->riga(riga).tag;
    CAMPORITORNO = tag.isNull() || !tag.isValid() ? QString() : testoValore(tag);
    // The envelope question follows a mouse click; a selection moved with the arrows does
    // not ask (Enter asks through the key handler).
    const bool busta = uguale(NOMEFORM, "PRENOTAZIONI") || NOMEFORM == QLatin1String("USATO-PREUS");
    if (busta && colMouse)
        CAMBIAstatobusta();
}

bool frmHelpanag::lista_KeyDown(int keyCode) {
    ULTIMOtasto = keyCode;
    if (keyCode == 13 && (uguale(NOMEFORM, "PRENOTAZIONI") || NOMEFORM == QLatin1String("USATO-PREUS")))
        CAMBIAstatobusta();
    if (keyCode != 27 && keyCode != 13)
        return false;
    if (keyCode == 27) {
        CAMPORITORNO.clear();
        chiudi();
        return true;
    }
    const int riga = rigaSelezionata();
    const QVariant tag = riga >= 0 ? modello_->riga(riga).tag : QVariant();
    CAMPORITORNO = tag.isNull() || !tag.isValid() ? QString() : testoValore(tag);
    if (NOMEFORM != QLatin1String("HELP-ADO"))
        chiudi();
    return true;
}

void frmHelpanag::lista_DblClick() {
    if (NOMEFORM != QLatin1String("HELP-ADO"))
        chiudi();
}

void frmHelpanag::lista_Click() {
    if (NOMEFORM.toUpper() == QLatin1String("ANALISI"))
        storicoAcquisti();
}

void frmHelpanag::lista_ColumnClick(int colonna) {
    ORDINEcolonna = ORDINEcolonna == 0 ? 1 : 0;
    caricaTutto();
    modello_->ordina(colonna, ORDINEcolonna == 1);
}

void frmHelpanag::lista_MouseDown(int pulsante) {
    if (pulsante != 2)
        return;
    if (NOMEFORM.toUpper() == QLatin1String("PRENOTAZIONI"))
        stampaPrenotazioni();
    else if (NOMEFORM.toUpper() == QLatin1String("H-VEN"))
        dettaglioVendita();
}

bool frmHelpanag::eventFilter(QObject* watched, QEvent* e) {
    if (LISTA && watched == LISTA->viewport() && e->type() == QEvent::Resize)
        adattaColonne();
    if (LISTA && watched == LISTA->viewport() && e->type() == QEvent::MouseButtonPress) {
        auto* me = static_cast<QMouseEvent*>(e);
        if (me->button() == Qt::RightButton) {
            comandoProtetto_([this] { lista_MouseDown(2); });
            return true;
        }
    }
    return Form::eventFilter(watched, e);
}

void frmHelpanag::showEvent(QShowEvent* e) {
    Form::showEvent(e);
    adattaColonne();
}

// A column is as wide as the texts of the rows on screen ask (a code or an amount shown whole),
// never below its width at load nor above a third of the list. The description column takes
// the width the other columns leave, so that the list fills the window without a horizontal
// bar; it never shrinks below its width at load.
void frmHelpanag::adattaColonne() {
    if (!isVisible() || larghezze_.empty())
        return;
    const QFontMetrics m(LISTA->font());
    const int altezza = std::max(1, LISTA->verticalHeader()->defaultSectionSize());
    const int righe = std::min(modello_->righe(), LISTA->viewport()->height() / altezza + 1);
    const int massima = std::max(LISTA->viewport()->width() / 3, 1);
    int altre = 0;
    for (int i = 0; i < int(larghezze_.size()); ++i) {
        if (i == colonnaDescrizione_ || LISTA->isColumnHidden(i))
            continue;
        int larghezza = larghezze_[size_t(i)];
        for (int r = 0; r < righe; ++r) {
            const QString testo = modello_->data(modello_->index(r, i), Qt::DisplayRole).toString();
            larghezza = std::max(larghezza, std::min(m.horizontalAdvance(testo) + 12, massima));
        }
        LISTA->setColumnWidth(i, larghezza);
        altre += larghezza;
    }
    if (colonnaDescrizione_ < 0 || colonnaDescrizione_ >= int(larghezze_.size()))
        return;
    LISTA->setColumnWidth(colonnaDescrizione_,
                          std::max(larghezze_[size_t(colonnaDescrizione_)], LISTA->viewport()->width() - altre));
}

void frmHelpanag::chiudi() {
    chiusuraPropria_ = true;
    Unload(UnloadMode::FormCode);
    chiusuraPropria_ = false;
}

bool frmHelpanag::Form_QueryUnload(UnloadMode mode) {
    const bool utente = mode == UnloadMode::FormControlMenu;
    try {
        util::SALVAposizioneform(*this, NOMEFORM);
    } catch (...) {
    }
    try {
        cancellaANNOPREC();
    } catch (...) {
    }
    QApplication::processEvents();
    const int riga = rigaSelezionata();
    QString posizione = riga >= 0 ? QString::number(riga + 1) : (ARIPETE_ricerca ? posizioneRicordata_ : QString());
    if (!AAGGIORNARIPETE_ricerca)
        posizione.clear();
    if (!posizione.isEmpty()) {
        try {
            MEMORIZZAindicericerca(posizione, A_ELENCHI);
        } catch (...) {
        }
    }
    if (ctx().ANNOPREC1aperto && !ctx().PERCORSOannoprec1.isEmpty()) {
        const bool propria = chiusuraPropria_ || mode == UnloadMode::FormCode;
        if ((NOMEFORM == QLatin1String("H-PREN") || NOMEFORM == QLatin1String("H-PREN-AP")) && utente) {
            CAMPORITORNO.clear();
            scriveANNOPREC(QStringLiteral("ANNO_PREC"));
        } else if (NOMEFORM == QLatin1String("H-PREN-AP") && propria) {
            const QString quarta = riga >= 0 ? modello_->riga(riga).colonne.value(3) : QString();
            scriveANNOPREC(CAMPORITORNO + QStringLiteral("(-_)") + quarta);
        }
    }
    // The next caller starts from its own members; the rows and the query are not kept.
    sorgente_.reset();
    querySorgente_ = false;
    queryDb_.reset();
    TABELLAdettaglio = QStringLiteral("vlm_01c");
    return false;
}

// --- row commands -------------------------------------------------------------------------------

void frmHelpanag::CAMBIAstatobusta() {
    ULTIMOtasto = 0;
    const int riga = rigaSelezionata();
    if (riga < 0 || !ctx().DBazienda)
        return;
    auto colonne = [this, riga] { return modello_->riga(riga).colonne; };
    QStringList c = colonne();
    bool numerica = false;
    c.value(13).trimmed().toDouble(&numerica);
    if (!numerica)
        return;
    QString cliente = c.value(0);
    if (cliente.isEmpty())
        cliente = QStringLiteral(" NON DEFINITO");
    const bool inBusta = c.value(3).trimmed().toUpper().startsWith(QLatin1String("SI"));
    const QString domanda = inBusta ? QStringLiteral("Si vuole TOGLIERE l'articolo dalla busta ?")
                                    : QStringLiteral("Si vuole METTERE l'articolo in busta ?");
    const int risposta = MsgBox(domanda + QStringLiteral(" (Operazione ") + c.value(7) + QStringLiteral(", Articolo ") +
                                    c.value(11) + QStringLiteral(",Cliente ") + cliente + QLatin1Char(')'),
                                dialogs::vbYesNo + dialogs::vbDefaultButton2 + dialogs::vbInformation);
    if (risposta != dialogs::vbYes) {
        LISTA->setFocus();
        return;
    }
    c = colonne();
    const double numrig = c.value(13).trimmed().toDouble(&numerica);
    if (!numerica)
        return;
    db::Database& db = *ctx().DBazienda;
    db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT * FROM vlm_01c WHERE operazione = ? AND tipo = ? AND CODICE = ? AND numrig = ?"),
        {c.value(7).trimmed(), c.value(12), c.value(11), numrig});
    if (rs.EOF_()) {
        MsgBox(QStringLiteral("ERRORE: NON TROVATO RECORD PRENOTAZIONE"));
        LISTA->setFocus();
        return;
    }
    const db::FieldValue stato = rs[QStringLiteral("STATO")];
    const QDate oggi = ctx().DATAlavoro;
    QString cella3, cella4;
    bool cambia = true;
    if (stato.isNull()) {
        rs.Edit();
        rs.set(QStringLiteral("STATO"), QStringLiteral("*"));
        rs.set(QStringLiteral("databusta"), oggi);
        cella3 = QStringLiteral("SI");
        cella4 = oggi.toString(QStringLiteral("dd/MM"));
    } else if (stato.str().trimmed().isEmpty()) {
        rs.Edit();
        rs.set(QStringLiteral("STATO"), QStringLiteral("*"));
        rs.set(QStringLiteral("databusta"), oggi);
        cella3 = QStringLiteral("  SI");
        cella4 = oggi.toString(QStringLiteral("dd/MM"));
    } else if (stato.str() == QLatin1String("*")) {
        rs.Edit();
        rs.set(QStringLiteral("STATO"), QStringLiteral(" "));
        rs.set(QStringLiteral("databusta"), QVariant());
        cella3 = QStringLiteral("  NO");
    } else {
        cambia = false;
    }
    if (cambia) {
        rs.Update();
        modello_->impostaCella(riga, 3, cella3);
        modello_->impostaCella(riga, 4, cella4);
    }
    LISTA->setFocus();
}

void frmHelpanag::stampaPrenotazioni() {
    const int risposta =
        MsgBox(QStringLiteral(" Stampare le prenotazioni ? "), dialogs::vbYesNo + dialogs::vbDefaultButton2 + dialogs::vbInformation);
    if (risposta != dialogs::vbYes || !ctx().DBazienda)
        return;
    db::Recordset ditta = ctx().DBazienda->openRecordset(QStringLiteral("SELECT * FROM vlm_ditt"));
    print::STAmpe(QStringLiteral("S"), QStringLiteral("STAPREN"), QString(), 1, QStringLiteral("HELP-PRE"), &ditta, &ditta,
                    &ditta, ctx().STAMPANTEcorrente, QStringLiteral("V"), QStringLiteral("0"), QString(), false, false,
                    QString(), &ditta);
}

void frmHelpanag::dettaglioVendita() {
    const int riga = rigaSelezionata();
    if (riga < 0 || !ctx().DBazienda)
        return;
    // The operation is read by its field name: a list whose column 8 holds something else
    // never shows the rows of another sale.
    const QStringList campi = sorgenteCampi_;
    int colonna = -1;
    for (int i = 0; i < campi.size(); ++i)
        if (campi.at(i).compare(QLatin1String("OPERAZIONE"), Qt::CaseInsensitive) == 0)
            colonna = i;
    if (colonna < 0)
        return;
    const QString operazione = modello_->riga(riga).colonne.value(colonna).trimmed();
    if (operazione.isEmpty())
        return;
    static const QStringList kTabelleRighe = {QStringLiteral("vlm_01c"), QStringLiteral("vlm_01cb"), QStringLiteral("vlm_prc")};
    QString tabella = QStringLiteral("vlm_01c");
    for (const QString& t : kTabelleRighe)
        if (TABELLAdettaglio.trimmed().compare(t, Qt::CaseInsensitive) == 0)
            tabella = t;
    setEnabled(false);
    QString testo;
    try {
        db::Recordset rs = ctx().DBazienda->openRecordset(
            QStringLiteral("SELECT * FROM %1 WHERE operazione = ? AND tipo = ? ORDER BY NUMRIG").arg(tabella),
            {operazione, QStringLiteral("VF")});
        for (; !rs.EOF_(); rs.MoveNext()) {
            testo += QStringLiteral("Codice: ") + rs[QStringLiteral("codice")].str() + QLatin1Char(' ') +
                     rs[QStringLiteral("descriz")].str() + QStringLiteral(" Qta: ") +
                     vb::Format(rs[QStringLiteral("QUA")].cur(), ctx().FORMATOquantita) + QStringLiteral(" Prezzo: ") +
                     vb::Format(rs[QStringLiteral("PREZZO")].cur(), ctx().FORMATOprezzo) + QStringLiteral(" Sconti: ") +
                     vb::Format(rs[QStringLiteral("sco1")].cur(), QStringLiteral("00.00")) + QLatin1Char(' ') +
                     vb::Format(rs[QStringLiteral("sco2")].cur(), QStringLiteral("0")) + QLatin1Char(' ') +
                     vb::Format(rs[QStringLiteral("sco3")].cur(), QStringLiteral("0")) + QLatin1Char(' ') +
                     vb::Format(rs[QStringLiteral("sco4")].cur(), QStringLiteral("0")) + QStringLiteral("\r\n");
        }
    } catch (...) {
        setEnabled(true);
        throw;
    }
    setEnabled(true);
    if (!testo.isEmpty())
        MsgBox(testo, dialogs::vbOKOnly);
}

void frmHelpanag::storicoAcquisti() {
    const int riga = rigaSelezionata();
    if (riga < 0 || !ctx().DBazienda)
        return;
    const QVariant fornitore = modello_->riga(riga).tag;
    setEnabled(false);
    QString testo;
    try {
        db::Recordset rs = ctx().DBazienda->openRecordset(
            QStringLiteral("SELECT QUA, PREZZO, CODICE, CLIFOR, DATAOP FROM vlm_01C WHERE (CLIFOR = ? AND CODICE = ? AND "
                           "TQUA = ?) ORDER BY PREZZO, DATAOP"),
            {testoValore(fornitore), CODICEanalisi, QStringLiteral("AM")});
        for (; !rs.EOF_(); rs.MoveNext())
            testo += QStringLiteral("Data: ") + testoValore(rs[QStringLiteral("DATAOP")].value()) + QStringLiteral(" Qta: ") +
                     vb::Format(rs[QStringLiteral("QUA")].cur(), ctx().FORMATOquantita) + QStringLiteral(" Prezzo: ") +
                     vb::Format(rs[QStringLiteral("PREZZO")].cur(), ctx().FORMATOprezzo) + QStringLiteral("\r\n");
    } catch (const std::exception&) {
        testo.clear();
    }
    setEnabled(true);
    if (!testo.isEmpty())
        MsgBox(testo, dialogs::vbOKOnly);
}

} // namespace velmo::lookup
