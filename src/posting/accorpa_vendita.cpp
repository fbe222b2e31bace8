#include "posting/accorpa_vendita.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/jeterror.h"
#include "posting/aggiorna_pc.h"
#include "posting/incasso_vendita.h"
#include "posting/numerazione.h"
#include "posting/registrazione.h"
#include "posting/riepilogo_iva.h"
#include "posting/totali.h"
#include "posting/vendita_interno.h"

#include <QCoreApplication>
#include <QSet>

#include <map>

namespace velmo::posting {

namespace {

using vb::Currency;

QString S(const char* s) { return QString::fromUtf8(s); }

// A refusal already explained to the user (or to be explained with `messaggio`).
struct Rifiuto {
    QString messaggio;
};

struct Tabelle {
    QString testa, corpo;
};
const Tabelle kBuoni{S("vlm_01tb"), S("vlm_01cb")};
const Tabelle kOperazioni{S("vlm_01t"), S("vlm_01c")};

struct Bucket {
    Currency imponibile, iva;
};

// Taxable amount and VAT of all six buckets of an operation's VAT summary.
Bucket totaliIva(db::Database& db, qint64 operazione, const QString& tipo) {
    db::Recordset rs = db.openRecordset(S("SELECT * FROM vlm_01i WHERE OPERMAGA = ? AND TIPO = ?"), {operazione, tipo});
    Bucket b;
    if (!rs.EOF_()) {
        for (int k = 1; k <= 6; ++k) {
            b.imponibile += rs[QStringLiteral("TOTIMP%1").arg(k)].cur();
            b.iva += rs[QStringLiteral("TOTIVA%1").arg(k)].cur();
        }
    }
    rs.Close();
    return b;
}

// The sale entry of a document: party debit of the whole amount, revenue and VAT credits, each
// to the cent (a sale suspended at the counter keeps its copies' shares in its summary).
posting::ArrayContabili importiVendita(db::Database& db, qint64 operazione, const QString& tipo,
                                       const QString& parte, const QString& tipoParte) {
    Bucket b = totaliIva(db, operazione, tipo);
    b.imponibile = b.imponibile.round(2);
    b.iva = b.iva.round(2);
    posting::ArrayContabili a;
    a.conto[1] = parte;
    a.tipo[1] = tipoParte;
    a.importo[1] = b.imponibile + b.iva;
    a.sezione[1] = S("D");
    a.conto[2] = ctx().CONTOvendite;
    a.tipo[2] = S("O");
    a.importo[2] = b.imponibile;
    a.sezione[2] = S("A");
    a.conto[3] = ctx().CONTOivavendite;
    a.tipo[3] = S("O");
    a.importo[3] = b.iva;
    a.sezione[3] = S("A");
    for (int k = 4; k <= 7; ++k) {
        a.tipo[k] = k == 7 ? S("C") : S("O");
        a.sezione[k] = S("A");
    }
    return a;
}

// What a stored registration put in the balances: its lines in order, slot by slot.
posting::ArrayContabili righeSalvate(db::Database& db, qint32 operazioneContabile, const QString& tipo) {
    posting::ArrayContabili o;
    db::Recordset rs = db.openRecordset(
        S("SELECT * FROM vlm_01m WHERE OPERAZIONE = ? AND TIPOMOMA = ? ORDER BY NUMRIGA"), {operazioneContabile, tipo});
    for (int k = 1; k <= 7 && !rs.EOF_(); ++k, rs.MoveNext()) {
        o.conto[k] = rs[S("CONTO")].str();
        o.tipo[k] = rs[S("TCLIFOR")].str();
        o.importo[k] = rs[S("IMPORTODOC")].cur();
        o.sezione[k] = rs[S("SEZIONE")].str();
    }
    rs.Close();
    return o;
}

// Posts the sale entry of a document over its own lines; `aggiungi` adds it when it has none.
void registraVendita(db::Database& db, const VenditaAperta& v, const Tabelle& t, qint64 operazione,
                     qint32 operazioneContabile, posting::ArrayContabili importi, int bancomat, bool aggiungi) {
    db::Recordset rsCoge = db.openRecordset(
        S("SELECT * FROM vlm_01m WHERE OPERAZIONE = ? AND TIPOMOMA = ? ORDER BY NUMRIGA"), {operazioneContabile, v.TI_PO});
    const bool esiste = !rsCoge.EOF_();
    if (!esiste && !aggiungi)
        return;
    posting::ArrayContabili salvati = esiste ? righeSalvate(db, operazioneContabile, v.TI_PO) : posting::ArrayContabili{};
    db::Recordset rsTesta = db.openRecordset(S("SELECT * FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(t.testa),
                                             {operazione, v.TI_PO});
    db::Recordset rsIva = db.openRecordset(S("SELECT * FROM vlm_01i WHERE OPERMAGA = ? AND TIPO = ?"), {operazione, v.TI_PO});
    posting::Registrazione r;
    r.operMoma = QString::number(operazione);
    r.tipoMoma = v.TI_PO;
    r.tipoContabile = S("FTV");
    r.operazione = operazioneContabile;
    r.nuoveRighe = !esiste;
    r.programma = v.PRO_GRAMMAMMA;
    r.dataIns = ctx().DATAlavoro;
    r.dataDoc = ctx().DATAlavoro;
    r.bancomat = bancomat;
    posting::REGISTRAcontabile(r, importi, salvati, rsCoge, &rsIva, &rsTesta);
}

void ricalcola(db::Database& db, const Tabelle& t, qint64 operazione, const QString& tipo) {
    db::Recordset testa =
        db.openRecordset(S("SELECT * FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(t.testa), {operazione, tipo});
    db::Recordset corpo = db.openRecordset(
        S("SELECT * FROM %1 WHERE OPERAZIONE = ? AND TIPO = ? ORDER BY NUMRIG").arg(t.corpo), {operazione, tipo});
    db::Recordset iva = db.openRecordset(S("SELECT * FROM vlm_01i WHERE OPERMAGA = ? AND TIPO = ?"), {operazione, tipo});
    if (testa.EOF_())
        throw Rifiuto{S("Attenzione: testata dell'operazione %1 non trovata.").arg(operazione)};
    if (!posting::RICALCOLAopemaga::RICALCOLAtotali(S("vendite"), testa, corpo, iva))
        throw Rifiuto{};   // reported by the recalculation
}

// The customer's last price and progressive of the row's article move from `da` to `a`.
void spostaPrezzi(const db::Recordset& riga, const QString& da, const QString& a) {
    auto dati = [&](const QString& parte, int storno) {
        posting::DatiPrezzoParte d;
        d.articolo = riga[S("CODICE")].str();
        d.quantita = riga[S("QUA")].cur();
        d.prezzo = riga[S("PREZZO")].cur();
        d.sco1 = riga[S("SCO1")].cur();
        d.sco2 = riga[S("SCO2")].cur();
        d.sco3 = riga[S("SCO3")].cur();
        d.sco4 = riga[S("SCO4")].cur();
        d.tipoCombinato = riga[S("TQUA")].str().trimmed() + riga[S("TIPO")].str().trimmed();
        d.tipo = riga[S("TIPO")].str();
        d.parte = parte;
        d.storno = storno;
        d.data = ctx().DATAlavoro;
        return d;
    };
    if (riga[S("CODICE")].str().trimmed().isEmpty())
        return;
    if (!da.trimmed().isEmpty()) {
        auto d = dati(da, 1);
        posting::AGGIORNApc(S("C"), d);
    }
    auto d = dati(a, 0);
    posting::AGGIORNApc(S("C"), d);
}

void mostraErrore(const QString& testo) {
    if (!testo.isEmpty())
        MsgBox(testo, dialogs::vbOKOnly);
}

} // namespace

void eliminaSceltaCliente(const QString& PERCORSOprogramma, const QString& UTENTEcorrente) {
    if (!files::isPlainName(UTENTEcorrente + S("SELcliente")))
        return;
    const QString file = PERCORSOprogramma + QLatin1Char('\\') + UTENTEcorrente + S("SELcliente");
    if (files::fileExists(file))
        files::removeFile(file);
}

QString clienteSceltoAccorpa(const QString& PERCORSOprogramma, const QString& UTENTEcorrente) {
    if (!files::isPlainName(UTENTEcorrente + S("SELcliente")))
        return {};
    const auto riga = files::readFirstLine(PERCORSOprogramma + QLatin1Char('\\') + UTENTEcorrente + S("SELcliente"));
    if (!riga)
        return {};
    const QString codice = riga->trimmed();
    if (codice == QLatin1String("1234567890") || codice.compare(S("CL-GE"), Qt::CaseInsensitive) == 0)
        return {};
    return codice;
}

std::optional<QString> testoNuovoCliente(db::Database& db, const QString& codice) {
    db::Recordset rs = db.openRecordset(S("SELECT RAGSOC FROM vlm_cl WHERE CODICE = ?"), {codice});
    if (rs.EOF_())
        return std::nullopt;
    const QString ragsoc = rs[S("RAGSOC")].str();
    rs.Close();
    return S("Nuovo cliente ") + codice + QLatin1Char('\n') + ragsoc;
}

EsitoAccorpa TRASFERISCEvendita(db::Database& db, const VenditaAperta& v, const QString& cliente,
                                const QList<int>& righeLista, qint32 operazioneContabile, int bancomat) {
    EsitoAccorpa e;
    if (cliente.trimmed().isEmpty())
        return e;
    try {
        db::Transaction tr(db);

        // B. The target: the first open voucher, else the first open operation (not this sale).
        Tabelle t = kBuoni;
        qint64 opT = 0;
        qint32 coT = 0;
        QString tipoT;
        auto cerca = [&](const Tabelle& tab, bool escludiVendita) {
            QString sql = S("SELECT OPERAZIONE, OPERCO, TIPO FROM %1 WHERE CLIFOR = ? AND TCLIFOR = 'C' "
                            "AND FAT = '' AND BOLLA = ''").arg(tab.testa);
            QVariantList p{cliente};
            if (escludiVendita) {
                sql += S(" AND NOT (OPERAZIONE = ? AND TIPO = ?)");
                p << v.operazione << v.TI_PO;
            }
            db::Recordset rs = db.openRecordset(sql + S(" ORDER BY rowid"), p);
            if (rs.EOF_())
                return false;
            t = tab;
            opT = rs[S("OPERAZIONE")].toLong();
            coT = static_cast<qint32>(rs[S("OPERCO")].toLong());
            tipoT = rs[S("TIPO")].str();
            return true;
        };
        if (cerca(kBuoni, false)) {
            e.destinazione = Destinazione::BuonoAperto;
        } else if (cerca(kOperazioni, true)) {
            e.destinazione = Destinazione::OperazioneAperta;
        } else {
            e.destinazione = Destinazione::NuovoBuono;
            QString area = S("VENDITE");
            const QString numeri = posting::NUOVAope(db, area);
            const int sep = numeri.indexOf(S("_-"));
            if (sep < 0)
                throw Rifiuto{S("Attenzione: numerazione delle operazioni non disponibile.")};
            opT = numeri.left(sep).toLongLong();
            coT = numeri.mid(sep + 2, 10).toInt();
            tipoT = v.TI_PO;
            t = kBuoni;
            db.execute(S("INSERT INTO vlm_01tb (OPERAZIONE, TIPO, CODIVA, DATA, TCLIFOR, CLIFOR, UTENTE, OPERCO, "
                         "TESTFATT, SCODE, STORNO_AV, FAT, BOLLA) VALUES (?, ?, '', ?, 'C', ?, ?, ?, 'N', ?, 0, '', '')"),
                       {opT, S("VF"), ctx().DATAlavoro, cliente, ctx().UTENTEcorrente, coT,
                        ctx().SCONTOdefiscalizzato.left(1)});
        }
        if (tipoT != v.TI_PO)
            throw Rifiuto{S("Attenzione: il documento aperto del cliente (operazione %1) non è una vendita: "
                            "nessuna riga è stata spostata.").arg(opT)};
        // A target without accounting number gets one now, so its entry is found again next time.
        if (coT == 0) {
            coT = posting::ASSEGNAOPERAZIONEcont(db);
            db.execute(S("UPDATE %1 SET OPERCO = ? WHERE OPERAZIONE = ? AND TIPO = ?").arg(t.testa), {coT, opT, tipoT});
        }

        // C. Row numbers after the target's highest one.
        int prossima = db.scalar(S("SELECT MAX(NUMRIG) FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(t.corpo),
                                 {opT, tipoT}).toInt();

        // D. The rows move in the list's order.
        QStringList colonneDest;
        for (const db::FieldInfo& f : db.fields(t.corpo))
            colonneDest << f.name.toUpper();
        const QString clienteVendita = db.scalar(S("SELECT CLIFOR FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = ?"),
                                                 {v.operazione, v.TI_PO}).toString();
        QSet<int> visti;
        for (int numrig : righeLista) {
            if (visti.contains(numrig))
                continue;
            visti.insert(numrig);
            db::Recordset riga = db.openRecordset(S("SELECT * FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = ? AND NUMRIG = ?"),
                                                  {v.operazione, v.TI_PO, numrig});
            if (riga.EOF_())
                throw Rifiuto{S("Anomalia lettura corpo.")};
            ++prossima;
            QStringList colonne;
            QStringList segnaposti;
            QVariantList valori;
            for (const QString& nome : riga.fieldNames()) {
                const QString n = nome.toUpper();
                if (!colonneDest.contains(n))
                    continue;
                colonne << nome;
                segnaposti << S("?");
                if (n == QLatin1String("NUMRIG"))
                    valori << prossima;
                else if (n == QLatin1String("OPERAZIONE"))
                    valori << opT;
                else if (n == QLatin1String("CLIFOR"))
                    valori << cliente;
                else
                    valori << riga[nome].value();
            }
            db.execute(S("INSERT INTO %1 (%2) VALUES (%3)").arg(t.corpo, colonne.join(S(", ")), segnaposti.join(S(", "))),
                       valori);
            spostaPrezzi(riga, clienteVendita.compare(S("CL-GE"), Qt::CaseInsensitive) == 0 ? QString() : clienteVendita,
                         cliente);
            riga.Close();
            db.execute(S("DELETE FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = ? AND NUMRIG = ?"),
                       {v.operazione, v.TI_PO, numrig});
            ++e.righeSpostate;
        }

        // E. Totals and VAT summaries of both documents.
        ricalcola(db, kOperazioni, v.operazione, v.TI_PO);
        posting::AGGIUNGERECiva(S("vlm_01i"), QString::number(opT), v.TI_PO, coT);
        ricalcola(db, t, opT, v.TI_PO);

        // F. Both sale entries over their own lines: the sale's amounts leave the balances as
        // the target's arrive. The counter sale posts as the counter does: what is left on it (the
        // copies of earlier sales it took back stay with it).
        if (operazioneContabile != 0) {
            posting::ArrayContabili salvati;
            interno::ripostaVendita(db, v, operazioneContabile, salvati, bancomat);
        }
        registraVendita(db, v, t, opT, coT, importiVendita(db, opT, v.TI_PO, cliente, S("C")), bancomat, true);
        // What was collected on the rows moved is paid on the customer's document, once.
        portaIncassi(db, v, t.testa, opT, cliente);

        e.TOTALEL = vb::Currency::fromVariant(
            db.scalar(S("SELECT TOTALEL FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = ?"), {v.operazione, v.TI_PO}));
        tr.commit();
        e.eseguito = true;
        e.operazione = opT;
        e.operazioneContabile = coT;
    } catch (const Rifiuto& r) {
        mostraErrore(r.messaggio);
        return EsitoAccorpa{};
    } catch (const posting::PostingRefused&) {
        return EsitoAccorpa{};   // already reported
    } catch (const JetError& err) {
        MsgBox(S("Attenzione: vendita non accorpata (%1).").arg(dettaglioErrore(err)),
               dialogs::vbOKOnly);
        return EsitoAccorpa{};
    }
    return e;
}

EsitoAccorpa ACCORPAvendita(db::Database& db, const VenditaAperta& v, const QString& cliente,
                            const QList<int>& righeLista, qint32 operazioneContabile, int bancomat, QString& TXTNUOCLI) {
    if (cliente.trimmed().isEmpty())
        return {};
    // A sale with no rows to move makes no document for the customer.
    if (righeLista.isEmpty()) {
        MsgBox(S("Attenzione: Nessuna riga da trasferire al cliente."), dialogs::vbOKOnly);
        return {};
    }
    const auto testo = testoNuovoCliente(db, cliente);
    if (!testo) {
        MsgBox(S("Attenzione: Cliente non trovato (") + cliente + S(")."), dialogs::vbOKOnly);
        return {};
    }
    TXTNUOCLI = *testo;
    const int risposta =
        MsgBox(S("Conferma la selezione del cliente ? "), dialogs::vbInformation | dialogs::vbYesNo | dialogs::vbDefaultButton1);
    QCoreApplication::processEvents();
    if (risposta == dialogs::vbNo)
        return {};
    EsitoAccorpa e = TRASFERISCEvendita(db, v, cliente, righeLista, operazioneContabile, bancomat);
    if (!e.eseguito)
        return e;
    if (const auto t = testoNuovoCliente(db, cliente))
        TXTNUOCLI = *t;
    MsgBox(S("Elaborazione conclusa."), dialogs::vbOKOnly);
    return e;
}

} // namespace velmo::posting
