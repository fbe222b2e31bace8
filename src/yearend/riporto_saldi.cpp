#include "yearend/riporto_saldi.h"

#include "platform/context.h"
#include "platform/jeterror.h"
#include "registries/servizi.h"

#include <QSet>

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
        : cur_(cur), prec_(prec), data_(data), utente_(utente), av_(av) {}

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
            const Currency saldo = r[s("SALDODARE")].cur() - r[s("SALDOAVERE")].cur();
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
    QSet<QString> campiCorrenti_;
};

} // namespace

int ELIMINAaperture(db::Database& db) {
    return db.execute(s("DELETE FROM vlm_01m WHERE TIPOMOMA = ?"), {s(TIPO_APERTURA)});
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
    const QDate apertura(dataLavoro.year(), 1, 1);
    // Last year's closing balances as its rows say, not as they were last stored.
    db::Transaction tp(precedente);
    av(s("Ricalcolo saldi anno precedente"));
    registries::RICALCOLAcoge(precedente, QString(), QString(), s("PREC"), true);

    db::Transaction tc(corrente);
    av(s("Eliminazione aperture conti precedenti"));
    e.tolte = ELIMINAaperture(corrente);
    Riporto riporto(corrente, precedente, apertura, utente, av);
    bool* vuoti[] = {&e.nessunCliente, &e.nessunFornitore, &e.nessunConto};
    qint64* gestiti[] = {&e.clienti, &e.fornitori, &e.conti};
    for (int i = 0; i < 3; ++i)
        *vuoti[i] = !riporto.ELABORAarchivio(kPassate[i], *gestiti[i], e);
    // Every balance of the year from its rows: those that just got their opening row, and those
    // that lost the one of an earlier run.
    av(s("Ricalcolo saldi"));
    registries::RICALCOLAcoge(corrente, QString(), QString(), QString(), true);
    // Last year's balances first: should this year's commit fail, they only equal their rows.
    tp.commit();
    tc.commit();
    return e;
}

} // namespace velmo::yearend
