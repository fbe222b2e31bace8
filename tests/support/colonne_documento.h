#pragma once
// A document window's header and foot declarations walked through the window's own save: every
// box the save reads names the header column it is stored in, and what is typed into each box
// that names one is what its column holds after the save. A box declared, checked and read
// that the save writes nowhere fails here.
#include "platform/db.h"
#include "platform/legame_campi.h"
#include "platform/vb.h"
#include "util/module1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

namespace velmo::testing {

// The header the window shows: its table and key.
struct TestataMostrata {
    QString tabella;
    qint64 operazione = 0;
    QString tipo;
};

// What a test types into a box that takes only one form of text (the code it picks in a list),
// and what the save makes of it where that is not the text (none: the text).
struct Battuta {
    QString testo;
    QString memorizzato = {};
};

// Types into every box whose declaration names a column a value of its own (a figure, a date or
// a text as the column holds, `battute` where a box wants its own), runs `salva` and checks each
// column. A list takes an entry whose code the column does not hold yet (its fixture gives each
// list one), stored as far as the column holds it; a check box the opposite of what is stored.
template <class D>
void memorizzaOgniCasella(db::Database& db, const forms::LegameDocumento<D>& legame, const TestataMostrata& t,
                          const std::function<void()>& salva, const std::map<QWidget*, Battuta>& battute = {}) {
    auto nome = [](const QWidget* w) { return w ? w->objectName().toStdString() : std::string("(dallo stato)"); };
    auto memorizzato = [&](const QString& colonna) {
        const db::Recordset r = db.openRecordset(
            QStringLiteral("SELECT %1 AS V FROM %2 WHERE OPERAZIONE = ? AND TIPO = ?").arg(colonna, t.tabella),
            {t.operazione, t.tipo});
        return r.EOF_() ? db::FieldValue() : r[QStringLiteral("V")];
    };
    struct Attesa {
        QWidget* box;
        QString colonna;
        QString genere; // "cifra", "data", "testo"
        QString testo;  // as typed or chosen: the code of a list, S or N for a check box
    };
    // The columns chosen for the document as it stands, before anything is typed.
    struct Scelta {
        QWidget* box;
        QString colonna;
    };
    std::vector<Scelta> scelte;
    for (const QString& c : legame.colonneSenzaCasella())
        ADD_FAILURE() << c.toStdString() << ": the save writes it from a member no declaration fills";
    for (const auto& m : legame.colonne()) {
        if (m.letta && !m.colonna.dichiarata())
            ADD_FAILURE() << nome(m.box) << ": the save reads it but its declaration names no column";
        else if (!m.colonna.nome().isEmpty())
            scelte.push_back({m.box, m.colonna.nome()});
    }
    std::vector<Attesa> attese;
    int n = 0;
    for (const Scelta& m : scelte) {
        const QString& colonna = m.colonna;
        if (!m.box) {
            ADD_FAILURE() << colonna.toStdString() << ": a stored value names no box to type into";
            continue;
        }
        ++n;
        const QString tipo = db.scalar(QStringLiteral("SELECT UPPER(type) FROM pragma_table_info(?) WHERE UPPER(name) = UPPER(?)"),
                                       {t.tabella, colonna})
                                 .toString();
        if (tipo.isEmpty()) {
            ADD_FAILURE() << nome(m.box) << ": " << t.tabella.toStdString() << " has no column " << colonna.toStdString();
            continue;
        }
        const bool testo = tipo.contains(QLatin1String("CHAR")) || tipo.contains(QLatin1String("TEXT"));
        const QString genere = testo                                  ? QStringLiteral("testo")
                               : tipo.startsWith(QLatin1String("DATE")) ? QStringLiteral("data")
                                                                        : QStringLiteral("cifra");
        // A text column holds as many characters as it declares.
        const int lunghezza = tipo.startsWith(QLatin1String("VARCHAR(")) ? tipo.mid(8).chopped(1).toInt() : -1;
        Attesa a{m.box, colonna, genere, {}};
        if (auto* c = qobject_cast<QCheckBox*>(m.box)) {
            const bool spunta = memorizzato(colonna).str() != QLatin1String("S");
            c->setChecked(spunta);
            a.testo = spunta ? QStringLiteral("S") : QStringLiteral("N");
        } else if (auto* k = qobject_cast<QComboBox*>(m.box)) {
            const QString prima = memorizzato(colonna).str();
            const auto scelta = battute.find(m.box);
            for (int i = 0; i < k->count() && a.testo.isEmpty(); ++i) {
                const QString codice = util::codiceVoce(k->itemText(i));
                if (scelta != battute.end() ? codice == scelta->second.testo
                                            : !codice.isEmpty() && codice.left(lunghezza) != prima) {
                    k->setCurrentIndex(i);
                    a.testo = codice.left(lunghezza);
                }
            }
            if (a.testo.isEmpty()) {
                ADD_FAILURE() << nome(m.box) << ": the list offers no code to choose";
                continue;
            }
        } else {
            const auto scelta = battute.find(m.box);
            const QString battuta = scelta != battute.end()        ? scelta->second.testo
                                    : genere == QLatin1String("cifra") ? QStringLiteral("%1,5").arg(n)
                                    : genere == QLatin1String("data")
                                        ? QDate(2026, 1 + n / 28, 1 + n % 28).toString(QStringLiteral("dd/MM/yyyy"))
                                        : QString::number(10 + n);
            a.testo = scelta != battute.end() && !scelta->second.memorizzato.isNull() ? scelta->second.memorizzato : battuta;
            if (auto* e = qobject_cast<QLineEdit*>(m.box))
                e->setText(battuta);
            else if (auto* p = qobject_cast<QPlainTextEdit*>(m.box))
                p->setPlainText(battuta);
            else {
                ADD_FAILURE() << nome(m.box) << ": a box of a kind this walk cannot type into";
                continue;
            }
        }
        attese.push_back(a);
    }
    ASSERT_FALSE(attese.empty());
    salva();
    for (const Attesa& a : attese) {
        SCOPED_TRACE(nome(a.box) + " -> " + a.colonna.toStdString());
        const db::FieldValue v = memorizzato(a.colonna);
        ASSERT_FALSE(v.isNull()) << "nothing stored, " << a.testo.toStdString() << " expected";
        if (a.genere == QLatin1String("cifra"))
            EXPECT_EQ(v.cur(), vb::Currency::parse(a.testo))
                << "expected " << a.testo.toStdString() << ", stored " << v.str().toStdString();
        else if (a.genere == QLatin1String("data"))
            EXPECT_EQ(v.date(), vb::parseDate(a.testo)) << "expected " << a.testo.toStdString();
        else
            EXPECT_EQ(v.str(), a.testo);
    }
}

} // namespace velmo::testing
