// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_support.h"

#include "document/picture_image.h"

#include <QImage>

namespace rv::test {

std::unique_ptr<rv::TSendPlugIn> richPlugIn() {
    auto plugIn = std::make_unique<rv::TSendPlugIn>();
    plugIn->SetPlugInName(QStringLiteral("Rich Plug-In"));
    plugIn->SetCreator(QStringLiteral("Zoë Ångström"));
    plugIn->SetDescription(QStringLiteral("Sends things.\r\nTo places: 東京"));
    plugIn->SetGlobalCode(QStringLiteral("Dim counter\r\ncounter = 0\r\n"));
    plugIn->SetVerMajor(2);
    plugIn->SetVerMinor(300);
    plugIn->SetVerRelease(-5);
    plugIn->SetVerBuild(70000);

    TSendPlugInItem* mail = plugIn->Items().Add();
    mail->SetCaption(QStringLiteral("&Mail Recipient"));
    mail->SetHint(QStringLiteral("Send by mail"));
    mail->SetImageIndex(0);
    mail->SetOnExecuteEnabled(true);
    mail->SetOnExecuteCode(QStringLiteral("Rivelin.SendMail \"é\"\r\ncounter = counter + 1"));
    mail->SetShortCut(0x404D);

    TSendPlugInItem* folders = plugIn->Items().Add();
    folders->SetCaption(QStringLiteral("Folders"));
    folders->SetGroupBegin(true);
    folders->SetOnUpdateEnabled(true);
    folders->SetOnUpdateCode(QStringLiteral("AItem.Enabled = True"));
    for (int i = 0; i < 3; ++i) {
        TSendPlugInItem* sub = folders->Items().Add();
        sub->SetCaption(QStringLiteral("Folder %1").arg(i));
        sub->SetImageIndex(i % 2);
        sub->SetGroupEnd(i == 1);
        sub->SetOnExecuteEnabled(true);
        sub->SetOnExecuteCode(QString(300, u'x'));
    }
    folders->Items()[2]->Items().Add()->SetCaption(QStringLiteral("Deep"));

    for (int picture = 0; picture < 2; ++picture) {
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(qRgb(255, 0, 255));
        for (int i = 0; i < 16; ++i)
            image.setPixel(i, (i + picture * 3) % 16, qRgb(10 * i, 200, picture * 100));
        plugIn->Images().AddMasked(pictureOf(image), qRgb(255, 0, 255));
    }
    return plugIn;
}

} // namespace rv::test
