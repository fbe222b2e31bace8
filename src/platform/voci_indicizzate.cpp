#include "platform/voci_indicizzate.h"

#include <QComboBox>
#include <QCompleter>
#include <QHash>
#include <QStandardItemModel>
#include <QTimer>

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
            pianifica();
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
        const QHash<QString, int>& voci = indice(maiuscole);
        const QString cercato = value.toString();
        const auto i = voci.constFind(maiuscole ? cercato : piegato(cercato));
        if (i == voci.cend())
            return {};
        return {index(*i, 0)};
    }

private:
    const QHash<QString, int>& indice(bool maiuscole) const {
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
        return *indice;
    }

    // An editable box looks its text up as the key that leaves it is pressed (the first F5 of a
    // card): the index that search takes is made once the box is filled, while the shop types.
    void pianifica() {
        if (pianificato_)
            return;
        pianificato_ = true;
        QTimer::singleShot(0, this, [this] {
            pianificato_ = false;
            const auto* box = qobject_cast<const QComboBox*>(QObject::parent());
            if (!box || !box->isEditable() || box->model() != this || rowCount() == 0)
                return;
            // The flags the box searches its typed text with.
            const QCompleter* c = box->completer();
            indice(!c || c->caseSensitivity() == Qt::CaseSensitive);
        });
    }

    mutable std::optional<QHash<QString, int>> esatti_, piegati_;
    bool pianificato_ = false;
};

} // namespace

void vociIndicizzate(QComboBox& box) {
    if (dynamic_cast<VociIndicizzate*>(box.model()))
        return;
    box.setModel(new VociIndicizzate(&box));
}

} // namespace velmo::forms
