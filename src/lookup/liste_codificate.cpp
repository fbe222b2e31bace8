#include "lookup/liste_codificate.h"

#include "lookup/codici.h"
#include "platform/context.h"
#include "platform/db.h"

#include <QComboBox>
#include <QHash>

namespace velmo::lookup {

void caricaListaCodificata(QComboBox& k, const QString& tipo, const QString& voceNessuna) {
    const QString testo = k.currentText();
    k.clear();
    if (tipo == QLatin1String("TR")) {
        k.addItem(QStringLiteral("Mittente ") + CODICExlista(QStringLiteral("MI")));
        k.addItem(QStringLiteral("Destinatario") + CODICExlista(QStringLiteral("DE")));
        k.addItem(QStringLiteral("Vettore ") + CODICExlista(QStringLiteral("VE")));
        return;
    }
    k.addItem(voceNessuna);
    k.addItem(QStringLiteral("Aggiorna lista "));
    if (tipo == QLatin1String("CD"))
        k.addItem(QStringLiteral("DESTINAZIONE LIBERA") + CODICExlista(QStringLiteral("DDD")));
    if (ctx().DBazienda) {
        db::Recordset rs =
            ctx().DBazienda->openRecordset(QStringLiteral("SELECT COD, DES FROM vlm_alt WHERE TIP = ? ORDER BY DES"), {tipo});
        for (; !rs.eof(); rs.MoveNext())
            k.addItem(rs[QStringLiteral("DES")].str() + CODICExlista(rs[QStringLiteral("COD")].str()));
    }
    k.setCurrentIndex(-1);
    if (k.isEditable())
        k.setEditText(testo);
}

QString voceNessuna(const QString& tipo) {
    static const QHash<QString, QString> voci{
        {QStringLiteral("PA"), QStringLiteral("Nessun pagamento")},
        {QStringLiteral("CD"), QStringLiteral("Nessuna destinazione")},
        {QStringLiteral("CB"), QStringLiteral("Nessuna banca")},
        {QStringLiteral("AB"), QStringLiteral("Nessun aspetto dei beni")},
        {QStringLiteral("CT"), QStringLiteral("Nessuna causale di trasporto")},
        {QStringLiteral("CV"), QStringLiteral("Nessun vettore")},
        {QStringLiteral("TP"), QStringLiteral("Nessun tipo trasporto")},
        {QStringLiteral("CO"), QStringLiteral("Nessun consegnatario")},
        {QStringLiteral("CI"), QStringLiteral("Iva da articoli")},
        {QStringLiteral("AD"), QStringLiteral("Nessun delegato")},
        {QStringLiteral("DE"), QStringLiteral("Nessun deposito")},
        {QStringLiteral("NC"), QStringLiteral("Nessuna nota")},
    };
    return voci.value(tipo);
}

} // namespace velmo::lookup
