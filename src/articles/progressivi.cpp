#include "articles/progressivi.h"

#include "articles/lista.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "posting/calcolo.h"

#include <QStringList>

#include <vector>

namespace velmo::articles {

using vb::Currency;

Currency TotaliMovimenti::giacenzaDa(Currency apertura) const {
    return apertura + carico + resiClienti + omaggiFornitore + contoDeposito -
           (venduto + omaggiClienti + resiFornitore + saggi + omaggiSaggi) + variazione;
}

namespace {

// The valid movements: sales and credit notes that are not copies made by deferred invoicing;
// samples, opening stock and variations; reversals, loads and returns not acquired into
// another document; rows of the previous year only as bookings or consignment; never rows
// linked to another row, nor removed rows.
const QString kValidi = QStringLiteral(
    " AND (OPE_AP = 0 OR TQUA = 'VP' OR TQUA = 'CD')"
    " AND (((TIPO = 'VF' OR TIPO = 'NC') AND (OPEFATDIF = 0 OR OPEFATDIF = OPERAZIONE))"
    "      OR TIPO = 'SS' OR TIPO = 'GI' OR TIPO = 'VG'"
    "      OR ((TIPO = 'SV' OR TIPO = 'AM' OR TIPO = 'BF') AND IFNULL(OPE_ACQU, 0) = 0))"
    " AND IFNULL(LEGATOA, '') = '' AND TQUA <> 'RE' AND IFNULL(OPE_ACQU, 0) = 0");

struct Filtro {
    QString where;
    QVariantList parametri;
};

Filtro filtro(const QString& codice, const QString& magazzino, const QString& tipo, const QString& chiave) {
    Filtro f;
    f.where = QStringLiteral(" WHERE CODICE = ?");
    f.parametri << codice;
    if (!magazzino.isEmpty()) {
        f.where += QStringLiteral(" AND MAGA = ?");
        f.parametri << magazzino;
    }
    if (!chiave.isEmpty() && !tipo.isEmpty()) {
        f.where += QStringLiteral(" AND NUMPER = ?");
        f.parametri << chiave;
    }
    f.where += kValidi;
    return f;
}

enum class Esito { Conta, Ignota };

// Adds the rows of one movement type and document type to the totals.
Esito somma(TotaliMovimenti& t, const QString& tqua, const QString& doc, Currency q) {
    auto in = [&](std::initializer_list<const char*> l) {
        for (const char* s : l)
            if (tqua == QLatin1String(s))
                return true;
        return false;
    };
    const bool am = doc == QLatin1String("AM"), bf = doc == QLatin1String("BF");
    const bool vf = doc == QLatin1String("VF"), nc = doc == QLatin1String("NC");
    if (in({"AM", "CM"})) {
        // A row of a return document is a return, whatever its own type says.
        if (tqua == QLatin1String("AM") && bf)
            t.resiFornitore += q;
        else
            t.carico += q;
    } else if (in({"DA", "DC"})) {
        t.carico += q;
    } else if (tqua == QLatin1String("BF")) {
        if (am || bf)
            t.resiFornitore += q;
    } else if (tqua == QLatin1String("OF")) {
        if (am)
            t.omaggiFornitore += q;
        else if (bf)
            t.omaggiFornitore -= q;
    } else if (in({"VE", "NC"})) {
        if (vf)
            t.venduto += q;
        else if (nc)
            t.resiClienti += q;
    } else if (tqua == QLatin1String("SV")) {
        t.venduto -= q;
    } else if (tqua == QLatin1String("VP")) {
        // A booking row inside a customer return books nothing, as its posting moves nothing.
        if (!nc)
            t.prenotato += q;
    } else if (tqua == QLatin1String("OC")) {
        if (vf)
            t.omaggiClienti += q;
        else if (nc)
            t.omaggiClienti -= q;
    } else if (in({"SS", "CP"})) {
        t.saggi += q;
    } else if (tqua == QLatin1String("SO")) {
        t.omaggiSaggi += q;
    } else if (tqua == QLatin1String("VU")) {
        t.usatoVenduto += q;
    } else if (tqua == QLatin1String("AU")) {
        t.usatoAcquistato += q;
    } else if (tqua == QLatin1String("DU")) {
        t.usatoDeposito += q;
    } else if (tqua == QLatin1String("CD")) {
        if (am)
            t.contoDeposito += q;
        else if (bf)
            t.contoDeposito -= q;
    } else if (tqua == QLatin1String("VG")) {
        t.variazione += q;
    } else if (tqua == QLatin1String("GI")) {
        t.iniziale += q;
    } else if (tqua == QLatin1String("SP")) {
        // A sample copy booked for a teacher is booked like a customer's copy.
        if (doc == QLatin1String("SS"))
            t.prenotato += q;
    } else if (!in({"PU", "RE"})) {
        return Esito::Ignota;
    }
    return Esito::Conta;
}

struct Regole {
    QString tipo;      // the kind after normalisation
    QString chiave;
    QString modo;      // as the caller wrote it
    bool totali = false;
    // Whether a row is left out by the row rules.
    bool salta(const QString& tqua, bool conChiave) const {
        if (!tipo.isEmpty() && chiave.isEmpty() && modo == QLatin1String("ANAGRAFICA") && conChiave)
            return true;
        if (tqua == QLatin1String("GI") && !conChiave && !tipo.isEmpty())
            return true;
        if (tqua == QLatin1String("GI") && conChiave && totali)
            return true;
        return false;
    }
};

struct Letti {
    TotaliMovimenti totali;
    QStringList messaggi;
};

QString messaggio(const QString& tqua, const QVariant& operazione) {
    const QString n = operazione.isNull() ? QString() : operazione.toString();
    if (tqua.isEmpty())
        return QStringLiteral("Attenzione : Movimento non previsto per l'operazione numero ") + n;
    return QStringLiteral("Attenzione : Movimento non previsto ") + tqua + QStringLiteral(" per l'operazione numero ") + n;
}

void leggiTabella(db::Database& db, const QString& tabella, const Filtro& f, const Regole& r, Letti& out) {
    const QString sql = QStringLiteral(
                            "SELECT UPPER(IFNULL(TQUA, '')) AS T, TIPO, TRIM(IFNULL(NUMPER, '')) <> '' AS K, "
                            "SUM(CAST(ROUND(IFNULL(QUA, 0) * 10000) AS INTEGER)) AS Q, COUNT(*) AS N FROM ") +
                        tabella + f.where + QStringLiteral(" GROUP BY T, TIPO COLLATE BINARY, K ORDER BY T");
    db::Recordset rs = db.openRecordset(sql, f.parametri);
    bool ignote = false;
    for (; !rs.EOF_(); rs.MoveNext()) {
        const QString tqua = rs[QStringLiteral("T")].str();
        const bool conChiave = rs[QStringLiteral("K")].toBool();
        out.totali.righe += rs[QStringLiteral("N")].toInt();
        if (r.salta(tqua, conChiave))
            continue;
        if (somma(out.totali, tqua, rs[QStringLiteral("TIPO")].str(), Currency::fromRaw(rs[QStringLiteral("Q")].toLong())) ==
            Esito::Ignota)
            ignote = true;
    }
    if (!ignote)
        return;
    // A movement type the table does not know: one message per row, with its operation.
    db::Recordset righe = db.openRecordset(
        QStringLiteral("SELECT UPPER(IFNULL(TQUA, '')) AS T, TRIM(IFNULL(NUMPER, '')) <> '' AS K, OPERAZIONE FROM ") +
            tabella + f.where + QStringLiteral(" ORDER BY TQUA"),
        f.parametri);
    TotaliMovimenti prova;
    for (; !righe.EOF_(); righe.MoveNext()) {
        const QString tqua = righe[QStringLiteral("T")].str();
        if (r.salta(tqua, righe[QStringLiteral("K")].toBool()))
            continue;
        if (somma(prova, tqua, QStringLiteral("VF"), Currency()) == Esito::Ignota)
            out.messaggi << messaggio(tqua, righe[QStringLiteral("OPERAZIONE")].value());
    }
}

Letti leggi(db::Database& db, const QString& codice, const QString& magazzino, const Regole& r) {
    Letti l;
    const Filtro f = filtro(codice, magazzino, r.tipo, r.chiave);
    leggiTabella(db, QStringLiteral("vlm_01c"), f, r, l);
    leggiTabella(db, QStringLiteral("vlm_01cb"), f, r, l);
    return l;
}

// Asked before anything is written, outside any transaction.
bool chiediAzzeramento() {
    return MsgBox(QStringLiteral("Attenzione: Articolo non movimentato !\n\n"
                                 "SI VOGLIONO COMUNQUE AZZERARE I DATI EVENTUALMENTE PRESENTI NEI PROGRESSIVI ? "),
                  dialogs::vbYesNo | dialogs::vbInformation) == dialogs::vbYes;
}

bool daAnno2010() { return vb::Val(ctx().ANNOcorrente) >= 2010; }

QString testo(Currency c) { return posting::calcolo::testoImporto(c); }

void mostra(const TotaliMovimenti& t, CaselleProgressivi& c) {
    // The editor shows the stock from the opening rows.
    c.txtgia = testo(t.giacenzaDa(t.iniziale));
    c.TXTGIAINI = testo(t.iniziale);
    c.TXTGIAUSA = testo(t.usato());
    c.TXTACQ = testo(t.carico);
    c.TXTOMAFOR = testo(t.omaggiFornitore);
    c.TXTRESCLI = testo(t.resiClienti);
    c.TXTVEN = testo(t.venduto);
    c.TXTOMACLI = testo(t.omaggiClienti);
    c.TXTRESFO = testo(t.resiFornitore);
    c.TXTSAG = testo(t.saggi + t.omaggiSaggi);
    c.TXTCONFOR = testo(t.contoDeposito);
    c.TXTPRE = testo(t.prenotato);
}

struct Riga {
    QString tabella;
    qint64 rowid = 0;
    Currency giaini;
};

// The counter row, created when missing (a variant's store row too).
Riga rigaContatori(db::Database& db, const QString& codice, const QString& magazzino, const QString& tipo,
                   const QString& chiave, bool variante) {
    QString sql;
    QVariantList p{codice, magazzino};
    QString tipoVariante;
    if (variante) {
        sql = QStringLiteral("SELECT rowid AS R, GIAINI FROM vlm_01e WHERE CODICE = ? AND MAGA = ? AND NUMPER = ?");
        p << chiave;
        if (tipo == QLatin1String("A") || tipo == QLatin1String("L")) {
            tipoVariante = tipo == QLatin1String("A") ? QStringLiteral("AB") : QStringLiteral("LO");
            sql += QStringLiteral(" AND TIPOVARIANTE = ?");
            p << tipoVariante;
        }
    } else {
        sql = QStringLiteral("SELECT rowid AS R, GIAINI FROM vlm_01s WHERE CODICE = ? AND MAGA = ?");
    }
    Riga r;
    r.tabella = variante ? QStringLiteral("vlm_01e") : QStringLiteral("vlm_01s");
    db::Recordset rs = db.openRecordset(sql + QStringLiteral(" LIMIT 1"), p);
    if (rs.EOF_()) {
        if (variante)
            db.execute(QStringLiteral("INSERT INTO vlm_01e (CODICE, MAGA, NUMPER, TIPOVARIANTE) VALUES (?, ?, ?, ?)"),
                       {codice, magazzino, chiave, tipo == QLatin1String("L") ? QStringLiteral("LO") : QStringLiteral("AB")});
        else
            db.execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA) VALUES (?, ?)"), {codice, magazzino});
        r.rowid = db.lastInsertRowId();
    } else {
        r.rowid = rs[QStringLiteral("R")].toLong();
        r.giaini = rs[QStringLiteral("GIAINI")].cur();
    }
    if (variante &&
        !db.scalar(QStringLiteral("SELECT 1 FROM vlm_01s WHERE CODICE = ? AND MAGA = ? LIMIT 1"), {codice, magazzino})
             .isValid())
        db.execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA) VALUES (?, ?)"), {codice, magazzino});
    return r;
}

