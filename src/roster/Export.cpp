/*
 * Writes a list of cards to one file, as vCard or CSV by its suffix. Writing goes through
 * QSaveFile, so the file at the path is replaced only at commit(): a failed write, a cancel or a
 * failed commit leaves what was there before. Cards are encoded and written one at a time, with
 * progress told and the cancel flag checked before each.
 */
#include "Export.h"

#include "Csv.h"
#include "VCard.h"
#include "text/ShownText.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace roster {
namespace {

// The texts this file shows, for translation.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(Export)
};

} // namespace

Result<ExportReport> exportCards(const QString& folder, const QList<Card>& cards,
                                 const QString& path, const ExportHooks& hooks)
{
    // Lowercased, so "Cards.VCF" is taken as vCard.
    const QString suffix = QFileInfo(path).suffix().toLower();
    const bool vcf = suffix == u"vcf"_s || suffix == u"vcard"_s;
    if (!vcf && suffix != u"csv"_s) {
        return Failure{Failure::ExportNotWritten,
                       Words::tr("Choose a file name ending in .vcf for vCard or .csv for a "
                                 "spreadsheet, not %1.")
                           .arg(shownPath(path))};
    }
    QSaveFile file(path);
    // Reads errorString() when called, so it tells the error of the step that failed.
    const auto failed = [&] {
        return Failure{
            Failure::ExportNotWritten,
            //: %1 is a file; %2 the system's reason.
            Words::tr("Could not write %1: %2").arg(shownPath(path), file.errorString())};
    };
    if (!file.open(QIODevice::WriteOnly))
        return failed();
    ExportReport report;
    // A short write counts as a failure.
    const auto put = [&](const QByteArray& bytes) {
        return file.write(bytes) == bytes.size();
    };
    if (!vcf && !put(csv::header()))
        return failed();
    for (qsizetype done = 0; done < cards.size(); ++done) {
        // Progress gets the count before this card: for three cards, 0, 1 and 2.
        if (hooks.progress)
            hooks.progress(done, cards.size());
        if (hooks.cancel && *hooks.cancel) {
            // Drops everything written, and the result is a report marked stopped rather than a
            // failure.
            file.cancelWriting();
            report.stopped = true;
            return report;
        }
        const Card& card = cards[done];
        // A card without a profile is neither written nor reported.
        if (!card.profile)
            continue;
        QByteArray bytes;
        if (vcf) {
            // A photo that cannot be read goes without: the card is what is asked for.
            const Result<QByteArray> photo = profile::loadPhoto(folder, card.fileName);
            QStringList lost;
            bytes = vcard::write(card.profile->whole(), photo ? *photo : QByteArray(), &lost);
            if (!lost.isEmpty()) {
                // Each entry reads as the quoted user name, then the fields that lost characters
                // in brackets.
                report.lost.append(u"\"%1\" (%2)"_s.arg(
                    quoted(card.profile->username().toString(), quotedName), lost.join(u", "_s)));
            }
        } else {
            bytes = csv::row(card.profile->whole());
        }
        if (!put(bytes))
            return failed();
    }
    if (!file.commit())
        return failed();
    return report;
}

} // namespace roster
