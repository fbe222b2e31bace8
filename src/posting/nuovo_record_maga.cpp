/*
 * Builds one document header row in a single pass: it settles the table name, fills the starting
 * values on a new record, adds the origin menu and party type that the menu code selects, and
 * stores the row. The table name is used twice, in the SQL text and in choosing the menu of
 * supplier documents. No transaction is opened here, so grouping the header with other writes is
 * up to the caller.
 */
#include "posting/nuovo_record_maga.h"

#include "platform/context.h"
#include "platform/jeterror.h"
#include "posting/magazzino_comune.h"

namespace velmo::posting {

namespace {

// Only the three header tables: the name comes from the window, never from outside input.
QString tabellaTestata(const QString& nome) {
    // Surrounding spaces and letter case are ignored, but the spelling of the list is what comes
    // back: " VLM_01T " gives "vlm_01t", which the exact comparison in NUOVOrecordmaga relies on.
    const QString n = nome.trimmed();
    for (const char* t : {"vlm_01t", "vlm_01tb", "vlm_pr"})
        if (n.compare(QLatin1String(t), Qt::CaseInsensitive) == 0)
            return QLatin1String(t);
    throw JetError(jet::TableNotFound, QStringLiteral("Tabella di testata non prevista: ") + nome);
}

} // namespace

QString NUOVOrecordmaga(const QString& operazione, const QString& tipo, QString& programma, int scontoDefiscalizzato,
                        const QString& parte, const QString& operazioneContabile, const QString& codivaConai,
                        vb::Currency conai, const QString& tabella, const QDate& data) {
    programma = programma.toUpper();
    const QString t = tabellaTestata(tabella);
    // Val stops at the first character that cannot belong to a number, so an operation "123_-45"
    // as NUOVAope returns it gives 123; the accounting number comes from operazioneContabile
    // instead.
    const qint64 numero = static_cast<qint64>(vb::Val(operazione));
    db::Database& db = magazzino::archivio();
    db::Recordset rs =
        db.openRecordset(QStringLiteral("SELECT * FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(t), {numero, tipo});
    rs.AddNew();
    rs.set(QStringLiteral("OPERAZIONE"), numero);
    rs.set(QStringLiteral("TIPO"), tipo);
    rs.set(QStringLiteral("CODIVA"), QString(QLatin1String("")));
    rs.set(QStringLiteral("DATA"), data);
    rs.set(QStringLiteral("CLIFOR"), parte);
    rs.set(QStringLiteral("UTENTE"), ctx().UTENTEcorrente);
    rs.set(QStringLiteral("OPERCO"), static_cast<qint64>(vb::Val(operazioneContabile)));
    rs.set(QStringLiteral("TESTFATT"), QStringLiteral("S"));
    rs.set(QStringLiteral("SCODE"), scontoDefiscalizzato != 0 ? QStringLiteral("S") : QStringLiteral("N"));
    rs.set(QStringLiteral("STORNO_AV"), 0);
    rs.set(QStringLiteral("PESOCONAI"), 0);
    rs.set(QStringLiteral("TCONAI"), 0);
    rs.set(QStringLiteral("CODIVACONAI"), codivaConai);
    rs.set(QStringLiteral("CONAI"), conai.toVariant());
    rs.set(QStringLiteral("TRASPORTO"), QStringLiteral("M"));
    rs.set(QStringLiteral("FAT"), QString(QLatin1String("")));
    rs.set(QStringLiteral("BOLLA"), QString(QLatin1String("")));
    rs.set(QStringLiteral("TESTPARTITA"), QStringLiteral("A"));

    // Supplier documents take their menu from the table as well: FO_NOTE gives FN in vlm_01t and
    // DF in the other two, while ACQUISTI and CARICO give CM or DF.
    const bool testataPrincipale = t == QLatin1String("vlm_01t");
    QString menu, tipoParte, tmov;
    if (programma == QLatin1String("VENDITE_V")) {
        menu = QStringLiteral("VB");
        tipoParte = QStringLiteral("C");
    } else if (programma == QLatin1String("VENDITE_F") || programma == QLatin1String("PREVENTIVI")) {
        menu = QStringLiteral("VF");
        tipoParte = QStringLiteral("C");
    } else if (programma == QLatin1String("VENDITE_B")) {
        menu = QStringLiteral("VD");
        tipoParte = QStringLiteral("C");
        tmov = QStringLiteral("BC");
    } else if (programma == QLatin1String("CL_NOTE")) {
        menu = QStringLiteral("RC");
        tipoParte = QStringLiteral("C");
    } else if (programma == QLatin1String("VENDITE_P")) {
        menu = QStringLiteral("VP");
        tipoParte = QStringLiteral("C");
    } else if (programma == QLatin1String("FO_NOTE")) {
        menu = testataPrincipale ? QStringLiteral("FN") : QStringLiteral("DF");
        tipoParte = QStringLiteral("F");
    } else if (programma == QLatin1String("ACQUISTI") || programma == QLatin1String("CARICO")) {
        menu = testataPrincipale ? QStringLiteral("CM") : QStringLiteral("DF");
        tipoParte = QStringLiteral("F");
    }
    // A menu code that matches no branch leaves menu empty: the header is still added, but
    // MENUPROV and TCLIFOR are not set here.
    if (!menu.isEmpty()) {
        rs.set(QStringLiteral("MENUPROV"), menu);
        rs.set(QStringLiteral("TCLIFOR"), tipoParte);
    }
    if (!tmov.isEmpty())
        rs.set(QStringLiteral("TMOV"), tmov);
    rs.Update();
    rs.Close();
    return QString();
}

} // namespace velmo::posting
