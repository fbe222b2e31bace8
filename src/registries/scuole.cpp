/*
 * Fills the school combos of a calling window from the vlm_sc table. The caller's name picks a row
 * of a fixed table, which gives the combos to look for, the optional first entry and whether the
 * town is shown. The schools are then read once, by name, and each entry is added to the combos
 * found, so they stay in step. Without an open company archive nothing happens.
 */
#include "registries/scuole.h"

#include "lookup/codici.h"
#include "platform/context.h"
#include "platform/db.h"
#include "util/module1.h"

#include <QComboBox>
#include <QWidget>

namespace velmo::registries {

void CARICAscuole(QWidget& finestra, const QString& nome, const QString&) {
    if (!ctx().DBazienda)
        return;
    struct Destinazione {
        const char* chiamante;
        QStringList combo;
        const char* primo;
        bool conCitta;
    };
    static const std::vector<Destinazione> kDestinazioni = {
        {"FRMINSEGNANTI", {"SCUOLA1", "SCUOLA2", "SCUOLA3", "SCUOLA4", "SCUOLA5"}, "NESSUNA SCUOLA", false},
        {"FRMELENCHI", {"SCUOLA"}, nullptr, false},
        {"FRMCONSADO", {"SCUOLA"}, "Tutte le scuole", false},
        {"FRMVENPRENOT", {"SCUOLE"}, "NUOVA SCUOLA --(NUOVA SCUOLA)", true},
        {"FRMINSORDINIPARA", {"SCUOLA"}, nullptr, false},
        {"FRMINSGIACENZEPARA", {"SCUOLA"}, nullptr, false},
        {"FRMSTACLISCO", {"SCUOLA"}, "Tutte le scuole", false},
        {"FRMSTASOS", {"SCUOLA"}, "Tutte le scuole", false},
        {"FRMSTAINS", {"CMBscuola"}, "Tutte le scuole --(TT)", false},
    };
    const QString chiamante = nome.toUpper();
    const Destinazione* d = nullptr;
    for (const Destinazione& x : kDestinazioni)
        if (chiamante == QLatin1String(x.chiamante))
            d = &x;
    // Stays empty for an unlisted window or when no control bears the expected name; the loop
    // below then adds nothing.
    std::vector<QComboBox*> combo;
    if (d)
        for (const QString& n : d->combo)
            for (QComboBox* c : finestra.findChildren<QComboBox*>())
                if (c->objectName().compare(n, Qt::CaseInsensitive) == 0) {
                    combo.push_back(c);
                    break;
                }
    db::Recordset rs = ctx().DBazienda->openRecordset(
        QStringLiteral("SELECT ISTITUTO, CODICEISTI, CITTA FROM vlm_sc ORDER BY ISTITUTO"));
    for (; !rs.EOF_(); rs.MoveNext()) {
        const QString codice = rs[QStringLiteral("CODICEISTI")].str();
        if (codice.isEmpty() || combo.empty())
            continue;
        QString voce = rs[QStringLiteral("ISTITUTO")].str();
        // Name and town in columns, each whole: a longer one pushes the next along.
        if (d->conCitta) {
            const QString citta = rs[QStringLiteral("CITTA")].str();
            // The name fills 30 columns and the town 20, with one blank more when a text reaches
            // its width, so that the two never touch. A name of 12 characters puts the town after
            // column 30, one of 34 after column 35.
            voce = voce.leftJustified(30, QLatin1Char(' ')) + (voce.size() >= 30 ? QStringLiteral(" ") : QString()) +
                   citta.leftJustified(20, QLatin1Char(' ')) + (citta.size() >= 20 ? QStringLiteral(" ") : QString()) +
                   QStringLiteral("  ");
        }
        voce += lookup::CODICExlista(codice);
        // Read before the inner loop, since adding to the front combo changes its count.
        const bool primo = combo.front()->count() == 0;
        for (QComboBox* c : combo) {
            if (primo && d->primo)
                c->addItem(QString::fromUtf8(d->primo));
            c->addItem(voce);
        }
    }
}

} // namespace velmo::registries