void scrivi(db::Database& db, const QString& codice, const QString& magazzino, const QString& tipo,
            const QString& chiave, const QString& modo, const TotaliMovimenti& t) {
    const bool variante = (tipo == QLatin1String("A") || tipo == QLatin1String("E") || tipo == QLatin1String("L")) &&
                          !chiave.isEmpty();
    const Riga r = rigaContatori(db, codice, magazzino, tipo, chiave, variante);
    if (modo == QLatin1String("PRENOT")) {
        db.execute(QStringLiteral("UPDATE %1 SET PRENOTATO = ? WHERE rowid = ?").arg(r.tabella),
                   {t.prenotato.toVariant(), r.rowid});
        return;
    }
    // From 2010 the opening stock is the sum of the opening rows, and the stock starts from it.
    const Currency apertura = daAnno2010() ? t.iniziale : r.giaini;
    db.execute(QStringLiteral("UPDATE %1 SET GIACENZA = ?, GIAINI = ?, GIACENZAU = ?, ACQUISTO = ?, OMAFOR = ?, "
                              "RECLI = ?, VENDUTO = ?, OMAGGIO = ?, RESOA = ?, SAGGI = ?, VIFOR = ?, PRENOTATO = ? "
                              "WHERE rowid = ?")
                   .arg(r.tabella),
               {t.giacenzaDa(apertura).toVariant(), apertura.toVariant(), t.usato().toVariant(), t.carico.toVariant(),
                t.omaggiFornitore.toVariant(), t.resiClienti.toVariant(), t.venduto.toVariant(),
                (t.omaggiClienti + t.omaggiSaggi).toVariant(), t.resiFornitore.toVariant(), t.saggi.toVariant(),
                t.contoDeposito.toVariant(), t.prenotato.toVariant(), r.rowid});

    // The article's total: over its stores, or over its variants after a variant rebuild.
    const QString somma =
        variante ? QStringLiteral("SELECT SUM(CAST(ROUND(GIACENZA * 10000) AS INTEGER)) FROM vlm_01e "
                                  "WHERE CODICE = ? AND IFNULL(NUMPER, '') <> 'MODGIMODGI'")
                 : QStringLiteral("SELECT SUM(CAST(ROUND(GIACENZA * 10000) AS INTEGER)) FROM vlm_01s WHERE CODICE = ?");
    const Currency totale = Currency::fromRaw(db.scalar(somma, {codice}).toLongLong());
    if (db.execute(QStringLiteral("UPDATE vlm_art SET GIACENZA = ? WHERE CODICE = ?"), {totale.toVariant(), codice}) == 0)
        throw JetError(jet::NoCurrentRecord, QStringLiteral("Articolo inesistente."));
}

} // namespace

