#include "yearend/riporto_saldi.h"

#include "platform/context.h"
#include "platform/jeterror.h"
#include "yearend/riporto_sospesi.h"

#include <QSet>

#include <vector>

namespace velmo::yearend {

using vb::Currency;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// Kept out of a copied record: the year starts them from its own rows.
const QSet<QString>& campiSaldo() {
    static const QSet<QString> c{s("SALDODARE"), s("SALDOAVERE"), s("SALDO")};
    return c;
}

struct Passata {
    const char* lettera;  // "C", "F", "S"
    const char* tipo;     // TCLIFOR of its rows
    const char* tabella;
    const char* ordine;
    const char* nome;     // name or description field
    const char* fase;
    const char* spazi;    // between the count and the code
};

const Passata kPassate[] = {
    {"C", "C", "vlm_cl", "RAGSOC", "RAGSOC", "Archivio in elaborazione: Clienti.", "    "},
    {"F", "F", "vlm_fo", "RAGSOC", "RAGSOC", "Archivio in elaborazione: Fornitori", "    "},
    {"S", "O", "vlm_con", "CODICE, DESCRIZION", "DESCRIZION", "Archivio in elaborazione: Conti", "     "},
};

class Riporto {
public:
    Riporto(db::Database& cur, db::Database& prec, const QDate& data, const QString& utente, const Avanzamento& av)
        : cur_(cur), prec_(prec), data_(data), utente_(utente), av_(av), chiusura_(saldiApertura(prec)) {}

    // The carry-over account when last year's sub-accounts lack it: it opens with the deposits
    // moved onto it.
    void contoRiporto(EsitoSaldi& e) {
        const QString conto = ctx().CONTOriporto.trimmed();
        if (conto.isEmpty() || prec_.scalar(s("SELECT 1 FROM vlm_con WHERE CODICE = ?"), {conto}).isValid())
            return;
        const auto d = chiusura_.find({s("O"), conto.toUpper()});
        if (d == chiusura_.end() || d->second.saldo().isZero())
            return;
        if (!cur_.scalar(s("SELECT 1 FROM vlm_con WHERE CODICE = ?"), {conto}).isValid()) {
            cur_.execute(s("INSERT INTO vlm_con (CODICE) VALUES (?)"), {conto});
            ++e.aggiunti;
        }
        if (scriviApertura(s("O"), conto, d->second.saldo()))
            ++e.righe;
    }

    // One pass over last year's table; false when the table is empty.
    bool ELABORAarchivio(const Passata& p, qint64& gestiti, EsitoSaldi& e) {
        const QString tabella = s(p.tabella);
        const qint64 totale = prec_.scalar(s("SELECT COUNT(*) FROM ") + tabella).toLongLong();
        if (totale == 0)
            return false;
        campiCorrenti_.clear();
        for (const db::FieldInfo& f : cur_.fields(tabella))
            campiCorrenti_.insert(f.name.toUpper());
        const bool conto = p.lettera[0] == 'S';
        db::Recordset r = prec_.openRecordset(s("SELECT * FROM ") + tabella + s(" ORDER BY ") + s(p.ordine));
        qint64 n = 0;
        for (; !r.EOF_(); r.MoveNext()) {
            const QString codice = r[s("CODICE")].str();
            if (codice.trimmed().isEmpty())
                continue;
            ++n;
            av_(s(p.fase),
                QString::number(totale) + QLatin1Char('/') + QString::number(n) + s(p.spazi) + codice + s("  ") +
                    r[s(p.nome)].str(),
                n - 1, totale);
            const bool presente =
                cur_.scalar(s("SELECT 1 FROM ") + tabella + s(" WHERE CODICE = ? LIMIT 1"), {codice}).isValid();
            if (!presente) {
                if (conto)
                    AGGIUNGEconto(r, codice);
                else
                    COPIAanagrafica(r, tabella, codice);
                ++e.aggiunti;
            }
            const auto chiuso = chiusura_.find({s(p.tipo), codice.trimmed().toUpper()});
            const Currency saldo = chiuso == chiusura_.end() ? Currency() : chiuso->second.saldo();
            if (scriviApertura(s(p.tipo), codice, saldo)) {
                ++e.righe;
                if (conto)
                    classificaDalMastro(codice);
            }
        }
        gestiti = n;
        return true;
    }

private:
    // Every field of last year's record that the open table has, but the balances.
    void COPIAanagrafica(const db::Recordset& r, const QString& tabella, const QString& codice) {
        QStringList colonne, segni;
        QVariantList valori;
        for (const QString& f : r.fieldNames()) {
            const QString n = f.toUpper();
            if (!campiCorrenti_.contains(n) || campiSaldo().contains(n))
                continue;
            colonne << db::quoteId(f);
            segni << s("?");
            valori << r[f].value();
        }
        try {
            cur_.execute(s("INSERT INTO ") + tabella + s(" (") + colonne.join(s(", ")) + s(") VALUES (") +
                             segni.join(s(", ")) + s(")"),
                         valori);
            return;
        } catch (const JetError&) {
            // A value the open table refuses: the record with its code, then field by field.
        }
        cur_.execute(s("INSERT INTO ") + tabella + s(" (CODICE) VALUES (?)"), {codice});
        const QVariant riga = cur_.lastInsertRowId();
        for (int i = 0; i < colonne.size(); ++i) {
            if (colonne[i].compare(s("\"CODICE\""), Qt::CaseInsensitive) == 0)
                continue;
            try {
                cur_.execute(s("UPDATE ") + tabella + s(" SET ") + colonne[i] + s(" = ? WHERE rowid = ?"), {valori[i], riga});
            } catch (const JetError&) {
            }
        }
    }

