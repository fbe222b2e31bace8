// The adoption-list window: a title loaded into the article frame with its adoption, the flags
// and the total of sections, saving, deleting one adoption or the whole list, a new article, the
// article searches and the code typed in the code field.
#include "adoptions/elenchi.h"
#include "adoptions/frmElenchi.h"

#include "articles/codice_articolo.h"
#include "articles/finestre.h"
#include "articles/ultima_ricerca.h"
#include "lookup/codici.h"
#include "lookup/helpanag.h"
#include "lookup/memoria.h"
#include "lookup/ricerca.h"
#include "lookup/ricerca_motore.h"
#include "lookup/sezioni.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "util/campo_caricato.h"
#include "util/commands.h"

#include <QApplication>
#include <QTableWidget>

namespace velmo::adoptions {

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }
constexpr int SI_NO_NO = dialogs::vbYesNo | dialogs::vbInformation | dialogs::vbDefaultButton2;

QString ultimoInserito() {
    QString finestra = s("ARTICO"), tipo = s("INS"), modo = s("LEGGE");
    return lookup::ULTIMOinseritomodificato(finestra, tipo, modo, QString());
}
} // namespace

void frmElenchi::CARICAarticolo() {
    db::Recordset rs =
        ctx().DBazienda->openRecordset(s("SELECT * FROM vlm_art WHERE codice = ? LIMIT 1"), {TXTCODICE->text()});
    if (rs.EOF_()) {
        MsgBox(s("Attenzione: Articolo non trovato."), dialogs::vbOKOnly);
        AZZERAarticolo();
        TXTCODICE->setFocus();
        return;
    }
    MODOarticolo = true;
    // Shown whole, whatever the box lets the user type.
    util::mostraIntero(Txtbc, rs[s("bc")].str());
    util::mostraIntero(TXTpro, rs[s("codicepro")].str());
    util::mostraIntero(txtforn, rs[s("codicefo")].str());
    util::mostraIntero(Txtcod, rs[s("codicecasa")].str());
    util::mostraIntero(Txtdes, rs[s("descriz")].str());
    util::mostraIntero(txtvolume, rs[s("volume")].str());
    util::mostraIntero(txtautore, rs[s("autore")].str());
    util::mostraIntero(txtlist1, rs[s("prezzo")].isNull() ? s("0") : articles::finestre::testo(rs[s("prezzo")].cur()));
    util::mostraIntero(txtgiacenza,
                      rs[s("giacenza")].isNull() ? s("0") : articles::finestre::testo(rs[s("giacenza")].cur()));
    const QDate umod = rs[s("umod")].date();
    TXTUMOD->setText(umod.isValid() ? vb::dateText(umod) : QString());
    txtmateria->setText(rs[s("codmat")].str());
    txtmateria->setText(lookup::CARICAdescrALT(rs[s("codmat")].str(), s("MA"), true, false, false));
    txtprio->setText(rs[s("PRIORITA")].str());
    anagscuola->setEnabled(false);
    CARICAadozione();
    tastiArticolo();
    if (ARTICOLO->isEnabled())
        txtsez->setFocus();
}

void frmElenchi::CARICAadozione() {
    QString modo;
    const QString t = lookup::LEGGEsezioni(SCUOLAcorrente, txtclasse->text(), TXTCODICE->text(), modo);
    if (t.isEmpty())
        return;
    auto valore = [&t](const QString& marca, int lunghezza) -> std::optional<QString> {
        const qsizetype p = t.indexOf(marca);
        if (p < 0)
            return std::nullopt;
        const QString dopo = t.mid(p + marca.size());
        if (dopo.startsWith(marca))
            return std::nullopt;   // an empty field repeats its marker
        QString v = dopo.left(lunghezza);
        const qsizetype altro = v.indexOf(QLatin1String("-_"));
        return altro >= 0 ? v.left(altro) : v;
    };
    txtsez->setText(t.section(s("-_1"), 0, 0));
    if (auto v = valore(s("-_1"), 1))
        txtpos->setText(*v);
    if (auto v = valore(s("-_2"), 1))
        txtcons->setText(*v);
    if (auto v = valore(s("-_3"), 1))
        Txtnuoado->setText(*v);
    if (auto v = valore(s("-_4"), 2); v && !v->isEmpty())
        txtprio->setText(*v);
}

void frmElenchi::attivaFlag(QLineEdit* f) {
    if (f->text().isEmpty() || f->text() == QLatin1String("N"))
        f->setText(s("S"));
    else if (f->text() == QLatin1String("S"))
        f->setText(s("N"));
}

