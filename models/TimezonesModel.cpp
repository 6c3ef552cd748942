/*
 * Maps the document's UTC offset in seconds to a position in a fixed table of zones, ascending by
 * offset, and back. The combo texts come from the same table, so position i of displayTexts always
 * names zones[i]. Only the offset is stored; an offset that no zone has reads as -1.
 */
#include "TimezonesModel.h"

#include <QString>

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace orvik::image_configuration::preferences {

namespace {

struct Zone
{
    // Seconds from UTC: 19800 becomes 330 minutes, shown as "+05:30 (E†)".
    std::int32_t offset;
    // The military letter; a dagger marks half-hour and some other zones that
    // share a letter, an asterisk those at 45 minutes.
    const char16_t *letter;
};

constexpr Zone zones[] = {
    {-43200, u"Y"},       {-39600, u"X"},      {-36000, u"W"},      {-34200, u"V\u2020"}, {-32400, u"V"},
    {-28800, u"U"},       {-25200, u"T"},      {-21600, u"S"},      {-18000, u"R"},       {-14400, u"Q"},
    {-12600, u"P\u2020"}, {-10800, u"P"},      {-7200, u"O"},       {-3600, u"N"},        {0, u"Z"},
    {3600, u"A"},         {7200, u"B"},        {10800, u"C"},       {12600, u"C\u2020"},  {14400, u"D"},
    {16200, u"D\u2020"},  {18000, u"E"},       {19800, u"E\u2020"}, {20700, u"E*"},       {21600, u"F"},
    {23400, u"F\u2020"},  {25200, u"G"},       {28800, u"H"},       {31500, u"H*"},       {32400, u"I"},
    {34200, u"I\u2020"},  {36000, u"K"},       {37800, u"K\u2020"}, {39600, u"L"},        {43200, u"M"},
    {45900, u"M*"},       {46800, u"M\u2020"}, {50400, u"M\u2020"},
};

// Bounds the positions setSelectedId accepts.
constexpr int zoneCount = static_cast<int>(std::size(zones));

// "−05:30 (P†)": a real minus sign below zero, "+" from zero on.
QString displayText(const Zone &zone)
{
    // The sign is placed separately, so both parts are taken from the absolute value: -34200 gives
    // 570 minutes, "−09:30 (V†)".
    const int minutes = std::abs(zone.offset) / 60;
    return QStringLiteral("%1%2:%3 (%4)")
        .arg(zone.offset < 0 ? QChar(0x2212) : QLatin1Char('+'))
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'))
        .arg(QString::fromUtf16(zone.letter));
}

int positionOf(std::int32_t offset)
{
    // With equal offsets the earlier row is returned.
    const auto found =
        std::find_if(std::begin(zones), std::end(zones), [offset](const Zone &zone) { return zone.offset == offset; });
    return found == std::end(zones) ? -1 : static_cast<int>(found - std::begin(zones));
}

} // namespace

QStringList TimezonesModel::displayTexts() const
{
    QStringList texts;
    for (const Zone &zone : zones)
        texts.append(displayText(zone));
    return texts;
}

int TimezonesModel::selectedId() const
{
    return positionOf(*m_data);
}

void TimezonesModel::setSelectedId(int id)
{
    // Out-of-range positions and a choice equal to the stored offset are ignored, so no signal
    // fires without a change.
    if (id < 0 || id >= zoneCount || zones[id].offset == *m_data)
        return;
    *m_data = zones[id].offset;
    emit selectedIdChanged(selectedId());
}

void TimezonesModel::notifyAll()
{
    emit displayTextsChanged(displayTexts());
    // The texts come from the constant table but are announced anyway, with the position of the
    // current offset.
    emit selectedIdChanged(selectedId());
}

} // namespace orvik::image_configuration::preferences