    // A sub-account missing this year: its code, description, kind and classification only.
    void AGGIUNGEconto(const db::Recordset& r, const QString& codice) {
        cur_.execute(s("INSERT INTO vlm_con (CODICE, DESCRIZION, TIPO, CLASSIFICA) VALUES (?, ?, ?, ?)"),
                     {codice, r[s("DESCRIZION")].str(), r[s("TIPO")].str(), r[s("CLASSIFICA")].str()});
    }

    bool scriviApertura(const QString& tipo, const QString& codice, Currency saldo) {
        RigaApertura riga;
        if (!rigaApertura(saldo, riga))
            return false;
        cur_.execute(s("INSERT INTO vlm_01m (TIPOMOMA, TIPOMOVIMENTO, DATAINS, DESCRIZIONE, TCLIFOR, CONTO, UTENTE, "
                       "SEZIONE, IMPORTODOC) VALUES (?, 'P', ?, 'Apertura conti', ?, ?, ?, ?, ?)"),
                     {s(TIPO_APERTURA), data_, tipo, codice, utente_, riga.sezione, riga.importo.toVariant()});
        return true;
    }

    // An empty classification takes its ledger's, in capitals.
    void classificaDalMastro(const QString& codice) {
        db::Recordset c = cur_.openRecordset(s("SELECT MASTRO, CLASSIFICA FROM vlm_con WHERE CODICE = ?"), {codice});
        if (c.EOF_())
            return;
        const QString mastro = c[s("MASTRO")].str();
        if (mastro.isEmpty() || !c[s("CLASSIFICA")].str().isEmpty())
            return;
        const QVariant c1 = cur_.scalar(s("SELECT C1 FROM vlm_alt WHERE COD = ? AND TIP = 'MS'"), {mastro});
        const QString classifica = c1.isNull() ? QString() : c1.toString().toUpper();
        if (!classifica.isEmpty())
            cur_.execute(s("UPDATE vlm_con SET CLASSIFICA = ? WHERE CODICE = ?"), {classifica, codice});
    }

    db::Database& cur_;
    db::Database& prec_;
    QDate data_;
    QString utente_;
    const Avanzamento& av_;
    SaldiConti chiusura_;
    QSet<QString> campiCorrenti_;
};

} // namespace

int ELIMINAaperture(db::Database& db) {
    return db.execute(s("DELETE FROM vlm_01m WHERE TIPOMOMA = ?"), {s(TIPO_APERTURA)});
}

void ricalcolaSaldi(db::Database& db) {
    const SaldiConti saldi = saldiDaRighe(db);
    for (const auto& [tabella, tipo] : {std::pair{"vlm_cl", "C"}, std::pair{"vlm_fo", "F"}, std::pair{"vlm_con", "O"}}) {
        db::Recordset r = db.openRecordset(s("SELECT rowid AS R, CODICE, SALDODARE, SALDOAVERE, SALDO FROM ") + s(tabella));
        std::vector<std::pair<qint64, DareAvere>> diversi;
        for (; !r.EOF_(); r.MoveNext()) {
            const auto it = saldi.find({s(tipo), r[s("CODICE")].str().trimmed().toUpper()});
            const DareAvere d = it == saldi.end() ? DareAvere{} : it->second;
            if (d.dare != r[s("SALDODARE")].cur() || d.avere != r[s("SALDOAVERE")].cur() || d.saldo() != r[s("SALDO")].cur())
                diversi.emplace_back(r[s("R")].toLong(), d);
        }
        r.Close();
        for (const auto& [riga, d] : diversi)
            db.execute(s("UPDATE ") + s(tabella) + s(" SET SALDODARE = ?, SALDOAVERE = ?, SALDO = ? WHERE rowid = ?"),
                       {d.dare.toVariant(), d.avere.toVariant(), d.saldo().toVariant(), riga});
    }
}

SaldiConti saldiDaRighe(db::Database& db) {
    SaldiConti saldi;
    db::Recordset m = db.openRecordset(s("SELECT TCLIFOR, CONTO, SEZIONE, IMPORTODOC FROM vlm_01m"));
    for (; !m.EOF_(); m.MoveNext()) {
        const QString conto = m[s("CONTO")].str().trimmed().toUpper();
        if (conto.isEmpty())
            continue;
        const QString sezione = m[s("SEZIONE")].str().trimmed().toUpper();
        DareAvere& d = saldi[{m[s("TCLIFOR")].str().trimmed().toUpper(), conto}];
        if (sezione == QLatin1String("D"))
            d.dare += m[s("IMPORTODOC")].cur();
        else if (sezione == QLatin1String("A"))
            d.avere += m[s("IMPORTODOC")].cur();
    }
    return saldi;
}

