/*
 * Seeds the archive, then offers helpers that open an operation, build an entry row and post it,
 * and others that read back what was stored. A test usually goes through nuova, riga and scrivi in
 * that order, because riga takes the teacher from the latest operation in the archive. scrivi
 * passes the shared row counter and totals on to SCRIVEriga, so they grow from one call to the
 * next. The reading helpers query the archive afresh each time and show the state after the last
 * posting.
 */
#pragma once
// The sample-copy tests' world: the counter fixture's archive (articles LIB1 priced 10 with
// stock 5, LIB2 priced 20 with stock 3, CAN1, VAT codes, stores DP and D2, supplier FORN1) with
// three teachers and two schools, a signed-in user and the archive check's starting point.
//   INS1 "Verdi Anna"   one school SC1
//   INS2 "Bianchi Luca" schools SC1 and SC2
//   INS3 "Neri Ugo"     no school
#include "counter/fixture_banco.h"

#include "posting/vendita_aperta.h"
#include "samples/saggi_operazione.h"
#include "samples/saggi_righe.h"
#include "support/verifica_prova.h"
#include "posting/riga_magazzino.h"

namespace velmo::samples::test {

using counter::test::euro;

// Inherits the archive arc and the context from the counter's fixture, so a change to that one's
// articles or prices reaches these tests as well.
class SaggiTest : public counter::test::BancoTest {
protected:
    void SetUp() override {
        // Must come first, as the statements below need the archive it prepares.
        BancoTest::SetUp();
        commessoSenzaAvvisi();
        arc->execute(QStringLiteral("INSERT INTO vlm_sc (CODICEISTI, ISTITUTO, CITTA) VALUES "
                                    "('SC1', 'Liceo Galilei', 'FIRENZE'), ('SC2', 'Istituto Dante', 'PRATO')"));
        arc->execute(QStringLiteral("INSERT INTO vlm_ins (CODICE, CO_NO, VIA, CITTA, CAP, TELEFONO, EMAIL, SCUOLA1, "
                                    "SCUOLA2) VALUES "
                                    "('INS1', 'Verdi Anna', 'Via Roma 1', 'FIRENZE', '00100', '055123', 'a@b.it', 'SC1', NULL), "
                                    "('INS2', 'Bianchi Luca', NULL, 'PRATO', NULL, NULL, NULL, 'SC1', 'SC2'), "
                                    "('INS3', 'Neri Ugo', NULL, NULL, NULL, NULL, NULL, NULL, NULL)"));
        // No WHERE clause: every article gets this supplier, so riga finds one in CODICEFO
        // whatever code it is given.
        arc->execute(QStringLiteral("UPDATE vlm_art SET CODICEFO = 'FORN1'"));
        // Comes last, so that the schools, teachers and supplier set above are part of the
        // starting point and don't show up as differences.
        base = posting::verifica::riferimento(*arc);
    }

    // A new operation of `insegnante`, as F11 makes it.
    OperazioneSaggi nuova(const QString& insegnante = QStringLiteral("INS1")) {
        const NuovaOperazione n = NUOVAoperazione(*arc, insegnante, ctx().DATAlavoro, ctx().UTENTEcorrente);
        OperazioneSaggi o;
        o.operazione = n.operazione;
        // The same working date that was passed to NUOVAoperazione, so the header and the later
        // postings agree on the day.
        o.DATAscarico = ctx().DATAlavoro;
        return o;
    }

