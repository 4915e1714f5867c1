// SPDX-License-Identifier: GPL-3.0-or-later
// The control kit's gallery: every control in each of the four looks, side by
// side, so that they can be seen and compared. `--screenshot FILE` renders the
// window to a PNG and exits (works on the offscreen platform too).

#include "controls/flat_edits.h"
#include "controls/flat_group_box.h"
#include "controls/flat_memo.h"
#include "controls/flat_splitter.h"
#include "controls/image_list.h"
#include "controls/look_and_feel.h"
#include "controls/out_bar.h"
#include "controls/shortcut_tree_view.h"
#include "controls/task_header.h"
#include "controls/toolbar_manager.h"
#include "controls/xp_popup_menu.h"
#include "controls/xp_speed_button.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QEnterEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QVBoxLayout>

using namespace rv::controls;

namespace {

// Four small pictures drawn here, so the gallery needs no artwork files.
ImageList* makeImages(QObject* parent) {
    auto* list = new ImageList(16, 16, parent);
    const QColor colors[] = {QColor(0x2a, 0x7a, 0xd5), QColor(0x3c, 0xa0, 0x3c),
                             QColor(0xd0, 0x6a, 0x1e), QColor(0x9a, 0x3c, 0xb0)};
    for (int i = 0; i < 4; ++i) {
        QPixmap picture(16, 16);
        picture.fill(Qt::transparent);
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(colors[i].darker(160));
        p.setBrush(colors[i]);
        switch (i) {
        case 0:
            p.drawRect(QRectF(2.5, 3.5, 11, 9));
            p.drawLine(QPointF(4.5, 6.5), QPointF(11.5, 6.5));
            p.drawLine(QPointF(4.5, 9.5), QPointF(11.5, 9.5));
            break;
        case 1:
            p.drawEllipse(QRectF(2.5, 2.5, 11, 11));
            break;
        case 2: {
            QPainterPath path;
            path.moveTo(8, 1.5);
            path.lineTo(14.5, 14.5);
            path.lineTo(1.5, 14.5);
            path.closeSubpath();
            p.drawPath(path);
            break;
        }
        default:
            p.drawRoundedRect(QRectF(1.5, 4.5, 13, 8), 2, 2);
            break;
        }
        p.end();
        list->Add(picture);
    }
    return list;
}

QPixmap makeGlyph() {
    // A bitmap whose bottom-left colour (olive) is its transparent colour.
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(QColor(128, 128, 0));
    QPainter p(&image);
    p.setPen(Qt::black);
    p.setBrush(QColor(0xe0, 0x40, 0x40));
    p.drawEllipse(2, 2, 11, 11);
    p.end();
    return QPixmap::fromImage(image);
}

void setLook(TdxLookAndFeelHelper* helper, TdxLookAndFeelPaintStyle style) {
    helper->SetPaintStyle(style);
}

void makeHot(QWidget* button) {
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), button->mapToGlobal(QPointF(2, 2)));
    QCoreApplication::sendEvent(button, &enter);
}

void press(QWidget* button) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), button->mapToGlobal(QPointF(3, 3)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(button, &press);
}

struct Column {
    QWidget* widget;
    QList<QWidget*> hot;
    QList<QWidget*> pressed;
};

TXPSpeedButton* speedButton(QWidget* parent, TdxLookAndFeelPaintStyle style, ImageList* images,
                            int image, const QString& caption, bool showCaption) {
    auto* button = new TXPSpeedButton(parent);
    setLook(button->LookAndFeelHelper(), style);
    button->SetImages(images);
    button->SetImageIndex(image);
    button->SetCaption(caption);
    button->SetShowCaption(showCaption);
    button->SetAutoSize(true);
    return button;
}

QWidget* row(QWidget* parent, const QString& title, const QList<QWidget*>& widgets) {
    auto* box = new QWidget(parent);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto* label = new QLabel(title, box);
    label->setFixedWidth(58);
    layout->addWidget(label);
    for (QWidget* w : widgets) {
        w->setParent(box);
        layout->addWidget(w);
    }
    layout->addStretch(1);
    return box;
}

