// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/bounded_read.h"
#include "document/image_list_stream.h"
#include "document/object_stream.h"
#include "document/picture_image.h"
#include "document/send_plugin.h"
#include "test_support.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <csignal>

#include <sys/resource.h>

using namespace rv;
using rv::test::errorOf;
using rv::test::hex;

namespace {

const char* const kWorkedExample =
    "54 50 46 30"
    "0B 54 53 65 6E 64 50 6C 75 67 49 6E"
    "00"
    "05 49 74 65 6D 73 0E"
    "01"
    "07 43 61 70 74 69 6F 6E 06 05 48 65 6C 6C 6F"
    "0A 47 72 6F 75 70 42 65 67 69 6E 08"
    "08 47 72 6F 75 70 45 6E 64 08"
    "0A 49 6D 61 67 65 49 6E 64 65 78 02 FF"
    "05 49 74 65 6D 73 0E 00"
    "10 4F 6E 45 78 65 63 75 74 65 45 6E 61 62 6C 65 64 09"
    "0D 4F 6E 45 78 65 63 75 74 65 43 6F 64 65 06 04 42 65 65 70"
    "0F 4F 6E 55 70 64 61 74 65 45 6E 61 62 6C 65 64 08"
    "08 53 68 6F 72 74 43 75 74 03 48 40"
    "00"
    "00"
    "08 50 6C 75 67 49 6E 49 44 06 26"
    "7B 30 30 30 30 30 30 30 30 2D 30 30 30 30 2D 30 30 30 30 2D 30 30 30 30 2D"
    "30 30 30 30 30 30 30 30 30 30 30 30 7D"
    "0A 50 6C 75 67 49 6E 4E 61 6D 65 06 04 44 65 6D 6F"
    "08 56 65 72 4D 61 6A 6F 72 02 01"
    "08 56 65 72 4D 69 6E 6F 72 02 00"
    "0A 56 65 72 52 65 6C 65 61 73 65 02 00"
    "08 56 65 72 42 75 69 6C 64 02 00"
    "06 49 6D 61 67 65 73"
    "0A 54 49 6D 61 67 65 4C 69 73 74 00"
    "00"
    "00"
    "00"
    "00";

std::unique_ptr<TSendPlugIn> workedExample() {
    auto plugIn = std::make_unique<TSendPlugIn>();
    plugIn->SetPlugInName(QStringLiteral("Demo"));
    plugIn->SetPlugInID(QStringLiteral("{00000000-0000-0000-0000-000000000000}"));
    TSendPlugInItem* item = plugIn->Items().Add();
    item->SetCaption(QStringLiteral("Hello"));
    item->SetOnExecuteEnabled(true);
    item->SetOnExecuteCode(QStringLiteral("Beep"));
    item->SetShortCut(0x4048);
    return plugIn;
}

std::unique_ptr<TSendPlugIn> load(const QByteArray& bytes) {
    auto plugIn = std::make_unique<TSendPlugIn>();
    plugIn->LoadFromBytes(bytes);
    return plugIn;
}

// The bytes of one property entry as the writer gives them.
QByteArray writtenInteger(std::int32_t value) {
    QByteArray out;
    ObjectStreamWriter(out).writeInteger(value);
    return out;
}

QByteArray writtenString(const QString& value) {
    QByteArray out;
    ObjectStreamWriter(out).writeString(value);
    return out;
}

// The worked example with one property entry of the item replaced by other bytes.
QByteArray exampleWithItemEntry(const char* entryHex) {
    QByteArray bytes = hex(kWorkedExample);
    const QByteArray caption = hex("07 43 61 70 74 69 6F 6E 06 05 48 65 6C 6C 6F");
    return bytes.replace(caption, hex(entryHex));
}

} // namespace

TEST(PlugInFile, WorkedExampleIsWrittenByteForByte) {
    const QByteArray expected = hex(kWorkedExample);
    ASSERT_EQ(expected.size(), 287);
    EXPECT_EQ(workedExample()->SaveToBytes(), expected);
}