SaldiConti saldiApertura(db::Database& precedente) {
    SaldiConti saldi = saldiDaRighe(precedente);
    // The deposits of the generic customer's open operations go on with those operations, which
    // the carry-over of suspended operations brings into the new year against the carry-over
    // account: the opening moves them from the customer onto that account, so that the two
    // carry-overs together take each deposit over once, in whichever order they run.
    const Currency depositi = depositiRiportati(precedente);
    const QString conto = ctx().CONTOriporto.trimmed().toUpper();
    if (conto.isEmpty())
        return saldi;
    if (!depositi.isZero()) {
        saldi[{s("C"), CLIENTE_GENERICO}].dare -= depositi;
        saldi[{s("O"), conto}].dare += depositi;
    }
    // A year's costs and revenues are its result, not what the next year owns or owes.
    const std::map<QString, QString> classi = classiConti(precedente);
    DareAvere risultato;
    for (auto it = saldi.begin(); it != saldi.end();) {
        const auto c = it->first.first == QLatin1String("O") && it->first.second != conto ? classi.find(it->first.second)
                                                                                              : classi.end();
        if (c == classi.end() || (c->second != QLatin1String("C") && c->second != QLatin1String("R"))) {
            ++it;
            continue;
        }
        risultato.dare += it->second.dare;
        risultato.avere += it->second.avere;
        it = saldi.erase(it);
    }
    if (!risultato.dare.isZero() || !risultato.avere.isZero()) {
        DareAvere& r = saldi[{s("O"), conto}];
        r.dare += risultato.dare;
        r.avere += risultato.avere;
    }
    return saldi;
}

std::map<QString, QString> classiConti(db::Database& db) {
    std::map<QString, QString> classi;
    db::Recordset r = db.openRecordset(
        s("SELECT c.CODICE, c.CLASSIFICA, c.TIPO, m.C1 FROM vlm_con c "
          "LEFT JOIN vlm_alt m ON m.TIP = 'MS' AND m.COD = c.MASTRO AND IFNULL(c.MASTRO, '') <> ''"));
    for (; !r.EOF_(); r.MoveNext()) {
        // The sub-account's own class, else its ledger's (copied into TIPO, or the ledger's row).
        QString classe;
        for (const char* f : {"CLASSIFICA", "TIPO", "C1"}) {
            const QString c = r[s(f)].str().trimmed().toUpper();
            if (c.size() == 1 && s("APCRT").contains(c)) {
                classe = c;
                break;
            }
        }
        classi[r[s("CODICE")].str().trimmed().toUpper()] = classe;
    }
    return classi;
}

Currency depositiRiportati(db::Database& precedente) {
    Currency totale;
    if (!precedente.fieldExists(s("vlm_01t"), s("DIFFERENZA")))
        return totale;
    db::Recordset r = precedente.openRecordset(s("SELECT DIFFERENZA FROM vlm_01t WHERE ") + condizioneSospese() +
                                                   s(" AND IFNULL(DIFFERENZA, 0) <> 0"),
                                               parametriSospese());
    for (; !r.EOF_(); r.MoveNext())
        totale += r[s("DIFFERENZA")].cur();
    return totale;
}

bool rigaApertura(Currency saldo, RigaApertura& riga) {
    if (saldo.isZero())
        return false;
    riga.sezione = saldo > Currency() ? s("D") : s("A");
    riga.importo = saldo > Currency() ? saldo : -saldo;
    return true;
}

EsitoSaldi RIPRENDEsaldi(db::Database& corrente, db::Database& precedente, const QDate& dataLavoro,
                         const QString& utente, const Avanzamento& av) {
    EsitoSaldi e;
    // The new year's first day, whatever the working date says (it may still stand in the
    // closing year).
    const int anno = annoArchivio(corrente);
    const QDate apertura(anno > 0 ? anno : dataLavoro.year(), 1, 1);
    // Last year's closing balances as its rows add up, the rule every posting follows: read,
    // never written back (the closed year keeps its own figures).
    av(s("Ricalcolo saldi anno precedente"));
    db::Transaction tc(corrente);
    av(s("Eliminazione aperture conti precedenti"));
    e.tolte = ELIMINAaperture(corrente);
    Riporto riporto(corrente, precedente, apertura, utente, av);
    bool* vuoti[] = {&e.nessunCliente, &e.nessunFornitore, &e.nessunConto};
    qint64* gestiti[] = {&e.clienti, &e.fornitori, &e.conti};
    for (int i = 0; i < 3; ++i)
        *vuoti[i] = !riporto.ELABORAarchivio(kPassate[i], *gestiti[i], e);
    riporto.contoRiporto(e);
    // Every balance of the year from its rows: those that just got their opening row, and those
    // that lost the one of an earlier run.
    av(s("Ricalcolo saldi"));
    ricalcolaSaldi(corrente);
    tc.commit();
    return e;
}

} // namespace velmo::yearend
