#pragma once
// The import of a version 2.0 company archive into the open one: the table transfer with its
// questions, then the conversions to the current layout, in one fixed order.
//
// Nothing of the open archive changes until every table to copy has been read whole from the
// source; then the emptying, the copy and every conversion are one transaction, so a failed
// import leaves the archive as it was. The saved window positions (system database) are
// cleared only after that transaction is stored.
#include "platform/db.h"
#include "yearend/archivio20.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>
#include <vector>

namespace velmo::yearend {

// What the user decided for one table of the source that the open archive has too.
struct TabellaImport {
    QString origine;      // as the source spells it (shown only: it equals ours but for case)
    QString destinazione; // the open archive's table
    bool svuota = false;  // emptied first (also when the copy is then refused)
    bool copia = false;   // copied
    qint64 righe = 0;     // rows in the open archive when asked
    bool ignoraRifiutati = false; // a row the table refuses (a key already there) is left out instead of failing the copy
};

// The questions of the transfer, asked for each table in the source's order (message boxes
// through platform/dialogs). `AZZERAtutte` is the window's flag: once set, every further table
// is emptied and copied without a question; ticking "Sovrascrivi tutti gli archivi" sets it.
std::vector<TabellaImport> SCEGLIEtabelle(Archivio20& origine, db::Database& archivio, bool& AZZERAtutte,
                                          bool sovrascriviTutti);

// The list entries of the transfer once the import is stored: " effettuato.", " annullato.",
// " NON effettuato.".
QStringList vociTrasferimento(const std::vector<TabellaImport>& tabelle);

// Progress of the run: the frame's caption (table or archive in hand), "Record n di m" and the
// value being copied.
struct AvanzamentoImport {
    std::function<void(const QString&)> titolo;
    std::function<void(qint64 fatti, qint64 totale)> record;
    std::function<void(const QString&)> valore;
};

struct OpzioniImport {
    bool completa = true;     // the full program's run (the reduced edition leaves steps out)
    QString pivaParticolare;  // the VAT number of the firm whose articles keep their levy
    db::Database* sistema = nullptr; // the system database whose window positions are cleared
};

// A failure of the import: the message for the user; the archive is as it was.
class ErroreImport : public std::runtime_error {
public:
    explicit ErroreImport(const QString& messaggio) : std::runtime_error(messaggio.toStdString()), messaggio_(messaggio) {}
    const QString& messaggio() const { return messaggio_; }

private:
    QString messaggio_;
};

// The whole run on the open archive `archivio` (the working context's company archive); once
// it returns, the program is to end. Throws ErroreImport, the archive as it was: also when the
// archive has no article after the transfer, since its summaries could not be linked then.
void importa20(Archivio20& origine, db::Database& archivio, const std::vector<TabellaImport>& tabelle,
                      const OpzioniImport& opzioni, const AvanzamentoImport& avanzamento = {});

// --- the stages, in the order of the run (each inside the run's transaction) --------------

// Whether the source belongs to the firm of the setting (its company record's VAT number); an
// empty setting matches nothing.
bool dittaParticolare(Archivio20& origine, const QString& pivaParticolare);
// Every row of the source table copied into the open archive's table, field by field by name,
// with the conversions of the old layout. A value the field refuses leaves it at its default;
// a record that cannot be stored throws ErroreImport naming it. `scriviIn`: another table of
// the same fields that receives the rows (the staging table of the VAT summaries).
void COPIAtabella(Archivio20& origine, db::Database& archivio, const TabellaImport& t, bool completa,
                  bool DITTAparticolare, const AvanzamentoImport& avanzamento, const QString& scriviIn = {});
// The company record the sign-in reads, which either edition needs once the tables are copied:
// ErroreImport (nothing changed) when the archive has none.
void richiedeDitta(db::Database& archivio);
// Accounts without code removed; the coded lists replaced by the source's; the interface
// accounts that the company record leaves empty created and set.
void convertiConti(Archivio20& origine, db::Database& archivio);
// The print-layout codes of the company record from the version 2.0 words (current codes kept).
void convertiModuli(db::Database& archivio);
// The layout code stored for a value of a layout field of the company record.
QString codiceModulo(const QString& campo, const QString& valore);
// The delivery-note archive emptied.
void svuotaArchivioBolle(db::Database& archivio);
// Subject, stock and used-book price of the main store's stock row onto each article; false
// when the archive has no article.
bool convertiArticoli(db::Database& archivio, const QString& deposito, const AvanzamentoImport& avanzamento);
// The entry kind of the used-book purchase ("AU") and deposit ("DU") rows.
void convertiUsato(db::Database& archivio, const AvanzamentoImport& avanzamento);
// The VAT summaries linked to their headers and accounting numbers; those without a place,
// and the entries of purchases posted only with an invoice that have none, removed. A version
// 2.0 archive's summaries all carry OPERMAGA 0, which the table's key (OPERMAGA, TIPO) cannot
// hold: they wait in a staging table (apriSosta, which takes the archive's own summaries too)
// and enter vlm_01i once linked.
extern const QString kSostaIva;
void apriSosta(db::Database& archivio);
void collegaRiepiloghiIva(db::Database& archivio, bool aggiornaContabilitaAcquisti, const AvanzamentoImport& avanzamento);
// Customers' uninvoiced delivery notes and vouchers into the delivery-note archive (a document
// leaves its table only once its copy is stored).
void spostaBolle(db::Database& archivio, bool soloFatturabili);
// The fixed colours into the working context and the company record.
void impostaColori(db::Database& archivio);

} // namespace velmo::yearend
