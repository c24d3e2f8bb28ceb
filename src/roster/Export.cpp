#include "Export.h"

#include "Csv.h"
#include "VCard.h"
#include "text/ShownText.h"

#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace roster {

std::optional<Failure> exportCards(const QList<MemberProfile>& cards, const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    QByteArray bytes;
    if (suffix == u"vcf"_s || suffix == u"vcard"_s)
        bytes = vcard::write(cards);
    else if (suffix == u"csv"_s)
        bytes = csv::write(cards);
    else
        return Failure{Failure::ExportNotWritten,
                       u"Choose a file name ending in .vcf for vCard or .csv for a spreadsheet, "
                       "not %1."_s.arg(shownPath(path))};
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() ||
        !file.commit()) {
        return Failure{Failure::ExportNotWritten,
                       u"Could not write %1: %2"_s.arg(shownPath(path), file.errorString())};
    }
    return std::nullopt;
}

} // namespace roster