bool RICALCOLAprogressivi(QString& codice, QString& magazzino, QString& tipo, QString& chiave, QString& modo,
                          bool totali, QString& errori, CaselleProgressivi* caselle) {
    if (tipo.compare(QLatin1String("D"), Qt::CaseInsensitive) == 0)
        tipo.clear();
    if (magazzino.isEmpty())
        magazzino = QStringLiteral("DP");
    if (totali)
        tipo.clear();
    Regole regole{tipo, chiave, modo, totali};
    const QString modoU = modo.toUpper();
    const QString tipoU = tipo.toUpper();

    QStringList messaggi;
    auto segnala = [&](const QString& testo) {
        errori += QStringLiteral("Codice articolo ") + codice + QStringLiteral(": ERRORE ") + testo + QLatin1Char('\n');
    };
    try {
        db::Database& db = archivio();
        if (modoU == QLatin1String("ANAGRAFICA")) {
            Letti l = leggi(db, codice, magazzino, regole);
            for (const QString& m : l.messaggi)
                MsgBox(m, dialogs::vbOKOnly);
            if (l.totali.righe == 0) {
                if (!chiediAzzeramento())
                    return true;
                l.totali = TotaliMovimenti{};
            }
            if (caselle)
                mostra(l.totali, *caselle);
            return true;
        }

        if (modoU != QLatin1String("RICALCOLI") && leggi(db, codice, magazzino, regole).totali.righe == 0 &&
            !chiediAzzeramento())
            return true;
        // The rows are read again inside the write transaction, so what is written matches
        // the rows as they are when it is written.
        db::Transaction tr(db);
        Letti l = leggi(db, codice, magazzino, regole);
        scrivi(db, codice, magazzino, tipoU, chiave, modoU, l.totali);
        tr.commit();
        messaggi = l.messaggi;
    } catch (const JetError& e) {
        segnala(QString::number(e.number()) + QLatin1Char(' ') + e.description());
        return false;
    } catch (const std::exception& e) {
        segnala(QStringLiteral("0 ") + QString::fromLocal8Bit(e.what()));
        return false;
    }
    for (const QString& m : messaggi)
        MsgBox(m, dialogs::vbOKOnly);
    return true;
}

} // namespace velmo::articles
