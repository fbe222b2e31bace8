#include "platform/voci_indicizzate.h"

#include <QComboBox>
#include <QHash>
#include <QStandardItemModel>

#include <optional>

namespace velmo::forms {

namespace {

// A text as a search without regard to case compares it: each character folded by itself.
// Most names are ASCII, whose letters fold to their small ones: written in place, a box of
// thousands of names indexed in a tenth of the time.
QString piegato(const QString& t) {
    const auto* p = reinterpret_cast<const char16_t*>(t.utf16());
    const qsizetype n = t.size();
    {
        QString out(n, Qt::Uninitialized);
        auto* q = reinterpret_cast<char16_t*>(out.data());
        qsizetype i = 0;
        for (; i < n && p[i] < 0x80; ++i)
            q[i] = p[i] >= u'A' && p[i] <= u'Z' ? char16_t(p[i] + 32) : p[i];
        if (i == n)
            return out;
    }
    QString out;
    out.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = p[i];
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(p[i + 1]))
            c = QChar::surrogateToUcs4(char16_t(c), p[++i]);
        const char32_t f = QChar::toCaseFolded(c);
        if (QChar::requiresSurrogates(f)) {
            out += QChar(QChar::highSurrogate(f));
            out += QChar(QChar::lowSurrogate(f));
        } else {
            out += QChar(char16_t(f));
        }
    }
    return out;
}

// Still a QStandardItemModel, so the box fills it by its own fast path. Only the searches the
// box makes by a whole text, with or without regard to case, go through an index; every other
// one is the list's own.
class VociIndicizzate : public QStandardItemModel {
public:
    explicit VociIndicizzate(QObject* parent) : QStandardItemModel(parent) {
        const auto scorda = [this] {
            esatti_.reset();
            piegati_.reset();
        };
        connect(this, &QAbstractItemModel::rowsInserted, this, scorda);
        connect(this, &QAbstractItemModel::rowsRemoved, this, scorda);
        connect(this, &QAbstractItemModel::rowsMoved, this, scorda);
        connect(this, &QAbstractItemModel::dataChanged, this, scorda);
        connect(this, &QAbstractItemModel::modelReset, this, scorda);
        connect(this, &QAbstractItemModel::layoutChanged, this, scorda);
        connect(this, &QAbstractItemModel::columnsInserted, this, scorda);
        connect(this, &QAbstractItemModel::columnsRemoved, this, scorda);
        connect(this, &QAbstractItemModel::columnsMoved, this, scorda);
    }

    QModelIndexList match(const QModelIndex& start, int role, const QVariant& value, int hits,
                          Qt::MatchFlags flags) const override {
        const bool maiuscole = flags == (Qt::MatchFixedString | Qt::MatchCaseSensitive);
        if (role != Qt::DisplayRole || hits != 1 || (!maiuscole && flags != Qt::MatchFixedString) || start.row() != 0 ||
            start.column() != 0 || start.parent().isValid() || value.typeId() != QMetaType::QString)
            return QStandardItemModel::match(start, role, value, hits, flags);
        std::optional<QHash<QString, int>>& indice = maiuscole ? esatti_ : piegati_;
        if (!indice) {
            indice.emplace();
            indice->reserve(rowCount());
            // Read from the last, so that of equal texts the first is kept.
            for (int r = rowCount() - 1; r >= 0; --r) {
                const QString t = index(r, 0).data(Qt::DisplayRole).toString();
                indice->insert(maiuscole ? t : piegato(t), r);
            }
        }
        const QString cercato = value.toString();
        const auto i = indice->constFind(maiuscole ? cercato : piegato(cercato));
        if (i == indice->cend())
            return {};
        return {index(*i, 0)};
    }

private:
    mutable std::optional<QHash<QString, int>> esatti_, piegati_;
};

} // namespace

void vociIndicizzate(QComboBox& box) {
    if (dynamic_cast<VociIndicizzate*>(box.model()))
        return;
    box.setModel(new VociIndicizzate(&box));
}

} // namespace velmo::forms
