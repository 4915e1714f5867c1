// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCheckBox>
#include <QLineEdit>

namespace rv::controls {

// A check box whose box, while Flat, is a one-pixel frame instead of the 3-D well.
class ThbCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit ThbCheckBox(QWidget* parent = nullptr);
    explicit ThbCheckBox(const QString& text, QWidget* parent = nullptr);

    bool Flat() const { return m_flat; }
    void SetFlat(bool value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_flat = true;
};

// A single-line edit whose frame, while Flat, is the flat bump edge (2 pixels);
// not flat, it is the style's ordinary edit frame.
class ThbEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit ThbEdit(QWidget* parent = nullptr);

    bool Flat() const { return m_flat; }
    void SetFlat(bool value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ApplyFrame();

    bool m_flat = true;
};

} // namespace rv::controls
