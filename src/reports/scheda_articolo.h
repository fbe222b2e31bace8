#pragma once
// The article card report: every valid stock movement of the chosen articles in a period, one
// list line per movement with a description of its document and party, then the totals by
// movement type.
#include "posting/filtri_movimenti.h"
#include "reports/inventario.h"

#include <QDate>
#include <QString>

#include <vector>

#include <QHash>

#include <functional>
#include <memory>

namespace velmo::db {
class Database;
}
namespace velmo::articles {
class Passo;
}

namespace velmo::reports {

struct FiltriScheda {
    // The article filters, codes out of their combo entries.
    QString produttore, fornitore, categoria, gruppo, tipoArticolo, agente, iva, materia, promozione, deposito,
        correlazione;
    QString fornitoreMovimenti, clienteMovimenti; // the party whose movements are wanted
    QDate dal, al;             // both valid, or no period
    QString tipoMovimentazione; // TIPOMOV, as typed
    QString variante;          // NUMPER, the two boxes joined
    QString tipoMovimento;     // the movement type code ("U": every used-book row)
    QString codice;            // the article code, as typed
    QString ordinamento;       // the sort code
    QString descrizione, descrizione2; // the first characters of the article's description
    // What the archive holds of delivery-note acquisitions: a long run leaves out the searches
    // of those it holds none of (posting::acquisizioniDdt); every search by default.
    posting::AcquisizioniDdt acquisizioni;
};

// The article filters and the sort code of a report's filter panel, as the card takes them;
// the rest empty.
FiltriScheda filtriArticoli(const FiltriInventario& a);

// The movement kinds of the card ("TUTTI I MOVIMENTI", "Carico di magazzino --(AM)", ...).
QStringList tipiMovimentoScheda();
// The sort entries of the card: those of the report filters and the movement date.
QStringList ordinamentiScheda();

// Where a pass finds each row's article: in the article table; in the ranked articles of
// preparaRango (a large run reads them once, and orders the rows by their rank); or nowhere,
// the article's columns Null and the rows in no order, for a caller that finds each code's
// article once itself and applies the article filters to it (articoliFiltrati).
enum class FonteArticoli { Tabella, Rango, Chiamante };

// The query of one pass: the rows of sales and stock operations, or of delivery documents
// (`bolle`), with their article and header, valid movements only; every value bound.
// `altreColonne` follow the columns below; without `ordinate` the rows come in no order (the
// caller orders what it sums).
SelezioneSql queryScheda(const FiltriScheda& f, bool bolle, FonteArticoli articoli = FonteArticoli::Tabella,
                         const QString& altreColonne = {}, bool ordinate = true);
// The rows of a pass with the caller's own select list (`colonne`, on the movement table and
// its header), the articles found by the caller, in no order.
SelezioneSql selezioneRighe(const FiltriScheda& f, bool bolle, const QString& colonne);
// Whether the filters choose among the articles by their own fields: a row then needs one of
// the chosen articles.
bool articoliFiltrati(const FiltriScheda& f);
// Whether the rows of a sort code come by the article's rank alone, then as written.
bool soloPerRango(const QString& ordinamento);
// The articles that pass the article filters, each with its rank in the chosen order, in a
// temporary table of the connection; togliRango drops it.
void preparaRango(db::Database& db, const FiltriScheda& f);
// The conditions on the article's own fields of the filters (producer, supplier, category,
// group, type, agent, VAT code, subject, promotion, correlation, description range), on the
// article table `a`, with their values.
void condizioniArticolo(const FiltriScheda& f, const QString& a, QStringList& c, QVariantList& v);
// The article order of a sort code on the article table `a`; empty for the movement date.
QString ordineArticolo(const QString& codice, const QString& a);
void togliRango(db::Database& db);

// The description of a movement: the code the first column does not show, the variant, the
// invoice or delivery note with its date, the party's name.
struct DatiDescrizione {
    QString codice, codiceCasa, numper, fat, dataFat, bolla, dataBolla, nome, clifor, tclifor;
};
QString DESCRIVEmovimento(const DatiDescrizione& d);
// The same with the kind of code the prints show (TIPOcodicestampa) given.
QString DESCRIVEmovimento(const DatiDescrizione& d, const QString& tipoCodice);

// The columns of a record of queryScheda, in order.
enum ColonnaMovimento {
    mCodice, mDescriz, mDataop, mOperazione, mTqua, mTipo, mClifor, mTclifor, mQua, mPrezzo, mSco1, mSco2, mSco3, mSco4,
    mVariaz, mScode, mOpeAcqu, mNumper, mCodiceCasa, mCodiva, mFat, mDataFat, mBolla, mDataBolla, mNome,
    mCodiceArticolo, mTart, mData, mGiacenza, mPrezzoA, mMaga, mAltreColonne
};

// The description of the current record of a queryScheda pass, each party's name read once.
class DescrittoreMovimenti {
public:
    explicit DescrittoreMovimenti(db::Database& db) : db_(db) {}
    QString descrive(const articles::Passo& p);
    // The same for a row whose article's house code the caller read apart.
    QString descrive(const articles::Passo& p, const QString& codiceCasa);
    // The same from a row's fields (`d.clifor` in capitals): `clifor` the party's code as
    // written, `nome` the name written on the operation.
    QString descrive(DatiDescrizione d, const QString& clifor, const QString& nome);
    // The name the description shows for a row's party: the one written on the operation for
    // the generic customer, the party's own otherwise.
    QString nome(const QString& cliforMaiuscolo, const QString& clifor, const QString& tclifor, const QString& nome);

private:
    db::Database& db_;
    QHash<QString, QString> nomi_;
    bool ultimo_ = false;
    QString ultimaParte_, ultimoTipo_, ultimoNome_;
};

// A date of the archive as the lists show it ("GG/MM/AAAA"); another text as it is.
QString dataLista(const QString& iso);

// The card's list: the lines of the vlm_01c movements, those of the vlm_01cb movements, then
// one line per non-zero total by movement type; empty when neither pass has a row. `righe`
// receives the number of movement rows read.
// `avanzamento`, when given, is told every thousand rows how many were read; false stops the
// run, which then gives no lines and sets `interrotto`.
using Avanzamento = std::function<bool(int letti)>;
std::vector<LineaLista> schedaArticoli(db::Database& db, const FiltriScheda& f, int* letti = nullptr,
                                       const Avanzamento& avanzamento = {}, bool* interrotto = nullptr);
// The same lines kept as read, each written when it is asked for (the list asks for those it
// shows); none when the run was stopped.
std::shared_ptr<const RigheDifferite> schedaArticoliDifferita(db::Database& db, const FiltriScheda& f,
                                                              int* letti = nullptr, const Avanzamento& avanzamento = {},
                                                              bool* interrotto = nullptr);

// The columns of the card's list, on screen and on paper (the print's headings are the list's).
const std::vector<ColonnaElenco>& colonneScheda();

} // namespace velmo::reports
