// Operations and accounting of the company archive: operation headers and rows (with the
// delivery-document and quote pairs of the same layout), the VAT summary of each operation,
// the accounting movements and the ledger sub-accounts with their balances. The counters of
// the company record and the balance and rate fields of registries owned elsewhere are added
// with Registry::extend.
//
// Counters and amounts the program adds to are NOT NULL DEFAULT 0. Operation and accounting
// numbers are 32-bit. Other groups add their own fields to these tables with extend.
#include "schema/registry.h"

namespace velmo::schema {

namespace {

QString s(const char* n) { return QString::fromLatin1(n); }

// Header of an operation: vlm_01t, vlm_01tb (delivery notes and vouchers) and vlm_pr (quotes).
std::vector<Field> headerFields() {
    std::vector<Field> f{
        long_(s("OPERAZIONE")), text(s("TIPO"), 2), text(s("MENUPROV"), 2), text(s("TMOV"), 2),
        text(s("CLIFOR"), 20), text(s("TCLIFOR"), 1), text(s("NOME"), 100), text(s("VIA"), 100),
        text(s("CITTA"), 60), text(s("CAP"), 10), text(s("PROV"), 2), text(s("TELEFONO"), 30),
        text(s("EMAIL"), 100), text(s("PIVA"), 16), text(s("CF"), 16), text(s("DOCUMENTO"), 30),
        date(s("DATA")), date(s("DATAultaccesso")), text(s("UTENTE"), 20),
        zero(long_(s("OPERCO"))), text(s("CODIVA"), 3), text(s("TESTFATT"), 1), text(s("SCODE"), 1),
        zero(currency(s("STORNO_AV"))), text(s("TRASPORTO"), 1),
        text(s("FAT"), 20), date(s("DATAFAT")), text(s("SEZIONALE"), 5),
        text(s("BOLLA"), 20), date(s("DATABOLLA")),
        text(s("TESTPARTITA"), 1), text(s("TESTRIBA"), 1),
        boolean(s("STATUS")), text(s("STATUS_UTENTE"), 20),
        zero(long_(s("OPEFATDIF"))),
        text(s("SCUOLA"), 15), text(s("CLASSE"), 10), text(s("SEZIONE"), 5),
        // Expenses, levy, discount and payments of the document.
        zero(currency(s("SPESETRA"))), zero(currency(s("SPESEFAT"))), zero(currency(s("SPESEESE"))),
        zero(currency(s("TCONAI"))), zero(currency(s("PESOCONAI"))), zero(currency(s("CONAI"))),
        text(s("CODIVACONAI"), 3), zero(currency(s("SCONTO"))), zero(currency(s("PAGATO"))),
        zero(currency(s("DIFFERENZA"))), zero(currency(s("ACCONPREN"))),
        // Running totals of the rows.
        zero(currency(s("ARTICV"))), zero(currency(s("TOTALEL"))),
        zero(currency(s("ARTICP"))), zero(currency(s("TOTALEP"))),
        zero(currency(s("ARTICVU"))), zero(currency(s("TOTALEVU"))),
        zero(currency(s("ARTICDU"))), zero(currency(s("TOTALEDU"))),
        zero(currency(s("ARTICAU"))), zero(currency(s("TOTALEAU"))),
        zero(currency(s("ARTICPU"))), zero(currency(s("TOTALEPU"))),
        zero(currency(s("TOTCOLLI"))), zero(currency(s("PESO"))),
        // Further document data.
        memo(s("NOTEBUONOI")), memo(s("DESTLIBERA")), text(s("NUMRICSF"), 20),
        date(s("DATAtrasporto")), text(s("ORAtrasporto"), 5), date(s("DATAORD")), text(s("NUMORD"), 20),
        text(s("CODDEST"), 3), text(s("CODPAGA"), 3), text(s("CODBANC"), 3), text(s("CODTITR"), 3),
        text(s("CODTRAS"), 3), text(s("CODVETT"), 3), text(s("CODCONS"), 3), text(s("CODASPE"), 3),
        date(s("DATASCONTRINO")), text(s("SCONTRINO"), 20), text(s("DESCOLLI"), 50),
    };
    return f;
}

// Rows of an operation: vlm_01c, vlm_01cb and vlm_prc. TQUA takes four letters: consignment
// loads are written as "CDAM" and "DCAM".
std::vector<Field> rowFields() {
    return {
        long_(s("OPERAZIONE")), text(s("TIPO"), 2), zero(long_(s("NUMRIG"))),
        text(s("CODICE"), 20), text(s("DESCRIZ"), 55), text(s("TQUA"), 4),
        zero(currency(s("QUA"))), zero(currency(s("PREZZO"))),
        zero(currency(s("SCO1"))), zero(currency(s("SCO2"))), zero(currency(s("SCO3"))),
        zero(currency(s("SCO4"))), zero(currency(s("VARIAZ"))), zero(currency(s("COLLI"))),
        text(s("CODIVA"), 3), text(s("MAGA"), 10), text(s("NUMPER"), 30),
        text(s("FORNIT"), 15), text(s("PRODUT"), 15), text(s("CLIFOR"), 20), text(s("TCLIFOR"), 1),
        text(s("TIPOF"), 3), text(s("UTENTE"), 20), text(s("DASTAMP"), 1),
        zero(long_(s("GRSCONTRINO"))), text(s("TMOV"), 2),
        date(s("DATAP")), date(s("DATAOP")), date(s("ORA")), date(s("DATABUSTA")), text(s("STATO"), 2),
        text(s("TIPOUSATOingr"), 2), text(s("TESTUSATO"), 1),
        zero(currency(s("OPEUSATOCONS"))), zero(long_(s("PROGUSATO"))), text(s("BC"), 20),
        text(s("TEST_ACQU"), 1), zero(long_(s("OPE_ACQU"))), zero(long_(s("OPETESTATA"))),
        zero(long_(s("OPEFATDIF"))), zero(long_(s("OPE_AP"))),
    };
}

// VAT summary of an operation: vlm_01i, and vlm_pri for quotes.
std::vector<Field> vatSummaryFields() {
    std::vector<Field> f{long_(s("OPERMAGA")), zero(long_(s("OPERAZIONE"))), text(s("TIPO"), 2)};
    for (int i = 1; i <= 6; ++i) {
        f.push_back(text(QStringLiteral("CIVA%1").arg(i), 3));
        f.push_back(zero(currency(QStringLiteral("TOTIMP%1").arg(i))));
        f.push_back(zero(currency(QStringLiteral("TOTIVA%1").arg(i))));
    }
    for (const char* b : {"TRA", "ALT", "ESE", "CONAI"}) {
        f.push_back(text(QStringLiteral("CIVA%1").arg(QLatin1String(b)), 3));
        f.push_back(zero(currency(QStringLiteral("IMP%1").arg(QLatin1String(b)))));
        f.push_back(zero(currency(QStringLiteral("IVA%1").arg(QLatin1String(b)))));
    }
    f.push_back(zero(currency(s("IMPORTOUSATO"))));
    // What the rows of each bucket sum beyond the cents it holds: a row's write takes the bucket
    // from the rows' whole sum to the cent, as the recalculation does, without reading the rows.
    for (int i = 1; i <= 6; ++i) {
        f.push_back(zero(currency(QStringLiteral("RESTOIMP%1").arg(i))));
        f.push_back(zero(currency(QStringLiteral("RESTOIVA%1").arg(i))));
    }
    return f;
}

Table operationTable(const char* name, std::vector<Field> fields, QStringList key, std::vector<Index> idx) {
    return Table{s(name), DbKind::Archive, std::move(fields), std::move(key), std::move(idx)};
}

} // namespace

void declarePostingTables(Registry& r) {
    const auto a = DbKind::Archive;

    for (const char* t : {"vlm_01t", "vlm_01tb", "vlm_pr"}) {
        const QString n = s(t);
        r.add(operationTable(t, headerFields(), {s("OPERAZIONE"), s("TIPO")},
                             {Index{n + s("_clifor"), {s("TCLIFOR"), s("CLIFOR")}},
                              Index{n + s("_tipomenu"), {s("TIPO"), s("MENUPROV"), s("OPERAZIONE")}},
                              Index{n + s("_fat"), {s("TIPO"), s("FAT")}},
                              Index{n + s("_data"), {s("DATA")}},
                              // the documents invoiced into an invoice, freed when it goes
                              Index{n + s("_opefatdif"), {s("OPEFATDIF"), s("TIPO")}},
                              // a delivery-note number looked for among the notes at each
                              // numbering, however many the year holds. Partial (a number is
                              // looked for by value), so that what reads the notes by kind keeps
                              // the order of _tipomenu.
                              Index{n + s("_bolla"), {s("BOLLA"), s("TIPO")}, false, s("BOLLA IS NOT NULL")},
                              // a supplier's notes still to invoice, offered to an invoice load:
                              // a few among the year's thousands. The condition is the offer's own.
                              Index{n + s("_dafatturare"), {s("TCLIFOR"), s("CLIFOR"), s("TIPO")}, false,
                                    s("COALESCE(FAT, '') IN ('', '0') AND TESTFATT = 'S'")}}));
    }
    // Who holds the lock of a header beside its STATUS_UTENTE: the machine and the process
    // (id and start time), so that a lock left by a process that no longer runs can be told.
    r.add(operationTable("vlm_blocchi",
                         {text(s("TABELLA"), 10), long_(s("OPERAZIONE")), text(s("TIPO"), 2), text(s("UTENTE"), 20),
                          text(s("HOST"), 64), long_(s("PID")), text(s("AVVIO"), 20), text(s("DATAORA"), 19)},
                         {s("TABELLA"), s("OPERAZIONE"), s("TIPO")}, {}));
    // The documents whose totals, VAT summary and entry are to be brought in step with their
    // rows: a write the archive refused while they were held.
    r.add(operationTable("vlm_riallineare", {text(s("TABELLA"), 10), long_(s("OPERAZIONE")), text(s("TIPO"), 2),
                                             text(s("DATAORA"), 19)},
                         {s("TABELLA"), s("OPERAZIONE"), s("TIPO")}, {}));
    for (const char* t : {"vlm_01c", "vlm_01cb", "vlm_prc"}) {
        const QString n = s(t);
        std::vector<Index> indici{Index{n + s("_oper"), {s("OPERAZIONE"), s("TIPO"), s("NUMRIG")}, true},
                                  // a note's rows still to be taken, past those another document took
                                  Index{n + s("_aperte"), {s("OPERAZIONE"), s("TIPO"), s("OPE_ACQU"), s("OPEFATDIF")}},
                                  Index{n + s("_codice"), {s("CODICE")}},
                                  Index{n + s("_clifor"), {s("TCLIFOR"), s("CLIFOR")}},
                                  Index{n + s("_opefatdif"), {s("OPEFATDIF"), s("TIPO")}}};
        // the rows booked and ordered from a supplier, which a booking's order taken back counts:
        // a few among the title's rows. Its condition is the statement's own.
        if (n != QLatin1String("vlm_prc"))
            indici.push_back(Index{n + s("_ordinate"), {s("CODICE"), s("FORNIT")}, false, s("UPPER(TIPOF) = 'F5'")});
        // a used copy by its number among its article's rows, whatever the article's history.
        // Partial, so that only a statement naming the number reads through it and the rest keep
        // the order of the article's index.
        if (n == QLatin1String("vlm_01c")) {
            indici.push_back(Index{n + s("_usato"), {s("CODICE"), s("PROGUSATO")}, false, s("PROGUSATO IS NOT NULL")});
            // an article's bookings still open, in their order of booking, for a load to serve;
            // and those in the envelope. Partial for the same reason: a statement reads through
            // them only by stating the condition word for word.
            indici.push_back(Index{n + s("_prenotate"), {s("CODICE"), s("DATAP")}, false,
                                   s("TQUA = 'VP' AND COALESCE(STATO, '') = ''")});
            indici.push_back(Index{n + s("_busta"), {s("CODICE"), s("TQUA"), s("DATAP")}, false, s("STATO = '*'")});
        }
        r.add(operationTable(t, rowFields(), {}, std::move(indici)));
    }
    for (const char* t : {"vlm_01i", "vlm_pri"})
        r.add(operationTable(t, vatSummaryFields(), {s("OPERMAGA"), s("TIPO")}, {}));

    // Accounting movements: one row per journal line; the rows of one registration share
    // OPERAZIONE and are numbered by NUMRIGA.
    r.add(operationTable("vlm_01m",
                         {long_(s("OPERAZIONE")), zero(long_(s("NUMRIGA"))), zero(long_(s("OPERMOMA"))),
                          text(s("TIPOMOMA"), 2), zero(long_(s("EXOPERMOMA"))), text(s("TCLIFOR"), 1),
                          text(s("CONTO"), 20), text(s("SEZIONE"), 1), zero(currency(s("IMPORTODOC"))),
                          text(s("DESCRIZIONE"), 255), date(s("DATAINS")), date(s("ORA")), text(s("UTENTE"), 20),
                          text(s("DOCUMENTO"), 30), date(s("DATADOC")), text(s("PROT"), 5),
                          text(s("TIPORIGA"), 1), text(s("TIPOAUTOMATISMO"), 3), text(s("TIPOMOVIMENTO"), 2),
                          text(s("DACALCOLARE"), 1), zero(integer(s("BANCOMAT"))), text(s("NASSEGNO"), 30),
                          date(s("DATAASS")), boolean(s("DAMAGAZZ")), boolean(s("MOVFAT")),
                          text(s("TESTPARTITA"), 1), boolean(s("STATUS")), text(s("STATUS_UTENTE"), 20),
                          text(s("REGCASSA"), 10)},
                         {},
                         {Index{s("vlm_01m_oper"), {s("OPERAZIONE"), s("NUMRIGA")}},
                          Index{s("vlm_01m_opermoma"), {s("OPERMOMA"), s("TIPOMOMA"), s("OPERAZIONE"), s("NUMRIGA")}},
                          Index{s("vlm_01m_conto"), {s("TCLIFOR"), s("CONTO")}},
                          // a document's lines on its party's account, whatever the account's
                          // history: its balance, its open item's state. An index of its own, so
                          // that what reads an account whole keeps the order of vlm_01m_conto.
                          Index{s("vlm_01m_documento"), {s("DOCUMENTO"), s("TCLIFOR"), s("CONTO")}},
                          // an account's balance summed from its lines without reading them: the
                          // night's check of every account the day posted to. Partial (an amount is
                          // never Null, so it holds every line), so that only a statement naming its
                          // condition reads through it and the rest keep vlm_01m_conto's order.
                          Index{s("vlm_01m_saldo"), {s("TCLIFOR"), s("CONTO"), s("SEZIONE"), s("IMPORTODOC")}, false,
                                s("IMPORTODOC IS NOT NULL")}}));

    // Records that hang on an operation by its number and kind and go when it is deleted.
    for (const char* t : {"vlm_SCADENZE", "vlm_RIBA", "vlm_VUO"})
        r.add(operationTable(t, {long_(s("OPERAZIONE")), text(s("TIPO"), 2)}, {},
                             {Index{s(t) + s("_oper"), {s("OPERAZIONE"), s("TIPO")}}}));

    // Ledger sub-accounts with their running balances.
    r.add(operationTable("vlm_con",
                         {text(s("CODICE"), 20), text(s("DESCRIZION"), 100), text(s("MASTRO"), 20),
                          text(s("CLASSIFICA"), 2), text(s("TIPO"), 2), zero(currency(s("SALDODARE"))),
                          zero(currency(s("SALDOAVERE"))), zero(currency(s("SALDO")))},
                         {s("CODICE")},
                         {Index{s("vlm_con_mastro"), {s("MASTRO")}},
                          Index{s("vlm_con_descrizion"), {s("DESCRIZION")}}}));

    // Counters of the company record: each holds the last number handed out.
    r.extend(a, s("vlm_ditt"),
             {zero(long_(s("operazione"))), zero(long_(s("operaQ"))), zero(long_(s("operPREVEN"))),
              zero(long_(s("operaS"))), zero(long_(s("operCO")))});
    // Balances of customers and suppliers, kept in step with the movements.
    for (const char* t : {"vlm_cl", "vlm_fo"})
        r.extend(a, s(t), {zero(currency(s("SALDODARE"))), zero(currency(s("SALDOAVERE"))), zero(currency(s("SALDO")))});
    // Numeric columns of the coded lists (a VAT code's rate in N1, its de-taxed rate in N3).
    r.extend(a, s("vlm_alt"),
             {double_(s("N1")), double_(s("N2")), double_(s("N3")), double_(s("N4")), double_(s("N5"))});
}

} // namespace velmo::schema
