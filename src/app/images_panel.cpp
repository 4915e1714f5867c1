// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/images_panel.h"

#include "controls/flat_memo.h"
#include "controls/xp_popup_menu.h"
#include "controls/xp_speed_button.h"
#include "document/image_list.h"
#include "document/picture_image.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace rv::app {

namespace {

constexpr int kRowHeight = 24;
constexpr int kListWidth = 120;

// Each image row: the picture in a menu-coloured square at the left, its number
// centred in the rest of the row.
class ImageRowDelegate : public QStyledItemDelegate {
public:
    ImageRowDelegate(const ImageList& images, QObject* parent)
        : QStyledItemDelegate(parent), m_images(images) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return {0, kRowHeight}; // as wide as the list
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const bool highlighted = option.state & (QStyle::State_Selected | QStyle::State_HasFocus);
        const QPalette& colours = option.palette;
        painter->fillRect(option.rect,
                          colours.color(highlighted ? QPalette::Highlight : QPalette::Base));
        const QRect inner = option.rect.adjusted(2, 2, -2, -2);
        const QRect square(inner.topLeft(), QSize(inner.height(), inner.height()));
        painter->fillRect(square, QApplication::palette("QMenu").color(QPalette::Window));
        const QRect picture = square.adjusted(2, 2, -2, -2);
        drawPicture(*painter, picture.left(), picture.top(), m_images, index.row());
        const QRect text(square.right() + 1, option.rect.top(),
                         option.rect.right() - square.right(), option.rect.height());
        painter->setPen(colours.color(highlighted ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(text, Qt::AlignCenter | Qt::TextSingleLine, QString::number(index.row()));
    }

private:
    const ImageList& m_images;
};

controls::TXPSpeedButton* speedButton(const QString& caption, int imageIndex,
                                      controls::ImageList* images, const char* name,
                                      QWidget* parent) {
    auto* button = new controls::TXPSpeedButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->SetImages(images);
    button->SetImageIndex(imageIndex);
    button->SetCaption(caption);
    button->SetShowCaption(true);
    return button;
}

// One size for the column: the classic 112 by 24, or what the widest caption needs beside its
// picture at the button's font (larger fonts, high DPI).
void fitButtons(const QList<controls::TXPSpeedButton*>& buttons) {
    QSize size(112, 24);
    for (const controls::TXPSpeedButton* button : buttons) {
        const QFontMetrics metrics(button->font());
        size = size.expandedTo(
            QSize(metrics.horizontalAdvance(button->Caption()) + 16 + 28, metrics.height() + 10));
    }
    for (controls::TXPSpeedButton* button : buttons)
        button->setFixedSize(size);
}

} // namespace

ImagesPanel::ImagesPanel(const ImageList& images, controls::ImageList* buttonImages,
                         QWidget* parent)
    : QWidget(parent) {
    ListBox_Images = new controls::ThbListBox(this);
    ListBox_Images->setObjectName(QStringLiteral("ListBox_Images"));
    ListBox_Images->setItemDelegate(new ImageRowDelegate(images, ListBox_Images));
    ListBox_Images->setUniformItemSizes(true);
    ListBox_Images->setFixedWidth(kListWidth);
    ListBox_Images->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette menu = ListBox_Images->palette();
    menu.setColor(QPalette::Base, QApplication::palette("QMenu").color(QPalette::Window));
    ListBox_Images->setPalette(menu);
    ListBox_Images->setAccessibleName(QStringLiteral("Menu Images"));
    ListBox_Images->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ListBox_Images, &QWidget::customContextMenuRequested, this,
            [this](QPoint at) { ShowListMenu(ListBox_Images->viewport()->mapToGlobal(at)); });
    ListBox_Images->installEventFilter(this);

    SpeedButton_ImageAdd =
        speedButton(QStringLiteral("Add..."), 10, buttonImages, "SpeedButton_ImageAdd", this);
    SpeedButton_ImageExport =
        speedButton(QStringLiteral("Export..."), 33, buttonImages, "SpeedButton_ImageExport", this);
    SpeedButton_ImageDelete =
        speedButton(QStringLiteral("Delete"), 16, buttonImages, "SpeedButton_ImageDelete", this);
    SpeedButton_ImageUp =
        speedButton(QStringLiteral("Move Up"), 36, buttonImages, "SpeedButton_ImageUp", this);
    SpeedButton_ImageDown =
        speedButton(QStringLiteral("Move Down"), 35, buttonImages, "SpeedButton_ImageDown", this);

    fitButtons(Buttons());
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(4);
    for (auto* button : Buttons())
        buttons->addWidget(button);
    buttons->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(10);
    layout->addWidget(ListBox_Images);
    layout->addLayout(buttons);
    layout->addStretch();
}

QList<controls::TXPSpeedButton*> ImagesPanel::Buttons() const {
    return {SpeedButton_ImageAdd, SpeedButton_ImageExport, SpeedButton_ImageDelete,
            SpeedButton_ImageUp, SpeedButton_ImageDown};
}

void ImagesPanel::SyncRows(int pictureCount) {
    while (ListBox_Images->count() < pictureCount)
        ListBox_Images->addItem(QString());
    while (ListBox_Images->count() > pictureCount)
        delete ListBox_Images->takeItem(0);
    // The delegate paints the numbers; the rows' texts say them to the screen reader and serve
    // the list's type-ahead.
    for (int row = 0; row < pictureCount; ++row)
        ListBox_Images->item(row)->setText(QString::number(row));
    if (ListBox_Images->count() > 0 && Selected() < 0)
        Select(0);
    ListBox_Images->viewport()->update();
}

int ImagesPanel::Selected() const {
    const QList<QListWidgetItem*> selected = ListBox_Images->selectedItems();
    return selected.isEmpty() ? -1 : ListBox_Images->row(selected.front());
}

void ImagesPanel::Select(int row) {
    if (row >= 0 && row < ListBox_Images->count()) {
        ListBox_Images->setCurrentRow(row);
    } else {
        ListBox_Images->clearSelection();
        ListBox_Images->setCurrentRow(-1);
    }
}

bool ImagesPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ListBox_Images &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool remove = key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier;
        const bool menu = key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier;
        if (remove || menu) {
            event->accept();
            if (event->type() == QEvent::KeyPress && remove)
                SpeedButton_ImageDelete->Press();
            else if (event->type() == QEvent::KeyPress)
                ShowListMenu(ListBox_Images->viewport()->mapToGlobal(
                    ListBox_Images->visualItemRect(ListBox_Images->currentItem()).center()));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The five commands of the buttons, for the selected picture.
void ImagesPanel::ShowListMenu(QPoint at) {
    controls::TXPPopupMenu menu(this);
    for (controls::TXPSpeedButton* button : Buttons()) {
        QAction* command = menu.addAction(button->Caption());
        command->setEnabled(button->isEnabled());
        connect(command, &QAction::triggered, button, &controls::TXPSpeedButton::Click);
    }
    controls::PopupMenuFor(menu, ListBox_Images, at);
}

} // namespace rv::app
