#include "posting/riepilogo_iva.h"

#include "platform/context.h"
#include "platform/db_cursor.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "posting/archivio_aperto.h"
#include "posting/calcolo.h"
#include "posting/iva.h"
#include "posting/iva_data.h"

namespace velmo::posting {

using vb::Currency;

namespace {

QString tabellaRiepilogo(const QString& nome) {
    return nome.toUpper().contains(QLatin1String("VLM_PRI")) ? QStringLiteral("vlm_pri") : QStringLiteral("vlm_01i");
}

// The summary row in memory: six slots and the used-book total.
struct Slot {
    QString codice;
    Currency imponibile, iva;
};

} // namespace

QString AGGIUNGERECiva(const QString& tabella, const QString& operazione, const QString& tipo,
                       qint32 operazioneContabile) {
    const QString t = tabellaRiepilogo(tabella);
    db::Database& db = archivioAperto();
    const qint64 numero = static_cast<qint64>(vb::Val(operazione));
    db::Transaction tr(db);
    const QVariant esiste = db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE OPERMAGA = ? AND TIPO = ?").arg(t),
                                      {numero, tipo});
    if (esiste.isNull()) {
        db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM %1 WHERE OPERMAGA = ? AND TIPO = ?").arg(t),
                                           {numero, tipo});
        rs.AddNew();
        rs.set(QStringLiteral("OPERMAGA"), numero);
        rs.set(QStringLiteral("OPERAZIONE"), operazioneContabile);
        rs.set(QStringLiteral("TIPO"), tipo);
        for (int k = 1; k <= 6; ++k) {
            rs.set(QStringLiteral("CIVA%1").arg(k), QString(QLatin1String("")));
            rs.set(QStringLiteral("TOTIMP%1").arg(k), Currency().toVariant());
            rs.set(QStringLiteral("TOTIVA%1").arg(k), Currency().toVariant());
        }
        for (const char* b : {"TRA", "ALT", "ESE", "CONAI"}) {
            rs.set(QStringLiteral("CIVA%1").arg(QLatin1String(b)), QString(QLatin1String("")));
            rs.set(QStringLiteral("IMP%1").arg(QLatin1String(b)), Currency().toVariant());
            rs.set(QStringLiteral("IVA%1").arg(QLatin1String(b)), Currency().toVariant());
        }
        rs.set(QStringLiteral("IMPORTOUSATO"), Currency().toVariant());
        rs.Update();
        rs.Close();
    }
    tr.commit();
    return QString();
}

