#include "modules/steel/profilliste.h"

#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>

ProfilListe::ProfilListe(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

int ProfilListe::ItemIndex() const
{
    const QList<QListWidgetItem*> gewaehlt = selectedItems();
    return gewaehlt.isEmpty() ? -1 : row(gewaehlt.first());
}

void ProfilListe::Hinzufuegen(const QString& text)
{
    auto* item = new QListWidgetItem(text, this);
    item->setSizeHint(QSize(0, itemHoehe_));
}

void ProfilListe::geklickt(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    // A click beside the items leaves the selection as it is.
    if (QListWidgetItem* item = itemAt(e->position().toPoint())) {
        setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
        scrollToItem(item);
    }
    if (OnClick)
        OnClick();
}

void ProfilListe::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        geklickt(e);
    else
        QListWidget::mousePressEvent(e);
}

void ProfilListe::mouseDoubleClickEvent(QMouseEvent* e)
{
    // The second press of a double click is a click of its own.
    if (e->button() == Qt::LeftButton)
        geklickt(e);
}

void ProfilListe::mouseMoveEvent(QMouseEvent* e)
{
    // Dragging with the button held selects nothing.
    if (e->buttons() & Qt::LeftButton)
        return;
    QListWidget::mouseMoveEvent(e);
}

void ProfilListe::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        return;
    QListWidget::mouseReleaseEvent(e);
}

void ProfilListe::focusInEvent(QFocusEvent* e)
{
    const bool ohneWahl = !currentIndex().isValid();
    QListWidget::focusInEvent(e);
    // Tabbed into with nothing chosen: the first arrow key chooses the first item.
    if (ohneWahl && ItemIndex() < 0)
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

void ProfilListe::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        focusNextChild();
        return;
    }
    const int vorher = ItemIndex();
    QListWidget::keyPressEvent(e);
    // The item the keys moved to is the selected one, as in a list of one choice.
    if (QListWidgetItem* item = currentItem(); item && ItemIndex() != row(item))
        setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
    if (ItemIndex() != vorher && ItemIndex() >= 0 && OnClick) {
        perTaste_ = true;
        OnClick();
        perTaste_ = false;
    }
}
