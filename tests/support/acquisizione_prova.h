#pragma once
// Documents to take rows from and documents to take them into, for the acquisition tests: a
// supplier's delivery notes and consignment loads, a customer's delivery notes, written through
// the row front end as their windows save them (so their stock is already counted), and the
// purchase or invoice open in the calling window.
//
// Uses the stock-row fixture of tests/posting (linked into the tests that include this).
#include "posting/test_stock_fixture.h"
#include "sales/acquisizione.h"

#include <QDate>
#include <QString>

#include <memory>

namespace velmo::testing {

class ArchivioAcquisizioni : public ArchivioMagazzino {
protected:
    void SetUp() override;

    // A saved source document: header `numero` in `tabella` ("vlm_01tb" or "vlm_01t"), marked to
    // be invoiced, with the number `documento` dated 05/03/2013 (none when empty), and rows of
    // `quantita` pieces of ART1 at 10,00 (one package each), one per quantity.
    std::unique_ptr<Operazione> sorgente(qint64 numero, const QString& tipo, const QString& tqua, const QString& parte,
                                         const QString& tabella, const QList<int>& quantita,
                                         const QString& documento = QStringLiteral("7"));
    // The document open in the calling window, and the dialog's view of it.
    std::unique_ptr<Operazione> destinazione(qint64 numero, const QString& tipo, const QString& parte);
    sales::acquisizione::Destinazione dest(Operazione& op, const QString& daDove, const QString& cosa);

    // The entries the dialog lists for the mode.
    QList<sales::acquisizione::Voce> voci(sales::acquisizione::Modo modo, const QString& parte, const QString& tipo,
                                          qint64 esclusa, QString archivio = QStringLiteral("VLM_01TB"));
    // The entry loaded into the edit frame with the quantity `qua` typed ("" keeps the open one).
    sales::acquisizione::CampiRiga campi(const sales::acquisizione::Voce& v, const QString& qua = {});

    // Every counter (ArchivioMagazzino::contatori) and the marks of every source row, to compare
    // before and after.
    QStringList stato();
    // Rows of an operation's rows table, as "NUMRIG:CODICE:QUA:TQUA".
    QStringList righe(const QString& tabella, qint64 operazione, const QString& tipo);
};

} // namespace velmo::testing
