#pragma once

#include <QList>
#include <QStringList>

namespace vantoro {

// The items an editor works on, each as its texts in field order, and the one selected. The
// caller's list is copied in and never changed.
class ResumeWorkingList {
public:
    enum class Emptiness {
        // The page's cards: deleting the last one leaves none.
        allowed,
        // The dialog's entries: the form always has an item, so an empty list gets an empty one.
        keepsOneItem,
    };

    ResumeWorkingList(QList<QStringList> items, qsizetype fieldCount, Emptiness emptiness);

    [[nodiscard]] const QList<QStringList>& items() const { return m_items; }
    [[nodiscard]] qsizetype size() const { return m_items.size(); }
    [[nodiscard]] Emptiness emptiness() const { return m_emptiness; }
    // 0 when the list is empty; otherwise within it.
    [[nodiscard]] qsizetype selected() const { return m_selected; }

    // Appends an empty item and selects it.
    void append();
    // Removes the item; an empty list that must keep one gets an empty one, and a selection
    // past the end moves to the last item. False for a position outside the list.
    bool remove(qsizetype index);
    bool select(qsizetype index);
    // The text as typed; false when nothing changed.
    bool setText(qsizetype index, qsizetype field, const QString& text);

private:
    [[nodiscard]] QStringList emptyItem() const;

    QList<QStringList> m_items;
    qsizetype m_fieldCount;
    Emptiness m_emptiness;
    qsizetype m_selected = 0;
};

} // namespace vantoro
