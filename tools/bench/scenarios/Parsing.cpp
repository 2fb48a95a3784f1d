#include "bench/Measuring.h"
#include "bench/Scenario.h"
#include "models/BookDataModel.h"
#include "publishing/Documents.h"
#include "utils/ComUtils.h"

namespace quillo::bench {

namespace {

constexpr int growth = 16;

// Time in proportion to the input gives 1, and time in proportion to its square gives `growth`. The target
// leaves room for the larger input falling out of the processor's caches.
void reportGrowth(const QString& label, int count, const std::function<double(int)>& millisecondsAt)
{
    const double small = millisecondsAt(count);
    const double large = millisecondsAt(count * growth);
    report({.label = label,
            .value = large / small / growth,
            .unit = "×",
            .reference = QString::asprintf("%d: %.1f ms, %d: %.1f ms", count, small, count * growth, large),
            .limit = 2});
}

double parseBook(int spreads)
{
    // Ids that no earlier run has used, so that every spread is new to the renewal store.
    static int lastId = 10'000'000;
    double best = qInf();
    for (int run = 0; run < 3; ++run) {
        publishing::Book book;
        for (int count = 0; count < spreads; ++count)
            book.spreads.append({.id = QString::number(--lastId), .items = {{.description = "玉山"}}});
        const QByteArray xml = publishing::indexXml(book);

        BookDataModel& model = BookDataModel::getInstance();
        require(!model.setData({}, {}), "The model still holds the last book");
        best = std::min(best, millisecondsFor([&] {
                            require(model.setData(XmlElement::parse(xml).value(), "book"),
                                    "The book was refused");
                        }));
    }
    return best;
}

double convertHtml(const QString& piece, int count)
{
    const QString html = piece.repeated(count);
    return bestMillisecondsFor([&] { ComUtils::return_No_Formate2(html); });
}

void measure()
{
    reportGrowth("A description, time for each spread", 2'000, parseBook);
    reportGrowth("HTML, time for each paragraph", 5'000,
                 std::bind_front(convertHtml, "<p>玉山<br><br></p>\r\n\r\n"));
    reportGrowth("HTML, time for each unclosed tag", 5'000,
                 std::bind_front(convertHtml, "a <\r\n\r\n\r\n\r\n\r\n\r\n"));
}

[[maybe_unused]] const bool added =
    addScenario({"parsing", "how the cost of each unit grows with 16 times the input", measure});

} // namespace

} // namespace quillo::bench
