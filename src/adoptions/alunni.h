#pragma once
// The pupil counts of one adopted title per section (vlm_alu) without the window.
#include "platform/db.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace velmo::adoptions {

struct SezioneAlunni {
    QString sezione;  // upper-cased
    QString alunni;   // the stored count as text, "" when Null
};

// Opening the pupils of a title: every row of the title is unmarked, then each section of the
// sections text gets its row (created with 0) marked "L". The first 19 sections as shown.
// One transaction.
std::vector<SezioneAlunni> APREalunni(db::Database& db, const QString& scuola, const QString& classe,
                                      const QString& sezioni, const QString& codice);

// Saving: the count typed for each of the first 19 sections (the number its text begins with,
// 0 when none; a fraction is cut), every section marked "A", then the rows without the mark
// deleted. One transaction.
void SALVAalunni(db::Database& db, const QString& scuola, const QString& classe, const QString& sezioni,
                 const QString& codice, const QStringList& conteggi);

// The whole number a typed count begins with (leading blanks skipped, sign, digits, a decimal
// point or comma and digits), cut to its whole part; 0 when it begins with none.
int numeroAlunni(const QString& testo);

} // namespace velmo::adoptions
