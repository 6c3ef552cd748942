// docs/section-map.md against the code: every element the data layer writes
// and every property of CT.model has its row, and every element, property and
// file the map names exists, so that the map cannot drift from the code.
#include "FullDocuments.h"
#include "Model.h"

#include <QFile>
#include <QFileInfo>
#include <QMetaProperty>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Paths in the map and in its file cells are resolved against the parent of the test source
// directory.
const QString sourceRoot = QStringLiteral(KELMORA_TEST_SOURCE_DIR "/..");
const QString mapPath = QStringLiteral("docs/section-map.md");

// One row of a table of the map: the names in backticks of each cell, by the
// column's heading.
struct MapRow
{
    // The 1-based line of the row in the map file, used in failure messages; cells are keyed by
    // the trimmed heading text of their column.
    int line = 0;
    std::map<QString, QStringList> cells;
};

// Collects the text between each pair of backticks and ignores the rest, so "`cd_eject` and
// `cdEject`" gives cd_eject and cdEject; an empty pair of backticks matches nothing because the
// pattern needs at least one character.
QStringList quotedNames(const QString &cell)
{
    static const QRegularExpression quoted(QStringLiteral("`([^`]+)`"));
    QStringList names;
    for (auto match = quoted.globalMatch(cell); match.hasNext();)
        names << match.next().captured(1);
    return names;
}

// Expects a row that opens and closes with a pipe: splitting "| a | b |" gives an empty piece
// before the first and after the last pipe, which are dropped to leave a and b.
QStringList cellsOf(const QString &line)
{
    QStringList cells = line.trimmed().split(QLatin1Char('|'));
    cells.removeFirst();
    cells.removeLast();
    for (QString &cell : cells)
        cell = cell.trimmed();
    return cells;
}

// When the map cannot be opened, a failure is recorded and no rows are returned, so the tests that
// follow run over an empty map.
std::vector<MapRow> readMap()
{
    QFile file(sourceRoot + QLatin1Char('/') + mapPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        ADD_FAILURE() << "cannot read " << file.fileName().toStdString();
        return {};
    }
    std::vector<MapRow> rows;
    QStringList headings;
    int lineNumber = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine());
        ++lineNumber;
        // Any line that is not a table line ends the current table, so the next table line is read
        // as the headings of a new table.
        if (!line.startsWith(QLatin1Char('|'))) {
            headings.clear();
            continue;
        }
        const QStringList cells = cellsOf(line);
        if (headings.isEmpty()) {
            headings = cells;
            continue;
        }
        // The separator line under the headings ("|---|---|") is recognized by its first cell and
        // skipped.
        if (cells.value(0).startsWith(QLatin1String("---")))
            continue;
        // A row whose cell count differs is reported but still kept; only the cells that have a
        // heading are stored.
        EXPECT_EQ(cells.size(), headings.size()) << mapPath.toStdString() << ":" << lineNumber;
        MapRow row;
        row.line = lineNumber;
        for (int i = 0; i < cells.size() && i < headings.size(); ++i)
            row.cells[headings[i]] = quotedNames(cells[i]);
        rows.push_back(row);
    }
    return rows;
}

const QString elementColumn = QStringLiteral("Element");
const QString propertyColumn = QStringLiteral("`CT.model`");

// Every column but these two names files, by their path from the source root.
bool namesFiles(const QString &heading)
{
    return heading != elementColumn && heading != propertyColumn;
}

std::set<QString> namedIn(const std::vector<MapRow> &rows, const QString &column)
{
    std::set<QString> names;
    for (const MapRow &row : rows) {
        const auto cell = row.cells.find(column);
        if (cell != row.cells.end())
            names.insert(cell->second.begin(), cell->second.end());
    }
    return names;
}

// The elements of the documents the data layer writes, as the map names them:
// the root's children by name, everything inside "configuration" by its path
// below it.
struct WrittenElements
{
    std::set<QString> needingRows; // the root's and "configuration"'s children
    std::set<QString> all;
};

