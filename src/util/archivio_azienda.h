#pragma once
// Opening of a company-year archive as the program's open company archive.
#include <QString>

namespace velmo::util {

// The archive file of every company folder, as the edition names it (Edition::archiveFile).
struct NomeArchivioAzienda {
    operator QString() const;
};
inline constexpr NomeArchivioAzienda NOME_ARCHIVIO_AZIENDA{};
inline QString operator+(const QString& a, NomeArchivioAzienda n) { return a + QString(n); }

// The folder of a company's archive: [network prefix] + data folder + "\dati\" + code + "_" +
// year, or the workstation's own data folder in place of prefix and data folder.
QString cartellaAzienda(const QString& cartellaProgramma, const QString& cartellaDati, const QString& percorsoUtente,
                        const QString& codice, const QString& anno);

// Makes the archive in `cartella` (the company folder, no trailing backslash) the open company
// archive DBazienda: opens it, makes sure it holds its company record, its parameters record
// and the main warehouse, makes the work sub-folders and loads the working parameters.
//
// A wrong archive password, an archive held by another workstation, a missing archive (unless
// the supervisor can recover it from the program's folder) and a damaged archive are reported
// and end the program. Any other failure is reported and returns false, with no archive open;
// true once the archive is open and loaded.
bool ASSEGNApercorso(const QString& cartella);

// `cartella` with the installation's data drive `unita` in front when it is rooted on the
// current drive ("\dizoroze\..."); a folder with a drive letter, a network path or a network
// start (`rete`) keep their form.
QString cartellaConUnita(const QString& cartella, bool rete, const QString& unita);

// The main window's caption once an archive is open, in an edition that sets one.
QString captionArchivioAperto(const QString& azienda, const QString& nome, const QString& anno, const QString& utente);

// The messages of the failures that end the program (the path in the message as given).
QString messaggioPasswordArchivio();
QString messaggioAziendaPrenotata();
QString messaggioArchivioInesistente(const QString& percorso);
QString messaggioArchivioDanneggiato();

} // namespace velmo::util