namespace REGISTRAiva {

void SOMMAivariga(Currency& imponibileUnitario, Currency& ivaUnitaria, QString& codiceIva, Currency quantita,
                  const Riepilogo& riepilogo, int modo, Currency usatoUnitario, const QDate& dataDocumento,
                  const Riga& riga, const Testata& testata, bool scontoDefiscalizzato) {
    // Every look-up that can refuse the row comes before anything is written.
    aliquotaIva(codiceIva);
    QString codice = codiceIva;
    Currency imponibile = imponibileUnitario;
    Currency iva = ivaUnitaria;
    const QString inVigore = CONTROLLAdataiva(codice, dataDocumento);
    if (inVigore != codice) {
        codice = inVigore;
        aliquotaIva(codice);
        if (!(imponibile + iva).isZero()) {
            auto calcola = [&](bool vuoleIva, bool vuoleImponibile) {
                Currency s1 = riga.SCO1, s2 = riga.SCO2, s3 = riga.SCO3, s4 = riga.SCO4;
                return SCORPORAprezzo(riga.PREZZO, s1, s2, s3, s4, riga.VARIAZ, scontoDefiscalizzato, codice,
                                      testata.CODIVA, testata.TIPO, vuoleIva, vuoleImponibile);
            };
            imponibile = calcola(false, true);
            iva = calcola(true, false);
        }
    }

    db::Database& db = archivioAperto();
    const QString tabella = tabellaRiepilogo(riepilogo.tabella);
    db::Transaction tr(db);
    // The summary's slots read and written by their own statements: a document's rows each pass
    // here, and a recordset of the whole row cost more than the sums.
    Slot slot[7];
    Currency usato;
    {
        db::Cursor rs(db.shared_from_this(),
                      QStringLiteral("SELECT CIVA1, TOTIMP1, TOTIVA1, CIVA2, TOTIMP2, TOTIVA2, CIVA3, TOTIMP3, TOTIVA3, "
                                     "CIVA4, TOTIMP4, TOTIVA4, CIVA5, TOTIMP5, TOTIVA5, CIVA6, TOTIMP6, TOTIVA6, "
                                     "IMPORTOUSATO FROM %1 WHERE OPERMAGA = ? AND TIPO = ?")
                          .arg(tabella),
                      {riepilogo.OPERMAGA, riepilogo.TIPO});
        if (!rs.next())
            throw JetError(jet::NoCurrentRecord, QStringLiteral("Nessun record corrente."));
        for (int k = 1; k <= 6; ++k) {
            slot[k].codice = rs.text(3 * (k - 1));
            slot[k].imponibile = rs.currency(3 * (k - 1) + 1);
            slot[k].iva = rs.currency(3 * (k - 1) + 2);
        }
        usato = rs.currency(18);
    }

    // The slot of the code, else the first free one (an empty or Null code), else none.
    int k = 0;
    for (int i = 1; i <= 6 && !k; ++i)
        if (!slot[i].codice.isEmpty() && slot[i].codice.compare(codice, Qt::CaseInsensitive) == 0)
            k = i;
    for (int i = 1; i <= 6 && !k; ++i)
        if (slot[i].codice.isEmpty())
            k = i;
    if (!k && modo == AGGIUNGE) {
        const QString msg = QStringLiteral("Attenzione: l'operazione ha già sei codici iva diversi. "
                                           "Impossibile registrare la riga con il codice iva ") +
                            codice + QStringLiteral(".");
        MsgBox(msg, dialogs::vbOKOnly);
        throw PostingRefused(msg);
    }

    const Currency totaleIva = calcolo::prodotto(iva, quantita);
    const Currency totaleImponibile = calcolo::prodotto(imponibile, quantita);
    const Currency totaleUsato = calcolo::prodotto(usatoUnitario, quantita);
    if (modo == AGGIUNGE || modo == STORNA) {
        // A removal takes back exactly what an addition put in.
        const int segno = modo == AGGIUNGE ? 1 : -1;
        if (k) {
            slot[k].codice = codice;
            slot[k].iva += segno > 0 ? totaleIva : -totaleIva;
            slot[k].imponibile += segno > 0 ? totaleImponibile : -totaleImponibile;
        }
        usato += segno > 0 ? totaleUsato : -totaleUsato;
        // With prices without VAT too the slot keeps its rows' VAT, both ways: clearing it would
        // leave a summary that no removal can bring back, and a document posted with no VAT.
    }

    QString assegna = QStringLiteral("UPDATE %1 SET ").arg(tabella);
    QVariantList valori;
    if (k) {
        assegna += QStringLiteral("CIVA%1 = ?, ").arg(k);
        valori << slot[k].codice;
    }
    for (int i = 1; i <= 6; ++i) {
        assegna += QStringLiteral("TOTIMP%1 = ?, TOTIVA%1 = ?, ").arg(i);
        valori << slot[i].imponibile.toVariant() << slot[i].iva.toVariant();
    }
    valori << usato.toVariant() << riepilogo.OPERMAGA << riepilogo.TIPO;
    db.execute(assegna + QStringLiteral("IMPORTOUSATO = ? WHERE OPERMAGA = ? AND TIPO = ?"), valori);
    tr.commit();

    codiceIva = codice;
    imponibileUnitario = imponibile;
    ivaUnitaria = iva;
}

void SOMMAivariga(Currency& imponibileUnitario, Currency& ivaUnitaria, QString& codiceIva, Currency quantita,
                  db::Recordset& rsIva, const QString& tabellaIva, int modo, Currency usatoUnitario,
                  const QDate& dataDocumento, db::Recordset& rsCorpo, db::Recordset& rsTesta,
                  bool scontoDefiscalizzato) {
    const Riepilogo riepilogo{tabellaIva, rsIva[QStringLiteral("OPERMAGA")].toLong(), rsIva[QStringLiteral("TIPO")].str()};
    Riga riga{rsCorpo[QStringLiteral("PREZZO")].cur(), rsCorpo[QStringLiteral("SCO1")].cur(),
              rsCorpo[QStringLiteral("SCO2")].cur(),   rsCorpo[QStringLiteral("SCO3")].cur(),
              rsCorpo[QStringLiteral("SCO4")].cur(),   rsCorpo[QStringLiteral("VARIAZ")].cur()};
    const Testata testata{rsTesta[QStringLiteral("CODIVA")].str(), rsTesta[QStringLiteral("TIPO")].str()};
    // A sale's row, split again at a code in force, is split from the net it charges, as its
    // shares were and as the recalculation splits it; a purchase's from its price.
    bool defiscalizzato = scontoDefiscalizzato;
    if (testata.TIPO != QLatin1String("AM") && testata.TIPO != QLatin1String("BF") &&
        CONTROLLAdataiva(codiceIva, dataDocumento) != codiceIva) {
        riga = Riga{SCORPORAprezzo(riga.PREZZO, riga.SCO1, riga.SCO2, riga.SCO3, riga.SCO4, riga.VARIAZ,
                                   scontoDefiscalizzato, rsCorpo[QStringLiteral("CODIVA")].str(), {},
                                   QStringLiteral("VF"), false, false),
                    {}, {}, {}, {}, {}};
        defiscalizzato = false;
    }
    SOMMAivariga(imponibileUnitario, ivaUnitaria, codiceIva, quantita, riepilogo, modo, usatoUnitario, dataDocumento,
                 riga, testata, defiscalizzato);
    rsIva.Requery();
}

} // namespace REGISTRAiva

} // namespace velmo::posting
