// The rows page's note rows (a description and no article) and the new article asked for when
// the code typed in the row is not in the archive.
#include "sales/frmVendite.h"

#include "articles/frmArticoli.h"
#include "articles/ultima_ricerca.h"
#include "platform/dialogs.h"
#include "platform/forms.h"

#include <QApplication>

namespace velmo::sales {

// Turns the row fields into a note editor, stores the note as a row without an article, and offers
// to create an article for an unknown code. Opening a note locks every row field handled here
// except the description, and SALVAnota then writes the row through SCRIVEriga. CREAarticolo is
// independent of that mode and hands the typed code to the article editor.
void frmVendite::APREnote() {
    for (QLineEdit* e : {txtpre, TXTSCO1, TXTSCO2, TXTSCO3, TXTSCO4, txtqua})
        e->setText(QStringLiteral("0"));
    txtcodart->clear();
    Txtdes->setEnabled(true);
    Txtdes->setReadOnly(false);
    // Read-only stops typing but not setText, so SALVAnota can still reset these fields.
    for (QLineEdit* e : {txtcodart, txtqua, TXTQUACOLLI, TXTSCO1, TXTSCO2, TXTSCO3, TXTSCO4, txtpre})
        e->setReadOnly(true);
    LIStino->setEnabled(false);
    for (int k : {1, 2, 3, 6, 7, 8, 9, 10, 11})
        CMD(k)->setEnabled(false);
    tasto(4, QStringLiteral("F4 Salva note"), true);
    tasto(5, QStringLiteral("F5 Altre note"), true);
    CMD(0)->setText(QStringLiteral("ESC Fine note"));
    Txtdes->setMaxLength(50);
    st.STATOfinestra = QStringLiteral("NOTE");
    Txtdes->setFocus();
}

// The amounts are zeroed again before writing, and TXTQUACOLLI is zeroed only here.
void frmVendite::SALVAnota() {
    txtcodart->clear();
    for (QLineEdit* e : {txtpre, TXTQUACOLLI, TXTSCO1, TXTSCO2, TXTSCO3, TXTSCO4})
        e->setText(QStringLiteral("0"));
    txtqua->setText(QStringLiteral("0"));
    SCRIVEriga(QStringLiteral("F9"), QStringLiteral("VE"), vb::Currency());
    ORDINAlistarighe();
}

// False means the user declined or there is no editor. True only says the editor was shown, not
// that an article was stored, so the caller must look the code up again.
bool frmVendite::CREAarticolo() {
    const int risposta = MsgBox(QStringLiteral("Si vuole generare un nuovo articolo ?"),
                                dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton2);
    txtcodart->setFocus();
    QApplication::processEvents();
    if (risposta != dialogs::vbYes) {
        txtcodart->setFocus();
        return false;
    }
    auto* editor = forms::instance<articles::frmArticoli>(QStringLiteral("frmArticoli"));
    if (!editor) // an edition without the article editor
        return false;
    editor->setDA_DOVE(QStringLiteral("VENDITE"));
    editor->DA_elenco = articles::RIPETEricerca(false);
    editor->TXTCODICE->setText(txtcodart->text());
    setEnabled(false);
    editor->Show(true);
    setEnabled(true);
    activateWindow();
    txtcodart->setFocus();
    QApplication::processEvents();
    return true;
}

} // namespace velmo::sales
