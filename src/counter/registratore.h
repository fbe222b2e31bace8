#pragma once
// Cash-register drivers: connecting the workstation's register, turning a receipt data file
// into the file the register understands, and handing that file over.
//
// Register types (ctx().REGCASSAtipo, compared trimmed):
//   "1"              the register control (ControlloCassa) on a serial port: DATI.ECR in the
//                    data folder, executed with EcrCmd; its errors go to ERRORIECR.TXT there
//   "2"              no device is reached
//   "3" "4" "6" "7"  the external register program, started at connection from the absolute
//                    path of its setting; it picks up its command file SCONTRINO.TXT by itself
//   "5"              a printer on a serial port: SCONTRINO.TXT beside the company folder,
//                    copied to C:\STASCO.TXT and sent to COM<portacom> by this layer
//   "0" "00" "" "-1" "-9"  no register; "99" sends without asking (decided by the caller)
//
// Serial ports: COM<n> (n = 1..9) is the host device ctx().REGCASSAporte[n], else the device
// chosen for the workstation in the company window (platform/porte_seriali.h), else the
// environment variable VELMO_COM<n>, else /dev/ttyS<n-1>. A device that is a plain file is
// appended to (a register simulated by a file).
//
// Every file is Windows-1252 with CR LF. Amounts keep their sign, so a return reaches the
// register as a return. Messages are shown here; callers only read the result.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace velmo::counter {

// ---- register type ---------------------------------------------------------------------
QString tipoRegistratore();                      // ctx().REGCASSAtipo trimmed
bool REGCASSAnessuno(const QString& tipo);       // "0", "00", "", "-1", "-9": none configured

// ---- connection ------------------------------------------------------------------------
// Connects the workstation's register; the counter window calls it while loading, only when
// the type is not "0", "00" or empty and ctx().REGCASSAcollegato is false. Reads the signed-in
// user's sys_UTE row (regcassa, portacom) on ctx().DBsistema. Sets ctx().REGCASSAcollegato
// when a register is there; a failure leaves it as it was.
void REGCASSAAPRE();

// Why this workstation's sales close without a receipt, in the shop's words, with where to
// change it; empty when a register is connected. The counter window shows it at checkout.
QString avvisoSenzaRegistratore();

// ---- receipt: building and sending -------------------------------------------------------
enum class EsitoInvio {
    Inviato,             // the device file was written and handed over (or picked up by the program)
    NessunDispositivo,   // the type reaches no device ("2", codes outside "1".."7")
    DatiMancanti,        // no receipt data file: "Attenzione: File con dati scontrino non trovati." shown
    ScritturaFallita,    // the device file could not be written: message shown, nothing sent
    ErroreRegistratore,  // the register refused or could not be reached: message shown
};

// <company folder>\SCONTRINI\<user code><operation>-<group>
QString fileDatiScontrino(qint32 operazione, int gruppo);

// Builds the device file of the register type from the receipt data file and hands it to the
// register (REGCASSAstampa). `numeroCassa` is the user's cash-desk number ("1" when not set),
// written on the rows of types "6" and "7". The previous receipt's device file is removed first,
// so a failed write never lets the register take the previous sale again.
EsitoInvio SCRIVEfileregistratore(const QString& fileDati, const QString& numeroCassa = QStringLiteral("1"));
EsitoInvio SCRIVEfileregistratore(qint32 operazione, int gruppo, const QString& numeroCassa = QStringLiteral("1"));

// Hands the finished device file to the register: type "1" EcrCmd on DATI.ECR, type "5" copy to
// C:\STASCO.TXT and transmission to the port; other types nothing. Called by the building step.
EsitoInvio REGCASSAstampa();

// Clean-up after every receipt, sent or not: type "1" deletes C:\ECRCOM\DATI.ECR and
// C:\ECRCOM\trasf.bat, type "2" C:\DIEFFE\DATI.ECR and C:\DIEFFE\trasf.bat; nothing for "0",
// "00" or empty. Missing files are no error.
void ELIMINAfileregistratore();

// ---- helpers of the building step (pure, for the counter window and tests) ---------------
// The device file of a type (Windows path), empty for types without one.
QString fileRegistratore(const QString& tipo);
// Value of the field introduced by `marcatore` ("REP = ", "PRE = ", "QTA = ", "DES = ",
// "XBC = ") in a row line: the text after it up to the next "|", at most 100 characters.
// numerico keeps digits, "." and "," (a "," becomes ".") and a leading minus sign;
// formatoQuantita / formatoPrezzo cut the decimals to ctx().FORMATOquantita / FORMATOprezzo
// and format the number with it (decimal comma). An absent marker gives "".
QString ESTRAEvalorescontrino(const QString& riga, const QString& marcatore, bool numerico,
                              bool formatoQuantita = false, bool formatoPrezzo = false);
// The device-file lines of a type for the lines of a receipt data file; nullopt for a type
// without device file.
std::optional<QStringList> righeFileRegistratore(const QString& tipo, const QStringList& righeDati,
                                                 const QString& numeroCassa);
// A description without the characters the register's file reserves for itself (control
// characters, "|", and per type "'" and ";" (type "1"), ";" ("3" "4" "6" "7"), '"' ("5")),
// each replaced by a blank, then cut to `lunghezza` characters.
QString pulisciDescrizione(const QString& descrizione, const QString& tipo, int lunghezza);
// The three lines of the port batch 3i.bat for a port number (type "5").
QStringList righeBatchPorta(const QString& porta);

// ---- serial ports --------------------------------------------------------------------------
// The port number when `porta` names one the layer knows ("1".."9"), else nullopt.
std::optional<int> portaValida(const QString& porta);
// Host device of COM<n> (see above); empty for n outside 1..9.
QString dispositivoPorta(int n);
// Sends bytes to COM<n> at 9600 baud, 8 data bits, no parity, 1 stop bit, XON/XOFF.
// False with the reason when the device cannot be opened or written within the timeout.
bool inviaAPorta(int n, const QByteArray& dati, QString* errore = nullptr);

// ---- the register control (type "1") -----------------------------------------------------
// One instance per program, kept open once opened. Open("PORT = n") opens COM<n>: 0 = open.
// EcrCmd("@ <command file>, <error file>", risposta) sends the command file's bytes to the
// register: 0 = done (14 is also taken as done by callers); any other value is an error
// number, and a line describing it is appended to the error file.
class ControlloCassa {
public:
    enum Errore { Ok = 0, NonAperto = 1, ComandoNonValido = 2, FileNonLeggibile = 3, ScritturaNonRiuscita = 4, PortaNonValida = 5 };
    int Open(const QString& opzioni);
    int EcrCmd(const QString& comando, QString& risposta);
    bool aperto() const { return porta_ > 0; }
    int porta() const { return porta_; }
    void chiudi() { porta_ = 0; errore_.clear(); }   // for tests: the program never closes it
    // Why the last Open failed (port and device), empty after a successful one.
    const QString& ultimoErrore() const { return errore_; }

private:
    int porta_ = 0;
    QString errore_;
};
ControlloCassa& controlloCassa();

} // namespace velmo::counter
