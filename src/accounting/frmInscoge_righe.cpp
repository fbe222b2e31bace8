// The rows of the journal-entry window: the list, the row fields, the two row saves, the
// deletion of a row, the totals, the rows a causal proposes and the insert-row dialog.
#include "accounting/conti.h"
#include "accounting/frmInscoge.h"

#include "articles/finestre.h"
#include "lookup/codici.h"
#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "util/module1.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>

namespace velmo::accounting {

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

constexpr qint32 kVerde = 0x00FF00;
constexpr qint32 kRosso = 0x0000FF;

QString dataOVuota(const QString& t) { return vb::IsDate(t) ? vb::dateText(vb::parseDate(t)) : util::MASCHERAdatavuota; }

vb::Currency importo(const QString& t) {
    bool ok = false;
    const vb::Currency c = vb::Currency::parse(t.trimmed(), &ok);
    return ok ? c : vb::Currency();
}

// Where a row goes in a list kept in descending order of the cheque number's text: after
// every row whose text is not lower, so rows with the same text keep the order they came in.
size_t posizioneOrdinata(const std::vector<RigaLista>& righe, const QString& assegno) {
    size_t i = 0;
    while (i < righe.size() && righe[i][COL_ASSEGNO].compare(assegno, Qt::CaseInsensitive) >= 0)
        ++i;
    return i;
}

// An amount as the entry keeps it: cents, and no more than the balances hold to the
// ten-thousandth; what is no such amount is refused with a message by the box's rule.
bool importoAccettato(QLineEdit* box) { return caselle::controlla(box); }

} // namespace

