#include "support/jet_prova.h"

#include "platform/vb.h"

#include <QDateTime>
#include <QFile>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace velmo::testing {

namespace {

constexpr int P = 4096; // a Jet 4 page

void put16(QByteArray& b, int o, int v) {
    b[o] = char(v & 0xff);
    b[o + 1] = char((v >> 8) & 0xff);
}
void put32(QByteArray& b, int o, qint64 v) {
    for (int i = 0; i < 4; ++i)
        b[o + i] = char((v >> (8 * i)) & 0xff);
}
void put64(QByteArray& b, int o, qint64 v) {
    for (int i = 0; i < 8; ++i)
        b[o + i] = char((quint64(v) >> (8 * i)) & 0xff);
}
void append16(QByteArray& b, int v) {
    b.append(char(v & 0xff));
    b.append(char((v >> 8) & 0xff));
}
QByteArray ucs2(const QString& s) {
    QByteArray out;
    for (QChar c : s)
        append16(out, c.unicode());
    return out;
}

void rc4(unsigned char* dati, int n, const unsigned char* chiave, int lunghezza) {
    unsigned char s[256];
    for (int i = 0; i < 256; ++i)
        s[i] = static_cast<unsigned char>(i);
    for (int i = 0, j = 0; i < 256; ++i) {
        j = (j + s[i] + chiave[i % lunghezza]) & 0xff;
        std::swap(s[i], s[j]);
    }
    for (int k = 0, i = 0, j = 0; k < n; ++k) {
        i = (i + 1) & 0xff;
        j = (j + s[i]) & 0xff;
        std::swap(s[i], s[j]);
        dati[k] ^= s[(s[i] + s[j]) & 0xff];
    }
}

int dimensioneFissa(int tipo) {
    switch (tipo) {
    case 1: return 0;
    case 2: return 1;
    case 3: return 2;
    case 4:
    case 6: return 4;
    case 5:
    case 7:
    case 8: return 8;
    default: return -1; // variable
    }
}

struct Colonna {
    ColonnaJet c;
    bool fissa = true;
    int numVar = 0, offFisso = 0, byte = 0;
};

struct Tabella {
    QString nome;
    std::vector<Colonna> colonne;
    const std::vector<QVariantList>* righe = nullptr;
    bool sistema = false;
    int tdef = 0;
    int variabili = 0, fisse = 0;
};

Tabella prepara(const QString& nome, const std::vector<ColonnaJet>& colonne) {
    Tabella t;
    t.nome = nome;
    for (const ColonnaJet& c : colonne) {
        Colonna k;
        k.c = c;
        const int f = dimensioneFissa(c.tipo);
        k.fissa = f >= 0;
        if (k.fissa) {
            k.offFisso = t.fisse;
            k.byte = f;
            t.fisse += f;
        } else {
            k.numVar = t.variabili++;
            k.byte = c.tipo == 10 ? c.dimensione * 2 : 0;
        }
        t.colonne.push_back(k);
    }
    return t;
}

QByteArray riga(const Tabella& t, const QVariantList& valori) {
    const int n = int(t.colonne.size());
    QByteArray maschera((n + 7) / 8, 0);
    QByteArray r;
    append16(r, n);
    QByteArray fisse(t.fisse, 0);
    std::vector<int> inizi(t.variabili + 1, 0);
    QByteArray variabili;
    std::vector<QByteArray> datiVar(t.variabili);
    for (int i = 0; i < n; ++i) {
        const Colonna& k = t.colonne[i];
        const QVariant v = valori.value(i);
        const bool nullo = !v.isValid() || v.isNull();
        auto presente = [&] { maschera[i / 8] = char(maschera[i / 8] | (1 << (i % 8))); };
        if (k.c.tipo == 1) {
            if (!nullo && v.toBool())
                presente(); // a yes/no value lives in the mask
            continue;
        }
        if (nullo)
            continue;
        presente();
        const int o = k.offFisso;
        switch (k.c.tipo) {
        case 2: fisse[o] = char(v.toInt()); break;
        case 3: put16(fisse, o, v.toInt()); break;
        case 4: put32(fisse, o, v.toLongLong()); break;
        case 5: put64(fisse, o, vb::Currency::fromVariant(v).raw()); break;
        case 6: {
            const float f = float(v.toDouble());
            quint32 bits;
            std::memcpy(&bits, &f, 4);
            put32(fisse, o, bits);
            break;
        }
        case 7:
        case 8: {
            double d = v.toDouble();
            if (k.c.tipo == 8) {
                const QDateTime dt = v.userType() == QMetaType::QDate ? v.toDate().startOfDay() : v.toDateTime();
                const QDateTime base(QDate(1899, 12, 30), QTime(0, 0));
                d = double(base.daysTo(dt)) + dt.time().msecsSinceStartOfDay() / 86400000.0;
            }
            qint64 bits;
            std::memcpy(&bits, &d, 8);
            put64(fisse, o, bits);
            break;
        }
        case 10: datiVar[k.numVar] = ucs2(v.toString().left(k.c.dimensione)); break;
        case 12: {
            const QByteArray testo = ucs2(v.toString());
            QByteArray memo(12, 0);
            put32(memo, 0, qint64(testo.size()) | 0x80000000LL); // held in the row
            datiVar[k.numVar] = memo + testo;
            break;
        }
        default: break;
        }
    }
    r += fisse;
    for (int v = 0; v < t.variabili; ++v) {
        inizi[v] = int(r.size());
        r += datiVar[v];
    }
    if (t.variabili > 0) {
        inizi[t.variabili] = int(r.size());
        for (int v = t.variabili; v >= 0; --v)
            append16(r, inizi[v]);
        append16(r, t.variabili);
    }
    r += maschera;
    return r;
}

class File {
public:
    std::vector<QByteArray> pagine;
    int nuova() {
        pagine.push_back(QByteArray(P, 0));
        return int(pagine.size()) - 1;
    }
    // A row on the maps' page: its data pointer (page << 8 | row).
    qint64 mappa(const QByteArray& r) {
        if (mappe_ < 0 || righeMappe_.size() >= 28)
            nuovaMappa();
        righeMappe_.push_back(r);
        scriviMappe();
        return (qint64(mappe_) << 8) | qint64(righeMappe_.size() - 1);
    }

private:
    void nuovaMappa() {
        mappe_ = nuova();
        righeMappe_.clear();
    }
    void scriviMappe() {
        QByteArray& p = pagine[mappe_];
        p.fill(0);
        p[0] = 0x01;
        p[1] = 0x01;
        int fine = P;
        for (int i = 0; i < int(righeMappe_.size()); ++i) {
            fine -= int(righeMappe_[i].size());
            p.replace(fine, righeMappe_[i].size(), righeMappe_[i]);
            put16(p, 0x0e + 2 * i, fine);
        }
        put16(p, 0x0c, int(righeMappe_.size()));
        put16(p, 2, fine - (0x0e + 2 * int(righeMappe_.size())));
    }
    int mappe_ = -1;
    std::vector<QByteArray> righeMappe_;
};

QByteArray mappaUso(int primaPagina, int pagine) {
    QByteArray m(64, 0);
    put32(m, 1, primaPagina);
    for (int i = 0; i < pagine; ++i)
        m[5 + i / 8] = char(m[5 + i / 8] | (1 << (i % 8)));
    return m;
}

void scriviTabella(File& f, const Tabella& t) {
    // Data pages.
    int prima = 0, quante = 0;
    QByteArray* pagina = nullptr;
    int numero = 0, fine = P, righe = 0;
    auto chiudi = [&] {
        if (!pagina)
            return;
        put16(*pagina, 0x0c, righe);
        put16(*pagina, 2, fine - (0x0e + 2 * righe));
    };
    for (const QVariantList& v : *t.righe) {
        const QByteArray r = riga(t, v);
        if (r.size() > P - 0x10)
            throw std::runtime_error("riga troppo lunga per una pagina Jet");
        if (!pagina || fine - int(r.size()) < 0x0e + 2 * (righe + 1)) {
            chiudi();
            numero = f.nuova();
            if (quante == 0)
                prima = numero;
            ++quante;
            pagina = &f.pagine[numero];
            (*pagina)[0] = 0x01;
            (*pagina)[1] = 0x01;
            put32(*pagina, 4, t.tdef);
            fine = P;
            righe = 0;
        }
        fine -= int(r.size());
        pagina->replace(fine, r.size(), r);
        put16(*pagina, 0x0e + 2 * righe, fine);
        ++righe;
        pagina = &f.pagine[numero]; // the vector may have grown
    }
    chiudi();
    const qint64 uso = f.mappa(mappaUso(prima, quante));
    const qint64 libere = f.mappa(mappaUso(0, 0));

    // The definition: header, columns, their names; over as many pages as it takes.
    QByteArray d(63, 0);
    d[0] = 0x02;
    d[1] = 0x01;
    put32(d, 16, qint64(t.righe->size()));
    d[40] = char(t.sistema ? 0x53 : 0x4e);
    put16(d, 41, int(t.colonne.size()));
    put16(d, 43, t.variabili);
    put16(d, 45, int(t.colonne.size()));
    put32(d, 55, uso);
    put32(d, 59, libere);
    for (int i = 0; i < int(t.colonne.size()); ++i) {
        const Colonna& k = t.colonne[i];
        QByteArray c(25, 0);
        c[0] = char(k.c.tipo);
        put16(c, 5, i);
        put16(c, 7, k.fissa ? 0 : k.numVar);
        put16(c, 9, i);
        if (k.c.tipo == 10 || k.c.tipo == 12)
            put16(c, 11, 0x409);
        c[15] = char(k.fissa ? 0x03 : 0x02);
        put16(c, 21, k.fissa ? k.offFisso : 0);
        put16(c, 23, k.byte);
        d += c;
    }
    for (const Colonna& k : t.colonne) {
        const QByteArray nome = ucs2(k.c.nome);
        append16(d, int(nome.size()));
        d += nome;
    }
    put32(d, 8, d.size() - 8);
    // First page, then continuation pages each with its 8-byte header.
    int pos = 0, pg = t.tdef;
    while (true) {
        QByteArray& p = f.pagine[pg];
        const int inizio = pos == 0 ? 0 : 8;
        const int quanto = std::min<int>(P - inizio, int(d.size()) - pos);
        p.replace(inizio, quanto, d.mid(pos, quanto));
        if (pos != 0) {
            p[0] = 0x02;
            p[1] = 0x01;
        }
        pos += quanto;
        if (pos >= d.size())
            break;
        const int prossima = f.nuova();
        put32(f.pagine[pg], 4, prossima);
        pg = prossima;
    }
}

} // namespace