void frmElenchi::txtsez_LostFocus() {
    if (txttotsez->text().isEmpty())
        txttotsez->setText(s("0"));
    if (txttotsez->text() == QLatin1String("0") && txtsez->text().toUpper() != QLatin1String("TUTTE"))
        txttotsez->setText(QString::number(totaleSezioni(txtsez->text())));
    if (txtsez->text().toUpper() == QLatin1String("TUTTE"))
        txttotsez->setText(s("0"));
}

void frmElenchi::SALVAadozione() {
    if (TXTCODICE->text().isEmpty())
        return;
    Salvataggio v;
    v.scuola = SCUOLAcorrente;
    v.classe = txtclasse->text();
    v.codice = TXTCODICE->text();
    // Only what the user edited goes back into the article.
    v.codicecasa = util::modificato(Txtcod);
    v.descriz = util::modificato(Txtdes);
    v.volume = util::modificato(txtvolume);
    v.autore = util::modificato(txtautore);
    v.prezzo = util::modificato(txtlist1);
    v.sezioni = txtsez->text();
    v.nuovaado = Txtnuoado->text();
    v.inpossesso = txtpos->text();
    v.consigliat = txtcons->text();
    v.priorita = txtprio->text();
    v.totaleDigitato = txttotsez->text();
    v.dataLavoro = ctx().DATAlavoro;
    try {
        if (adoptions::SALVAadozione(*ctx().DBazienda, v) == EsitoSalvataggio::ArticoloMancante) {
            MsgBox(s("Attenzione: Articolo non trovato."), dialogs::vbOKOnly);
            AZZERAarticolo();
            return;
        }
    } catch (const JetError& e) {
        MsgBox(s("Attenzione: Salvataggio non eseguito. ") + e.description(), dialogs::vbOKOnly | dialogs::vbCritical);
        AZZERAarticolo();
        return;
    }
    setWindowTitle(s("Elenchi      -Ultimo articolo modificato: ") + v.codice + QLatin1Char(' ') + Txtdes->text());
    CARICAelenco();
    AZZERAarticolo();
}

void frmElenchi::ELIMINAadozione() {
    const int r = MsgBox(s("Cliccare sul pulsante Si per confermare la cancellazione dell'adozione."), SI_NO_NO);
    RISPOSTAutente = QString::number(r);
    if (r != dialogs::vbYes) {
        (ARTICOLOdalista ? static_cast<QWidget*>(ADOzioni) : TXTCODICE)->setFocus();
        return;
    }
    QString modo = s("CANCELLA");
    lookup::LEGGEsezioni(SCUOLAcorrente, txtclasse->text(), TXTCODICE->text(), modo);
    CARICAelenco();
    if (INDICEriga == 0)
        ARTICOLOdalista = false;
    if (ARTICOLOdalista) {
        ADOzioni->setFocus();
        if (ADOzioni->rowCount() < INDICEriga)
            --INDICEriga;
        if (INDICEriga != 0) {
            marca(ADOzioni, INDICEriga);
            TXTCODICE->setText(testoRiga(ADOzioni, INDICEriga));
            CARICAarticolo();
            return;
        }
        ARTICOLOdalista = false;
    }
    AZZERAarticolo();
    TXTCODICE->setFocus();
}

void frmElenchi::CREAarticolo() {
    const int r = MsgBox(s("Si vuole generare un nuovo articolo ?"), SI_NO_NO);
    TXTCODICE->setFocus();
    if (r != dialogs::vbYes)
        return;
    QString riga = articles::RIPETEricerca(true);
    if (riga.size() <= 4)
        riga.clear();
    // Only an article inserted during this editing comes back into the list: closing the editor
    // without saving leaves the last one inserted earlier where it is.
    const QString primaDi = ultimoInserito();
    util::Richiesta q;
    q.membri = {{s("DA_DOVE"), s("ELENCHI")}, {s("DA_elenco"), riga.isEmpty() ? s("nuovodaelenco") : riga}};
    q.modale = true;
    setEnabled(false);
    const bool aperto = util::commands().run(s("frmArticoli"), q);
    const QString file = articles::fileRicerca(true);
    if (!file.isEmpty() && files::fileExists(file))
        files::removeFile(file);
    setEnabled(true);
    if (chiusa_)
        return;
    activateWindow();
    const QString dopo = ultimoInserito();
    if (aperto && A_RTinserito != QLatin1String("NO") && dopo != primaDi)
        TXTCODICE->setText(dopo);
    A_RTinserito.clear();
    if (!TXTCODICE->text().isEmpty())
        CARICAarticolo();
    else
        TXTCODICE->setFocus();
}

