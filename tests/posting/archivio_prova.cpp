#include "archivio_prova.h"

#include "platform/context.h"
#include "posting/calcolo.h"

#include <map>

namespace velmo::testing {

using vb::Currency;

Currency eur(const char* testo) {
    bool ok = false;
    const Currency c = Currency::parse(QString::fromLatin1(testo).replace(QLatin1Char('.'), QLatin1Char(',')), &ok);
    EXPECT_TRUE(ok) << testo;
    return c;
}

void ArchivioPosting::SetUp() {
    resetContext();
    db_ = fixture_.create(schema::DbKind::Archive, QStringLiteral("VelmomaxARC.mdb"));
    Context& c = ctx();
    c.DBazienda = db_;
    c.UTENTEcorrente = QStringLiteral("MARIO");
    c.ANNOcorrente = QStringLiteral("2024");
    c.DATAlavoro = QDate(2024, 3, 15);
    c.PREZZIivacompresa = QStringLiteral("S");
    c.FORMATOprezzo = QStringLiteral("0.00");
    c.IVAstandard = QStringLiteral("22");
    c.IVAesente = QStringLiteral("ES");
    c.IVAtrasporto = QStringLiteral("22");
    c.CONTOcassa = QStringLiteral("0101");
    c.CONTOriba = QStringLiteral("0102");
    c.CONTOpos = QStringLiteral("0103");
    c.CONTOriporto = QStringLiteral("0201");
    c.CONTOivavendite = QStringLiteral("0301");
    c.CONTOivaacquisti = QStringLiteral("0302");
    c.CONTOacquisti = QStringLiteral("0401");
    c.CONTOspesetrasporto = QStringLiteral("0402");
    c.CONTOabbuoni = QStringLiteral("0403");
    c.CONTOspesevarie = QStringLiteral("0404");
    c.CONTOvendite = QStringLiteral("0501");
    c.CONTOricavitrasporto = QStringLiteral("0502");
    c.CONTOconai = QStringLiteral("0503");
    c.CONTOproventivari = QStringLiteral("0504");
    c.CONTOricaviesenti = QStringLiteral("0505");
    setClock([] { return QDateTime(QDate(2024, 3, 15), QTime(10, 30, 0)); });

    db_->execute(QStringLiteral("INSERT INTO vlm_ditt (DITTA, operazione, operaQ, operPREVEN, operaS, operCO) "
                                "VALUES ('Libreria Prova', 41, 7, 7, 3, 120)"));
    codiceIva(QStringLiteral("22"), 22);
    codiceIva(QStringLiteral("10"), 10);
    codiceIva(QStringLiteral("4"), 4, 4);
    codiceIva(QStringLiteral("ES"), 0, {}, {}, QStringLiteral("Esente art. 10"));
    codiceIva(QStringLiteral("20"), 20);
    codiceIva(QStringLiteral("21"), 21);
    for (const char* cl : {"CL-GE", "ROSSI", "BIANCHI"})
        cliente(QString::fromLatin1(cl));
    for (const char* fo : {"GEN", "FORN1"})
        fornitore(QString::fromLatin1(fo));
    for (const QString* conto : {&c.CONTOcassa, &c.CONTOriba, &c.CONTOpos, &c.CONTOriporto, &c.CONTOivavendite,
                                 &c.CONTOivaacquisti, &c.CONTOacquisti, &c.CONTOspesetrasporto, &c.CONTOabbuoni,
                                 &c.CONTOspesevarie, &c.CONTOvendite, &c.CONTOricavitrasporto, &c.CONTOconai,
                                 &c.CONTOproventivari, &c.CONTOricaviesenti})
        sottoconto(*conto);
}

void ArchivioPosting::TearDown() {
    DialogsTest::TearDown();
    setClock({});
    resetContext();
    db_.reset();
}

void ArchivioPosting::codiceIva(const QString& cod, double n1, QVariant n3, const QString& c1, const QString& c2,
                                const QString& c4) {
    db_->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES, N1, N3, C1, C2, C4) VALUES (?,?,?,?,?,?,?,?)"),
                 {QStringLiteral("CI"), cod, QStringLiteral("Iva ") + cod, n1, n3, c1, c2, c4});
}

void ArchivioPosting::cliente(const QString& codice) {
    db_->execute(QStringLiteral("INSERT INTO vlm_cl (CODICE, RAGSOC) VALUES (?, ?)"), {codice, codice});
}

void ArchivioPosting::fornitore(const QString& codice) {
    db_->execute(QStringLiteral("INSERT INTO vlm_fo (CODICE, RAGSOC) VALUES (?, ?)"), {codice, codice});
}

void ArchivioPosting::sottoconto(const QString& codice) {
    db_->execute(QStringLiteral("INSERT INTO vlm_con (CODICE, DESCRIZION) VALUES (?, ?)"), {codice, codice});
}