bool scriviJet4(const QString& percorsoHost, const std::vector<TabellaJet>& tabelle) {
    File f;
    for (int i = 0; i < 3; ++i)
        f.nuova();
    // Page 0: the engine's name and version, and the header it keeps encrypted.
    QByteArray& z = f.pagine[0];
    z[1] = 0x01;
    const QByteArray motore("Standard Jet DB");
    z.replace(4, motore.size(), motore);
    z[0x14] = 0x01; // Jet 4
    put16(z, 0x3c, 1252);
    put16(z, 0x6e, 0x409);
    const unsigned char chiave[4] = {0xc7, 0xda, 0x39, 0x6b};
    rc4(reinterpret_cast<unsigned char*>(z.data()) + 0x18, 128, chiave, 4);

    std::vector<Tabella> utente;
    for (const TabellaJet& t : tabelle) {
        Tabella x = prepara(t.nome, t.colonne);
        x.righe = &t.righe;
        x.tdef = f.nuova();
        utente.push_back(std::move(x));
    }
    // The catalogue: itself and every table.
    std::vector<QVariantList> oggetti;
    oggetti.push_back({2, QStringLiteral("MSysObjects"), 1, qint64(qint32(0x80000002u))});
    for (const Tabella& t : utente)
        oggetti.push_back({t.tdef, t.nome, 1, 0});
    Tabella catalogo = prepara(QStringLiteral("MSysObjects"),
                               {{QStringLiteral("Id"), 4}, {QStringLiteral("Name"), 10, 128}, {QStringLiteral("Type"), 3},
                                {QStringLiteral("Flags"), 4}, {QStringLiteral("LvProp"), 11}});
    catalogo.righe = &oggetti;
    catalogo.sistema = true;
    catalogo.tdef = 2;
    scriviTabella(f, catalogo);
    for (const Tabella& t : utente)
        scriviTabella(f, t);

    QFile out(percorsoHost);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    for (const QByteArray& p : f.pagine)
        if (out.write(p) != P)
            return false;
    return true;
}

} // namespace velmo::testing
