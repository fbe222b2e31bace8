// The rows list of the counter-sale window, line by line: what each of its 32 columns holds (the
// hidden ones carry what a click copies back into the entry fields), and the add, removal and
// rewrite of a line after a row was written, reversed or saved.
#include "counter/frmVenbanco.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "posting/righe_lista.h"

#include <QHash>

#include <array>
#include <QLineEdit>
#include <QTableWidget>

namespace velmo::counter {

using posting::numero;

using vb::Currency;
using posting::chiavePrenotazione;
using posting::etichettaRiga;
using posting::riassuntoSconti;

namespace {
QString s(const char* t) { return QString::fromLatin1(t); }

const QString kDataVuota = QStringLiteral("  /  /    ");

QString formatoNumero(const db::FieldValue& f, const QString& formato) {
    if (f.isNull())
        return {};
    return formato.isEmpty() ? numeroSemplice(f.cur()) : vb::Format(f.cur(), formato);
}

QString campo(const db::Recordset& r, const char* nome, const QString& vuoto = {}) {
    const QString n = QLatin1String(nome);
    if (!r.hasField(n) || r[n].isNull())
        return vuoto;
    return r[n].str();
}

QString testoData(const db::Recordset& r, const char* nome) {
    const QString n = QLatin1String(nome);
    if (!r.hasField(n) || r[n].isNull())
        return kDataVuota;
    const QDate d = r[n].date();
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : r[n].str();
}
} // namespace

void frmVenbanco::lineaRigaLista(const db::Recordset& r, const QString& tipo) {
    const QString tqua = campo(r, "TQUA");
    if (tqua.isEmpty())
        return;
    const QString stato = campo(r, "STATO"), tipof = campo(r, "TIPOF");
    QString etichetta = etichettaRiga(tqua, campo(r, "TIPO"), stato, tipof);

    const QString codice = campo(r, "CODICE", s("Riga descr."));
    const bool articolo = codice.toUpper() != QLatin1String("RIGA DESCR.") && !codice.isEmpty();
    if (tipo.isEmpty())
        st.TIPOartcorrente.clear();
    QString codicecasa, volume, altrocodice, bc, codivaArticolo, fornitore, um;
    if (articolo) {
        db::Recordset a = ctx().DBazienda->openRecordset(s("SELECT * FROM vlm_art WHERE CODICE = ?"), {codice});
        if (a.eof()) {
            MsgBox(s("Attenzione: Il codice articolo ") + codice + s("\r\n") +
                   QString::fromUtf8(" non è stato trovato in anagrafica articoli.") + s("\r\n") +
                   s("Impossibile continuare a caricare la vendita."));
            return;
        }
        if (tipo.isEmpty())
            st.TIPOartcorrente = campo(a, "TART").toUpper();
        um = campo(a, "UM").toUpper();
        if (um.isEmpty())
            um = s("NR");
        Txtum->setText(um);
        codicecasa = campo(a, "CODICECASA");
        volume = campo(a, "VOLUME");
        altrocodice = campo(a, "ALTROCODICE");
        bc = campo(a, "BC");
        codivaArticolo = campo(a, "CODIVA");
        fornitore = campo(a, "CODICEFO");
    }

    const int linea = COrpo->rowCount();
    COrpo->insertRow(linea);
    const int numrig = r.hasField(s("NUMRIG")) ? r[s("NUMRIG")].toInt() : 0;
    auto metti = [&](int c, const QString& t) { COrpo->setItem(linea, c, new QTableWidgetItem(t)); };
    metti(0, campo(r, "CODICE"));
    COrpo->item(linea, 0)->setData(Qt::UserRole, QString::number(numrig));
    if (numrig > st.ULTIMAriga)
        st.ULTIMAriga = numrig;

    const QString& t = st.TIPOartcorrente;
    const QString numper = campo(r, "NUMPER");
    metti(1, t == QLatin1String("A") || t == QLatin1String("E") ? numper : codicecasa);
    const QString descriz = campo(r, "DESCRIZ");
    const QString vol = volume.trimmed().toUpper();
    metti(2, articolo && !volume.isEmpty() && vol != QLatin1String("U") ? volume + QLatin1Char('/') + descriz
                                                                          : descriz);
    if ((tqua == QLatin1String("OF") || tqua == QLatin1String("OC")) && articolo && um == QLatin1String("SS"))
        etichetta = s("Omaggio");
    metti(3, etichetta);
    metti(4, formatoNumero(r[s("QUA")], ctx().FORMATOquantita));
    metti(5, formatoNumero(r[s("PREZZO")], ctx().FORMATOprezzo));
    std::array<Currency, 4> sconti;
    for (int i = 0; i < 4; ++i)
        sconti[i] = r[QStringLiteral("SCO%1").arg(i + 1)].cur();
    metti(6, riassuntoSconti(sconti, campo(r, "SCO1")));
    metti(7, posting::dataOraRiga(r[s("DATAOP")], r[s("ORA")]));
    for (int i = 0; i < 4; ++i)
        metti(8 + i, campo(r, QStringLiteral("SCO%1").arg(i + 1).toLatin1().constData(), s("0")));
    metti(12, campo(r, "VARIAZ", s("0")));
    metti(13, chiavePrenotazione(stato, tipof));
    metti(14, QStringLiteral("%1").arg(numrig, 4, 10, QLatin1Char('0')));
    metti(15, altrocodice);
    metti(16, bc);
    metti(17, formatoNumero(r[s("COLLI")], ctx().FORMATOquantita));
    metti(18, campo(r, "TIPOMOV"));
    metti(19, testoData(r, "DATACONSEGNA"));
    QString scadenza = kDataVuota;
    if (t == QLatin1String("S") && ctx().DBazienda->tableExists(s("vlm_scadenze"))) {
        db::Recordset sc = ctx().DBazienda->openRecordset(
            s("SELECT SCADENZA FROM vlm_scadenze WHERE OPERAZIONE = ? AND TIPO = ?"),
            {TXTNUMOPE->text().toLongLong(), TI_PO});
        if (!sc.eof())
            scadenza = testoData(sc, "SCADENZA");
    }
    metti(20, scadenza);
    metti(21, numper);
    metti(22, campo(r, "NOMECLIENTE"));
    metti(23, tqua);
    metti(24, campo(r, "CODICE"));
    metti(25, t);
    metti(26, articolo ? (campo(r, "CODIVA").isEmpty() ? codivaArticolo : campo(r, "CODIVA")) : QString());
    metti(27, campo(r, "PROGUSATO"));
    metti(28, st.CONAIarticolo == Currency::fromInt(-1) ? s("S") : s("N"));
    metti(29, articolo ? fornitore : QString());
    for (int c = 30; c < COrpo->columnCount(); ++c)
        metti(c, QString());
}

void frmVenbanco::AGGIORNArigalista(int riga, bool aggiunge, const QString& tqua, bool rimuove, const QString& tipo) {
    if (aggiunge) {
        if (RScorpo && !RScorpo->eof())
            lineaRigaLista(*RScorpo, tipo);
        return;
    }
    if (rimuove) {
        if (riga >= 1 && riga <= COrpo->rowCount())
            COrpo->removeRow(riga - 1);
        return;
    }
    const int linea = st.RIGAselezionata - 1;
    if (tqua.isEmpty() || linea < 0 || linea >= COrpo->rowCount() || !RScorpo || RScorpo->eof())
        return;
    const db::Recordset& r = *RScorpo;
    const QString stato = campo(r, "STATO"), tipof = campo(r, "TIPOF");
    auto metti = [&](int c, const QString& t) { COrpo->setItem(linea, c, new QTableWidgetItem(t)); };
    auto testo = [&](int c) { return COrpo->item(linea, c) ? COrpo->item(linea, c)->text() : QString(); };
    // The date and time are renewed when the booking key shown and the stored one differ.
    const bool rinnova = testo(13) != tipof;
    metti(1, Txtcodcas->text());
    metti(2, Txtdes->text());
    metti(3, etichettaRiga(tqua, campo(r, "TIPO"), stato, tipof));
    metti(4, txtqua->text());
    metti(5, txtpre->text());
    QLineEdit* const sconti[] = {TXTSCO1, TXTSCO2, TXTSCO3, TXTSCO4};
    std::array<Currency, 4> valori;
    for (int i = 0; i < 4; ++i)
        valori[i] = numero(sconti[i]->text());
    metti(6, riassuntoSconti(valori, TXTSCO1->text()));
    if (rinnova) {
        metti(7, velmo::now().toString(s("dd/MM hh:mm")));
    }
    for (int i = 0; i < 4; ++i)
        metti(8 + i, vb::IsNumeric(sconti[i]->text()) ? sconti[i]->text() : s("0"));
    metti(12, s("0"));
    metti(13, chiavePrenotazione(stato, tipof));
    metti(14, QStringLiteral("%1").arg(riga, 4, 10, QLatin1Char('0')));
    metti(15, txtcodint->text());
    metti(16, txtbar->text());
    metti(17, TXTQUACOLLI->text());
    metti(18, campo(r, "TIPOMOV"));
    metti(19, TXTDATACONS->text());
    metti(20, txtdatsca->text());
    metti(21, txtgen1->text() + txtgen2->text());
    metti(22, campo(r, "NOMECLIENTE"));
    metti(23, tqua);
    metti(24, txtcodart->text());
    metti(26, Txtiva->text());
}

} // namespace velmo::counter