// path holds the open elements, with the root at index 0. For root/configuration/a/b,
// configuration is a root child named "configuration", a is named "a" and needs a row, and b is
// named "a/b" and only goes into all; the root itself is skipped.
WrittenElements writtenElements()
{
    WrittenElements elements;
    for (const auto &kind : fulldocuments::kinds()) {
        QXmlStreamReader reader(QByteArray::fromStdString(fulldocuments::preferences(kind)));
        QStringList path;
        while (!reader.atEnd()) {
            reader.readNext();
            // Each start element pushes one name, so each end element pops one, and this has to
            // happen before the start-element check skips the token.
            if (reader.isEndElement())
                path.removeLast();
            if (!reader.isStartElement())
                continue;
            path << reader.name().toString();
            const bool rootChild = path.size() == 2;
            const bool inConfiguration = path.size() > 2 && path[1] == QLatin1String("configuration");
            if (!rootChild && !inConfiguration)
                continue;
            const QString name = rootChild ? path[1] : path.mid(2).join(QLatin1Char('/'));
            elements.all.insert(name);
            if (rootChild || path.size() == 3)
                elements.needingRows.insert(name);
        }
        EXPECT_FALSE(reader.hasError()) << kind.name << ": " << reader.errorString().toStdString();
    }
    return elements;
}

// Starting at propertyOffset leaves out properties inherited from base classes, so only those
// Model declares itself are returned.
std::set<QString> controllerProperties()
{
    const QMetaObject &meta = orvik::image_configuration::Model::staticMetaObject;
    std::set<QString> names;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
        names.insert(QString::fromLatin1(meta.property(i).name()));
    return names;
}

class SectionMap : public ::testing::Test
{
protected:
    // The map is read once and shared by every test of the suite; a map that cannot be read leaves
    // an empty vector, not a null pointer.
    static void SetUpTestSuite() { rows = new std::vector<MapRow>(readMap()); }
    static void TearDownTestSuite()
    {
        delete rows;
        rows = nullptr;
    }

    static std::vector<MapRow> *rows;
};

std::vector<MapRow> *SectionMap::rows = nullptr;

TEST_F(SectionMap, EveryElementTheDataLayerWritesHasItsRow)
{
    const WrittenElements written = writtenElements();
    // Guards against the loop passing over an empty set when no document was written.
    ASSERT_TRUE(written.needingRows.count(QStringLiteral("cd_eject"))) << "no document written";
    const std::set<QString> mapped = namedIn(*rows, elementColumn);
    for (const QString &element : written.needingRows)
        EXPECT_TRUE(mapped.count(element)) << "no row for the element " << element.toStdString();
}

TEST_F(SectionMap, EveryControllerPropertyHasItsRow)
{
    const std::set<QString> properties = controllerProperties();
    // Likewise ensures that the property list was actually read before each property is checked.
    ASSERT_TRUE(properties.count(QStringLiteral("cdEject")));
    const std::set<QString> mapped = namedIn(*rows, propertyColumn);
    for (const QString &property : properties)
        EXPECT_TRUE(mapped.count(property)) << "no row for CT.model." << property.toStdString();
}

TEST_F(SectionMap, EveryNamedElementAndPropertyExists)
{
    const WrittenElements written = writtenElements();
    // Element cells may name nested paths such as "a/b", so they are checked against every written
    // element and not only those needing rows.
    for (const QString &element : namedIn(*rows, elementColumn))
        EXPECT_TRUE(written.all.count(element))
            << "the map names the element " << element.toStdString() << ", which the data layer never writes";
    const std::set<QString> properties = controllerProperties();
    for (const QString &property : namedIn(*rows, propertyColumn))
        EXPECT_TRUE(properties.count(property))
            << "the map names CT.model." << property.toStdString() << ", which the controller does not have";
}

TEST_F(SectionMap, EveryNamedFileExists)
{
    int files = 0;
    for (const MapRow &row : *rows) {
        for (const auto &[heading, names] : row.cells) {
            // Any column other than Element and CT.model names files relative to sourceRoot.
            if (!namesFiles(heading))
                continue;
            for (const QString &path : names) {
                ++files;
                EXPECT_TRUE(QFileInfo(sourceRoot + QLatin1Char('/') + path).isFile())
                    << mapPath.toStdString() << ":" << row.line << ": no file " << path.toStdString();
            }
        }
    }
    // Makes a map without any file column fail instead of passing with nothing checked.
    EXPECT_GT(files, 0);
}

} // namespace
