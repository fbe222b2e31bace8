#pragma once
// The frame the year-change windows share: the open company and the two years involved, the
// checks made when the window opens (and, for the carry-over windows, the previous year's
// archive opened), the progress of a run with its Cancel button, and the key bar with F5 to run
// and Esc to close. While a run goes, F5 and Esc are off, the window cannot be closed and the
// rest of the program takes no input.
#include "platform/db.h"
#include "platform/forms.h"
#include "yearend/cambio_anno.h"
#include "yearend/verifica_riporto.h"

#include <QElapsedTimer>

#include <memory>
#include <optional>

namespace Ui {
class CorniceCambioAnno;
}

namespace velmo::yearend {

class CorniceCambioAnno : public Form {
    Q_OBJECT
public:
    enum class Tipo { Generazione, Riporto };
    // `identificativo` names the saved position; `elaborazione` is the progress frame's caption.
    CorniceCambioAnno(const QString& nome, const QString& titolo, Tipo tipo, const QString& identificativo,
                      const QString& elaborazione, QWidget* parent = nullptr);
    ~CorniceCambioAnno() override;

    Ui::CorniceCambioAnno* ui;

    // Window state from loading to unloading.
    db::Recordset RSditta;            // " SELECT * FROM vlm_ditt "
    QString codiceAnnoPrecedente;     // carry-over windows: vlm_ditt.codannoprec
    QString percorsoAnnoPrecedente;   // and the archive found through it
    db::DatabasePtr DBprecedente;     // the previous year's archive, open while the window is
    bool inCorso = false;             // a run is going

    // The key actions: F5 runs the window's procedure, Esc closes it.
    virtual void ESEGUEtastoF5() = 0;
    void ESEGUEtastoESC();

    // The progress of a run as the procedures tell it: the frame's caption, the item, the bar.
    Avanzamento avanzamento();
    bool annullato() const { return annulla_; }

    // The carry-over window that holds the previous year's archive (nullptr when none): one at a
    // time, from its opening until it is unloaded or destroyed.
    static CorniceCambioAnno* archivioPrecedenteInUso();

protected:
    void Form_Load() override;
    void Form_Unload() override;
    bool Form_QueryUnload(UnloadMode mode) override;

    // Whether the previous year's archive is opened read-only (the stock carry-over only reads it).
    virtual bool precedenteInSolaLettura() const { return false; }
    // What a window adds to the load once the frame's checks passed; false unloads it.
    virtual bool caricaAltro() { return true; }

    // A run: the hourglass, F5 and Esc off, the Cancel button on, input only to it.
    void iniziaElaborazione();
    void fineElaborazione();

    // The carry-over check around a run: taken before it, and after it the message that tells
    // what differs from last year (empty when nothing does, or when nothing was taken).
    void iniziaControllo();
    QString esitoControllo(PassoRiporto passo);

    // The phase shown in the window's caption (the generation) or the progress frame's caption.
    virtual void mostraFase(const QString& fase);

    int annoAperto = 0; // the year of the open archive's company record
    QString titolo_;

private:
    bool MOSTRAdatiazienda();
    bool APREarchivioannoprec();
    void rilasciaArchivioPrecedente();
    Tipo tipo_;
    QString identificativo_;
    QString elaborazione_;
    bool annulla_ = false;
    QString faseMostrata_;
    QElapsedTimer orologio_;
    std::optional<InizioRiporto> inizioControllo_;
    class FiltroInput;
    FiltroInput* filtro_ = nullptr;
    std::unique_ptr<forms::Tasti> tasti_;
};

} // namespace velmo::yearend
