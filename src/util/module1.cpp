#include "util/module1.h"

#include "platform/context.h"
#include "platform/db.h"
#include "platform/dimensioni.h"

#include <QMdiSubWindow>
#include <QWidget>

#include <cmath>

namespace velmo::util {

QString RACCHIUDEvirgolette(const QString& text) {
    QString out = text;
    out.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + out + QLatin1Char('\'');
}

namespace {

// A window shown inside the main window is moved and sized through its frame.
QWidget& frameOf(QWidget& window) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window.parentWidget()))
        return *sub;
    return window;
}

// The rows of sys_Form for the identifier and the user; by identifier alone when the
// table has no TERM column (an older system database).
db::Recordset openPositions(db::Database& sys, const QString& identifier) {
    try {
        return sys.openRecordset(QStringLiteral("SELECT * FROM sys_Form WHERE ID = ? AND TERM = ?"),
                                 {identifier, ctx().UTENTEcorrente});
    } catch (const JetError& e) {
        if (e.number() != jet::TooFewParameters)
            throw;
    }
    return sys.openRecordset(QStringLiteral("SELECT * FROM sys_Form WHERE ID = ?"), {identifier});
}

int pixels(const db::FieldValue& twips) { return static_cast<int>(std::lround(twips.toDouble() / TWIPS_PER_PIXEL)); }

} // namespace

void CARICAposizioneform(QWidget& window, const QString& identifier) {
    if (!ctx().DBazienda || !ctx().DBsistema)
        return;
    try {
        db::Recordset rs = openPositions(*ctx().DBsistema, identifier);
        if (rs.EOF_())
            return;
        QWidget& w = frameOf(window);
        const int top = pixels(rs["Top"]);
        const int left = pixels(rs["Left"]);
        const int height = pixels(rs["Height"]);
        const int width = pixels(rs["Width"]);
        w.move(left, top);
        if (height > 0 && width > 0)
            w.resize(width, height);
        // A size saved by an older layout or another state never squeezes the window's boxes,
        // and a position saved on a larger screen is brought back inside.
        forms::dimensiona(window, QSize());
    } catch (...) {
    }
}

void SALVAposizioneform(QWidget& window, QString& identifier) {
    if (identifier.isEmpty())
        identifier = QStringLiteral("gen");
    if (!ctx().DBsistema)
        return;
    try {
        db::Recordset rs = openPositions(*ctx().DBsistema, identifier);
        if (rs.EOF_())
            rs.AddNew();
        else
            rs.Edit();
        const QWidget& w = frameOf(window);
        // The window's own size, not the one it grew to for a list.
        const QSize misura = forms::misuraPropria(window);
        rs.set(QStringLiteral("ID"), identifier);
        rs.set(QStringLiteral("Top"), double(w.y() * TWIPS_PER_PIXEL));
        rs.set(QStringLiteral("Left"), double(w.x() * TWIPS_PER_PIXEL));
        rs.set(QStringLiteral("Height"), double(misura.height() * TWIPS_PER_PIXEL));
        rs.set(QStringLiteral("Width"), double(misura.width() * TWIPS_PER_PIXEL));
        try {
            rs.set(QStringLiteral("TERM"), ctx().UTENTEcorrente);
        } catch (...) {
        }
        rs.Update();
    } catch (...) {
    }
}

void SALVAposizioneform(QWidget& window, const QString& identifier) {
    QString id = identifier;
    SALVAposizioneform(window, id);
}

} // namespace velmo::util
