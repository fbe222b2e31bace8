/*
 * Collects the fields of one accounting row in a RigaContabile, stores them in vlm_01m, and posts
 * line amounts to the balances. The SCRIVE functions fill the row; comeSu then compares it with a
 * stored one, salvaSu writes it over that one, and inserisci adds it as new. The three line
 * writers also call movimentaSaldo, so a second call for the same line would post it twice.
 * REGISTRAmanuale works apart from RigaContabile, editing the recordset directly and posting line
 * by line. The working date, user and special accounts come from the shared ctx().
 */
#include "posting/righe_contabili.h"

#include "platform/context.h"
#include "platform/jeterror.h"
#include "posting/saldi.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <vector>

namespace velmo::posting {

using vb::Currency;

namespace {

// A date the rows keep: set, and of the year 2000 or later.
bool dataValida(const QDate& d) { return d.isValid() && d.year() >= 2000; }

// Gives a valid date or nothing, so a caller can leave the field unset instead of storing a blank.
// Unlike dataValida it sets no lower limit on the year.
std::optional<QDate> comeData(const QVariant& v) {
    if (v.isNull() || !v.isValid())
        return std::nullopt;
    if (v.userType() == QMetaType::QDate)
        return v.toDate().isValid() ? std::optional<QDate>(v.toDate()) : std::nullopt;
    // The time is dropped: 5 March 2024 14:30 becomes 5 March 2024.
    if (v.userType() == QMetaType::QDateTime)
        return v.toDateTime().isValid() ? std::optional<QDate>(v.toDateTime().date()) : std::nullopt;
    // Any other type goes through its text, and a text that does not parse counts as no date.
    const QDate d = vb::parseDate(v.toString());
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

} // namespace

// The order must match enum Colonna, since nomeColonna indexes this array by the enum's value:
// CONTO is place 5 in both. A name inserted here alone would send every later column's value to
// the wrong field. Too few names still compile, leaving empty ones at the end.
const QString kNomiColonne[kNumeroColonne] = {
    QStringLiteral("OPERAZIONE"), QStringLiteral("OPERMOMA"), QStringLiteral("TIPOMOMA"),
    QStringLiteral("NUMRIGA"), QStringLiteral("TCLIFOR"), QStringLiteral("CONTO"),
    QStringLiteral("DATAINS"), QStringLiteral("UTENTE"), QStringLiteral("IMPORTODOC"),
    QStringLiteral("ORA"), QStringLiteral("DOCUMENTO"), QStringLiteral("DATADOC"),
    QStringLiteral("TIPORIGA"), QStringLiteral("TESTPARTITA"), QStringLiteral("NASSEGNO"),
    QStringLiteral("DATAASS"), QStringLiteral("DACALCOLARE"), QStringLiteral("DESCRIZIONE"),
    QStringLiteral("BANCOMAT"), QStringLiteral("TIPOAUTOMATISMO"), QStringLiteral("SEZIONE"),
    QStringLiteral("TIPOMOVIMENTO"), QStringLiteral("DAMAGAZZ"), QStringLiteral("MOVFAT"),
    QStringLiteral("PROT"), QStringLiteral("STATUS"), QStringLiteral("STATUS_UTENTE"),
};

// Finds the field's value or creates it, so setting a name twice replaces the value and keeps its
// first place in the row. The reference points into campi_ and may dangle once another field is
// added.
QVariant& RigaContabile::valoreDi(const QString& campo) {
    // Table names are handed to the Colonna overload, which keeps posto_ up to date. Were they
    // added below as plain names, a later set by Colonna would append the same column a second
    // time.
    for (int c = 0; c < kNumeroColonne; ++c)
        if (nomeColonna(Colonna(c)) == campo)
            return valoreDi(Colonna(c));
    for (size_t i = 0; i < campi_.size(); ++i)
        if (colonne_[i] < 0 && campi_[i].first == campo)
            return campi_[i].second;
    // campi_ and colonne_ grow together, one entry each, because the rest of the class reads them
    // by the same index. The -1 marks a name outside the table.
    campi_.emplace_back(campo, QVariant());
    colonne_.push_back(-1);
    return campi_.back().second;
}

void RigaContabile::set(const QString& campo, const QVariant& valore) { valoreDi(campo) = valore; }

void RigaContabile::set(const QString& campo, QVariant&& valore) { valoreDi(campo) = std::move(valore); }

// Fields that were not set keep their stored value. The recordset must already stand on the row to
// overwrite.
void RigaContabile::salvaSu(db::Recordset& rs) const {
    rs.Edit();
    for (const auto& [c, v] : campi_)
        rs.set(c, v);
    rs.Update();
}

// Compares by the type of the value held here, and the first difference ends the check. Only the
// fields set on this row count; other stored columns may hold anything.
bool RigaContabile::comeSu(const db::Recordset& rs) const {
    for (const auto& [c, v] : campi_) {
        if (c == QLatin1String("ORA") || c == QLatin1String("UTENTE"))
            continue;
        // The result starts as different, so a value whose type has no branch below, a double for
        // example, makes the whole row differ.
        const db::FieldValue f = rs[c];
        bool uguale = false;
        // Currency is tested ahead of isNull because it is a custom type compared through its own
        // conversion. A null stored amount differs even from zero.
        if (v.userType() == qMetaTypeId<Currency>())
            uguale = !f.isNull() && Currency::fromVariant(v) == f.cur();
        else if (v.isNull())
            uguale = f.isNull();
        else if (v.typeId() == QMetaType::QString)
            uguale = v.toString() == f.str();
        else if (v.typeId() == QMetaType::QDate)
            uguale = v.toDate() == f.date();
        else if (v.typeId() == QMetaType::Bool)
            uguale = !f.isNull() && v.toBool() == f.toBool();
        else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
            uguale = !f.isNull() && v.toLongLong() == f.toLong();
        // Any other kind of value is written, as ever.
        if (!uguale)
            return false;
    }
    return true;
}

// Builds an INSERT with one placeholder for each field set, in the order they were set, and binds
// the values in that same order. The statement's text is kept per thread, so no lock is needed.
void RigaContabile::inserisci(db::Database& db) const {
    // A registration writes its rows with the same fields in the same order: the statement's
    // text is made once for each such list (a few kinds of row, on one thread).
    struct Testo {
        // The two lists together are the key: places for the table's columns, and names for the
        // rest, which all share the place -1.
        std::vector<signed char> colonne;
        std::vector<QString> campi; // those not in the table, by name
        QString sql;
    };
    thread_local std::vector<Testo> fatti;
    const auto uguali = [&](const Testo& t) {
        if (t.colonne != colonne_)
            return false;
        // g counts the unnamed places passed so far. Equal colonne lists hold equally many -1
        // entries, so g cannot run past t.campi.
        size_t g = 0;
        for (size_t i = 0; i < campi_.size(); ++i)
            if (colonne_[i] < 0 && t.campi[g++] != campi_[i].first)
                return false;
        return true;
    };
    auto fatto = std::find_if(fatti.begin(), fatti.end(), uguali);
    if (fatto == fatti.end()) {
        Testo t;
        t.colonne = colonne_;
        QString sql = QStringLiteral("INSERT INTO vlm_01m (");
        for (size_t i = 0; i < campi_.size(); ++i) {
            if (i)
                sql += QLatin1Char(',');
            sql += campi_[i].first;
            if (colonne_[i] < 0)
                t.campi.push_back(campi_[i].first);
        }
        sql += QLatin1String(") VALUES (");
        for (size_t i = 0; i < campi_.size(); ++i)
            sql += i ? QLatin1String(",?") : QLatin1String("?");
        sql += QLatin1Char(')');
        t.sql = std::move(sql);
        // At most 16 texts are kept, and the one built first goes first. Both erase and insert
        // invalidate iterators, so fatto is taken again from insert.
        if (fatti.size() >= 16)
            fatti.erase(fatti.begin());
        fatto = fatti.insert(fatti.end(), std::move(t));
    }
    // Bound where the row holds them.
    std::vector<const QVariant*> valori;
    // Up to 32 pointers fit on the stack, and a longer row uses the vector. Only addresses are
    // passed, so campi_ must stay unchanged until execute returns.
    const QVariant* vicini[32];
    const QVariant** dove = vicini;
    if (campi_.size() > std::size(vicini)) {
        valori.resize(campi_.size());
        dove = valori.data();
    }
    for (size_t i = 0; i < campi_.size(); ++i)
        dove[i] = &campi_[i].second;
    db.execute(fatto->sql, dove, qsizetype(campi_.size()));
}

// Walks from the first row because positions are counted in the recordset's own order: indice 2
// means MoveFirst and two MoveNext. A position past the end throws rather than leaving the caller
// to edit nothing.
void vaiAllaRiga(db::Recordset& rs, int indice) {
    rs.MoveFirst();
    for (int i = 0; i < indice && !rs.EOF_(); ++i)
        rs.MoveNext();
    if (rs.EOF_())
        throw JetError(jet::NoCurrentRecord, QStringLiteral("Nessun record corrente."));
}

QVariant oraCorrente() {
    // The day stands only for "no day": a time of its own needs no time zone of 1899 worked out.
    return QDateTime(QDate(1899, 12, 30), velmo::nowTime(), Qt::UTC);
}

void SCRIVErigacontabile(RigaContabile& rs, qint32 operazione, const QString& operMoma, const QString& tipoMoma,
                         int numRiga, const QString& tipo, const QString& conto, Currency importo,
                         const QDate& dataIns, const QString& documento, const QVariant& dataDoc,
                         db::Recordset* rsTesta, const QVariant& ora) {
    rs.set(Colonna::OPERAZIONE, operazione);
    // The rows of one registration share the operation's number: its text read once.
    thread_local QString testoLetto;
    thread_local qint64 numeroLetto = 0;
    // The isNull test makes the first call parse even an empty text, which Qt holds equal to a
    // null one.
    if (operMoma != testoLetto || testoLetto.isNull()) {
        numeroLetto = static_cast<qint64>(vb::Val(operMoma));
        testoLetto = operMoma;
    }
    rs.set(Colonna::OPERMOMA, numeroLetto);
    rs.set(Colonna::TIPOMOMA, tipoMoma);
    rs.set(Colonna::NUMRIGA, numRiga);
    rs.set(Colonna::TCLIFOR, tipo);
    rs.set(Colonna::CONTO, conto);
    // Without a valid entry date the working date is stored.
    rs.set(Colonna::DATAINS, dataIns.isValid() ? dataIns : ctx().DATAlavoro);
    rs.set(Colonna::UTENTE, ctx().UTENTEcorrente);
    rs.set(Colonna::IMPORTODOC, importo.toVariant());
    rs.set(Colonna::ORA, ora);
    rs.set(Colonna::DOCUMENTO, documento);
    // With no readable date DATADOC stays unset: a new row takes the default, and a stored row
    // saved over keeps its old date.
    if (const auto d = comeData(dataDoc))
        rs.set(Colonna::DATADOC, *d);
    // The party's own line gets "P" and the counterpart another letter. A "VF" with tipo "C" gives
    // "P" and with "O" gives "R"; an "AM" with "F" gives "P" and with "O" gives "C". Other kinds
    // leave TIPORIGA unset here.
    if (tipoMoma == QLatin1String("VF") || tipoMoma == QLatin1String("NC"))
        rs.set(Colonna::TIPORIGA, tipo == QLatin1String("C") ? QStringLiteral("P") : QStringLiteral("R"));
    else if (tipoMoma == QLatin1String("AM") || tipoMoma == QLatin1String("BF"))
        rs.set(Colonna::TIPORIGA, tipo == QLatin1String("F") ? QStringLiteral("P") : QStringLiteral("C"));
    // The field is read only while the recordset stands on a record, since at either end there is
    // none to read.
    if (rsTesta && !rsTesta->EOF_() && !rsTesta->BOF())
        rs.set(Colonna::TESTPARTITA, rsTesta->field(QStringLiteral("TESTPARTITA")).value());
}

// Collections and payments close alike: the balance moves, the cheque and entry dates go on the row.
static void chiudeRigaPagamento(db::Database& db, RigaContabile& rs, const QString& sezione, const QString& tipo,
                                const QString& conto, Currency importo, const QString& nassegno, const QDate& dataass,
                                const QDate& dataIns) {
    // The final 1 is the same in all the postings made here, so the sign of the effect comes from
    // importo and sezione.
    movimentaSaldo(db, tipo, conto, importo, sezione, 1);
    if (!nassegno.isEmpty())
        rs.set(Colonna::NASSEGNO, nassegno);
    // A cheque date must be of 2000 or later, while the entry date below need only be valid. A
    // value that fails its test leaves the row's field as it was, so a DATAINS set earlier
    // survives.
    if (dataValida(dataass))
        rs.set(Colonna::DATAASS, dataass);
    if (dataIns.isValid())
        rs.set(Colonna::DATAINS, dataIns);
}

void SCRIVEincasso(db::Database& db, RigaContabile& rs, const QString& sezione, const QString& tipo,
                   const QString& conto, Currency importo, const QString& programma, int bancomat,
                   const QString& descrizione, const QString& automatismo, const QString& nassegno,
                   const QDate& dataass, const QDate& dataIns) {
    // Without an account nothing is set on the row and no balance moves.
    if (conto.isEmpty())
        return;
    rs.set(Colonna::TIPORIGA, QStringLiteral("P"));
    // Either this test or automatismo "CV" below sets "N", and nothing here sets it back.
    if (tipo == QLatin1String("O") && stessoConto(conto, ctx().CONTOcassa))
        rs.set(Colonna::DACALCOLARE, QStringLiteral("N"));
    // The default applies to an empty text only; one made of blanks is trimmed to nothing.
    // "VENDITE_B" then replaces whatever was chosen.
    QString d = descrizione.isEmpty() ? QStringLiteral("Incasso") : descrizione.trimmed();
    if (programma == QLatin1String("VENDITE_B"))
        d = QStringLiteral("Incasso da DDT");
    rs.set(Colonna::DESCRIZIONE, d);
    rs.set(Colonna::TCLIFOR, tipo);
    rs.set(Colonna::CONTO, conto);
    rs.set(Colonna::BANCOMAT, bancomat);
    rs.set(Colonna::TIPOAUTOMATISMO, automatismo);
    rs.set(Colonna::SEZIONE, sezione);
    if (automatismo == QLatin1String("CV"))
        rs.set(Colonna::DACALCOLARE, QStringLiteral("N"));
    else if (automatismo == QLatin1String("CU") || automatismo == QLatin1String("BA") ||
             automatismo == QLatin1String("BU"))
        rs.set(Colonna::TIPOMOVIMENTO, QStringLiteral("FC"));
    chiudeRigaPagamento(db, rs, sezione, tipo, conto, importo, nassegno, dataass, dataIns);
}

void SCRIVEpagamento(db::Database& db, RigaContabile& rs, const QString& sezione, const QString& tipo,
                     const QString& conto, Currency importo, const QString& descrizione, const QString& automatismo,
                     const QString& nassegno, const QDate& dataass, const QDate& dataIns) {
    if (conto.isEmpty())
        return;
    rs.set(Colonna::TIPORIGA, QStringLiteral("P"));
    rs.set(Colonna::DESCRIZIONE, descrizione.isEmpty() ? QStringLiteral("Pagamento") : descrizione.trimmed());
    rs.set(Colonna::TCLIFOR, tipo);
    rs.set(Colonna::CONTO, conto);
    rs.set(Colonna::TIPOAUTOMATISMO, automatismo);
    rs.set(Colonna::SEZIONE, sezione);
    chiudeRigaPagamento(db, rs, sezione, tipo, conto, importo, nassegno, dataass, dataIns);
}

// Sets fields without posting, so it can be called ahead of a comparison. It does not test for an
// empty account; SCRIVEfattura does that before calling it.
void campiFattura(RigaContabile& rs, const QString& sezione, const QString& tipo, const QString& conto,
                  const QString& tipoContabile, const QString& programma, bool rigaMemorizzata) {
    const Context& c = ctx();
    const QString menu = programma.toUpper();
    if (rigaMemorizzata) {
        if (tipoContabile == QLatin1String("FTV")) {
            QString d = QStringLiteral("Vendita");
            // The first matching account wins, so one number used for two roles takes the earlier
            // description. An account matching none keeps "Vendita".
            if (stessoConto(conto, c.CONTOcassa))
                d = QStringLiteral("Cassa ");
            else if (stessoConto(conto, c.CONTOivavendite) || stessoConto(conto, c.CONTOvendite))
                d = QStringLiteral("Vendita");
            else if (stessoConto(conto, c.CONTOricavitrasporto))
                d = QStringLiteral("Trasporti");
            else if (stessoConto(conto, c.CONTOproventivari) || stessoConto(conto, c.CONTOricaviesenti))
                d = QStringLiteral("Altri ricavi");
            else if (stessoConto(conto, c.CONTOconai))
                d = QStringLiteral("Conai");
            // Only a plain sale line becomes a return. With "CL_NOTE" the sales account reads
            // "Reso cliente", while the transport account still reads "Trasporti".
            if (d == QLatin1String("Vendita") && programma == QLatin1String("CL_NOTE"))
                d = QStringLiteral("Reso cliente");
            rs.set(Colonna::DESCRIZIONE, d);
        } else if (tipoContabile == QLatin1String("FTA")) {
            rs.set(Colonna::DESCRIZIONE, QStringLiteral("Carico"));
        }
        // This comes after the account's description and replaces it. It tests the upper-cased
        // name, so case does not matter here, unlike for "CL_NOTE" above.
        if (menu == QLatin1String("FO_NOTE"))
            rs.set(Colonna::DESCRIZIONE, QStringLiteral("Reso fornitore"));
        rs.set(Colonna::TCLIFOR, tipo);
        rs.set(Colonna::CONTO, conto);
    }
    rs.set(Colonna::SEZIONE, sezione);
    rs.set(Colonna::DAMAGAZZ, true);
    // TCLIFOR and CONTO are not touched in this case and stay as the row already has them.
    if (!rigaMemorizzata) {
        // A row added past the stored ones takes its description from the kind alone.
        if (tipoContabile == QLatin1String("FTA"))
            rs.set(Colonna::DESCRIZIONE, QStringLiteral("Carico"));
        if (menu == QLatin1String("FO_NOTE"))
            rs.set(Colonna::DESCRIZIONE, QStringLiteral("Reso fornitore"));
        else if (menu == QLatin1String("VENDITE"))
            rs.set(Colonna::DESCRIZIONE, QStringLiteral("Vendita"));
    }
}

void SCRIVEfattura(db::Database& db, RigaContabile& rs, const QString& sezione, const QString& tipo,
                   const QString& conto, Currency importo, const QString& tipoContabile, const QString& programma,
                   bool rigaMemorizzata) {
    if (conto.isEmpty())
        return;
    campiFattura(rs, sezione, tipo, conto, tipoContabile, programma, rigaMemorizzata);
    movimentaSaldo(db, tipo, conto, importo, sezione, 1);
}

// Runs in three steps: note the stored rows, write the entry's lines, then settle or delete what
// remains. Deletions wait for the end because memo's indexes serve as recordset positions
// throughout.
void REGISTRAmanuale(db::Database& db, db::Recordset& rs, qint32 operazione, const QString& operMoma,
                     const RigheManuali& righe, const ArrayContabili& a, bool nuoveRighe, const QString& tipoContabile) {
    // The stored rows of the entry, by position.
    struct Memorizzata {
        int numriga;
        bool inScrittura; // left "REC-MOD" by an interrupted save
        bool collegata;   // linked to a stock operation
        bool riscritta = false;
        bool eliminata = false;
    };
    std::vector<Memorizzata> memo;
    // An empty recordset is not asked to move to a first row.
    for (rs.RecordCount() > 0 ? rs.MoveFirst() : void(); !rs.EOF_(); rs.MoveNext()) {
        const db::FieldValue om = rs[QStringLiteral("OPERMOMA")];
        memo.push_back({rs[QStringLiteral("NUMRIGA")].toInt(),
                        rs[QStringLiteral("STATUS_UTENTE")].str().toUpper() == QLatin1String("REC-MOD"),
                        vb::Val(om.isNull() ? QStringLiteral("0") : om.str()) != 0});
    }
    const int quanteRighe = static_cast<int>(memo.size());
    const QString utente = ctx().UTENTEcorrente;
    const bool daDocumento = tipoContabile == QLatin1String("COGE-FT");

    // Expects the recordset to be in AddNew or Edit already, and closes that with Update. The
    // balance moves by the line's full amount, for a rewritten row as for a new one.
    auto scriviLinea = [&](int i) {
        rs.set(QStringLiteral("OPERAZIONE"), operazione);
        rs.set(QStringLiteral("TCLIFOR"), a.tipo[i]);
        rs.set(QStringLiteral("CONTO"), a.conto[i]);
        rs.set(QStringLiteral("SEZIONE"), a.sezione[i]);
        rs.set(QStringLiteral("DESCRIZIONE"), righe.descrizione[i]);
        rs.set(QStringLiteral("IMPORTODOC"), a.importo[i].toVariant());
        if (dataValida(righe.datadoc[i]))
            rs.set(QStringLiteral("DATADOC"), righe.datadoc[i]);
        rs.set(QStringLiteral("DATAINS"), righe.datains[i].isValid() ? righe.datains[i] : ctx().DATAlavoro);
        rs.set(QStringLiteral("ORA"), oraCorrente());
        // The last five characters of the document number: "A/001234" gives "01234". A shorter
        // number is taken whole.
        rs.set(QStringLiteral("PROT"), righe.documento[i].right(5));
        rs.set(QStringLiteral("DOCUMENTO"), righe.documento[i]);
        rs.set(QStringLiteral("NASSEGNO"), righe.nassegno[i]);
        if (dataValida(righe.dataass[i]))
            rs.set(QStringLiteral("DATAASS"), righe.dataass[i]);
        rs.set(QStringLiteral("NUMRIGA"), righe.numriga[i]);
        rs.set(QStringLiteral("OPERMOMA"), static_cast<qint64>(vb::Val(operMoma)));
        rs.set(QStringLiteral("TIPOMOMA"), righe.tipomoma[i]);
        rs.set(QStringLiteral("TIPOMOVIMENTO"), QString(QLatin1String("")));
        // One transaction holds the whole save, so the row is written settled at once.
        rs.set(QStringLiteral("STATUS"), false);
        rs.set(QStringLiteral("UTENTE"), utente);
        rs.set(QStringLiteral("STATUS_UTENTE"), utente);
        rs.Update();
        movimentaSaldo(db, a.tipo[i], a.conto[i], a.importo[i], a.sezione[i], 1, AvvisoAnagrafica::Manuale);
    };

    for (int i = PRIMO_SLOT; i <= ULTIMO_SLOT; ++i) {
        // A slot lacking any of these is passed over. If it had a stored row, that row counts as
        // not rewritten and may be deleted below.
        if (a.tipo[i].isEmpty() || a.conto[i].isEmpty() || a.sezione[i].isEmpty() || a.importo[i].isZero() ||
            righe.numriga[i] == 0)
            continue;
        const bool eliminata = a.tipo[i].toUpper() == QLatin1String("ELIMINATA");
        // With three stored rows, number 4 is added and number 2 is looked up among them. With
        // nuoveRighe every line is added, whatever its number.
        if (nuoveRighe || righe.numriga[i] > quanteRighe) {
            // A removed line has no stored row of its own here: nothing to delete.
            if (eliminata)
                continue;
            rs.AddNew();
            if (daDocumento) {
                rs.set(QStringLiteral("DAMAGAZZ"), true);
                rs.set(QStringLiteral("MOVFAT"), true);
            }
            scriviLinea(i);
            continue;
        }
        int trovata = -1;
        for (int k = 0; k < quanteRighe && trovata < 0; ++k)
            if (!memo[k].eliminata && memo[k].numriga == righe.numriga[i])
                trovata = k;
        if (trovata < 0)
            continue;
        // An explicit removal holds even for a linked row or one left "REC-MOD"; those two marks
        // protect only against the sweep below.
        if (eliminata) {
            memo[trovata].eliminata = true;
            continue;
        }
        // The position must be set again for each line, because Edit works on the current row and
        // earlier steps have moved it.
        vaiAllaRiga(rs, trovata);
        rs.Edit();
        scriviLinea(i);
        memo[trovata].riscritta = true;
    }

    // Stored rows not rewritten in this save and linked to no stock operation leave the entry;
    // the others are settled to the user.
    std::vector<int> daEliminare;
    for (int k = 0; k < quanteRighe; ++k) {
        Memorizzata& m = memo[k];
        if (!m.eliminata && !m.riscritta && !m.inScrittura && !m.collegata)
            m.eliminata = true;
        if (m.eliminata) {
            daEliminare.push_back(k);
            continue;
        }
        // scriviLinea has already settled this row, so a second write is spared.
        if (m.riscritta)
            continue;
        vaiAllaRiga(rs, k);
        rs.Edit();
        rs.set(QStringLiteral("UTENTE"), utente);
        rs.set(QStringLiteral("STATUS_UTENTE"), utente);
        rs.set(QStringLiteral("STATUS"), false);
        rs.Update();
    }
    // Deleted from the last to the first: with positions 1 and 3, removing 1 first would bring the
    // other row to position 2, and the walk to 3 would miss it.
    for (auto it = daEliminare.rbegin(); it != daEliminare.rend(); ++it) {
        vaiAllaRiga(rs, *it);
        rs.Delete();
    }
}

} // namespace velmo::posting