namespace {
QString tabellaDi(const QString& tipo) {
    return tipo == QLatin1String("C") ? QStringLiteral("vlm_cl")
           : tipo == QLatin1String("F") ? QStringLiteral("vlm_fo")
                                        : QStringLiteral("vlm_con");
}
} // namespace

ArchivioPosting::Saldo ArchivioPosting::saldo(const QString& tipo, const QString& conto) {
    db::Recordset rs = db_->openRecordset(
        QStringLiteral("SELECT SALDODARE, SALDOAVERE, SALDO FROM %1 WHERE CODICE = ?").arg(tabellaDi(tipo)), {conto});
    if (rs.EOF_()) {
        ADD_FAILURE() << "no party " << tipo.toStdString() << " " << conto.toStdString();
        return {};
    }
    return {rs[QStringLiteral("SALDODARE")].cur(), rs[QStringLiteral("SALDOAVERE")].cur(), rs[QStringLiteral("SALDO")].cur()};
}

ArchivioPosting::Saldo ArchivioPosting::movimenti(const QString& tipo, const QString& conto) {
    Saldo s;
    db::Recordset rs = db_->openRecordset(
        QStringLiteral("SELECT SEZIONE, IMPORTODOC FROM vlm_01m WHERE TCLIFOR = ? AND CONTO = ?"), {tipo, conto});
    for (; !rs.EOF_(); rs.MoveNext()) {
        if (rs[QStringLiteral("SEZIONE")].str() == QLatin1String("D"))
            s.dare += rs[QStringLiteral("IMPORTODOC")].cur();
        else if (rs[QStringLiteral("SEZIONE")].str() == QLatin1String("A"))
            s.avere += rs[QStringLiteral("IMPORTODOC")].cur();
    }
    s.saldo = s.dare - s.avere;
    return s;
}

::testing::AssertionResult ArchivioPosting::saldiCoerenti() {
    QStringList errori;
    for (const char* tipo : {"C", "F", "O"}) {
        const QString t = QString::fromLatin1(tipo);
        db::Recordset rs = db_->openRecordset(QStringLiteral("SELECT CODICE FROM %1").arg(tabellaDi(t)));
        for (; !rs.EOF_(); rs.MoveNext()) {
            const QString codice = rs[QStringLiteral("CODICE")].str();
            const Saldo s = saldo(t, codice);
            const Saldo m = movimenti(t, codice);
            if (s.dare != m.dare || s.avere != m.avere || s.saldo != m.saldo)
                errori << QStringLiteral("%1 %2: saldi %3/%4/%5, movimenti %6/%7/%8")
                              .arg(t, codice, posting::calcolo::testoImporto(s.dare),
                                   posting::calcolo::testoImporto(s.avere), posting::calcolo::testoImporto(s.saldo),
                                   posting::calcolo::testoImporto(m.dare), posting::calcolo::testoImporto(m.avere),
                                   posting::calcolo::testoImporto(m.saldo));
        }
    }
    if (errori.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << errori.join(QLatin1Char('\n')).toStdString();
}

QString ArchivioPosting::istantanea() {
    QString out;
    for (const char* t : {"vlm_ditt", "vlm_01m", "vlm_cl", "vlm_fo", "vlm_con", "vlm_01i", "vlm_pri", "vlm_01t"}) {
        out += QLatin1String(t) + QLatin1Char('\n');
        db::Recordset rs = db_->openRecordset(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QLatin1String(t)));
        const QStringList campi = rs.fieldNames();
        for (; !rs.EOF_(); rs.MoveNext()) {
            QStringList valori;
            for (const QString& f : campi)
                valori << (rs[f].isNull() ? QStringLiteral("<null>") : rs[f].str());
            out += valori.join(QLatin1Char('|')) + QLatin1Char('\n');
        }
    }
    return out;
}

QStringList ArchivioPosting::righeContabili(const QString& dove) {
    QStringList out;
    db::Recordset rs = db_->openRecordset(QStringLiteral("SELECT * FROM vlm_01m %1 ORDER BY OPERAZIONE, NUMRIGA").arg(dove));
    for (; !rs.EOF_(); rs.MoveNext())
        out << QStringLiteral("%1/%2 %3 %4 %5 %6")
                   .arg(rs[QStringLiteral("OPERAZIONE")].str(), rs[QStringLiteral("NUMRIGA")].str(),
                        rs[QStringLiteral("TCLIFOR")].str(), rs[QStringLiteral("CONTO")].str(),
                        rs[QStringLiteral("SEZIONE")].str(),
                        posting::calcolo::testoImporto(rs[QStringLiteral("IMPORTODOC")].cur()));
    return out;
}

} // namespace velmo::testing