void frmInscoge::mostraLista(int sel) {
    COrpo->setRowCount(numeroRighe());
    for (int r = 0; r < numeroRighe(); ++r) {
        const RigaLista& rl = righe[static_cast<size_t>(r)];
        for (int c = 0; c < COLONNE_RIGA; ++c) {
            QTableWidgetItem* it = COrpo->item(r, c);
            if (!it) {
                it = new QTableWidgetItem();
                COrpo->setItem(r, c, it);
            }
            it->setText(rl[c]);
            if (c == COL_IMPORTO)
                it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        COrpo->item(r, 0)->setData(Qt::UserRole, rl.tag);
    }
    if (sel >= 1 && sel <= numeroRighe()) {
        COrpo->selectRow(sel - 1);
        COrpo->scrollToItem(COrpo->item(sel - 1, 0));
    } else {
        COrpo->clearSelection();
    }
}

void frmInscoge::MOSTRAriga() {
    if (RIGAselezionata < 1 || RIGAselezionata > numeroRighe())
        return;
    const RigaLista& r = riga(RIGAselezionata);
    const QString tag = r.tag.toUpper();
    QString testo;
    if (tag == QLatin1String("CLIENTE") || tag == QLatin1String("SOTTOCONTO") || tag == QLatin1String("FORNITORE")) {
        lblconto->setText(parolaTipo(letteraTipo(tag)));
        testo = lookup::CARICAdescrizione(r[COL_CONTO], tabellaLabel(), QString());
    } else {
        testo = tag;
    }
    txtconto->setText(testo);
    SEZIONE->setEditText(r[COL_SEZIONE].startsWith(QLatin1Char('A')) ? s("Avere") : s("Dare"));
    TXTIMP->setText(r[COL_IMPORTO]);
    Txtrifdoc->setText(r[COL_DOCUMENTO]);
    txtnumass->setText(r[COL_ASSEGNO]);
    txtdatass->setText(dataOVuota(r[COL_DATAASS]));
    // A row of a new entry not written yet has no date or causal of its own: the entry's stay
    // shown. A stored row shows its own, whatever it holds.
    const bool daScrivere = !MOVIMENTOaperto;
    if (!daScrivere || vb::IsDate(r[COL_DATAINS]) || !vb::IsDate(txtdat->text()))
        txtdat->setText(dataOVuota(r[COL_DATAINS]));
    const QString l = lblconto->text().toUpper();
    if (l == QLatin1String("CLIENTE"))
        lblsaldo->setText(s("Saldo del cliente"));
    else if (l == QLatin1String("FORNITORE"))
        lblsaldo->setText(s("Saldo del fornitore"));
    else if (l == QLatin1String("SOTTOCONTO"))
        lblsaldo->setText(s("Saldo del sottoconto"));
    txtsal->setText(r[COL_SALDO]);
    if (!daScrivere || !r[COL_CAUSALE].isEmpty())
        CAUsale->setEditText(r[COL_CAUSALE]);
    txtdatdoc->setText(dataOVuota(r[COL_DATADOC]));
}

void frmInscoge::AGGIORNAtotali() {
    vb::Currency dare, avere;
    for (const RigaLista& r : righe) {
        const QString sez = r[COL_SEZIONE].toUpper();
        if (sez == QLatin1String("D"))
            dare += importo(r[COL_IMPORTO]);
        else if (sez == QLatin1String("A"))
            avere += importo(r[COL_IMPORTO]);
    }
    // Totals and imbalance are money: two decimals, as the rows' prints show them.
    txttotdar->setText(caselle::testoCifra(dare, caselle::Regola::importo()));
    txttotave->setText(caselle::testoCifra(avere, caselle::Regola::importo()));
    const vb::Currency sbilancio = dare - avere;
    Txtsbi->setText(caselle::testoCifra(sbilancio, caselle::Regola::importo()));
    COrpo->clearSelection();
    articles::finestre::colora(Txtsbi, sbilancio.isZero() ? kVerde : kRosso);
    tastiDelMovimento();
}

QString frmInscoge::dataAssegno() const { return vb::IsDate(txtdatass->text()) ? txtdatass->text() : QString(); }

void frmInscoge::rigaDaiCampi(RigaLista& r) {
    const QString l = lblconto->text().toUpper();
    r.tag = (l == QLatin1String("CLIENTE") || l == QLatin1String("SOTTOCONTO") || l == QLatin1String("FORNITORE"))
                ? lblconto->text()
                : QString();
    r[COL_CONTO] = codiceConto();
    r[COL_DESCRIZIONE] = r.tag.isEmpty() ? QString() : lookup::CARICAdescrizione(r[COL_CONTO], tabellaLabel(), QString());
    r[COL_SEZIONE] = SEZIONE->currentText().left(1);
    r[COL_IMPORTO] = importoRiga(importo(TXTIMP->text()));
    r[COL_DOCUMENTO] = Txtrifdoc->text();
    r[COL_ASSEGNO] = txtnumass->text();
    r[COL_DATAASS] = dataAssegno();
}

void frmInscoge::rigaSalvata(RigaLista& r) {
    r[COL_DATAINS] = txtdat->text();
    r[COL_SALDO] = saldoConto(tabellaLabel(), r[COL_CONTO]);
    r[COL_CAUSALE] = CAUsale->currentText();
    r[COL_SALVATA] = s("SI");
    r[COL_CONTOCONF] = r[COL_CONTO];
    r[COL_IMPORTOCONF] = r[COL_IMPORTO];
    r[COL_DATADOC] = txtdatdoc->text();
}

void frmInscoge::SALVAriganuova() {
    if (!importoAccettato(TXTIMP))
        return;
    if (RIGAinserita)
        RIGAselezionata = numeroRighe();
    if (RIGAselezionata < 1 || RIGAselezionata > numeroRighe())
        return;
    RigaLista& r = riga(RIGAselezionata);
    if (RIGAinserita) {
        ++ULTIMAriga;
        r[COL_NUMRIGA] = QString::number(ULTIMAriga);
    }
    // The operation date: missing, invalid or before 2001 gives the working date; a date typed
    // that gives way to it is told.
    if (txtdat->text().trimmed().size() <= 5)
        txtdat->setText(vb::dateText(ctx().DATAlavoro));
    if (!vb::IsDate(txtdat->text()) || vb::parseDate(txtdat->text()).year() <= 2000) {
        if (vb::IsDate(txtdat->text()))
            MsgBox(s("Attenzione: la data ") + txtdat->text() + s(" è precedente al 2001: la riga prende la data di lavoro ") +
                       vb::dateText(ctx().DATAlavoro) + s("."),
                   dialogs::vbOKOnly);
        txtdat->setText(vb::dateText(ctx().DATAlavoro));
    }
    rigaDaiCampi(r);
    const QString dataTenuta = txtdat->text();
    const QString assegno = txtnumass->text();
    const QString riba = TXTriba->text();
    const QDate dataAssegno = vb::IsDate(txtdatass->text()) ? vb::parseDate(txtdatass->text()) : QDate();
    rigaSalvata(r);
    // The document found by its reference is the open item this row settles.
    // An item taken from the open-items card stays the row's while its reference is kept.
    if (!DOCUMENTOtipo.isEmpty() && DOCUMENTOoperazione != 0) {
        r.partita = PartitaRiga{QString::number(DOCUMENTOoperazione), DOCUMENTOtipo, Txtrifdoc->text()};
        ++PROSSIMAriga;
    } else if (!r.partita || r.partita->riferimento != Txtrifdoc->text()) {
        r.partita.reset();
    }
    DOCUMENTOtipo.clear();
    DOCUMENTOoperazione = 0;
    if (RIGAselezionata < numeroRighe()) {
        ++RIGAselezionata;
        ++RIGAcorrente;
    }
    mostraLista(RIGAselezionata);
    MOSTRAriga();
    tasto(5, false);
    CONTOconfermato = false;
    AGGIORNAtotali();
    txtdat->setText(dataTenuta);
    if (dataAssegno.isValid() && dataAssegno.year() >= 2000)
        txtdatass->setText(vb::dateText(dataAssegno));
    txtnumass->setText(assegno);
    TXTriba->setText(riba);
    if (numeroRighe() == 2) {
        const vb::Currency sb = importo(Txtsbi->text());
        TXTIMP->setText(sb < vb::Currency() ? importoSemplice(-sb) : Txtsbi->text());
    }
    tastiDelMovimento();
}

void frmInscoge::SALVArigamodifica() {
    if (!importoAccettato(TXTIMP))
        return;
    if (RIGAinserita) {
        ++RIGHEtotali;
        RIGAselezionata = numeroRighe();
    }
    if (RIGAselezionata >= 1 && RIGAselezionata <= numeroRighe()) {
        RigaLista& r = riga(RIGAselezionata);
        // A deleted row saved again, its box still showing no account, comes back with its own
        // kind and account: it is posted as typed, never left out of an entry that shows balanced.
        if (r.tag.compare(QLatin1String("Eliminata"), Qt::CaseInsensitive) == 0 &&
            txtconto->text().trimmed().compare(QLatin1String("ELIMINATA"), Qt::CaseInsensitive) == 0 &&
            !r[COL_CONTOCONF].isEmpty()) {
            lblconto->setText(parolaTipo(letteraTipo(r[COL_TIPOCONTO])));
            txtconto->setText(lookup::CARICAdescrizione(r[COL_CONTOCONF], tabellaLabel(), QString()));
        }
        rigaDaiCampi(r);
        if (RIGAinserita) {
            // A new row of a stored entry takes the number after the highest in use and the
            // entry's link to its stock operation.
            r[COL_NUMRIGA] = QString::number(++ULTIMAriga);
            if (RSmovimento && !RSmovimento->righe.empty()) {
                r[COL_OPERMOMA] = RSmovimento->opermoma;
                r[COL_TIPOMOMA] = RSmovimento->righe.front()[COL_TIPOMOMA];
            }
        }
        rigaSalvata(r);
        int prossima = RIGAselezionata;
        if (RIGAselezionata < numeroRighe()) {
            RIGAselezionata = 0;
            ++RIGAcorrente;
            prossima = std::min(RIGAcorrente, numeroRighe());
        }
        mostraLista(prossima);
        COrpo->setFocus();
        tasto(5, false);
    }
    RIGAinserita = false;
    tastiDelMovimento();
}

void frmInscoge::ELIMINAriga() {
    // With no row selected (after the totals), the row last shown is the one meant.
    const int p = RIGAselezionata >= 1 ? RIGAselezionata : RIGAcorrente;
    if (p < 1 || p > numeroRighe())
        return;
    RigaLista& r = riga(p);
    r.tag = s("Eliminata");
    r[COL_CONTO] = s("Eliminato");
    r[COL_IMPORTO] = s("0");
    r.partita.reset();
    mostraLista(p);
    AGGIORNAtotali();
}

void frmInscoge::APPLICAcausale() {
    QString testo = CAUsale->currentText();
    QString codice = util::ESTRAEcodicelista(testo, false);
    if (codice.isEmpty())
        codice = CAUsale->currentText();
    db::Database& db = *ctx().DBazienda;
    // The free entry is no record: nothing to propose, the entry is typed row by row.
    if (codice.toUpper() == QLatin1String("LI") && !db.scalar(s("SELECT 1 FROM vlm_alt WHERE COD = 'LI' AND TIP = 'CC'")).isValid()) {
        CAUSALEapplicata = true;
        PREPARAlistarighe();
        return;
    }
    db::Recordset rs = db.openRecordset(s("SELECT * FROM vlm_alt WHERE COD = ? AND TIP = 'CC'"), {codice});
    if (rs.EOF_()) {
        if (CODICEcausale.isEmpty())
            return;
        rs = db.openRecordset(s("SELECT * FROM vlm_alt WHERE COD = ? AND TIP = 'CC'"), {CODICEcausale});
        if (rs.EOF_())
            return;
    }
    if (!rs[s("DES")].str().isEmpty() && !DESCRIZIONEoperazione.isEmpty() && !CODICEcausale.isEmpty() &&
        !DESCRIZIONEoperazione.contains(QLatin1String(" --(")))
        DESCRIZIONEoperazione += lookup::CODICExlista(CODICEcausale);
    TXTtipoope->setText(rs[s("CAMPOGEN")].isNull() ? s("P") : rs[s("CAMPOGEN")].str());
    CAUsale->setEditText(DESCRIZIONEoperazione);
    if (rs[s("C15")].str() == QLatin1String("S"))
        CAUSALEfattura = true;
    CAUSALEapplicata = true;
    PREPARAlistarighe();
    for (int k = 1; k <= kRigheCausale; ++k) {
        const QString tipo = rs[QStringLiteral("N%1").arg(k)].str();
        if (tipo.isEmpty() || tipo == QLatin1String("0"))
            continue;
        CARICArigacausale(k, tipo, rs[QStringLiteral("C%1").arg(2 * k - 1)].str(), rs[QStringLiteral("C%1").arg(2 * k)].str());
    }
    mostraLista();
}

void frmInscoge::CARICArigacausale(int, const QString& tipo, const QString& conto, const QString& sezione) {
    const int t = tipoRigaCausale(tipo);
    if (t == 0)
        return;
    static const char* parole[] = {"", "CLIENTE", "FORNITORE", "Sottoconto"};
    static const char* mancanti[] = {"", "ANAGRAFICA CLIENTE NON TROVATA", "ANAGRAFICA FORNITORE NON TROVATA",
                                     "ANAGRAFICA SOTTOCONTO NON TROVATA"};
    RigaLista r;
    r.tag = s(parole[t]);
    r[COL_TIPOCONTO] = r.tag;
    r[COL_CONTO] = conto;
    if (conto.isEmpty()) {
        r[COL_DESCRIZIONE] = s("DA INSERIRE");
    } else {
        const std::optional<QString> nome = nomeConto(t, conto);
        r[COL_DESCRIZIONE] = nome ? *nome : s(mancanti[t]);
        r[COL_SALDO] = saldoConto(tabellaTipo(t), conto);
    }
    r[COL_SEZIONE] = sezione.left(1).toUpper() == QLatin1String("D") ? s("Dare") : s("Avere");
    r[COL_IMPORTO] = s("0");
    r[COL_IMPORTOCONF] = s("0");
    r[COL_NUMRIGA] = QString::number(++ULTIMAriga);
    QString voce = CAUsale->currentText();
    r[COL_CAUSALE] = util::ESTRAEcodicelista(voce, true);
    r[COL_SALVATA] = s("NO");
    r[COL_CONTOCONF] = conto;
    righe.insert(righe.begin() + static_cast<long>(posizioneOrdinata(righe, QString())), std::move(r));
}

bool frmInscoge::INSERISCEriga(const QString& tipoDato) {
    if (numeroRighe() >= kRigheCausale) {
        MsgBox(s("Attenzione: Il numero massimo di righe gestibili(7) è stato raggiunto."), dialogs::vbOKOnly);
        return false;
    }
    QString tipo = tipoDato;
    if (tipo.isEmpty()) {
        const std::optional<QString> r =
            InputBox(s("Tipo di riga da inserire \r\n\r\nC=Cliente\r\nF=Fornitore\r\nO=sOttoconto"),
                     s("Inserimento righe contabili "), QString());
        tipo = r.value_or(QString()).toUpper();
        if (tipo != QLatin1String("C") && tipo != QLatin1String("F") && tipo != QLatin1String("O")) {
            MsgBox(s("Attenzione: Valore inserito non corretto (Valori possibili: C=Cliente,F=Fornitore,O=Conto)."),
                   dialogs::vbOKOnly);
            return false;
        }
    }
    const QString parola = parolaTipo(tipo);
    lblconto->setText(parola);
    lblsaldo->setText(s("Saldo del ") + parola.toLower());
    RigaLista r;
    r.tag = parola;
    r[COL_TIPOCONTO] = parola;
    righe.push_back(std::move(r));
    COrpo->setEnabled(true);
    TEstata->setEnabled(true);
    mostraLista(1);
    TXTriba->clear();
    if (numeroRighe() >= 1)
        CAUsale->setEditText(riga(1)[COL_CAUSALE].isEmpty() ? CAUsale->currentText() : riga(1)[COL_CAUSALE]);
    Txtrifdoc->clear();
    txtconto->clear();
    txtnumass->clear();
    const vb::Currency sb = importo(Txtsbi->text());
    if (sb < vb::Currency()) {
        TXTIMP->setText(importoSemplice(-sb));
        SEZIONE->setEditText(s("Dare"));
    } else {
        TXTIMP->setText(Txtsbi->text());
        SEZIONE->setEditText(s("Avere"));
    }
    txtsal->clear();
    COrpo->clearSelection();
    tasto(5, true, s("F&5 Salva riga"));
    RIGAinserita = true;
    tastiDelMovimento();
    // In a new entry the row being filled is the appended one.
    RIGAselezionata = RIGAcorrente = numeroRighe();
    return true;
}

} // namespace velmo::accounting
