#pragma once
// Loaders of the pick boxes of the registry, document and report windows. Each loader
// knows, for every calling name, which boxes of the window it fills and which extra
// entries go in front of the registry's entries. Boxes are found among the window's
// children by object name (any case).
#include <QString>

class QWidget;

namespace velmo::lookup {

void CARICAfornitori(QWidget& finestra, const QString& nome);
// A supplier's entry in the standard layout of the supplier lists: the name in a column of 35
// characters, then the code marker.
QString voceFornitore(const QString& ragsoc, const QString& codice);
void CARICAiva(QWidget& finestra, const QString& nome);
void CARICAtipoarticolo(QWidget& finestra, const QString& nome);
void CARICAdeposito(QWidget& finestra, const QString& nome);
void CARICApagamento(QWidget& finestra, const QString& nome);
void CARICAdestinazione(QWidget& finestra, const QString& nome);
void CARICAaspetto(QWidget& finestra, const QString& nome);
void CARICAtrasporto(QWidget& finestra, const QString& nome);
void CARICAzona(QWidget& finestra, const QString& nome);
void CARICAbanca(QWidget& finestra, const QString& nome);
void CARICAagente(QWidget& finestra, const QString& nome);

} // namespace velmo::lookup