Column lookColumn(const QString& name, TdxLookAndFeelPaintStyle style, ImageList* images,
                  QMenu* menu) {
    Column column;
    auto* panel = new QWidget;
    column.widget = panel;
    auto* layout = new QVBoxLayout(panel);
    layout->setSpacing(6);
    auto* title = new QLabel(QStringLiteral("<b>%1</b>").arg(name), panel);
    layout->addWidget(title);

    // The out bar with its drop-down view button, as the editor has it.
    auto* bar = new ThbOutBar(panel);
    setLook(bar->LookAndFeelHelper(), style);
    auto* view = new ThbOutBarButton(bar);
    setLook(view->LookAndFeelHelper(), style);
    QFont serif(QStringLiteral("Times New Roman"));
    serif.setPixelSize(19);
    view->setFont(serif);
    QPalette white = view->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    view->setPalette(white);
    view->SetImages(images);
    view->SetImageIndex(0);
    view->SetCaption(QStringLiteral("Menu Items"));
    view->SetShowButton(true);
    view->SetAutoSize(true);
    bar->InsertControl(view);
    layout->addWidget(bar);

    auto* bar2 = new ThbOutBar(panel);
    setLook(bar2->LookAndFeelHelper(), style);
    bar2->SetUseStyleFont(true);
    auto* downView = new ThbOutBarButton(bar2);
    setLook(downView->LookAndFeelHelper(), style);
    downView->SetImages(images);
    downView->SetImageIndex(1);
    downView->SetCaption(QStringLiteral("Dropped down"));
    downView->SetShowButton(true);
    downView->SetAutoSize(true);
    downView->SetDown(true);
    bar2->InsertControl(downView);
    layout->addWidget(bar2);

    // Speed buttons: normal, hot, pressed, latched and disabled.
    auto* normal = speedButton(panel, style, images, 0, QStringLiteral("Add"), true);
    auto* imageOnly = speedButton(panel, style, images, 1, QString(), true);
    auto* captionOnly = speedButton(panel, style, nullptr, -1, QStringLiteral("Caption"), false);
    layout->addWidget(row(panel, QStringLiteral("normal"), {normal, imageOnly, captionOnly}));

    auto* hot = speedButton(panel, style, images, 2, QStringLiteral("Hot"), true);
    auto* hotImage = speedButton(panel, style, images, 3, QString(), false);
    column.hot << hot << hotImage;
    auto* pressed = speedButton(panel, style, images, 0, QStringLiteral("Pressed"), true);
    column.pressed << pressed;
    layout->addWidget(row(panel, QStringLiteral("hot, press"), {hot, hotImage, pressed}));

    auto* group = new QWidget(panel);
    auto* groupLayout = new QHBoxLayout(group);
    groupLayout->setContentsMargins(0, 0, 0, 0);
    groupLayout->setSpacing(2);
    for (int i = 0; i < 3; ++i) {
        auto* button = speedButton(group, style, images, i, QString(), false);
        button->SetGroupIndex(1);
        groupLayout->addWidget(button);
        if (i == 1)
            button->SetDown(true);
    }
    auto* glyph = new TXPSpeedButton(panel);
    setLook(glyph->LookAndFeelHelper(), style);
    glyph->SetGlyph(makeGlyph());
    glyph->SetGroupIndex(2);
    glyph->SetAllowAllUp(true);
    glyph->SetDown(true);
    glyph->SetAutoSize(true);
    layout->addWidget(row(panel, QStringLiteral("latched"), {group, glyph}));

    auto* disabled = speedButton(panel, style, images, 1, QStringLiteral("Off"), true);
    disabled->setEnabled(false);
    auto* disabledGlyph = new TXPSpeedButton(panel);
    setLook(disabledGlyph->LookAndFeelHelper(), style);
    disabledGlyph->SetGlyph(makeGlyph());
    disabledGlyph->SetAutoSize(true);
    disabledGlyph->setEnabled(false);
    auto* disabledCaption = speedButton(panel, style, nullptr, -1, QStringLiteral("Off"), false);
    disabledCaption->setEnabled(false);
    layout->addWidget(
        row(panel, QStringLiteral("disabled"), {disabled, disabledGlyph, disabledCaption}));

    // Task headers: caption alone, with close, with pin and menu.
    auto* plain = new TTaskHeader(panel);
    setLook(plain->LookAndFeelHelper(), style);
    plain->SetCaption(QStringLiteral("Scripting Object Model"));
    plain->SetCloseVisible(false);
    layout->addWidget(plain);
    auto* closing = new TTaskHeader(panel);
    setLook(closing->LookAndFeelHelper(), style);
    closing->SetCaption(QStringLiteral("With a close button"));
    layout->addWidget(closing);
    auto* pinned = new TTaskHeader(panel);
    setLook(pinned->LookAndFeelHelper(), style);
    pinned->SetCaption(QStringLiteral("A long caption that will not fit beside its buttons"));
    pinned->SetCloseBtnType(thcbPin);
    pinned->SetDropDownMenu(menu);
    layout->addWidget(pinned);
    layout->addStretch(1);
    return column;
}

