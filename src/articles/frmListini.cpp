/*
 * Shows the customer prices kept in vlm_pc from either side: the articles of one customer when
 * daDove_ is "CLIENTI", otherwise the customers of one article. Both daDove_ and codice_ have to
 * be set before the form is first activated, because Form_Activate loads the grid once and
 * caricato_ stops later activations from reading again. Form_Unload empties the grid and clears
 * that flag, so the next opening starts afresh.
 */
#include "articles/frmListini.h"

#include "articles/finestre.h"
#include "platform/context.h"
#include "platform/jeterror.h"
#include "platform/vb.h"

#include <QHeaderView>
#include <QLayout>
#include <QTableWidgetItem>

namespace velmo::articles {

namespace {

const QString kNome = QStringLiteral("frmListini");
// Decodes the literals as UTF-8, which the accented headings need.
QString s(const char* t) { return QString::fromUtf8(t); }

// The item is created without a parent; the table takes ownership when setItem receives it.
QTableWidgetItem* cella(const QString& t, bool importo = false) {
    auto* i = new QTableWidgetItem(t);
    if (importo)
        i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return i;
}

// A null amount gives a blank cell, while a stored zero shows as 0.00, so a missing discount can
// be told from one of nothing.
QString importo(const db::Recordset& r, const char* c) {
    return r[s(c)].isNull() ? QString() : vb::Format(r[s(c)].cur().toVariant(), s("0.00"));
}
QString quantita(const db::Recordset& r, const char* c) {
    return r[s(c)].isNull() ? QString() : finestre::testo(r[s(c)].cur());
}

} // namespace

frmListini::frmListini() : Form(kNome) {
    setupUi(this);
    setObjectName(kNome);
    AZIONI->layout()->addWidget(keyBar());
    for (int k = 1; k <= 11; ++k)
        keyBar()->setCaption(k, QString());
    keyBar()->setCaption(0, s("Fine"));
    connect(keyBar()->button(0), &QPushButton::clicked, this, [this] { Unload(); });
    LISTA->verticalHeader()->setVisible(false);
}

void frmListini::Form_Activate() {
    if (caricato_)
        return;
    // Set before the load, so an activation that arrives while it is running does not start
    // another.
    caricato_ = true;
    finestre::esegui([this] { CARICAlistini(); });
    LISTA->setFocus();
}

void frmListini::CARICAlistini() {
    const bool perCliente = daDove_ == QLatin1String("CLIENTI");
    if (perCliente) {
        QWidget* clienti = forms::existing(s("frmClienti"));
        setWindowTitle(s("Inserimento prezzi particolari per il cliente ") + finestre::testoEditore(clienti, s("Txtdescriz")) +
                       s(" (") + finestre::testoEditore(clienti, s("txtCodice")) + s(") "));
    } else {
        setWindowTitle(s("Listini a clienti") + (codice_.isEmpty() ? QString() : s(" - articolo ") + codice_));
    }
    // Only the first two headings depend on the direction; the order must match that of valori
    // below.
    const QStringList intestazioni{perCliente ? s("Articolo") : s("Cliente"), perCliente ? s("Descrizione") : s("Ragione sociale"),
                                   s("Prezzo"), s("Sconto 1 %"), s("Sconto 2 %"), s("Sconto 3 %"), s("Sconto 4 %"),
                                   s("Ultimo prezzo"), s("Ultima quantità"), s("Data ultima vendita")};
    LISTA->clear();
    LISTA->setColumnCount(int(intestazioni.size()));
    LISTA->setHorizontalHeaderLabels(intestazioni);
    LISTA->setRowCount(0);
    db::Database& a = archivioAzienda();
    // Both queries return the same column names and take one parameter, codice_, so a single loop
    // serves them. The left join keeps a price whose article or customer no longer exists, with a
    // blank name.
    const QString sql =
        perCliente ? s("SELECT p.CODARTIC AS CODICE, a.DESCRIZ AS NOME, p.* FROM vlm_pc p LEFT JOIN vlm_art a ON a.CODICE = "
                       "p.CODARTIC WHERE p.CLIFOR = 'C' AND p.CODCLIFOR = ? ORDER BY p.CODARTIC")
                   : s("SELECT p.CODCLIFOR AS CODICE, c.RAGSOC AS NOME, p.* FROM vlm_pc p LEFT JOIN vlm_cl c ON c.CODICE = "
                       "p.CODCLIFOR WHERE p.CLIFOR = 'C' AND p.CODARTIC = ? ORDER BY p.CODCLIFOR");
    int riga = 0;
    for (db::Recordset r = a.openRecordset(sql, {codice_}); !r.EOF_(); r.MoveNext(), ++riga) {
        LISTA->insertRow(riga);
        const QDate data = r[s("UDATA")].date();
        const QStringList valori{r[s("CODICE")].str(), r[s("NOME")].str(), importo(r, "PREZZO"), importo(r, "SCO1"),
                                 importo(r, "SCO2"), importo(r, "SCO3"), importo(r, "SCO4"), importo(r, "UPREZZO"),
                                 quantita(r, "UQUA"), vb::dateText(data)};
        // Columns 2 to 8, from the price to the last quantity, are aligned right; the codes, names
        // and date are not.
        for (int c = 0; c < int(valori.size()); ++c)
            LISTA->setItem(riga, c, cella(valori[c], c >= 2 && c <= 8));
    }
    LISTA->resizeColumnsToContents();
    // After the loop riga is the number of rows, so an empty result selects nothing.
    if (riga > 0)
        LISTA->setCurrentCell(0, 0);
}

void frmListini::Form_Unload() {
    caricato_ = false;
    LISTA->setRowCount(0);
}

} // namespace velmo::articles
