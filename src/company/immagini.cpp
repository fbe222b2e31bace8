/*
 * Moves pictures between image objects and byte fields of two databases. Loading gives empty bytes
 * when there is no picture or the read fails, while storing and removing the logo throw, so a
 * caller can show nothing on a failed load but learns of a failed write. CARICASALVAIMG picks one
 * of these routines from its mode and table text.
 */
#include "company/immagini.h"

#include "platform/context.h"

#include <QBuffer>

namespace velmo::company {

namespace {

db::Database* archivio() {
    const db::DatabasePtr& d = ctx().DBazienda;
    return d && d->isOpen() ? d.get() : nullptr;
}

} // namespace

QByteArray leggeLogo() {
    db::Database* d = archivio();
    if (!d)
        return {};
    try {
        db::Recordset rs = d->openRecordset(QStringLiteral(" SELECT logoditta, DimensioneMatrice FROM VLM_DITT "));
        // The size field decides as much as the bytes do: a logo with size 0 counts as absent, so
        // whoever writes one field must write the other.
        if (rs.EOF_() || rs[QStringLiteral("logoditta")].isNull() || rs[QStringLiteral("DimensioneMatrice")].toLong() == 0)
            return {};
        return rs[QStringLiteral("logoditta")].value().toByteArray();
    } catch (const JetError&) {
        return {};
    }
}

QByteArray bytesBitmap(const QImage& immagine) {
    QByteArray out;
    QBuffer b(&out);
    b.open(QIODevice::WriteOnly);
    if (!immagine.save(&b, "BMP"))
        return {};
    return out;
}

void salvaLogo(const QImage& immagine) {
    db::Database* d = archivio();
    if (!d)
        throw JetError(jet::FileNotFound, QStringLiteral("Nessun archivio azienda aperto."));
    if (immagine.isNull())
        return;
    // Converted before the transaction opens, so a picture that cannot become a bitmap leaves the
    // stored logo untouched.
    const QByteArray bytes = bytesBitmap(immagine);
    if (bytes.isEmpty())
        throw JetError(vb::err::InvalidCall, QStringLiteral("Immagine non convertibile."));
    db::Transaction t(*d);
    if (d->execute(QStringLiteral("UPDATE vlm_ditt SET logoditta = ?, DimensioneMatrice = ?"),
                   {bytes, static_cast<qint64>(bytes.size())}) == 0)
        throw JetError(jet::NoCurrentRecord, QStringLiteral("Record azienda mancante."));
    t.commit();
}

void rimuoveLogo() {
    db::Database* d = archivio();
    if (!d)
        throw JetError(jet::FileNotFound, QStringLiteral("Nessun archivio azienda aperto."));
    d->execute(QStringLiteral("UPDATE vlm_ditt SET logoditta = ?, DimensioneMatrice = 0"), {QByteArray("")});
}

QByteArray leggeSfondo(const QSize& schermo) {
    const db::DatabasePtr& comune = ctx().DBcomune;
    if (!comune || !comune->isOpen())
        return {};
    QString tabella;
    // The match is exact, with no nearest size: 1024x768 reads IMG1024, 1280x1024 gives empty
    // bytes.
    if (schermo == QSize(1024, 768))
        tabella = QStringLiteral("IMG1024");
    else if (schermo == QSize(800, 600))
        tabella = QStringLiteral("IMG800");
    else if (schermo == QSize(640, 480))
        tabella = QStringLiteral("IMG640");
    else
        return {};
    try {
        db::Recordset rs = comune->openRecordset(QStringLiteral(" SELECT * FROM ") + tabella);
        if (rs.EOF_() || rs[QStringLiteral("DimensioneMatrice")].toLong() == 0)
            return {};
        return rs[QStringLiteral("IMG")].value().toByteArray();
    } catch (const JetError&) {
        return {};
    }
}

QImage CARICASALVAIMG(QString modo, const QString& tabella, bool, const QImage& daSalvare, const QSize& schermo) {
    modo = modo.toUpper();
    // Tested for both modes: without a company archive even the background, which is in the common
    // database, is not loaded, and a store returns quietly before salvaLogo could throw.
    if (!archivio())
        return {};
    if (modo == QLatin1String("C")) {
        const QByteArray b = tabella.isEmpty() ? leggeSfondo(schermo) : leggeLogo();
        QImage i;
        if (!b.isEmpty())
            i.loadFromData(b);
        return i;
    }
    if (modo == QLatin1String("S") && !tabella.isEmpty())
        salvaLogo(daSalvare);
    return {};
}

} // namespace velmo::company