QWidget* flatControls(ImageList* images) {
    auto* panel = new QWidget;
    auto* grid = new QGridLayout(panel);
    grid->setHorizontalSpacing(12);

    auto* flatEdit = new ThbEdit(panel);
    flatEdit->setText(QStringLiteral("Flat edit"));
    auto* plainEdit = new ThbEdit(panel);
    plainEdit->SetFlat(false);
    plainEdit->setText(QStringLiteral("Edit, not flat"));
    auto* flatCheck = new ThbCheckBox(QStringLiteral("Flat check box"), panel);
    flatCheck->setChecked(true);
    auto* plainCheck = new ThbCheckBox(QStringLiteral("Not flat"), panel);
    plainCheck->SetFlat(false);
    plainCheck->setChecked(true);
    auto* edits = new QVBoxLayout;
    edits->addWidget(flatEdit);
    edits->addWidget(plainEdit);
    edits->addWidget(flatCheck);
    edits->addWidget(plainCheck);
    edits->addStretch(1);
    grid->addLayout(edits, 0, 0);

    auto* memo = new ThbMemo(panel);
    memo->setPlainText(QStringLiteral("A flat memo:\nflat bevel, no border."));
    memo->setFixedSize(170, 80);
    auto* list = new ThbListBox(panel);
    for (int i = 1; i <= 12; ++i)
        new QListWidgetItem(QIcon(images->Image(i % 4)), QStringLiteral("Image %1").arg(i), list);
    list->setFixedSize(150, 80);
    auto* bordered = new ThbListBox(panel);
    bordered->SetFlat(false);
    bordered->addItem(QStringLiteral("Not flat"));
    bordered->setFixedSize(100, 80);
    grid->addWidget(memo, 0, 1);
    grid->addWidget(list, 0, 2);
    grid->addWidget(bordered, 0, 3);

    auto* version = new ThbGroupBox(QStringLiteral("Version"), panel);
    version->SetBevelEdges(beTop);
    version->setFixedSize(160, 60);
    auto* versionLayout = new QHBoxLayout(version);
    versionLayout->addWidget(new QLabel(QStringLiteral("1 . 0 . 0 . 0"), version));
    auto* full = new ThbGroupBox(QStringLiteral("All edges"), panel);
    full->setFixedSize(160, 60);
    grid->addWidget(version, 0, 4);
    grid->addWidget(full, 0, 5);

    auto* splitter = new ThbSplitter(Qt::Horizontal, panel);
    splitter->setHandleWidth(4);
    auto* tree = new TksTreeView(splitter);
    tree->setHeaderHidden(true);
    auto* root = new QTreeWidgetItem(tree, {QStringLiteral("Plug In Properties")});
    root->setIcon(0, QIcon(images->Image(0)));
    auto* items = new QTreeWidgetItem(tree, {QStringLiteral("Menu Items")});
    items->setIcon(0, QIcon(images->Image(1)));
    new QTreeWidgetItem(items, {QStringLiteral("Send to Mail")});
    new QTreeWidgetItem(items, {QStringLiteral("Send to Printer")});
    tree->expandAll();
    tree->setCurrentItem(items);
    auto* right = new QLabel(QStringLiteral("  splitter with grip"), splitter);
    splitter->addWidget(tree);
    splitter->addWidget(right);
    splitter->setFixedSize(330, 150);
    grid->addWidget(splitter, 1, 0, 1, 3);

    auto* vertical = new ThbSplitter(Qt::Vertical, panel);
    vertical->setHandleWidth(4);
    vertical->addWidget(new QLabel(QStringLiteral("top"), vertical));
    vertical->addWidget(new QLabel(QStringLiteral("bottom"), vertical));
    vertical->setFixedSize(300, 150);
    grid->addWidget(vertical, 1, 3, 1, 3);
    return panel;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The control kit in its four looks"));
    parser.addHelpOption();
    QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                  QStringLiteral("Render the window to FILE (PNG) and exit."),
                                  QStringLiteral("FILE"));
    parser.addOption(screenshot);
    parser.process(app);

    ToolbarManager manager;
    QWidget window;
    window.setWindowTitle(QStringLiteral("Control kit gallery"));
    ImageList* images = makeImages(&window);
    manager.SetImages(images);
    auto* menu = new TXPPopupMenu(&window);
    menu->addAction(QStringLiteral("Scripting Object Model"))->setCheckable(true);
    menu->addAction(QStringLiteral("Shortcut List"));

    auto* layout = new QVBoxLayout(&window);
    auto* looks = new QHBoxLayout;
    const std::pair<QString, TdxLookAndFeelPaintStyle> styles[] = {
        {QStringLiteral("Standard"), lfpsStandard},
        {QStringLiteral("Flat"), lfpsFlat},
        {QStringLiteral("XP"), lfpsXP},
        {QStringLiteral("Office 2003"), lfpsOffice11}};
    QList<Column> columns;
    for (const auto& [name, style] : styles) {
        columns.append(lookColumn(name, style, images, menu));
        columns.last().widget->setParent(&window);
        looks->addWidget(columns.last().widget);
    }
    layout->addLayout(looks);
    layout->addWidget(flatControls(images));

    window.show();
    // Show hot and pressed states without a mouse, once the application is active.
    QTimer::singleShot(50, &window, [&] {
        for (const Column& column : columns) {
            for (QWidget* w : column.hot)
                makeHot(w);
            for (QWidget* w : column.pressed)
                press(w);
        }
    });
    if (parser.isSet(screenshot)) {
        const QString file = parser.value(screenshot);
        QTimer::singleShot(150, &window, [&] {
            const bool saved = window.grab().save(file, "PNG");
            QCoreApplication::exit(saved ? 0 : 1);
        });
    }
    return QApplication::exec();
}