    // The entry row of an article as its loading leaves it.
    posting::RigaBanco riga(const QString& codice, const QString& qua = QStringLiteral("1")) {
        posting::RigaBanco r;
        // The article must exist: its fields are read below without looking at EOF_.
        const db::Recordset art = arc->openRecordset(QStringLiteral("SELECT * FROM vlm_art WHERE CODICE = ?"), {codice});
        r.TXTCODART = codice;
        r.quantita = posting::cifraCampo(qua);
        r.colli = vb::Currency();
        // The stored figure is turned into text and read back by cifraCampo, the same way a typed
        // quantity is read.
        r.prezzo = posting::cifraCampo(posting::testoNumero(art[QStringLiteral("PREZZO")].cur()));
        r.sconto1 = r.sconto2 = r.sconto3 = r.sconto4 = vb::Currency();
        r.Txtiva = art[QStringLiteral("CODIVA")].str();
        r.giacenza = posting::cifraCampo(posting::testoNumero(art[QStringLiteral("GIACENZA")].cur()));
        r.ultimoAcquisto = vb::Currency();
        r.txtdes = art[QStringLiteral("DESCRIZ")].str();
        r.txtfor = art[QStringLiteral("CODICEFO")].str();
        // Takes the teacher of the highest-numbered SS operation. With two operations open, a row
        // meant for the first still gets the second one's teacher unless the test sets the field
        // itself.
        r.txtCODcli = arc->scalar(QStringLiteral("SELECT CLIFOR FROM vlm_01t WHERE TIPO = 'SS' ORDER BY OPERAZIONE DESC"))
                          .toString();
        r.CMBdeposito = QStringLiteral("Deposito principale --(DP)");
        r.peso = vb::Currency();
        r.TIPOarticolo = art[QStringLiteral("TART")].str().toUpper();
        // One filled description among the three is enough to set the flag.
        for (const char* d : {"DESCRIZ1", "DESCRIZ2", "DESCRIZ3"})
            if (!art[QLatin1String(d)].str().isEmpty())
                r.DESCRIZIONIaggiuntive = true;
        return r;
    }

    // The row comes in by value, so whatever SCRIVEriga does to it stays in this copy and a test
    // can write the same row twice.
    posting::EsitoRiga scrivi(const OperazioneSaggi& o, posting::RigaBanco r, const QString& tasto, const QString& tqua,
                              vb::Currency quaOrdine = {}) {
        return SCRIVEriga(*arc, o, r, tasto, tqua, quaOrdine, ultima, totali);
    }

    vb::Currency cifra(const QString& sql, const QVariantList& p = {}) {
        return vb::Currency::fromVariant(arc->scalar(sql, p));
    }
    vb::Currency deposito(const QString& codice, const char* campo, const QString& maga = QStringLiteral("DP")) {
        // COALESCE covers a column that is NULL. When the article has no record in that store the
        // query returns no row at all, and the result depends on how an empty value is converted.
        return cifra(QStringLiteral("SELECT COALESCE(%1, 0) FROM vlm_01s WHERE CODICE = ? AND MAGA = ?").arg(QLatin1String(campo)),
                     {codice, maga});
    }
    vb::Currency giacenza(const QString& codice) {
        return cifra(QStringLiteral("SELECT GIACENZA FROM vlm_art WHERE CODICE = ?"), {codice});
    }
    vb::Currency testa(qint64 operazione, const char* campo) {
        return cifra(QStringLiteral("SELECT COALESCE(%1, 0) FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'SS'")
                         .arg(QLatin1String(campo)),
                     {operazione});
    }
    vb::Currency ordinato(const QString& codice) {
        // COALESCE stands outside SUM because a sum over no rows is NULL; an article without
        // orders therefore counts 0.
        return cifra(QStringLiteral("SELECT COALESCE(SUM(QUANTITA), 0) FROM vlm_ord WHERE CODICE = ?"), {codice});
    }
    vb::Currency progressivo(const QString& insegnante, const QString& codice, const char* campo) {
        return cifra(QStringLiteral("SELECT COALESCE(%1, 0) FROM vlm_01p WHERE CODCLIFOR = ? AND CODARTIC = ? AND CLIFOR = 'I'")
                         .arg(QLatin1String(campo)),
                     {insegnante, codice});
    }
    // The rows of an operation as "NUMRIG TQUA TIPOF CODICE QUA LEGATOA".
    QStringList righe(qint64 operazione) {
        QStringList l;
        db::Recordset rs = arc->openRecordset(
            QStringLiteral("SELECT * FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = 'SS' ORDER BY NUMRIG"), {operazione});
        // A main row has no link, so its line would end in a space; trimmed() removes it, and
        // expected strings are written without one.
        for (; !rs.EOF_(); rs.MoveNext())
            l << QStringLiteral("%1 %2 %3 %4 %5 %6")
                     .arg(rs[QStringLiteral("NUMRIG")].str(), rs[QStringLiteral("TQUA")].str(), rs[QStringLiteral("TIPOF")].str(),
                          rs[QStringLiteral("CODICE")].str(), posting::testoNumero(rs[QStringLiteral("QUA")].cur()),
                          rs[QStringLiteral("LEGATOA")].str())
                     .trimmed();
        return l;
    }

    posting::verifica::Riferimento base;
    // The last row number used in the operation. A test that opens a second operation must set it
    // back to 0 to number its rows from 1.
    int ultima = 0;
    posting::TotaliBanco totali;
};

} // namespace velmo::samples::test