TEST(PlugInFile, WorkedExampleReadsBackAndWritesTheSameBytes) {
    const auto plugIn = load(hex(kWorkedExample));
    EXPECT_EQ(plugIn->PlugInName(), QStringLiteral("Demo"));
    ASSERT_EQ(plugIn->Items().Count(), 1);
    const TSendPlugInItem* item = plugIn->Items()[0];
    EXPECT_EQ(item->Caption(), QStringLiteral("Hello"));
    EXPECT_TRUE(item->OnExecuteEnabled());
    EXPECT_EQ(item->ShortCut(), 0x4048);
    EXPECT_EQ(item->ImageIndex(), -1);
    EXPECT_EQ(plugIn->SaveToBytes(), hex(kWorkedExample));
}

TEST(PlugInFile, IntegersTakeTheSmallestForm) {
    const struct {
        std::int32_t value;
        const char* bytes;
    } cases[] = {
        {127, "02 7F"},     {128, "03 80 00"},    {-128, "02 80"},
        {-129, "03 7F FF"}, {32767, "03 FF 7F"},  {32768, "04 00 80 00 00"},
        {-1, "02 FF"},      {0x4048, "03 48 40"}, {-2147483647 - 1, "04 00 00 00 80"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(writtenInteger(c.value), hex(c.bytes)) << c.value;
}

TEST(PlugInFile, StringsTakeTheirForm) {
    const struct {
        QString value;
        QByteArray bytes;
    } cases[] = {
        {QStringLiteral("abc"), hex("06 03 61 62 63")},
        {QStringLiteral("abcé"), hex("14 05 00 00 00 61 62 63 C3 A9")},
        {QStringLiteral("é"), hex("12 01 00 00 00 E9 00")},
        {QStringLiteral("東京"), hex("12 02 00 00 00 71 67 AC 4E")},
        {QString(300, u'a'), hex("0C 2C 01 00 00") + QByteArray(300, 'a')},
        {QString(255, u'a'), hex("06 FF") + QByteArray(255, 'a')},
        // A character outside the 16-bit plane: two UTF-16 units, four UTF-8 bytes.
        {QStringLiteral("😀"), hex("12 02 00 00 00 3D D8 00 DE")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(writtenString(c.value), c.bytes) << c.value.toStdString();
}

TEST(PlugInFile, TextsThatAnEightBitCodePageCannotHoldSurvive) {
    auto plugIn = rv::test::richPlugIn();
    plugIn->SetPlugInName(QStringLiteral("Ελληνικά 中文 😀"));
    // A lone surrogate is no text at all in UTF-8, yet must survive as well.
    plugIn->SetCreator(QString(QChar(0xD800)) + QStringLiteral("x"));
    const auto copy = load(plugIn->SaveToBytes());
    EXPECT_EQ(copy->PlugInName(), plugIn->PlugInName());
    EXPECT_EQ(copy->Creator(), plugIn->Creator());
    EXPECT_EQ(copy->Description(), plugIn->Description());
}

TEST(PlugInFile, EveryStringTagLoadsToTheSameText) {
    for (const char* entry :
         {"07 43 61 70 74 69 6F 6E 06 02 48 69", "07 43 61 70 74 69 6F 6E 0C 02 00 00 00 48 69",
          "07 43 61 70 74 69 6F 6E 12 02 00 00 00 48 00 69 00",
          "07 43 61 70 74 69 6F 6E 14 02 00 00 00 48 69"}) {
        const auto plugIn = load(exampleWithItemEntry(entry));
        EXPECT_EQ(plugIn->Items()[0]->Caption(), QStringLiteral("Hi")) << entry;
    }
    // 8-bit strings come from code page 1252.
    const auto plugIn = load(exampleWithItemEntry("07 43 61 70 74 69 6F 6E 06 02 80 E9"));
    EXPECT_EQ(plugIn->Items()[0]->Caption(), QStringLiteral("€é"));
}

TEST(PlugInFile, PresenceRules) {
    auto plugIn = std::make_unique<TSendPlugIn>();
    const QByteArray empty = plugIn->SaveToBytes();
    EXPECT_FALSE(empty.contains("Creator"));
    EXPECT_FALSE(empty.contains("Bitmap"));
    EXPECT_TRUE(empty.contains("VerBuild"));

    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::red);
    plugIn->Images().AddMasked(pictureOf(picture), qRgb(0, 0, 0));
    EXPECT_TRUE(plugIn->SaveToBytes().contains("\x06"
                                               "Bitmap\x0A"));

    // A submenu item's stored OnExecute switch is written as false.
    TSendPlugInItem* parent = plugIn->Items().Add();
    parent->SetOnExecuteEnabled(true);
    parent->Items().Add();
    const auto copy = load(plugIn->SaveToBytes());
    copy->Items()[0]->Items()[0]->Free();
    EXPECT_FALSE(copy->Items()[0]->OnExecuteEnabled());
}

TEST(PlugInFile, ReadingRulesAcceptOtherWritersForms) {
    const struct {
        const char* what;
        const char* find;
        const char* replace;
    } cases[] = {
        {"flags byte before the root", "0B 54 53 65 6E 64", "F0 0B 54 53 65 6E 64"},
        {"flags byte with a child position", "0B 54 53 65 6E 64", "F2 03 10 00 0B 54 53 65 6E 64"},
        {"flags byte before the image list", "0A 54 49 6D 61 67 65 4C 69 73 74",
         "F0 0A 54 49 6D 61 67 65 4C 69 73 74"},
        {"element with an index", "0E 01 07", "0E 02 00 01 07"},
        {"names in another case", "07 43 61 70 74 69 6F 6E", "07 63 41 50 54 49 4F 4E"},
        {"Boolean as identifier", "0A 47 72 6F 75 70 42 65 67 69 6E 08",
         "0A 47 72 6F 75 70 42 65 67 69 6E 07 05 66 61 6C 73 65"},
        {"entries in another order and twice", "08 56 65 72 4D 61 6A 6F 72 02 01",
         "08 56 65 72 42 75 69 6C 64 02 07 08 56 65 72 4D 61 6A 6F 72 02 05 "
         "08 56 65 72 4D 61 6A 6F 72 02 01"},
    };
    const QByteArray expected = hex(kWorkedExample);
    for (const auto& c : cases) {
        QByteArray bytes = hex(kWorkedExample);
        ASSERT_TRUE(bytes.contains(hex(c.find))) << c.what;
        bytes.replace(bytes.indexOf(hex(c.find)), hex(c.find).size(), hex(c.replace));
        EXPECT_EQ(load(bytes)->SaveToBytes(), expected) << c.what;
    }
}

TEST(PlugInFile, DesignPositionsAndImageListSettingsRoundTrip) {
    auto plugIn = workedExample();
    plugIn->DesignInfo = 0x00200010; // left 16, top 32
    plugIn->Images().DesignInfo = 0x10000;
    plugIn->Images().Settings.BkColor = 0xFF00000F; // clBtnFace
    plugIn->Images().Settings.AllocBy = 8;
    plugIn->Images().Settings.Style = DrawingStyle::Transparent;
    plugIn->Images().Name = QStringLiteral("ImageList1");
    const QByteArray bytes = plugIn->SaveToBytes();
    EXPECT_TRUE(bytes.contains(hex("04 4C 65 66 74 02 10 03 54 6F 70 02 20 06 49 6D 61 67 65 73")));
    EXPECT_TRUE(bytes.contains(hex("07 42 6B 43 6F 6C 6F 72 07 09") + "clBtnFace"));
    const auto copy = load(bytes);
    EXPECT_EQ(copy->DesignInfo, 0x00200010u);
    EXPECT_EQ(copy->Images().Settings, plugIn->Images().Settings);
    EXPECT_EQ(copy->SaveToBytes(), bytes);
}

TEST(PlugInFile, FailuresCarryTheSystemsTexts) {
    const struct {
        const char* what;
        QByteArray bytes;
        QString message;
    } cases[] = {
        {"wrong signature", hex("54 50 46 31") + hex(kWorkedExample).mid(4),
         QStringLiteral("Invalid stream format")},
        {"empty file", QByteArray(), QStringLiteral("Invalid stream format")},
        {"cut before a property", hex(kWorkedExample).left(17),
         QStringLiteral("Stream read error")},
        {"cut inside a property", hex(kWorkedExample).left(0x98 + 12),
         QStringLiteral("Error reading TSendPlugIn.PlugInID: Stream read error")},
        {"unknown item property", exampleWithItemEntry("03 46 6F 6F 06 01 41"),
         QStringLiteral("Error reading TSendPlugIn.Items: Error reading TSendPlugInItem.Foo: "
                        "Property Foo does not exist")},
        {"integer for a string", exampleWithItemEntry("07 43 61 70 74 69 6F 6E 02 01"),
         QStringLiteral("Error reading TSendPlugIn.Items: Error reading TSendPlugInItem.Caption: "
                        "Invalid property value")},
        {"unknown Boolean identifier",
         exampleWithItemEntry("0A 47 72 6F 75 70 42 65 67 69 6E 07 03 59 65 73"),
         QStringLiteral(
             "Error reading TSendPlugIn.Items: Error reading TSendPlugInItem.GroupBegin: "
             "Invalid property value")},
        {"plug-in ID that is not a GUID",
         hex(kWorkedExample).replace(hex("06 26 7B 30"), hex("06 26 78 30")),
         QStringLiteral("Error reading TSendPlugIn.PlugInID: Invalid property value")},
        {"element without its list mark",
         hex(kWorkedExample).replace(hex("0E 01 07"), hex("0E 05 07")),
         QStringLiteral("Error reading TSendPlugIn.Items: Invalid property value")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorOf([&] { load(c.bytes); }), c.message) << c.what;
}

TEST(PlugInFile, LongNamesAreCutInMessages) {
    const QString name(200, u'X');
    const QByteArray entry = "C8 " + name.toLatin1().toHex(' ') + " 06 01 41";
    const QString shown = name.left(80) + QStringLiteral("\u2026 (200 characters)");
    EXPECT_EQ(errorOf([&] { load(exampleWithItemEntry(entry.constData())); }),
              QStringLiteral("Error reading TSendPlugIn.Items: Error reading TSendPlugInItem.%1: "
                             "Property %1 does not exist")
                  .arg(shown));
}

TEST(PlugInFile, BrokenPictureDataFails) {
    QByteArray bytes = hex(kWorkedExample);
    const QByteArray imageList = hex("0A 54 49 6D 61 67 65 4C 69 73 74 00 00");
    bytes.replace(imageList, hex("0A 54 49 6D 61 67 65 4C 69 73 74 00 06 42 69 74 6D 61 70 0A "
                                 "08 00 00 00 49 4C 01 01 00 00 00 00 00"));
    EXPECT_EQ(errorOf([&] { load(bytes); }),
              QStringLiteral("Error reading TSendPlugIn.Images: Error reading TImageList.Bitmap: "
                             "Failed to read ImageList data from stream"));
}

// Every prefix of a rich file, and every single-byte change of it, either loads or fails
// with one of the reader's messages; nothing crashes, hangs or allocates without bound.
TEST(PlugInFile, DamagedFilesFailCleanly) {
    const QByteArray bytes = rv::test::richPlugIn()->SaveToBytes();
    const auto acceptable = [](const QString& message) {
        static const QStringList known = {
            QStringLiteral("(no error)"), QStringLiteral("Invalid stream format"),
            QStringLiteral("Stream read error"), QStringLiteral("Invalid property value"),
            QStringLiteral("Failed to read ImageList data from stream")};
        if (known.contains(message) || message.startsWith(u"Error reading ") ||
            message.endsWith(u" is not a valid component name") ||
            (message.startsWith(u"Class ") && message.endsWith(u" not found")))
            return true;
        return message.startsWith(u"Property ") && message.endsWith(u" does not exist");
    };
    for (qsizetype length = 0; length < bytes.size(); ++length) {
        const QString message = errorOf([&] { load(bytes.left(length)); });
        ASSERT_NE(message, QStringLiteral("(no error)")) << "prefix " << length;
        ASSERT_TRUE(acceptable(message)) << message.toStdString();
    }
    for (qsizetype at = 0; at < bytes.size(); ++at) {
        for (const int delta : {1, 0x80, 0xFF}) {
            QByteArray damaged = bytes;
            damaged[at] = char(uchar(damaged[at]) + delta);
            const QString message = errorOf([&] { load(damaged)->SaveToBytes(); });
            ASSERT_TRUE(acceptable(message)) << at << ": " << message.toStdString();
        }
    }
}

TEST(PlugInFile, RichPlugInRoundTrips) {
    const auto plugIn = rv::test::richPlugIn();
    const QByteArray bytes = plugIn->SaveToBytes();
    const auto copy = load(bytes);
    EXPECT_EQ(copy->SaveToBytes(), bytes);
    EXPECT_TRUE(copy->Images().SamePictures(plugIn->Images()));
    EXPECT_EQ(copy->Items().TotalCount(), plugIn->Items().TotalCount());
}

TEST(PlugInFile, LoadFromStreamStopsAfterTheRecord) {
    QByteArray bytes = hex(kWorkedExample) + "trailing";
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    TSendPlugIn plugIn;
    plugIn.LoadFromStream(buffer);
    EXPECT_EQ(buffer.pos(), 287);
}

TEST(PlugInFile, SaveAndLoadFiles) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Demo.rvplg"));
    auto plugIn = workedExample();
    plugIn->SaveToFile(path, true);
    EXPECT_EQ(plugIn->FileNameSaved(), QStringLiteral("Demo.rvplg"));
    EXPECT_EQ(plugIn->FilePath, path);

    TSendPlugIn loaded;
    loaded.LoadFromFile(path);
    EXPECT_EQ(loaded.FilePath, path);
    EXPECT_EQ(loaded.SaveToBytes(), plugIn->SaveToBytes());

    const QString missing = dir.filePath(QStringLiteral("missing.rvplg"));
    EXPECT_TRUE(errorOf([&] {
                    loaded.LoadFromFile(missing);
                }).startsWith(QStringLiteral("Cannot open file \"%1\". ").arg(missing)));
    EXPECT_EQ(rv::test::errorClassOf([&] { loaded.LoadFromFile(missing); }), u"EFOpenError");
    EXPECT_EQ(loaded.FilePath, path);

    const QString badFolder = dir.filePath(QStringLiteral("no/such/folder/x.rvplg"));
    EXPECT_TRUE(errorOf([&] {
                    plugIn->SaveToFile(badFolder, true);
                }).startsWith(QStringLiteral("Cannot create file \"%1\". ").arg(badFolder)));
    EXPECT_EQ(rv::test::errorClassOf([&] { plugIn->SaveToFile(badFolder, true); }),
              u"EFCreateError");
    EXPECT_EQ(plugIn->FilePath, path);
}

namespace {

// Limits the size of files this process writes while it lives: a write past the limit fails
// (EFBIG) instead of raising SIGXFSZ, whatever the rights of the user running the test.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = SIG_DFL;
};

} // namespace

TEST(PlugInFile, FailedSaveLeavesThePreviousFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Keep.rvplg"));
    auto plugIn = workedExample();
    plugIn->SaveToFile(path, true);
    const QByteArray before = plugIn->SaveToBytes();
    plugIn->SetPlugInName(QStringLiteral("Changed"));
    plugIn->MarkUnmodified();
    plugIn->SetPlugInName(QStringLiteral("Changed again"));
    {
        const FileSizeLimit limit(100); // the plug-in takes 287 bytes and more
        EXPECT_EQ(errorOf([&] { plugIn->SaveToFile(path, true); }),
                  QStringLiteral("File too large"));
    }
    EXPECT_TRUE(plugIn->IsModified());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before) << "the previous file is whole";
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Keep.rvplg")})
        << "no half-written file is left beside it";
}

// Inputs past the bound are refused before they fill memory: a regular file by its size, a
// device as it is read.
TEST(PlugInFile, InputPastTheBoundIsRefused) {
    ReadLimits& limits = readLimits();
    const ReadLimits saved = limits;
    limits.plugInFile = 1000;
    QTemporaryDir dir;
    const QString big = dir.filePath(QStringLiteral("big.rvplg"));
    QFile file(big);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(hex(kWorkedExample) + QByteArray(1000, '\0'));
    file.close();
    for (const QString& path : {big, QStringLiteral("/dev/zero")}) {
        TSendPlugIn plugIn;
        EXPECT_EQ(errorOf([&] { plugIn.LoadFromFile(path); }),
                  QStringLiteral("Cannot read file \"%1\": it is larger than 1000 bytes, the most "
                                 "that is read.")
                      .arg(path));
    }
    limits = saved;
    TSendPlugIn plugIn;
    plugIn.LoadFromFile(big); // within the usual bound; the bytes after the record are ignored
    EXPECT_EQ(plugIn.PlugInName(), QStringLiteral("Demo"));
}