void frmElenchi::ELIMINAelenco() {
    const int r = MsgBox(s("Si vuole veramente procedere con la cancellazione di tutte le adozioni della classe ?"), SI_NO_NO);
    RISPOSTAutente = QString::number(r);
    cancella->setChecked(false);
    if (r != dialogs::vbYes) {
        ANAGRAFICA->setCurrentIndex(0);
        ADOzioni->setFocus();
        return;
    }
    if (!elencoScuola_.isEmpty() && !elencoClasse_.isEmpty() &&
        adoptions::ELIMINAelenco(*ctx().DBazienda, elencoScuola_, elencoClasse_) > 0) {
        ADOzioni->setRowCount(0);
        ordini->setRowCount(0);
    }
    ANAGRAFICA->setCurrentIndex(0);
    txtclasse->setFocus();
}

QString frmElenchi::RICERCAarticolo(const QString& criterioDato) {
    const QString criterio = criterioDato.toUpper();
    AZIONI->setEnabled(false);
    anagscuola->setEnabled(false);
    auto fine = [this](const QString& risposta) {
        AZIONI->setEnabled(true);
        anagscuola->setEnabled(true);
        return risposta;
    };
    QString valore = TXTCODICE->text();
    if (criterio == QLatin1String("F1") || criterio == QLatin1String("F7")) {
        const bool pro = criterio == QLatin1String("F1");
        QString testo, tipo = pro ? s("PRODUT") : s("FORNIT"), filtro, lista = pro ? s("H-PRO") : s("H-FOR");
        QString ordine = pro ? s(" order by descriz") : s(" order by RAGSOC");
        QString confronto = pro ? s("UGUALE") : s("="), finestra;
        int catalogo = 0, unifica = 0;
        const QString codice = lookup::RICERCAanagrafiche(pro ? s("descriz") : s("ragsoc"), testo, tipo, filtro, lista, ordine,
                                                          catalogo, unifica, confronto, finestra);
        if (codice.isEmpty() || codice == QLatin1String("_.:.:.:_"))
            return fine(QString());
        valore = codice;
    }
    const RicercaArticoli r = ricercaArticoli(criterio, valore, ctx().VISUALIZZAdatilibro);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    db::Recordset rs = [&] {
        try {
            return ctx().DBazienda->openRecordset(r.sql, r.parametri);
        } catch (...) {
            QApplication::restoreOverrideCursor();
            fine(QString());
            throw;
        }
    }();
    CAMPOattivo.clear();
    QApplication::restoreOverrideCursor();
    if (rs.EOF_())
        return fine(QString());
    rs.MoveLast();
    const int n = rs.RecordCount();
    rs.MoveFirst();
    if (n == 1 && !ctx().HELPunarticolo) {
        const db::FieldValue c = rs.field(0);
        MODOarticolo = true;
        return fine(c.isNull() ? s("CAMPONULLO") : c.str());
    }
    if (!RICERCAripetuta && RICERCAdamemorizzare)
        articles::MEMORIZZAricerca(criterio, TXTCODICE->text(), true);
    lookup::frmHelpanag& h = lookup::helpanag();
    h.NOMEFORM = s("HELP-ART");
    h.Intestazionetabella = r.intestazioni;
    h.MIORS = std::move(rs);
    h.A_ELENCHI = true;
    h.LUNcampo = r.larghezze;
    h.RITcampo = 0;
    h.TIPcampi = r.tipiColonne ? QStringList(9, s("C")) : QStringList();
    h.NOMcampi = r.campi;
    h.UNIFICA_codice = false;
    h.ARIPETE_ricerca = RICERCAripetuta && !RICERCAdamemorizzare;
    h.AAGGIORNARIPETE_ricerca = true;
    h.setWindowTitle(lookup::didascaliaArchivio(s("Archivio articoli"), n));
    QApplication::processEvents();
    h.Show(true);
    QString risposta = h.CAMPORITORNO;
    MODOarticolo = true;
    if (risposta == QLatin1String("_.:.:.:_")) {
        risposta.clear();
        MODOarticolo = false;
    }
    QApplication::processEvents();
    return fine(risposta);
}

void frmElenchi::TXTCODICE_Invio() {
    if (TXTCODICE->text().isEmpty()) {
        ESEGUEtasto(5);
        return;
    }
    const QString trovato = articles::RICERCACODICEarticolo(TXTCODICE->text(), 1);
    TXTCODICE->setFocus();
    QApplication::processEvents();
    if (trovato.isEmpty()) {
        ESEGUEtasto(5);
        return;
    }
    QString codice = trovato;
    for (const char* sep : {"(-_)", "(-SPEC_)"}) {
        const qsizetype p = codice.indexOf(QLatin1String(sep));
        if (p >= 0)
            codice = codice.left(p);
    }
    TXTCODICE->setText(codice);
    CARICAarticolo();
}

} // namespace velmo::adoptions
