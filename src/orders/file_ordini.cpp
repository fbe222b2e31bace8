/*
 * Writes supplier order files and files of returned goods through one shared writer driven in
 * phases: an open builds the name and head, row calls add lines, and a close adds the tail and
 * records a finished order for mailing. Text formats go to disk from the open on, while the
 * spreadsheet is built in memory and saved at the close. Whether a file is open, its type and
 * whether it is a return are held between calls, so rows and closes without a successful open do
 * nothing. A run of files can also be collected and removed together. The last part feeds returns
 * through the same phases and mails finished orders to their suppliers.
 */
#include "orders/file_ordini.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/db.h"
#include "platform/files.h"
#include "platform/mail.h"

#include <QRegularExpression>

namespace velmo::orders {

namespace {

// Literals are read as UTF-8 because some of them, such as the "Q.Tà" heading, carry accented
// letters.
QString s(const char* t) { return QString::fromUtf8(t); }

// The padding rules of the fixed formats.
QString sinistra(const QString& t, int w) { return t.leftJustified(w, u' ', true); }
// Text that is too long keeps its last characters: "1234567" in a width of 6 would become
// "234567". Quantities therefore go through destraNumero, which leaves such a value whole.
QString destra(const QString& t, int w) { return t.rightJustified(w, u' ').right(w); }
QString zeri(const QString& t, int w) { return t.rightJustified(w, u'0').left(w); }
// A number keeps every digit: a field too narrow for it grows rather than cut it.
QString destraNumero(const QString& t, int w) { return t.size() > w ? t : destra(t, w); }
// "25" in a width of 6 becomes "000025", while "1234567" stays as it is and pushes the rest of its
// line one place to the right.
QString zeriNumero(const QString& t, int w) { return t.size() > w ? t : zeri(t, w); }

QString semplice(vb::Currency q) { return vb::Format(q, QString()); }

// As wide as one type "6" row: fields of 13, 12, 6, 50, 15, 20, 10, 6 and 40 make 172, and the
// nine bars bring it to 181. A width changed in aggiunge must change here and in the column
// headings of apre too.
const QString kTrattini = QString(181, u'-');

// The label is padded or cut to 23 characters, then come a bar, six blanks and a bar, so the value
// starts at column 32 whatever the label's length.
QString etichetta(const char* t, const QString& valore) {
    return sinistra(s(t), 23) + u'|' + QString(6, u' ') + u'|' + valore;
}

QString mancaNome(const QString& testo) {
    return s("Attenzione: impossibile formare il nome del file con \"") + testo + s("\".");
}

// The last gate before a path is used: the parts are cleaned one by one, but the assembled name,
// with prefix, separators and extension, is checked again as a whole.
bool nomeFileValido(const QString& nome) { return files::isPlainName(nome); }

// Customer code of a spreadsheet's name: what follows "cliente :" when the code carries it.
QString codiceDaNome(const QString& codice) {
    // The marker is nine characters long, hence the 9 below. "cliente : AB12" gives "AB12"; a code
    // without the marker comes back unchanged. The search is case-sensitive and takes at most 30
    // characters after the marker.
    const qsizetype dove = codice.indexOf(s("cliente :"));
    if (dove < 0)
        return codice;
    return codice.mid(dove + 9, 30).trimmed();
}

} // namespace

// Works in three steps whose order matters: forbidden characters, then double dots, then the ends.
// The input "..\..\A/B" becomes "..-..-A-B", then ".-.-A-B", and ends as "-.-A-B". Control
// characters turn into "-" before the trimming, so a tab at the end leaves a dash, while a code of
// blanks and dots comes out empty and the callers refuse it.
QString parteNomeFile(const QString& testo) {
    QString t;
    for (QChar c : testo)
        t += (c.unicode() < 32 || s("\\/:*?\"<>|").contains(c)) ? u'-' : c;
    // One pass is not enough: "...." becomes ".." after the first replacement and needs a second
    // one to reach ".".
    while (t.contains(s("..")))
        t.replace(s(".."), s("."));
    static const QRegularExpression estremi(QStringLiteral("^[\\s.]+|[\\s.]+$"));
    t.remove(estremi);
    return t;
}

// Both folders end in a backslash that callers rely on when they append a name. copiaSuDrive also
// recognises an order by the "\ORDINI\" part of its path, so renaming this folder means changing
// that search as well.
QString CREAFILEordini::cartellaOrdini() { return ctx().PERCORSOazienda + s("\\ordini\\"); }
QString CREAFILEordini::cartellaResi() { return ctx().PERCORSOazienda + s("\\resi\\"); }

// The single entry for the phases. It settles which customer code applies, filters out calls with
// nothing to do (answered with Niente, which is not an error) and hands the rest to apre, aggiunge
// or chiude.
EsitoFileOrdine CREAFILEordini::SCRIVEfileordine(ChiamataFileOrdine& c) {
    QString fase = c.fase.toUpper();
    const bool reso = fase == QLatin1String("APRE-RESO");
    if (reso)
        fase = s("APRE");
    // A return keeps its own customer code, at its close too. The code for every supplier counts
    // before the check for a missing one: a supplier without its own code is still ordered from.
    const bool diReso = reso || (fase == QLatin1String("CHIUDE") && aperto_ && resoAperto_);
    // Written into the caller's own structure, so the caller sees the code that was used. The
    // close gets it too, because the spreadsheet takes its name from the code passed at that
    // moment.
    if (!diReso && !codicePerTutti.isEmpty() && fase != QLatin1String("AGGIUNGE"))
        c.codiceCliente = codicePerTutti;
    if (fase == QLatin1String("APRE") && c.codiceCliente.isEmpty())
        return {};
    // The switch governs open and close alone; rows depend on whether a file is open, so a caller
    // may leave it false on them.
    if (!c.apreChiude && (fase == QLatin1String("APRE") || fase == QLatin1String("CHIUDE")))
        return {};
    if (fase == QLatin1String("APRE"))
        return apre(c, reso);
    if (fase == QLatin1String("AGGIUNGE")) {
        // After an open that failed or wrote nothing, the rows of that order end here, and the
        // caller need not remember how the open went.
        if (!aperto_)
            return {};
        return aggiunge(c);
    }
    if (fase == QLatin1String("CHIUDE"))
        return chiude(c);
    return {};
}

// Closes the previous state first and sets aperto_ again just before a successful return. A
// refusal on the way therefore leaves the writer closed, and the rows that follow are answered
// with Niente.
EsitoFileOrdine CREAFILEordini::apre(ChiamataFileOrdine& c, bool reso) {
    // A new open takes the place of a file still open.
    aperto_ = false;
    tipoAperto_.clear();
    // Remembered for the close, which is called with a plain "CHIUDE" and could not otherwise tell
    // a return from an order.
    resoAperto_ = reso;
    fornitoreAperto_ = c.fornitore;
    const QString cartella = reso ? cartellaResi() : cartellaOrdini();
    const QString tipo = c.tipo.trimmed();
    const bool scrive = QStringList{s("1"), s("2"), s("5"), s("6"), s("7")}.contains(tipo);
    // For types without a file, the bare folder is still recorded, which is what FILEmodo() then
    // shows.
    if (!scrive) {
        fileModo_ = cartella;
        return {};
    }
    // Every code that goes into the name is cleaned, so that none can lead out of the folder.
    QString prefisso;
    // The returned document's reference leads the name. Reference 123, supplier F01, customer code
    // C9 and order number 1 give "RE-123-F01_C9_1.txt" for type "1".
    if (reso) {
        const QString rif = parteNomeFile(c.codice);
        if (rif.isEmpty())
            return {EsitoFileOrdine::Fallito, mancaNome(c.codice)};
        prefisso = s("RE-") + rif + u'-';
    }
    // Cleans a code into the second argument and says whether anything usable is left, so that an
    // empty part stops the open before a name like "F01__12.txt" can arise.
    auto parte = [](const QString& t, QString& fuori) {
        fuori = parteNomeFile(t);
        return !fuori.isEmpty();
    };
    QString fornitore, cliente, ordine;
    if (tipo == QLatin1String("2")) {
        // The sheet and its copy count are reset here rather than at the close, so foglio() still
        // shows the last spreadsheet after its order is finished.
        foglio_.clear();
        copieFoglio_ = 0;
        foglio_.setValue(s("A1"), QString());
        foglio_.setValue(s("B1"), QString());
        foglio_.setValue(s("C1"), s("Ordine elettronico by Velmobase"));
        foglio_.setFont(s("C1"), true, 12);
        foglio_.setColumnWidth(s("C1"), 150);
        foglio_.setValue(s("D1"), QString());
        foglio_.setValue(s("E1"), ctx().VERSIONEeseguibile);
        const QString testa[5][5] = {
            {s("Num.ord"), c.numeroOrdine, {}, {}, {}},
            {s("Cod.Cliente"), {}, c.codiceCliente, {}, {}},
            {s("Tot.Copie"), s("0"), {}, {}, {}},
            {s("Cartolibreria"), {}, c.ragioneSociale, {}, c.localita},
            {},
        };
        // The five head rows land on sheet rows 2 to 6, the titles on row 7, and the articles from
        // row 8 on. aggiunge and chiudeFoglio count with the same offset of 7.
        for (int r = 0; r < 5; ++r)
            for (int k = 0; k < 5; ++k)
                foglio_.setValue(QString(QChar(u'A' + k)) + QString::number(r + 2), testa[r][k]);
        // Replaces the text "0" just placed by the table with a number. chiudeFoglio later puts
        // the sum of the rows in this same cell.
        foglio_.setValue(s("B4"), 0);
        foglio_.setFontColor(s("B2"), 0xFF0000);
        const char* titoli[] = {"Codice", "Q.Tà", "Titolo", "Prezzo", "Editore", "Ean"};
        for (int k = 0; k < 6; ++k)
            foglio_.setValue(QString(QChar(u'A' + k)) + s("7"), s(titoli[k]));
        // No file exists yet: the name needs the number of rows, known at the close. Until then
        // fileModo_ holds the folder and the return prefix, and chiudeFoglio appends the rest. The
        // customer code and order number are checked there as well.
        fileModo_ = cartella + prefisso;
        tipoAperto_ = tipo;
        aperto_ = true;
        return {EsitoFileOrdine::Fatto, {}};
    }
    QString nome;
    QStringList testa;
    if (!parte(c.codiceCliente, cliente))
        return {EsitoFileOrdine::Fallito, mancaNome(c.codiceCliente)};
    // The name is built from the customer code alone, so two orders under the same code aim at the
    // same path; the question further down guards the earlier one.
    if (tipo == QLatin1String("7")) {
        nome = cliente + s(".ord");
        testa = {s("[CODICE]=") + c.codiceCliente, s("[INTEST]=") + c.ragioneSociale};
    } else {
        if (!parte(c.fornitore, fornitore))
            return {EsitoFileOrdine::Fallito, mancaNome(c.fornitore)};
        if (!parte(c.numeroOrdine, ordine))
            return {EsitoFileOrdine::Fallito, mancaNome(c.numeroOrdine)};
        if (tipo == QLatin1String("1")) {
            // When supplier code and customer code are the same text, case aside, it appears once:
            // F01 and f01 with order 12 give "F01_12.txt", while F01 and C9 give "F01_C9_12.txt".
            nome = c.fornitore.compare(c.codiceCliente, Qt::CaseInsensitive) == 0
                       ? fornitore + u'_' + ordine + s(".txt")
                       : fornitore + u'_' + cliente + u'_' + ordine + s(".txt");
            testa = {s("A")};
        } else if (tipo == QLatin1String("5")) {
            nome = fornitore + u'_' + cliente + u'_' + ordine + s(".tab");
            testa = {c.codiceCliente + u'\t'};
        } else {
            // Type "6" alone arrives here, since the types that write nothing have already
            // returned. The headings below repeat the field widths of the rows in aggiunge, so the
            // two must be changed together.
            nome = fornitore + u'_' + cliente + u'_' + ordine + s(".txt");
            testa = {s("$LYBRO-V2$"),
                     etichetta("CLIENTE", c.codiceCliente),
                     etichetta("RAGIONE SOCIALE", c.ragioneSociale),
                     etichetta("ORDINE N", c.numeroOrdine),
                     etichetta("DEL", vb::Format(today(), s("dd/mm/yyyy"))),
                     etichetta("PARZIALE", {}),
                     etichetta("PARTITA IVA", {}),
                     kTrattini,
                     s("ISBN") + QString(9, u' ') + s("|INTERNO") + QString(5, u' ') + s("|COPIE ") + s("|TITOLO") +
                         QString(44, u' ') + s("|AUTORE") + QString(9, u' ') + s("|EDITORE") + QString(13, u' ') +
                         s("|ID") + QString(8, u' ') + s("|ID CLI") + s("|NOME CLIENTE") + QString(28, u' ') + u'|',
                     kTrattini};
        }
    }
    nome = prefisso + nome;
    const QString percorso = cartella + nome;
    // Recorded before the remaining checks, so FILEmodo() names the intended path even when the
    // open is refused from here on.
    fileModo_ = percorso;
    if (!nomeFileValido(nome))
        return {EsitoFileOrdine::Fallito, mancaNome(nome)};
    // A key-and-value file has no order number in its name: one still there has not been sent.
    if (tipo == QLatin1String("7") && files::exists(percorso) &&
        MsgBox(s("Attenzione: il file ") + percorso +
                   s(" di un ordine precedente è ancora nella cartella e non è stato inviato. Sostituirlo ? "),
               dialogs::vbYesNo + dialogs::vbQuestion + dialogs::vbDefaultButton2) != dialogs::vbYes)
        return {EsitoFileOrdine::Fallito,
                s("Attenzione: il file ") + percorso + s(" non è stato sostituito: nessun file ordine creato.")};
    // Runs after the question on replacement, so a "no" leaves the earlier file untouched. The
    // path is noted for the collection once the write has succeeded; a file the user chose to keep
    // is thus not removed by annullaRaccolta.
    if (!files::writeLines(percorso, testa))
        return {EsitoFileOrdine::Fallito, s("Attenzione: impossibile creare il file ") + percorso + s(".")};
    scritto(percorso);
    tipoAperto_ = tipo;
    aperto_ = true;
    return {EsitoFileOrdine::Fatto, {}};
}

// Adds one row in the format chosen at the open, going by tipoAperto_ and not by the type in the
// call. Spreadsheet rows stay in memory; the other formats append a line to the file at once.
EsitoFileOrdine CREAFILEordini::aggiunge(const ChiamataFileOrdine& c) {
    if (tipoAperto_ == QLatin1String("2")) {
        // Row 1 of the order goes to sheet row 8, just below the titles. The place comes from the
        // caller's number, so a repeated number overwrites the earlier row.
        const QString r = QString::number(c.riga + 7);
        auto cella = [&](char k) { return QString(QChar::fromLatin1(k)) + r; };
        foglio_.setValue(cella('A'), c.codice + u'\r');
        foglio_.setNumberFormat(cella('A'), s("@"), true);
        foglio_.setColumnWidth(cella('A'), 400);
        foglio_.setFont(cella('A'), true, 12);
        // The sum is kept from the rounded figures: two rows of 1.5 copies are written as 2 and 2
        // and count as 4, though the order's exact total is 3.
        const int copie = vb::Format(c.quantita, s("0")).toInt();
        foglio_.setValue(cella('B'), copie);
        copieFoglio_ += copie;
        foglio_.setFont(cella('B'), true, 12);
        foglio_.setValue(cella('C'), c.titolo);
        foglio_.setFont(cella('C'), std::nullopt, 10);
        foglio_.setColumnWidth(cella('C'), 350);
        foglio_.setValue(cella('D'), c.prezzo.toDouble());
        foglio_.setValue(cella('E'), c.editore);
        foglio_.setColumnWidth(cella('E'), 500);
        foglio_.setValue(cella('F'), c.ean + u'\r');
        foglio_.setNumberFormat(cella('F'), s("@"), true);
        foglio_.setColumnWidth(cella('F'), 400);
        foglio_.setColumnWidth(cella('F'), 150);
        return {EsitoFileOrdine::Fatto, {}};
    }
    // Codes and texts are cut or padded to fixed widths, but quantities are not cut. In the last
    // format the EAN comes first, with the barcode in its place when the EAN is empty.
    QString riga;
    if (tipoAperto_ == QLatin1String("1"))
        riga = sinistra(c.codice, 13) + u'\t' + vb::Format(c.quantita, ctx().FORMATOquantita);
    else if (tipoAperto_ == QLatin1String("5"))
        riga = sinistra(c.codice, 13) + u'\t' + vb::Format(c.quantita, s("####"));
    else if (tipoAperto_ == QLatin1String("7"))
        // The record holds 12: a 13-digit barcode gives its first twelve, as the supplier reads them.
        riga = sinistra(c.barcode, 12) + u' ' + semplice(c.quantita);
    else
        riga = sinistra(c.ean.isEmpty() ? c.barcode : c.ean, 13) + u'|' + sinistra(c.codice, 12) + u'|' +
               destraNumero(semplice(c.quantita), 6) + u'|' + sinistra(c.titolo, 50) + u'|' + sinistra(c.autore, 15) + u'|' +
               sinistra(c.editore, 20) + u'|' + QString(10, u' ') + u'|' + s("000000") + u'|' + QString(40, u' ') + u'|';
    // A row that cannot be written is said at once, and the file short of it goes: it is no order.
    if (!files::writeLines(fileModo_, {riga}, true)) {
        // Closing the writer keeps the following rows from being appended to a path whose file has
        // just been removed.
        aperto_ = false;
        tipoAperto_.clear();
        files::removeFile(fileModo_);
        return {EsitoFileOrdine::Fallito, s("Attenzione: impossibile scrivere la riga ") + QString::number(c.riga) +
                                              s(" nel file ") + fileModo_ + s(".")};
    }
    return {EsitoFileOrdine::Fatto, {}};
}

// Finishes the open file by the type it was opened with. Types "5" and "7" have no tail, so
// nothing more is written for them.
EsitoFileOrdine CREAFILEordini::chiude(ChiamataFileOrdine& c) {
    if (!aperto_)
        return {};
    if (tipoAperto_ == QLatin1String("2"))
        return chiudeFoglio(c);
    QStringList coda;
    if (tipoAperto_ == QLatin1String("1"))
        coda = {s("B")};
    else if (tipoAperto_ == QLatin1String("6"))
        coda = {kTrattini,
                s("TOTALE") + QString(7, u' ') + u'|' + zeriNumero(QString::number(c.riga), 12) + u'|' +
                    zeriNumero(semplice(c.totale), 6) + u'|',
                s("$FINEORDINE$")};
    // The state is cleared before the tail is written, so a failed close cannot be repeated: the
    // next one answers Niente. Such a file does not enter chiusi_ either, and so is not among the
    // orders to mail.
    aperto_ = false;
    tipoAperto_.clear();
    if (!coda.isEmpty() && !files::writeLines(fileModo_, coda, true))
        return {EsitoFileOrdine::Fallito, s("Attenzione: impossibile completare il file ") + fileModo_ + s(".")};
    if (!resoAperto_)
        chiusi_.push_back({fornitoreAperto_, fileModo_});
    // The copy cannot change the outcome: the order is already complete in its folder, and trouble
    // with the drive is told to the user in a message box.
    copiaSuDrive();
    return {EsitoFileOrdine::Fatto, {}};
}

// Copies a finished text order to the drive whose letter begins elaboraSu. It tries at most twice:
// the first failure asks whether to retry, the second ends with a message that says where the file
// remains.
void CREAFILEordini::copiaSuDrive() const {
    const QString scelta = elaboraSu.trimmed();
    if (scelta.isEmpty() || scelta.toUpper() == QLatin1String("NESSUNA ELABORAZIONE"))
        return;
    // Return files stay in their folder.
    const qsizetype dove = fileModo_.toUpper().indexOf(s("\\ORDINI\\"));
    if (dove < 0)
        return;
    const QChar lettera = scelta.at(0).toUpper();
    const QString destinazione = QString(lettera) + s(":\\") + fileModo_.mid(dove + 8).left(30);
    for (int prova = 0; prova < 2; ++prova) {
        // Checked again on the second try, so a disk inserted while the question was on screen is
        // found.
        const bool pronto = files::driveExists(lettera);
        if (pronto && files::copyFile(fileModo_, destinazione, true)) {
            // Noted like the original, so that cancelling a run removes the copy on the drive too.
            scritto(destinazione);
            return;
        }
        if (prova == 1) {
            MsgBox(s("Attenzione: copia del file su ") + destinazione + s(" non riuscita; il file resta in ") + fileModo_ +
                       s("."),
                   dialogs::vbOKOnly + dialogs::vbExclamation);
            return;
        }
        const QString errore = pronto ? s("Errore di accesso al percorso/file") : s("Periferica non pronta");
        if (MsgBox(s("Attenzione: Errore nel drive A (") + errore + s("), Riprovare ? "),
                   dialogs::vbYesNo | dialogs::vbInformation) != dialogs::vbYes) {
            MsgBox(s("Attenzione: copia del file su ") + destinazione + s(" non eseguita; il file resta in ") + fileModo_ +
                       s("."),
                   dialogs::vbOKOnly + dialogs::vbExclamation);
            return;
        }
    }
}

// Names, completes and saves the sheet that was filled in memory. The writer counts as closed from
// the first line, so any failure below ends this order, and a new open is needed to write it
// again.
EsitoFileOrdine CREAFILEordini::chiudeFoglio(ChiamataFileOrdine& c) {
    aperto_ = false;
    tipoAperto_.clear();
    // The shortened code also goes back to the caller through c.
    c.codiceCliente = codiceDaNome(c.codiceCliente);
    const QString cliente = parteNomeFile(c.codiceCliente);
    const QString ordine = parteNomeFile(c.numeroOrdine);
    if (cliente.isEmpty())
        return {EsitoFileOrdine::Fallito, mancaNome(c.codiceCliente)};
    if (ordine.isEmpty())
        return {EsitoFileOrdine::Fallito, mancaNome(c.numeroOrdine)};
    // The number after R is the sheet row of the last article: customer code C9, order 12 and 3
    // rows give "C9_I7_R10_prog12_.xlsx".
    const QString nome =
        cliente + s("_I7_R") + QString::number(c.riga + 7) + s("_prog") + ordine + u'_' + s(".xlsx");
    // The supplier checks the head against its rows: each row's half copy is rounded where it
    // stands, so the head adds the rows as written rather than rounding the order's total.
    foglio_.setValue(s("B4"), copieFoglio_);
    foglio_.setColumnWidth(s("A1-A100"), 100);
    foglio_.setFont(s("A7-A100"), true, 12);
    foglio_.setFont(s("b7-B100"), true, 12);
    foglio_.setColumnWidth(s("c3"), 100);
    foglio_.setColumnWidth(s("c5"), 200);
    foglio_.setFont(s("c7-c100"), std::nullopt, 10);
    foglio_.setColumnWidth(s("c7-c100"), 300);
    foglio_.setColumnWidth(s("e7-e100"), 200);
    foglio_.setColumnWidth(s("f8-f100"), 100);
    const QString percorso = fileModo_ + nome;
    // The name is taken back out of the full path because the return prefix sits in fileModo_ and
    // would escape a check of nome alone.
    if (!nomeFileValido(files::fileNameWin(percorso)))
        return {EsitoFileOrdine::Fallito, mancaNome(files::fileNameWin(percorso))};
    if (!foglio_.exportTo(percorso))
        return {EsitoFileOrdine::Fallito, s("Attenzione: impossibile salvare il file ") + percorso + s(".")};
    scritto(percorso);
    if (!resoAperto_)
        chiusi_.push_back({fornitoreAperto_, percorso});
    const QString scelta = elaboraSu.trimmed();
    // A drive that is not ready leaves the saved file as it is, and says so.
    if (!scelta.isEmpty() && scelta.toUpper() != QLatin1String("NESSUNA ELABORAZIONE")) {
        // The sheet is still in memory, so it is exported a second time instead of copying the
        // saved file. There is one try, without the retry question of copiaSuDrive.
        const QString destinazione = QString(scelta.at(0).toUpper()) + s(":\\") + nome;
        if (!foglio_.exportTo(destinazione))
            MsgBox(s("Attenzione: copia del file su ") + destinazione + s(" non riuscita; il file resta in ") + percorso +
                       s("."),
                   dialogs::vbOKOnly + dialogs::vbExclamation);
        else
            scritto(destinazione);
    }
    return {EsitoFileOrdine::Fatto, {}};
}

// Does nothing outside a collection. The check for duplicates matters when one path is written
// twice in a run, as when a key-and-value file is replaced.
void CREAFILEordini::scritto(const QString& percorso) const {
    if (raccolta_ && !scritti_.contains(percorso))
        scritti_ << percorso;
}

void CREAFILEordini::iniziaRaccolta() {
    raccolta_ = true;
    scritti_.clear();
}

// Removes the files written so far, then forgets the one that may still be open, since its rows
// would otherwise go to a path that no longer exists.
void CREAFILEordini::annullaRaccolta() {
    for (const QString& f : std::as_const(scritti_))
        files::removeFile(f);
    aperto_ = false;
    tipoAperto_.clear();
    chiudeRaccolta();
}

// Emptying the list is what keeps the files: a later annullaRaccolta finds nothing to remove.
// annullaRaccolta itself ends here after its deletions.
void CREAFILEordini::chiudeRaccolta() {
    raccolta_ = false;
    scritti_.clear();
}

// Turns one return into the same sequence of phases as an order and translates the writer's
// answers. It stops at the first failure and passes on the writer's message.
purchases::EsitoFileReso scriviReso(CREAFILEordini& w, const purchases::RichiestaFileReso& reso) {
    using purchases::EsitoFileReso;
    ChiamataFileOrdine c;
    c.fase = s("APRE-reso");
    c.tipo = reso.tipoesp;
    c.codiceCliente = reso.nostroCodice;
    c.numeroOrdine = s("1");
    c.fornitore = reso.fornitore;
    c.codice = reso.riferimento;
    c.apreChiude = true;
    // Copied before the first call, because the writer takes its argument by reference and may
    // change it. Rows and close both start from these untouched values.
    const ChiamataFileOrdine base = c;
    EsitoFileOrdine e = w.SCRIVEfileordine(c);
    if (e.stato == EsitoFileOrdine::Fallito)
        return {EsitoFileReso::Fallito, {}, e.messaggio};
    // A supplier without our customer code, or with a type that writes nothing, is no error: the
    // return simply has no file.
    if (e.stato == EsitoFileOrdine::Niente)
        return {EsitoFileReso::NessunFile, {}, {}};
    vb::Currency totale;
    int n = 0;
    for (const purchases::RigaFileReso& r : reso.righe) {
        ChiamataFileOrdine riga = base;
        riga.fase = s("AGGIUNGE");
        riga.apreChiude = false;
        // This field changes meaning between phases: at the open it held the returned document's
        // reference, here it holds the article's house code.
        riga.codice = r.codicecasa;
        riga.quantita = r.qua;
        riga.riga = ++n;
        riga.titolo = r.descriz;
        riga.ean = r.codice;
        riga.autore = r.autore;
        riga.barcode = r.bc;
        e = w.SCRIVEfileordine(riga);
        if (e.stato == EsitoFileOrdine::Fallito)
            return {EsitoFileReso::Fallito, {}, e.messaggio};
        totale += r.qua;
    }
    // The close names the spreadsheet from the same order number and customer code as the open.
    ChiamataFileOrdine fine = base;
    fine.fase = s("CHIUDE");
    fine.codice.clear();
    fine.riga = n;
    fine.totale = totale;
    e = w.SCRIVEfileordine(fine);
    if (e.stato == EsitoFileOrdine::Fallito)
        return {EsitoFileReso::Fallito, {}, e.messaggio};
    // The trailing backslash is dropped because the result names a folder to show, not a prefix
    // for a file name.
    QString cartella = CREAFILEordini::cartellaResi();
    cartella.chop(1);
    return {EsitoFileReso::Salvato, cartella, {}};
}

// Sends one message for each finished order, even when several go to the same supplier. A missing
// address or a failed sending becomes a line in the report and does not stop the orders after it.
QString INVIAordiniemail(db::Database& db, const QList<CREAFILEordini::OrdineChiuso>& ordini) {
    const QString a_capo = s("\r\n");
    if (ordini.isEmpty())
        return s("E-mail: nessun file d'ordine è stato creato, nessun messaggio inviato.") + a_capo +
               s("Un ordine va per posta quando il fornitore ha il tipo di esportazione e il nostro codice cliente "
                 "nella sua anagrafica.");
    // Address and company name come back as one value joined by a tab and are split below.
    // COALESCE keeps a null in one column from making the whole value null; with no row at all,
    // both parts are empty and the sender check stops the sending.
    const QVariant ditta = db.scalar(s("SELECT COALESCE(EMAIL, '') || char(9) || COALESCE(DITTA, '') FROM vlm_ditt"));
    const QStringList d = ditta.toString().split(u'\t');
    const QString mittente = d.value(0).trimmed(), azienda = d.value(1).trimmed();
    if (!mail::indirizzoValido(mittente))
        return s("E-mail: nessun ordine inviato: indirizzo mittente non specificato o non valido in anagrafica "
                 "azienda.") +
               a_capo + s("I file degli ordini sono in ") + CREAFILEordini::cartellaOrdini();
    QStringList esiti;
    for (const CREAFILEordini::OrdineChiuso& o : ordini) {
        db::Recordset f = db.openRecordset(s("SELECT RAGSOC, EMAIL FROM vlm_fo WHERE CODICE = ?"), {o.fornitore});
        // A supplier no longer in the table is reported by its bare code, and its empty address
        // sends it to the "non inviato" branch.
        const QString nome = f.EOF_() ? o.fornitore : f[s("RAGSOC")].str().trimmed() + s(" (") + o.fornitore + u')';
        const QString destinatario = f.EOF_() ? QString() : f[s("EMAIL")].str().trimmed();
        const QString file = files::fileNameWin(o.file);
        if (!mail::indirizzoValido(destinatario)) {
            esiti << s("non inviato a ") + nome + s(": manca un indirizzo e-mail valido del fornitore; il file è ") +
                         o.file;
            continue;
        }
        // The recorded path is in Windows form, so it is converted for the attachment, while the
        // messages keep the form the user knows.
        const bool partito =
            mail::INVIAemail(mittente, destinatario, s("Ordine ") + azienda,
                             s("Si trasmette in allegato il nostro ordine (file ") + file + s(")."), {files::hostPath(o.file)});
        esiti << (partito ? s("inviato a ") + nome + s(", ") + destinatario + s(": ") + file
                          : s("non inviato a ") + nome + s(": il file è ") + o.file);
    }
    return s("E-mail degli ordini:") + a_capo + esiti.join(a_capo);
}

// Must run before the purchase window writes a return. The shared writer is looked up at each
// call, so returns follow the drive chosen in it at that time.
void registerFileOrdini() {
    purchases::impostaScrittoreFileReso(
        [](const purchases::RichiestaFileReso& r) { return scriviReso(scrittoreOrdini(), r); });
}

// Created at the first call and kept until the program ends. Since its state is shared, opening a
// return while an order is still open abandons that order's file unfinished.
CREAFILEordini& scrittoreOrdini() {
    static CREAFILEordini w;
    return w;
}

} // namespace velmo::orders
